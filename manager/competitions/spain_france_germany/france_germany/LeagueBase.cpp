/*
 * Runs a round-robin league season for the French and German leagues, which differ here only in
 * the style record their constructors pass in. SetTeams or LoadFixtures must fill the clubs first;
 * they size two parallel grids, match records and dates, both indexed by matchday and then match.
 * PlayDay plays the fixtures of a date and rebuilds the stored table when a matchday's last
 * fixture is done. Tables, points and club figures are worked out from the played records when
 * asked for. The same state goes to and from a file section for swapping, and SeedNextSeason hands
 * the old fixture pattern to a new list of clubs.
 */
#include "manager/competitions/spain_france_germany/france_germany/LeagueBase.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/RoundRobin.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/engine/TeamPlace.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/engine/StandingsTable.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr CCompetitionColours kLeagueColours = {{0xA6CAF0, 0x000000, 0x000080, 0xFFFFFF, 0xC8DCF0, 0x000000, 0x7593BB,
                                                 0x1E3462, 0xA0B4C8, 0x3B5582, 0xFFFFFF, 0xFFFFFF, 0x7593BB, 0x000080}};

constexpr const char* kLeagueBasePositionTexts[] = {"POS 1",  "POS 2",  "POS 3",  "POS 4",  "POS 5",  "POS 6",  "POS 7",
                                          "POS 8",  "POS 9",  "POS 10", "POS 11", "POS 12", "POS 13", "POS 14",
                                          "POS 15", "POS 16", "POS 17", "POS 18", "POS 19", "POS 20",
                                          "POS 21", "POS 22"};
constexpr int kPositionTextCount = int(sizeof(kLeagueBasePositionTexts) / sizeof(kLeagueBasePositionTexts[0]));

// The random keys are drawn from 0 to 10000; this value is none of them.
constexpr uint16_t kNoKey = 10002;
// One more than the highest key, because the scaled draw in SetTeams never reaches its upper
// limit.
constexpr uint32_t kKeyRange = 10001;

// The attendance value of a league match by how far into the season it is.
constexpr int kGateEarly = 75;
constexpr int kGateRun = 85;
// Used for the last matchday alone.
constexpr int kGateFinal = 95;
constexpr uint32_t kLeagueMatchBits = 0x50;

bool SameDay(const CGameDate& a, const CGameDate& b) { return a == b; }

// The date a key stands for (a key stands for one date only).
CGameDate DateOfKey(int32_t key) { return CGameDate(key & 0xFF, (key >> 8) & 0xFF, key >> 16); }

// The latest and the earliest date of a non-empty span, by their keys.
CGameDate Latest(const std::vector<CGameDate>& span)
{
    // The key holds the day in its low byte, the month in the next and the year above them, so
    // comparing keys compares dates: 15 August gives 8 * 256 + 15 = 2063 below the year, 1
    // September 2305. front() needs a non-empty span, which the callers check.
    int32_t key = DateKey(span.front());
    for (const CGameDate& d : span)
        key = std::max(key, DateKey(d));
    return DateOfKey(key);
}

CGameDate Earliest(const std::vector<CGameDate>& span)
{
    int32_t key = DateKey(span.front());
    for (const CGameDate& d : span)
        key = std::min(key, DateKey(d));
    return DateOfKey(key);
}

// The day after d. Before the 28th of a month the day only counts on, as in
// NextDay; every other date goes through it.
CGameDate LeagueDayAfter(CGameDate d)
{
    // Every month has at least 28 days, so 27 February can become the 28th without a look at the
    // calendar. From the 28th on, and for a month outside 1 to 12, NextDay decides.
    if (d.day < 28 && d.month >= 1 && d.month <= 12)
        ++d.day;
    else
        d.NextDay();
    return d;
}

// The fixtures dated `date`, matchday by matchday, each handed to visit until
// it answers true; the dates are searched in blocks rather than one by one.
template <typename Visit>
bool VisitOnDate(std::vector<std::vector<CMatchRecord>>& matches, const std::vector<std::vector<CGameDate>>& dates,
                 const CGameDate& date, Visit visit)
{
    // Records and dates are separate grids, so the walk keeps to the part that both have.
    const size_t days = std::min(matches.size(), dates.size());
    for (size_t m = 0; m < days; ++m) {
        const CGameDate* day = dates[m].data();
        const int n = int(std::min(matches[m].size(), dates[m].size()));
        // Rules out a whole matchday at once; on most days none of its fixtures match.
        if (!AnyOnDate(day, n, date))
            continue;
        // The search resumes at k + 1, otherwise it would find the same fixture again. A true
        // answer from visit ends the whole walk, later matchdays included.
        for (int k = NextOnDate(day, 0, n, date); k < n; k = NextOnDate(day, k + 1, n, date))
            if (visit(matches[m][size_t(k)]))
                return true;
    }
    return false;
}

} // namespace

CRoundRobinLeague::CRoundRobinLeague(const uint32_t& staticId, const CLeagueStyle& style, const char* swapPrefix)
    : CCompetition(staticId), m_style(style), m_swap(swapPrefix)
{
    InitFields(0);
}

CRoundRobinLeague::~CRoundRobinLeague() = default;

// Resets the counts and the two placings but leaves the lists, records and dates as they are;
// AllocateRounds(true) is the call that empties those.
void CRoundRobinLeague::InitFields(uint16_t fileNumber)
{
    m_swap.SetNumber(fileNumber);
    teamCount = 0;
    matchdayCount = 0;
    perMatchday = 0;
    teamsSet = 0;
    champion = 0;
    runnerUp = 0;
}

// --- season set-up --------------------------------------------------------------

bool CRoundRobinLeague::FreeRounds()
{
    matches.clear();
    dates.clear();
    return true;
}

