/*
 * Shows a Spanish or Italian league table as it stood after a chosen round. The creator picks one
 * of six rule sets by competition id; ShowStandings then builds the panel, captions, fixed marks,
 * round bar and rows, and ends with a first fill. Later fills go through FillTableAt, which works
 * out how many rounds can be shown, sorts the clubs, writes the rows and replaces the marks that
 * depend on the order. The Spanish design counts whole rounds, the Italian one counts matches by
 * date. League() decides which league is read, so the group or competition has to be set first.
 */
#include "manager/screens/competitions/leagues/SpanishItalianTables.h"

#include <algorithm>
#include <new>
#include <vector>

#include "manager/competitions/engine/RoundRobin.h"
#include "manager/competitions/engine/StandingsTable.h"
#include "manager/competitions/spain_france_germany/france_germany/LeagueBase.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/database/GameDate.h"
#include "manager/screens/competitions/leagues/LeagueMatchLists.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr uint32_t kSpanishItalianTablesLight = kMarkLight;
constexpr uint32_t kSpanishItalianTablesOrange = kMarkOrange;
// One past the last index of `bars`, so it cannot be taken for a bar in that array.
constexpr int kLastBar = 8; // bot_barr08, with its mask

// The column bars in their order: bot_barr04, 05, 06, five copies of 07.
constexpr const char* kBarFiles[8] = {"bot_barr04_off.bmp", "bot_barr05_off.bmp", "bot_barr06_off.bmp",
                                      "bot_barr07_off.bmp", "bot_barr07_off.bmp", "bot_barr07_off.bmp",
                                      "bot_barr07_off.bmp", "bot_barr07_off.bmp"};

// A column caption in both designs: its x and its bar (kLastBar: bot_barr08
// with its mask; -1: no such column).
struct RoundCaption {
    const char* text;
    int spanishX, italianX;
    int spanishBar, italianBar;
};
// The position here is also the caption's slot in `captions`, and kMarginFrom counts in the same
// order: a column put in before "PTS." would shift which captions lose their margin.
constexpr RoundCaption kRoundCaptions[CSpanishItalianTables::kMaxCaptions] = {
    {"POS.", 92, 95, 0, 0},   {"CLUB", 140, 143, 1, 1}, {"PTS.", 236, 239, 2, 2}, {"P", 261, 264, 3, 3},
    {"W", 283, 286, 4, 4},    {"D", 306, 309, 5, 5},    {"L", 328, 331, 6, 6},    {"GF", 350, 353, 7, 7},
    // The Italian "GA" borrows the bar of "GF".
    {"GA", 372, 375, kLastBar, 7}, {"EM", 0, 395, -1, kLastBar},
};
constexpr int kMarginFrom = 2; // "PTS." and every caption after it has no margin

// Places count from 1 and both ends are included, so these runs make 3 + 4 = 7 marks.
constexpr CTableMarkRun kSegundaMarks[] = {
    {1, 3, "PROMOTION", EMarkIcon::Up, kSpanishItalianTablesLight},
    {19, 22, "RELEGATED", EMarkIcon::Down, kSpanishItalianTablesOrange},
};
constexpr CTableMarkRun kSegundaBMarks[] = {
    {1, 4, "PROMOTION", EMarkIcon::Up, kSpanishItalianTablesLight},
};
// 1 + 3 + 4 = 8 marks, exactly kMaxFixedMarks. One more place would make AddFixedMark fail, and
// ShowStandings with it.
constexpr CTableMarkRun kSerieBMarks[] = {
    {1, 1, "PROMOTION", EMarkIcon::Up, kSpanishItalianTablesLight},
    {2, 4, "Play-off", EMarkIcon::Up, kSpanishItalianTablesLight},
    {17, 20, "RELEGATED", EMarkIcon::Down, kSpanishItalianTablesOrange},
};
constexpr CTableMarkRun kSerieC1Marks[] = {
    {1, 1, "PROMOTION", EMarkIcon::Up, kSpanishItalianTablesLight},
    {2, 5, "PLAY-OFFS", EMarkIcon::Up, kSpanishItalianTablesOrange},
};

