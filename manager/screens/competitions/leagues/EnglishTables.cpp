/*
 * Shows an English league table as it stood after a chosen match day, working it out again from
 * the match records whenever the day changes. ShowStandings builds the panel, the day selector and
 * the rows, then calls FillTableAt; later day changes reach the same method through
 * ShowTableAtDay. The divisions' place marks come from their rules and are added once, while the
 * Premier League's depend on which club holds each place and are rebuilt after a fill. The day
 * shown is shared state: it stops repeated fills and sets the cut-off date of the match lists.
 */
#include "manager/screens/competitions/leagues/EnglishTables.h"

#include <algorithm>
#include <new>

#include "manager/competitions/england_italy/EnglishLeagueBase.h"
#include "manager/competitions/england_italy/PremierLeague.h"
#include "manager/screens/competitions/leagues/LeagueMatchLists.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr uint32_t kLight = kMarkLight;
constexpr uint32_t kOrange = kMarkOrange;

constexpr CStandingsCaption kCaptionPlaces[CStandingsCaptions::kCount] = {
    {"POS.", 92, "bot_barr04_off.bmp", true}, {"CLUB", 140, "bot_barr05_off.bmp", true},
    {"P", 236, "bot_barr06_off.bmp", false},  {"W", 261, "bot_barr07_off.bmp", false},
    {"D", 283, "bot_barr07_off.bmp", false},  {"L", 306, "bot_barr07_off.bmp", false},
    {"GF", 328, "bot_barr07_off.bmp", false}, {"GA", 350, "bot_barr07_off.bmp", false},
    {"PTS.", 372, "bot_barr08_off.bmp", false},
};

// Both ends of a run are included and places count from 1, so {3, 6} marks four places: 3, 4, 5
// and 6.
constexpr CTableMarkRun kFirstMarks[] = {
    {1, 2, "PROMOTION", EMarkIcon::Up, kLight},
    {3, 6, "PLAY-OFFS", EMarkIcon::Up, kOrange},
    {22, 24, "RELEGATED", EMarkIcon::Down, kOrange},
};
constexpr CTableMarkRun kSecondMarks[] = {
    {1, 2, "PROMOTION", EMarkIcon::Up, kLight},
    {3, 6, "PLAY-OFFS", EMarkIcon::Up, kOrange},
    {21, 24, "RELEGATED", EMarkIcon::Down, kOrange},
};
constexpr CTableMarkRun kThirdMarks[] = {
    {1, 3, "PROMOTION", EMarkIcon::Up, kLight},
    {4, 7, "PLAY-OFFS", EMarkIcon::Up, kOrange},
};

} // namespace

// The last number must equal the length of the marks array, since ShowStandings loops by it
// without another check. The Premier League has no fixed runs because BuildPremierMarks makes its
// marks.
const CEnglishTableRules kPremierTables = {1003, "PREMIER LEAGUE", 20, true, nullptr, 0};
const CEnglishTableRules kFirstDivisionTables = {1004, "FIRST DIVISION", 24, false, kFirstMarks, 3};
const CEnglishTableRules kSecondDivisionTables = {1005, "SECOND DIVISION", 24, false, kSecondMarks, 3};
const CEnglishTableRules kThirdDivisionTables = {1006, "THIRD DIVISION", 24, false, kThirdMarks, 2};

CLeagueTablesScreen* CreateEnglishTables(CCompetition& competition, uint32_t)
{
    for (const CEnglishTableRules* r :
         {&kPremierTables, &kFirstDivisionTables, &kSecondDivisionTables, &kThirdDivisionTables})
        if (r->competition == competition.GetId() && dynamic_cast<CEnglishLeagueBase*>(&competition)) {
            // The screen keeps a reference to the rules, not a copy, so they must outlive it;
            // these are namespace-scope constants and do.
            auto* tables = NewOrThrow<CDayTablesScreen>(*r);
            return tables;
        }
    return nullptr;
}

CDayTablesScreen::CDayTablesScreen(const CEnglishTableRules& leagueRules) : rules(leagueRules) {}