// Sizes everything from teamCount, which the caller must set first. With free set the counts
// become zero and the same code below shrinks the lists and grids to nothing.
bool CRoundRobinLeague::AllocateRounds(bool free)
{
    bool ok = true;
    if (free) {
        teamCount = 0;
        matchdayCount = 0;
        perMatchday = 0;
    } else if (teamCount < 2) {
        // Fewer than two clubs make no fixture. The failure falls through to the end, where
        // whatever was held before is freed as well.
        ok = false;
    } else {
        matchdayCount = CountLeagueMatchdays(teamCount);
        perMatchday = CountMatchesPerMatchday(teamCount);
    }
    // Stays 0 until SetTeams or ReadSection has filled everything, so a league that is only sized
    // does not pass for one that is set up.
    teamsSet = 0;
    if (ok) {
        teams.SetSize(teamCount);
        keys.SetSize(teamCount);
        reserved.SetSize(teamCount);
        for (int i = 0; i < reserved.count; ++i)
            reserved.items[i] = 0;
        // A season of the same size keeps its records and dates: the change
        // of season gives the old fixtures to the new clubs.
        bool same = matches.size() == matchdayCount && dates.size() == matchdayCount;
        // One matchday of another length is enough to make the grid count as changed.
        for (uint32_t m = 0; same && m < matchdayCount; ++m)
            same = matches[m].size() == perMatchday && dates[m].size() == perMatchday;
        try {
            // Emptied before the resize, so that no record of a season of another size lives on in
            // the new grid.
            if (!same)
                FreeRounds();
            matches.resize(matchdayCount);
            dates.resize(matchdayCount);
            for (uint32_t m = 0; m < matchdayCount && !same; ++m) {
                matches[m].resize(perMatchday);
                dates[m].assign(perMatchday, CGameDate());
            }
        } catch (const std::bad_alloc&) {
            // Running out of memory halfway would leave matchdays of uneven length, so both grids
            // are dropped together.
            FreeRounds();
            ok = false;
        }
    }
    // SetSize's result is not looked at when it is called; a list that did not get its size shows
    // here by its count.
    ok = ok && teams.count == teamCount && keys.count == teamCount && reserved.count == teamCount &&
         matches.size() == matchdayCount && dates.size() == matchdayCount;
    if (!ok && !free) {
        // Goes one level deep only, because the inner call has free set and cannot come back here.
        AllocateRounds(true);
        return false;
    }
    return ok;
}

// Takes the clubs in the given order, draws their keys and builds the alphabetical list and the
// first table. Calling it with the same number of clubs keeps the old records and dates, which
// SeedNextSeason depends on.
bool CRoundRobinLeague::SetTeams(uint16_t count, const uint16_t* ids)
{
    if (!ids || count < 2)
        return false;
    teamCount = count;
    if (!AllocateRounds(false))
        return false;
    if (teams.count != count || keys.count != count) {
        AllocateRounds(true);
        return false;
    }
    for (int i = 0; i < count; ++i)
        teams.items[i] = ids[i];

    for (int i = 0; i < count; ++i) {
        uint16_t key = kNoKey;
        while (key == kNoKey) {
            // Scales a 15-bit random number to 0 to 10000: 16384 * 10001 >> 15 gives 5000, and the
            // highest draw, 32767, gives 10000.
            key = uint16_t((uint32_t(plat::Rand()) * kKeyRange) >> 15);
            for (int j = 0; j < i; ++j)
                if (keys.items[j] == key) {
                    // A key already given to an earlier club is thrown away and drawn again, so no
                    // two clubs share one.
                    key = kNoKey;
                    break;
                }
        }
        keys.items[i] = key;
    }

    // Names upper-cased, put in order by a binary insertion: a name moves only
    // when it sorts below the one before it, and goes in at the first probe
    // that it equals.
    std::vector<std::string> names;
    // Runs parallel to names: the club at a place here owns the name at the same place there.
    std::vector<uint16_t> order;
    for (int i = 0; i < count; ++i) {
        const CTeam* team = gTeamTable.FindById(ids[i]);
        // A club missing from the table, or one without a name, sorts as an empty text instead of
        // being left out, so the list keeps its full count.
        std::string name = team && team->name ? team->name : "";
        plat::CharUpperText(name.data());
        int at = int(order.size());
        const auto compare = [&](int probe) { return plat::CompareText(name.c_str(), names[size_t(probe)].c_str()); };
        if (at > 0 && compare(at - 1) < 0)
            at = BinaryInsertionPlace(at, compare);
        // Both lists must take the new entry at the same place, or names and clubs would no longer
        // match.
        names.insert(names.begin() + at, name);
        order.insert(order.begin() + at, ids[i]);
    }
    alphabetical.SetSize(count);
    for (int i = 0; i < count; ++i)
        alphabetical.items[i] = order[size_t(i)];
    if (alphabetical.count != count) {
        AllocateRounds(true);
        return false;
    }
    // Until a matchday is complete, the table is the order in which the clubs were given.
    table.SetSize(count);
    for (int i = 0; i < count; ++i)
        table.items[i] = teams.items[i];
    // Set last, so that a failure on the way leaves the league marked as not set up.
    teamsSet = 1;
    return true;
}

// Answers null outside the grid. The pointer leads into the league's own storage and is good only
// until the rounds are sized anew or freed.
CMatchRecord* CRoundRobinLeague::Match(int matchday, int match)
{
    if (matchday < 0 || size_t(matchday) >= matches.size() || match < 0 ||
        size_t(match) >= matches[size_t(matchday)].size())
        return nullptr;
    return &matches[size_t(matchday)][size_t(match)];
}

CGameDate* CRoundRobinLeague::MatchDate(int matchday, int match)
{
    if (matchday < 0 || size_t(matchday) >= dates.size() || match < 0 ||
        size_t(match) >= dates[size_t(matchday)].size())
        return nullptr;
    return &dates[size_t(matchday)][size_t(match)];
}