// The matches of rounds 0 .. rounds - 1, round by round in fixture order.
std::vector<CMatchRecord*> RoundMatches(CRoundRobinLeague& league, int rounds)
{
    // The pointers lead into the league's own records, so the list is good only while `matches`
    // keeps its layout. A count beyond the fixture list is cut to it; zero or less gives an empty
    // list.
    std::vector<CMatchRecord*> list;
    for (int m = 0; m < rounds && size_t(m) < league.matches.size(); ++m)
        for (CMatchRecord& record : league.matches[size_t(m)])
            list.push_back(&record);
    return list;
}

// The order of a head-to-head table over the matches; false when the lists
// cannot make one.
bool HeadToHeadOrder(CRoundRobinLeague& league, const std::vector<CMatchRecord*>& matches, CLista<uint16_t>& order,
                     CHeadToHeadStandings*& table)
{
    // Clubs and keys are handed over as bare arrays, so their counts have to agree. The match
    // count is narrowed to 16 bits below, hence its upper bound.
    if (league.teams.count < 1 || league.keys.count != league.teams.count || matches.size() > 0xFFFF)
        return false;
    // The new table passes to the caller, who has to delete it; on a false return `table` is left
    // untouched.
    table = NewOrThrow<CHeadToHeadStandings>(uint16_t(league.teams.count), uint16_t(matches.size()));
    table->Fill(league.teams.items, league.keys.items, matches.data());
    order = league.teams;
    table->Sort(order.items);
    return true;
}

} // namespace

// With 339 / 20 the row tops run 18, 34, 51: the division drops the fraction, so the rows lie 16
// or 17 pixels apart without the error adding up.
const CRoundTableRules kPrimeraTables = {1000, ERoundTableDesign::Spanish, "PRIMERA DIVISION", 20, 339, 20, false,
                                         ERoundTableMarks::Primera, nullptr, 0};
// A hex escape takes in every hex digit that follows it; N is none, so the literal needs no split
// after \xD3.
const CRoundTableRules kSegundaTables = {1001, ERoundTableDesign::Spanish, "SEGUNDA DIVISI\xD3N", 22, 373, 22, true,
                                         ERoundTableMarks::None, kSegundaMarks, 2};
const CRoundTableRules kSegundaBTables = {1002, ERoundTableDesign::Spanish, "SEGUNDA DIVISI\xD3N B", 20, 339, 20, true,
                                          ERoundTableMarks::None, kSegundaBMarks, 1};
// rowSpan is not the row count: these 18 rows keep the spacing of the 20-row tables.
const CRoundTableRules kSerieATables = {1007, ERoundTableDesign::Italian, "SERIE A", 18, 339, 20, false,
                                        ERoundTableMarks::SerieA, nullptr, 0};
const CRoundTableRules kSerieBTables = {1008, ERoundTableDesign::Italian, "SERIE B", 20, 373, 22, false,
                                        ERoundTableMarks::None, kSerieBMarks, 3};
const CRoundTableRules kSerieC1Tables = {1009, ERoundTableDesign::Italian, nullptr, 18, 339, 20, false,
                                         ERoundTableMarks::None, kSerieC1Marks, 2};

// Null for a competition that is no round-robin league or whose id is in none of the six rule
// sets. The ids are compared, not the classes, because several leagues share one table class.
CLeagueTablesScreen* CreateSpanishItalianTables(CCompetition& competition, uint32_t)
{
    auto* league = dynamic_cast<CRoundRobinLeague*>(&competition);
    if (!league)
        return nullptr;
    for (const CRoundTableRules* r :
         {&kPrimeraTables, &kSegundaTables, &kSegundaBTables, &kSerieATables, &kSerieBTables, &kSerieC1Tables}) {
        if (r->competition != competition.GetId())
            continue;
        // The groups' objects stay with the group league that made them.
        const bool group = r == &kSegundaBTables || r == &kSerieC1Tables;
        auto* tables = NewOrThrow<CSpanishItalianTables>(*r, group ? league : nullptr);
        // From here on League() asks the owning division for the selected group, so a later
        // SelectGroup can switch the table to a sister group although the object is bound to this
        // one.
        if (auto* segundaB = dynamic_cast<CSegundaBGroup*>(league)) {
            tables->groups = &segundaB->Owner();
            tables->SelectGroup(static_cast<uint16_t>(segundaB->Index()));
        }
        return tables;
    }
    return nullptr;
}

