/*
 * Runs one season of an English league from a fixed fixture list. SetTeams sizes the lists and
 * draws the clubs' keys, and CopyFixtures then fills matches and matchDates, where entry i of one
 * belongs to entry i of the other. Weeks and matchdays are derived from those dates. PlayDay
 * prepares or plays what falls on a date and then renews the two stored table orders. Other
 * standings, points, results and awards are worked out from the match records whenever they are
 * asked for, so the records are the state that counts.
 */
#include "manager/competitions/england_italy/EnglishLeagueBase.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/engine/TeamPlace.h"
#include "manager/competitions/engine/StandingsTable.h"
#include "manager/competitions/england_italy/BinaryInsertion.h"
#include "manager/competitions/spain_france_germany/LeagueFormScores.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Text.h"

namespace {

constexpr uint16_t kEnglishLeagueBaseKeyRange = 10001; // draw keys 0..10000
// Lies outside the range of drawn keys, so an entry still waiting for its draw can't be mistaken
// for a drawn one.
constexpr uint16_t kKeyNotDrawn = 10002;
constexpr int kDaysPerWeek = 7;
constexpr int kGoalkeeperSlot = 1;
constexpr int32_t kLeagueMatchSubstitutes = 5;
constexpr uint32_t kLeagueContextBits = 0x10 | 0x40;
constexpr int kWinPoints = 3;
constexpr int kDrawPoints = 1;

// Gate levels by the stage of the season: the first two thirds of the weeks,
// then up to the last week, then the last week.
constexpr int32_t kGateEarly = 75;
constexpr int32_t kGateLate = 85;
constexpr int32_t kGateLastWeek = 95;

constexpr const char* kPositionLabels[] = {
    "POS 1",  "POS 2",  "POS 3",  "POS 4",  "POS 5",  "POS 6",  "POS 7",  "POS 8",
    "POS 9",  "POS 10", "POS 11", "POS 12", "POS 13", "POS 14", "POS 15", "POS 16",
    "POS 17", "POS 18", "POS 19", "POS 20", "POS 21", "POS 22", "POS 23", "POS 24",
};
constexpr int kPositionLabelCount = static_cast<int>(std::size(kPositionLabels));

constexpr uint32_t kLeagueColours[14] = {
    0xa6caf0, 0x000000, 0x000080, 0xffffff, 0xc8dcf0, 0x000000, 0x7593bb,
    0x1e3462, 0xa0b4c8, 0x3b5582, 0xffffff, 0xffffff, 0x7593bb, 0x000080,
};

// Pictures; the paths are the system's own names.
constexpr const char* kBadgeMedium = "Graficos\\copas\\med\\league med.bmp";
constexpr const char* kBadgeMini = "Graficos\\copas\\mini\\league mini.bmp";
constexpr const char* kBadgeBig = "Graficos\\copas\\big\\league big.bmp";
constexpr const char* kCalendarMini = "Graficos\\copas\\calendario\\mini\\league calendario.bmp";
constexpr const char* kCalendarBig = "Graficos\\copas\\calendario\\big\\league calendario big.bmp";
constexpr const char* kResults = "Graficos\\copas\\resultado_competiciones\\r_league.bmp";
constexpr const char* kChampionBackground = "graficos\\ingles\\campeon\\ligaing_ING_fon.jpg";

// The limit is five; the shared message named six, the English one names
// the limit it enforces.
constexpr int kSigningLimit = 5;
constexpr const char* kSigningMessage = "It is not possible to sign more than 5 non european players.";
constexpr int kPlayingLimit = 4;
constexpr const char* kPlayingMessage = "It is not possible to play more than 4 non european players.";

bool HasTeam(const CMatchRecord& r, uint16_t team) { return r.homeTeam == team || r.awayTeam == team; }

// Points of the team in one played record, by its winner.
int PointsOf(const CMatchRecord& r, uint16_t team)
{
    // Winner 0 is a draw, 1 the home side and anything else the away side. For an away club that
    // won, both sides of the comparison are false, so they are equal and it gets 3 points. The
    // club must have played in the match: an outsider would be treated as the away side.
    const int winner = r.GetWinner();
    if (winner == 0)
        return kDrawPoints;
    const bool homeWon = winner == 1;
    return (homeWon == (r.homeTeam == team)) ? kWinPoints : 0;
}

// Played records per club over a league's records, counted in one walk and
// brought up to date as the day's matches are played: the day asks it for
// every match. Ok() is false when more clubs turn up than it holds.
class CPlayedTally {
public:
    explicit CPlayedTally(const CLista<CMatchRecord>& matches)
    {
        for (int i = 0; i < matches.count && ok; ++i)
            if (matches.items[i].played)
                Add(matches.items[i]);
    }
    bool Ok() const { return ok; }
    void Add(const CMatchRecord& r)
    {
        if (int* home = Slot(r.homeTeam))
            ++*home;
        // A record naming the same club twice counts once, as it does in GetPlayed, which
        // PlayDay's assert compares with this tally.
        if (r.awayTeam != r.homeTeam)
            if (int* away = Slot(r.awayTeam))
                ++*away;
    }
    int Of(uint16_t team)
    {
        const int* n = Slot(team);
        return n ? *n : 0;
    }

private:
    // Finds the club's bucket by open addressing and makes one with count 0 if there is none, so
    // even a question through Of takes up a place. Ids 5 and 133 both start at bucket 5, since 133
    // & 127 is 5, and the later one moves on to bucket 6. The mask needs kSlots to be a power of
    // two.
    int* Slot(uint16_t team)
    {
        uint32_t b = team & (kSlots - 1);
        while (used[b] && keys[b] != team)
            b = (b + 1) & (kSlots - 1);
        if (!used[b]) {
            // The table stops at half full: 64 clubs fit and the 65th clears ok. Free buckets
            // therefore remain, and the probing loop above needs one to end when a club isn't
            // there.
            if (taken * 2 >= kSlots) {
                ok = false;
                return nullptr;
            }
            ++taken;
            used[b] = true;
            keys[b] = team;
            counts[b] = 0;
        }
        return &counts[b];
    }

    static constexpr uint32_t kSlots = 128;
    // Keys and counts start without values. They are read only where used is true, and Slot writes
    // both when it sets that flag.
    uint16_t keys[kSlots];
    int counts[kSlots];
    bool used[kSlots] = {};
    uint32_t taken = 0;
    bool ok = true;
};

bool InMonth(const CGameDate& d, int month, int year) { return d.month == month && d.year == year; }

struct CTeamSortEntry {
    char name[256];
    uint16_t id;
};

int Compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

} // namespace

// --- life -------------------------------------------------------------------

CEnglishLeagueBase::CEnglishLeagueBase(const uint32_t& staticId, const CEnglishLeagueData& leagueData)
    : CCompetition(staticId), catalogue(FindCatalogueEntry(staticId)), data(leagueData), swap(leagueData.swapPrefix)
{
}

CEnglishLeagueBase::~CEnglishLeagueBase() = default;