CDayTablesScreen::~CDayTablesScreen() { CloseWindows(rows, selector); }

CEnglishLeagueBase* CDayTablesScreen::League() const { return dynamic_cast<CEnglishLeagueBase*>(competition); }

int CDayTablesScreen::RowCount() const
{
    // Never more rows than the table holds.
    return std::clamp(rules.rows, 0, kMaxRows);
}

bool CDayTablesScreen::ShowStandings(CPxlDialog* parent, CCompetition* league, uint16_t group, uint16_t team)
{
    // Stored before the check because League() casts this member, not the parameter.
    competition = league;
    if (!League())
        return false;
    teamId = team;
    if (!CreatePanel(parent, 449, kCaptionPlaces))
        return false;
    LoadMarkIcons(icons, iconMasks);
    for (int k = 0; k < rules.markRuns; ++k) {
        const CTableMarkRun& run = rules.marks[k];
        for (int place = run.first; place <= run.last; ++place)
            if (!AddMark(place, run.text, run.icon, run.colour, false))
                return false;
    }
    // The league counts match days from 0 and the selector from 1. With index 4 as the last
    // complete day the range ends at 5; a negative index is raised to 0, so the range still holds
    // day 1.
    const uint32_t last = static_cast<uint32_t>(std::max(League()->GetLastCompleteMatchday(), 0) + 1);
    if (!selector.Create(parent, CPunto(98, 118), rules.title, this, 1, last))
        return false;
    selector.SetLastDay(last);
    // Multiplying before dividing spreads the rounding over the rows: they start at 18, 34 (18 +
    // 441 / 26), 51 and so on to 408 for the 24th. A fixed step of 16 would drift upwards.
    for (int i = 0; i < RowCount(); ++i)
        CreateRow(rows[i], EStandingsLayout::English, i, RowCount(), 18 + i * 441 / 26, this);
    // The member starts at 1, and FillTableAt ignores the day already shown; without this reset a
    // season still on day 1 would open with unfilled rows.
    shownDay = 0;
    FillTableAt(last);
    shownParent = parent;
    shownGroup = group;
    return true;
}

CGameDate CDayTablesScreen::GetDayDate(uint32_t day)
{
    CEnglishLeagueBase* league = League();
    return league ? league->GetMatchdayDate(static_cast<int>(day) - 1) : CGameDate();
}

CGameDate CDayTablesScreen::GetDayDateAt(int index)
{
    CEnglishLeagueBase* league = League();
    if (!league || index < 0 || index >= league->GetMatchdayCount())
        return CGameDate(0, 0, 0);
    return league->GetMatchdayDate(index);
}