// Fills the season from a list that may hold only part of it. Matchdays beyond the stored ones
// repeat them with home and away exchanged.
bool CRoundRobinLeague::LoadFixtures(const CLeagueFixtureList& fixtures)
{
    if (!SetTeams(uint16_t(fixtures.teams.size()), fixtures.teams.data()))
        return false;
    // Whole matchdays only; pairs left over at the end are not used.
    const uint32_t stored = perMatchday ? uint32_t(fixtures.pairs.size()) / perMatchday : 0;
    // A list without pairs still succeeds: the clubs are set, but no fixtures or dates are
    // written.
    if (stored == 0)
        return true;
    for (uint32_t m = 0; m < matchdayCount; ++m)
        for (uint32_t k = 0; k < perMatchday; ++k) {
            // With 17 matchdays stored, matchday 20 reads stored matchday 20 % 17 = 3 and
            // exchanges the sides, as 20 >= 17.
            const TeamPair& pair = fixtures.pairs[(m % stored) * perMatchday + k];
            const bool swapped = m >= stored;
            CMatchRecord& record = matches[m][k];
            record.homeTeam = swapped ? pair.away : pair.home;
            record.awayTeam = swapped ? pair.home : pair.away;
            // The venue is given as a club number, here the home club's, so it must follow the
            // exchange of sides above.
            record.venue = record.homeTeam;
        }
    ApplyFixtureDates(fixtures);
    return true;
}

void CRoundRobinLeague::ApplyFixtureDates(const CLeagueFixtureList& fixtures)
{
    const auto date = [](const CFixtureDate& d) { return SeasonDate(d.day, d.month, d.year); };
    // Gives all matches of a matchday the same date. Matchdays the list does not reach keep the
    // dates they had.
    for (uint32_t m = 0; m < matchdayCount && m < fixtures.matchdayDates.size(); ++m)
        for (CGameDate& d : dates[m])
            d = date(fixtures.matchdayDates[m]);
    // Must come after the general dates, which would otherwise overwrite the exceptions. An
    // exception pointing outside the grid finds no date and is passed over.
    for (const CFixtureDateException& e : fixtures.exceptions)
        if (CGameDate* d = MatchDate(e.matchday, e.match))
            *d = date(e.date);
}

// --- names and lookups ----------------------------------------------------------

char* CRoundRobinLeague::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    // A league has a single group, number 0; any other gets null.
    if (group != 0 || size == 0)
        return nullptr;
    return GetName(buffer, size);
}

char* CRoundRobinLeague::GetRoundName(uint16_t, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (!date || !IsMatchDate(*date))
        return nullptr;
    char name[32];
    // Matchdays count from 0 inside and from 1 on screen, so matchday 0 reads "Week 1".
    std::snprintf(name, sizeof(name), "Week %d", GetMatchdayOfDate(*date) + 1);
    return CopyText(name, buffer, size);
}

uint16_t CRoundRobinLeague::SetFileNumber(uint16_t number) { return m_swap.SetNumber(number); }

bool CRoundRobinLeague::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                      uint32_t size)
{
    if (!date)
        return false;
    // Stays false when the club has no fixture that day, and in that case the caller's match
    // pointer is not written at all.
    bool named = false;
    VisitOnDate(matches, dates, *date, [&](CMatchRecord& record) {
        if (record.homeTeam != team && record.awayTeam != team)
            return false;
        named = GetRoundName(0, date, roundName, size) != nullptr;
        // The caller may pass no match pointer. If the round name could not be written, the match
        // is withheld too, so the result and the pointer agree.
        if (match)
            *match = named ? &record : nullptr;
        return true;
    });
    return named;
}

bool CRoundRobinLeague::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    if (!date)
        return false;
    return VisitOnDate(matches, dates, *date,
                       [team](const CMatchRecord& record) { return record.homeTeam == team || record.awayTeam == team; });
}

int CRoundRobinLeague::GetTeamCount() const { return teamCount; }

uint16_t CRoundRobinLeague::GetTeam(uint32_t index) const
{
    // Clubs are numbered in alphabetical order, not in the order given to SetTeams; an index past
    // the end gives 0. GetPointsList and SeedNextSeason rely on this numbering.
    return index < teamCount && index < uint32_t(alphabetical.count) ? alphabetical.items[index] : 0;
}

int CRoundRobinLeague::TeamIndexIn(const CLista<uint16_t>& list, uint16_t team) const
{
    // Looks no further than the shorter of the list and the club count, so a list that is not
    // filled yet is not read past its end.
    return PlaceOfTeam(list.items, std::min(list.count, int(teamCount)), team);
}

bool CRoundRobinLeague::TakesPart(uint16_t team) const
{
    return ListHasTeam(teams.items, std::min(teams.count, int(teamCount)), team);
}
int CRoundRobinLeague::GetGroupCount() const { return 1; }
int CRoundRobinLeague::GetGroupTeamCount(uint16_t group) const { return group == 0 ? teamCount : 0; }

uint16_t CRoundRobinLeague::GetGroupTeam(uint16_t group, uint32_t index) const
{
    return group == 0 ? GetTeam(index) : 0;
}

bool CRoundRobinLeague::IsTeamInGroup(uint16_t group, uint16_t team) const { return group == 0 && TakesPart(team); }

uint16_t CRoundRobinLeague::GetTeamPlayerOfMonth(uint16_t, uint16_t team, int month, int year)
{
    return GetPlayerOfMonth(team, month, year);
}

bool CRoundRobinLeague::IsMatchDate(CGameDate date) const
{
    for (const std::vector<CGameDate>& day : dates)
        for (const CGameDate& d : day)
            if (SameDay(d, date))
                return true;
    return false;
}