// Sizes every per-club and per-match list from teamCount, or empties them all when free is true.
// The lists must come out the same length because later code walks them with one index. Earlier
// dates, weeks and the teamsSet mark are dropped in both cases.
bool CEnglishLeagueBase::AllocateRounds(bool free)
{
    int fixtures = 0;
    if (free) {
        weekCount = kUnknownCount;
        teamCount = 0;
    } else {
        if (teamCount < 2) {
            // The qualified call stays in this class. A plain call would go to a derived class's
            // override, which may itself be what called this step.
            CEnglishLeagueBase::AllocateRounds(true);
            return false;
        }
        // Each pair of clubs meets twice: 24 clubs give 12 * 2 * 23 = 552 matches and 20 clubs
        // give 380.
        fixtures = (teamCount / 2) * 2 * (teamCount - 1);
    }
    matchCount = fixtures;
    matchdayCount = kUnknownCount;
    weekCount = kUnknownCount;
    teamsSet = 0;
    teams.SetSize(teamCount);
    drawKeys.SetSize(teamCount);
    spareTeamValues.SetSize(teamCount);
    matchdayDates.RemoveAll();
    weekEndDates.RemoveAll();
    matches.SetSize(fixtures);
    matchDates.SetSize(fixtures);
    if (free) {
        // Nothing of a released season answers for its clubs any more.
        alphabeticalTeams.RemoveAll();
        tableOrder.RemoveAll();
        matchdayTableOrder.RemoveAll();
        return true;
    }
    // A list that didn't reach its size shows in its count. The whole season is then released, so
    // no caller sees lists of different lengths.
    if (teams.count != teamCount || drawKeys.count != teamCount || spareTeamValues.count != teamCount ||
        matches.count != fixtures || matchDates.count != fixtures) {
        CEnglishLeagueBase::AllocateRounds(true);
        return false;
    }
    return true;
}

bool CEnglishLeagueBase::SetTeams(uint16_t count, const uint16_t* ids)
{
    // AllocateRounds reads teamCount for its sizes, so the count has to be stored before the call.
    teamCount = count;
    if (!AllocateRounds(false))
        return false;
    if (teams.count != count || drawKeys.count != count || !ids || count < 2) {
        // Called without the class name, so a derived class releases its own part of the season as
        // well.
        AllocateRounds(true);
        return false;
    }
    for (int i = 0; i < count; ++i)
        teams.items[i] = ids[i];

    for (int i = 0; i < count; ++i)
        drawKeys.items[i] = kKeyNotDrawn;
    // Draws again until the key differs from those of the clubs before it, so no two clubs share
    // one. The loop can end only while there are no more clubs than the 10001 possible keys.
    for (int i = 0; i < count; ++i) {
        bool taken = true;
        while (taken) {
            drawKeys.items[i] = static_cast<uint16_t>(RandomBelow(kEnglishLeagueBaseKeyRange));
            taken = false;
            for (int j = 0; j < i && !taken; ++j)
                taken = drawKeys.items[j] == drawKeys.items[i];
        }
    }

    // The names are compared in upper case, so letter case doesn't affect the order. A club that
    // isn't found, or has no name, gets an empty text and sorts to the front.
    CLista<CTeamSortEntry> entries(count);
    for (int i = 0; i < count; ++i) {
        const CTeam* team = gTeamTable.FindById(teams.items[i]);
        const char* name = team && team->name ? team->name : "";
        std::snprintf(entries.items[i].name, sizeof entries.items[i].name, "%s", name);
        plat::CharUpperText(entries.items[i].name);
        entries.items[i].id = teams.items[i];
    }
    BinaryInsertionSort(entries.items, entries.count, [](const CTeamSortEntry& a, const CTeamSortEntry& b) {
        return Compare(std::strcmp(a.name, b.name), 0);
    });
    alphabeticalTeams.SetSize(count);
    for (int i = 0; i < count; ++i)
        alphabeticalTeams.items[i] = entries.items[i].id;

    // Until the first table is worked out, both stored orders show the clubs as they were handed
    // in.
    tableOrder = teams;
    matchdayTableOrder = teams;
    teamsSet = 1;
    return true;
}

bool CEnglishLeagueBase::AreTeamsSet() const { return teamsSet != 0; }

// Fills the records in list order, stopping at the size AllocateRounds gave, so SetTeams has to
// come first. CopyFixtureDates walks the same list and leaves out the same pairs, which is what
// keeps record i and date i together.
void CEnglishLeagueBase::CopyFixtures()
{
    int i = 0;
    for (const CFixtureDay& day : data.fixtures)
        for (const TeamPair& pair : day.pairs) {
            // A home club of 0 marks an unused place in the day's row of pairs.
            if (pair.home == 0 || i >= matches.count)
                continue;
            CMatchRecord& r = matches.items[i++];
            r.homeTeam = pair.home;
            r.awayTeam = pair.away;
            r.venue = pair.home;
        }
    CopyFixtureDates();
}

void CEnglishLeagueBase::CopyFixtureDates()
{
    int i = 0;
    for (const CFixtureDay& day : data.fixtures)
        for (const TeamPair& pair : day.pairs)
            if (pair.home != 0 && i < matchDates.count)
                matchDates.items[i++] = SeasonDate(day.day, day.month, day.year);
    // The matchday list is derived from the dates just replaced. The mark makes GetMatchdayCount
    // build it again at the next question.
    matchdayCount = kUnknownCount;
    matchdayDates.RemoveAll();
    BuildWeekList();
}

// Lists the Saturdays on which the weeks end. An end date is exclusive: a match on that Saturday
// belongs to the following week. With the first match on Saturday the 1st of a month and the last
// on Saturday the 29th, the ends are the 8th, 15th, 22nd, 29th and the Saturday after, five weeks
// in all.
void CEnglishLeagueBase::BuildWeekList()
{
    weekEndDates.RemoveAll();
    weekCount = 0;
    if (matchDates.count == 0)
        return;
    CGameDate first = matchDates.items[0];
    CGameDate last = matchDates.items[0];
    // The earliest and latest dates are searched for, so the weeks don't depend on the fixture
    // list being in date order.
    for (int i = 1; i < matchDates.count; ++i) {
        if (matchDates.items[i] < first)
            first = matchDates.items[i];
        if (last < matchDates.items[i])
            last = matchDates.items[i];
    }
    if (!first.IsValid() || !last.IsValid())
        return;
    while (!first.IsSaturday())
        first.PreviousDay();
    // Moves on at least one day, even from a Saturday, because a last match on a Saturday needs a
    // week that ends after it.
    do
        last.NextDay();
    while (!last.IsSaturday());
    for (CGameDate end = first.AddDays(kDaysPerWeek); !(last < end); end.AddDays(kDaysPerWeek))
        weekEndDates.Add(end);
    weekCount = weekEndDates.count;
}

// --- names and pictures -----------------------------------------------------

const CCompetitionTypeRecord* CEnglishLeagueBase::GetTypeRecord() const
{
    return catalogue ? &catalogue->type : CCompetition::GetTypeRecord();
}

