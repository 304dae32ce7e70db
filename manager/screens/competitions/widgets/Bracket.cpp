/*
 * Draws a column of cup ties, one cell per tie, with both clubs' badges and names, the match
 * scores and a deciding or total score. A bracket first creates its window and cells, then takes
 * lists of match records, decides for the whole round which results may show, and hands each cell
 * its own adjusted copies. The cell picks its badges when the records arrive but works out its
 * texts anew at each paint. The replay and single flags given at creation settle how both the
 * bracket and its cells read the records, so creation must come before the ties are set.
 */
#include "manager/screens/competitions/widgets/Bracket.h"

#include <algorithm>
#include <cstdio>

#include "manager/screens/competitions/widgets/BadgeShadow.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "manager/screens/competitions/widgets/TieSides.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

const CColor kHumanClub(255, 180, 0);
// The names' boxes in a cell: the home name set right, the away name left.
constexpr CRectangulo kBracketNames[2] = {CRectangulo(22, 2, 135, 26), CRectangulo(147, 2, 260, 26)};

// The cells' rows inside the bracket, top and bottom.
constexpr int kCellRows[CBracket::kCells][2] = {{4, 28},    {34, 58},   {68, 92},   {97, 121},
                                                {127, 151}, {158, 182}, {189, 213}, {221, 245}};
// The cell's texts use entries 1 to 3: names in a tie with a human-managed club, other names and
// all plain figures, and the winner's name and figures.
constexpr CColor kCellColours[7] = {CColor(140, 160, 180), CColor(0, 0, 0),       CColor(38, 32, 90),
                                    CColor(0, 0, 0),       CColor(120, 120, 160), CColor(120, 120, 160),
                                    CColor(100, 100, 140)};

} // namespace

// ---- a cell -----------------------------------------------------------------------------

