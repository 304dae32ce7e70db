#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/graphics2d/Color.h"

class CPxlDrawContext;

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