// Each match counts as a date of its own, even when the whole matchday shares one day.
int CRoundRobinLeague::GetRoundDateCount() const { return int(matchdayCount * perMatchday); }

CGameDate* CRoundRobinLeague::GetRoundDate(int index)
{
    if (index < 0 || index >= GetRoundDateCount() || perMatchday == 0)
        return nullptr;
    // Turns the running index back into matchday and match: with 9 matches a matchday, index 20 is
    // matchday 2, match 2.
    return MatchDate(index / int(perMatchday), index % int(perMatchday));
}

// Lets a derived league add its season's end as one more date after the matches. That result
// points at the caller's object, which must outlive its use.
CGameDate* CRoundRobinLeague::RoundDateOrEnd(int index, CGameDate& seasonEnd)
{
    if (index < 0)
        return nullptr;
    // The class name in front of the calls bypasses any override, so a derived league can use this
    // from its own GetRoundDate without calling itself again.
    if (index < CRoundRobinLeague::GetRoundDateCount())
        return CRoundRobinLeague::GetRoundDate(index);
    return &seasonEnd;
}

int CRoundRobinLeague::GetNonEuSigningLimit() const { return m_style.signingLimit; }
const char* CRoundRobinLeague::GetNonEuSigningMessage() const { return m_style.signingMessage; }
int CRoundRobinLeague::GetNonEuPlayingLimit() const { return m_style.playingLimit; }
const char* CRoundRobinLeague::GetNonEuPlayingMessage() const { return m_style.playingMessage; }

// The place in the stored table, counted from 0, so the leader has 0; a club outside the league
// gets -1. The table changes only as matchdays are completed.
int CRoundRobinLeague::GetTeamIndex(uint16_t team) const
{
    if (!TakesPart(team))
        return -1;
    return TeamIndexIn(table, team);
}

int CRoundRobinLeague::GetTeamPosition(uint16_t team) { return GetTeamIndex(team); }

// Works the order out again for that matchday and leaves the stored table alone. A matchday not
// complete yet gives the order after the last complete one.
int CRoundRobinLeague::GetTeamPositionAt(uint16_t team, int matchday)
{
    if (!TakesPart(team) || matchday < 0 || matchday >= int(matchdayCount))
        return -1;
    CLista<uint16_t> order;
    GetTeamsAtMatchday(&order, matchday);
    return TeamIndexIn(order, team);
}

bool CRoundRobinLeague::IsForeignNationality(uint16_t country) const { return !IsCountryInGroupA(country); }
uint16_t CRoundRobinLeague::GetChampion() { return champion; }
uint16_t CRoundRobinLeague::GetRunnerUp() { return runnerUp; }

bool CRoundRobinLeague::AreAllPlacesDecided() { return IsLastMatchdayPlayed(); }

bool CRoundRobinLeague::IsAfterEnd(const CGameDate* date)
{
    // Needs both: every match of the last matchday played, and a date later than the latest one in
    // it. On the day of the last match itself the answer is still no.
    return AreAllPlacesDecided() && GetLastDate() < *date;
}

CGameDate CRoundRobinLeague::GetFirstDate()
{
    // Matches of a matchday can lie on different days, so the earliest of the first matchday is
    // searched for. Without dates the result is a default date.
    return dates.empty() || dates.front().empty() ? CGameDate() : Earliest(dates.front());
}

CGameDate CRoundRobinLeague::GetLastDate()
{
    return dates.empty() || dates.back().empty() ? CGameDate() : Latest(dates.back());
}

int CRoundRobinLeague::GetTeamStatus(uint16_t team) { return GetTeamPosition(team); }
const char* CRoundRobinLeague::GetRoundUnitName(uint32_t) const { return "Week"; }
const char* CRoundRobinLeague::GetRoundUnitPluralName(uint32_t) const { return m_style.roundUnitPlural; }

const char* CRoundRobinLeague::PositionText(int position, int count)
{
    if (count > kPositionTextCount)
        count = kPositionTextCount;
    if (position < 0)
        position = 0;
    // Positions count from 0 and are held within the league: position 25 of 18 clubs becomes 17
    // and reads "POS 18".
    if (position > count - 1)
        position = count - 1;
    return kLeagueBasePositionTexts[position];
}

// Finds the first bound the quality reaches; the bounds must run from high to low. With first code
// 3 and bounds 80, 60, 40, a quality of 65 gives 4, and one of 10 passes all three and gives 6.
int CRoundRobinLeague::ObjectiveBand(int quality, int firstCode, std::span<const int> bounds)
{
    int code = firstCode;
    for (int bound : bounds) {
        if (quality >= bound)
            return code;
        ++code;
    }
    return code;
}

// --- the day --------------------------------------------------------------------

