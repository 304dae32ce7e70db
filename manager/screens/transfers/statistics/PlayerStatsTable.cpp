/*
 * Shows a player's matches or seasons as rows of text cells under a header, with a row of totals
 * and a scroll bar. Constant column tables describe each kind of table, and header, rows and
 * totals all read them, so titles and cells stay in step. Refresh is the centre: it makes header
 * and totals anew, loads the items that period and filter select, adds them all up and hands the
 * first of them to the rows. Scrolling only gives the rows other items. The matches and season
 * lines belong to the player; the table keeps pointers to them and must drop these before they go
 * stale.
 */
#include "manager/screens/transfers/statistics/PlayerStatsTable.h"

#include <cstdio>
#include <iterator>
#include <new>

#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/ScrollEntries.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

// The header width equals the right edge of the widest columns, 401, and the totals row uses it as
// well.
constexpr int kHeaderWidth = 401, kHeaderHeight = 17, kTotalsHeight = 18, kCellHeight = 17;
constexpr int kPlayerStatsTableLabelTop = 2, kLabelBottom = 19;
constexpr const char* kPlayerStatsTableHeaderFont = "helncb10";
// A line of this league is a club outside every league (the pre-season).
constexpr uint16_t kPreSeasonLeague = 8000;
// Seasons the store counts from 1999-2000 as 0; lines that hold the year
// itself show it as it is.
constexpr int kFirstSeasonYear = 1999;

#define TMP "Graficos\\FICHAJ\\tmp\\"

using C = EStatsCell;
// Shortens the tables below. The casts are needed because braces do not allow an int variable to
// narrow to 16 bits.
constexpr CStatsSpan S(int l, int r) { return {static_cast<int16_t>(l), static_cast<int16_t>(r)}; }
// An empty span: PaintCells leaves such a cell out, so the column can keep its title while the row
// stays blank there.
constexpr CStatsSpan kPlayerStatsTableNone = {0, 0};

// Titles, hints and ranges of x of the header labels, the match rows, the
// season rows and the totals row, by kind.
constexpr CStatsColumn kGeneralColumns[] = {
    {C::Number, {"MATCH", "Sea"}, {"Match number", "Season"}, {S(0, 38), S(0, 38)}, {S(0, 35), S(0, 35)}, {kPlayerStatsTableNone, kPlayerStatsTableNone}},
    {C::Goals, {"GOALS", "GOALS"}, {"Goals scored", "Goals scored"}, {S(38, 72), S(38, 70)}, {S(38, 70), S(38, 70)},
     {S(38, 70), S(38, 70)}},
    {C::Possession, {"POS.", "POS."}, {"Percentage of possession", "Percentage of possession"},
     {S(74, 102), S(73, 101)}, {S(73, 101), S(73, 106)}, {S(73, 106), S(73, 106)}},
    {C::Shots, {"SHOTS", "SHOTS"}, {"Shots on goal/wide", "Shots on goal/wide"}, {S(103, 155), S(104, 156)},
     {S(104, 156), S(109, 155)}, {S(109, 155), S(109, 155)}},
    {C::Passes, {"PASSES", "PASSES"}, {"Passes successful/unsuccessful", "Passes successful/unsuccessful"},
     {S(158, 211), S(159, 212)}, {S(159, 212), S(158, 213)}, {S(158, 213), S(158, 213)}},
    {C::Tackles, {"TACKLES", "TACKLES"}, {"Tackles successful/unsuccessful", "Tackles successful/unsuccessful"},
     {S(215, 268), S(215, 268)}, {S(215, 268), S(216, 266)}, {S(216, 266), S(216, 266)}},
    {C::Saves, {"SAVES", "SAVES"}, {"Saves (goalkeepers only)", "Saves (goalkeepers only)"},
     {S(271, 304), S(271, 304)}, {S(271, 304), S(269, 305)}, {S(269, 305), S(269, 305)}},
    {C::YellowCards, {"YC", "YC"}, {"Yellow cards", "Yellow cards"}, {S(306, 324), S(307, 325)},
     {S(307, 325), S(308, 325)}, {S(308, 325), S(308, 325)}},
    {C::RedCards, {"RC", "RC"}, {"Red cards", "Red cards"}, {S(326, 346), S(328, 348)}, {S(328, 348), S(328, 350)},
     {S(328, 350), S(328, 350)}},
    {C::SendingsOff, {"SO", "SO"}, {"Sendings off", "Sendings off"}, {S(351, 371), S(351, 371)},
     {S(351, 371), S(353, 371)}, {S(353, 371), S(353, 371)}},
    {C::Injuries, {"INJ", "INJ"}, {"Injuries", "Injuries"}, {S(373, 397), S(374, 398)}, {S(374, 401), S(374, 401)},
     {S(374, 401), S(374, 401)}},
};

