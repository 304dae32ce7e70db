#pragma once
// The staff members' pictures: for each of the nine staff types a still and
// animations, small figures in the type's own shirt with as many stripes as
// the type's number plus one, so that one can tell them apart. Pictures have
// sixteen colours on the transparent black; masks are grey ramps whose index
// is the level.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/PictureFiles.h"

namespace world::staff {

constexpr int kTypes = 9;

// Palette indices of the figures.
enum : uint8_t { kClear = 0, kSkin = 1, kHair = 2, kLight = 3, kShirt = 4 };
// One shirt colour per staff type.
constexpr uint32_t kShirts[kTypes] = {0xC02020, 0x2050C0, 0x20A040, 0xD0A000, 0x8030A0,
                                      0x00A0A0, 0xE06000, 0x606060, 0xA05030};

// A pose: where the figure stands and how it moves its arms and head.
struct Pose {
    int shift;     // pixels to the right of its place
    int leftArm;   // 0 down, 1 out, 2 up
    int rightArm;
    int nod;       // head lowered by this many pixels
};

struct Animation {
    const char* name;
    std::vector<Pose> poses;
};

inline const std::vector<Animation>& Animations() {
    static const std::vector<Animation> kAnimations = {
        {"parado", {{0, 0, 0, 0}, {0, 0, 0, 0}}},
        {"llega", {{10, 0, 0, 0}, {8, 1, 0, 0}, {6, 0, 1, 0}, {4, 1, 0, 0}, {2, 0, 1, 0}, {0, 0, 0, 0}}},
        {"explica", {{0, 0, 1, 0}, {0, 0, 2, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}}},
        {"expone", {{0, 1, 1, 0}, {0, 2, 2, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}}},
        {"afirma", {{0, 0, 0, 1}, {0, 0, 0, 2}, {0, 0, 0, 1}, {0, 0, 0, 0}}},
        {"resigna", {{0, 1, 1, 0}, {0, 0, 0, 1}, {0, 0, 0, 2}, {0, 0, 0, 2}}},
    };
    return kAnimations;
}

// The figure in a w x h frame as palette indices (the mask is where they are
// not clear).
inline std::vector<uint8_t> Figure(int w, int h, int type, const Pose& pose) {
    std::vector<uint8_t> px(static_cast<size_t>(w * h), kClear);
    const int unit = std::max(w / 8, 1);
    const int cx = w / 2 + pose.shift * unit / 4;
    auto fill = [&](int x0, int y0, int x1, int y1, uint8_t v) {
        for (int y = std::max(y0, 0); y < std::min(y1, h); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) px[static_cast<size_t>(y * w + x)] = v;
    };
    const int head = 2 * unit, top = unit / 2 + pose.nod * unit / 2;
    fill(cx - head / 2, top, cx + head / 2, top + head / 3, kHair);
    fill(cx - head / 2, top + head / 3, cx + head / 2, top + head, kSkin);
    const int bodyTop = unit / 2 + head + unit / 2, bodyBottom = h * 2 / 3;
    fill(cx - 2 * unit, bodyTop, cx + 2 * unit, bodyBottom, kShirt);
    const int stripes = type + 1, room = bodyBottom - bodyTop;
    for (int s = 0; s < stripes; ++s) {
        const int y = bodyTop + (2 * s + 1) * room / (2 * stripes + 1);
        fill(cx - 2 * unit, y, cx + 2 * unit, y + std::max(room / (2 * stripes + 1), 1), kLight);
    }
    fill(cx - 2 * unit, bodyBottom, cx - unit / 2, h - unit / 2, kHair);
    fill(cx + unit / 2, bodyBottom, cx + 2 * unit, h - unit / 2, kHair);
    auto arm = [&](int side, int raised) {
        const int x0 = side < 0 ? cx - 3 * unit : cx + 2 * unit;
        if (raised == 2) fill(x0, top, x0 + unit, bodyTop + unit, kSkin);
        else if (raised == 1) fill(x0, bodyTop, x0 + unit, bodyTop + 2 * unit, kShirt);
        else fill(x0, bodyTop, x0 + unit, bodyBottom, kShirt);
    };
    arm(-1, pose.leftArm);
    arm(1, pose.rightArm);
    return px;
}

inline std::vector<uint8_t> MaskOf(const std::vector<uint8_t>& figure) {
    std::vector<uint8_t> mask(figure.size());
    for (size_t i = 0; i < figure.size(); ++i) mask[i] = figure[i] == kClear ? 0 : 255;
    return mask;
}

inline std::vector<uint32_t> Palette(int type) {
    return {0x000000, 0xF0C090, 0x302010, 0xF0F0F0, kShirts[type]};
}

inline std::vector<uint32_t> Greys() {
    std::vector<uint32_t> greys;
    for (uint32_t i = 0; i < 256; ++i) greys.push_back(i * 0x010101u);
    return greys;
}

inline bool MakeFolder(const std::string& name) {
    return plat::DirectoryExists(name.c_str()) || plat::CreateDirectory(name.c_str());
}

// Through the platform's stream, which keeps the folder's cached listing current.
inline bool WriteNamed(const std::string& name, const pic::Bytes& bytes) {
    FILE* f = plat::OpenStream(name.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// Writes a picture and its "_alpha" mask of the frames.
inline bool WritePair(const std::string& stem, int w, int h, int type,
                      const std::vector<std::vector<uint8_t>>& frames) {
    std::vector<std::vector<uint8_t>> masks;
    for (const auto& f : frames) masks.push_back(MaskOf(f));
    bool ok = WriteNamed(stem + ".gif", pic::AnimatedGif(w, h, frames, Palette(type), 4));
    return WriteNamed(stem + "_alpha.gif", pic::AnimatedGif(w, h, masks, Greys(), 8)) && ok;
}

// Each place: its folder word, its figure size and how many animations it has.
struct Place {
    const char* word;
    int width, height, animations;
};
constexpr Place kPlaces[] = {{"menu", 24, 40, 2}, {"monitor", 48, 80, 6}};

// The stills under "graficos\empleados\" and the animations under "ngi\".
inline bool WriteStaffPictures() {
    bool ok = true;
    for (const char* root : {"graficos", "graficos\\empleados", "ngi"}) ok = MakeFolder(root) && ok;
    for (int type = 0; type < kTypes; ++type) {
        const std::string number = std::to_string(type);
        const std::string stills = "graficos\\empleados\\" + number, moving = "ngi\\" + number;
        ok = MakeFolder(stills) && MakeFolder(moving) && ok;
        for (const Place& place : kPlaces) {
            const std::string stillFolder = stills + "\\" + place.word, animFolder = moving + "\\" + place.word;
            ok = MakeFolder(stillFolder) && MakeFolder(animFolder) && ok;
            const Pose standing{0, 0, 0, 0};
            ok = WritePair(stillFolder + "\\parado", place.width, place.height, type,
                           {Figure(place.width, place.height, type, standing)}) &&
                 ok;
            for (int a = 0; a < place.animations; ++a) {
                const Animation& animation = Animations()[static_cast<size_t>(a)];
                std::vector<std::vector<uint8_t>> frames;
                for (const Pose& pose : animation.poses) frames.push_back(Figure(place.width, place.height, type, pose));
                ok = WritePair(animFolder + "\\" + animation.name, place.width, place.height, type, frames) && ok;
            }
        }
    }
    return ok;
}

} // namespace world::staff
