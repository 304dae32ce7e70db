#pragma once
#include <cstdint>

#include "pxlkit/gui/Window.h"

// A window shaded with vertical lines, one a column, fading from the left
// column to the right one; the lines stop `margin` pixels above the bottom.
class CCompetitionPanel : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    uint32_t strength = 0; // 0-256, of the first column
    uint32_t margin = 0;
};

// A shaded panel: the window shaded with horizontal lines, one a row, fading
// from the top row to the bottom one and stopping `margin` pixels short of
// the right edge, holding a panel shaded the same way with vertical lines.
class CAwardPanel : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    uint32_t strength = 0; // 0-256, of the top row
    uint32_t margin = 0;
    CCompetitionPanel inner;
};

// The strength of line i of n when the first has `strength` and the last none.
uint16_t FadedStrength(uint32_t strength, int i, int n);