// In each pair the first entry serves match rows and the second season rows. A match has one
// result and no records, so the home win column doubles as the result and the three after it show
// dashes without a hint. The totals leave all four blank for matches, where a sum of results would
// say nothing.
constexpr CStatsColumn kMatchesColumns[] = {
    {C::Number, {"MATCH", "Sea"}, {"Match number", "Season"}, {S(0, 38), S(0, 38)}, {S(0, 35), S(0, 35)}, {kPlayerStatsTableNone, kPlayerStatsTableNone}},
    {C::Club, {"CLUB", "CLUB"}, {"Team", "Team"}, {S(38, 110), S(38, 110)}, {S(38, 110), S(38, 100)}, {kPlayerStatsTableNone, kPlayerStatsTableNone}},
    {C::Division, {"DIV", "DIV"}, {"Division of team", "Division of team"}, {S(113, 150), S(113, 150)},
     {S(113, 150), S(101, 152)}, {kPlayerStatsTableNone, kPlayerStatsTableNone}},
    {C::Played, {"P", "P"}, {"Matches played", "Matches played"}, {S(153, 172), S(153, 172)},
     {S(153, 172), S(152, 172)}, {S(152, 172), S(152, 172)}},
    {C::Minutes, {"MiP", "MiP"}, {"Minutes played", "Minutes played"}, {S(175, 194), S(175, 194)},
     {S(175, 194), S(175, 196)}, {S(175, 196), S(175, 196)}},
    {C::Morale, {"MO", "MO"}, {"Morale", "Morale"}, {S(197, 216), S(197, 216)}, {S(197, 216), S(199, 216)},
     {S(199, 216), S(199, 216)}},
    {C::ManOfMatch, {"MM", "MM"}, {"Man of the match", "Man of the match"}, {S(218, 231), S(219, 232)},
     {S(219, 232), S(219, 234)}, {S(219, 234), S(219, 234)}},
    {C::HomeWin, {"Result", "RVH"}, {"Result of the match", "Record victory at home"}, {S(235, 272), S(235, 272)},
     {S(235, 272), S(237, 272)}, {kPlayerStatsTableNone, S(237, 272)}},
    {C::AwayWin, {"--", "RVA"}, {nullptr, "Record victory away"}, {S(275, 299), S(275, 299)},
     {S(275, 299), S(275, 301)}, {kPlayerStatsTableNone, S(275, 301)}},
    {C::HomeDefeat, {"--", "RDH"}, {nullptr, "Record defeat at home"}, {S(302, 326), S(302, 326)},
     {S(302, 326), S(304, 326)}, {kPlayerStatsTableNone, S(304, 326)}},
    {C::AwayDefeat, {"--", "RDA"}, {nullptr, "Record defeat away"}, {S(329, 353), S(329, 353)},
     {S(329, 353), S(329, 354)}, {kPlayerStatsTableNone, S(329, 354)}},
    // A season line's league position stays unshown.
    {C::LeaguePosition, {"LP", "LP"}, {"League position", "League position"}, {S(356, 375), S(356, 375)},
     {S(356, 375), kPlayerStatsTableNone}, {kPlayerStatsTableNone, kPlayerStatsTableNone}},
    {C::Trophies, {"TG", "TG"}, {"Trophy won", "Trophy won"}, {S(378, 398), S(378, 398)}, {S(378, 401), S(378, 401)},
     {S(378, 401), S(378, 401)}},
};

// For columns whose title, hint and place are the same in both modes and in header, rows and
// totals alike.
#define GOALS_COLUMN(cell, title, hint, l, r) \
    {cell, {title, title}, {hint, hint}, {S(l, r), S(l, r)}, {S(l, r), S(l, r)}, {S(l, r), S(l, r)}}
// Adds the period's number to Period0, so the period cells must follow each other in the
// enumeration. MatchCell and LineCell subtract Period0 again to get the number back: "30-45'" is
// period 2.
#define PERIOD_COLUMN(p, title, l, r) GOALS_COLUMN(C(static_cast<int>(C::Period0) + (p)), title, \
                                                   "Goals in this period of the match", l, r)