char* CEnglishLeagueBase::GetName(char* buffer, uint32_t size) const
{
    return CopyText(GetNameText(), buffer, size);
}

const char* CEnglishLeagueBase::GetNameText() const { return catalogue ? catalogue->longName : ""; }

char* CEnglishLeagueBase::GetShortName(char* buffer, uint32_t size) const
{
    return CopyText(GetShortNameText(), buffer, size);
}

const char* CEnglishLeagueBase::GetShortNameText() const { return catalogue ? catalogue->shortName : ""; }

char* CEnglishLeagueBase::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    return (size > 0 && group == 0) ? GetName(buffer, size) : nullptr;
}

char* CEnglishLeagueBase::GetRoundName(uint16_t, const CGameDate* date, char* buffer, uint32_t size) const
{
    // A day without a league fixture has no round name. FindTeamMatch takes the null as a failure.
    // Weeks count from 0 inside the class and from 1 in the text.
    if (!date || !IsMatchDate(*date))
        return nullptr;
    char name[32];
    std::snprintf(name, sizeof name, "Week %d", GetWeekOfDate(*date) + 1);
    return CopyText(name, buffer, size);
}

const char* CEnglishLeagueBase::GetRoundUnitName(uint32_t) const { return "Week"; }
const char* CEnglishLeagueBase::GetRoundUnitPluralName(uint32_t) const { return "Weeks"; }
bool CEnglishLeagueBase::HasLegend(uint32_t) const { return true; }
const char* CEnglishLeagueBase::GetBadgeMediumPath(uint32_t) const { return kBadgeMedium; }
const char* CEnglishLeagueBase::GetBadgeMiniPath(uint32_t) const { return kBadgeMini; }
const char* CEnglishLeagueBase::GetBadgeBigPath(uint32_t) const { return kBadgeBig; }
const char* CEnglishLeagueBase::GetCalendarMiniPath(uint32_t) const { return kCalendarMini; }
const char* CEnglishLeagueBase::GetCalendarBigPath(uint32_t) const { return kCalendarBig; }
const char* CEnglishLeagueBase::GetResultsPicturePath(uint32_t) const { return kResults; }
const char* CEnglishLeagueBase::GetChampionBackgroundPath(uint32_t) const { return kChampionBackground; }

CCompetitionColours* CEnglishLeagueBase::GetColours(CCompetitionColours* out) const
{
    std::memcpy(out->rgb, kLeagueColours, sizeof kLeagueColours);
    return out;
}

const char* EnglishPositionLabel(int position, int teams)
{
    // The label is held within the table: with 20 clubs, position 23 reads "POS 20" and position
    // -1 reads "POS 1". With no clubs last would be -1, and std::clamp needs its upper bound not
    // to be below its lower one, hence the std::max.
    const int last = std::min(teams, kPositionLabelCount) - 1;
    return kPositionLabels[std::clamp(position, 0, std::max(last, 0))];
}

// --- teams, dates and fixtures ---------------------------------------------

uint16_t CEnglishLeagueBase::SetFileNumber(uint16_t number) { return swap.SetNumber(number); }
int CEnglishLeagueBase::GetTeamCount() const { return teamCount; }

// The index runs through the clubs in alphabetical order, not in table order. GetPointsTable fills
// its entries by the same index, so the two must stay in step.
uint16_t CEnglishLeagueBase::GetTeam(uint32_t index) const
{
    return index < static_cast<uint32_t>(alphabeticalTeams.count) ? alphabeticalTeams.items[index] : 0;
}

bool CEnglishLeagueBase::TakesPart(uint16_t team) const { return ListHasTeam(teams.items, teams.count, team); }
int CEnglishLeagueBase::GetGroupCount() const { return 1; }
int CEnglishLeagueBase::GetGroupTeamCount(uint16_t group) const { return group == 0 ? teamCount : 0; }

uint16_t CEnglishLeagueBase::GetGroupTeam(uint16_t group, uint32_t index) const
{
    return group == 0 ? GetTeam(index) : 0;
}

bool CEnglishLeagueBase::IsTeamInGroup(uint16_t group, uint16_t team) const
{
    return group == 0 && TakesPart(team);
}

bool CEnglishLeagueBase::IsMatchDate(CGameDate date) const
{
    // NextOnDate answers the end of its range when nothing falls on the date, so anything below
    // the count is a match.
    return NextOnDate(matchDates.items, 0, matchDates.count, date) < matchDates.count;
}

bool CEnglishLeagueBase::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    if (!date)
        return false;
    const int n = std::min(matchDates.count, matches.count);
    for (int i = NextOnDate(matchDates.items, 0, n, *date); i < n; i = NextOnDate(matchDates.items, i + 1, n, *date))
        if (HasTeam(matches.items[i], team))
            return true;
    return false;
}

// The answer is true only when the match is found and its round name could be written. If the name
// fails, match is set to null; if the club has no match that day, match isn't touched.
bool CEnglishLeagueBase::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                       uint32_t size)
{
    if (!date)
        return false;
    const int n = std::min(matchDates.count, matches.count);
    for (int i = NextOnDate(matchDates.items, 0, n, *date); i < n; i = NextOnDate(matchDates.items, i + 1, n, *date)) {
        if (!HasTeam(matches.items[i], team))
            continue;
        const bool named = GetRoundName(0, date, roundName, size) != nullptr;
        if (match)
            *match = named ? &matches.items[i] : nullptr;
        return named;
    }
    return false;
}

// There is one round date for each match, not for each day, so the index of GetRoundDate is also
// the index of the record.
int CEnglishLeagueBase::GetRoundDateCount() const { return matchCount; }

CGameDate* CEnglishLeagueBase::GetRoundDate(int index)
{
    return (index >= 0 && index < matchDates.count) ? &matchDates.items[index] : nullptr;
}

int CEnglishLeagueBase::GetNonEuSigningLimit() const { return kSigningLimit; }
const char* CEnglishLeagueBase::GetNonEuSigningMessage() const { return kSigningMessage; }
int CEnglishLeagueBase::GetNonEuPlayingLimit() const { return kPlayingLimit; }
const char* CEnglishLeagueBase::GetNonEuPlayingMessage() const { return kPlayingMessage; }
bool CEnglishLeagueBase::HasFixedSquadNumbers() const { return true; }

bool CEnglishLeagueBase::IsForeignNationality(uint16_t country) const { return !IsCountryInGroupA(country); }

uint16_t CEnglishLeagueBase::GetChampion() { return champion; }
uint16_t CEnglishLeagueBase::GetRunnerUp() { return runnerUp; }

// The league itself has no dates beyond its fixtures. A class with deciding matches or play-offs
// overrides this, and GetFirstDate and GetLastDate then take its dates in.
int CEnglishLeagueBase::GetExtraDates(CGameDate (&)[kMaxExtraDates]) const { return 0; }

CGameDate CEnglishLeagueBase::GetFirstDate()
{
    // Takes the first entry as the earliest league date, and GetLastDate the last entry as the
    // latest, so both rely on the order of the fixture list. Extra dates can only widen the span.
    CGameDate first = matchDates.count > 0 ? matchDates.items[0] : CGameDate();
    CGameDate more[kMaxExtraDates];
    const int n = GetExtraDates(more);
    for (int i = 0; i < n; ++i)
        if (more[i] < first)
            first = more[i];
    return first;
}