// `rules` is kept as a reference, so the rule set has to outlive the object; the six constants
// above do.
CSpanishItalianTables::CSpanishItalianTables(const CRoundTableRules& leagueRules, CRoundRobinLeague* bound)
    : rules(leagueRules), boundLeague(bound)
{
}

CSpanishItalianTables::~CSpanishItalianTables()
{
    // The windows go before the pictures they borrow.
    for (auto& row : rows)
        if (row)
            row->Close();
    for (CPxlButtonControl& mark : buttonMarks)
        mark.Close();
    for (CPxlStaticControl& mark : labelMarks)
        mark.Close();
    for (CPxlButtonControl& mark : fixedMarks)
        mark.Close();
    for (CPxlStaticControl& caption : captions)
        caption.Close();
    panel.Close();
    selector.Close();
    // shownParent is set only at the end of a successful ShowStandings, so an object that never
    // got that far leaves the parent's control group alone.
    if (shownParent)
        shownParent->CloseCtrlGroup(static_cast<int16_t>(shownGroup));
}

CCompetition* CSpanishItalianTables::GetCompetition() { return competition; }

// The selected Segunda B group comes before `competition`. Otherwise the cast gives null both for
// no competition and for one of another kind, which is why the callers test the result.
CRoundRobinLeague* CSpanishItalianTables::League() const
{
    if (groups && selectedGroup < groups->GetGroupCount())
        return &groups->Group(selectedGroup);
    return dynamic_cast<CRoundRobinLeague*>(competition);
}

// The clamp keeps every loop over the rows inside the `rows` array, whatever the rule set says.
int CSpanishItalianTables::RowCount() const { return std::clamp(rules.rows, 0, kMaxRows); }

void CSpanishItalianTables::SelectGroup(uint16_t group)
{
    if (group > 3)
        return;
    // Round 0 is never a valid round, so the next FillTableAt cannot mistake its round for the one
    // already shown and skip the new group.
    selectedGroup = group;
    shownRound = 0;
}

