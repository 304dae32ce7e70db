#pragma once
// The pictures of the European and virtual cup round views: the Inter Club
// Cup's six-tie semi-finals and its three finals, the single-match
// semi-finals of the virtual competition, and the big trophies of the
// Valdoria Trophy and the virtual competition.
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/CupRoundPictures.h"

namespace world {

namespace europeancups {

using cuprounds::Background;
using cuprounds::Band;
using cuprounds::Box;

constexpr uint32_t kBlue = 0x2A3FAA, kGreen = 0x506E05;

// A match box (207 x 121) with its caption strip and goals column in the
// colour, and a finalist box (251 x 66, or narrower where two stand side by
// side) with its caption strip.
inline void MatchBox(int x, int y, uint32_t colour, std::vector<Box>& boxes, std::vector<Band>& bands)
{
    boxes.push_back({x, y, x + 207, y + 121});
    bands.push_back({{x + 2, y + 2, x + 205, y + 17}, colour});
    bands.push_back({{x + 160, y + 66, x + 185, y + 106}, colour});
}

inline void FinalistBox(int x, int y, uint32_t colour, std::vector<Box>& boxes, std::vector<Band>& bands,
                        int width = 251)
{
    boxes.push_back({x, y, x + width, y + 66});
    bands.push_back({{x + 2, y + 4, x + width - 2, y + 29}, colour});
}

// The Inter Club Cup's finals: first legs on the left, second legs on the
// right (captionless boxes 97 pixels apart: the panel holds the ground, the
// names and the goals), the three qualifiers below, the column captions on
// a dark band.
inline bool InterClubFinals(const std::string& name)
{
    std::vector<Box> boxes;
    std::vector<Band> bands = {{{40, 125, 455, 145}, 0x1A3A7A}};
    for (int k = 0; k < 3; ++k)
        for (int x : {26, 248}) {
            const int y = 122 + 97 * k;
            boxes.push_back({x + 4, y + 28, x + 203, y + 112});
            bands.push_back({{x + 160, y + 66, x + 185, y + 106}, kGreen});
        }
    FinalistBox(12, 446, kGreen, boxes, bands, 222);
    FinalistBox(240, 446, kGreen, boxes, bands, 222);
    FinalistBox(122, 517, kGreen, boxes, bands, 222);
    return Background(name, boxes, {{233, 190, 252, 192}, {233, 287, 252, 289}, {233, 384, 252, 386}}, bands);
}

// Two semi-finals of one match side by side, each over its finalist.
inline bool SingleSemiFinals(const std::string& name)
{
    std::vector<Box> boxes;
    std::vector<Band> bands;
    MatchBox(20, 174, kBlue, boxes, bands);
    MatchBox(252, 174, kBlue, boxes, bands);
    FinalistBox(103, 340, kBlue, boxes, bands);
    FinalistBox(103, 429, kGreen, boxes, bands);
    return Background(name, boxes, {{122, 295, 124, 340}, {354, 295, 356, 429}}, bands);
}

} // namespace europeancups

inline bool WriteEuropeanCupPictures()
{
    const std::string comps = "Graficos\\comps\\";
    const std::string intertoto = comps + "resultados intertoto";
    const std::string vesperin = comps + "resultados vesperin";
    bool ok = true;
    for (const std::string& folder : {intertoto, vesperin, vesperin + "\\semifinal"})
        ok = (plat::DirectoryExists(folder.c_str()) || plat::CreateDirectory(folder.c_str())) && ok;
    ok = cuprounds::Bracket(intertoto + "\\fondo_semifinales.jpg", 6) && ok;
    ok = europeancups::InterClubFinals(intertoto + "\\fondo_intertoto_finales.jpg") && ok;
    ok = europeancups::SingleSemiFinals(vesperin + "\\semifinal\\fondo_semifinal2.jpg") && ok;
    // WriteCupRoundPictures makes the trophies' folder first.
    ok = cuprounds::WriteTrophy("uefa big", 0xC0C8D8, 150, 190) && ok;
    ok = cuprounds::WriteTrophy("virtual big", 0x80D0E0, 150, 190) && ok;
    return ok;
}

} // namespace world
