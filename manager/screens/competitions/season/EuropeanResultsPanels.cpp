/*
 * Paints the rows of the five league panels and refills them when a scroll bar moves. A bar's
 * message reaches OnScroll, which takes the panel index from the bar's user value and hands the
 * bar's position to ShowPanelLines. That copies a run of the panel's lines into its row windows
 * and invalidates them, and PaintWindow then draws each row from its own copy. A panel needs its
 * windows before ShowPanelLines can show anything, even the note that there are no matches.
 */
#include "manager/screens/competitions/season/EuropeanResultsPanels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Team.h"
#include "platform/Text.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kEuropeanResultsPanelsCentred = 0;
const CColor kEuropeanResultsPanelsNameColour(74, 69, 49);
const CColor kHeadingColour(0, 0, 0);
constexpr const char* kNoMatches = "No matches";

// A team that isn't found, or one without a name, gives an empty string, so its match row is still
// drawn with the other name and the score.
std::string UpperName(uint16_t team)
{
    const CTeam* t = gTeamTable.FindById(team);
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%s", t && t->name ? t->name : "");
    plat::CharUpperText(buffer);
    return buffer;
}

} // namespace

// ---- a panel row ------------------------------------------------------------------------------

bool CEuroResultRowWindow::Create(CPxlWindow* parent, int32_t x, int32_t y)
{
    if (!CPxlWindow::Create(parent, CRectangulo(x, y, x + kWidth, y + kHeight), "", 0x800, 0, kNoColour, kNoColour))
        return false;
    matchBar.Create("Graficos\\lineas\\linea09.bmp", 0, kNoColorKey, PxlGetDepth());
    headingBar.Create("Graficos\\lineas\\linea09_titulo.bmp", 0, kNoColorKey, PxlGetDepth());
    barMask.CreateAlpha("Graficos\\lineas\\linea09_titulo_alpha.bmp", 0, kNoColorKey);
    return true;
}

// Copies the text but only borrows the match pointer, so the match has to live as long as the row
// may be painted.
void CEuroResultRowWindow::Show(const CEuroResultRow& row)
{
    std::snprintf(text, sizeof text, "%s", row.text);
    heading = row.heading;
    match = row.match;
    filled = 1;
}

// Goes by the match and its two team ids, not by the heading field: a match with either id 0 is
// drawn as its text on the heading bar.
bool CEuroResultRowWindow::IsMatchRow() const { return match && match->homeTeam != 0 && match->awayTeam != 0; }

std::vector<CPaintedText> CEuroResultRowWindow::RowTexts() const
{
    std::vector<CPaintedText> texts;
    if (!IsMatchRow()) {
        if (text[0])
            texts.emplace_back().Set(text, CRectangulo(0, 0, kWidth, kHeight), kEuropeanResultsPanelsCentred, kHeadingColour);
        return texts;
    }
    texts.emplace_back().Set(UpperName(match->homeTeam).c_str(), CRectangulo(4, 0, 120, 15), kAlignLeft, kEuropeanResultsPanelsNameColour);
    texts.emplace_back().Set(UpperName(match->awayTeam).c_str(), CRectangulo(173, 0, 289, 15), kAlignRight, kEuropeanResultsPanelsNameColour);
    if (filled && match->played) {
        char score[32];
        std::snprintf(score, sizeof score, "%d - %d", match->homeGoals, match->awayGoals);
        texts.emplace_back().Set(score, CRectangulo(125, 0, 170, 15), kEuropeanResultsPanelsCentred, kEuropeanResultsPanelsNameColour);
    }
    return texts;
}

void CEuroResultRowWindow::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlSurface& bar = IsMatchRow() ? matchBar : headingBar;
    // A row with neither a match nor a text gets no bar, so the spare windows of a short panel
    // stay blank.
    if ((IsMatchRow() || text[0]) && bar.Created()) {
        const CPunto origin(0, 0);
        ctx.DrawMix(CRectangulo(0, 0, bar.Width(), bar.Height()), barMask, origin, bar, origin);
    }
    ctx.SetFont("Quillon8");
    const std::vector<CPaintedText> texts = RowTexts();
    DrawTexts(ctx, texts);
}

// ---- the panels' scrolling ---------------------------------------------------------------------

// The five bars share one id: each tells its panel by its user value.
const PXLW_MSGENTRY CEuropeanResultsPanels::pxlwMsgEntry[] = {
    {kNcScrollBack, kScrollBarId, kScrollBarId, PxlwOn(&CEuropeanResultsPanels::OnScroll)},
    {kNcScrollForward, kScrollBarId, kScrollBarId, PxlwOn(&CEuropeanResultsPanels::OnScroll)},
    {kNcPageBack, kScrollBarId, kScrollBarId, PxlwOn(&CEuropeanResultsPanels::OnScroll)},
    {kNcPageForward, kScrollBarId, kScrollBarId, PxlwOn(&CEuropeanResultsPanels::OnScroll)},
    {kNcScrollDrag, kScrollBarId, kScrollBarId, PxlwOn(&CEuropeanResultsPanels::OnScroll)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CEuropeanResultsPanels::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap,
                                                        CEuropeanResultsPanels::pxlwMsgEntry};

int CEuropeanResultsPanels::OnScroll(CPxlWindow& control)
{
    const auto* bar = dynamic_cast<const CPxlScrollBarControl*>(&control);
    if (!bar)
        return 1;
    const uintptr_t panel = control.Value();
    // The value is unsigned, so this one upper bound is enough to keep the index inside the panels
    // array.
    if (panel < static_cast<uintptr_t>(kPanels))
        ShowPanelLines(static_cast<int32_t>(panel), static_cast<int32_t>(bar->Pos()));
    return 1;
}

void CEuropeanResultsPanels::ShowPanelLines(int32_t panel, int32_t first)
{
    if (panel < 0 || panel >= kPanels)
        return;
    Panel& p = panels[panel];
    if (p.windows.empty())
        return;
    // Written field by field because there is no line to pass to Show. Only the first window
    // changes; freshly created ones below it have no text and stay blank.
    if (p.rows.empty()) {
        CEuroResultRowWindow& row = *p.windows.front();
        row.heading = 1;
        row.match = nullptr;
        std::snprintf(row.text, sizeof row.text, "%s", kNoMatches);
        row.filled = 0;
        row.Invalidate(false);
        return;
    }
    // The smallest of the three keeps the loop inside both the windows and the lines, and keeps
    // the subtraction for the last page from wrapping below zero.
    const size_t shown = std::min<size_t>({p.visibleRows, p.windows.size(), p.rows.size()});
    // The bar keeps to the last page; a first line past it would leave rows
    // without a line.
    const size_t last = p.rows.size() - shown;
    const size_t from = std::min(static_cast<size_t>(std::max(first, 0)), last);
    for (size_t r = 0; r < shown; ++r) {
        p.windows[r]->Show(p.rows[from + r]);
        p.windows[r]->Invalidate(false);
    }
}
