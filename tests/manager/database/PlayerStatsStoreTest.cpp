/*
 * Checks the store that keeps match summaries and closed statistics lines by player id. Summaries
 * gather under an id until CloseStint turns them into a total, a league and an other line and
 * empties their list. The history option decides whether Open gives the store slots at all, and
 * working files under save/actual are handled by the weekly flush and by Reset. The tests run in a
 * temporary directory, mostly on a store of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerStatsStore.h"
#include "support/TempDir.h"

namespace {

// Makes a summary on the heap with just the fields these tests compare. The tests hand it straight
// to a store and do not delete it.
CPlayerMatchSummary* Summary(uint16_t team, uint16_t flags, uint8_t minutes)
{
    auto* s = new CPlayerMatchSummary;
    s->team = team;
    s->flags = flags;
    s->minutes = minutes;
    return s;
}

class StatsStoreTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the store goes while the temporary directory is
    // still there.
    TempWorkDir dir;
    CPlayerStatsStore store;

    void SetUp() override
    {
        std::filesystem::create_directories("save/actual");
        optPlayerHistory = 1;
    }
    void TearDown() override { optPlayerHistory = 0; }

    std::vector<uint32_t> Ids() const
    {
        std::vector<uint32_t> ids;
        // Only these ids are looked up, so a test that uses another one has to add it here to see
        // it reported.
        for (uint32_t id : {5u, 10u, 15u, 20u, 30u, 40u})
            if (store.GetMatchSummaries(id))
                ids.push_back(id);
        return ids;
    }
};

TEST_F(StatsStoreTest, OptionOff_NoSlotsAndEveryQueryAnswersNull)
{
    optPlayerHistory = 0;
    store.Open();
    EXPECT_EQ(store.GetCapacity(), 0);
    EXPECT_FALSE(store.HasStats(7));
    EXPECT_EQ(store.GetMatchSummaries(7), nullptr);
    EXPECT_EQ(store.GetTotalLines(7), nullptr);
    EXPECT_EQ(store.GetLeagueLines(7), nullptr);
    EXPECT_EQ(store.GetOtherLines(7), nullptr);
}

TEST_F(StatsStoreTest, OptionOn_OpenPresizesNineThousandUnusedSlots)
{
    store.Open();
    EXPECT_EQ(store.GetCapacity(), 9000);
    EXPECT_EQ(store.GetCount(), 0u);
    EXPECT_EQ(store.GetMatchSummaries(7), nullptr);
}

TEST_F(StatsStoreTest, InsertAtCapacityGrowsByExactlyHundredAndKeepsEntriesSorted)
{
    // Reserve stands in for Open to get a store small enough to fill. The second summary for 20
    // joins the existing entry, so three slots hold all four summaries.
    store.Reserve(3);
    store.AddMatchSummary(30, Summary(1, kSummaryPlayed, 90));
    store.AddMatchSummary(10, Summary(1, kSummaryPlayed, 80));
    store.AddMatchSummary(20, Summary(1, kSummaryPlayed, 70));
    store.AddMatchSummary(20, Summary(1, kSummaryPlayed, 60));
    EXPECT_EQ(store.GetCapacity(), 3);
    EXPECT_EQ(store.GetCount(), 3u);

    // Id 15 needs a fourth slot, which takes the capacity from 3 to 103. It belongs between 10 and
    // 20, so the entries of 20 and 30 have to move.
    store.AddMatchSummary(15, Summary(1, kSummaryPlayed, 45));
    EXPECT_EQ(store.GetCapacity(), 103);
    EXPECT_EQ(store.GetCount(), 4u);
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{10, 15, 20, 30}));
    // The entries that moved up kept their lists.
    const CLista<CPlayerMatchSummary*>* moved = store.GetMatchSummaries(20);
    ASSERT_EQ(moved->count, 2);
    EXPECT_EQ(moved->items[0]->minutes, 70);
    EXPECT_EQ(moved->items[1]->minutes, 60);
    EXPECT_EQ(store.GetMatchSummaries(30)->items[0]->minutes, 90);
    EXPECT_EQ(store.GetMatchSummaries(15)->items[0]->minutes, 45);
}

// The player has no entry before the call, so closing a stint must create one. The lines take
// their team from the player and count no matches.
TEST_F(StatsStoreTest, ClosingAStintWithoutSummariesStillAppendsOneLineOfEachKind)
{
    store.Open();
    CPlayer p;
    p.id = 40;
    p.teamId = 3;
    store.CloseStint(&p);
    ASSERT_NE(store.GetTotalLines(40), nullptr);
    EXPECT_EQ(store.GetTotalLines(40)->count, 1);
    EXPECT_EQ(store.GetLeagueLines(40)->count, 1);
    EXPECT_EQ(store.GetOtherLines(40)->count, 1);
    EXPECT_EQ(store.GetTotalLines(40)->items[0]->team, 3);
    EXPECT_EQ(store.GetTotalLines(40)->items[0]->matches, 0);
    EXPECT_TRUE(store.HasStats(40));
}

TEST_F(StatsStoreTest, ClosingAStintSplitsLeagueFromOtherMatchesAndEmptiesTheSummaries)
{
    store.Open();
    CPlayer p;
    p.id = 5;
    p.teamId = 3;
    store.AddMatchSummary(5, Summary(3, kSummaryPlayed | kSummaryLeague, 90));
    store.AddMatchSummary(5, Summary(3, kSummaryPlayed, 30));
    // A league match he did not play in: it must not raise the league count above 1.
    store.AddMatchSummary(5, Summary(3, kSummaryLeague, 0));
    store.AddMatchSummary(5, Summary(4, kSummaryPlayed | kSummaryLeague, 90)); // another club's match
    store.CloseStint(&p);
    // Begins a second stint. Its total line must show 10 minutes; 130 would mean that the first
    // stint's summaries had been counted again.
    store.AddMatchSummary(5, Summary(3, kSummaryPlayed | kSummaryLeague, 10));
    store.CloseStint(&p);

    const CPlayerStatLine& league = *store.GetLeagueLines(5)->items[0];
    const CPlayerStatLine& other = *store.GetOtherLines(5)->items[0];
    const CPlayerStatLine& total = *store.GetTotalLines(5)->items[0];
    EXPECT_EQ(league.matches, 1);
    EXPECT_EQ(league.minutes, 90);
    EXPECT_EQ(other.matches, 1);
    EXPECT_EQ(other.minutes, 30);
    EXPECT_EQ(total.matches, 2);
    EXPECT_EQ(total.minutes, 120);
    EXPECT_EQ(store.GetTotalLines(5)->count, 2);
    EXPECT_EQ(store.GetTotalLines(5)->items[1]->minutes, 10);
    // The list stays available but empty, and the summary of team 4 is gone too, although no line
    // counted it.
    EXPECT_EQ(store.GetMatchSummaries(5)->count, 0);
    EXPECT_TRUE(store.HasStats(5));
}

// The wrappers use the global store and the player's own id, not the fixture's store.
// AddMatchStats closes the stint, so the summary list empties and the other three lists get one
// line each.
TEST_F(StatsStoreTest, PlayerWrappersReachTheGlobalStore)
{
    gPlayerStatsStore.Open();
    CPlayer p;
    p.id = 12;
    EXPECT_FALSE(p.HasMatchStats());
    p.AddMatchSummary(Summary(0, kSummaryPlayed, 90));
    EXPECT_TRUE(p.HasMatchStats());
    EXPECT_EQ(p.GetMatchStatsList()->count, 1);
    p.AddMatchStats();
    EXPECT_EQ(p.GetMatchStatsList()->count, 0);
    EXPECT_EQ(p.GetStatsListB()->count, 1);
    EXPECT_EQ(p.GetStatsListC()->count, 1);
    EXPECT_EQ(p.GetStatsListD()->count, 1);
    // The global store outlives the test, so player 12 would otherwise still be there for the next
    // user.
    gPlayerStatsStore.Reset();
    EXPECT_FALSE(p.HasMatchStats());
}

// A working file of zero bytes is removed, while one with content must survive a flush unchanged,
// and a second one as well.
TEST_F(StatsStoreTest, FlushDeletesAnEmptyWorkingFileAndKeepsOneWithContent)
{
    store.Open();
    TempWorkDir::Write("save/actual/estpart.dat", "");
    store.FlushWeekly();
    EXPECT_FALSE(std::filesystem::exists("save/actual/estpart.dat"));

    TempWorkDir::Write("save/actual/estpart.dat", "abc");
    store.FlushWeekly();
    EXPECT_EQ(TempWorkDir::Read("save/actual/estpart.dat"), "abc");
    store.FlushWeekly(); // the reader now holds the old content
    EXPECT_EQ(TempWorkDir::Read("save/actual/estpart.dat"), "abc");
}

TEST_F(StatsStoreTest, ResetRemovesBothWorkingFiles)
{
    TempWorkDir::Write("save/actual/estpart.dat", "abc");
    TempWorkDir::Write("save/actual/esttemp.dat", "abc");
    store.Open();
    store.Reset();
    EXPECT_FALSE(std::filesystem::exists("save/actual/estpart.dat"));
    EXPECT_FALSE(std::filesystem::exists("save/actual/esttemp.dat"));
    // Reset gives up the slots too, from the 9000 of Open back to 0.
    EXPECT_EQ(store.GetCapacity(), 0);
}

} // namespace