// The extra time column is written out because its cells reach to 401 while its title ends at 398.
constexpr CStatsColumn kGoalsColumns[] = {
    {C::Number, {"MATCH", "Sea"}, {"Match number", "Season"}, {S(0, 38), S(0, 38)}, {S(0, 35), S(0, 35)}, {kPlayerStatsTableNone, kPlayerStatsTableNone}},
    GOALS_COLUMN(C::Goals, "TOTAL", "Total Goals", 38, 70),
    GOALS_COLUMN(C::GoalsHome, "G(H)", "Goals at home", 73, 106),
    GOALS_COLUMN(C::GoalsAway, "G(A)", "Goals away", 109, 142),
    PERIOD_COLUMN(0, "1-15'", 145, 179),
    PERIOD_COLUMN(1, "15-30'", 182, 216),
    PERIOD_COLUMN(2, "30-45'", 219, 253),
    PERIOD_COLUMN(3, "45-60'", 256, 290),
    PERIOD_COLUMN(4, "60-75'", 293, 327),
    PERIOD_COLUMN(5, "75-90'", 330, 364),
    {C::Period6, {"+ 90'", "+ 90'"}, {"Goals in extra time", "Goals in extra time"}, {S(367, 398), S(367, 398)},
     {S(367, 401), S(367, 401)}, {S(367, 401), S(367, 401)}},
};
#undef PERIOD_COLUMN
#undef GOALS_COLUMN

// Pairs a column table with its length, since the three tables differ in size.
struct ColumnSet {
    const CStatsColumn* columns;
    int count;
};
// Indexed by the table's kind: 0 general, 1 matches, 2 goals. The order has to agree with the
// numbered bar pictures, which are loaded by the same index.
constexpr ColumnSet kColumnSets[kStatsTableKinds] = {
    {kGeneralColumns, static_cast<int>(std::size(kGeneralColumns))},
    {kMatchesColumns, static_cast<int>(std::size(kMatchesColumns))},
    {kGoalsColumns, static_cast<int>(std::size(kGoalsColumns))},
};
// The matches kind has the most columns, 13 against 11 for each of the others, so this one check
// covers all three. The header fills one label per column; a new column in another kind could call
// for a check of its own.
static_assert(std::size(kMatchesColumns) <= kMaxStatsColumns);

// Both layouts: compact (the card's page) and full (the screen).
struct TableLayout {
    int width, height;
    CPunto header, totals;
    CRectangulo scrollBar;
};
// Positions are relative to the table's own window. The compact layout starts its header 16 lower,
// and its rows, placed in Create, move down by the same 16.
constexpr TableLayout kFullLayout = {444, 240, {8, 3}, {10, 222}, {412, 20, 428, 200}};
constexpr TableLayout kCompactLayout = {444, 186, {10, 19}, {10, 164}, {422, 40, 438, 160}};

// Turns a flag into 0 or 1, so that a match row prints it like a count.
int Flag(const CPlayerMatchSummary& m, uint16_t flag) { return (m.flags & flag) ? 1 : 0; }

int GoalsInPeriod(const CPlayerMatchSummary& m, int period)
{
    int n = 0;
    // Counts afresh for each cell. A match with no goals gives 0.
    for (int i = 0; i < m.goalCount; ++i)
        n += GoalPeriod(m.goalMinutes[i]) == period ? 1 : 0;
    return n;
}

const char* PlayerStatsTableTeamName(uint16_t id)
{
    // An unknown id or a club without a name gives an empty text, never null, so the result can go
    // straight to a %s format.
    const CTeam* t = gTeamTable.FindById(id);
    return t && t->name ? t->name : "";
}

const char* CompetitionShortName(uint32_t id)
{
    // Covers a registry that does not exist yet, a competition it does not know and a missing
    // short name; each gives an empty text.
    CCompetition* c = gRegistry ? gRegistry->Find(id) : nullptr;
    const char* name = c ? c->GetShortNameText() : nullptr;
    return name ? name : "";
}

// The size passed on limits the output: a number too long for the buffer is cut and still ends in
// a zero.
void Number(char* out, int size, int n) { std::snprintf(out, static_cast<size_t>(size), "%d", n); }
void Pair(char* out, int size, int a, char joint, int b)
{
    std::snprintf(out, static_cast<size_t>(size), "%d%c%d", a, joint, b);
}