CGameDate CEnglishLeagueBase::GetLastDate()
{
    CGameDate last = matchDates.count > 0 ? matchDates.items[matchDates.count - 1] : CGameDate();
    CGameDate more[kMaxExtraDates];
    const int n = GetExtraDates(more);
    for (int i = 0; i < n; ++i)
        if (last < more[i])
            last = more[i];
    return last;
}

bool CEnglishLeagueBase::IsSeasonComplete()
{
    // Only the last record is looked at, so the answer holds as long as the match at the end of
    // the list is the last to be played. An empty season is never complete.
    return matches.count > 0 && matches.items[matches.count - 1].played;
}

bool CEnglishLeagueBase::IsAfterEnd(const CGameDate* date)
{
    if (!date || !IsSeasonComplete())
        return false;
    const CGameDate last = GetLastDate();
    return last < *date;
}

int CEnglishLeagueBase::GetMatchCount() const { return matchCount; }
int CEnglishLeagueBase::GetWeekCount() const { return weekEndDates.count; }

CGameDate CEnglishLeagueBase::GetWeekEndDate(int week) const
{
    return (week >= 0 && week < weekEndDates.count) ? weekEndDates.items[week] : CGameDate();
}

// Answers the first week that ends after the date, so a Saturday on which a week ends already
// counts to the next one. A date before the season gives week 0, a date after it the last week,
// and a season without weeks gives -1.
int CEnglishLeagueBase::GetWeekOfDate(const CGameDate& date) const
{
    for (int w = 0; w < weekEndDates.count; ++w)
        if (DateKey(date) < DateKey(weekEndDates.items[w]))
            return w;
    return weekEndDates.count - 1;
}

// Finds the first unplayed match in list order and answers the week before its own. If that match
// lies in week 5 the answer is 4; in week 0 it is -1, meaning no week is complete. With everything
// played it is the last week.
int CEnglishLeagueBase::GetLastCompleteWeek() const
{
    const int weeks = GetWeekCount();
    for (int i = 0; i < matches.count && i < matchDates.count; ++i) {
        if (matches.items[i].played)
            continue;
        const CGameDate& date = matchDates.items[i];
        for (int w = 0; w < weeks; ++w) {
            const CGameDate end = weekEndDates.items[w];
            if (!(date < end))
                continue; // not this week, wherever it starts
            CGameDate start = end;
            start.AddDays(-kDaysPerWeek);
            if (!(date < start))
                return w - 1;
        }
        return weeks - 1;
    }
    return weeks - 1;
}

// Counts the distinct match dates and builds their sorted list on first use, keeping it until the
// count is marked unknown again. Other methods call this before they read matchdayDates, since the
// list may be empty until then.
int CEnglishLeagueBase::GetMatchdayCount()
{
    if (matchdayCount == kUnknownCount) {
        matchdayDates.RemoveAll();
        for (int i = 0; i < matchDates.count; ++i) {
            bool known = false;
            for (int k = 0; k < matchdayDates.count && !known; ++k)
                known = matchdayDates.items[k] == matchDates.items[i];
            if (!known)
                matchdayDates.Add(matchDates.items[i]);
        }
        BinaryInsertionSort(matchdayDates.items, matchdayDates.count, [](const CGameDate& a, const CGameDate& b) {
            return a < b ? -1 : (b < a ? 1 : 0);
        });
        matchdayCount = matchdayDates.count;
    }
    return matchdayCount;
}

CGameDate CEnglishLeagueBase::GetMatchdayDate(int matchday)
{
    const int days = GetMatchdayCount();
    if (days <= 0)
        return CGameDate();
    // A matchday outside the season reads as the nearest one, so -1 gives the first date. Callers
    // that use -1 for no matchday have to test for it before they ask.
    return matchdayDates.items[std::clamp(matchday, 0, days - 1)];
}

// Answers the latest matchday on or before the date. A day between matchdays 3 and 4 gives 3, and
// a day before the first matchday gives 0.
int CEnglishLeagueBase::GetMatchdayOfDate(const CGameDate& date)
{
    const int days = GetMatchdayCount();
    int last = 0;
    for (int k = 0; k < days; ++k)
        if (!(date < matchdayDates.items[k]))
            last = k;
    return last;
}

// Works like GetLastCompleteWeek but by match date: an unplayed match on matchday k makes k - 1
// the answer, and -1 means that not even the first is complete.
int CEnglishLeagueBase::GetLastCompleteMatchday()
{
    const int days = GetMatchdayCount();
    for (int i = 0; i < matches.count && i < matchDates.count; ++i) {
        if (matches.items[i].played)
            continue;
        for (int k = 0; k < days; ++k)
            if (matchdayDates.items[k] == matchDates.items[i])
                return k - 1;
        return days - 1;
    }
    return days - 1;
}

// --- the day ----------------------------------------------------------------

