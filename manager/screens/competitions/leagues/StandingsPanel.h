#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "manager/screens/competitions/leagues/TablePieces.h"
#include "manager/screens/competitions/widgets/StandingsRow.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

// What the English day tables and the matchday tables own alike: the
// standings panel with its captions and rows, the marks a fill places
// beside them, and the parent's control group they were shown in.
class CStandingsPanel {
public:
    static constexpr int kMaxMarks = 10;

    // The mark beside a place (from 1); null for none.
    const CPxlButtonControl* MarkAt(int place) const;

    CPxlWindow panel;
    CStandingsCaptions captions;
    CPxlButtonControl marks[kMaxMarks];
    int markCount = 0;
    CPxlSurface icons[kMarkIcons], iconMasks[kMarkIcons];
    CPxlDialog* shownParent = nullptr;
    uint16_t shownGroup = 0;

protected:
    // The panel at (8, 147), 414 wide, in "helcb11", with its captions.
    bool CreatePanel(CPxlDialog* parent, int height, const CStandingsCaption (&places)[CStandingsCaptions::kCount]);
    // Row i of count rows at that top of the panel: its place, the first and
    // the last row's kinds, and the listener its clicks go to.
    void CreateRow(std::unique_ptr<CStandingsRow>& row, EStandingsLayout layout, int i, int count, int top,
                   CLeagueTablesView* listener);
    // A mark after those placed; false when the pool is full or the window
    // is refused.
    bool AddMark(int place, const char* text, EMarkIcon icon, uint32_t colour, bool noMargin);
    // Closes the marks a fill placed.
    void ClearMarks();
    // Closes the rows, the marks, the captions, the panel and the bar, then
    // the parent's control group when the table was shown.
    void CloseWindows(std::span<std::unique_ptr<CStandingsRow>> rows, CPxlWindow& bar);
};
