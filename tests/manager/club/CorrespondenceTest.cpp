/*
 * Runs a team's message threads with players through their life: OpenThread takes one of four
 * places, AddToThread keeps a message in the thread and may post a copy, and CloseThread files
 * what was said last. Each step is checked on two sides, the thread's own list and the club's
 * inboxes. A message for a player without an open thread skips the list and goes straight to an
 * inbox. A computer club has threads but no inboxes, so there only the list can change.
 */
#include <gtest/gtest.h>

#include "manager/club/Correspondence.h"
#include "ClubFixture.h"

namespace {

// Template 1200-1299 go to the assistant, 1127 too.
class Correspondence : public HumanTeamFixture, public ::testing::Test {
protected:
    Correspondence()
    {
        // Each row is id, sender, kind and level. Sender 8 is the assistant's inbox, and level 1
        // is low enough to pass the information filter, so a copy missing from the inbox is never
        // due to filtering.
        std::vector<TemplateRow> rows;
        for (uint32_t id = 1120; id < 1140; ++id)
            rows.push_back({id, 8, 0, 1});
        LoadTemplates(rows);
    }

    // Both texts stay null, so two calls with the same arguments give equal messages, which the
    // test for repeated messages depends on.
    static CManagerMessage Msg(uint32_t id, uint32_t player = 5, uint32_t number = 0)
    {
        CManagerMessage m;
        m.Set(id, player, 0, number, nullptr, nullptr);
        return m;
    }
    uint32_t InboxCount() { return club().inboxes.Count(); }
};

TEST_F(Correspondence, FourThreadsAtMostAndTheFifthPlayersMessagesStillArrive)
{
    for (uint32_t player = 1; player <= 5; ++player)
        team.OpenThread(player, static_cast<uint8_t>(player));
    EXPECT_EQ(team.CountThreads(), 4u);
    EXPECT_EQ(team.FindThread(5), nullptr);
    EXPECT_EQ(team.GetThreadPlayer(3), 4u);
    EXPECT_EQ(team.FindThread(2)->flag, 2);
    team.OpenThread(2, 9); // already open: nothing changes
    EXPECT_EQ(team.FindThread(2)->flag, 2);

    // The last argument asks for no inbox copy, yet one arrives: player 5 found no free place, and
    // without a thread the inbox is all that can take the message.
    team.AddToThread(5, Msg(1130, 5), false);
    EXPECT_EQ(InboxCount(), 1u);

    // Closing leaves a gap instead of moving the later threads up: place 1 reads 0 until the next
    // OpenThread fills it, here with player 5.
    team.CloseThread(2);
    EXPECT_EQ(team.CountThreads(), 3u);
    EXPECT_EQ(team.GetThreadPlayer(1), 0u);
    team.OpenThread(5, 0);
    EXPECT_EQ(team.GetThreadPlayer(1), 5u);
}

TEST_F(Correspondence, RepeatedMessageIsKeptAndPostedOnce)
{
    team.OpenThread(5, 0);
    team.AddToThread(5, Msg(1128), true);
    team.AddToThread(5, Msg(1128), true);
    EXPECT_EQ(team.FindThread(5)->messages.Count(), 1);
    EXPECT_EQ(InboxCount(), 1u);
    team.AddToThread(5, Msg(1128, 5, 1), false); // differs in a parameter: a second entry, no copy
    EXPECT_EQ(team.FindThread(5)->messages.Count(), 2);
    EXPECT_EQ(InboxCount(), 1u);
    team.AddToThread(5, Msg(0), true); // no template: nothing
    EXPECT_EQ(team.FindThread(5)->messages.Count(), 2);
}

TEST_F(Correspondence, NinthMessageDropsTheOldestAndDatesToday)
{
    team.OpenThread(5, 0);
    // Message 1120 + i is added on day i + 1 of February, so after nine the list holds 1121 (day
    // 2) to 1128 (day 9).
    for (uint32_t i = 0; i < 9; ++i) {
        gCurrentDate = CGameDate(static_cast<int>(i + 1), 2, 2000);
        team.AddToThread(5, Msg(1120 + i), false);
    }
    const CDatedMessageList& list = team.FindThread(5)->messages;
    ASSERT_EQ(list.Count(), 8);
    EXPECT_EQ(list.items.items[0].id, 1121u);
    EXPECT_EQ(list.items.items[0].date, CGameDate(2, 2, 2000));
    EXPECT_EQ(list.Last()->id, 1128u);
    EXPECT_EQ(list.Last()->date, CGameDate(9, 2, 2000));
}

TEST_F(Correspondence, ClosingFilesTheLastMessageAndOutbidNoticeReplacesTheInboxCopy)
{
    team.OpenThread(5, 0);
    team.AddToThread(5, Msg(1120), true);
    team.AddToThread(5, Msg(1127), true);
    EXPECT_EQ(club().inboxes[kAssistantCategory].messages.count, 1);
    EXPECT_EQ(club().inboxes[kAssistantCategory].messages.items[0].id, 1127u);

    team.AddToThread(5, Msg(1121), false);
    // Emptying the inboxes first means that the one message found afterwards can only come from
    // CloseThread.
    club().inboxes.Clear();
    team.CloseThread(5);
    EXPECT_EQ(team.FindThread(5), nullptr);
    ASSERT_EQ(InboxCount(), 1u);
    EXPECT_EQ(club().inboxes[kAssistantCategory].messages.items[0].id, 1121u);
    team.OpenThread(6, 0);
    team.CloseThread(6); // an empty thread files nothing
    EXPECT_EQ(InboxCount(), 1u);
}

TEST_F(Correspondence, ComputerClubThreadsFileNothingAndGoWithTheTeam)
{
    CTeam computer(12);
    computer.OpenThread(5, 0);
    computer.AddToThread(5, Msg(1120), true);
    // Player 6 has no thread and the team has no inbox, so this message has nowhere to go and must
    // simply be dropped.
    computer.AddToThread(6, Msg(1121), true);
    EXPECT_EQ(computer.FindThread(5)->messages.Count(), 1);
    computer.CloseThread(5);
    computer.OpenThread(7, 0);
    computer.AddToThread(7, Msg(1122), true);
    // The thread of player 7 is freed with the team (the leak check sees it).
}

TEST_F(Correspondence, ResizeDropsOrAddsClearedMessages)
{
    team.OpenThread(5, 0);
    CManagerMessage m;
    m.Set(1120, 0, "a text", nullptr);
    team.AddToThread(5, m, false);
    team.AddToThread(5, Msg(1121), false);
    CDatedMessageList& list = team.FindThread(5)->messages;
    list.Resize(1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_STREQ(list.items.items[0].text1, "a text");
    list.Resize(3);
    EXPECT_EQ(list.items.items[2].id, 0u);
    EXPECT_EQ(list.items.items[2].text1, nullptr);
    EXPECT_EQ(list.items.items[2].date, CGameDate());
}

TEST_F(Correspondence, SearchEntriesAboutThePlayerAreCleared)
{
    // Matching entries are set to 0 where they stand; the others keep their index.
    club().scoutList.SetSize(3);
    club().scoutList.items[0].playerId = 5;
    club().scoutList.items[1].playerId = 6;
    club().scoutList.items[2].playerId = 5;
    team.ClearSearchEntries(5);
    EXPECT_EQ(club().scoutList.items[0].playerId, 0u);
    EXPECT_EQ(club().scoutList.items[1].playerId, 6u);
    EXPECT_EQ(club().scoutList.items[2].playerId, 0u);
}

} // namespace