bool CEnglishLeagueBase::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date)
        return false;
    const int week = GetWeekOfDate(*date);
    const int weeks = GetWeekCount();
    bool handled = false;
    std::optional<CPlayedTally> played; // counted at the day's first match
    const int dated = std::min(matches.count, matchDates.count);
    for (int i = NextOnDate(matchDates.items, 0, dated, *date); i < dated;
         i = NextOnDate(matchDates.items, i + 1, dated, *date)) {
        CMatchRecord& r = matches.items[i];
        // A match already played is passed over, so a second call for the same date doesn't play
        // it again and doesn't report it as handled.
        if (r.played)
            continue;
        handled = true;
        if (prepareOnly) {
            // With 46 weeks the first limit is 92 / 3 = 30: weeks 0 to 29 use the early level, 30
            // to 44 the late one and week 45 the last. Weeks count from 0, which is why the last
            // is weeks - 1.
            const int32_t gate = week < (2 * weeks) / 3 ? kGateEarly : (week < weeks - 1 ? kGateLate : kGateLastWeek);
            r.ComputeGate(gate, -1, -1, -1);
            gMatchContext |= kLeagueContextBits;
        } else {
            // These fields describe the match in progress while Play runs, so they have to be set
            // before it. Only playingNow is cleared afterwards; the clubs, ground and matchday
            // keep the values of the last match played.
            playingNow = 1;
            currentHome = r.homeTeam;
            currentAway = r.awayTeam;
            currentVenue = r.venue;
            if (!played)
                played.emplace(matches);
            // The match number is the home club's played matches plus one. When the tally couldn't
            // hold all the clubs, the number comes from a full walk over the records instead.
            const int before = played->Ok() ? played->Of(r.homeTeam) : GetPlayed(r.homeTeam);
            currentMatchday = static_cast<uint32_t>(before + 1);
            assert(int(currentMatchday) == GetPlayed(r.homeTeam) + 1);
        }
        r.substitutes = kLeagueMatchSubstitutes;
        r.Play(true, prepareOnly);
        const CTeam* home = gTeamTable.FindById(r.homeTeam);
        const CTeam* away = gTeamTable.FindById(r.awayTeam);
        const CPlayer* homeKeeper = home ? home->FindPlayerBySlot(kGoalkeeperSlot) : nullptr;
        const CPlayer* awayKeeper = away ? away->FindPlayerBySlot(kGoalkeeperSlot) : nullptr;
        // The keeper is noted after Play, as the player then in the goalkeeper's slot, or 0 when
        // the club or the player isn't found. GetBestGoalkeeper later counts a keeper's matches
        // from these fields.
        r.homeGoalkeeper = homeKeeper ? static_cast<uint16_t>(homeKeeper->id) : 0;
        r.awayGoalkeeper = awayKeeper ? static_cast<uint16_t>(awayKeeper->id) : 0;
        if (!prepareOnly) {
            playingNow = 0;
            // Keeps the tally in step with the records, so a later match on the same day gets the
            // right number without another walk over the season.
            if (r.played && played->Ok())
                played->Add(r);
        }
    }
    if (prepareOnly)
        return handled;
    // The week's table and the matchday's mostly count the same records:
    // one sort serves both then.
    int weekCounted = -1;
    // Weeks end on Saturdays, so the weekly table is renewed only then. The end date is exclusive,
    // so matches played on this same Saturday aren't in it yet.
    if (date->IsSaturday()) {
        const int complete = GetLastCompleteWeek();
        if (complete >= 0)
            weekCounted = StandingsAsOf(&tableOrder, GetWeekEndDate(complete), -1, nullptr);
    }
    // The matchday table changes only on a day with matches. Its date is moved on by one day
    // because StandingsAsOf leaves out matches on the date it is given.
    if (handled) {
        const int complete = GetLastCompleteMatchday();
        if (complete >= 0) {
            CGameDate after = GetMatchdayDate(complete);
            after.NextDay();
            StandingsAsOf(&matchdayTableOrder, after, weekCounted, &tableOrder);
        }
    }
    return handled;
}

void CEnglishLeagueBase::AppendStatus(char* text, uint32_t, uint32_t)
{
    if (!text)
        return;
    const bool running = currentMatchday < static_cast<uint32_t>(GetWeekCount());
    AppendStatusTag(text, running ? "JORNADA" : "JORFIN", static_cast<int>(currentMatchday));
}

// --- standings ----------------------------------------------------------------

void CEnglishLeagueBase::CollectPlayedBefore(CLista<CMatchRecord*>& out, const CGameDate& date, bool inclusive)
{
    out.RemoveAll();
    // Dated before the day (or on it), then played: the dates sit together,
    // the records far apart. Gathered once, so the list is sized once.
    const int32_t limit = DateKey(date) + (inclusive ? 1 : 0);
    // The two lists are walked by one index, so the shorter one sets the limit.
    const int n = std::min(matches.count, matchDates.count);
    if (n <= 0)
        return;
    // This member is working space kept between calls. It grows to the number of matches and is
    // never made smaller, so later calls needn't allocate it again. The overlap of a nested call
    // would overwrite it, but the result is copied out before returning.
    std::vector<CMatchRecord*>& found = m_collected;
    if (found.size() < size_t(n))
        found.resize(size_t(n));
    CMatchRecord** const into = found.data();
    int kept = 0;
    ForEachKeyWithin(matchDates.items, n, INT32_MIN, limit, [&](int i) {
        if (matches.items[i].played)
            into[kept++] = &matches.items[i];
    });
    if (kept == 0)
        return;
    out.SetSize(kept);
    // Only pointers are copied. They lead into matches and stop being valid once that list is
    // resized, so callers keep them only for the length of their own work.
    std::memcpy(static_cast<void*>(out.items), into, size_t(kept) * sizeof(CMatchRecord*));
}

void CEnglishLeagueBase::GetStandingsAsOf(CLista<uint16_t>* out, const CGameDate& date)
{
    // The null order means there is nothing to reuse, so this always works the table out itself.
    StandingsAsOf(out, date, -1, nullptr);
}

// Writes the table order from the matches played before the date and answers how many it counted,
// or -1 without a list to write to. PlayDay hands that count and the order to its second call,
// which may then save a sort.
int CEnglishLeagueBase::StandingsAsOf(CLista<uint16_t>* out, const CGameDate& date, int sortedCount,
                                      const CLista<uint16_t>* sorted)
{
    if (!out)
        return -1;
    CLista<CMatchRecord*> played;
    CollectPlayedBefore(played, date, false);
    // The matches before one date include all those before any earlier date. Two equal counts
    // therefore mean the same matches, and the same matches give the same order.
    if (sorted && played.count == sortedCount) {
        *out = *sorted;
        return played.count;
    }
    *out = teams;
    // With nothing played, or with keys that don't match the clubs, the list stays in the order
    // the clubs were handed in.
    if (played.count == 0 || drawKeys.count != teams.count)
        return played.count;
    CLeagueStandings table(static_cast<uint16_t>(teams.count), static_cast<uint16_t>(played.count));
    table.Fill(teams.items, drawKeys.items, played.items);
    table.Sort(out->items);
    return played.count;
}

void CEnglishLeagueBase::GetStandingsAtMatchday(CLista<uint16_t>* out, int matchday)
{
    // A later matchday is cut back to the last complete one, so a half-played day never shapes the
    // table. With none complete the value is -1 and the clubs stay in their starting order.
    const int m = std::min(matchday, GetLastCompleteMatchday());
    if (!out)
        return;
    *out = teams;
    if (m != -1) {
        CGameDate after = GetMatchdayDate(m);
        after.NextDay();
        GetStandingsAsOf(out, after);
    }
}

void CEnglishLeagueBase::GetStandingsAtWeek(CLista<uint16_t>* out, int week)
{
    const int w = std::min(week, GetLastCompleteWeek());
    if (!out)
        return;
    *out = teams;
    if (w != -1)
        GetStandingsAsOf(out, GetWeekEndDate(w));
}

namespace {
int IndexIn(const CLista<uint16_t>& list, uint16_t team) { return PlaceOfTeam(list.items, list.count, team); }
} // namespace

// Positions count from 0, with -1 for a club outside the league. This reads the weekly order,
// which PlayDay renews on Saturdays, so between them it can trail the matchday order read by
// GetMatchdayTablePosition.
int CEnglishLeagueBase::GetTeamPosition(uint16_t team)
{
    return TakesPart(team) ? IndexIn(tableOrder, team) : -1;
}

int CEnglishLeagueBase::GetMatchdayTablePosition(uint16_t team) const
{
    return TakesPart(team) ? IndexIn(matchdayTableOrder, team) : -1;
}

int CEnglishLeagueBase::GetPositionAtMatchday(uint16_t team, int matchday)
{
    if (!TakesPart(team) || matchday < 0)
        return -1;
    CLista<uint16_t> order;
    // A matchday past the end is cut back to the last one. GetPositionAtWeek differs here and
    // answers -1 for a week outside the season.
    GetStandingsAtMatchday(&order, std::min(matchday, GetMatchdayCount() - 1));
    return IndexIn(order, team);
}