void CDayTablesScreen::FillTableAt(uint32_t day)
{
    CEnglishLeagueBase* league = League();
    // The count is raised to 0 before the cast, as a negative one would become a huge unsigned
    // limit and let any day through.
    if (!league || day < 1 || day > static_cast<uint32_t>(std::max(league->GetMatchdayCount(), 0)))
        return;
    if (day == shownDay)
        return;
    shownDay = day;
    selector.SetDay(day);
    // The day whose table is really shown, counted from 1. With last complete index 9, day 15
    // gives 10 and day 7 stays 7; index -1 gives 0, meaning that no day is complete yet.
    const int effective = std::min(static_cast<int>(day), league->GetLastCompleteMatchday() + 1);
    const int teams = std::min(league->GetTeamCount(), RowCount());
    CLista<uint16_t> order;
    if (effective == 0) {
        // Before any complete day there are no figures to add up, so the rows get only the club,
        // in the league's starting order, and the rest of the record keeps its defaults.
        league->GetStandingsAtMatchday(&order, 0);
        if (order.count != league->GetTeamCount())
            return;
        for (int k = 0; k < teams; ++k) {
            CStandingsRowData record;
            record.team = order.items[k];
            if (rows[k])
                rows[k]->SetRow(record);
        }
    } else {
        CLista<uint16_t> previous;
        // The table one day earlier, for the trend. Day 5 has index 4, so the earlier one is index
        // 3, which is effective - 2; day 1 has no predecessor.
        if (effective >= 2)
            league->GetStandingsAtMatchday(&previous, effective - 2);
        const CGameDate cutOff = league->GetMatchdayDate(effective - 1);
        CLista<CMatchRecord*> played;
        // Matches are chosen by date and not by their position, with the cut-off day itself
        // included: the negated comparison means "on or before".
        for (int i = 0; i < league->matches.count && i < league->matchDates.count; ++i)
            if (league->matches.items[i].played && !(cutOff < league->matchDates.items[i]))
                played.Add(&league->matches.items[i]);
        // Fill receives bare arrays, so the draw keys must pair one to one with the clubs before
        // their pointers are passed on.
        if (played.count == 0 || league->drawKeys.count != league->teams.count)
            return;
        CLeagueStandings standings(static_cast<uint16_t>(league->teams.count), static_cast<uint16_t>(played.count));
        standings.Fill(league->teams.items, league->drawKeys.items, played.items);
        order = league->teams;
        standings.Sort(order.items);
        for (int k = 0; k < teams && k < order.count; ++k) {
            const uint16_t t = order.items[k];
            CStandingsRowData record;
            record.team = t;
            // k is the club's present place from 0, compared with its place in the earlier table.
            // On day 1 the trend keeps its default.
            if (effective >= 2 && !TrendAgainst(previous, t, k, record.trend))
                return;
            SetFigures(record, standings, t);
            if (rows[k])
                rows[k]->SetRow(record);
        }
    }
    // Done last because the marks are chosen from the finished order.
    if (rules.premier)
        BuildPremierMarks(order);
}

void CDayTablesScreen::BuildPremierMarks(const CLista<uint16_t>& order)
{
    // The method runs again for each new day, so the old marks must go first or they would pile up
    // on the same places.
    ClearMarks();
    for (int place = 1; place <= 3; ++place)
        AddMark(place, "Euro. Cup", EMarkIcon::EuroCup, kLight, true);
    AddMark(4, "Valdor. Tr.", EMarkIcon::Trophy, kLight, true);

    const uint16_t holder = FinishedValdoriaCupWinner();
    auto* premier = dynamic_cast<CPremierLeague*>(competition);
    const uint16_t q0 = premier ? premier->GetTrophyPlace(0) : 0;
    const uint16_t q1 = premier ? premier->GetTrophyPlace(1) : 0;
    // At most one club below fourth place gets the trophy mark. If the two trophy places went to
    // the clubs now 2nd and 7th, place 7 takes it; if either is still 0, the first place from 5
    // down that is not the holder's takes it.
    bool extraTrophy = true;
    for (int place = 5; place <= 20 && place <= order.count; ++place) {
        const uint16_t t = order.items[place - 1];
        // The branches exclude each other and this one comes first, so a holder in 18th place
        // shows the cup mark and not the relegation one. A holder of 0 matches no club.
        if (holder != 0 && t == holder)
            AddMark(place, "Euro. Cup", EMarkIcon::EuroCup, kLight, true);
        else if (extraTrophy && (t == q0 || t == q1 || q0 == 0 || q1 == 0)) {
            AddMark(place, "Valdor. Tr.", EMarkIcon::Trophy, kLight, true);
            extraTrophy = false;
        } else if (place >= 18)
            AddMark(place, "RELEGATED", EMarkIcon::Down, kOrange, true);
    }
}

void CDayTablesScreen::ShowMatchList(uint16_t team, int32_t kind)
{
    CEnglishLeagueBase* league = League();
    if (!league)
        return;
    const uint32_t day = shownDay;
    const CGameDate cutOff = league->GetMatchdayDate(static_cast<int>(day) - 1);
    // The cast makes a negative kind a very large number, so a single comparison rejects both ends
    // of the range.
    if (static_cast<uint32_t>(kind) >= kMatchListKinds || league->GetMatchCount() <= 0)
        return;
    ShowLeagueMatchList(shownParent, team, static_cast<uint32_t>(kind), static_cast<int32_t>(day), cutOff,
                        ListByDay(*league, team, static_cast<uint32_t>(kind), cutOff));
}
