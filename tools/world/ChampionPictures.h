#pragma once
// The champion pictures of the competition home screen: a floodlit ground
// with the competition's trophy, its name on a banner above and a plate below
// where the screen writes the winner's name beside the badge. One picture a
// competition that names one, and the generic one, drawn 52 pixels down the
// screen to its foot.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/FileSystem.h"
#include "tools/world/FramePictures.h"
#include "tools/world/GameArt.h"

namespace world::champions {

using frame::Picture;

// A competition's picture: its file, its name as the game writes it and the
// colour of its ribbons. A ".bmp" file is written as a bitmap, the others as
// JPEG; the generic picture serves every competition that names none of its
// own.
struct ChampionPicture {
    const char* file;
    const char* name;
    uint32_t colour;
};
inline constexpr ChampionPicture kChampionPictures[] = {
    {"charity_ING_fon.jpg", "ENGLISH SUPERCUP", 0x2050A0},
    {"facup_ING_fon.jpg", "ENGLISH CUP", 0x2040B0},
    {"worthington_ING_fon.jpg", "ENGLISH LEAGUE TROPHY", 0xB02020},
    {"ligaing_ING_fon.jpg", "PREMIER LEAGUE", 0x5A1E7A},
    {"copaita_ING_fon.jpg", "ITALIAN CUP", 0x208040},
    {"supercopita_ING_fon.jpg", "ITALIAN SUPERCUP", 0x2A7040},
    {"coparey_ING_fon.jpg", "COPA DEL REY", 0xA02030},
    {"ligaesp_ING_fon.jpg", "PRIMERA DIVISION", 0xB03010},
    {"supercopesp_ING_fon.jpg", "SPANISH SUPERCUP", 0xA04010},
    {"copafra_ING_fon.jpg", "FRENCH CUP", 0x1840A0},
    {"supercopfra_ING_fon.jpg", "CHAMPION'S TROPHY", 0x2050A0},
    {"copaale_ING_fon.jpg", "GERMAN CUP", 0x303030},
    {"supercopale_ING_fon.jpg", "LEAGUE CUP", 0x505050},
    {"uefa_ING_fon.jpg", "VALDORIA TROPHY", 0x3060A0},
    {"supercopeur_ING_fon.jpg", "VALDORIA SUPER TROPHY", 0x183870},
    {"intercon_ING_fon.jpg", "WORLD CHALLENGE SHIELD", 0x806020},
    {"competvirtual_ING_fon.jpg", "VIRTUAL COMPETITION", 0x606080},
    {"ligacamp_ING_fon.jpg", "VALDORIA CUP", 0x102050},
    {"scudetto_ING_fon.jpg", "SERIE A", 0x1C7A3C},
    {"ligafra_ING_fon.jpg", "DIVISION 1", 0x1A3A8A},
    {"ligaale_ING_fon.jpg", "BUNDESLIGA 1", 0x404040},
    {"CUEFA.bmp", "INTER CLUB CUP", 0x2A5890},
    {"generico.bmp", "CHAMPIONS", 0x485868},
};

// Down to the screen's foot: the frame's bottom bar is drawn opaque below a
// picture of the usual height, over the ground's foot; under a picture this
// tall it only fades in beneath its last rows, as under the tall backgrounds.
constexpr int kWidth = frame::kBackgroundWidth, kHeight = 600 - frame::kBackgroundTop;
constexpr uint32_t kGold = 0xF0C850, kDarkGold = 0x8A6418;

// The trophy's half width at height y (0 outside it), round x = 325: a bowl,
// a stem and a stepped base.
inline double TrophyHalfWidth(int y)
{
    if (y >= 150 && y < 260) {
        const double t = (y - 150) / 110.0;
        return 80.0 * std::sqrt(std::max(0.0, 1.0 - t * t * 0.85)) * (1.0 - 0.35 * t);
    }
    if (y >= 260 && y < 330)
        return 14.0 + (y >= 315 ? (y - 315) * 1.5 : 0.0);
    if (y >= 330 && y < 350)
        return 52.0;
    if (y >= 350 && y < 380)
        return 66.0;
    return 0.0;
}

inline void Trophy(Picture& p, uint32_t ribbon)
{
    constexpr int cx = kWidth / 2;
    for (int y = 140; y < 380; ++y) {
        const double half = TrophyHalfWidth(y);
        for (int x = cx - 100; x <= cx + 100; ++x) {
            const double dx = x - cx;
            // The handles: two rings beside the bowl.
            const bool handle = y < 250 && std::abs(dx) > 70.0 &&
                                std::abs(std::hypot(std::abs(dx) - 82.0, y - 195.0) - 22.0) < 5.0;
            if (std::abs(dx) > half && !handle)
                continue;
            // Lit from the left: bright on the left flank, dark on the right.
            const double light = std::clamp(0.5 - 0.5 * dx / std::max(half, 20.0), 0.0, 1.0);
            uint32_t c = frame::Mix(kDarkGold, kGold, static_cast<int>(light * 100), 100);
            if (std::abs(dx + half * 0.45) < 3.0 && y > 160 && y < 240)
                c = 0xFFF8D8; // the shine
            if (y >= 330 && y < 350 && std::abs(dx) < 50)
                c = frame::Mix(ribbon, 0xFFFFFF, 1, 5); // the band round the base
            p.At(x, y) = c;
        }
    }
    // The rim of the bowl.
    for (int x = cx - 82; x <= cx + 82; ++x)
        for (int y = 146; y < 152; ++y)
            p.At(x, y) = y < 149 ? 0xFFF0B0 : kDarkGold;
}

// The ground with a spotlight on the trophy's place, the same under every
// competition's picture: painted once.
inline const Picture& SpotlitGround()
{
    static const Picture ground = [] {
        Picture p(kWidth, kHeight, 0);
        art::Ground(p);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const double d = std::hypot((x - kWidth / 2) / 260.0, (y - 260) / 230.0);
                if (d < 1.0)
                    p.At(x, y) = frame::Mix(p.At(x, y), 0xFFF4D0, static_cast<int>((1.0 - d) * 45), 100);
            }
        return p;
    }();
    return ground;
}

