/*
 * Works out what two match records say about a cup tie and paints it, either as one full box or as
 * rows of a list that can scroll. TieBoxState and TieRowState give the column flags and the
 * winner, TieFigures gives the numbers, and the Texts methods turn both into placed and coloured
 * texts for PaintWindow to draw. The list keeps pointers to the caller's records: Create must
 * succeed first, SetTies stores the pointers, and ShowFrom copies the visible records into the
 * rows, again after a scroll. Sides are numbered from the first record, so a second record's home
 * club is side 2.
 */
#include "manager/screens/competitions/widgets/TieList.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "manager/database/Country.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "manager/screens/competitions/widgets/TieSides.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

const CColor kTieListHumanClub(255, 180, 0);
// The tie boxes' name places; the player's club's amber name there stands on
// the dark plate: no tone of the pale box gives the amber and the dark names
// beside it 3:1 both.
constexpr CRectangulo kTieBoxNames[2] = {CRectangulo(92, 9, 222, 36), CRectangulo(225, 9, 355, 36)};
const CColor kBoxText(23, 10, 75);
const CColor kBoxLoser(38, 32, 90);
const CColor kTotalCaption(180, 200, 220);
const CColor kRowText(38, 64, 144);
constexpr uint16_t kKeyMask = 0x10;

// Picture and alpha mask for each connector. The order up, down, centre is the numbering of
// CTieListRow::connector, and CTieList::Create loads the surfaces by the same indices, so the
// three must change together.
constexpr const char* kConnectors[3][2] = {
    {"Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\linea_up_off.bmp",
     "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\linea_up_alpha.bmp"},
    {"Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\linea_down_off.bmp",
     "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\linea_down_alpha.bmp"},
    {"Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\linea_center_off.bmp",
     "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\linea_center_alpha.bmp"},
};

// The list's row colours: the highlighted club's tie (its winner in
// yellow), any other.
constexpr CColor kTieListWinner(255, 223, 0);
// Entry 1 colours the names, figures and dashes, entry 2 the winning side. Entry 2 here is also a
// marker: the row's PaintWindow finds the texts that need a dark plate by comparing their colour
// with kTieListWinner, so no other text may use that colour.
constexpr CColor kHighlightRow[6] = {CColor(60, 80, 100),  CColor(140, 160, 180), kTieListWinner,
                                     CColor(59, 85, 130),  CColor(59, 85, 130),   CColor(30, 52, 98)};
constexpr CColor kPlainRow[6] = {CColor(42, 85, 212), CColor(42, 85, 212), CColor(0, 0, 0),
                                 CColor(42, 85, 212), CColor(42, 85, 212), CColor(42, 85, 212)};
// Given to the even rows when the list is created; the first ShowFrom that fills the rows replaces
// it with the highlight or plain set.
constexpr CColor kEvenRowStart[6] = {CColor(42, 85, 212),   CColor(42, 85, 212),   CColor(0, 0, 0),
                                     CColor(160, 160, 200), CColor(160, 160, 200), CColor(140, 140, 180)};

void TieListThrowOutOfMemory() { throw CPxlException("", kPxlErrorOutOfMemory); }

// Stops at 0, since a negative difference turned into unsigned would become a huge figure: 3 goals
// with 1 in extra time give 2, while 1 with 2 give 0.
unsigned Less(uint8_t goals, uint8_t extra) { return goals > extra ? goals - extra : 0u; }

} // namespace

void AddFigure(CPaintedTexts& out, unsigned value, const CRectangulo& box, uint32_t style, CColor colour)
{
    // Room for seven digits and the terminator; snprintf cuts a longer number instead of writing
    // past the end.
    char text[8];
    std::snprintf(text, sizeof text, "%u", value);
    out.emplace_back().Set(text, box, style, colour);
}

// ---- the tie forms ----------------------------------------------------------------------

namespace {

// A record's winner as a side of the tie: 1 home, 2 away, else nobody.
int HomeAwaySide(int winner) { return winner == 1 || winner == 2 ? winner : 0; }
// The same for a record with the clubs the other way round.
int SwappedSide(int winner) { return winner == 1 ? 2 : winner == 2 ? 1 : 0; }

} // namespace

