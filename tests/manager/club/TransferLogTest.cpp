/*
 * Checks how the transfer log trims old entries, orders them, records a transfer and picks out one
 * league group. The current date, the sort key and the sort direction are globals, so the fixture
 * puts them back after each test. The last test also fills the team table and the registry, and
 * empties both itself.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "manager/club/TransferLog.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "support/TeamTableFill.h"

namespace {

class TransferLogTest : public ::testing::Test {
protected:
    CTransferLog log;

    void SetUp() override
    {
        gTransferLogSortKey = kLogSortDate;
        gTransferLogDescending = false;
    }
    void TearDown() override
    {
        gCurrentDate = CGameDate(1, 1, 1999);
        gTransferLogSortKey = kLogSortDate;
        gTransferLogDescending = false;
    }

    CTransferLogEntry& Entry(CGameDate date, float fee = 0, uint8_t quality = 0)
    {
        CTransferLogEntry* e = log.entries.AddNew();
        *e = {};
        e->date = date;
        e->fee = fee;
        e->quality = quality;
        return *e;
    }
};

TEST_F(TransferLogTest, WeeklyTrimKeepsTwoMonthsOldestFirst)
{
    // Two months before 15 June is 15 April, and that day itself stays: 14 April and 1 March go.
    // The other key and the descending flag are set first to show that TrimWeekly puts the order
    // back to date, ascending.
    gCurrentDate = CGameDate(15, 6, 2000);
    gTransferLogSortKey = 7;
    gTransferLogDescending = true;
    const CGameDate dates[] = {CGameDate(1, 3, 2000), CGameDate(20, 4, 2000), CGameDate(14, 4, 2000),
                               CGameDate(10, 6, 2000), CGameDate(15, 4, 2000), CGameDate(16, 4, 2000)};
    for (const CGameDate& d : dates)
        Entry(d);
    log.TrimWeekly();
    EXPECT_EQ(gTransferLogSortKey, kLogSortDate);
    EXPECT_FALSE(gTransferLogDescending);
    const CGameDate kept[] = {CGameDate(15, 4, 2000), CGameDate(16, 4, 2000), CGameDate(20, 4, 2000),
                              CGameDate(10, 6, 2000)};
    ASSERT_EQ(log.entries.count, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(log.entries.items[i].date, kept[i]) << i;
}

TEST_F(TransferLogTest, TrimAcrossTheYearAndOfAnEmptyLog)
{
    // From 10 January the two months reach into the year before, to 10 November 2000, so 9
    // November is dropped.
    gCurrentDate = CGameDate(10, 1, 2001);
    log.TrimWeekly();
    EXPECT_EQ(log.entries.count, 0);
    Entry(CGameDate(9, 11, 2000));
    Entry(CGameDate(10, 11, 2000));
    log.TrimWeekly();
    ASSERT_EQ(log.entries.count, 1);
    EXPECT_EQ(log.entries.items[0].date, CGameDate(10, 11, 2000));
}

TEST_F(TransferLogTest, SortKeysAndDirection)
{
    CTransferLogEntry a = {}, b = {};
    std::strcpy(a.playerName, "Abel");
    std::strcpy(b.playerName, "\xC9mile"); // a byte above 127 sorts after ASCII
    a.quality = 80;
    b.quality = 70;
    a.fee = 1000;
    b.fee = 2000;
    a.years = 1;
    b.years = 1;
    // Under key 8 the entries tie, so neither direction may put a before b. The direction turns
    // IsBefore round but leaves DiffersByKey alone.
    const struct { uint32_t key; bool descending; bool before; bool differs; } cases[] = {
        {0, false, true, true}, {0, true, false, true}, {4, false, true, true},
        {7, false, false, true}, {8, false, false, false}, {8, true, false, false},
    };
    for (const auto& c : cases) {
        gTransferLogSortKey = c.key;
        gTransferLogDescending = c.descending;
        EXPECT_EQ(a.IsBefore(b), c.before) << c.key << " " << c.descending;
        EXPECT_EQ(a.DiffersByKey(b), c.differs) << c.key;
    }
}

TEST_F(TransferLogTest, AddRecordsThePlayerAndBothLeagueKeys)
{
    FillTeamTable({{10, 30, 0}, {20, 30, 0}, {30, 22, 0}});
    auto* league = new CTestCompetition(1003);
    league->teams = {10, 20};
    // Club 10 is in group index 1 and club 20 in index 0. A league key holds the competition id
    // above the low 16 bits and the group index in them, so club 10 gives 1003 * 65536 + 1 =
    // 65732609. Club 30 is given no league, so its key is 0.
    league->groups = {{20}, {10}};
    gRegistry->Adopt(league);
    gTeamTable.FindById(10)->leagueId = 1003;
    gTeamTable.FindById(20)->leagueId = 1003;
    gCurrentDate = CGameDate(2, 8, 2000);

    CPlayer p;
    char name[] = "Ramos";
    p.firstName = name;
    for (int i = 0; i < 4; ++i)
        p.attributes[i] = static_cast<uint8_t>(70 + i);
    p.positions[0] = 5;
    p.positionGroup = 1;
    log.Add(p, *gTeamTable.FindById(10), *gTeamTable.FindById(30), 5000000.0f, 3);
    log.Add(p, *gTeamTable.FindById(30), *gTeamTable.FindById(20), 0, 2);
    // The name is a local array that the player does not own, so the pointer is taken back before
    // p is destroyed.
    p.firstName = nullptr;

    ASSERT_EQ(log.entries.count, 2);
    const CTransferLogEntry& e = log.entries.items[0];
    EXPECT_STREQ(e.playerName, "Ramos");
    EXPECT_EQ(e.buyerId, 10);
    EXPECT_EQ(e.sellerId, 30);
    EXPECT_EQ(e.date, CGameDate(2, 8, 2000));
    EXPECT_EQ(e.fee, 5000000.0f);
    EXPECT_EQ(e.quality, 71);
    EXPECT_EQ(e.positionCode, 5);
    EXPECT_EQ(e.positionGroup, 1);
    EXPECT_EQ(e.years, 3);
    EXPECT_EQ(e.buyerLeagueKey, (1003u << 16) | 1);
    EXPECT_EQ(e.sellerLeagueKey, 0u);
    EXPECT_EQ(log.entries.items[1].sellerLeagueKey, 1003u << 16);

    CTransferLog out;
    log.FilterByLeagueGroup((1003u << 16) | 1, out);
    ASSERT_EQ(out.entries.count, 1);
    EXPECT_EQ(out.entries.items[0].buyerId, 10);
    CTransferLog empty;
    // The list still holds one entry from the filter above, so a count of 0 shows that the result
    // is replaced, not added to.
    empty.FilterByLeagueGroup(1003u << 16, out);
    EXPECT_EQ(out.entries.count, 0);

    gRegistry->Clear();
    ClearTeamTable();
}

} // namespace
