#pragma once
// Goal replay files as the outside program writes them: u32 N, the picture
// in the QIM memory form (28-byte header, 24-bit rows), the 1028-byte goal
// record. The game writes none; tests write them into "goles\".
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "pxlkit/core/BinaryFile.h"

namespace goalfiles {

using Bytes = std::vector<uint8_t>;

struct Goal {
    std::string firstHeading = "LEAGUE", secondHeading = "MATCHDAY 3";
    std::string detail = "MINUTE 27", footerFirst = "HEADER", footerSecond = "FROM A CORNER";
    std::string firstTeam = "NORTHPORT", secondTeam = "ASHFORD";
    int32_t firstGoals = 2, secondGoals = 1;
    uint32_t width = 96, height = 108;
    uint32_t pitch = 0; // 0: 3 x width
    uint32_t magic = 0x51494D2D;
    uint8_t shade = 0x40;
};

inline void PutU32(Bytes& b, size_t at, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        b[at + k] = static_cast<uint8_t>(v >> (8 * k));
}

inline void PutText(Bytes& b, size_t at, const std::string& text)
{
    std::memcpy(b.data() + at, text.data(), text.size());
}

// The picture part: a striped pitch lit by the goal's shade, with the ball
// (blue, green, red bytes); the bytes of each row past 3 x width stay 0xEE.
inline Bytes Picture(const Goal& g)
{
    const uint32_t pitch = g.pitch ? g.pitch : g.width * 3;
    Bytes part(28 + size_t(pitch) * g.height, 0xEE);
    const uint32_t header[] = {g.magic, g.width, g.height, 0, 0, pitch, 0};
    for (int k = 0; k < 7; ++k)
        PutU32(part, 4 * k, header[k]);
    for (uint32_t y = 0; y < g.height; ++y)
        for (uint32_t x = 0; x < g.width; ++x) {
            const int dx = int(x) - int(g.width) / 2, dy = int(y) - int(g.height) * 2 / 3;
            const bool ball = dx * dx + dy * dy <= 16;
            const uint8_t light = static_cast<uint8_t>((y / 12) % 2 ? 20 : 0);
            uint8_t* p = &part[28 + size_t(y) * pitch + size_t(x) * 3];
            p[0] = ball ? 0xF0 : static_cast<uint8_t>(0x20 + light);
            p[1] = ball ? 0xF0 : static_cast<uint8_t>(0x70 + light + g.shade / 4 + y / 4);
            p[2] = ball ? 0xF0 : static_cast<uint8_t>(0x28 + light);
        }
    return part;
}

inline Bytes Record(const Goal& g)
{
    Bytes r(1028, 0);
    PutText(r, 4, g.firstHeading);
    PutText(r, 28, g.secondHeading);
    PutText(r, 68, g.detail);
    PutText(r, 100, g.footerFirst);
    PutText(r, 120, g.footerSecond);
    PutText(r, 224, g.firstTeam);
    PutU32(r, 224 + 32, static_cast<uint32_t>(g.firstGoals));
    PutText(r, 616, g.secondTeam);
    PutU32(r, 616 + 32, static_cast<uint32_t>(g.secondGoals));
    return r;
}

inline Bytes File(const Goal& g)
{
    const Bytes part = Picture(g), record = Record(g);
    Bytes file(4 + part.size() + record.size());
    PutU32(file, 0, static_cast<uint32_t>(part.size()));
    std::copy(part.begin(), part.end(), file.begin() + 4);
    std::copy(record.begin(), record.end(), file.begin() + 4 + static_cast<long>(part.size()));
    return file;
}

// The bytes under a system name ("goles\a.gol").
inline bool Write(const std::string& name, const Bytes& bytes)
{
    FILE* f = plat::OpenStream(name.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The bytes packed in the data-file format ("MVZ1").
inline bool WritePacked(const std::string& name, const Bytes& bytes)
{
    CMvWriteBinaryFile w;
    if (!w.OpenEx(name.c_str(), kMvPacked))
        return false;
    w.Write(bytes.data(), bytes.size());
    return w.Close();
}

inline bool MakeFolder() { return plat::DirectoryExists("goles") || plat::CreateDirectory("goles"); }

} // namespace goalfiles
