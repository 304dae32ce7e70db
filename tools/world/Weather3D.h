#pragma once
// Writes the picture of the rain puddles' rings: grey rings on black, 8 bits
// on a grey ramp, so that each pixel's byte is its brightness, which becomes
// the rings' alpha when the 3D engine loads it.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/Models3D.h"
#include "tools/world/PictureFiles.h"

namespace world {

constexpr const char* kSamplePuddleTexture = "simuldat\\modelos\\charco.bmp";
constexpr int kPuddleSide = 32;

inline std::vector<uint32_t> PuddleRings() {
    std::vector<uint32_t> pixels(kPuddleSide * kPuddleSide);
    const double c = (kPuddleSide - 1) / 2.0;
    for (int y = 0; y < kPuddleSide; ++y)
        for (int x = 0; x < kPuddleSide; ++x) {
            const double r = std::hypot(x - c, y - c) / c;  // 0 at the centre, 1 at the edge
            // Two rings, the outer one fainter; nothing beyond the edge.
            const double ring = r > 1.0 ? 0.0 : std::pow(std::fabs(std::sin(r * 2.0 * M_PI)), 4.0) * (1.2 - r);
            const auto v = uint32_t(std::min(255.0, ring * 255.0));
            pixels[size_t(y * kPuddleSide + x)] = v;
        }
    return pixels;
}

inline bool WriteSampleWeather() {
    for (const char* folder : {"simuldat", kModelFolder})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder)) return false;
    std::vector<uint32_t> grey(256);
    for (uint32_t i = 0; i < 256; ++i) grey[i] = i << 16 | i << 8 | i;
    return WriteSampleBytes(kSamplePuddleTexture, pic::Bmp(kPuddleSide, kPuddleSide, 8, PuddleRings(), grey));
}

} // namespace world
