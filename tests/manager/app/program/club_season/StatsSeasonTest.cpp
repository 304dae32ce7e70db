/*
 * Checks a season's statistics by keeping a second account of them. One test follows the players
 * through a match hook and a day callback, both of which feed Sync: it copies new match summaries
 * and, once a stint with a club has closed, rebuilds that stint's lines from the copies. At the
 * end the summaries of players who never moved are added up and compared with the rise in their
 * season counters. The other test compares the human manager's season records with the league's
 * own figures.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "manager/club/ClubRecords.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/database/PlayerStatsStore.h"
#include "support/SeasonRun.h"

namespace {

class StatsSeason : public SeasonRun {
protected:
    struct Watch {
        uint16_t startTeam = 0;
        bool moved = false;
        CPlayerSeasonStats start = {};
        int entries = 0; // matches with a statistics entry while his club is in a league
        // Stint lines already checked, which makes it the index of the next stint to close.
        int knownLines = 0;
        // Copies are needed because a player's own list is emptied when he leaves a club, before
        // his closed lines can be checked.
        std::vector<std::unique_ptr<CPlayerMatchSummary>> stint; // copies of his open stint's summaries
        int linesChecked = 0;
    };
    std::map<uint32_t, Watch> watch;
    std::map<uint32_t, uint16_t> teamOf; // each player's club at the last day's end
    // The match hook is a plain function pointer, so it reaches the running test through this
    // static; null means that no test is listening.
    static inline StatsSeason* self = nullptr;
    static inline void (*previousAfterMatch)(CTeam*) = nullptr;

    void TearDown() override
    {
        // Only a test that installed the hook puts the old one back; the records test leaves self
        // null and the hook untouched.
        if (self == this) {
            gMatchPlayHooks.afterMatch = previousAfterMatch;
            self = nullptr;
        }
        SeasonRun::TearDown();
    }

    static std::unique_ptr<CPlayerMatchSummary> Copy(const CPlayerMatchSummary& s)
    {
        auto c = std::make_unique<CPlayerMatchSummary>();
        const uint8_t* minutes = s.goalMinutes;
        c->flags = s.flags, c->competition = s.competition, c->team = s.team, c->opponent = s.opponent;
        c->goalCount = s.goalCount, c->morale = s.morale, c->leagueStanding = s.leagueStanding;
        c->minutes = s.minutes, c->actions = s.actions, c->goalsFor = s.goalsFor, c->goalsAgainst = s.goalsAgainst;
        std::memcpy(c->counters, s.counters, sizeof c->counters);
        // The copy gets an array of its own, so it does not depend on the source's goal minutes
        // staying alive.
        if (s.goalCount) {
            c->goalMinutes = new uint8_t[s.goalCount];
            std::memcpy(c->goalMinutes, minutes, s.goalCount);
        }
        return c;
    }

    static bool SameLine(const CPlayerStatLine& a, const CPlayerStatLine& b)
    {
        // League position and titles are read from the competitions when the
        // stint closes; the rest comes from the summaries alone.
        CPlayerStatLine x = a, y = b;
        x.leaguePosition = y.leaguePosition = 0;
        x.titles = y.titles = 0;
        return std::memcmp(&x, &y, sizeof x) == 0;
    }

    // Follows one player's store entry: a closed stint is checked against the
    // lines built again from the copies; new summaries are copied.
    void Sync(CPlayer& p, uint16_t leftTeam)
    {
        Watch& w = watch[p.id];
        const CLista<CPlayerStatLine*>* total = p.GetStatsListB();
        const int lines = total ? total->count : 0;
        if (lines > w.knownLines) {
            // A player can move on again the day he arrives: the stints after
            // the first closed before he played, so they hold no matches.
            for (int k = w.knownLines + 1; k < lines; ++k) {
                EXPECT_EQ(total->items[k]->matches, 0) << p.id;
                EXPECT_EQ(total->items[k]->minutes, 0) << p.id;
            }
            CLista<CPlayerMatchSummary*> list;
            for (auto& s : w.stint)
                list.Add(s.get());
            CPlayerStatLine league, other, sum;
            league.BuildFromSummaries(list, leftTeam, 0);
            other.BuildFromSummaries(list, leftTeam, 1);
            sum = league;
            sum.Add(other);
            // One index names the same stint in three lists: D holds its league line, C the line
            // for other matches and B their sum.
            EXPECT_TRUE(SameLine(*p.GetStatsListD()->items[w.knownLines], league)) << p.id;
            EXPECT_TRUE(SameLine(*p.GetStatsListC()->items[w.knownLines], other)) << p.id;
            EXPECT_TRUE(SameLine(*total->items[w.knownLines], sum)) << p.id;
            list.RemoveAll();
            w.stint.clear();
            w.knownLines = lines;
            ++w.linesChecked;
        }
        // This follows the closing check, which clears w.stint: copying then restarts at summary 0
        // of the new stint. Otherwise only the tail is new, so with 3 copies and 4 summaries just
        // item 3 is copied.
        const CLista<CPlayerMatchSummary*>* summaries = p.GetMatchStatsList();
        const int n = summaries ? summaries->count : 0;
        for (int i = static_cast<int>(w.stint.size()); i < n; ++i)
            w.stint.push_back(Copy(*summaries->items[i]));
    }

    static void CountingAfterMatch(CTeam* team)
    {
        if (previousAfterMatch)
            previousAfterMatch(team);
        if (!self || !team || !gCurrentMatch)
            return;
        for (int i = 0; i < team->squad.count; ++i) {
            CPlayer* p = team->squad.items[i];
            if (team->inLeague && gCurrentMatch->FindPlayerStats(static_cast<uint16_t>(p->id)))
                ++self->watch[p->id].entries;
            // Syncing here as well as at the day's end lets new summaries be copied before a later
            // transfer that day empties the list. teamOf still names the club at the last day's
            // end, the one that a stint closed since then belongs to.
            self->Sync(*p, self->teamOf[p->id]);
        }
    }
};

TEST_F(StatsSeason, SummariesAddUpToTheSeasonStatisticsAndClosedStintsToTheirLines)
{
    // A friendly keeps its summary but counts in no season statistics: the
    // club books none.
    screens.onPlanner = [](CPreseasonPlan&) { return kFlowContinue; };
    StartCareer(1999, 301, [] { optPlayerHistory = 1; });
    CLista<CPlayer*> all;
    gPlayerTable.CollectAll(all);
    for (int i = 0; i < all.count; ++i) {
        Watch& w = watch[all.items[i]->id];
        w.startTeam = all.items[i]->teamId;
        // Counters need not start at zero; the end of the test compares their rise since this
        // snapshot.
        w.start = all.items[i]->seasonStats;
    }
    self = this;
    previousAfterMatch = gMatchPlayHooks.afterMatch;
    gMatchPlayHooks.afterMatch = &StatsSeason::CountingAfterMatch;

    for (int i = 0; i < all.count; ++i)
        teamOf[all.items[i]->id] = all.items[i]->teamId;
    // A transfer of our own half-way (24 November 1999), so that a stint with
    // matches closes.
    uint32_t transferred = 0;
    onDay = [&](const CGameDate&) {
        // The move is made before the loop below, so this day's Sync finds the closed stint while
        // teamOf still says 302.
        if (daysRun == 159) {
            CTeam* from = gTeamTable.FindById(302);
            CTeam* to = gTeamTable.FindById(303);
            CPlayer* p = from->FindPlayerBySlot(2);
            ASSERT_GT(p->GetMatchStatsList()->count, 5);
            transferred = p->id;
            from->RemovePlayer(p->id);
            EXPECT_EQ(p->GetMatchStatsList()->count, 0);
            to->AddPlayer(p);
        }
        CLista<CPlayer*> now;
        gPlayerTable.CollectAll(now);
        for (int i = 0; i < now.count; ++i) {
            CPlayer& p = *now.items[i];
            uint16_t& before = teamOf[p.id];
            // Sync needs the club he left, so teamOf is updated only afterwards; the other way
            // round, the lines would be built for his new club.
            Sync(p, before);
            if (p.teamId != before)
                watch[p.id].moved = true;
            before = p.teamId;
        }
    };
    RunLeagueSeason();

    int stayers = 0, withMatches = 0, movedWithoutLines = 0;
    gPlayerTable.CollectAll(all);
    for (int i = 0; i < all.count; ++i) {
        const CPlayer& p = *all.items[i];
        const Watch& w = watch[p.id];
        // Every departure from a club closes a stint.
        movedWithoutLines += w.moved && w.linesChecked == 0;
        const CTeam* team = gTeamTable.FindById(p.teamId);
        // A closed stint is a departure too: one that came back within the
        // day shows no move at the day's end.
        if (w.moved || w.linesChecked > 0 || p.teamId != w.startTeam || !team || !team->inLeague)
            continue;
        ++stayers;
        const CLista<CPlayerMatchSummary*>* list = p.GetMatchStatsList();
        const int n = list ? list->count : 0;
        ASSERT_EQ(n, w.entries) << p.id;
        uint32_t played = 0, minutes = 0, actions = 0, counters[kSummaryCounters] = {};
        for (int k = 0; k < n; ++k) {
            const CPlayerMatchSummary& s = *list->items[k];
            played += (s.flags & kSummaryPlayed) != 0;
            minutes += s.minutes;
            actions += s.actions;
            for (int c = 0; c < kSummaryCounters; ++c)
                counters[c] += s.counters[c];
        }
        const uint32_t* now = p.seasonStats.counters;
        const uint32_t* then = w.start.counters;
        EXPECT_EQ(played, now[0] - then[0]) << p.id;
        EXPECT_EQ(minutes, now[1] - then[1]) << p.id;
        // A summary keeps the low byte of each counter.
        EXPECT_EQ((now[2] - then[2] - actions) % 256, 0u) << p.id;
        for (int c = 0; c < kSummaryCounters; ++c)
            EXPECT_EQ((now[5 + c] - then[5 + c] - counters[c]) % 256, 0u) << p.id << " counter " << 5 + c;
        withMatches += n > 0;
    }
    // These floors keep the loop from passing just because its filter let nobody through.
    EXPECT_GT(stayers, 300);
    EXPECT_GT(withMatches, 200);
    EXPECT_EQ(movedWithoutLines, 0);
    ASSERT_NE(transferred, 0u);
    EXPECT_EQ(watch[transferred].linesChecked, 1);
    EXPECT_GT(gPlayerTable.FindById(transferred)->GetStatsListD()->items[0]->matches, 5);
}

TEST_F(StatsSeason, HumanClubRecordsFollowItsSeason)
{
    StartCareer(1999, 301);
    // The run stops before the season change, so records and league still hold the finished
    // season.
    RunFirstSeason();
    const CClubRecords& r = *Manager()->seasonRecords;
    CCompetition* league = gRegistry->Find(HumanTeam()->leagueId);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(r.leagueWins.GetInt(), league->GetWon(301));
    EXPECT_EQ(r.leagueDraws.GetInt(), league->GetDrawn(301));
    EXPECT_EQ(r.leagueLosses.GetInt(), league->GetLost(301));
    EXPECT_EQ(r.leagueGoalsFor.value, static_cast<uint32_t>(league->GetGoalsFor(301)));
    EXPECT_EQ(r.leagueGoalsAgainst.value, static_cast<uint32_t>(league->GetGoalsAgainst(301)));
    EXPECT_GE(r.homeMatches, 19u);
    // The attendances are not known beforehand, so only their order is checked.
    EXPECT_LE(r.lowestHomeAttendance.value, r.averageHomeAttendance.value);
    EXPECT_LE(r.averageHomeAttendance.value, r.highestHomeAttendance.value);
    EXPECT_EQ(r.lowestHomeAttendance.team, HumanTeam());
    EXPECT_NE(r.bestNames[0][0], 0);
    EXPECT_EQ(r.income.team, HumanTeam());
}

} // namespace
