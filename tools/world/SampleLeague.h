/*
 * Keeps one season as a calendar plus a list of match records per match day, and works out every
 * standing from those records on request, with no stored table to keep in step. The constructor
 * picks the clubs and BuildFixtures fills both lists. PlayDay then finds the day's matches by date
 * and prepares or plays them in place, and the position, points and goal queries go through Table,
 * which counts the played records only. When a season is over, PlayDay calls BuildFixtures again,
 * which discards the old results, so a champion or final position has to be read before that.
 */
#pragma once
// A stand-in top English league for headless runs on the sample world while
// the game's own league classes are not there: the clubs 301-320 play a double
// round robin on the Saturdays from early August with the engine's match play,
// and the league answers table positions, points and match days. Once a
// season is over, the first day of the next one draws up the next year's
// fixtures (the same clubs, a new table), so that the months between two
// seasons are the new season's days before its first date. The simplified
// leagues take their season dates from it, as they do from the real one.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/RoundRobin.h"
#include "manager/database/Team.h"

namespace world {

constexpr uint32_t kSampleLeagueId = 1003;
constexpr uint16_t kSampleLeagueFirstClub = 301;
// Inclusive: with 301 as the first id the range holds 20 clubs.
constexpr uint16_t kSampleLeagueLastClub = 320;

// A league of a single group, number 0. Clubs are kept in id order, and that order is also the
// last tie-break of the table.
class CSampleLeague : public CCompetition {
public:
    CSampleLeague() : CCompetition(kSampleLeagueId), m_catalogue(FindCatalogueEntry(kSampleLeagueId))
    {
        // Ids missing from the team table are skipped, so the league may be smaller than 20. The
        // team table has to be filled before the league is constructed.
        for (uint32_t id = kSampleLeagueFirstClub; id <= kSampleLeagueLastClub; ++id)
            if (gTeamTable.Exists(id))
                m_teams.push_back(static_cast<uint16_t>(id));
        // The first-round pairing in BuildFixtures matches the clubs from both ends of the list,
        // so an odd count would leave one without an opponent. With 19 clubs found, the one with
        // the highest id is dropped and 18 play.
        if (m_teams.size() % 2 != 0)
            m_teams.pop_back();
        BuildFixtures(1999);
    }

    bool ExchangeParticipants(uint32_t, bool, void**) override { return true; }
    const CCompetitionTypeRecord* GetTypeRecord() const override { return &m_catalogue->type; }
    const char* GetNameText() const override { return m_catalogue->longName; }
    const char* GetShortNameText() const override { return m_catalogue->shortName; }
    uint16_t SetFileNumber(uint16_t n) override { return std::exchange(m_file, n); }

    // On success the caller gets a pointer into m_matchdays, valid only until the next
    // BuildFixtures. When the club has no match that day, *match is left untouched.
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char*, uint32_t) override
    {
        const int d = MatchdayOn(*date);
        if (d < 0)
            return false;
        for (CMatchRecord& r : m_matchdays[d])
            if (r.homeTeam == team || r.awayTeam == team) {
                // PlaysOnDate passes null here because it needs only the yes or no.
                if (match)
                    *match = &r;
                return true;
            }
        return false;
    }
    bool PlaysOnDate(const CGameDate* date, uint16_t team) override
    {
        return FindTeamMatch(nullptr, date, team, nullptr, 0);
    }
    int GetTeamCount() const override { return static_cast<int>(m_teams.size()); }
    uint16_t GetTeam(uint32_t i) const override { return i < m_teams.size() ? m_teams[i] : 0; }
    bool TakesPart(uint16_t team) const override { return IndexOf(team) >= 0; }
    int GetGroupCount() const override { return 1; }
    int GetGroupTeamCount(uint16_t g) const override { return g == 0 ? GetTeamCount() : 0; }
    uint16_t GetGroupTeam(uint16_t g, uint32_t i) const override { return g == 0 ? GetTeam(i) : 0; }
    bool IsTeamInGroup(uint16_t g, uint16_t team) const override { return g == 0 && TakesPart(team); }
    int FindTeamGroup(uint16_t team) const override { return TakesPart(team) ? 0 : -1; }
    bool IsMatchDate(CGameDate date) const override { return MatchdayOn(date) >= 0; }
    const char* GetBandText(int) const override { return ""; }
    bool IsForeignNationality(uint16_t country) const override { return country != 30; }
    bool SwapIn() override { return true; }
    // 0 means no champion yet. Finished also guarantees two clubs or more, so the front row here
    // and row 1 in GetRunnerUp exist.
    uint16_t GetChampion() override { return Finished() ? Table(LastMatchday()).front().team : 0; }
    uint16_t GetRunnerUp() override { return Finished() ? Table(LastMatchday())[1].team : 0; }
    CGameDate GetFirstDate() override { return m_dates.empty() ? CGameDate() : m_dates.front(); }
    CGameDate GetLastDate() override { return m_dates.empty() ? CGameDate() : m_dates.back(); }