CTieState TieBoxState(const CMatchRecord& first, const CMatchRecord& second, ETieForm form)
{
    CTieState s;
    s.first = first.played;
    // A replay counts as existing once its record names both clubs, whether or not it has been
    // played.
    const bool replayExists = NamesBothClubs(second);
    switch (form) {
    case ETieForm::TwoLegs:
        s.second = second.played;
        s.complete = first.played && second.played;
        // The second leg's record answers for the whole tie; no goals are added up here. Its home
        // club is side 2, so an answer of 1 makes side 2 the winner.
        if (s.complete)
            s.winner = SwappedSide(second.GetWinner());
        break;
    case ETieForm::Replay:
        s.second = replayExists && second.played;
        // Without a replay the first match alone completes the tie; with one, both must have been
        // played. A drawn first match whose replay is still to come therefore has no winner and no
        // total yet.
        s.complete = first.played && (!replayExists || second.played);
        if (s.complete) {
            // The first match is asked first and the replay only when it names nobody. After a 1-1
            // draw, a replay answering 1 (its home club) gives winner 2.
            s.winner = HomeAwaySide(first.GetWinner());
            if (!s.winner && s.second)
                s.winner = SwappedSide(second.GetWinner());
        }
        break;
    case ETieForm::Single:
        // The second column stands for extra time of the same match, so it opens with the first.
        // Whether extra time was played is not checked here; the Texts methods test it before they
        // write figures.
        s.second = first.played;
        s.complete = first.played;
        if (s.complete)
            s.winner = HomeAwaySide(first.GetWinner());
        break;
    }
    return s;
}

// Starts from the box's reading, then decides two points differently: in a two-leg tie the second
// column also needs both clubs named, and the winner comes from the second record whenever that
// names both clubs, without falling back to the first.
CTieState TieRowState(const CMatchRecord& first, const CMatchRecord& second, ETieForm form)
{
    CTieState s = TieBoxState(first, second, form);
    if (form == ETieForm::TwoLegs)
        s.second = NamesBothClubs(second) && second.played;
    s.winner = 0;
    // The form is not looked at here, so for a single match the second record must not name both
    // clubs, or it would decide the winner. CTieList passes its emptyRecord in that case.
    if (s.complete)
        s.winner = NamesBothClubs(second) ? SwappedSide(second.GetWinner()) : HomeAwaySide(first.GetWinner());
    return s;
}

CTieFigures TieFigures(const CMatchRecord& first, const CMatchRecord& second, ETieForm form)
{
    CTieFigures f{};
    // A single match's goals include those of extra time, so the first column takes them off
    // again. A 3-2 with 1-0 in extra time gives 2-2, 1-0 and a total of 3-2.
    if (form == ETieForm::Single) {
        f.first[0] = Less(first.homeGoals, first.extraTimeHome);
        f.first[1] = Less(first.awayGoals, first.extraTimeAway);
        f.second[0] = first.extraTimeHome;
        f.second[1] = first.extraTimeAway;
        f.total[0] = first.homeGoals;
        f.total[1] = first.awayGoals;
        return f;
    }
    f.first[0] = first.homeGoals;
    f.first[1] = first.awayGoals;
    f.second[0] = second.homeGoals;
    f.second[1] = second.awayGoals;
    // The clubs change ends between the records, so the sums go crosswise. A first leg of 2-1 and
    // a second leg of 0-3 give side 1 2 + 3 = 5 and side 2 1 + 0 = 1.
    f.total[0] = first.homeGoals + second.awayGoals;
    f.total[1] = first.awayGoals + second.homeGoals;
    return f;
}

// ---- the tie box ------------------------------------------------------------------------

bool CCupTieResultsView::Create(CPxlWindow* parent, CPunto pos, const CMatchRecord* first,
                                const CMatchRecord* second, bool showFirst, bool showSecond, bool replay, bool single)
{
    replayForm = replay;
    singleForm = single;
    if (!CPxlWindow::Create(parent, CRectangulo(pos.x, pos.y, pos.x + 458, pos.y + 72), "", kWsTransparent, 0,
                            kUnset, kUnset))
        return false;
    SetTranspFactor(64, 0);
    // A null record becomes a default one. The show flags work on these copies, so hiding a result
    // leaves the caller's record as it was. Hiding the second leg also takes away the winner and
    // the total, because the tie no longer counts as complete.
    firstRecord = first ? *first : CMatchRecord();
    secondRecord = second ? *second : CMatchRecord();
    if (!showFirst)
        firstRecord.played = false;
    if (!showSecond)
        secondRecord.played = false;
    return true;
}

