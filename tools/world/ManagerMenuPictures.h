#pragma once
// The pictures of the manager menu: its new-message icon, the SAVE GAME and
// NEWS buttons lit (their faces at rest are on the menu's background), and
// the picture of each competition that can be played on the day of a turn,
// a backdrop behind the staff in the competition's colours with its name and
// a cup.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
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

// The competition pictures. The menu draws today's on its background from
// (0, 98), which the screen shows from (0, 150): behind the second row of
// staff, whose figures, counters and new-message marks take the picture's
// x 69 to 544 from its top down to row 73 (the screen's 223). So the
// picture is a backdrop: the background's own steel under a faint wash of
// the competition's colour, the cup left of the row, and the name under
// it, written as the menu's caption writes the competition.
struct CompetitionPicture {
    const char* file;
    uint32_t competition;
    uint32_t colour;
};
inline constexpr CompetitionPicture kCompetitionPictures[] = {
    {"pmenu_manager_liga.jpg", 1000, 0x2050A0},
    {"pmenu_manager_liga_inglesa.jpg", 1003, 0x5020A0},
    {"pmenu_manager_liga_italia.jpg", 1007, 0x208040},
    {"pmenu_manager_liga_francia.jpg", 1010, 0x2040C0},
    {"pmenu_manager_liga_alema.jpg", 1012, 0x802020},
    {"pmenu_manager_coparey.jpg", 3000, 0xA06020},
    {"pmenu_manager_fa_cup.jpg", 3001, 0x604080},
    {"pmenu_manager_worthington.jpg", 3002, 0x406080},
    {"pmenu_manager_copa_italia.jpg", 3003, 0x208060},
    {"pmenu_manager_copa_francia.jpg", 3004, 0x2060A0},
    {"pmenu_manager_copa_alema.jpg", 3005, 0x803030},
    {"pmenu_manager_supercopa.jpg", 4000, 0xA08020},
    {"pmenu_manager_charity.jpg", 4001, 0x806080},
    {"pmenu_manager_supercopa_italia.jpg", 4002, 0x40A040},
    {"pmenu_manager_supercopa_francia.jpg", 4003, 0x4040A0},
    {"pmenu_manager_supercopa_alema.jpg", 4004, 0xA04040},
    {"pmenu_manager_uefa.jpg", 5000, 0x3080A0},
    {"pmenu_manager_liga_campeo.jpg", 5002, 0x102060},
    {"pmenu_manager_supercopa_europea.jpg", 5003, 0x204080},
    {"pmenu_manager_copa_intercon.jpg", 6001, 0x606020},
    {"pmenu_manager_competicion_virtual.jpg", 6004, 0x505050},
};
inline constexpr int kCompetitionWidth = 560;
inline constexpr int kCompetitionHeight = 90;
// Where the picture lies on the menu's background.
inline constexpr int kCompetitionTop = 98;
// Left of the second row's first figure, and under the row's counters.
inline constexpr art::Box kCupBox{8, 6, 60, 68};
inline constexpr art::Box kNameBand{8, 74, kCompetitionWidth, kCompetitionHeight};

// The competition's long name in capitals, as the menu's caption shows it;
// the label font has no Windows-1252 quote, so an apostrophe stands for it.
inline std::string CompetitionName(uint32_t competition)
{
    for (const CCompetitionCatalogueEntry& entry : kCompetitionCatalogue)
        if (entry.id == competition) {
            std::string name = entry.longName;
            plat::CharUpperText(name.data());
            std::replace(name.begin(), name.end(), '\x92', '\'');
            return name;
        }
    return "";
}

// The wash's strength: none at the picture's top (the gap between the
// rows), bottom and right edges, so that it melts into the background.
inline double WashLevel(int x, int y)
{
    constexpr int kFadeRows = 10, kFadeColumns = 120;
    const int fromBottom = kCompetitionHeight - 1 - y, fromRight = kCompetitionWidth - 1 - x;
    const double rows = std::min(1.0, std::min(y, fromBottom) / static_cast<double>(kFadeRows));
    const double right = std::min(1.0, fromRight / static_cast<double>(kFadeColumns));
    return 0.3 * rows * right;
}

// `background` is the menu's background, on which the picture lies.
inline frame::Picture CompetitionBanner(const CompetitionPicture& c, const frame::Picture& background)
{
    frame::Picture p(kCompetitionWidth, kCompetitionHeight, 0);
    const double cupX = (kCupBox.left + kCupBox.right) / 2.0, cupY = (kCupBox.top + kCupBox.bottom) / 2.0;
    const uint32_t wash = art::Shade(c.colour, -10), glow = art::Shade(c.colour, 50);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const uint32_t steel = background.pixels[static_cast<size_t>((kCompetitionTop + y) * background.width + x)];
            uint32_t px = frame::Mix(steel, wash, static_cast<int>(WashLevel(x, y) * 1000), 1000);
            // A soft light behind the cup, gone before the first figure.
            const double d = std::hypot(x - cupX, (y - cupY) * 0.8) / 34.0;
            if (d < 1.0)
                px = frame::Mix(px, glow, static_cast<int>((1.0 - d) * (1.0 - d) * 450), 1000);
            p.At(x, y) = px;
        }
    // The second row's counter wells keep their dark under the wash.
    icons::PaintCounterWells(p, frame::kBackgroundTop + kCompetitionTop);
    icons::Cup(p, kCupBox);
    const std::string name = CompetitionName(c.competition);
    constexpr int kEm = 12; // the largest whose line fits the band
    const int width = frame::RenderLabel(name, kEm).width;
    const int right = std::min(kNameBand.left + width + 4, kNameBand.right);
    art::Title(p, {kNameBand.left, kNameBand.top, right, kNameBand.bottom}, name, frame::Mix(c.colour, 0xFFFFFF, 3, 4),
               kEm);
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
        ok = frame::WriteJpeg(folder + c.file, CompetitionBanner(c, background)) && ok;
    return ok;
}

} // namespace world