bool CSpanishItalianTables::ShowStandings(CPxlDialog* parent, CCompetition* league, uint16_t group, uint16_t team)
{
    // League() reads `competition`, so it is set before the test below.
    competition = boundLeague ? boundLeague : league;
    teamId = team;
    if (!League())
        return false;
    const CColor unset(kUnsetColour);
    // The Italian panel is 434 wide against 414, which makes room for the "EM" column. Both are
    // 389 high: the 22nd Segunda row starts at 18 + 373 * 21 / 22 = 374 and ends at 388, just
    // inside.
    const CRectangulo panelAt = Italian() ? CRectangulo(8, 147, 442, 536) : CRectangulo(8, 147, 422, 536);
    if (!panel.Create(parent, panelAt, "", 0x800, 0, unset, unset))
        return false;
    // The bars are loaded before the captions because each caption takes its width and height from
    // its picture.
    for (int i = 0; i < 8; ++i)
        LoadTablePicture(bars[i], kBarFiles[i]);
    LoadTablePicture(lastBar, "bot_barr08_off.bmp");
    LoadTableMask(firstBarMask, "bot_barr04_alpha.bmp");
    LoadTableMask(lastBarMask, "bot_barr08_alpha.bmp");
    panel.SetFont("helcb11");
    for (int i = 0; i < kMaxCaptions; ++i) {
        const RoundCaption& c = kRoundCaptions[i];
        const int bar = Italian() ? c.italianBar : c.spanishBar;
        if (bar < 0)
            continue;
        CPxlSurface& picture = bar == kLastBar ? lastBar : bars[bar];
        const int x = Italian() ? c.italianX : c.spanishX;
        const CRectangulo at(x, 0, x + picture.Width(), picture.Height());
        if (!captions[i].Create(&panel, at, c.text, 0x800, 0, CColor(255, 255, 255), unset))
            return false;
        if (i >= kMarginFrom)
            captions[i].SetMargin(0);
        if (bar == 0)
            captions[i].SetImage(picture, firstBarMask, 0, 0, 50, 0);
        else if (bar == kLastBar)
            captions[i].SetImage(picture, lastBarMask, 0, 0, 50, 0);
        else
            captions[i].SetImage(picture, 0, 0, 50, 0);
    }
    // Icons have to be loaded before the first mark, since the marks are created with them.
    LoadMarkIcons(icons, iconMasks);
    for (int k = 0; k < rules.fixedRuns; ++k)
        for (int place = rules.fixedMarks[k].first; place <= rules.fixedMarks[k].last; ++place)
            if (!AddFixedMark(rules.fixedMarks[k], place))
                return false;
    const uint32_t last = LastSelectableRound();
    char name[256] = "";
    // Without a title of its own the table uses the competition's name, with `name` as the buffer
    // for it.
    const char* title = rules.title ? rules.title : competition->GetName(name, sizeof name);
    if (!selector.Create(parent, CPunto(98, 118), title ? title : "", this, 1, last))
        return false;
    selector.SetLastRound(last);
    const int right = Italian() ? 432 : 402;
    for (int i = 0; i < RowCount(); ++i) {
        rows[i] = std::make_unique<CStandingsRow>(Italian() ? EStandingsLayout::Italian : EStandingsLayout::Standard);
        const int top = 18 + rules.rowStep * i / rules.rowSpan;
        CRectangulo at(91, top, right, top + 14);
        // 1 marks the top row, 2 the bottom one and 0 those between; the bottom row follows the
        // table's row count, not the number of clubs.
        const int kind = i == 0 ? 1 : (i == RowCount() - 1 ? 2 : 0);
        if (Italian())
            rows[i]->CreateAlt(&panel, at, static_cast<uint32_t>(i + 1), 0, kind);
        else
            rows[i]->Create(&panel, at, static_cast<uint32_t>(i + 1), 0, kind);
        rows[i]->listener = this;
    }
    // shownRound starts at 1, so without this reset a first fill of round 1 would return at once
    // and leave the rows empty. The fill comes after the selector and the rows because it writes
    // to both.
    shownRound = 0;
    FillTableAt(last);
    shownParent = parent;
    shownGroup = group;
    return true;
}

bool CSpanishItalianTables::AddFixedMark(const CTableMarkRun& run, int place)
{
    // The count rises only after a mark was made, so a failed slot is not searched by MarkAt.
    if (fixedCount >= kMaxFixedMarks ||
        !CreatePlaceMark(fixedMarks[fixedCount], panel, place, run.text, run.icon, run.colour, icons, iconMasks, false))
        return false;
    ++fixedCount;
    return true;
}

uint32_t CSpanishItalianTables::RoundLimit() const
{
    CRoundRobinLeague* league = League();
    if (!league)
        return 0;
    // This count is derived from the number of clubs, not from the fixture list; FillTableAt
    // refuses any round above the limit.
    if (rules.limitByTeamCount)
        return league->CountLeagueMatchdays(static_cast<uint16_t>(league->teams.count));
    return static_cast<uint32_t>(std::max(league->MatchdayCount(), 0));
}

int CSpanishItalianTables::ShowableRounds(uint32_t round) const
{
    CRoundRobinLeague* league = League();
    if (!league)
        return 0;
    // The matchday is an index from 0, so + 1 turns it into a count: with index 4 the last
    // complete one, round 7 gives min(7, 5) = 5.
    if (!Italian())
        return std::min(static_cast<int>(round), league->GetLastCompleteMatchday() + 1);
    int n = std::min(static_cast<int>(round), league->GetLastCompleteMatchday() + 1);
    // An Italian round counts from the day after its last match.
    if (n >= 1) {
        // n - 1 is the index of the nth round. If its end date is still ahead of the current date,
        // the round is held back: 5 becomes 4.
        const CGameDate end = league->GetMatchdayEndDate(n - 1);
        if (!(end < gCurrentDate) && !(end == gCurrentDate))
            --n;
    }
    return n;
}