CPaintedTexts CCupTieResultsView::Texts() const
{
    CPaintedTexts out;
    const ETieForm form = TieFormOf(replayForm, singleForm);
    const CTieState s = TieBoxState(firstRecord, secondRecord, form);
    const CTieFigures f = TieFigures(firstRecord, secondRecord, form);
    // Clearing the horizontal alignment bits leaves centred text; the left and right styles
    // further down add their own bit to this base.
    const uint32_t centred = Style() & ~kAlignHorizontal;
    const bool twoLegs = form == ETieForm::TwoLegs;

    out.emplace_back().Set(twoLegs ? "1ST LEG" : "RES.", CRectangulo(55, 42, 164, 55), centred, kWhite);
    out.emplace_back().Set(twoLegs ? "2ND LEG" : "REPLAY", CRectangulo(169, 42, 278, 55), centred, kWhite);
    out.emplace_back().Set("TOTAL", CRectangulo(282, 42, 391, 55), centred, kTotalCaption);

    CColor name[2] = {kBoxText, kBoxText}, figure[2] = {kBoxText, kBoxText};
    // For a single match only the winner's name turns black. In the other forms the winner's
    // figures follow the name, and the loser's name and figures take the loser's tone.
    if (s.winner) {
        const int w = s.winner - 1;
        name[w] = kBlack;
        if (form != ETieForm::Single) {
            figure[w] = kBlack;
            name[1 - w] = figure[1 - w] = kBoxLoser;
        }
    }
    const uint16_t ids[2] = {firstRecord.homeTeam, firstRecord.awayTeam};
    for (int side = 0; side < 2; ++side)
        if (const CTeam* team = TieTeam(ids[side]))
            out.emplace_back().Set(team->name, kTieBoxNames[side], centred,
                                   team->IsHumanManaged() ? kTieListHumanClub : name[side]);

    if (s.first)
        out.emplace_back().Set("-", CRectangulo(103, 55, 113, 78), centred, kBoxLoser);
    if (s.second)
        out.emplace_back().Set("-", CRectangulo(214, 55, 224, 78), centred, kBoxLoser);
    if (s.complete)
        out.emplace_back().Set("-", CRectangulo(328, 55, 338, 78), centred, kBoxLoser);

    const uint32_t left = centred | kAlignLeft, right = centred | kAlignRight;
    if (s.first) {
        AddFigure(out, f.first[0], CRectangulo(79, 55, 104, 78), right, figure[0]);
        AddFigure(out, f.first[1], CRectangulo(115, 55, 140, 78), left, figure[1]);
    }
    const bool extraTime = firstRecord.extraTimePlayed;
    // The second column's left figure is the second record's home club:
    // side 2, except for one match, whose extra time keeps the sides.
    const int leftSide = form == ETieForm::Single ? 0 : 1;
    // For a single match the column stays at its dash unless extra time was played. The two boxes
    // overlap on purpose of their alignment: the left figure starts at 204 and the right one ends
    // at 234, on either side of the dash at 214 to 224.
    if (s.second && (form != ETieForm::Single || extraTime)) {
        AddFigure(out, f.second[0], CRectangulo(204, 55, 229, 78), left, figure[leftSide]);
        AddFigure(out, f.second[1], CRectangulo(209, 55, 234, 78), right, figure[1 - leftSide]);
    }
    // A replayed tie has no sum to show, so the total column repeats the match that settled it:
    // the first when no replay was played, otherwise the replay. The replay's figures keep their
    // own order, side 2 on the left, which is why the colours are swapped there. Without a winner
    // only the dash remains.
    if (form == ETieForm::Replay) {
        if (s.winner && !s.second) {
            AddFigure(out, f.first[0], CRectangulo(303, 55, 328, 78), right, figure[0]);
            AddFigure(out, f.first[1], CRectangulo(340, 55, 365, 78), left, figure[1]);
        } else if (s.winner) {
            AddFigure(out, f.second[0], CRectangulo(303, 55, 328, 78), left, figure[1]);
            AddFigure(out, f.second[1], CRectangulo(340, 55, 365, 78), right, figure[0]);
        }
    } else if (s.complete && (form == ETieForm::TwoLegs || extraTime)) {
        AddFigure(out, f.total[0], CRectangulo(303, 55, 328, 78), right, figure[0]);
        AddFigure(out, f.total[1], CRectangulo(340, 55, 365, 78), left, figure[1]);
    }
    return out;
}

