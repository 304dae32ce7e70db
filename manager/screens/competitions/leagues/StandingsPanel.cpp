/*
 * Holds the parts that a standings screen puts together: a panel with captions, rows laid on it,
 * and a pool of place marks. CreatePanel has to come first, since rows and marks are created
 * inside the panel. The rows and the round bar belong to the caller, who hands them in again for
 * closing.
 */
#include "manager/screens/competitions/leagues/StandingsPanel.h"

#include "pxlkit/gui/ScreenDepth.h"

const CPxlButtonControl* CStandingsPanel::MarkAt(int place) const
{
    for (int i = 0; i < markCount; ++i)
        if (IsMarkAt(marks[i], place))
            return &marks[i];
    return nullptr;
}

bool CStandingsPanel::CreatePanel(CPxlDialog* parent, int height,
                                  const CStandingsCaption (&places)[CStandingsCaptions::kCount])
{
    const CColor unset(kUnsetColour);
    if (!panel.Create(parent, CRectangulo(8, 147, 8 + 414, 147 + height), "", 0x800, 0, unset, unset))
        return false;
    panel.SetFont("helcb11");
    return captions.Create(panel, places);
}

void CStandingsPanel::CreateRow(std::unique_ptr<CStandingsRow>& row, EStandingsLayout layout, int i, int count,
                                int top, CLeagueTablesView* listener)
{
    row = std::make_unique<CStandingsRow>(layout);
    CRectangulo at(91, top, 402, top + 14);
    // 1 is the top row, 2 the bottom one, 0 the rest; a single row counts as the top.
    const int kind = i == 0 ? 1 : (i == count - 1 ? 2 : 0);
    row->Create(&panel, at, static_cast<uint32_t>(i + 1), 0, kind);
    row->listener = listener;
}

bool CStandingsPanel::AddMark(int place, const char* text, EMarkIcon icon, uint32_t colour, bool noMargin)
{
    if (markCount >= kMaxMarks ||
        !CreatePlaceMark(marks[markCount], panel, place, text, icon, colour, icons, iconMasks, noMargin))
        return false;
    // Raised only on success, so the first markCount slots are the ones MarkAt and ClearMarks need
    // to visit.
    ++markCount;
    return true;
}

void CStandingsPanel::ClearMarks()
{
    for (int i = 0; i < markCount; ++i)
        marks[i].Close();
    markCount = 0;
}

void CStandingsPanel::CloseWindows(std::span<std::unique_ptr<CStandingsRow>> rows, CPxlWindow& bar)
{
    // Children close before the panel, and empty row slots are skipped.
    for (auto& row : rows)
        if (row)
            row->Close();
    for (CPxlButtonControl& mark : marks)
        mark.Close();
    captions.Close();
    panel.Close();
    bar.Close();
    if (shownParent)
        shownParent->CloseCtrlGroup(static_cast<int16_t>(shownGroup));
}