    bool PlayDay(const CGameDate* date, bool prepareOnly) override
    {
        // The season ends on the first day after the last date of every
        // competition; the day after that belongs to the next season.
        if (prepareOnly && !m_dates.empty()) {
            // The earliest day for new fixtures is two days after the last date: if that was 22
            // April, ended is 23 April and the test first holds on the 24th. After the rebuild the
            // last date lies a season ahead, so the block stays quiet until then.
            CGameDate ended = m_dates.back();
            ended.NextDay();
            CGameDate yesterday = *date;
            yesterday.PreviousDay();
            if (ended < *date && gRegistry->AllEnded(&yesterday))
                BuildFixtures(m_dates.front().year + 1);
        }
        // Looked up after the possible rebuild, so the day is checked against the new calendar.
        const int d = MatchdayOn(*date);
        if (d < 0)
            return false;
        for (CMatchRecord& r : m_matchdays[d]) {
            gMatchContext = kContextLeague;
            // A league prepares the gate of its fixture with the default shares and occupancy.
            if (prepareOnly)
                r.ComputeGate(0, -1, -1, -1);
            // The same records go through both passes. The gate is computed in the preparing pass
            // only, before Play is called.
            r.Play(true, prepareOnly);
        }
        return true;
    }

    // Positions count from 0, so with 20 clubs 0 to 16 meet the objective and the bottom three, 17
    // to 19, do not.
    bool IsObjectiveMet(uint16_t team) override { return Position(team, LastMatchday()) < GetTeamCount() - 3; }
    bool IsObjectiveAcceptable(uint16_t team) override { return IsObjectiveMet(team); }
    int GetTeamStatus(uint16_t) override { return 0; }
    const char* GetStatusText(int) const override { return ""; }
    int GetTeamPosition(uint16_t team) override { return Position(team, LastMatchday()); }
    int GetTeamPositionAt(uint16_t team, int matchday) override { return Position(team, matchday); }
    int GetGroupTeamPosition(uint16_t, uint16_t team) override { return GetTeamPosition(team); }
    int GetGroupTeamPositionAt(uint16_t, uint16_t team, int matchday) override { return Position(team, matchday); }
    void GetGroupStandingsOrder(uint16_t, CLista<uint16_t>& list, int matchday) override
    {
        list.RemoveAll();
        for (const Row& row : Table(matchday))
            list.Add(row.team);
    }
    int GetGroupTeamPointsAt(uint16_t, uint16_t team, int matchday) override
    {
        for (const Row& row : Table(matchday))
            if (row.team == team)
                return row.points;
        return 0;
    }
    int GetMatchdayCount(uint16_t g) override { return g == 0 ? static_cast<int>(m_dates.size()) : 0; }
    CGameDate GetMatchdayDate(uint16_t g, int m) override
    {
        return (g == 0 && m >= 0 && m < static_cast<int>(m_dates.size())) ? m_dates[m] : CGameDate();
    }
    void GetMatchdayMatches(uint16_t g, CLista<CMatchRecord*>& list, int m) override
    {
        list.RemoveAll();
        if (g == 0 && m >= 0 && m < static_cast<int>(m_matchdays.size()))
            for (CMatchRecord& r : m_matchdays[m])
                list.Add(&r);
    }
    int GetPlayed(uint16_t team) override { return Of(team).played; }
    int GetWon(uint16_t team) override { return Of(team).won; }
    int GetDrawn(uint16_t team) override { return Of(team).drawn; }
    // Lost matches are not counted in Row; they are what remains of the played ones.
    int GetLost(uint16_t team) override { return Of(team).played - Of(team).won - Of(team).drawn; }
    int GetGoalsFor(uint16_t team) override { return Of(team).goalsFor; }
    int GetGoalsAgainst(uint16_t team) override { return Of(team).goalsAgainst; }
    void OnBooked(CPlayer*) override {}
    void OnSentOffSecondBooking(CPlayer*) override {}
    void OnSentOffDirect(CPlayer*) override {}
    void OnCardsAfterMatch(CPlayer*, int, int) override {}

private:
    struct Row {
        uint16_t team = 0;
        int played = 0, won = 0, drawn = 0, goalsFor = 0, goalsAgainst = 0, points = 0;
    };