void CCupTieResultsView::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlWindow::PaintWindow(ctx);
    const uint16_t ids[2] = {firstRecord.homeTeam, firstRecord.awayTeam};
    const CPunto badgeAt[2] = {CPunto(5, 9), CPunto(393, 9)};
    const CPunto flagAt[2] = {CPunto(58, 12), CPunto(355, 12)};
    for (int side = 1; side >= 0; --side)
        if (CTeam* team = TieTeam(ids[side]))
            if (CPxlSurface* badge = team->GetMiniBadge())
                ctx.DrawBitmapEx(kKeyMask, 0, 0, badgeAt[side], *badge, 256);
    for (int side = 0; side < 2; ++side)
        if (CTeam* team = TieTeam(ids[side]))
            if (CPxlSurface* flag = gCountryTable.GetFlag(team->country))
                ctx.DrawBitmapEx(kKeyMask, 0, 0, flagAt[side], *flag, 256);
    // The plates must be filled before DrawTexts, or they would cover the names.
    ctx.SetColorFG(kHumanNamePlate);
    for (int side = 0; side < 2; ++side)
        if (const CTeam* team = TieTeam(ids[side]); team && team->IsHumanManaged()) {
            // The plate is drawn in from the name's box by 2 pixels at the sides and 4 above and
            // below: the left box, 92,9 to 222,36, gets a plate from 94,13 to 220,32.
            const CRectangulo& box = kTieBoxNames[side];
            ctx.FillRect(CRectangulo(box.left + 2, box.top + 4, box.right - 2, box.bottom - 4));
        }
    ctx.SetFont("helneb11");
    DrawTexts(ctx, Texts());
}

// ---- a row of the tie list --------------------------------------------------------------

