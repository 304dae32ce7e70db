/*
 * Shows the standings of the two French, the two German and the virtual league as they stood after
 * a chosen matchday. CreateMatchdayTables picks the rules by competition id; ShowStandings then
 * builds the panel, the bar and the rows, in that order, and later changes of matchday come
 * through FillTableAt. From there the national leagues go by match dates against the current date,
 * the virtual league by the matchday a match is filed under. Both work the table out anew from the
 * league's match records and write it through SetRow.
 */
#include "manager/screens/competitions/leagues/MatchdayTables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/StandingsTable.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/LeagueBase.h"
#include "manager/database/GameDate.h"
#include "manager/screens/competitions/leagues/LeagueMatchLists.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// The trend of a club that kept its place, also used after matchday 1, which has no earlier table
// to compare with.
constexpr int kLevel = 1;

constexpr CStandingsCaption kMatchdayTablesCaptionPlaces[CStandingsCaptions::kCount] = {
    {"POS.", 92, "bot_barr04_off.bmp", true}, {"CLUB", 140, "bot_barr05_off.bmp", true},
    {"PTS.", 236, "bot_barr06_off.bmp", false}, {"P", 261, "bot_barr07_off.bmp", false},
    {"W", 283, "bot_barr07_off.bmp", false},  {"D", 306, "bot_barr07_off.bmp", false},
    {"L", 328, "bot_barr07_off.bmp", false},  {"GF", 350, "bot_barr07_off.bmp", false},
    {"GA", 372, "bot_barr08_off.bmp", false},
};

// The top of row i of `rows` rows; the virtual league spreads its n rows.
int RowTop(int i, int rows, bool virtualLeague)
{
    // Multiplying before dividing keeps the rounding from adding up over the rows. With 10 clubs
    // the last row (i = 9) starts at 18 + 1674 / 10 = 185.
    if (virtualLeague)
        return 18 + i * (18 * rows + 6) / rows;
    // The last of 20 rows starts at 18 + 7087 / 22 = 340, the last of 18 at 18 + 5763 / 20 = 306,
    // both inside the fixed panel height of 389 that ShowStandings asks for.
    return rows == 20 ? 18 + 373 * i / 22 : 18 + 339 * i / 20;
}

CStandingsRowData Figures(const CStandingsTable& table, uint16_t team, uint32_t trend)
{
    CStandingsRowData record;
    record.team = team;
    record.trend = trend;
    SetFigures(record, table, team);
    return record;
}

} // namespace

const CMatchdayTableRules kDivision1Tables = {1010, "DIVISION 1", 18, EMatchdayMarks::FirstLevel, 3, false, false};
const CMatchdayTableRules kDivision2Tables = {1011, "DIVISION 2", 20, EMatchdayMarks::SecondLevel, 0, false, false};
const CMatchdayTableRules kBundesliga1Tables = {1012, "BUNDESLIGA 1", 18, EMatchdayMarks::FirstLevel, 4, true, false};
const CMatchdayTableRules kBundesliga2Tables = {1013, "BUNDESLIGA 2", 18, EMatchdayMarks::SecondLevel, 0, false, false};
// The 20 is just an upper limit here: ShowStandings takes the row count from the number of clubs.
const CMatchdayTableRules kVirtualLeagueTables = {6004, "VIRTUAL COMP.", 20, EMatchdayMarks::None, 0, false, true};

// Both the id and the type must fit, so a listed id on a competition that is no round-robin league
// gives null. The screen keeps a reference to the rules, so they must outlive it, as these globals
// do.
CLeagueTablesScreen* CreateMatchdayTables(CCompetition& competition, uint32_t)
{
    for (const CMatchdayTableRules* r :
         {&kDivision1Tables, &kDivision2Tables, &kBundesliga1Tables, &kBundesliga2Tables, &kVirtualLeagueTables})
        if (r->competition == competition.GetId() && dynamic_cast<CRoundRobinLeague*>(&competition))
            return NewOrThrow<CMatchdayTablesScreen>(*r);
    return nullptr;
}

CMatchdayTablesScreen::CMatchdayTablesScreen(const CMatchdayTableRules& leagueRules) : rules(leagueRules) {}

CMatchdayTablesScreen::~CMatchdayTablesScreen()
{
    for (CPxlStaticControl& mark : promotionMarks)
        mark.Close();
    CloseWindows(rows, selector);
}

CRoundRobinLeague* CMatchdayTablesScreen::League() const { return dynamic_cast<CRoundRobinLeague*>(competition); }

