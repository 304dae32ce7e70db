#pragma once
// Tracker modules written byte by byte in the S3M form the sound library's
// tracker reads: the sample world's career music, and the small modules of
// the tracker's tests, fuzz seeds and benchmark (built here rather than by
// the code under test).
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace world::module {

inline void Put16(std::string& s, size_t at, uint32_t v)
{
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& s, size_t at, uint32_t v)
{
    Put16(s, at, v & 0xFFFF);
    Put16(s, at + 2, v >> 16);
}
// Writes the bytes over the string from `at` on (the string long enough).
inline void Overwrite(std::string& s, size_t at, std::string_view bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        s[at + i] = bytes[i];
}
inline void Pad16(std::string& s)
{
    while (s.size() % 16)
        s += '\0';
}

// One pattern event; a negative field is absent.
struct Event {
    int channel = 0;
    int note = -1;   // S3M: octave x 16 + semitone; XM: 1-96, 97 key off
    int instrument = 0;
    int volume = -1;
    int effect = -1;   // S3M: letter number (A = 1); XM: effect type
    int param = 0;
};
using Row = std::vector<Event>;

// Rows are given by index; the rest of the 64 are empty.
struct PatternRows {
    int rows = 64;   // XM only
    std::vector<std::pair<int, Row>> filled;
};

struct S3MSample {
    uint32_t c2 = 8363;
    uint8_t volume = 64;
    bool loop = false;
    uint32_t loopStart = 0;
    uint32_t loopEnd = 0;
    std::string data;   // unsigned 8-bit frames
    uint8_t type = 1;
    std::string name = "sample";
};

inline char Letter(char c) { return static_cast<char>(c - 'A' + 1); }

struct S3MSong {
    uint8_t fileType = 16;
    uint8_t speed = 6;
    uint8_t tempo = 125;
    uint8_t global = 64;
    uint8_t master = 0x80 | 127;
    std::vector<uint8_t> orders{0};
    std::vector<S3MSample> samples;
    std::vector<PatternRows> patterns{PatternRows{}};
    int instrumentCount = -1;   // the count written; -1: the samples'
    std::string title = "test";
    // Each pattern channel's setting (its side and voice); none given:
    // channels 0-15 as they come, the rest off.
    std::vector<uint8_t> channelSettings;

    std::string Bytes() const
    {
        const int nIns = instrumentCount < 0 ? static_cast<int>(samples.size()) : instrumentCount;
        std::string s(0x60, '\0');
        s.replace(0, std::min<size_t>(title.size(), 27), title, 0, 27);
        s[0x1C] = 0x1A;
        s[0x1D] = static_cast<char>(fileType);
        Put16(s, 0x20, static_cast<uint32_t>(orders.size()));
        Put16(s, 0x22, static_cast<uint32_t>(nIns));
        Put16(s, 0x24, static_cast<uint32_t>(patterns.size()));
        s.replace(0x2C, 4, "SCRM");
        s[0x30] = static_cast<char>(global);
        s[0x31] = static_cast<char>(speed);
        s[0x32] = static_cast<char>(tempo);
        s[0x33] = static_cast<char>(master);
        for (int c = 0; c < 32; ++c) {
            const size_t at = static_cast<size_t>(c);
            const int setting = channelSettings.empty() ? (c < 16 ? c : 255)
                                : at < channelSettings.size() ? channelSettings[at] : 255;
            s[0x40 + c] = static_cast<char>(setting);
        }
        for (uint8_t o : orders)
            s += static_cast<char>(o);
        const size_t insTable = s.size();
        s += std::string(2 * static_cast<size_t>(nIns), '\0');
        const size_t patTable = s.size();
        s += std::string(2 * patterns.size(), '\0');
        Pad16(s);
        std::vector<size_t> headers;
        for (size_t i = 0; i < samples.size() && static_cast<int>(i) < nIns; ++i) {
            const S3MSample& in = samples[i];
            Put16(s, insTable + 2 * i, static_cast<uint32_t>(s.size() / 16));
            headers.push_back(s.size());
            std::string h(0x50, '\0');
            h[0] = static_cast<char>(in.type);
            Overwrite(h, 1, "s.raw");
            Put32(h, 0x10, static_cast<uint32_t>(in.data.size()));
            Put32(h, 0x14, in.loopStart);
            Put32(h, 0x18, in.loopEnd);
            h[0x1C] = static_cast<char>(in.volume);
            h[0x1F] = in.loop ? 1 : 0;
            Put32(h, 0x20, in.c2);
            Overwrite(h, 0x30, in.name);
            Overwrite(h, 0x4C, "SCRS");
            s += h;
        }
        for (size_t p = 0; p < patterns.size(); ++p) {
            Pad16(s);
            Put16(s, patTable + 2 * p, static_cast<uint32_t>(s.size() / 16));
            std::string body;
            for (int r = 0; r < 64; ++r) {
                for (const auto& [index, row] : patterns[p].filled) {
                    if (index != r)
                        continue;
                    for (const Event& e : row) {
                        const bool noteField = e.note >= 0 || e.instrument > 0;
                        uint8_t what = static_cast<uint8_t>(e.channel & 31);
                        what |= noteField ? 0x20 : 0;
                        what |= e.volume >= 0 ? 0x40 : 0;
                        what |= e.effect >= 0 ? 0x80 : 0;
                        body += static_cast<char>(what);
                        if (noteField) {
                            body += static_cast<char>(e.note >= 0 ? e.note : 255);
                            body += static_cast<char>(e.instrument);
                        }
                        if (e.volume >= 0)
                            body += static_cast<char>(e.volume);
                        if (e.effect >= 0) {
                            body += static_cast<char>(e.effect);
                            body += static_cast<char>(e.param);
                        }
                    }
                }
                body += '\0';
            }
            std::string len(2, '\0');
            Put16(len, 0, static_cast<uint32_t>(body.size() + 2));
            s += len + body;
        }
        for (size_t i = 0; i < headers.size(); ++i) {
            Pad16(s);
            const uint32_t para = static_cast<uint32_t>(s.size() / 16);
            s[headers[i] + 0x0D] = static_cast<char>(para >> 16);
            Put16(s, headers[i] + 0x0E, para & 0xFFFF);
            s += samples[i].data;
        }
        return s;
    }
};

} // namespace world::module