bool CTieListRow::Create(CPxlWindow* parent, const CRectangulo& rect, bool fourth, bool replay, bool single,
                         bool scroll)
{
    if (!CPxlWindow::Create(parent, rect, "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    fourthFlag = fourth;
    replayForm = replay;
    singleForm = single;
    scrolls = scroll;
    return true;
}

// The reference to an array of six lets the compiler refuse a set of another size, so the copy
// always fills colours exactly.
void CTieListRow::SetColors(const CColor (&c)[6])
{
    std::copy(std::begin(c), std::end(c), colours);
    Invalidate(false);
}

CPaintedTexts CTieListRow::Texts() const
{
    CPaintedTexts out;
    const ETieForm form = TieFormOf(replayForm, singleForm);
    const CTieState s = TieRowState(firstRecord, secondRecord, form);
    const CTieFigures f = TieFigures(firstRecord, secondRecord, form);
    const int w = Width(), h = Height();
    // All columns are measured back from this point near the right edge, which lies 8 pixels
    // further in when the list scrolls. NameBoxes computes the same x, and the two must stay equal
    // or the names drift from the figures.
    const int x = w - (scrolls ? 31 : 23);
    const uint32_t centred = Style() & ~kAlignHorizontal, left = centred | kAlignLeft, right = centred | kAlignRight;
    auto box = [h](int l, int r) { return CRectangulo(l, 0, r, h); };

    CColor colour[2] = {colours[1], colours[1]};
    if (s.winner)
        colour[s.winner - 1] = colours[2];
    const uint16_t ids[2] = {firstRecord.homeTeam, firstRecord.awayTeam};
    const std::array<CRectangulo, 2> nameBoxes = NameBoxes();
    const uint32_t nameStyles[2] = {right, left};
    for (int side = 0; side < 2; ++side)
        if (const CTeam* team = TieTeam(ids[side]))
            out.emplace_back().Set(team->name, nameBoxes[side], nameStyles[side],
                                   team->IsHumanManaged() ? kTieListHumanClub : colour[side]);

    if (s.first)
        out.emplace_back().Set("-", box(x - 178, x - 121), centred, colours[1]);
    if (s.second)
        out.emplace_back().Set("-", box(x - 121, x - 55), centred, colours[1]);
    if (s.complete)
        out.emplace_back().Set("-", box(x - 48, x + 8), centred, colours[1]);

    // The middle of the first dash's box, x - 178 to x - 121. With x = 300 that box runs from 122
    // to 179 and split is 150, so the home figure ends at 143 and the away figure starts at 155.
    const int split = (2 * x - 299) / 2;
    if (s.first) {
        AddFigure(out, f.first[0], box(x - 164, split - 7), centred, colour[0]);
        AddFigure(out, f.first[1], box(split + 5, x - 121), left, colour[1]);
        if (form == ETieForm::Replay && !s.second) {
            AddFigure(out, f.first[0], box(x - 32, x - 24), centred, colour[0]);
            AddFigure(out, f.first[1], box(x - 17, x + 12), left, colour[1]);
        }
    }
    const bool extraTime = firstRecord.extraTimePlayed;
    const int leftSide = form == ETieForm::Single ? 0 : 1;
    // Set when the extra-time figures have been put in the total column, which happens with both
    // form flags on; it keeps the totals from being written over them.
    bool totalWritten = false;
    if (s.second && (form != ETieForm::Single || extraTime)) {
        if (replayForm && singleForm) {
            AddFigure(out, f.second[0], box(x - 35, x - 21), centred, colour[leftSide]);
            AddFigure(out, f.second[1], box(x - 14, x + 9), left, colour[1 - leftSide]);
            totalWritten = true;
        } else {
            AddFigure(out, f.second[0], box(x - 105, x - 95), centred, colour[leftSide]);
            AddFigure(out, f.second[1], box(x - 83, x - 55), left, colour[1 - leftSide]);
        }
    }
    if (!totalWritten && s.complete && (form != ETieForm::Single || extraTime)) {
        AddFigure(out, f.total[0], box(x - 35, x - 21), centred, colour[0]);
        AddFigure(out, f.total[1], box(x - 17, x + 12), left, colour[1]);
    }
    return out;
}

// The names meet around m, the middle of the space left of the first column. With x = 300, m is
// 60: the home box ends at 55 and the away box starts at 66. Both Texts and PaintWindow use these
// boxes, so a plate lies where its name is written.
std::array<CRectangulo, 2> CTieListRow::NameBoxes() const
{
    const int h = Height();
    const int x = Width() - (scrolls ? 31 : 23), m = (x - 179) / 2;
    return {CRectangulo(0, 0, m - 5, h), CRectangulo(m + 6, 0, x - 121, h)};
}

void CTieListRow::PaintWindow(CPxlDrawContext& ctx)
{
    SetTranspFactor(192, 0);
    CPxlWindow::PaintWindow(ctx);
    // The player's club's amber name stands on the dark plate the tie boxes
    // give it: the row's grey-blue is as bright as the amber.
    // The plate covers the name alone: the home name is set right in its
    // box, the away name left, and the away box reaches under the figures.
    ctx.SetFont("helncb12");
    const uint16_t ids[2] = {firstRecord.homeTeam, firstRecord.awayTeam};
    const std::array<CRectangulo, 2> nameBoxes = NameBoxes();
    for (int side = 0; side < 2; ++side)
        if (const CTeam* team = TieTeam(ids[side]); team && team->IsHumanManaged())
            FillNamePlate(ctx, team->name, nameBoxes[side], side == 0, 1, nameBoxes[side].bottom - 1);
    // Replaces entry 1 of whatever set SetColors gave, and must come before Texts(), which reads
    // it for the names, figures and dashes.
    colours[1] = kRowText;
    // Built once and used for both the plates and the drawing. The plates are filled first so that
    // none of them covers a text.
    const CPaintedTexts texts = Texts();
    // The player's club's tie marks its winner in yellow, as bright as the
    // row: each yellow text gets a plate of its own, and the loser's dark
    // blue beside it keeps the light row.
    for (const CPaintedText& t : texts)
        if (t.colour == kTieListWinner)
            FillTextPlate(ctx, t.text, t.box, t.style, 1, Height() - 1, kHumanNamePlate);
    DrawTexts(ctx, texts);
}

// ---- the tie list -----------------------------------------------------------------------

const PXLW_MSGENTRY CTieList::pxlwMsgEntry[] = {
    {kNcScrollBack, kScrollId, kScrollId, PxlwOn(&CTieList::OnScroll)},
    {kNcScrollForward, kScrollId, kScrollId, PxlwOn(&CTieList::OnScroll)},
    {kNcPageBack, kScrollId, kScrollId, PxlwOn(&CTieList::OnScroll)},
    {kNcPageForward, kScrollId, kScrollId, PxlwOn(&CTieList::OnScroll)},
    {kNcScrollDrag, kScrollId, kScrollId, PxlwOn(&CTieList::OnScroll)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CTieList::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CTieList::pxlwMsgEntry};

CTieList::~CTieList() { CTieList::Close(); }

// Frees the two pointer arrays but not the records they point at, which belong to the caller. The
// pointers are reset to null, so a second call, such as the destructor's after an explicit Close,
// deletes nothing twice. The rows go before the dialog that is their parent.
void CTieList::Close()
{
    delete[] firstRecords;
    firstRecords = nullptr;
    delete[] secondRecords;
    secondRecords = nullptr;
    delete[] rows;
    rows = nullptr;
    CPxlDialog::Close();
}

bool CTieList::Create(CPxlWindow* parent, const CRectangulo& rect, uint16_t team, int maxRows, int ties,
                      bool replay, bool single)
{
    replayForm = replay;
    singleForm = single;
    highlightTeam = team;
    visibleRows = maxRows;
    tieCount = std::max(ties, 0);
    shownFrom = 0;
    CRectangulo place = rect;
    // More ties than rows widen the panel by 16 pixels for the scroll bar. Fewer ties shorten it,
    // each row taking a sixteenth of the inner height whatever maxRows is: with a height of 322
    // and 5 ties, the panel becomes 2 + 5 * 20 = 102 high.
    const bool scrolling = tieCount > maxRows;
    if (scrolling) {
        place.right += 16;
    } else if (tieCount < maxRows) {
        visibleRows = tieCount;
        place.bottom = place.top + 2 + tieCount * ((rect.bottom - rect.top - 2) / 16);
    }
    if (!CPxlDialog::Create(parent, place, "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    const int w = Width(), h = Height();
    if (scrolling) {
        scrollBar.Create(this, CRectangulo(w - 28, 2, w - 16, h - 2), kScrollId);
        scrollBar.SetRangeStep(tieCount, visibleRows, 1, maxRows - 1);
        scrollBar.SetPos(0);
    }
    // Rows and record arrays stay null on this path, and SetTies and ShowFrom test for that and do
    // nothing.
    if (visibleRows <= 0)
        return false;
    rows = new (std::nothrow) CTieListRow[visibleRows];
    if (!rows)
        TieListThrowOutOfMemory();
    upLine.Create(kConnectors[0][0], 0, kUnsetColour, PxlGetDepth());
    downLine.Create(kConnectors[1][0], 0, kUnsetColour, PxlGetDepth());
    centreLine.Create(kConnectors[2][0], 0, kUnsetColour, PxlGetDepth());
    upMask.CreateAlpha(kConnectors[0][1], 0, kUnsetColour);
    downMask.CreateAlpha(kConnectors[1][1], 0, kUnsetColour);
    centreMask.CreateAlpha(kConnectors[2][1], 0, kUnsetColour);
    const int n = visibleRows;
    for (int i = 0; i < n; ++i) {
        CTieListRow& row = rows[i];
        // Multiplying before dividing spreads the leftover pixels, and each row ends just above
        // the next. With h = 102 and 3 rows they run 0 to 32, 33 to 65 and 66 to 99.
        const CRectangulo at(2, (h - 2) * i / n, w - 20, (h - 2) * (i + 1) / n - 1);
        // The record arrays are not allocated yet at this point, so the rows are all there is to
        // free.
        if (!row.Create(this, at, true, replayForm, singleForm, scrolling)) {
            delete[] rows;
            rows = nullptr;
            return false;
        }
        // The first test wins, so a list with a single row shows the up connector.
        row.connector = i == 0 ? 0 : (i == n - 1 ? 1 : 2);
        CPxlSurface* lines[3][2] = {{&upLine, &upMask}, {&downLine, &downMask}, {&centreLine, &centreMask}};
        row.SetImage(*lines[row.connector][0], *lines[row.connector][1], 0, 0, 50, 0);
        row.SetFont("helcb11");
        row.SetColors(i % 2 == 0 ? kEvenRowStart : kPlainRow);
    }
    // The rows reach to w - 20 while the bar starts at w - 28, so the bar has to be raised above
    // them once they exist.
    if (scrolling)
        scrollBar.MoveToTop(true);
    firstRecords = new (std::nothrow) CMatchRecord*[tieCount];
    if (!firstRecords)
        TieListThrowOutOfMemory();
    // Each entry points at a real record from the start, so ShowFrom can follow the pointers
    // without testing for null, even before SetTies.
    std::fill_n(firstRecords, tieCount, &emptyRecord);
    // For single matches secondRecords stays null, and SetTies and ShowFrom take that as having no
    // second match.
    if (!singleForm) {
        secondRecords = new (std::nothrow) CMatchRecord*[tieCount];
        if (!secondRecords)
            TieListThrowOutOfMemory();
        std::fill_n(secondRecords, tieCount, &emptyRecord);
    }
    return true;
}

// Each array that is given must hold tieCount entries; a null array or entry stands for the empty
// record. The pointers are copied, so the arrays may go afterwards but the records may not.
// Refilling keeps the bar's current position.
void CTieList::SetTies(CMatchRecord* const* first, CMatchRecord* const* second)
{
    if (!firstRecords)
        return;
    for (int t = 0; t < tieCount; ++t) {
        firstRecords[t] = first && first[t] ? first[t] : &emptyRecord;
        if (secondRecords)
            secondRecords[t] = second && second[t] ? second[t] : &emptyRecord;
    }
    ShowFrom(scrollBar.Created() ? static_cast<int>(scrollBar.Pos()) : 0);
}

void CTieList::ShowFrom(int firstTie)
{
    if (!rows || !firstRecords)
        return;
    // The last allowed start leaves the rows full: 20 ties in 16 rows stop at 4. This also keeps
    // shownFrom + r within the arrays below.
    shownFrom = std::clamp(firstTie, 0, std::max(tieCount - visibleRows, 0));
    // A column is shown only when every tie in the whole list that names both clubs has been
    // played in that round, not just the visible ones. One unplayed match blanks the column in all
    // rows, so the results appear together.
    bool firstShown = true, secondShown = true;
    for (int t = 0; t < tieCount; ++t) {
        const CMatchRecord& a = *firstRecords[t];
        if (NamesBothClubs(a) && !a.played)
            firstShown = false;
        if (secondRecords && NamesBothClubs(*secondRecords[t]) && !secondRecords[t]->played)
            secondShown = false;
    }
    for (int r = 0; r < visibleRows; ++r) {
        const int t = shownFrom + r;
        CTieListRow& row = rows[r];
        // The rows get copies, so clearing played below leaves the caller's records alone. A later
        // change to a record reaches the row only through another ShowFrom.
        row.firstRecord = *firstRecords[t];
        row.secondRecord = secondRecords ? *secondRecords[t] : emptyRecord;
        if (!firstShown)
            row.firstRecord.played = false;
        if (!secondShown)
            row.secondRecord.played = false;
        // Club number 0 means no club, so a list made without a club to highlight must not match
        // on it.
        const bool highlighted = highlightTeam != 0 && (row.firstRecord.homeTeam == highlightTeam ||
                                                        row.firstRecord.awayTeam == highlightTeam);
        // SetColors also invalidates the row, which is what asks for a repaint after the records
        // above have changed.
        row.SetColors(highlighted ? kHighlightRow : kPlainRow);
    }
}

// Serves all five scroll notifications alike: it reads the position from the bar itself, so the
// kind of movement does not matter here.
int CTieList::OnScroll(CPxlWindow&)
{
    ShowFrom(static_cast<int>(scrollBar.Pos()));
    return 1;
}