bool CRoundRobinLeague::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date)
        return false;
    bool any = false;
    const int total = int(matchdayCount);
    int dayMatchday = -1; // the date's matchday, worked out at the first match that needs it
    const int days = int(std::min(matches.size(), dates.size()));
    for (int m = 0; m < days; ++m) {
        // The dates first: most days no fixture of the matchday falls on them.
        const CGameDate* dayDates = dates[size_t(m)].data();
        const int dated = int(dates[size_t(m)].size());
        if (!AnyOnDate(dayDates, dated, *date))
            continue;
        for (int k = NextOnDate(dayDates, 0, dated, *date); k < dated; k = NextOnDate(dayDates, k + 1, dated, *date)) {
            const int last = int(matches[size_t(m)].size()) - 1;
            // Dates without a record behind them are not played.
            if (k > last)
                break;
            CMatchRecord& record = matches[size_t(m)][size_t(k)];
            // Keeps a second call for the same day from playing a match twice.
            if (record.played)
                continue;
            if (prepareOnly) {
                // The matchday is taken from the date, not from m, so a fixture moved to another
                // day gets the value of the time of season in which it is really played.
                if (dayMatchday < 0)
                    dayMatchday = GetMatchdayOfDate(*date);
                const int s = dayMatchday;
                // In a season of 34 matchdays the limit is 68 / 3 = 22: matchdays 0 to 21 get 75,
                // 22 to 32 get 85 and the last, 33, gets 95.
                const int gate = s < (2 * total) / 3 ? kGateEarly : (s < total - 1 ? kGateRun : kGateFinal);
                record.ComputeGate(gate, -1, -1, -1);
                gMatchContext |= kLeagueMatchBits;
            } else {
                // Counts from 1 and is what AppendStatus reports; preparing a match does not move
                // it.
                matchdayCounter = m + 1;
            }
            record.Play(true, prepareOnly);
            // The goalkeepers are noted after the match from slot 1 of each club.
            // CountKeeperMatches depends on these fields; a missing club or player leaves 0.
            const CTeam* home = gTeamTable.FindById(record.homeTeam);
            const CTeam* away = gTeamTable.FindById(record.awayTeam);
            const CPlayer* homeKeeper = home ? home->FindPlayerBySlot(1) : nullptr;
            const CPlayer* awayKeeper = away ? away->FindPlayerBySlot(1) : nullptr;
            record.homeGoalkeeper = homeKeeper ? uint16_t(homeKeeper->id) : 0;
            record.awayGoalkeeper = awayKeeper ? uint16_t(awayKeeper->id) : 0;
            any = true;
            // The table is worked out once, after the matchday's last fixture in grid order.
            // GetTeamsAtMatchday holds it back at the last complete matchday, so a postponed match
            // keeps later results out.
            if (!prepareOnly && k == last)
                GetTeamsAtMatchday(&table, m);
        }
    }
    return any;
}

bool CRoundRobinLeague::IsLastMatchdayPlayed() const
{
    // A league without fixtures counts as finished.
    if (matches.empty())
        return true;
    for (const CMatchRecord& record : matches.back())
        if (!record.played)
            return false;
    return true;
}

// --- tables ---------------------------------------------------------------------

CGameDate CRoundRobinLeague::GetMatchdayEndDate(int matchday) const
{
    if (matchday < 0 || size_t(matchday) >= dates.size() || dates[size_t(matchday)].empty())
        return CGameDate();
    // The end is the first day that no longer belongs to the matchday. Comparing with "before the
    // end" therefore takes in the matches of the last day.
    return LeagueDayAfter(Latest(dates[size_t(matchday)]));
}

// The first matchday that ends after the date. If matchday 0 has its last match on the 16th, its
// end is the 17th: the 16th still gives 0, the 17th gives 1. Dates after the season give the last
// matchday, and a league without dates gives -1.
int CRoundRobinLeague::GetMatchdayOfDate(const CGameDate& date) const
{
    const int32_t key = DateKey(date);
    for (int m = 0; m < int(dates.size()); ++m)
        if (key < DateKey(GetMatchdayEndDate(m)))
            return m;
    return int(dates.size()) - 1;
}

// Stops at the first matchday with an open match, even if later ones are played. With 0 to 4 done,
// one match of 5 open and 6 done, the answer is 4; -1 means none is complete.
int CRoundRobinLeague::GetLastCompleteMatchday() const
{
    int complete = -1;
    for (size_t m = 0; m < matches.size(); ++m) {
        for (const CMatchRecord& record : matches[m])
            if (!record.played)
                return complete;
        complete = int(m);
    }
    return complete;
}

void CRoundRobinLeague::GetTableAsOf(CLista<uint16_t>* list, const CGameDate& date)
{
    if (!list)
        return;
    // The clubs go in first in their original order, so the list is usable even when no match
    // counts and the sort is skipped.
    list->SetSize(teams.count);
    for (int i = 0; i < teams.count; ++i)
        list->items[i] = teams.items[i];
    // Holds pointers into the match grid, which must not be resized until the sort is done.
    std::vector<CMatchRecord*> counted;
    counted.reserve(size_t(matchdayCount) * perMatchday);
    const int32_t before = DateKey(date);
    for (size_t m = 0; m < matches.size() && m < dates.size(); ++m) {
        CMatchRecord* const day = matches[m].data();
        // INT32_MIN leaves the span open at the lower end, so only the given date limits it.
        ForEachKeyWithin(dates[m].data(), int(std::min(matches[m].size(), dates[m].size())), INT32_MIN, before,
                         [&](int k) {
                             if (day[k].played)
                                 counted.push_back(&day[k]);
                         });
    }
    // The sort takes the number of matches in 16 bits, and reads clubs and keys side by side, so
    // both lists must be the same length.
    if (counted.empty() || teams.count < 1 || counted.size() > 0xFFFF || keys.count != teams.count)
        return;
    // The last argument says whether the whole season has been counted; the SortTable below makes
    // no use of it.
    SortTable(list->items, counted.data(), uint16_t(counted.size()), counted.size() == matchdayCount * perMatchday);
}

// The order comes from the standings object, which gets the clubs, their random keys and the
// counted matches. out must have room for all the clubs.
void CRoundRobinLeague::SortTable(uint16_t* out, CMatchRecord* const* counted, uint16_t count, bool)
{
    CFairPlayStandings standings(uint16_t(teams.count), count);
    standings.Fill(teams.items, keys.items, counted);
    standings.Sort(out);
}

void CRoundRobinLeague::GetTeamsAtMatchday(CLista<uint16_t>* list, int matchday)
{
    const int complete = GetLastCompleteMatchday();
    // A matchday in progress is never shown: asking for 12 while 9 is the last complete one gives
    // the order after 9.
    if (matchday > complete)
        matchday = complete;
    if (!list)
        return;
    // Before the first matchday is complete there is nothing to rank, so the clubs stay in their
    // original order.
    if (matchday < 0) {
        list->SetSize(teams.count);
        for (int i = 0; i < teams.count; ++i)
            list->items[i] = teams.items[i];
        return;
    }
    GetTableAsOf(list, GetMatchdayEndDate(matchday));
}