// A match row's cell.
void MatchCell(EStatsCell cell, const CPlayerMatchSummary& m, int number, char* out, int size)
{
    // Counters 0 to 5 are pairs, good attempts before failed ones: with c[0] = 3 and c[1] = 5 the
    // shots cell reads 3/5.
    const uint8_t* c = m.counters;
    switch (cell) {
    case C::Number: return Number(out, size, number);
    case C::Goals: return Number(out, size, m.goalCount);
    case C::Possession: return Number(out, size, m.actions);
    case C::Shots: return Pair(out, size, c[0], '/', c[1]);
    case C::Passes: return Pair(out, size, c[2], '/', c[3]);
    case C::Tackles: return Pair(out, size, c[4], '/', c[5]);
    case C::Saves: return Number(out, size, c[6]);
    case C::YellowCards: return Number(out, size, c[7]);
    case C::RedCards: return Number(out, size, Flag(m, kSummaryStraightRed));
    case C::SendingsOff: return Number(out, size, Flag(m, kSummarySentOff));
    // Injured in the match: the flag the lines count as injuries.
    case C::Injuries: return Number(out, size, Flag(m, kSummaryCounter15));
    case C::Club: std::snprintf(out, static_cast<size_t>(size), "%s", PlayerStatsTableTeamName(m.opponent)); return;
    case C::Division: std::snprintf(out, static_cast<size_t>(size), "%s", CompetitionShortName(m.competition)); return;
    // A row stands for one match, so the cell is a constant and the column adds up to the number
    // of matches listed.
    case C::Played: return Number(out, size, 1);
    case C::Minutes: return Number(out, size, m.minutes);
    case C::Morale: return Number(out, size, m.morale);
    case C::ManOfMatch: return Number(out, size, Flag(m, kSummaryManOfMatch));
    // The score reads own goals first, wherever the match was played, unlike the records of a
    // season line.
    case C::HomeWin: return Pair(out, size, m.goalsFor, '-', m.goalsAgainst);
    case C::AwayWin:
    case C::HomeDefeat:
    case C::AwayDefeat: std::snprintf(out, static_cast<size_t>(size), "--"); return;
    // Standings are stored from 0, so the leader's 0 is shown as 1.
    case C::LeaguePosition: return Number(out, size, m.leagueStanding + 1);
    case C::Trophies: return Number(out, size, Flag(m, kSummaryFinalWon));
    // The player's goals go to one of the two ground columns and the other shows 0, so both
    // together equal the total.
    case C::GoalsHome: return Number(out, size, m.IsHome() ? m.goalCount : 0);
    case C::GoalsAway: return Number(out, size, m.IsHome() ? 0 : m.goalCount);
    default: break;
    }
    // Rows count by the totals' period rule, so the two add up.
    return Number(out, size, GoalsInPeriod(m, static_cast<int>(cell) - static_cast<int>(C::Period0)));
}