int CEnglishLeagueBase::GetPositionAtWeek(uint16_t team, int week)
{
    if (!TakesPart(team) || week < 0 || week >= GetWeekCount())
        return -1;
    CLista<uint16_t> order;
    GetStandingsAtWeek(&order, week);
    return IndexIn(order, team);
}

// Fills a whole table to read one club's points, so the points come from the same counting as the
// standings. It answers 0 when nothing was played or the keys don't match the clubs.
int CEnglishLeagueBase::PointsIn(uint16_t team, const CLista<CMatchRecord*>& played)
{
    if (played.count == 0 || drawKeys.count != teams.count)
        return 0;
    CLeagueStandings table(static_cast<uint16_t>(teams.count), static_cast<uint16_t>(played.count));
    table.Fill(teams.items, drawKeys.items, played.items);
    return table.GetPoints(team);
}

// Entry i holds the points of GetTeam(i), so the list is in alphabetical order and not in table
// order. The zeros written first stay when no week is complete.
void CEnglishLeagueBase::GetPointsTable(CLista<uint16_t>* out)
{
    if (!out)
        return;
    out->SetSize(teamCount);
    for (int i = 0; i < out->count; ++i)
        out->items[i] = 0;
    const int week = GetLastCompleteWeek();
    if (week == -1)
        return;
    CLista<CMatchRecord*> played;
    CollectPlayedBefore(played, GetWeekEndDate(week), false);
    if (played.count == 0 || drawKeys.count != teams.count)
        return;
    CLeagueStandings table(static_cast<uint16_t>(teams.count), static_cast<uint16_t>(played.count));
    table.Fill(teams.items, drawKeys.items, played.items);
    for (int i = 0; i < out->count; ++i)
        out->items[i] = static_cast<uint16_t>(table.GetPoints(GetTeam(static_cast<uint32_t>(i))));
}

int CEnglishLeagueBase::GetPointsAtMatchday(uint16_t team, int matchday)
{
    if (!TakesPart(team))
        return 0;
    const int days = GetMatchdayCount();
    int m = std::clamp(matchday, 0, std::max(days - 1, 0));
    m = std::min(m, GetLastCompleteMatchday());
    if (m < 0)
        return 0;
    CLista<CMatchRecord*> played;
    // The matchday's own date has to count here, hence the inclusive flag. The standings reach the
    // same result by asking for the day after.
    CollectPlayedBefore(played, GetMatchdayDate(m), true);
    return PointsIn(team, played);
}

int CEnglishLeagueBase::GetPointsAtWeek(uint16_t team, int week)
{
    if (!TakesPart(team))
        return 0;
    // The inner std::max keeps the upper bound at 0 when there are no weeks. In that case
    // GetLastCompleteWeek answers -1 and the method ends with 0 points.
    int w = std::clamp(week, 0, std::max(GetWeekCount() - 1, 0));
    w = std::min(w, GetLastCompleteWeek());
    if (w < 0)
        return 0;
    CGameDate end = GetWeekEndDate(w);
    // A week closing in the season's first calendar year counts a year on,
    // so that every fixture played by then counts.
    if (end.year < GetLastDate().year)
        end.AddYears(1);
    CLista<CMatchRecord*> played;
    CollectPlayedBefore(played, end, false);
    return PointsIn(team, played);
}

// --- the group operations: one group, its rounds the weeks ---------------------

int CEnglishLeagueBase::GetTeamPositionAt(uint16_t team, int week) { return GetPositionAtWeek(team, week); }
int CEnglishLeagueBase::GetTeamStatus(uint16_t team) { return GetTeamPosition(team); }
// With a group argument a matchday means a week; the overload without one counts distinct match
// dates. The two numbers can differ, so an index for one must not be used with the other. The same
// split applies to GetMatchdayDate.
int CEnglishLeagueBase::GetMatchdayCount(uint16_t) { return GetWeekCount(); }

int CEnglishLeagueBase::GetGroupTeamPosition(uint16_t group, uint16_t team)
{
    // Another group answers 0, while a club that isn't in the league gets -1 from GetTeamPosition.
    return group == 0 ? GetTeamPosition(team) : 0;
}

int CEnglishLeagueBase::GetGroupTeamPositionAt(uint16_t group, uint16_t team, int week)
{
    return (group == 0 && week >= 0 && week < GetWeekCount()) ? GetPositionAtWeek(team, week) : 0;
}

void CEnglishLeagueBase::GetGroupTeamList(uint16_t group, CLista<uint16_t>& list)
{
    if (group == 0)
        list = tableOrder;
}

void CEnglishLeagueBase::GetGroupStandingsOrder(uint16_t group, CLista<uint16_t>& list, int week)
{
    if (group != 0)
        return;
    // A week outside the season reads as its nearest week.
    if (GetWeekCount() == 0) {
        list = teams;
        return;
    }
    GetStandingsAsOf(&list, GetWeekEndDate(std::clamp(week, 0, GetWeekCount() - 1)));
}

int CEnglishLeagueBase::GetGroupTeamPointsAt(uint16_t, uint16_t team, int week) { return GetPointsAtWeek(team, week); }

// Collects the matches from the end of the previous week up to, but not including, the end of this
// one. A Saturday match on the boundary thus falls into the later week, as in GetWeekOfDate. Week
// 0 has no week before it and starts from an empty date.
void CEnglishLeagueBase::GetMatchdayMatches(uint16_t, CLista<CMatchRecord*>& list, int week)
{
    list.RemoveAll();
    const int weeks = GetWeekCount();
    if (weeks == 0)
        return;
    const int w = std::clamp(week, 0, weeks - 1);
    const CGameDate end = GetWeekEndDate(w);
    const CGameDate start = w > 0 ? GetWeekEndDate(w - 1) : CGameDate();
    ForEachKeyWithin(matchDates.items, std::min(matches.count, matchDates.count), DateKey(start), DateKey(end),
                     [&](int i) { list.Add(&matches.items[i]); });
}

CGameDate CEnglishLeagueBase::GetMatchdayDate(uint16_t, int week)
{
    const int weeks = GetWeekCount();
    return weeks > 0 ? GetWeekEndDate(std::clamp(week, 0, weeks - 1)) : CGameDate();
}

bool CEnglishLeagueBase::IsMatchdayPlayed(int group, int week)
{
    if (GetGroupCount() == 0)
        return false;
    const uint16_t g = static_cast<uint16_t>(std::clamp(group, 0, GetGroupCount() - 1));
    const int rounds = GetMatchdayCount(g);
    if (rounds == 0)
        return false;
    const int w = std::clamp(week, 0, rounds - 1);
    CLista<CMatchRecord*> list;
    GetMatchdayMatches(g, list, w);
    // A week without matches is judged by the one after it, unless it is the last. If that one is
    // empty as well, the answer is false.
    if (list.count == 0 && w != rounds - 1)
        GetMatchdayMatches(g, list, w + 1);
    if (list.count == 0)
        return false;
    for (int i = 0; i < list.count; ++i) {
        const CMatchRecord& r = *list.items[i];
        if (r.played)
            continue;
        const CTeam* home = gTeamTable.FindById(r.homeTeam);
        const CTeam* away = gTeamTable.FindById(r.awayTeam);
        // An unplayed match holds the week back only when neither club is managed by a human. Two
        // clubs run by the computer with a match still open give false; one human manager in the
        // match and it is passed over.
        if (!(home && home->IsHumanManaged()) && !(away && away->IsHumanManaged()))
            return false;
    }
    return true;
}

