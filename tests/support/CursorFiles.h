#pragma once
#include <cstdint>
#include <string>

// Small cursor files built in memory: a ".cur" of one 8-bit image and the
// ".ani" that wraps it.
namespace cursorfiles {

inline void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
inline void Put32(std::string& s, uint32_t v) {
    Put16(s, static_cast<uint16_t>(v & 0xFFFF));
    Put16(s, static_cast<uint16_t>(v >> 16));
}

// A w x h cursor (w, h <= 32) with the hot spot given. Pixel (x, y) has colour
// index (x + y) % 2: 0 red, 1 blue; the AND mask clears the top-left pixel.
inline std::string Cur(int w, int h, int hotX, int hotY) {
    std::string image;
    Put32(image, 40);
    Put32(image, static_cast<uint32_t>(w));
    Put32(image, static_cast<uint32_t>(2 * h));
    Put16(image, 1);
    Put16(image, 8);
    for (int i = 0; i < 6; ++i) Put32(image, 0);
    Put32(image, 0x00FF0000);   // index 0: red (table entries are blue, green, red, 0)
    Put32(image, 0x000000FF);   // index 1: blue
    for (int i = 2; i < 256; ++i) Put32(image, 0);
    const int pitch = (w + 3) / 4 * 4;
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < pitch; ++x) image += static_cast<char>(x < w ? (x + y) % 2 : 0);
    for (int y = h - 1; y >= 0; --y) {
        Put32(image, y == 0 ? 0x80u : 0u);   // first byte, top bit: pixel (0, 0)
    }
    std::string file;
    Put16(file, 0);
    Put16(file, 2);
    Put16(file, 1);
    file += static_cast<char>(w);
    file += static_cast<char>(h);
    file += '\0';
    file += '\0';
    Put16(file, static_cast<uint16_t>(hotX));
    Put16(file, static_cast<uint16_t>(hotY));
    Put32(file, static_cast<uint32_t>(image.size()));
    Put32(file, 22);
    return file + image;
}

inline std::string Chunk(const char* id, const std::string& data) {
    std::string s(id, 4);
    Put32(s, static_cast<uint32_t>(data.size()));
    s += data;
    if (data.size() % 2) s += '\0';
    return s;
}

inline std::string Ani(const std::string& firstFrame) {
    std::string header(36, '\0');
    header[0] = 36;
    const std::string list = "fram" + Chunk("icon", firstFrame) + Chunk("icon", Cur(2, 2, 0, 0));
    const std::string body = "ACON" + Chunk("anih", header) + Chunk("LIST", list);
    std::string file = "RIFF";
    Put32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

} // namespace cursorfiles