// A season line's (or the totals') cell. Records read home team first.
void LineCell(EStatsCell cell, const CPlayerStatLine& l, char* out, int size)
{
    switch (cell) {
    // A stored season of 5 is shown as 5 + 1999 = 2004, and a stored 2004 stays 2004.
    case C::Number: return Number(out, size, l.season < kFirstSeasonYear ? l.season + kFirstSeasonYear : l.season);
    case C::Goals: return Number(out, size, l.goals);
    case C::Possession: return Number(out, size, l.actions);
    case C::Shots: return Pair(out, size, l.counters[0], '/', l.counters[1]);
    case C::Passes: return Pair(out, size, l.counters[2], '/', l.counters[3]);
    case C::Tackles: return Pair(out, size, l.counters[4], '/', l.counters[5]);
    case C::Saves: return Number(out, size, l.counters[6]);
    case C::YellowCards: return Number(out, size, l.yellowCards);
    case C::RedCards: return Number(out, size, l.straightReds);
    case C::SendingsOff: return Number(out, size, l.sendingsOff);
    case C::Injuries: return Number(out, size, l.counter15Matches);
    case C::Club: std::snprintf(out, static_cast<size_t>(size), "%s", PlayerStatsTableTeamName(l.team)); return;
    case C::Division:
        std::snprintf(out, static_cast<size_t>(size), "%s",
                      l.league == kPreSeasonLeague ? "--" : CompetitionShortName(l.league));
        return;
    case C::Played: return Number(out, size, l.matches);
    case C::Minutes: return Number(out, size, l.minutes);
    case C::Morale: return Number(out, size, l.morale);
    case C::ManOfMatch: return Number(out, size, l.manOfMatch);
    case C::HomeWin: return Pair(out, size, l.biggestHomeWin.first, '-', l.biggestHomeWin.second);
    // The pair is turned round, since the home team in an away match is the opponent: a stored 3
    // and 1 reads 1-3. The away defeat below does the same.
    case C::AwayWin: return Pair(out, size, l.biggestAwayWin.second, '-', l.biggestAwayWin.first);
    case C::HomeDefeat: return Pair(out, size, l.biggestHomeDefeat.first, '-', l.biggestHomeDefeat.second);
    case C::AwayDefeat: return Pair(out, size, l.biggestAwayDefeat.second, '-', l.biggestAwayDefeat.first);
    // An empty text makes PaintCells draw nothing, in line with the empty span this column has for
    // season rows.
    case C::LeaguePosition: out[0] = 0; return;
    case C::Trophies: return Number(out, size, l.titles);
    case C::GoalsHome: return Number(out, size, l.goalsHome);
    case C::GoalsAway: return Number(out, size, l.goalsAway);
    default: break;
    }
    // Reached just by the period cells, as the others have returned above; the index is the
    // distance from Period0. A new cell without a case of its own would also land here and read
    // outside its meaning.
    return Number(out, size, l.goalsByPeriod[static_cast<int>(cell) - static_cast<int>(C::Period0)]);
}

// The cells of a row type into a row of the context.
void PaintCells(CPxlDrawContext& ctx, uint8_t rowType, const CPlayerMatchSummary* match, const CPlayerStatLine* line,
                int number, bool totals)
{
    int count = 0;
    // The row type packs two choices as 3 * mode + kind, with mode 1 for seasons: type 5 gives
    // kind 2, goals, and mode 1. The remainder and the quotient take it apart again.
    const CStatsColumn* columns = StatsColumns(rowType % 3, count);
    const int mode = rowType / 3;
    // Kept so that top alignment applies to these cells alone; the loop has no early exit, so the
    // style is put back in each case.
    const uint32_t style = ctx.Style(~0u);
    ctx.AddStyle(kAlignTop);
    for (int i = 0; i < count; ++i) {
        const CStatsSpan span = totals ? columns[i].totals[mode] : columns[i].row[mode];
        // No text is made for a cell without a place in this row.
        if (span.Empty())
            continue;
        char text[128];
        StatsCellText(columns[i], match, line, number, totals, text, sizeof text);
        if (text[0])
            ctx.Text(text, CRectangulo(span.left, 0, span.right, kCellHeight), 256, 0);
    }
    ctx.SetStyle(style);
}

void DrawPicture(CPxlDrawContext& ctx, CPxlSurface* picture, CPxlSurface* mask)
{
    // A row may have no picture, as in the full layout, and a picture may have failed to load;
    // both leave the background as it is.
    if (!picture || !picture->Created())
        return;
    // With a mask the picture is blended over the background, without one it is copied as a plain
    // rectangle.
    if (mask && mask->Created())
        BlendPicture(ctx, *picture, *mask, 0, 0);
    else
        ctx.DrawBitmap(CRectangulo(0, 0, picture->Width(), picture->Height()), *picture, CPunto(0, 0), 256);
}

} // namespace

const CStatsColumn* StatsColumns(int tableKind, int& count)
{
    // A kind outside the range falls back to the general table instead of reading past the sets.
    const ColumnSet& set = kColumnSets[tableKind >= 0 && tableKind < kStatsTableKinds ? tableKind : 0];
    count = set.count;
    return set.columns;
}

void StatsCellText(const CStatsColumn& column, const CPlayerMatchSummary* match, const CPlayerStatLine* line,
                   int number, bool totals, char* out, int size)
{
    // Emptied first, so that out holds a valid text even if there is neither match nor line. It
    // needs room for at least one character.
    out[0] = 0;
    // For totals the match is ignored, even if one is given, and the summed line is used.
    if (match && !totals)
        MatchCell(column.cell, *match, number, out, size);
    else if (line)
        LineCell(column.cell, *line, out, size);
}