uint32_t CMatchdayTablesScreen::LastSelectableMatchday() const
{
    CRoundRobinLeague* league = League();
    if (!league)
        return 1;
    // The league counts matchdays from 0, so adding 1 gives the matchday's number, and -1 becomes
    // 0. Index 4 gives matchday 5, whose end date is asked for with 4 again; if today is before
    // that date, the bar stops at 4.
    int last = league->GetLastCompleteMatchday() + 1;
    if (!rules.virtualLeague && last >= 1 && gCurrentDate < league->GetMatchdayEndDate(last - 1))
        --last;
    return static_cast<uint32_t>(std::max(last, 1));
}

bool CMatchdayTablesScreen::ShowStandings(CPxlDialog* parent, CCompetition* league, uint16_t group, uint16_t team)
{
    // League() casts this member, so it has to be set before the next line.
    competition = league;
    CRoundRobinLeague* rr = League();
    if (!rr)
        return false;
    highlightedTeam = team;
    // Rows are fixed per league; a league that outgrew them is not shown.
    const int clubs = rr->GetTeamCount();
    if (clubs > rules.rows || clubs > kMaxRows || (rules.virtualLeague && clubs < 1))
        return false;
    // A national league gets its full set of rows even with fewer clubs; the fills then write just
    // as many rows as there are clubs.
    rowCount = rules.virtualLeague ? clubs : rules.rows;

    if (!CreatePanel(parent, rules.virtualLeague ? 18 * clubs + 18 : 389, kMatchdayTablesCaptionPlaces))
        return false;
    if (rules.marks != EMatchdayMarks::None)
        LoadMarkIcons(icons, iconMasks);
    // These marks belong to places and not to clubs, so making them once is enough. First-level
    // marks depend on who stands where and are rebuilt by FillLeagueTable.
    if (rules.marks == EMatchdayMarks::SecondLevel)
        for (int k = 0; k < kPromotionMarks; ++k)
            if (!CreatePlaceMark(promotionMarks[k], panel, k + 1, "PROMOTION", EMarkIcon::Up, kMarkLight, icons,
                                 iconMasks, false))
                return false;

    const uint32_t last = LastSelectableMatchday();
    // The bar's Create shows round 1, which this object answers at once: the
    // shown matchday is still 1, and the rows do not exist yet.
    if (!selector.Create(parent, CPunto(98, 118), rules.title, this, 1, rules.virtualLeague ? 42 : last))
        return false;
    for (int i = 0; i < rowCount; ++i)
        CreateRow(rows[i], EStandingsLayout::Standard, i, rowCount, RowTop(i, rowCount, rules.virtualLeague), this);
    // No matchday is 0, so the FillTableAt below passes its guard even when last is 1, the value
    // shownMatchday held while the bar was created.
    shownMatchday = 0;
    selector.SetLastRound(last);
    FillTableAt(last);
    shownParent = parent;
    shownGroup = group;
    return true;
}

void CMatchdayTablesScreen::FillTableAt(uint32_t r)
{
    CRoundRobinLeague* league = League();
    if (!league || r < 1 || r > static_cast<uint32_t>(std::max(league->MatchdayCount(), 0)))
        return;
    if (r == shownMatchday)
        return;
    // Stored before the bar is told: its callback enters here again with the same r, and with the
    // old value still in place the two would call each other without end.
    shownMatchday = r;
    // The bar calls back with r, which the guard above ends.
    selector.SetRound(r);
    if (rules.virtualLeague)
        FillVirtualTable(r);
    else
        FillLeagueTable(r);
}

void CMatchdayTablesScreen::SetRow(int i, const CStandingsRowData& data)
{
    if (i < 0 || i >= rowCount || !rows[i])
        return;
    CStandingsRow& row = *rows[i];
    row.SetRow(data);
    // Team 0 stands for no club, so an empty row is not highlighted even when highlightedTeam is 0
    // too.
    const uint8_t own = data.team != 0 && data.team == highlightedTeam ? 1 : 0;
    if (row.ownTeam != own) {
        row.ownTeam = own;
        row.Invalidate(false);
    }
}