// Counts matches dated strictly before the end, three points for a win and one for a draw. It goes
// by date and not by matchday, so a match moved past the end is left out.
int CRoundRobinLeague::PointsBefore(uint16_t team, const CGameDate& end) const
{
    int points = 0;
    for (size_t m = 0; m < matches.size(); ++m)
        for (size_t k = 0; k < matches[m].size(); ++k) {
            const CMatchRecord& r = matches[m][k];
            // The club first: few of the matches are its own.
            if ((r.homeTeam != team && r.awayTeam != team) || !r.played || !(DateKey(dates[m][k]) < DateKey(end)))
                continue;
            const int winner = r.GetWinner();
            if (winner == 0)
                points += 1;
            else if (winner == (r.homeTeam == team ? 1 : 2))
                points += 3;
        }
    return points;
}

int CRoundRobinLeague::GetPointsAfter(uint16_t team, int matchday)
{
    if (!TakesPart(team) || matchdayCount == 0)
        return 0;
    if (matchday < 0)
        matchday = 0;
    // Limited twice, first to the season and then to what is complete: 40 in a season of 34
    // becomes 33, and with 9 the last complete matchday it becomes 9.
    if (matchday > int(matchdayCount) - 1)
        matchday = int(matchdayCount) - 1;
    const int complete = GetLastCompleteMatchday();
    if (matchday > complete)
        matchday = complete;
    // Still below 0 here means that no matchday is complete, so nobody has points.
    if (matchday < 0)
        return 0;
    return PointsBefore(team, GetMatchdayEndDate(matchday));
}

// The points stand in the order of GetTeam, that is alphabetical, so entry i belongs to GetTeam(i)
// and not to place i of the table.
void CRoundRobinLeague::GetPointsList(CLista<uint16_t>& list)
{
    list.SetSize(teamCount);
    for (int i = 0; i < list.count; ++i)
        list.items[i] = 0;
    const int complete = GetLastCompleteMatchday();
    if (complete < 0)
        return;
    const CGameDate end = GetMatchdayEndDate(complete);
    for (int i = 0; i < list.count; ++i)
        list.items[i] = uint16_t(PointsBefore(GetTeam(uint32_t(i)), end));
}

int CRoundRobinLeague::GetMatchdayCount(uint16_t) { return MatchdayCount(); }

int CRoundRobinLeague::GetGroupTeamPosition(uint16_t group, uint16_t team)
{
    // Another group gives 0, while a club that is not in this league gives -1.
    return group == 0 ? GetTeamIndex(team) : 0;
}

int CRoundRobinLeague::GetGroupTeamPositionAt(uint16_t group, uint16_t team, int matchday)
{
    if (group != 0 || matchday < 0 || matchday >= int(matchdayCount))
        return 0;
    return GetTeamPositionAt(team, matchday);
}

// Hands out a copy of the stored table, so the caller may change its list freely.
void CRoundRobinLeague::GetGroupTeamList(uint16_t group, CLista<uint16_t>& list)
{
    if (group != 0) {
        list.RemoveAll();
        return;
    }
    list.SetSize(table.count);
    for (int i = 0; i < table.count; ++i)
        list.items[i] = table.items[i];
}

void CRoundRobinLeague::GetGroupStandingsOrder(uint16_t group, CLista<uint16_t>& list, int matchday)
{
    if (group == 0)
        GetTeamsAtMatchday(&list, matchday);
    else
        list.RemoveAll();
}

int CRoundRobinLeague::GetGroupTeamPointsAt(uint16_t, uint16_t team, int matchday)
{
    return GetPointsAfter(team, matchday);
}

// Lists pointers into the league's own records, so changes made through them reach the season;
// they are good until the rounds are sized anew. A matchday outside the season is moved to the
// nearest one.
void CRoundRobinLeague::GetMatchdayMatches(uint16_t, CLista<CMatchRecord*>& list, int matchday)
{
    list.RemoveAll();
    if (matches.empty())
        return;
    if (matchday < 0)
        matchday = 0;
    if (matchday > int(matches.size()) - 1)
        matchday = int(matches.size()) - 1;
    for (CMatchRecord& record : matches[size_t(matchday)])
        list.Add(&record);
}

CGameDate CRoundRobinLeague::GetMatchdayDate(uint16_t, int matchday)
{
    if (matchdayCount == 0)
        return CGameDate();
    if (matchday < 0)
        matchday = 0;
    if (matchday > int(matchdayCount) - 1)
        matchday = int(matchdayCount) - 1;
    // Gives the day after the matchday's last match, the same limit the tables use, not a day on
    // which it is played.
    return GetMatchdayEndDate(matchday);
}

// Adds up what count returns for the club's played matches; its second argument tells whether the
// club was at home. A comparison works as well as a number, since true adds 1 and false 0.
template <typename Count> int CRoundRobinLeague::CountPlayed(uint16_t team, Count count) const
{
    int total = 0;
    for (const std::vector<CMatchRecord>& day : matches)
        for (const CMatchRecord& r : day)
            if ((r.homeTeam == team || r.awayTeam == team) && r.played)
                total += count(r, r.homeTeam == team);
    return total;
}

int CRoundRobinLeague::GetPlayed(uint16_t team)
{
    return CountPlayed(team, [](const CMatchRecord&, bool) { return 1; });
}

int CRoundRobinLeague::GetWon(uint16_t team)
{
    return CountPlayed(team, [](const CMatchRecord& r, bool home) { return r.GetWinner() == (home ? 1 : 2); });
}