void FilterMatches(const CPlayer& player, uint8_t filter, CLista<const CPlayerMatchSummary*>& out)
{
    // The list is emptied before the early return, so a player without a match list leaves no
    // entries of an earlier call.
    out.RemoveAll();
    const CLista<CPlayerMatchSummary*>* all = player.GetMatchStatsList();
    if (!all)
        return;
    for (int i = 0; i < all->count; ++i) {
        const CPlayerMatchSummary* m = all->items[i];
        const bool league = (m->flags & kSummaryLeague) != 0;
        // Filter 0 takes all, 1 the matches without the league flag, 2 those with it. The order of
        // the player's list is kept, and the entries added are the player's own objects.
        if (filter == 0 || (filter == 1 && !league) || (filter == 2 && league))
            out.Add(m);
    }
}

const CLista<CPlayerStatLine*>* FilterLines(const CPlayer& player, uint8_t filter)
{
    // Season lines need no filtering of their own, as the player has a separate list for each
    // choice; a value other than 1 or 2 gives the list for all competitions. The result is the
    // player's own list and may be null, so callers test it.
    switch (filter) {
    case 1: return player.GetStatsListC();
    case 2: return player.GetStatsListD();
    default: return player.GetStatsListB();
    }
}

// ---- the row, the header and the totals ------------------------------------------------

bool CPlayerStatsRow::Create(CPxlWindow* parent, const CRectangulo& r, uint32_t index, uint8_t kind, uint8_t mode)
{
    // Season rows of the matches table get 3 * 1 + 1 = 4. Both item pointers are cleared next,
    // because rows are reused when the table is created again and could still point at another
    // player's data.
    rowType = static_cast<uint8_t>(3 * mode + kind);
    line = nullptr;
    match = nullptr;
    return CPxlControl::Create(parent, r, "", 0x800, index, CColor(kNoColour), CColor(kNoColour)) != 0;
}

void CPlayerStatsRow::PaintWindow(CPxlDrawContext& ctx)
{
    // Drawn before the test for an item, so rows beyond the last item still show their bar.
    DrawPicture(ctx, picture, mask);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    // Types below 3 are match rows and need a match, the others need a season line.
    if (rowType < 3 ? !match : !line)
        return;
    PaintCells(ctx, rowType, rowType < 3 ? match : nullptr, line, number, false);
}

bool CPlayerStatsHeader::Create(CPxlWindow* parent, int x, int y, uint8_t type)
{
    const int made = CPxlControl::Create(parent, CRectangulo(x, y, x + kHeaderWidth, y + kHeaderHeight), "", 0x800, 0,
                                         CColor(kNoColour), CColor(kNoColour));
    char name[64];
    // The bar depends on the kind alone: types 1 and 4 both load barra_campos_1.bmp.
    std::snprintf(name, sizeof name, TMP "barra_campos_%d.bmp", type % 3);
    LoadPicture(bar, name);
    LoadMask(barMask, TMP "barra_campos_alpha.bmp");
    // Labels are children of this window, so without it none are made.
    if (!made)
        return false;
    int count = 0;
    const CStatsColumn* columns = StatsColumns(type % 3, count);
    const int mode = type / 3;
    for (int i = 0; i < count; ++i) {
        const CStatsColumn& c = columns[i];
        CPxlStaticControl& label = labels[i];
        label.Create(this, CRectangulo(c.header[mode].left, kPlayerStatsTableLabelTop, c.header[mode].right, kLabelBottom),
                     c.title[mode], 0x800, 0, kWhite, CColor(kNoColour));
        // The sample world's condensed face runs wider than the columns allow
        // at 12 points.
        label.SetFont(kPlayerStatsTableHeaderFont);
        label.SetMargin(0);
        // In match mode the three dashed columns have no hint, and a null one is not passed on.
        if (c.hint[mode])
            label.SetToolTipText(c.hint[mode]);
    }
    return true;
}

void CPlayerStatsHeader::PaintWindow(CPxlDrawContext& ctx) { BlendPicture(ctx, bar, barMask, 0, 0); }

// The totals own their line, in contrast to the rows, which point at the player's data.
CPlayerStatsTotals::~CPlayerStatsTotals() { delete line; }

bool CPlayerStatsTotals::Create(CPxlWindow* parent, int x, int y)
{
    if (!CPxlControl::Create(parent, CRectangulo(x, y, x + kHeaderWidth, y + kTotalsHeight), "", 0x800, 0,
                             CColor(kNoColour), CColor(kNoColour)))
        return false;
    // A fresh line each time makes the sums start from zero, so totals must be created before
    // items are added.
    delete line;
    // Cleared before the new one is asked for: should that throw, the destructor must not delete
    // the old line a second time.
    line = nullptr;
    line = NewOrThrow<CPlayerStatLine>();
    return true;
}

