#pragma once
// The statistics table's pictures and help pages: its row faces (rounded at
// the first and last row), the warmer total row beneath them.
#include <string>

#include "tools/world/TeamScreenPictures.h"

namespace world {

namespace stats {

inline constexpr int kStatsRowWidth = 590, kStatsRowHeight = 17, kTotalHeight = 18;

inline const char* const kStatisticsHelpPages[][2] = {
    {"ayuda\\estadisticas.htm",
     "<html><body>\n<h1>Statistics</h1>\n<p>The squad's figures for the season, or for one side of the match: "
     "matches, minutes, ball possession, awards, goals, shots, passes, tackles, saves, cards and injuries.</p>\n"
     "<p>Click a column's header to sort by it, and a player to open his card. The TEAM TOTAL row adds up the "
     "whole squad.</p>\n</body></html>\n"},
    {"ayuda\\estadisticas.competicion.virtual.htm",
     "<html><body>\n<h1>Statistics of the virtual competition</h1>\n<p>The squad's figures in the competition. "
     "Click a header to sort by it, and a player to see his details.</p>\n</body></html>\n"},
};

} // namespace stats

inline bool WriteStatisticsPictures()
{
    using namespace team;
    using namespace stats;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\estadisticas", "ayuda"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    const std::string dir = "Graficos\\estadisticas\\";
    ok = WriteFace(dir + "linea_center_a_off.bmp", kStatsRowWidth, kStatsRowHeight, 0xEEF2F5, 0xD3DAE0, 0x90A4AE) && ok;
    ok = WriteFace(dir + "linea_center_a_on.bmp", kStatsRowWidth, kStatsRowHeight, 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
    for (const auto& [shape, corners] : {std::pair{"up", Corners::Top}, std::pair{"down", Corners::Bottom}}) {
        const std::string stem = dir + "linea_" + shape + "_a_";
        ok = WriteFace(stem + "off.bmp", kStatsRowWidth, kStatsRowHeight, 0xEEF2F5, 0xD3DAE0, 0x90A4AE) && ok;
        ok = WriteFace(stem + "on.bmp", kStatsRowWidth, kStatsRowHeight, 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
        ok = WriteFaceMask(stem + "alpha.bmp", kStatsRowWidth, kStatsRowHeight, corners) && ok;
    }
    // The totals' row, which the screen lays at three quarters over its
    // steel: light enough down to its foot for the small dark red TEAM
    // TOTAL and figures to keep 4.5:1 through the blend.
    ok = WriteFace(dir + "linea_b.bmp", kStatsRowWidth, kTotalHeight, 0xFCF4E2, 0xF4E6C8, 0x8D6E3F) && ok;
    ok = WriteFaceMask(dir + "linea_b_alpha.bmp", kStatsRowWidth, kTotalHeight, Corners::All) && ok;
    for (const auto& page : kStatisticsHelpPages) {
        const std::string text = page[1];
        ok = Write(page[0], pic::Bytes(text.begin(), text.end())) && ok;
    }
    return ok;
}

} // namespace world
