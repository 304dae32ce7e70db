#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/graphics2d/Color.h"

class CCompetition;
class CPxlDrawContext;
class CPxlSurface;

// One text that a legend writes: its box, font, colour and whether it is
// right-aligned.
struct CLegendText {
    CRectangulo box;
    std::string text;
    const char* font;
    CColor colour;
    bool right;
};

// The legends' colours and the lines of their club columns.
inline constexpr CColor kLegendTitleColour(223, 237, 251);
inline constexpr CColor kLegendHeadingColour(143, 174, 194);
inline constexpr CColor kLegendBlack(0, 0, 0);
inline constexpr CColor kLegendNameColour(3, 31, 48);
inline constexpr int kLegendLineStep = 18;
inline constexpr int kLegendNameWidth = 116, kLegendNameHeight = 15;

// What the season-end legends share: names in capitals, a club's name (""
// for 0 or an unknown club), and the writing of their texts in order.
std::string UpperLegendText(std::string text);
std::string LegendClubName(uint16_t id);
void PaintLegendTexts(CPxlDrawContext& ctx, const std::vector<CLegendText>& texts);
// A legend's picture (none: null) at its origin, then its texts.
void PaintLegendTexts(CPxlDrawContext& ctx, CPxlSurface* picture, const std::vector<CLegendText>& texts);

// What the legends of every country write alike. A club's name line, 116 x
// 15 from (x, y) in "helncb12"; nothing for 0.
void AddLegendClub(std::vector<CLegendText>& out, uint16_t id, int x, int y);
// The league's name in capitals at (left, 4), 184 wide.
void AddLegendTitle(std::vector<CLegendText>& out, CCompetition& league, int left);
// A first level's frame (570 x 145): the title at 102, the EUROCUP,
// EUROTROPHY and RELEGATED heads, the champion and the runner-up on the right.
void AddFirstLevelLegendFrame(std::vector<CLegendText>& out, CCompetition& league);
// CHAMPIONS over the champion's name in the top right corner of a 423-wide legend.
void AddLegendChampionCorner(std::vector<CLegendText>& out, CCompetition& league);
