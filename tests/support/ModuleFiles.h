#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Small S3M and XM modules for the tracker's tests, fuzz seeds and benchmark,
// built byte by byte here rather than by the code under test.
namespace modfiles {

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

    std::string Bytes() const
    {
        const int nIns = instrumentCount < 0 ? static_cast<int>(samples.size()) : instrumentCount;
        std::string s(0x60, '\0');
        s.replace(0, 4, "test");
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
        for (int c = 0; c < 32; ++c)
            s[0x40 + c] = static_cast<char>(c < 16 ? c : 255);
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

struct XMSample {
    std::vector<int> frames;   // signed values, 8- or 16-bit
    bool sixteen = false;
    int loopType = 0;   // 1 forward, 2 ping-pong
    uint32_t loopStart = 0;   // frames
    uint32_t loopLength = 0;
    uint8_t volume = 64;
    int finetune = 0;
    int relative = 0;
};

struct XMInstrument {
    std::vector<XMSample> samples;
    uint8_t firstNoteSample = 0;
    std::string name = "instrument";
};

struct XMSong {
    int channels = 2;
    int speed = 6;
    int bpm = 125;
    bool linear = true;
    uint16_t version = 0x0104;
    std::vector<uint8_t> orders{0};
    int songLength = -1;   // written; -1: the orders'
    std::vector<PatternRows> patterns{PatternRows{}};
    std::vector<XMInstrument> instruments;

    std::string Bytes() const
    {
        std::string s = "Extended Module: ";
        s += std::string(20, ' ');
        s += '\x1A';
        s += std::string(20, ' ');
        s += std::string(2, '\0');
        Put16(s, 58, version);
        s += std::string(336 - s.size(), '\0');
        Put32(s, 60, 276);
        Put16(s, 64, songLength < 0 ? static_cast<uint32_t>(orders.size()) : static_cast<uint32_t>(songLength));
        Put16(s, 68, static_cast<uint32_t>(channels));
        Put16(s, 70, static_cast<uint32_t>(patterns.size()));
        Put16(s, 72, static_cast<uint32_t>(instruments.size()));
        Put16(s, 74, linear ? 1 : 0);
        Put16(s, 76, static_cast<uint32_t>(speed));
        Put16(s, 78, static_cast<uint32_t>(bpm));
        for (size_t i = 0; i < orders.size() && i < 256; ++i)
            s[80 + i] = static_cast<char>(orders[i]);
        for (const PatternRows& p : patterns) {
            std::string data;
            for (int r = 0; r < p.rows; ++r) {
                for (int c = 0; c < channels; ++c) {
                    const Event* found = nullptr;
                    for (const auto& [index, row] : p.filled)
                        if (index == r)
                            for (const Event& e : row)
                                if (e.channel == c)
                                    found = &e;
                    if (!found) {
                        data += '\x80';
                        continue;
                    }
                    uint8_t mask = 0x80;
                    std::string fields;
                    if (found->note >= 0) {
                        mask |= 1;
                        fields += static_cast<char>(found->note);
                    }
                    if (found->instrument > 0) {
                        mask |= 2;
                        fields += static_cast<char>(found->instrument);
                    }
                    if (found->volume >= 0) {
                        mask |= 4;
                        fields += static_cast<char>(found->volume);
                    }
                    if (found->effect >= 0) {
                        mask |= 8 | 16;
                        fields += static_cast<char>(found->effect);
                        fields += static_cast<char>(found->param);
                    }
                    data += static_cast<char>(mask) + fields;
                }
            }
            std::string h(9, '\0');
            Put32(h, 0, 9);
            Put16(h, 5, static_cast<uint32_t>(p.rows));
            Put16(h, 7, static_cast<uint32_t>(data.size()));
            s += h + data;
        }
        for (const XMInstrument& in : instruments) {
            std::string h(in.samples.empty() ? 29 : 263, '\0');
            Put32(h, 0, static_cast<uint32_t>(h.size()));
            h.replace(4, std::min<size_t>(in.name.size(), 22), in.name.substr(0, 22));
            Put16(h, 27, static_cast<uint32_t>(in.samples.size()));
            if (!in.samples.empty()) {
                Put32(h, 29, 40);
                for (int k = 0; k < 96; ++k)
                    h[33 + k] = static_cast<char>(in.firstNoteSample);
            }
            s += h;
            std::string datas;
            for (const XMSample& sm : in.samples) {
                const uint32_t unit = sm.sixteen ? 2 : 1;
                std::string sh(40, '\0');
                Put32(sh, 0, static_cast<uint32_t>(sm.frames.size()) * unit);
                Put32(sh, 4, sm.loopStart * unit);
                Put32(sh, 8, sm.loopLength * unit);
                sh[12] = static_cast<char>(sm.volume);
                sh[13] = static_cast<char>(static_cast<int8_t>(sm.finetune));
                sh[14] = static_cast<char>(sm.loopType | (sm.sixteen ? 0x10 : 0));
                sh[16] = static_cast<char>(static_cast<int8_t>(sm.relative));
                s += sh;
                int previous = 0;
                for (int v : sm.frames) {
                    const int delta = v - previous;
                    previous = v;
                    datas += static_cast<char>(delta & 0xFF);
                    if (sm.sixteen)
                        datas += static_cast<char>((delta >> 8) & 0xFF);
                }
            }
            s += datas;
        }
        return s;
    }
};

} // namespace modfiles