int CRoundRobinLeague::GetDrawn(uint16_t team)
{
    return CountPlayed(team, [](const CMatchRecord& r, bool) { return r.GetWinner() == 0; });
}

int CRoundRobinLeague::GetLost(uint16_t team)
{
    // The mirror of GetWon: the club lost when the other side's code, 2 for a home club and 1 for
    // an away club, is the winner.
    return CountPlayed(team, [](const CMatchRecord& r, bool home) { return r.GetWinner() == (home ? 2 : 1); });
}

int CRoundRobinLeague::GetGoalsFor(uint16_t team)
{
    return CountPlayed(team, [](const CMatchRecord& r, bool home) { return int(home ? r.homeGoals : r.awayGoals); });
}

int CRoundRobinLeague::GetGoalsAgainst(uint16_t team)
{
    return CountPlayed(team, [](const CMatchRecord& r, bool home) { return int(home ? r.awayGoals : r.homeGoals); });
}

uint16_t CRoundRobinLeague::GetMonthlyAwardTeam(uint16_t, int month, int year) { return GetTeamOfMonth(month, year); }
uint16_t CRoundRobinLeague::GetTeamPlayerOfSeason(uint16_t, uint16_t team) { return GetTeamBestPlayer(team); }

// The group and the date are not used, so this is the leading scorer over all matches so far.
uint16_t CRoundRobinLeague::GetScorerAwardA(uint16_t, const CGameDate*)
{
    int goals = 0;
    return GetTopScorer(goals);
}

// The second scorer award goes to a goalkeeper, chosen by the goals he let in.
uint16_t CRoundRobinLeague::GetScorerAwardB(uint16_t, const CGameDate*)
{
    int conceded = 0;
    return GetBestKeeper(conceded);
}

// The meaning of value follows the flag: goals conceded for a goalkeeper, goals scored otherwise.
uint16_t CRoundRobinLeague::GetSeasonAwardPlayer(uint16_t, bool keeper, int32_t& value)
{
    int counted = 0;
    const uint16_t player = keeper ? GetBestKeeper(counted) : GetTopScorer(counted);
    value = counted;
    return player;
}

// The tag is "JORNADA" while the counter is below the number of matchdays. PlayDay sets it to m +
// 1, so playing matchday 33 of 34 makes it 34 and the tag becomes "JORFIN".
void CRoundRobinLeague::AppendStatus(char* text, uint32_t, uint32_t)
{
    if (!text)
        return;
    ::AppendStatusTag(text, matchdayCounter < int32_t(matchdayCount) ? "JORNADA" : "JORFIN", matchdayCounter);
}

const char* CRoundRobinLeague::GetBadgeMediumPath(uint32_t) const { return m_style.badgeMedium; }
const char* CRoundRobinLeague::GetBadgeMiniPath(uint32_t) const { return m_style.badgeMini; }
const char* CRoundRobinLeague::GetBadgeBigPath(uint32_t) const { return m_style.badgeBig; }
const char* CRoundRobinLeague::GetCalendarMiniPath(uint32_t) const { return m_style.calendarMini; }
const char* CRoundRobinLeague::GetCalendarBigPath(uint32_t) const { return m_style.calendarBig; }
const char* CRoundRobinLeague::GetResultsPicturePath(uint32_t) const { return m_style.results; }
const char* CRoundRobinLeague::GetChampionBackgroundPath(uint32_t) const { return m_style.championBackground; }

// Returns the caller's own pointer, so null goes in and comes back as null.
CCompetitionColours* CRoundRobinLeague::GetColours(CCompetitionColours* out) const
{
    if (out)
        *out = kLeagueColours;
    return out;
}

// --- the section and the swap file ------------------------------------------------

bool CRoundRobinLeague::WriteSection(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, m_style.sectionTag);
    out.U8(teamsSet ? 1 : 0);
    out.U16(teamCount);
    // ReadSection takes these lists in the same order. A list shorter than the club count is
    // filled up with zeros, so the section's length depends on the counts alone.
    for (const CLista<uint16_t>* list : {&teams, &alphabetical, &keys, &reserved, &table})
        for (int i = 0; i < teamCount && out.Ok(); ++i)
            out.U16(i < list->count ? list->items[i] : 0);
    // Both counts follow from the number of clubs; they are written so that the reader can check
    // them.
    out.U16(uint16_t(matchdayCount));
    out.U16(uint16_t(perMatchday));
    for (const std::vector<CMatchRecord>& day : matches)
        for (const CMatchRecord& record : day)
            if (out.Ok())
                out.Nested(record.Write(*out.File()));
    for (const std::vector<CGameDate>& day : dates)
        for (const CGameDate& d : day)
            out.Date(d);
    out.U16(champion);
    out.U16(runnerUp);
    return out.Finish();
}