void CMatchdayTablesScreen::FillLeagueTable(uint32_t asked)
{
    CRoundRobinLeague* league = League();
    // The number asked for is cut to what is complete and over. If 8 is asked, index 5 is the last
    // complete and that matchday ends after today, r becomes 6 and then 5. It can reach 0, which
    // shows the opening order without results.
    int r = std::min(static_cast<int>(asked), league->GetLastCompleteMatchday() + 1);
    if (r >= 1 && gCurrentDate < league->GetMatchdayEndDate(r - 1))
        --r;
    const int clubs = std::min(league->GetTeamCount(), rowCount);
    CLista<uint16_t> order;
    order.SetSize(rowCount);
    for (int i = 0; i < rowCount; ++i)
        order.items[i] = league->GetTeam(static_cast<uint32_t>(i));

    if (r == 0) {
        CLista<uint16_t> start;
        league->GetTeamsAtMatchday(&start, 0);
        for (int i = 0; i < clubs && i < start.count; ++i) {
            CStandingsRowData record;
            record.team = start.items[i];
            SetRow(i, record);
        }
    } else {
        // The order one matchday earlier, for the trends. With indexes from 0, r = 5 gives r - 2 =
        // 3, which is matchday 4.
        CLista<uint16_t> previous;
        if (r == 1) {
            previous.SetSize(league->GetTeamCount());
            for (int i = 0; i < previous.count; ++i)
                previous.items[i] = league->GetTeam(static_cast<uint32_t>(i));
        } else
            league->GetTeamsAtMatchday(&previous, r - 2);
        // Every match played before the matchday's end counts, early ones of
        // later matchdays too.
        const CGameDate cutOff = league->GetMatchdayEndDate(r - 1);
        std::vector<CMatchRecord*> counted;
        for (size_t m = 0; m < league->matches.size() && m < league->dates.size(); ++m)
            for (size_t k = 0; k < league->matches[m].size() && k < league->dates[m].size(); ++k)
                if (league->matches[m][k].played && league->dates[m][k] < cutOff)
                    counted.push_back(&league->matches[m][k]);
        // The table takes 16-bit counts and reads teams and keys as parallel arrays, so their
        // lengths must agree. When a check fails, the rows keep their former contents and the
        // marks are not rebuilt.
        if (counted.empty() || counted.size() > 0xFFFF || league->teams.count != league->GetTeamCount() ||
            league->keys.count != league->teams.count)
            return;
        CFairPlayStandings table(static_cast<uint16_t>(league->GetTeamCount()), static_cast<uint16_t>(counted.size()));
        table.Fill(league->teams.items, league->keys.items, counted.data());
        table.Sort(order.items);
        for (int p = 0; p < clubs; ++p) {
            const uint16_t team = order.items[p];
            uint32_t trend = kLevel;
            if (r > 1 && !TrendAgainst(previous, team, p, trend))
                return;
            SetRow(p, Figures(table, team, trend));
        }
    }
    if (rules.marks == EMatchdayMarks::FirstLevel)
        BuildFirstLevelMarks(order);
}

void CMatchdayTablesScreen::FillVirtualTable(uint32_t asked)
{
    CRoundRobinLeague* league = League();
    const int complete = league->GetLastCompleteMatchday() + 1;
    // No dates are looked at here. With 12 asked and 7 complete, the table is that of matchday 7.
    const int r = std::max(std::min(static_cast<int>(asked), complete), 1);
    const CLista<uint16_t>& teams = league->teams;
    const int clubs = std::min(teams.count, rowCount);
    if (complete == 0) {
        for (int i = 0; i < clubs; ++i) {
            CStandingsRowData record;
            record.team = teams.items[i];
            SetRow(i, record);
        }
        return;
    }
    if (league->keys.count != teams.count)
        return;
    // The matches of the first n matchdays, played or not: the tables count
    // only the played ones.
    auto matchesUpTo = [&](int n) {
        std::vector<CMatchRecord*> list;
        for (int m = 0; m < n && m < static_cast<int>(league->matches.size()); ++m)
            for (CMatchRecord& record : league->matches[static_cast<size_t>(m)])
                list.push_back(&record);
        return list;
    };
    const uint16_t n = static_cast<uint16_t>(teams.count);
    std::vector<uint16_t> previous;
    if (r > 1) {
        const std::vector<CMatchRecord*> before = matchesUpTo(r - 1);
        CStandingsTable table(n, static_cast<uint16_t>(before.size()));
        table.Fill(teams.items, league->keys.items, before.data());
        // A copy is sorted, because teams.items has to stay in step with keys.items for the second
        // table.
        previous.assign(teams.items, teams.items + n);
        table.Sort(previous.data());
    }
    const std::vector<CMatchRecord*> upTo = matchesUpTo(r);
    CHeadToHeadStandings table(n, static_cast<uint16_t>(upTo.size()));
    table.Fill(teams.items, league->keys.items, upTo.data());
    std::vector<uint16_t> order(teams.items, teams.items + n);
    table.Sort(order.data());
    for (int p = 0; p < clubs; ++p) {
        const uint16_t team = order[static_cast<size_t>(p)];
        uint32_t trend = kLevel;
        if (r > 1) {
            const auto at = std::find(previous.begin(), previous.end(), team);
            if (at == previous.end())
                return;
            const int q = static_cast<int>(at - previous.begin());
            // A club fifth before (q = 4) and third now (p = 2) gets 0, for a climb; a p larger
            // than q gives 2, for a fall.
            trend = p < q ? 0 : (p == q ? 1 : 2);
        }
        SetRow(p, Figures(table, team, trend));
    }
}

