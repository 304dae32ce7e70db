#pragma once
// The pictures of the manager menu: its new-message icon, the SAVE GAME and
// NEWS buttons lit (their faces at rest are on the menu's background), and
// the picture of each competition that can be played on the day of a turn,
// a banner in the competition's colours with its short name and a cup.
#include <cstdint>
#include <string>

#include "platform/FileSystem.h"
#include "tools/world/FramePictures.h"
#include "tools/world/GameArt.h"
#include "tools/world/IconPictures.h"
#include "tools/world/ShellPictures.h"
#include "tools/world/WidgetPictures.h"

namespace world {

namespace menu {

using widgets::Kind;
using widgets::Shape;
using widgets::WidgetPicture;

inline constexpr const char* kFolder = "graficos\\MenuManager";

inline constexpr WidgetPicture kPictures[] = {
    {"graficos\\MenuManager\\mensaje_on.bmp", Kind::Picture, Shape::Disc, 11, 11, 0xF0C020},
    {"graficos\\MenuManager\\mensaje_on_alpha.bmp", Kind::Mask, Shape::Disc, 11, 11, 0},
};

// The competition pictures: 240 x 60, drawn on the menu's background.
struct CompetitionPicture {
    const char* file;
    const char* label;
    uint32_t colour;
};
inline constexpr CompetitionPicture kCompetitionPictures[] = {
    {"pmenu_manager_liga.jpg", "LIGA", 0x2050A0},
    {"pmenu_manager_liga_inglesa.jpg", "PREMIER", 0x5020A0},
    {"pmenu_manager_liga_italia.jpg", "SERIE A", 0x208040},
    {"pmenu_manager_liga_francia.jpg", "D1", 0x2040C0},
    {"pmenu_manager_liga_alema.jpg", "BUNDESLIGA", 0x802020},
    {"pmenu_manager_coparey.jpg", "COPA", 0xA06020},
    {"pmenu_manager_fa_cup.jpg", "FA CUP", 0x604080},
    {"pmenu_manager_worthington.jpg", "LEAGUE CUP", 0x406080},
    {"pmenu_manager_copa_italia.jpg", "COPPA", 0x208060},
    {"pmenu_manager_copa_francia.jpg", "COUPE", 0x2060A0},
    {"pmenu_manager_copa_alema.jpg", "POKAL", 0x803030},
    {"pmenu_manager_supercopa.jpg", "SUPERCOPA", 0xA08020},
    {"pmenu_manager_charity.jpg", "SHIELD", 0x806080},
    {"pmenu_manager_supercopa_italia.jpg", "SUPERCOPPA", 0x40A040},
    {"pmenu_manager_supercopa_francia.jpg", "TROPHEE", 0x4040A0},
    {"pmenu_manager_supercopa_alema.jpg", "SUPERCUP", 0xA04040},
    {"pmenu_manager_uefa.jpg", "UEFA", 0x3080A0},
    {"pmenu_manager_liga_campeo.jpg", "CHAMPIONS", 0x102060},
    {"pmenu_manager_supercopa_europea.jpg", "EUROPE", 0x204080},
    {"pmenu_manager_copa_intercon.jpg", "WORLD", 0x606020},
    {"pmenu_manager_competicion_virtual.jpg", "VIRTUAL", 0x505050},
};
inline constexpr int kCompetitionWidth = 240;
inline constexpr int kCompetitionHeight = 60;

inline frame::Picture CompetitionBanner(const CompetitionPicture& c)
{
    frame::Picture p(kCompetitionWidth, kCompetitionHeight, 0);
    art::Fill(p, {0, 0, p.width, p.height}, art::Shade(c.colour, 70), art::Shade(c.colour, -40), art::Texture::Steel);
    art::Fill(p, {0, p.height - 6, p.width, p.height - 3}, 0xE8C050, 0xB08020, art::Texture::Plain);
    art::Bevel(p, {0, 0, p.width, p.height}, 3);
    icons::Cup(p, {p.width - 50, 6, p.width - 12, p.height - 9});
    art::Title(p, {8, 6, p.width - 56, p.height - 8}, c.label, 0xFFFFFF, 28);
    return p;
}

} // namespace menu

inline bool WriteManagerMenuPictures()
{
    using namespace menu;
    bool ok = plat::DirectoryExists(kFolder) || plat::CreateDirectory(kFolder);
    for (const WidgetPicture& p : kPictures)
        ok = WriteShellFile(p.name, widgets::Render(p)) && ok;
    const frame::Picture background = frame::SteelBackground(frame::kManagerMenuBackground);
    for (const icons::MenuButton& m : icons::kMenuButtons)
        ok = frame::WriteBmp(m.picture, icons::LitMenuButton(background, frame::kBackgroundTop, m)) && ok;
    const std::string folder = std::string(kFolder) + "\\";
    for (const CompetitionPicture& c : kCompetitionPictures)
        ok = frame::WriteJpeg(folder + c.file, CompetitionBanner(c)) && ok;
    return ok;
}

} // namespace world