inline Picture ChampionBackground(const ChampionPicture& c)
{
    Picture p = SpotlitGround();
    Trophy(p, c.colour);
    // The banner with the competition's name.
    const art::Box banner = {40, 14, kWidth - 40, 62};
    art::Fill(p, banner, frame::Mix(c.colour, 0xFFFFFF, 1, 4), frame::Mix(c.colour, 0x000000, 1, 2),
              art::Texture::Steel);
    art::Bevel(p, banner, 3);
    Picture name(banner.Width() - 16, banner.Height() - 8, 0);
    frame::Label(name, c.name, 0xFFFFFF, 30);
    for (int y = 0; y < name.height; ++y)
        for (int x = 0; x < name.width; ++x)
            if (name.At(x, y))
                p.At(banner.left + 8 + x, banner.top + 4 + y) = kGold;
    // The winner's plate round the name at screen (250, 505) and the badge
    // at (503, 469).
    const art::Box plate = {236, 410, 566, 486};
    art::Fill(p, plate, 0x203048, 0x0A1220, art::Texture::Plain);
    art::Bevel(p, plate, 2);
    return p;
}

} // namespace world::champions

namespace world {

inline bool WriteChampionPictures()
{
    using namespace champions;
    bool ok = true;
    for (const char* folder : {"graficos", "graficos\\ingles", "graficos\\ingles\\campeon"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    for (const ChampionPicture& c : kChampionPictures) {
        const std::string file = std::string("graficos\\ingles\\campeon\\") + c.file;
        const bool bitmap = file.ends_with(".bmp");
        ok = (bitmap ? frame::WriteBmp(file, ChampionBackground(c)) : frame::WriteJpeg(file, ChampionBackground(c))) &&
             ok;
    }
    return ok;
}

} // namespace world