bool CMatchdayTablesScreen::AddLevelMark(int place, const char* text, EMarkIcon icon)
{
    return AddMark(place, text, icon, icon == EMarkIcon::Down ? kMarkOrange : kMarkLight, true);
}

void CMatchdayTablesScreen::BuildFirstLevelMarks(const CLista<uint16_t>& order)
{
    ClearMarks();
    for (int place = 1; place <= rules.euroCupPlaces; ++place)
        AddLevelMark(place, "Euro. Cup", EMarkIcon::EuroCup);

    // 0 too in the virtual mode, which registers no European competition.
    const uint16_t holder = FinishedValdoriaCupWinner();
    uint16_t qualifiers[3] = {};
    if (rules.trophyQualifiers)
        if (auto* league = dynamic_cast<CBundesliga1*>(competition))
            for (int i = 0; i < 3; ++i)
                qualifiers[i] = league->GetEuropeanPlace(i);
    int trophies = 0;
    // Starts below the fixed places, with p counted from 0. In Division 1 with the cup holder
    // fifth, places 4 and 6 get the Trophy mark, place 5 the Euro. Cup mark, and places 16 to 18
    // are relegated. A holder inside the fixed places changes nothing.
    for (int p = rules.euroCupPlaces; p < 18 && p < order.count; ++p) {
        const uint16_t team = order.items[p];
        // While the first recorded qualifier is 0, table order alone decides. After that, a club
        // not among the three is passed over and the Trophy mark goes to a later place.
        const bool qualifier =
            !rules.trophyQualifiers || qualifiers[0] == 0 ||
            (team != 0 && std::find(std::begin(qualifiers), std::end(qualifiers), team) != std::end(qualifiers));
        // Tested first, so the holder neither uses up one of the two Trophy marks nor shows as
        // relegated.
        if (holder != 0 && team == holder)
            AddLevelMark(p + 1, "Euro. Cup", EMarkIcon::EuroCup);
        else if (trophies < 2 && qualifier) {
            // Counted only when the mark was made, so a failed one leaves its turn to the next
            // club.
            if (AddLevelMark(p + 1, "Valdor. Tr.", EMarkIcon::Trophy))
                ++trophies;
        } else if (p >= 15)
            AddLevelMark(p + 1, "RELEGATED", EMarkIcon::Down);
    }
}

const char* CMatchdayTablesScreen::MarkAt(int place) const
{
    // The first-level marks are found through the panel; the promotion marks are this screen's own
    // controls and need a search of their own.
    if (const CPxlButtonControl* mark = CStandingsPanel::MarkAt(place))
        return mark->GetText();
    for (const CPxlStaticControl& mark : promotionMarks)
        if (IsMarkAt(mark, place))
            return mark.GetText();
    return nullptr;
}

void CMatchdayTablesScreen::ShowMatchList(uint16_t team, int32_t kind)
{
    CRoundRobinLeague* league = League();
    const uint32_t matchday = shownMatchday;
    if (!league || matchday == 0)
        return;
    // The national leagues count a match by its date, up to the day after
    // the matchday's last match; the virtual league by where it is filed.
    const bool dated = !rules.virtualLeague;
    const CGameDate cutOff = dated ? league->GetMatchdayEndDate(static_cast<int>(matchday) - 1) : CGameDate();
    // As an unsigned number a negative kind becomes huge, -1 turning into 4294967295, so the one
    // comparison below rejects both ends.
    const auto k = static_cast<uint32_t>(kind);
    if (k >= kMatchListKinds)
        return;
    ShowLeagueMatchList(shownParent, team, k, static_cast<int32_t>(matchday), CGameDate(),
                        dated ? ListByDate(*league, team, k, cutOff) : ListByRound(*league, team, k, matchday));
}