void CPlayerStatsTotals::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.SetFont("helncb12");
    DrawPicture(ctx, picture, mask);
    // The number passed is 0, as the number column has an empty span in the totals of each kind.
    if (line)
        PaintCells(ctx, rowType, nullptr, line, 0, true);
}

// ---- the table ---------------------------------------------------------------------------

const PXLW_MSGENTRY CPlayerStatsTable::pxlwMsgEntry[] = {
    PXLW_SCROLL_ENTRIES(kScrollBarId, &CPlayerStatsTable::OnScroll),
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CPlayerStatsTable::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CPlayerStatsTable::pxlwMsgEntry};

CPlayerStatsTable::~CPlayerStatsTable()
{
    // Clear goes through the rows, so it has to run before they are deleted.
    Clear();
    delete[] rows;
}

bool CPlayerStatsTable::Create(CPxlWindow* parent, int x, int y, CPlayer* shown, uint8_t compact)
{
    // Remembered for Refresh, which places header and totals by it without being told the layout
    // again.
    compactLayout = compact;
    // Each creation starts per match, with all competitions and the general kind. Callers that
    // make the table again must therefore refresh what they show of the switches.
    chartShown = perSeason = competitionFilter = tableKind = 0;
    const TableLayout& layout = compact ? kCompactLayout : kFullLayout;
    if (!CPxlDialog::Create(parent, CRectangulo(x, y, x + layout.width, y + layout.height), "", 0x800, 0,
                            CColor(kNoColour), CColor(kNoColour)))
        return false;
    player = shown;
    rowCount = compact ? kCompactRows : kFullRows;
    if (compact) {
        for (int k = 0; k < 3; ++k) {
            char name[64];
            std::snprintf(name, sizeof name, TMP "barra_top_%d.bmp", k);
            LoadPicture(topBars[k], name);
            std::snprintf(name, sizeof name, TMP "barra_down_%d.bmp", k);
            LoadPicture(downBars[k], name);
            std::snprintf(name, sizeof name, TMP "barra_med_%d.bmp", k);
            LoadPicture(middleBars[k], name);
        }
        LoadMask(topMask, TMP "barra_top_alpha.bmp");
        LoadMask(downMask, TMP "barra_down_alpha.bmp");
    }
    for (int k = 0; k < kStatsTableKinds; ++k) {
        char name[64];
        std::snprintf(name, sizeof name, TMP "barra_total_%d.bmp", k);
        LoadPicture(totalBars[k], name);
    }
    LoadMask(totalBarMask, TMP "barra_total_alpha.bmp");

    // Room for the larger layout, whichever this table is made in first.
    if (!rows) {
        // The array is made once and kept when the table is closed and created again; the
        // destructor frees it. The allocation gives null on failure, turned into the library's own
        // exception just below.
        rows = new (std::nothrow) CPlayerStatsRow[kFullRows];
        if (!rows)
            throw CPxlException("", kPxlErrorOutOfMemory);
    }
    for (uint32_t i = 0; i < rowCount; ++i) {
        CPlayerStatsRow& row = rows[i];
        // Full rows start at 22, 40, 58 and so on, compact ones at 38, 56, 74.
        const int top = static_cast<int>(compact ? 38 + 18 * i : 22 + 18 * i);
        CRectangulo r(11, top, 411, top + 16);
        // Reset because the same rows may have served the compact layout before, and its bars
        // would otherwise stay.
        row.picture = row.mask = nullptr;
        if (compact) {
            // Row size comes from the first top bar, so the pictures must have been loaded above;
            // the middle and bottom rows take the same size.
            r = CRectangulo(11, top, 11 + topBars[0].Width(), top + topBars[0].Height());
            if (i == 0) {
                row.picture = &topBars[0];
                row.mask = &topMask;
            } else if (i + 1 == rowCount) {
                row.picture = &downBars[0];
                row.mask = &downMask;
            } else {
                // Middle bars have no mask and are drawn as plain rectangles.
                row.picture = &middleBars[0];
            }
        }
        row.Create(this, r, i, tableKind, perSeason);
    }
    // Must exist before Refresh, which sets its range and skips a bar that has not been created.
    scrollBar.Create(this, layout.scrollBar, kScrollBarId);
    Refresh();
    return true;
}