bool CBracketCell::Create(CPxlWindow* parent, const CRectangulo& rect, bool third, bool replay, bool single)
{
    if (!CPxlWindow::Create(parent, rect, "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    thirdFlag = third;
    replayForm = replay;
    singleForm = single;
    return true;
}

void CBracketCell::SetColors(const CColor (&c)[7])
{
    std::copy(std::begin(c), std::end(c), colours);
    Invalidate(false);
}

// Keeps copies, so the caller may pass records that live only for the call. A null record becomes
// a default one, and the clubs come from the first record alone.
void CBracketCell::SetMatches(const CMatchRecord* first, const CMatchRecord* second)
{
    firstRecord = first ? *first : CMatchRecord();
    secondRecord = second ? *second : CMatchRecord();
    SetTeams(firstRecord.homeTeam, firstRecord.awayTeam);
    Invalidate(false);
}

// The cell stores the badge pointers without copying the pictures, so they must stay valid until
// the teams are next set. An id without a team clears the badge and also empties the shadow left
// by the previous club.
bool CBracketCell::SetTeams(uint16_t home, uint16_t away)
{
    auto shade = [](uint16_t id, CPxlSurface*& badge, CPxlSurface& shadow) {
        CTeam* team = TieTeam(id);
        badge = team ? team->GetTinyBadge() : nullptr;
        MakeBadgeShadow(badge, shadow, true);
    };
    shade(home, homeBadge, homeShadow);
    shade(away, awayBadge, awayShadow);
    return true;
}

CPaintedTexts CBracketCell::Texts() const
{
    CPaintedTexts out;
    const ETieForm form = TieFormOf(replayForm, singleForm);
    const CTieState s = TieRowState(firstRecord, secondRecord, form);
    const CTieFigures f = TieFigures(firstRecord, secondRecord, form);
    // The horizontal alignment bits are cleared first, so that left and right never mix with an
    // alignment already in the window's style.
    const uint32_t centred = Style() & ~kAlignHorizontal, left = centred | kAlignLeft, right = centred | kAlignRight;
    auto box = [](int l, int r) { return CRectangulo(l, 2, r, 26); };

    const CTeam* teams[2] = {TieTeam(firstRecord.homeTeam), TieTeam(firstRecord.awayTeam)};
    const bool human = (teams[0] && teams[0]->IsHumanManaged()) || (teams[1] && teams[1]->IsHumanManaged());
    CColor name[2] = {colours[human ? 1 : 2], colours[human ? 1 : 2]};
    CColor figure[2] = {colours[2], colours[2]};
    // The winner is 0 for none, 1 for the home club and 2 for the away club of the first match; 2
    // recolours name[1] and figure[1].
    if (s.winner)
        name[s.winner - 1] = figure[s.winner - 1] = colours[3];
    const uint32_t nameStyles[2] = {right, left};
    // A human-managed club keeps its amber name even when it has won; only its figures then take
    // the winner's colour.
    for (int side = 0; side < 2; ++side)
        if (teams[side])
            out.emplace_back().Set(teams[side]->name, kBracketNames[side], nameStyles[side],
                                   teams[side]->IsHumanManaged() ? kHumanClub : name[side]);

    if (s.first)
        out.emplace_back().Set("-", box(296, 309), centred, colours[2]);
    if (s.second)
        out.emplace_back().Set("-", box(346, 359), centred, colours[2]);
    if (s.complete)
        out.emplace_back().Set("-", box(404, 417), centred, colours[2]);

    if (s.first) {
        AddFigure(out, f.first[0], box(283, 296), right, figure[0]);
        AddFigure(out, f.first[1], box(309, 322), left, figure[1]);
    }
    const bool extraTime = firstRecord.extraTimePlayed;
    // Outside the single form the second match is read with the sides swapped: its left figure
    // belongs to the first match's away club. With winner 1, figure[0] therefore colours the
    // right-hand figure here.
    const int leftSide = form == ETieForm::Single ? 0 : 1;
    if (s.second && (form != ETieForm::Single || extraTime)) {
        AddFigure(out, f.second[0], box(333, 346), right, figure[leftSide]);
        AddFigure(out, f.second[1], box(359, 372), left, figure[1 - leftSide]);
    }
    if (form == ETieForm::Replay) {
        // The deciding match's score: the replay's once shown, else the match's.
        if (s.second) {
            // The colours are swapped here as well, because these are the second match's figures,
            // while the first match's below keep the order of the names.
            AddFigure(out, f.second[0], box(391, 404), right, figure[1]);
            AddFigure(out, f.second[1], box(417, 430), left, figure[0]);
        } else if (s.first) {
            AddFigure(out, f.first[0], box(391, 404), right, figure[0]);
            AddFigure(out, f.first[1], box(417, 430), left, figure[1]);
        }
    } else if (s.complete && (form == ETieForm::TwoLegs || extraTime)) {
        // The last column holds the total of a completed two-legged tie, or of a single match that
        // went to extra time. A single match without extra time leaves it blank.
        AddFigure(out, f.total[0], box(391, 404), right, figure[0]);
        AddFigure(out, f.total[1], box(417, 430), left, figure[1]);
    }
    return out;
}

void CBracketCell::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlWindow::PaintWindow(ctx);
    const CPunto origin(0, 0);
    if (homeBadge && homeShadow.Created())
        ctx.DrawMix(CRectangulo(13, 3, 34, 27), homeShadow, origin, *homeBadge, origin);
    if (awayBadge && awayShadow.Created())
        ctx.DrawMix(CRectangulo(254, 3, 275, 27), awayShadow, origin, *awayBadge, origin);
    // The player's club's amber name stands on the dark plate: the cell's
    // grey-blue is as bright as the amber.
    ctx.SetFont("helner10");
    // The plates go down before the texts, which would otherwise be covered.
    const uint16_t ids[2] = {firstRecord.homeTeam, firstRecord.awayTeam};
    for (int side = 0; side < 2; ++side)
        if (const CTeam* team = TieTeam(ids[side]); team && team->IsHumanManaged())
            FillNamePlate(ctx, team->name, kBracketNames[side], side == 0, 4, 24);
    DrawTexts(ctx, Texts());
}

// ---- the bracket ------------------------------------------------------------------------

bool CBracket::CreateCells(CPxlWindow* parent, CPunto pos, uint16_t team, bool replay, bool single, int height,
                           CBracketCell* cellList, int count, const CMatchRecord** firsts,
                           const CMatchRecord** seconds)
{
    // The forms are kept before the window exists; FillCells later reads them to decide which
    // second matches count.
    replayForm = replay;
    singleForm = single;
    highlightTeam = team;
    if (!CPxlDialog::Create(parent, CRectangulo(pos.x, pos.y, pos.x + 488, pos.y + height), "", kWsTransparent, 0,
                            kUnset, kUnset))
        return false;
    bool all = true;
    // Create stands before "&& all", so the remaining cells are still created after one has
    // failed. The count may not exceed the eight rows of kCellRows.
    for (int i = 0; i < count; ++i)
        all = cellList[i].Create(this, CRectangulo(8, kCellRows[i][0], 478, kCellRows[i][1]), true, replay,
                                 single) &&
              all;
    if (!all)
        return false;
    for (int i = 0; i < count; ++i) {
        cellList[i].SetColors(kCellColours);
        // Until ties are set, the record pointers lead to the empty record rather than to null.
        firsts[i] = seconds[i] = &emptyRecord;
    }
    return true;
}

void CBracket::FillCells(CMatchRecord* const* first, CMatchRecord* const* second, CBracketCell* cellList, int count,
                         const CMatchRecord** firsts, const CMatchRecord** seconds)
{
    // A null list and a null entry both stand for the empty record.
    auto at = [this](CMatchRecord* const* list, int i) -> const CMatchRecord& {
        return list && list[i] ? *list[i] : emptyRecord;
    };
    // Results are held back for the whole round: if seven of eight first matches are played, all
    // eight cells get their first match as unplayed. Second matches follow the same rule, except
    // that in the replay form a record not naming both clubs holds nothing back.
    bool firstShown = true, secondShown = true;
    for (int i = 0; i < count; ++i) {
        if (!at(first, i).played)
            firstShown = false;
        const CMatchRecord& s = at(second, i);
        if (!singleForm && !s.played && (!replayForm || NamesBothClubs(s)))
            secondShown = false;
    }
    for (int i = 0; i < count; ++i) {
        // These pointers lead to the caller's own records, which must outlive their use here. In
        // the single form the second pointers keep the empty record from creation.
        firsts[i] = &at(first, i);
        if (!singleForm)
            seconds[i] = &at(second, i);
        // Clearing the played flag on copies hides a result from the cell while the caller's
        // record stays as it was.
        CMatchRecord a = at(first, i);
        CMatchRecord b = singleForm ? CMatchRecord() : at(second, i);
        if (!firstShown)
            a.played = false;
        if (!secondShown && !singleForm)
            b.played = false;
        cellList[i].SetMatches(&a, &b);
    }
}

bool CBracket::Create(CPxlWindow* parent, CPunto pos, uint16_t team, bool replay, bool single)
{
    return CreateCells(parent, pos, team, replay, single, 257, cells, kCells, firstRecords, secondRecords);
}

void CBracket::SetTies(CMatchRecord* const* first, CMatchRecord* const* second)
{
    FillCells(first, second, cells, kCells, firstRecords, secondRecords);
}

// Uses the first rows of the shared layout with its own cells and record arrays, in a window 225
// high instead of 257; the base bracket's cells are not created.
bool CSixTieBracket::Create(CPxlWindow* parent, CPunto pos, uint16_t team, bool replay, bool single)
{
    return CreateCells(parent, pos, team, replay, single, 225, sixCells, kSixCells, sixFirst, sixSecond);
}

// Fills the same arrays that Create set up, under the same rule for holding results back.
void CSixTieBracket::SetTies(CMatchRecord* const* first, CMatchRecord* const* second)
{
    FillCells(first, second, sixCells, kSixCells, sixFirst, sixSecond);
}
