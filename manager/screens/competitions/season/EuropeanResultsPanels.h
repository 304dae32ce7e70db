#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

class CMatchRecord;

// One line of a European results panel: a heading, or a played match under
// the heading whose text it carries.
struct CEuroResultRow {
    CMatchRecord* match = nullptr; // null on a heading; owned by its competition
    char text[256] = {};
    uint32_t heading = 0; // 1 a heading, 0 a match
};

// The window of one panel row, 291 x 15: a match as home name, score and
// away name on a plain bar, anything else as its text on the heading bar.
class CEuroResultRowWindow : public CPxlWindow {
    using CPxlWindow::Create;

public:
    static constexpr int kWidth = 291, kHeight = 15;

    // The row at (x, y) of the parent, with its three pictures.
    bool Create(CPxlWindow* parent, int32_t x, int32_t y);
    // Takes the line's text, kind and match, marked as filled.
    void Show(const CEuroResultRow& row);
    // What the row writes: a match's two names and, once filled and played,
    // its score; or the text of any other row.
    std::vector<CPaintedText> RowTexts() const;
    void PaintWindow(CPxlDrawContext& ctx) override;

    CMatchRecord* match = nullptr;
    uint8_t filled = 0;
    char text[256] = {};
    uint32_t heading = 0;
    CPxlSurface matchBar, headingBar, barMask;

private:
    bool IsMatchRow() const;
};

// The scrolling of the European results screen (988): five league panels,
// 0 Italian, 1 English, 2 Spanish, 3 German, 4 French, each showing six of
// its lines at a time. A panel with more lines than rows has a scroll bar of
// id 2 whose user value is the panel's index; every move of any bar refills
// its own panel from the bar's position. The screen fills the panels.
class CEuropeanResultsPanels : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 988;
    static constexpr int kPanels = 5;
    static constexpr uint32_t kVisibleRows = 6;
    static constexpr uint32_t kScrollBarId = 2;

    struct Panel {
        uint32_t visibleRows = kVisibleRows;
        std::vector<std::unique_ptr<CEuroResultRowWindow>> windows;
        std::vector<CEuroResultRow> rows;
        CScrollBar scrollBar;
    };

    // Shows the panel's lines from `first` on in its rows; a panel without
    // lines reads "No matches" in its first row. An index outside 0 to 4
    // changes nothing.
    void ShowPanelLines(int32_t panel, int32_t first);
    // A bar moved: its panel (the bar's user value) from its position on.
    int OnScroll(CPxlWindow& control);

    Panel panels[kPanels];
};
