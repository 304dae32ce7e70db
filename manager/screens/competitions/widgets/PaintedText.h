#pragma once
#include <cstdint>
#include <cstdio>
#include <span>

#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/graphics2d/Color.h"

class CPxlDrawContext;

// The colour value that stands for "the parent's" (or "leave as it is").
inline constexpr uint32_t kUnsetColour = 0xFFFFFFFFu;
inline constexpr CColor kUnset(kUnsetColour);

// One text a widget writes when it paints: what, where, how aligned (the
// text style word) and in which colour. Widgets work out their texts as a
// list first, so the rule of what a line shows is testable without pixels.
struct CPaintedText {
    // As long as the longest text a widget hands it (a results row's 255).
    char text[256] = {};
    CRectangulo box;
    uint32_t style = 0;
    CColor colour{0u};

    void Set(const char* value, const CRectangulo& where, uint32_t textStyle, CColor textColour)
    {
        std::snprintf(text, sizeof text, "%s", value ? value : "");
        box = where;
        style = textStyle;
        colour = textColour;
    }
};

// Writes the texts at full strength, each in its colour and style, with the
// context's font.
void DrawTexts(CPxlDrawContext& ctx, std::span<const CPaintedText> texts);
