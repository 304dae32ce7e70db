#pragma once
#include <cstdint>
#include <vector>

#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

// A titled list of clubs with their managers, one per competition on the
// season screens: the window's text as a header strip, then a row a club.
// The panel keeps its own copy of the clubs.
class CAwardLabel : public CPxlWindow {
public:
    static constexpr int kWidth = 223;
    static constexpr int kAnchorShift = 264;

    // Centred vertically on y; a left-column panel ends 41 pixels short of
    // x, a right-column one starts at x. 16 pixels a club (at least one),
    // 24 for the header and the margin.
    bool CreatePanel(CPxlWindow* parent, int x, int y, const char* text, bool leftColumn, CLista<uint32_t> clubs);
    void PaintWindow(CPxlDrawContext& ctx) override;

    // The rows' texts: each club's name and its manager's.
    std::vector<CPaintedText> RowTexts() const;

    CLista<uint32_t> teams;
    uint8_t flag = 0;

private:
    using CPxlWindow::Create;
};