// --- results ------------------------------------------------------------------

int CEnglishLeagueBase::GetPlayed(uint16_t team)
{
    int n = 0;
    // The bool adds 1 or 0 for each record. Every call walks the whole season, which is why
    // PlayDay keeps a tally of its own.
    for (int i = 0; i < matches.count; ++i)
        n += matches.items[i].played && HasTeam(matches.items[i], team);
    return n;
}

namespace {
// 1 won, 0 drawn, -1 lost, by the record's winner.
int OutcomeFor(const CMatchRecord& r, uint16_t team)
{
    const int winner = r.GetWinner();
    if (winner == 0)
        return 0;
    return (winner == 1) == (r.homeTeam == team) ? 1 : -1;
}
} // namespace

int CEnglishLeagueBase::CountOutcomes(uint16_t team, int outcome)
{
    int n = 0;
    for (int i = 0; i < matches.count; ++i) {
        const CMatchRecord& r = matches.items[i];
        // The order of the tests matters: OutcomeFor treats any club other than the home side as
        // the away side, so it may only be asked about a club that took part.
        n += r.played && HasTeam(r, team) && OutcomeFor(r, team) == outcome;
    }
    return n;
}

int CEnglishLeagueBase::GetWon(uint16_t team) { return CountOutcomes(team, 1); }
int CEnglishLeagueBase::GetDrawn(uint16_t team) { return CountOutcomes(team, 0); }
int CEnglishLeagueBase::GetLost(uint16_t team) { return CountOutcomes(team, -1); }

int CEnglishLeagueBase::GetGoalsFor(uint16_t team)
{
    int n = 0;
    for (int i = 0; i < matches.count; ++i) {
        const CMatchRecord& r = matches.items[i];
        // Goals are stored by home and away side, so the club's side picks the field.
        // GetGoalsAgainst makes the opposite choice.
        if (r.played && HasTeam(r, team))
            n += r.homeTeam == team ? r.homeGoals : r.awayGoals;
    }
    return n;
}

int CEnglishLeagueBase::GetGoalsAgainst(uint16_t team)
{
    int n = 0;
    for (int i = 0; i < matches.count; ++i) {
        const CMatchRecord& r = matches.items[i];
        if (r.played && HasTeam(r, team))
            n += r.homeTeam == team ? r.awayGoals : r.homeGoals;
    }
    return n;
}

// --- awards -----------------------------------------------------------------------

uint16_t CEnglishLeagueBase::GetTeamOfTheMonth(int month, int year)
{
    uint16_t best = 0;
    int bestPoints = 0;
    for (int t = 0; t < teams.count; ++t) {
        const uint16_t team = teams.items[t];
        int points = 0;
        for (int i = 0; i < matches.count && i < matchDates.count; ++i) {
            const CMatchRecord& r = matches.items[i];
            if (r.played && HasTeam(r, team) && InMonth(matchDates.items[i], month, year))
                points += PointsOf(r, team);
        }
        // A club without a point in the month can't win the award, so a month without played
        // matches answers 0.
        if (points <= 0)
            continue;
        // Equal points go to the club higher in the stored weekly table: with 10 points each, the
        // club at position 2 is chosen over the one at 5.
        if (best == 0 || points > bestPoints ||
            (points == bestPoints && GetTeamPosition(team) < GetTeamPosition(best))) {
            best = team;
            bestPoints = points;
        }
    }
    return best;
}

// Counts how often each of the club's players was picked in its played matches, taking only dates
// the counts function accepts. The month and season awards differ only in that function. The
// answer is 0 when nobody was picked.
template <typename Pick> uint16_t CEnglishLeagueBase::BestPlayerOf(uint16_t team, Pick counts)
{
    // Candidates in the order first named, each with its count.
    CLista<uint16_t> candidates;
    CLista<int> tally;
    for (int i = 0; i < matches.count && i < matchDates.count; ++i) {
        const CMatchRecord& r = matches.items[i];
        if (!r.played || !HasTeam(r, team) || r.manOfTheMatch == 0 || !counts(matchDates.items[i]))
            continue;
        // The record keeps one pick for each side: secondPick for the home club and thirdPick for
        // the away club. A pick of 0 names nobody.
        const uint16_t player = r.homeTeam == team ? r.secondPick : r.thirdPick;
        if (player == 0)
            continue;
        const int at = IndexIn(candidates, player);
        if (at >= 0) {
            ++tally.items[at];
        } else {
            candidates.Add(player);
            tally.Add(1);
        }
    }
    uint16_t best = 0;
    int bestCount = 0;
    // The comparison is strict, so of two players with equal counts the one named first in the
    // season stays ahead.
    for (int k = 0; k < candidates.count; ++k)
        if (tally.items[k] > bestCount) {
            best = candidates.items[k];
            bestCount = tally.items[k];
        }
    return best;
}

uint16_t CEnglishLeagueBase::GetPlayerOfTheMonth(uint16_t team, int month, int year)
{
    return BestPlayerOf(team, [&](const CGameDate& d) { return InMonth(d, month, year); });
}

uint16_t CEnglishLeagueBase::GetPlayerOfTheSeason(uint16_t team)
{
    return BestPlayerOf(team, [](const CGameDate&) { return true; });
}

uint16_t CEnglishLeagueBase::GetTeamPlayerOfMonth(uint16_t, uint16_t team, int month, int year)
{
    return GetPlayerOfTheMonth(team, month, year);
}

uint16_t CEnglishLeagueBase::GetMonthlyAwardTeam(uint16_t, int month, int year)
{
    return GetTeamOfTheMonth(month, year);
}

uint16_t CEnglishLeagueBase::GetTeamPlayerOfSeason(uint16_t, uint16_t team) { return GetPlayerOfTheSeason(team); }

// The award screens read the winners; the goals go through the league's own
// operations.
uint16_t CEnglishLeagueBase::GetScorerAwardA(uint16_t, const CGameDate*) { return GetTopScorer(nullptr); }
// The second award is the goalkeeper's, not another scorer's. Both ignore the group and the date
// and look at the whole season so far.
uint16_t CEnglishLeagueBase::GetScorerAwardB(uint16_t, const CGameDate*) { return GetBestGoalkeeper(nullptr); }

// The value means different things by award: goals let in for the goalkeeper, goals scored for the
// top scorer.
uint16_t CEnglishLeagueBase::GetSeasonAwardPlayer(uint16_t, bool keeper, int32_t& value)
{
    return keeper ? GetBestGoalkeeper(&value) : GetTopScorer(&value);
}

