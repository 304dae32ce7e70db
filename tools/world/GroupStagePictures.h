#pragma once
// The pictures of the group-stage views: the background with the four
// group tables and their match lines, the strip with matchday arrows, the
// group tables' column captions, the switch between the halves of eight
// groups with its column of letters, and the big trophies of the Valdoria
// Cup and the Italian cup.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/CompetitionPictures.h"
#include "tools/world/CupRoundPictures.h"
#include "tools/world/GameArt.h"
#include "tools/world/MatchDayPictures.h"

namespace world {

namespace groupstage {

constexpr const char* kFolder = "Graficos\\comps\\resultados copa de europa\\liguilla1\\";
// The group switch's faces at their tops, at rest and lit.
constexpr uint32_t kGroupsOff = 0x2A4A80, kGroupsOn = 0x3A64A0;

// A panel and, when named, its mask.
inline bool Panel(const std::string& name, const std::string& mask, int w, int h, uint32_t top, uint32_t bottom,
                  const std::string& label = "")
{
    const comps::CompPicture p = {comps::Art::Panel, w, h, top, bottom, 0};
    pic::Bytes picture = comps::RenderPicture(p);
    if (!label.empty()) {
        frame::Picture face(w, h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                face.At(x, y) = comps::Inside(p, x, y) ? comps::Pixel(p, x, y) : 0;
        art::Title(face, {1, 1, w - 1, h}, label, 0xFFF4D0, 12);
        picture = pic::Bmp(w, h, 24, face.pixels);
    }
    bool ok = WriteShellFile((kFolder + name).c_str(), picture);
    if (!mask.empty())
        ok = WriteShellFile((kFolder + mask).c_str(), comps::RenderMask(p, true)) && ok;
    return ok;
}

// The tables' light boxes under their rows, the match lines' boxes beside
// them, and the switch's column.
inline bool Background()
{
    using cuprounds::Box;
    std::vector<Box> boxes;
    for (int top : {139, 250, 360, 471})
        boxes.push_back({63, top + 18, 303, top + 83});
    // Each match line's white goals on dark plates at the box's right.
    std::vector<cuprounds::Band> goals;
    for (int top : {139, 195, 251, 307, 362, 417, 472, 527}) {
        boxes.push_back({328, top, 471, top + 46});
        goals.push_back({{437, top + 4, 466, top + 22}, cuprounds::kScorePlate});
        goals.push_back({{437, top + 24, 466, top + 42}, cuprounds::kScorePlate});
    }
    std::vector<Box> lines;
    for (int top : {139, 250, 360, 471})
        lines.push_back({303, top + 40, 328, top + 42});
    return cuprounds::Background(std::string(kFolder) + "fondo_liguilla1y2.jpg", boxes, lines, goals);
}

// A big trophy of 150 x 190, with the mask the library reads from "_ALPHA":
// the final views centre it above their WINNER box.
inline bool BigTrophy(const char* name, uint32_t metal) { return cuprounds::WriteTrophy(name, metal, 150, 190); }

// The group-stage cups' big trophies.
inline bool Trophies()
{
    bool ok = BigTrophy("ligacampeones big", 0xD0D4DC);
    ok = BigTrophy("copa_italia big", 0x3C9A5A) && ok;
    return ok;
}

} // namespace groupstage

inline bool WriteGroupStagePictures()
{
    using namespace groupstage;
    bool ok = true;
    for (const char* folder : {"Graficos\\comps\\resultados copa de europa",
                               "Graficos\\comps\\resultados copa de europa\\liguilla1", "Graficos\\copas\\big"})
        ok = (plat::DirectoryExists(folder) || plat::CreateDirectory(folder)) && ok;
    ok = Background() && ok;
    ok = Panel("barra_arriba2.bmp", "barra_arriba2_alpha.bmp", 534, 19, comps::kBarTop, comps::kBarBottom) && ok;
    ok = Panel("bot_barr01_off.bmp", "bot_barr01_alpha.bmp", 29, 17, 0x4A7AB4, 0x1A3A6A) && ok;
    ok = Panel("bot_barr02_off.bmp", "", 15, 17, 0x4A7AB4, 0x1A3A6A) && ok;
    ok = Panel("bot_barr03_off.bmp", "bot_barr03_alpha.bmp", 20, 17, 0x4A7AB4, 0x1A3A6A) && ok;
    // The switch's small cream caption keeps 4.5:1 down the whole face, lit
    // (a brighter blue) or not.
    ok = Panel("bot_grupos_off.bmp", "bot_grupos_alpha.bmp", 53, 17, kGroupsOff, 0x0A1830, "GROUPS") && ok;
    ok = Panel("bot_grupos_on.bmp", "", 53, 17, kGroupsOn, 0x1A3A6C, "GROUPS") && ok;
    ok = Panel("caja_selecc_grupos.bmp", "caja_selecc_grupos_alpha.bmp", 53, 531, 0x20406C, 0x0A1830) && ok;
    ok = Trophies() && ok;
    return ok;
}

} // namespace world