void CPlayerStatsTable::Refresh()
{
    // Closes the old header and totals, since their titles, places and bars depend on the kind and
    // the period. Call Refresh after a change to a switch or the player; setting the switch alone
    // changes nothing on the screen.
    Clear();
    const TableLayout& layout = compactLayout ? kCompactLayout : kFullLayout;
    header.Create(this, layout.header.x, layout.header.y, RowType());
    totals.Create(this, layout.totals.x, layout.totals.y);
    totals.picture = &totalBars[tableKind % kStatsTableKinds];
    totals.mask = &totalBarMask;
    totals.rowType = RowType();
    // The count, the scroll range, the sums and the rows below all depend on these lists, so
    // loading comes before them.
    LoadItems();
    itemCount = perSeason ? lines.count : matches.count;
    // Exactly as many items as rows still fit without scrolling; one more turns the bar on.
    const bool scrolls = itemCount > static_cast<int32_t>(rowCount);
    if (scrollBar.Created()) {
        if (!scrolls) {
            scrollBar.EnableIfNecessary(false);
        } else {
            // New items are shown from their start, whatever position the previous ones had been
            // scrolled to.
            scrollBar.SetPos(0);
            scrollBar.EnableIfNecessary(true);
            scrollBar.SetRangeStep(itemCount, rowCount, 1, rowCount);
        }
    }
    // Sums run over all the items loaded, not just those in view, so scrolling leaves the totals
    // as they are.
    if (totals.line) {
        if (perSeason)
            for (int i = 0; i < lines.count; ++i)
                totals.AddLine(lines.items[i]);
        else
            for (int i = 0; i < matches.count; ++i)
                totals.AddMatch(matches.items[i]);
    }
    // Position 0 is used when nothing scrolls, because the bar's own position is not reset in that
    // case.
    ShowFrom(scrolls && scrollBar.Created() ? scrollBar.Pos() : 0);
}

void CPlayerStatsTable::LoadItems()
{
    // Both lists are emptied, then at most one is filled, the one for the current period; the
    // other stays empty.
    matches.RemoveAll();
    lines.RemoveAll();
    if (!player || !player->HasMatchStats())
        return;
    if (!perSeason) {
        FilterMatches(*player, competitionFilter, matches);
        return;
    }
    // Copied pointer by pointer: the lines stay the player's, and a missing list leaves the table
    // empty.
    if (const CLista<CPlayerStatLine*>* list = FilterLines(*player, competitionFilter))
        for (int i = 0; i < list->count; ++i)
            lines.Add(list->items[i]);
}

void CPlayerStatsTable::ShowFrom(int32_t first)
{
    firstShown = first;
    if (!rows)
        return;
    int32_t next = first < 0 ? 0 : first;
    // Goes through all rows, also those with nothing to show, so that items of the previous
    // position disappear.
    for (uint32_t i = 0; i < rowCount; ++i) {
        CPlayerStatsRow& row = rows[i];
        row.rowType = RowType();
        // Numbers start at 1 and follow the scroll position: from item 3 on, the first row is
        // number 4. Season rows print their season in place of it.
        row.number = firstShown + static_cast<int>(i) + 1;
        if (row.Created() && next < itemCount) {
            if (perSeason)
                row.SetLine(lines.items[next]);
            else
                row.SetMatch(matches.items[next]);
            ++next;
        } else {
            row.SetMatch(nullptr);
        }
        row.Invalidate(false);
    }
}

void CPlayerStatsTable::Clear()
{
    // The tests for created windows and existing rows let Clear run at any time, also twice in a
    // row or before the table was ever created.
    if (header.Created())
        header.Close();
    // The rows drop their pointers together with the lists below, so nothing is painted from a
    // player who may be replaced.
    if (rows)
        for (uint32_t i = 0; i < rowCount; ++i)
            rows[i].SetMatch(nullptr);
    if (totals.Created())
        totals.Close();
    matches.RemoveAll();
    lines.RemoveAll();
    // With no items counted, a later ShowFrom finds nothing to hand out and does not index the
    // emptied lists.
    itemCount = 0;
}

int CPlayerStatsTable::OnScroll(CPxlWindow&)
{
    // The loaded items and totals stay valid while scrolling, so handing out rows is enough and no
    // Refresh is needed.
    ShowFrom(scrollBar.Pos());
    return 1;
}

#undef TMP