uint32_t CSpanishItalianTables::LastSelectableRound()
{
    CRoundRobinLeague* league = League();
    if (!league)
        return 1;
    const int complete = league->GetLastCompleteMatchday() + 1;
    const int n = complete > 0 ? ShowableRounds(static_cast<uint32_t>(complete)) : 0;
    // At least 1, so the bar has a round to offer before anything is played; filling round 1 then
    // takes the branch without figures.
    return static_cast<uint32_t>(std::max(n, 1));
}

void CSpanishItalianTables::FillTableAt(uint32_t round)
{
    CRoundRobinLeague* league = League();
    if (!league || round == 0 || round > RoundLimit())
        return;
    // Choosing the round already shown costs nothing. Code that changes the league must therefore
    // set shownRound to 0 first.
    if (round == shownRound)
        return;
    shownRound = round;
    selector.SetRound(round);
    const int n = ShowableRounds(round);
    const int places = std::min(RowCount(), static_cast<int>(league->teams.count));
    CLista<uint16_t> order;
    // No round counts yet: the rows get a club and otherwise default values, and the marks still
    // follow this starting order.
    if (n <= 0) {
        if (Italian())
            league->GetTeamsAtMatchday(&order, 0);
        else
            order = league->teams;
        for (int p = 0; p < places && p < order.count; ++p) {
            CStandingsRowData record;
            record.team = order.items[p];
            if (rows[p])
                rows[p]->SetRow(record);
        }
        PlaceMarks(order);
        return;
    }

    // Holds whichever kind of table is built below, so the early returns after that free it too.
    std::unique_ptr<CStandingsTable> table;
    CLista<uint16_t> previous;
    if (Italian()) {
        const CGameDate end = league->GetMatchdayEndDate(n - 1);
        std::vector<CMatchRecord*> counted;
        // All rounds are searched, not just the first n: a match of a later round brought forward
        // before `end` counts, and one of an earlier round put off to `end` or beyond does not.
        for (size_t m = 0; m < league->matches.size() && m < league->dates.size(); ++m)
            for (size_t k = 0; k < league->matches[m].size() && k < league->dates[m].size(); ++k)
                if (league->matches[m][k].played && league->dates[m][k] < end)
                    counted.push_back(&league->matches[m][k]);
        if (counted.empty() || counted.size() > 0xFFFF || league->teams.count < 1 ||
            league->keys.count != league->teams.count)
            return;
        auto* italian = NewOrThrow<CFullCriteriaStandings>(uint16_t(league->teams.count), uint16_t(counted.size()));
        table.reset(italian);
        italian->Fill(league->teams.items, league->keys.items, counted.data());
        order = league->teams;
        italian->SortByFullCriteria(order.items);
        // Index n - 2 is the round before the nth: for n = 5 it is index 3, the fourth round.
        if (n >= 2)
            league->GetTeamsAtMatchday(&previous, n - 2);
    } else {
        // The order one round earlier is needed only for the trend, so its table is deleted as
        // soon as the clubs are sorted.
        if (n >= 2) {
            CHeadToHeadStandings* before = nullptr;
            if (!HeadToHeadOrder(*league, RoundMatches(*league, n - 1), previous, before))
                return;
            delete before;
        }
        CHeadToHeadStandings* current = nullptr;
        if (!HeadToHeadOrder(*league, RoundMatches(*league, n), order, current))
            return;
        table.reset(current);
    }

    for (int p = 0; p < places && p < order.count; ++p) {
        const uint16_t t = order.items[p];
        CStandingsRowData record;
        record.team = t;
        // In the first round there is nothing to compare with, and the trend keeps its default.
        if (n >= 2 && !TrendAgainst(previous, t, p, record.trend))
            return;
        SetFigures(record, *table, t);
        if (Italian())
            record.homeAwayAverage = table->GetHomeAwayAverage(t);
        if (rows[p])
            rows[p]->SetRow(record);
    }
    PlaceMarks(order);
}

