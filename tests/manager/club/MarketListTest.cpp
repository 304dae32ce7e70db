/*
 * Checks the id-sorted market list, the global transfer and loan lists that player setters
 * maintain, and the yearly closing of the transfer window. The list tests work on players owned by
 * the test, with the list holding plain pointers to them. The window tests register a league whose
 * last day ends the closed period, then ask about single dates or run the daily step through March
 * and collect the notices filed. Configuration, registry and window flag are global, so the
 * fixtures set them up and put them back around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ClubFixture.h"
#include "manager/club/MarketList.h"
#include "support/TeamTableFill.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"

namespace {

// Ids run upwards from firstId, so a player's index can be worked out from his id. The caller must
// keep the returned vector alive while a list still uses its pointers.
std::vector<std::unique_ptr<CPlayer>> MakePlayers(uint32_t n, uint32_t firstId = 1)
{
    std::vector<std::unique_ptr<CPlayer>> players;
    for (uint32_t i = 0; i < n; ++i) {
        players.push_back(std::make_unique<CPlayer>());
        players.back()->id = firstId + i;
    }
    return players;
}

TEST(MarketList, GrowsBySixtyFourSlotsMarkedFree)
{
    CMarketList list;
    auto players = MakePlayers(65);
    // One player already brings a block of 64 entries. Count() reports the players, entries.count
    // the slots, and unused slots carry the free mark and a null player.
    list.Add(players[10].get());
    ASSERT_EQ(list.entries.count, 64);
    EXPECT_EQ(list.entries.items[1].playerId, kFreeMarketSlot);
    EXPECT_EQ(list.entries.items[63].player, nullptr);
    // Player 11 is already listed, so his second Add changes nothing: 64 players exactly fill the
    // 64 slots without growth. The 65th then forces the step to 128.
    for (int i = 0; i < 64; ++i)
        list.Add(players[i].get()); // player 11 again among them
    EXPECT_EQ(list.Count(), 64u);
    EXPECT_EQ(list.entries.count, 64);
    list.Add(players[64].get());
    EXPECT_EQ(list.Count(), 65u);
    EXPECT_EQ(list.entries.count, 128);
    // Player 11 went in first, yet he sits at index 10, because Add inserts by id.
    for (uint32_t i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.entries.items[i].playerId, i + 1);
    EXPECT_EQ(list.entries.items[65].playerId, kFreeMarketSlot);
}

TEST(MarketList, RemoveClosesTheGapAndFreesTheLastSlot)
{
    CMarketList list;
    auto players = MakePlayers(4, 100);
    // Added out of order as 103, 100, 102, 101; the list holds them as 100 to 103.
    for (int i : {3, 0, 2, 1})
        list.Add(players[i].get());
    CPlayer absent;
    absent.id = 99;
    // Removing a player who is not listed leaves the list as it was.
    list.Remove(&absent);
    EXPECT_EQ(list.Count(), 4u);
    list.Remove(players[1].get());
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.entries.items[0].playerId, 100u);
    EXPECT_EQ(list.entries.items[1].playerId, 102u);
    EXPECT_EQ(list.entries.items[2].playerId, 103u);
    EXPECT_EQ(list.entries.items[3].playerId, kFreeMarketSlot);
    EXPECT_EQ(list.entries.items[3].player, nullptr);
    EXPECT_TRUE(list.Contains(102));
    EXPECT_FALSE(list.Contains(101));
    // Unlike Remove, which leaves a free slot behind, Clear gives up the slots as well.
    list.Clear();
    EXPECT_EQ(list.entries.count, 0);
    EXPECT_FALSE(list.Contains(100));
}

// The scan goes four entries at a time: every length, start and place of
// the first wanted entry must give the entry a plain search gives.
TEST(MarketList, FindNextIsTheFirstWantedEntryFromTheStart)
{
    // Up to nine entries gives two full groups of four and one left over, as well as every shorter
    // remainder.
    for (uint32_t n = 0; n <= 9; ++n) {
        auto players = MakePlayers(n, 100);
        CMarketList list;
        for (auto& p : players)
            list.Add(p.get());
        // Bit i of the mask marks the player with id 100 + i as wanted. The uneven step visits 0,
        // 1, 3, 4, 6, 7 and so on, leaving out every third mask to save time.
        for (uint32_t wantedMask = 0; wantedMask < (1u << n); wantedMask += 1 + wantedMask % 3) {
            const auto wanted = [wantedMask](const CPlayer& p) { return (wantedMask >> (p.id - 100) & 1) != 0; };
            // Starts at and past the end are included, and the result there is n, the same as when
            // nothing is wanted. With n = 4 and mask 9 (ids 100 and 103), a start of 1 gives 3 and
            // a start of 4 gives 4.
            for (uint32_t from = 0; from <= n + 1; ++from) {
                uint32_t expected = n;
                for (uint32_t i = from; i < n; ++i)
                    if (wanted(*list.GetPlayer(i))) {
                        expected = i;
                        break;
                    }
                EXPECT_EQ(list.FindNext(from, wanted), expected) << n << " " << wantedMask << " " << from;
            }
        }
    }
}

TEST(MarketList, TeamPlayerCountsOnlyThatClubsContracts)
{
    CMarketList list;
    auto players = MakePlayers(5);
    const uint16_t teams[] = {7, 8, 7, 8, 7};
    for (int i = 0; i < 5; ++i) {
        players[i]->contract.teamId = teams[i];
        list.Add(players[i].get());
    }
    EXPECT_EQ(list.GetTeamPlayer(0, 7), players[0].get());
    // The index counts within the club's own players: club 7 holds list places 0, 2 and 4, so its
    // index 2 is place 4. Club 8 has two players, so its index 2 gives null.
    EXPECT_EQ(list.GetTeamPlayer(2, 7), players[4].get());
    EXPECT_EQ(list.GetTeamPlayer(1, 8), players[3].get());
    EXPECT_EQ(list.GetTeamPlayer(2, 8), nullptr);
}

TEST(MarketList, ListingSettersKeepTheGlobalListsInStep)
{
    auto players = MakePlayers(2, 500);
    players[0]->SetTransferListed(true);
    players[1]->SetLoanListed(true);
    EXPECT_TRUE(gTransferList.Contains(500));
    EXPECT_FALSE(gTransferList.Contains(501));
    EXPECT_TRUE(gLoanList.Contains(501));
    players[0]->SetTransferListed(false);
    players[1]->SetLoanListed(false);
    EXPECT_EQ(gTransferList.Count(), 0u);
    EXPECT_EQ(gLoanList.Count(), 0u);
    // These lists outlive the test's players, so they are emptied before the next test.
    gTransferList.Clear();
    gLoanList.Clear();
}

// Provides the league, registered under 1004, whose last day of 28 May ends the closed period.
class TransferWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameConfig();
        auto* league = new CTestCompetition(1004);
        league->last = CGameDate(28, 5, 2000);
        gRegistry->Adopt(league);
    }
    void TearDown() override
    {
        gRegistry->Clear();
        ResetGameConfig();
        // UpdateTransferWindow leaves its answer in this global, which would otherwise carry over
        // into other tests.
        gTransferWindowClosed = false;
    }
};

TEST_F(TransferWindow, ClosedFromTwentyFirstMarchToTheLeaguesLastDay)
{
    // Both end days count as closed. The 2003 date lies after the league's last day of 2000 and is
    // still closed, so the end is not compared as a full date with its year.
    const struct { CGameDate date; bool closed; } cases[] = {
        {CGameDate(20, 3, 2000), false}, {CGameDate(21, 3, 2000), true}, {CGameDate(1, 4, 2000), true},
        {CGameDate(28, 5, 2000), true},  {CGameDate(29, 5, 2000), false}, {CGameDate(21, 3, 2003), true},
        {CGameDate(1, 1, 2000), false},  {CGameDate(31, 12, 1999), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsTransferWindowClosed(c.date), c.closed) << int(c.date.day) << "/" << int(c.date.month);
        // An open date after a closed one, such as 29 May after 28 May, shows that the update also
        // clears the flag.
        UpdateTransferWindow(c.date);
        EXPECT_EQ(gTransferWindowClosed, c.closed);
    }
}

TEST_F(TransferWindow, NeverClosesInVirtualModeOrWithoutTheLeague)
{
    optVirtualMode = 1;
    EXPECT_FALSE(IsTransferWindowClosed(CGameDate(1, 4, 2000)));
    // Back to normal mode, so that the missing league alone must keep the window open on a date
    // that is otherwise closed.
    optVirtualMode = 0;
    gRegistry->Clear();
    EXPECT_FALSE(IsTransferWindowClosed(CGameDate(1, 4, 2000)));
}

// The daily step of a career with one human club during March.
class WindowNotices : public TransferWindow {
protected:
    // The base set-up comes first because it resets the configuration that the options below then
    // change. The club must be in the table before it can be made human managed, and RunMarch
    // reads the inboxes of its humanClub.
    void SetUp() override
    {
        TransferWindow::SetUp();
        optInitialStaff = 0;
        FillTeamTable({{10, 30, 0}});
        gHumanManagers.Resize(1);
        gHumanManagers.entries.items[0].teamId = 10;
        gTeamTable.FindById(10)->SetHumanManaged(0);
        LoadTemplates({{1002, 3, 0, 1}});
    }
    // Undoes the set-up backwards: the club returns to the computer while the team table still
    // holds it, and the base comes last.
    void TearDown() override
    {
        gTeamTable.FindById(10)->SetHumanManaged(kComputerManaged);
        gHumanManagers.Clear();
        gMessageTemplates.Free();
        ClearTeamTable();
        TransferWindow::TearDown();
    }

    // Day of March and third parameter of every notice filed.
    std::vector<std::pair<int, uint32_t>> RunMarch()
    {
        std::vector<std::pair<int, uint32_t>> notices;
        CInboxSet& inboxes = gTeamTable.FindById(10)->humanClub->inboxes;
        for (int day = 1; day <= 31; ++day) {
            gCurrentDate = CGameDate(day, 3, 2000);
            gTeamTable.ProcessDay();
            for (const CInbox& inbox : inboxes.inboxes)
                for (int i = 0; i < inbox.messages.count; ++i)
                    notices.emplace_back(day, inbox.messages.items[i].param3);
            // Emptied daily so that a notice is recorded only for the day it was filed.
            inboxes.Clear();
            EXPECT_EQ(gTransferWindowClosed, day >= 21) << day;
        }
        return notices;
    }
};

TEST_F(WindowNotices, TwoWeeksAndOneWeekBeforeTheWindowCloses)
{
    // Closing is on the 21st, so the 7th is 14 days ahead and the 14th is 7; the third parameter
    // holds the weeks left, 2 and then 1.
    const std::vector<std::pair<int, uint32_t>> expected = {{7, 2}, {14, 1}};
    EXPECT_EQ(RunMarch(), expected);
}

TEST_F(WindowNotices, NoneWithMessagesRestricted)
{
    // The option silences the notices but not the window: RunMarch still expects it closed from
    // the 21st.
    optAssistMarket = 1;
    EXPECT_TRUE(RunMarch().empty());
}

TEST_F(WindowNotices, NoneInVirtualModeWhereTheWindowNeverCloses)
{
    optVirtualMode = 1;
    // RunMarch cannot be used here, as it expects the window to close on the 21st. The inboxes are
    // not emptied between days, so a message filed on any day would fail the check.
    CInboxSet& inboxes = gTeamTable.FindById(10)->humanClub->inboxes;
    for (int day = 1; day <= 31; ++day) {
        gCurrentDate = CGameDate(day, 3, 2000);
        gTeamTable.ProcessDay();
        EXPECT_EQ(inboxes.Count(), 0u) << day;
        EXPECT_FALSE(gTransferWindowClosed);
    }
}

} // namespace