// Reads back what WriteSection wrote, field by field in the same order, after checking that the
// club count is possible. A failure is kept in the reader and reported by Finish.
bool CRoundRobinLeague::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, m_style.sectionTag);
    uint8_t flag = 0;
    uint16_t count = 0;
    if (!in.U8(flag) || !in.U16(count))
        return in.Finish();
    if (count < 2) {
        in.Fail();
        return in.Finish();
    }
    // Five team lists, two counts and at least a bare record and a date per
    // match; a table counts its matches in 16 bits.
    const uint64_t matchCount = uint64_t(CountMatchdays(count)) * CountMatchesPerMatchday(count);
    // Checked before memory is taken, so a damaged club count fails here instead of asking for a
    // huge season. For 18 clubs the lists and counts alone need 18 * 10 + 4 = 184 bytes.
    if (matchCount > 0xFFFF ||
        !in.Fits(uint64_t(count) * 10 + 4 + matchCount * (kMatchRecordFixedBytes + 4), 1)) {
        in.Fail();
        return in.Finish();
    }
    // Has to be set before AllocateRounds, which takes the size of everything from it.
    teamCount = count;
    if (!AllocateRounds(false)) {
        in.Fail();
        return in.Finish();
    }
    for (CLista<uint16_t>* list : {&teams, &alphabetical, &keys, &reserved, &table}) {
        // AllocateRounds sizes only teams, keys and reserved; without this, alphabetical and table
        // could be too short for the values read next.
        list->SetSize(count);
        for (int i = 0; i < count; ++i)
            in.U16(list->items[i]);
    }
    uint16_t storedMatchdays = 0, storedPerMatchday = 0;
    in.U16(storedMatchdays);
    in.U16(storedPerMatchday);
    // The grids were sized from the club count. A section with other counts would put records and
    // dates in the wrong places, so it is refused.
    if (in.Ok() && (storedMatchdays != uint16_t(matchdayCount) || storedPerMatchday != perMatchday))
        in.Fail();
    for (std::vector<CMatchRecord>& day : matches)
        for (CMatchRecord& record : day)
            if (in.Ok())
                in.Nested(record.Read(*in.Reader()));
    for (std::vector<CGameDate>& day : dates)
        for (CGameDate& d : day)
            in.Date(d);
    in.U16(champion);
    in.U16(runnerUp);
    // The stored flag counts only if the whole section was read without an error.
    teamsSet = in.Ok() && flag != 0 ? 1 : 0;
    return in.Finish();
}

bool CRoundRobinLeague::SwapOut()
{
    // The swap file gets two steps to work with, writing the section and freeing the rounds;
    // SwapIn passes the matching pair for the way back.
    return m_swap.SwapOut([this](CMvWriteBinaryFile* f) { return WriteSection(f); },
                          [this](bool free) { return AllocateRounds(free); });
}

bool CRoundRobinLeague::SwapIn()
{
    return m_swap.SwapIn([this](bool free) { return AllocateRounds(free); },
                         [this](CMvReadBinaryFile* f) { return ReadSection(f); });
}

// --- the two families -------------------------------------------------------------

namespace {

// Filled by position, so the entries must keep the order of the fields in CLeagueStyle. The list
// at the end holds the caution counts that bring a ban in OnCardsAfterMatch.
const CLeagueStyle kFrenchStyle = {
    "FRANCEBASE",
    6,
    "Your team already has six players from outside the EU,\nwhich is the maximum allowed. You can not sign more.",
    3,
    "Your team already has aligned three players from outside the EU,\nwhich is the maximum allowed. You can not "
    "align more.",
    "Graficos\\copas\\med\\liga_francia med.bmp",
    "Graficos\\copas\\mini\\liga_francia mini.bmp",
    "Graficos\\copas\\big\\liga_francia big.bmp",
    "Graficos\\copas\\calendario\\mini\\liga_francia calendario.bmp",
    "Graficos\\copas\\calendario\\big\\liga_francia calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_liga_francia.bmp",
    "graficos\\ingles\\campeon\\ligafra_ING_fon.jpg",
    "Weeks",
    20,
    {4, 8, 11, 13},
};

// The limits and messages for players from outside the EU come from shared constants here, while
// the French style spells them out.
const CLeagueStyle kGermanStyle = {
    "BUNDESBASE",
    kGermanNonEuSigningLimit,
    kGermanNonEuSigningMessage,
    kGermanNonEuPlayingLimit,
    kGermanNonEuPlayingMessage,
    "Graficos\\copas\\med\\liga alemana med.bmp",
    "Graficos\\copas\\mini\\liga alemana mini.bmp",
    "Graficos\\copas\\big\\liga alemana big.bmp",
    "Graficos\\copas\\calendario\\mini\\liga alemana calendario.bmp",
    "Graficos\\copas\\calendario\\big\\liga alemana calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_liga alemana.bmp",
    "graficos\\ingles\\campeon\\ligaale_ING_fon.jpg",
    "Weeks",
    20,
    {4, 8, 11, 13},
};

} // namespace

CFrenchLeagueBase::CFrenchLeagueBase(const uint32_t& staticId, const char* swapPrefix)
    : CRoundRobinLeague(staticId, kFrenchStyle, swapPrefix)
{
}

CGermanLeagueBase::CGermanLeagueBase(const uint32_t& staticId, const char* swapPrefix)
    : CRoundRobinLeague(staticId, kGermanStyle, swapPrefix)
{
}

// Puts the new clubs into last season's fixtures by place: the club that was third in alphabetical
// order is replaced by order.items[2] wherever it played. The dates are not touched here.
bool CRoundRobinLeague::SeedNextSeason(const CLista<uint16_t>& order)
{
    // Must be saved before SetTeams, which replaces the alphabetical list that GetTeam reads.
    std::vector<uint16_t> old;
    for (int i = 0; i < GetTeamCount(); ++i)
        old.push_back(GetTeam(uint32_t(i)));
    if (order.count < 2 || !SetTeams(uint16_t(order.count), order.items))
        return false;
    const auto placeOf = [&](uint16_t team) {
        for (size_t i = 0; i < old.size(); ++i)
            if (old[i] == team)
                return int(i);
        // Marks a club that was not in last season's list.
        return -1;
    };
    for (auto& matchday : matches)
        for (CMatchRecord& match : matchday) {
            const int home = placeOf(match.homeTeam), away = placeOf(match.awayTeam);
            // A record naming a club unknown to the old list, or one whose place the new list does
            // not have, ends the work with false; the records before it are already changed.
            if (home < 0 || away < 0 || home >= order.count || away >= order.count)
                return false;
            // Wipes last season's result. The two places had to be read from the record first, as
            // its clubs are lost here.
            match = CMatchRecord();
            match.homeTeam = order.items[home];
            match.awayTeam = order.items[away];
            match.venue = match.homeTeam;
        }
    return true;
}
