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

// What the season-end legends share: names in capitals, a club's name (""
// for 0 or an unknown club), and the writing of their texts in order.
std::string UpperLegendText(std::string text);
std::string LegendClubName(uint16_t id);
void PaintLegendTexts(CPxlDrawContext& ctx, const std::vector<CLegendText>& texts);
