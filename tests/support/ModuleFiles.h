/*
 * Serialises an in-memory XM song into the bytes of a module file. The caller fills in an XMSong
 * with patterns, instruments and samples, and Bytes writes a fixed 336-byte header, then each
 * pattern as a short header with packed cells, then each instrument followed by its sample headers
 * and sample data. Counts and sizes come from the vectors themselves, except the song length,
 * which a caller can override. Bytes changes nothing in the song, so one song can be edited and
 * written again.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/world/ModuleFile.h"

// Small S3M and XM modules for the tracker's tests, fuzz seeds and benchmark,
// built byte by byte rather than by the code under test (the S3M writer is
// the world tool's).
namespace modfiles {

using world::module::Event;
using world::module::Letter;
using world::module::Overwrite;
using world::module::Pad16;
using world::module::PatternRows;
using world::module::Put16;
using world::module::Put32;
using world::module::Row;
using world::module::S3MSample;
using world::module::S3MSong;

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
    // A value of zero or more is written as it stands, even when it disagrees with the size of
    // orders.
    int songLength = -1;   // written; -1: the orders'
    std::vector<PatternRows> patterns{PatternRows{}};
    std::vector<XMInstrument> instruments;

    std::string Bytes() const
    {
        // The signature, two blank 20-character texts and the 0x1A mark take 17 + 20 + 1 + 20 = 58
        // bytes, which puts the version at offset 58.
        std::string s = "Extended Module: ";
        s += std::string(20, ' ');
        s += '\x1A';
        s += std::string(20, ' ');
        s += std::string(2, '\0');
        Put16(s, 58, version);
        s += std::string(336 - s.size(), '\0');
        // The header size is counted from its own offset: 60 + 276 = 336, where the first pattern
        // begins.
        Put32(s, 60, 276);
        Put16(s, 64, songLength < 0 ? static_cast<uint32_t>(orders.size()) : static_cast<uint32_t>(songLength));
        Put16(s, 68, static_cast<uint32_t>(channels));
        Put16(s, 70, static_cast<uint32_t>(patterns.size()));
        Put16(s, 72, static_cast<uint32_t>(instruments.size()));
        Put16(s, 74, linear ? 1 : 0);
        Put16(s, 76, static_cast<uint32_t>(speed));
        Put16(s, 78, static_cast<uint32_t>(bpm));
        // The order table has 256 places, from 80 to 335, so further orders are left out and
        // unused places stay zero.
        for (size_t i = 0; i < orders.size() && i < 256; ++i)
            s[80 + i] = static_cast<char>(orders[i]);
        for (const PatternRows& p : patterns) {
            std::string data;
            for (int r = 0; r < p.rows; ++r) {
                for (int c = 0; c < channels; ++c) {
                    // The search runs through all filled rows without stopping, so when two events
                    // share a row and channel the last one is written.
                    const Event* found = nullptr;
                    for (const auto& [index, row] : p.filled)
                        if (index == r)
                            for (const Event& e : row)
                                if (e.channel == c)
                                    found = &e;
                    // A cell without an event still takes one byte, a mask with no field bits,
                    // because the reader counts cells to know its row and channel.
                    if (!found) {
                        data += '\x80';
                        continue;
                    }
                    // Each low bit announces one field, and the fields follow in bit order. Note
                    // 49 with instrument 1 and nothing else gives 0x83, 49, 1.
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
            // Without samples the header ends after the sample count, at 29 bytes; with them it
            // also holds the sample header size and the 96-note map.
            std::string h(in.samples.empty() ? 29 : 263, '\0');
            Put32(h, 0, static_cast<uint32_t>(h.size()));
            // Both lengths are cut to 22, so the replacement keeps the size of h and the later
            // offsets hold.
            h.replace(4, std::min<size_t>(in.name.size(), 22), in.name.substr(0, 22));
            Put16(h, 27, static_cast<uint32_t>(in.samples.size()));
            if (!in.samples.empty()) {
                Put32(h, 29, 40);
                for (int k = 0; k < 96; ++k)
                    h[33 + k] = static_cast<char>(in.firstNoteSample);
            }
            s += h;
            // Sample data is gathered apart because all the sample headers of an instrument come
            // before the first data.
            std::string datas;
            for (const XMSample& sm : in.samples) {
                const uint32_t unit = sm.sixteen ? 2 : 1;
                std::string sh(40, '\0');
                // Length and loop are given in frames but stored in bytes: 100 sixteen-bit frames
                // looping from 10 give 200 and 20.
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
                    // Samples are stored as differences from the frame before, starting from 0:
                    // 10, 15, 12 become 10, 5, -3. Keeping only the low bits is enough, since the
                    // reader's sum wraps the same way.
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
