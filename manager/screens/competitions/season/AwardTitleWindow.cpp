/*
 * Draws the box of a competition's final, working its contents out anew at each paint. PaintWindow
 * asks Title for the strip and Texts for the rows below it, and both read what Create and SetFinal
 * stored. The match records are kept as plain pointers, so they must stay alive as long as the
 * window may paint, or be replaced by another SetFinal.
 */
#include "manager/screens/competitions/season/AwardTitleWindow.h"

#include <cstdio>
#include <cstring>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Team.h"
#include "manager/screens/OverlayTitle.h"
#include "platform/Text.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

const CColor kWinnerColour(31, 87, 149);
const CColor kTextColour(73, 69, 48);

std::vector<char> UpperChars(const char* text)
{
    // The copy includes the terminating zero, so the result can be upper-cased in place and then
    // used as a C string; text must not be null.
    std::vector<char> out(text, text + std::strlen(text) + 1);
    plat::CharUpperText(out.data());
    return out;
}

} // namespace

bool CAwardTitleWindow::Create(CPxlWindow* parent, int x, int y, bool twoLegged, uint32_t competitionId)
{
    competition = competitionId;
    wide = twoLegged;
    const int w = wide ? kWideWidth : kWidth;
    return CPxlWindow::Create(parent, CRectangulo(x, y, x + w, y + kHeight), "", kWsTransparent, 0,
                              CColor(kUnsetColour), CColor(kUnsetColour)) != 0;
}

void CAwardTitleWindow::SetFinal(uint32_t winnerId, const CMatchRecord* firstRecord, const CMatchRecord* secondRecord)
{
    winner = winnerId;
    first = firstRecord;
    second = secondRecord;
}

std::vector<char> CAwardTitleWindow::Title() const
{
    CCompetition* c = gRegistry && gRegistry->Exists(competition) ? gRegistry->Find(competition) : nullptr;
    char name[256] = "";
    if (c)
        c->GetName(name, sizeof name);
    return UpperChars(name);
}

std::vector<CPaintedText> CAwardTitleWindow::Texts() const
{
    std::vector<CPaintedText> texts;
    if (!first || !first->played)
        return texts;
    const int w = wide ? kWideWidth : kWidth;
    // r is the point the goal columns are placed from: 169 - 35 = 134 in the narrow box, 206 - 70
    // = 136 in the wide one, which leaves room for a second column to its right.
    const int r = w - (wide ? 70 : 35);
    const uint16_t teams[2] = {first->homeTeam, first->awayTeam};
    const int goals[2] = {first->homeGoals, first->awayGoals};
    for (int row = 0; row < 2; ++row) {
        const int top = 18 + 15 * row;
        const char* name = gTeamTable.GetTeamName(teams[row]);
        if (name && *name) {
            // The test for 0 keeps an undecided finalist from matching a winner that has not been
            // set, as both are then 0.
            const bool won = teams[row] != 0 && teams[row] == winner;
            CPaintedText t;
            // The vector UpperChars returns lives until the end of this statement, so its text is
            // valid during Set but not after it.
            t.Set(won ? UpperChars(name).data() : name, CRectangulo(10, top, r - 1, top + 15), kWsTransparent | kAlignLeft,
                  won ? kWinnerColour : kTextColour);
            texts.push_back(t);
        }
        char number[16];
        std::snprintf(number, sizeof number, "%ld", static_cast<long>(goals[row]));
        CPaintedText g;
        g.Set(number, CRectangulo(r - 3, top, r + 28, top + 15), kWsTransparent, kTextColour);
        texts.push_back(g);
    }
    // The return leg is played the other way round: its away goals are the
    // first row's.
    if (wide && second && second->played) {
        // If the first leg ends 2-1 and the return 0-3, the upper row reads 2 and 3, the lower row
        // 1 and 0.
        const int returnGoals[2] = {second->awayGoals, second->homeGoals};
        for (int row = 0; row < 2; ++row) {
            const int top = 18 + 15 * row;
            char number[16];
            std::snprintf(number, sizeof number, "%ld", static_cast<long>(returnGoals[row]));
            CPaintedText g;
            g.Set(number, CRectangulo(r + 22, top, w - 13, top + 15), kWsTransparent, kTextColour);
            texts.push_back(g);
        }
    }
    return texts;
}

void CAwardTitleWindow::PaintWindow(CPxlDrawContext& ctx)
{
    SetFont("helcb11");
    ctx.SetFont("helcb11");
    OverlayTitle(ctx, "helcb11", Title().data(), CPunto(0, 0), Width(), kStripHeight, 0);
    const std::vector<CPaintedText> texts = Texts();
    DrawTexts(ctx, texts);
}