namespace {
// Serves both awards: goals are those scored for a scorer and those let in for a goalkeeper.
// Matches matter only to the goalkeeper's award and stay 0 for scorers.
struct CScorerEntry {
    uint16_t player;
    int32_t goals;
    int32_t matches;
};

int IndexOfScorer(const CLista<CScorerEntry>& list, uint16_t player)
{
    for (int i = 0; i < list.count; ++i)
        if (list.items[i].player == player)
            return i;
    return -1;
}
} // namespace

uint16_t CEnglishLeagueBase::GetTopScorer(int32_t* goals)
{
    CLista<CScorerEntry> tally;
    for (int i = 0; i < matches.count; ++i) {
        const CMatchRecord& r = matches.items[i];
        for (int e = 0; e < r.GetEventCount(); ++e) {
            const CMatchEvent& ev = r.Events()[e];
            // An own goal isn't credited to its scorer, and events of period 5 are left out here
            // as they are in the goalkeeper's count.
            if (ev.period == 5 || ev.ownGoal)
                continue;
            const int at = IndexOfScorer(tally, ev.scorer);
            if (at >= 0)
                ++tally.items[at].goals;
            else
                tally.Add({ev.scorer, 1, 0});
        }
    }
    // The arguments are swapped in the comparison, so the highest number of goals comes first.
    BinaryInsertionSort(tally.items, tally.count, [](const CScorerEntry& a, const CScorerEntry& b) {
        return Compare(b.goals, a.goals);
    });
    if (goals)
        *goals = tally.count > 0 ? tally.items[0].goals : 0;
    return tally.count > 0 ? tally.items[0].player : 0;
}

uint16_t CEnglishLeagueBase::GetBestGoalkeeper(int32_t* goals)
{
    constexpr int32_t kQualifyingMatches = 20;
    CLista<CScorerEntry> tally;
    for (int i = 0; i < matches.count; ++i) {
        const CMatchRecord& r = matches.items[i];
        for (int e = 0; e < r.GetEventCount(); ++e) {
            const CMatchEvent& ev = r.Events()[e];
            // A goal let in with no keeper in goal (his place left empty after
            // a sending-off) is nobody's: a tally for id 0 would win the award.
            if (ev.period == 5 || ev.opposingGoalkeeper == 0)
                continue;
            const int at = IndexOfScorer(tally, ev.opposingGoalkeeper);
            if (at >= 0) {
                ++tally.items[at].goals;
                continue;
            }
            // Counted once, when the keeper first turns up in the events. The walk covers all the
            // records, so matches in which he let in nothing count as well.
            int32_t inGoal = 0;
            for (int k = 0; k < matches.count; ++k)
                inGoal += matches.items[k].homeGoalkeeper == ev.opposingGoalkeeper ||
                          matches.items[k].awayGoalkeeper == ev.opposingGoalkeeper;
            tally.Add({ev.opposingGoalkeeper, 1, inGoal});
        }
    }
    // Fewer goals put a keeper ahead only if he has 20 matches. A keeper with 10 goals in 5
    // matches and one with 15 in 30 compare as equal, in either direction. The comparison isn't a
    // strict weak ordering, so std::sort can't take the place of the sort used here.
    const auto before = [](const CScorerEntry& a, const CScorerEntry& b) {
        return a.goals < b.goals && a.matches >= kQualifyingMatches;
    };
    BinaryInsertionSort(tally.items, tally.count, [&](const CScorerEntry& a, const CScorerEntry& b) {
        return before(a, b) ? -1 : (before(b, a) ? 1 : 0);
    });
    if (goals)
        *goals = tally.count > 0 ? tally.items[0].goals : 0;
    return tally.count > 0 ? tally.items[0].player : 0;
}

// --- discipline and the clubs' judgements ------------------------------------------

void CEnglishLeagueBase::OnBooked(CPlayer* player)
{
    if (player)
        player->SetCompetitionStatus(6, 1, *this);
}

void CEnglishLeagueBase::OnSentOffSecondBooking(CPlayer* player)
{
    if (player)
        RecordEnglishSecondBooking(*player, *this);
}

void RecordEnglishSecondBooking(CPlayer& player, const CCompetition& competition)
{
    player.SetCompetitionStatus(5, 2, competition);
}

void CEnglishLeagueBase::OnSentOffDirect(CPlayer* player)
{
    if (player)
        ApplyEnglishRedCard(*player, *this);
}

void ApplyEnglishRedCard(CPlayer& player, const CCompetition& competition)
{
    const CTeam* team = gTeamTable.FindById(player.teamId);
    const uint32_t cardFactor = team ? team->recordByteJ : 0;
    const uint32_t temper = player.attributes[2];
    // The range grows with both values. A factor of 1 and a temper of 80 draw 0 to 159, halved to
    // 0 to 79, so all three statuses can come up. A factor of 0 and a temper of 60 give 0 to 29,
    // which is always status 2. A player whose club isn't found has a factor of 0.
    const uint32_t x = RandomBelow((cardFactor + 1) * temper) / 2;
    const uint8_t status = x < 33 ? 2 : (x < 66 ? 9 : 10);
    player.SetCompetitionStatus(status, 2, competition);
}

void CEnglishLeagueBase::OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals)
{
    if (player)
        AddEnglishDisciplinaryPoints(*player, *this, bookings, dismissals);
}

void AddEnglishDisciplinaryPoints(CPlayer& player, const CCompetition& competition, int bookings, int dismissals)
{
    const uint16_t id = static_cast<uint16_t>(competition.GetId());
    const int before = player.GetBanCount(id);
    // A total of 19 and one booking make 22; the last mark reached is 21 and 19 lies below it, so
    // a ban of (22 - 10) / 10 = 1 follows. From 22 to 25 the mark is still 21 and nothing happens.
    // From 29 to 32 the mark is 31, and the ban is 2.
    const int points = before + 3 * bookings + 5 * dismissals;
    // The stored total has to fit a byte, so it stops at 255. The ban test below uses the sum
    // before that limit.
    player.SetBanCount(id, static_cast<uint8_t>(std::clamp(points, 0, 255)));
    // A ban each time the total reaches or passes 21, 31, 41...
    if (points >= 21 && before < 10 * ((points - 1) / 10) + 1)
        player.SetCompetitionStatus(CEnglishLeagueBase::kPointsBanStatus, static_cast<uint8_t>((points - 10) / 10),
                                    competition);
}

int CEnglishLeagueBase::RateResult(int homeBand, int awayBand, uint16_t team)
{
    return CurrentResultFormScore(homeBand, awayBand, team);
}

int CEnglishLeagueBase::GetWeeklyRating(uint16_t team, int band) { return WeeklyFormScore(*this, team, band); }

// An id of 0 is never found, even in a list whose open places hold 0, so an unfilled place can't
// match a missing club.
bool CEnglishLeagueBase::Contains(const uint16_t* list, int n, uint16_t team)
{
    for (int i = 0; i < n; ++i)
        if (list[i] == team && team != 0)
            return true;
    return false;
}