void CSpanishItalianTables::PutRoundMark(int place, const char* text, EMarkIcon icon, uint32_t colour)
{
    if (roundMarkCount >= kMaxRoundMarks)
        return;
    const bool label = rules.marks == ERoundTableMarks::Primera;
    // Both pools share one counter, so a slot number is used in one pool only. The casts give the
    // two control types a common base.
    CPxlControl& mark = label ? static_cast<CPxlControl&>(labelMarks[roundMarkCount])
                              : static_cast<CPxlControl&>(buttonMarks[roundMarkCount]);
    ++roundMarkCount;
    CreatePlaceMark(mark, panel, place, text, icon, colour, icons, iconMasks, true);
}

void CSpanishItalianTables::PlaceMarks(const CLista<uint16_t>& order)
{
    if (rules.marks == ERoundTableMarks::None)
        return;
    // Both pools are closed in full before slots are used again, because the marks can sit at
    // other places, or be fewer, than in the last fill.
    for (CPxlButtonControl& mark : buttonMarks)
        mark.Close();
    for (CPxlStaticControl& mark : labelMarks)
        mark.Close();
    roundMarkCount = 0;
    const uint16_t winner = FinishedValdoriaCupWinner();
    const bool serieA = rules.marks == ERoundTableMarks::SerieA;
    const int places = std::min(serieA ? 18 : 20, static_cast<int>(order.count));
    int euroCups = 0, trophies = 0;
    for (int p = 1; p <= places; ++p) {
        const uint16_t t = order.items[p - 1];
        // The first four places always take this mark, and the cup winner joins them from lower
        // down. With the winner sixth, places 1-4 and 6 get "Euro. Cup", and 5 and 7 the two
        // trophies. In Serie A a winner in 15th to 18th gets this mark instead of "RELEGATED". The
        // most marks are 4 + 1 + 2 + 4 = 11, exactly kMaxRoundMarks.
        if (p <= 4 || (winner != 0 && t == winner && (serieA || euroCups < 5))) {
            PutRoundMark(p, "Euro. Cup", EMarkIcon::EuroCup, kSpanishItalianTablesLight);
            ++euroCups;
        } else if (trophies < 2) {
            // A label that cannot be made still counts as placed.
            PutRoundMark(p, "Valdor. Tr.", EMarkIcon::Trophy, kSpanishItalianTablesLight);
            ++trophies;
        } else if (serieA && p >= 15)
            PutRoundMark(p, "RELEGATED", EMarkIcon::Down, kSpanishItalianTablesOrange);
    }
}

const CPxlControl* CSpanishItalianTables::MarkAt(int place) const
{
    for (int i = 0; i < fixedCount; ++i)
        if (IsMarkAt(fixedMarks[i], place))
            return &fixedMarks[i];
    // Only one pool is in use for a given league, so looking in both at the same slot finds the
    // mark whichever it is.
    for (int i = 0; i < roundMarkCount; ++i) {
        if (IsMarkAt(buttonMarks[i], place))
            return &buttonMarks[i];
        if (IsMarkAt(labelMarks[i], place))
            return &labelMarks[i];
    }
    return nullptr;
}

void CSpanishItalianTables::ShowMatchList(uint16_t team, int32_t kind)
{
    CRoundRobinLeague* league = League();
    const uint32_t round = shownRound;
    if (!league || round == 0)
        return;
    // Italy counts a match by its date, up to the day after the round's last match.
    const CGameDate cutOff = Italian() ? league->GetMatchdayEndDate(static_cast<int>(round) - 1) : CGameDate();
    // A negative kind becomes a huge unsigned number, so the single comparison refuses it as well.
    const auto k = static_cast<uint32_t>(kind);
    if (k >= kMatchListKinds)
        return;
    ShowLeagueMatchList(shownParent, team, k, static_cast<int32_t>(round), CGameDate(),
                        Italian() ? ListByDate(*league, team, k, cutOff) : ListByRound(*league, team, k, round));
}