    // Replaces the whole season. m_dates and m_matchdays must stay the same length, since an index
    // found in one is used in the other. With fewer than two clubs both stay empty, and the date
    // and table queries cope with that.
    void BuildFixtures(int year)
    {
        m_dates.clear();
        m_matchdays.clear();
        const uint16_t n = static_cast<uint16_t>(m_teams.size());
        if (n < 2)
            return;
        const uint32_t perDay = CountMatchesPerMatchday(n);
        const uint32_t days = CountMatchdays(n);
        std::vector<TeamPair> first(perDay), schedule(perDay * days);
        // The first round pairs the list from its ends inwards: with all 20 clubs, 301 meets 320,
        // 302 meets 319, and so on to 310 against 311.
        for (uint32_t k = 0; k < perDay; ++k)
            first[k] = {m_teams[k], m_teams[n - 1 - k]};
        BuildRoundRobin(n, first.data(), schedule.data(), false);
        CGameDate date(7, 8, year);
        // Takes 7 August itself if it is a Saturday, as in 1999, otherwise the next one. The later
        // match days follow at steps of seven days.
        while (!date.IsSaturday())
            date.NextDay();
        m_matchdays.resize(days);
        for (uint32_t d = 0; d < days; ++d) {
            m_dates.push_back(date);
            date.AddDays(7);
            m_matchdays[d].resize(perDay);
            for (uint32_t k = 0; k < perDay; ++k) {
                CMatchRecord& r = m_matchdays[d][k];
                // The schedule is flat, one day after another: with 10 matches a day, match 3 of
                // day 2 is entry 23.
                r.homeTeam = schedule[d * perDay + k].home;
                r.awayTeam = schedule[d * perDay + k].away;
                r.venue = r.homeTeam;
            }
        }
    }

    int IndexOf(uint16_t team) const
    {
        for (size_t i = 0; i < m_teams.size(); ++i)
            if (m_teams[i] == team)
                return static_cast<int>(i);
        return -1;
    }
    // Index of the match day played on this date, or -1 if there is none.
    int MatchdayOn(const CGameDate& date) const
    {
        for (size_t d = 0; d < m_dates.size(); ++d)
            if (m_dates[d] == date)
                return static_cast<int>(d);
        return -1;
    }
    // Gives -1 when there are no fixtures, for which Table returns the clubs with zero counts.
    int LastMatchday() const { return static_cast<int>(m_matchdays.size()) - 1; }
    // Checks only the last record of the last match day, which is enough because PlayDay goes
    // through the days and their matches in order.
    bool Finished()
    {
        return !m_matchdays.empty() && !m_matchdays.back().empty() && m_matchdays.back().back().played &&
               GetTeamCount() >= 2;
    }

    // The table over the played matches of match days 0 to last: points,
    // goal difference, goals for, then the clubs' order in the league.
    std::vector<Row> Table(int last) const
    {
        std::vector<Row> rows(m_teams.size());
        for (size_t i = 0; i < m_teams.size(); ++i)
            rows[i].team = m_teams[i];
        // A last beyond the season stops at the final match day, and a negative one counts
        // nothing.
        for (int d = 0; d <= last && d < static_cast<int>(m_matchdays.size()); ++d)
            for (const CMatchRecord& r : m_matchdays[d]) {
                const int h = IndexOf(r.homeTeam), a = IndexOf(r.awayTeam);
                if (!r.played || h < 0 || a < 0)
                    continue;
                Count(rows[h], r.homeGoals, r.awayGoals);
                Count(rows[a], r.awayGoals, r.homeGoals);
            }
        // The sort has to be stable: clubs level on all three criteria keep their m_teams order,
        // so before the first match the table is simply the club list.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) {
            if (x.points != y.points)
                return x.points > y.points;
            if (x.goalsFor - x.goalsAgainst != y.goalsFor - y.goalsAgainst)
                return x.goalsFor - x.goalsAgainst > y.goalsFor - y.goalsAgainst;
            return x.goalsFor > y.goalsFor;
        });
        return rows;
    }
    // Called twice for a match, with the goals swapped for the away side. A 2-1 gives the home row
    // 3 points and the away row none; a 1-1 gives each row 1.
    static void Count(Row& row, int own, int other)
    {
        ++row.played;
        row.goalsFor += own;
        row.goalsAgainst += other;
        row.won += own > other;
        row.drawn += own == other;
        row.points += own > other ? 3 : own == other ? 1 : 0;
    }
    // Zero-based place after the given match day, or -1 for a club outside the league. The table
    // is built afresh on each call.
    int Position(uint16_t team, int matchday) const
    {
        const std::vector<Row> rows = Table(matchday);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].team == team)
                return static_cast<int>(i);
        return -1;
    }
    // A club outside the league gets an empty row, so its counts all read 0.
    Row Of(uint16_t team) const
    {
        for (const Row& row : Table(LastMatchday()))
            if (row.team == team)
                return row;
        return Row{};
    }

    const CCompetitionCatalogueEntry* m_catalogue;
    uint16_t m_file = 0;
    std::vector<uint16_t> m_teams;
    std::vector<CGameDate> m_dates;
    std::vector<std::vector<CMatchRecord>> m_matchdays;
};

// Adds the stand-in league when the registry has no competition of its id.
inline void AddSampleLeagueIfMissing()
{
    if (gRegistry->Exists(kSampleLeagueId))
        return;
    // The constructor reads the team table and the competition catalogue, so both must be ready
    // before this call.
    gRegistry->Adopt(new CSampleLeague);
}

} // namespace world
