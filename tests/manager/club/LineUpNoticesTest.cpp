/*
 * Checks the notices CheckLineUp files before a match, about missing starters, recommended
 * substitutes and a tactic that doesn't suit the opponent. The fixture fills line-up slots 1 to 16
 * and sets up one tactic; a test then changes player states or the shape, calls CheckLineUp with
 * the opponent's level and compares all filed ids with the one expected. Nothing empties the
 * inboxes between cases, so the exact comparison also shows that each call removes the notices of
 * the call before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ClubFixture.h"
#include "manager/database/Player.h"
#include "manager/database/Tactic.h"

namespace {

// The ids come out inbox by inbox, not in order of posting, which matters if a test ever expects
// more than one.
std::vector<uint32_t> Filed(const CHumanClub& club)
{
    std::vector<uint32_t> ids;
    for (const CInbox& box : club.inboxes.inboxes)
        for (int i = 0; i < box.messages.count; ++i)
            ids.push_back(box.messages.items[i].id);
    return ids;
}

class LineUpNotices : public ::testing::Test, public HumanTeamFixture {
protected:
    // The fixture owns the players and the squad only points to them, so TearDown empties the
    // squad before they are freed. Each player has its own allocation, so the pointers stay good
    // while the vector grows.
    std::vector<std::unique_ptr<CPlayer>> players;

    void SetUp() override
    {
        std::vector<TemplateRow> rows;
        for (uint32_t id : {1026, 1091, 1092, 1093, 1094, 1095, 1096, 1149, 1150, 1165, 1180, 2002})
            rows.push_back({id, 0, 0, 0});
        LoadTemplates(rows);
        // The tactic has to exist before Shape is called, because Shape writes into tactic 0
        // without a check.
        team.ResizeTactics(1);
        team.currentTactic = 0;
        Shape(4, 2);
        for (uint8_t slot = 1; slot <= 16; ++slot)
            Add(slot);
    }
    void TearDown() override { team.squad.RemoveAll(); }

    CPlayer* Add(uint8_t slot)
    {
        players.push_back(std::make_unique<CPlayer>());
        CPlayer* p = players.back().get();
        // The id follows from the slot, so a notice about the player in slot 4 is expected to
        // carry 104.
        p->id = 100 + slot;
        p->lineupSlot = slot;
        team.squad.Add(p);
        return p;
    }
    CPlayer& InSlot(uint8_t slot) { return *team.FindPlayerBySlot(slot); }
    // The outfield of the current tactic: defenders, forwards, the rest midfield.
    void Shape(int defenders, int forwards)
    {
        CTactic& t = *team.GetTactic(0);
        // Position 0 is left as it is. With 4 and 2, positions 1 to 4 get the deep defence anchor
        // at 60, 5 and 6 the advanced attack anchor at 350, and the others the middle values.
        for (int slot = 1; slot < kTacticSlots; ++slot) {
            CTacticPosition& p = t.positions[slot];
            const bool defender = slot <= defenders;
            const bool forward = !defender && slot <= defenders + forwards;
            p.defenceAnchor.x = defender ? 60 : 200;
            p.attackAnchor.x = forward ? 350 : 250;
        }
    }
};

TEST_F(LineUpNotices, MissingStartersByKindAndNumber)
{
    struct Missing {
        uint8_t slot;
        uint8_t status;     // 1 injured through the injury record
        // For an injured player this is the number of weeks left; for the other states it goes
        // into statusCount.
        uint8_t count;
    };
    struct Case {
        std::vector<Missing> missing;
        uint32_t notice;
        uint32_t player;    // param1 of a notice about one player
        uint32_t number;
        const char* text;
    };
    // One missing starter gets a notice of his own with his id, several share one without a
    // player. Two injured give 1091, but an injury mixed with another state gives the general
    // 1026. The text of 1149 is a plural ending: "s" for a count of 2. An injury names its type in
    // the text and leaves the number at 0, even with 3 weeks left.
    const Case cases[] = {
        {{{2, 1, 3}, {5, 1, 2}}, 1091, 0, 0, nullptr},
        {{{2, 1, 3}, {5, 2, 1}}, 1026, 0, 0, nullptr},
        {{{3, 11, 2}, {7, 4, 1}, {9, 1, 1}}, 1026, 0, 0, nullptr},
        {{{4, 1, 3}}, 1094, 104, 0, "a sprained ankle"},
        {{{6, 2, 2}}, 1149, 106, 2, "s"},
        {{{6, 4, 1}}, 1150, 106, 1, ""},
        {{{6, 3, 1}}, 1095, 106, 1, ""},
        {{{6, 3, 1}, {8, 6, 1}}, 1092, 0, 0, nullptr},
        {{{11, 11, 2}}, 1096, 111, 0, nullptr},
        {{{10, 11, 2}, {11, 11, 2}}, 1093, 0, 0, nullptr},
        {{{13, 2, 1}, {14, 1, 4}}, 0, 0, 0, nullptr}, // the bench files nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        // All cases share the same sixteen players, so the states of the previous case have to be
        // wiped first.
        for (auto& p : players) {
            p->status = p->statusCount = 0;
            p->injury.Clear();
        }
        for (const Missing& m : c.missing) {
            CPlayer& p = InSlot(m.slot);
            if (m.status == StatusInjured) {
                p.injury.weeksLeft = m.count;
                p.injury.type = 4;
            } else {
                p.status = m.status;
                p.statusCount = m.count;
            }
        }
        // Passing the team's own level as the opponent's makes the difference 0, which keeps the
        // notices about tactics out of this test.
        team.CheckLineUp(team.clubLevel);
        const std::vector<uint32_t> filed = Filed(club());
        if (!c.notice) {
            EXPECT_TRUE(filed.empty());
            continue;
        }
        // This has to stop the test on failure, because the next line dereferences the message
        // without checking that it was found.
        ASSERT_EQ(filed, std::vector<uint32_t>{c.notice});
        const CManagerMessage& m = *FindMessage(club(), c.notice);
        EXPECT_EQ(m.param1, c.player);
        EXPECT_EQ(m.param3, c.number);
        if (c.text)
            EXPECT_STREQ(m.text1, c.text);
        else
            EXPECT_EQ(m.text1, nullptr);
    }
}

TEST_F(LineUpNotices, BannedSubstituteIsNoLongerRecommended)
{
    CManagerMessage recommended;
    // Both recommendations have the same id and differ only in the player, so the removal must go
    // by player: 114 is sent off and loses his, 115 keeps his. A missing substitute brings no
    // notice of his own.
    recommended.Set(2002, 114, 0);
    club().PostMessage(recommended);
    recommended.Set(2002, 115, 0);
    club().PostMessage(recommended);
    InSlot(14).status = StatusRedCard;
    team.CheckLineUp(team.clubLevel);
    ASSERT_EQ(Filed(club()), std::vector<uint32_t>{2002});
    EXPECT_EQ(FindMessage(club(), 2002)->param1, 115u);
}

TEST_F(LineUpNotices, TacticAgainstAMuchStrongerOrWeakerOpponent)
{
    struct Case {
        uint32_t clubLevel, opponentLevel;
        int defenders, forwards;
        uint8_t recordByte;
        uint32_t notice; // 0: none
    };
    // The levels must be 3 apart; at 2 nothing is filed. At 5 against 2, three defenders and three
    // forwards bring 1165. At 2 against 5 the notice is 1180 with at most one forward, or with two
    // when the record byte is set; three forwards never bring it here.
    const Case cases[] = {
        {5, 2, 3, 3, 0, 1165}, {5, 2, 4, 1, 0, 0},    {5, 3, 3, 3, 0, 0},    {2, 5, 4, 1, 0, 1180},
        {2, 5, 4, 2, 1, 1180}, {2, 5, 4, 2, 0, 0},    {2, 5, 4, 3, 1, 0},    {2, 4, 4, 1, 0, 0},
        {2, 5, 4, 0, 0, 1180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clubLevel << " v " << c.opponentLevel << " " << c.defenders << "-"
                                        << c.forwards);
        team.clubLevel = c.clubLevel;
        team.recordBytes[2] = c.recordByte;
        Shape(c.defenders, c.forwards);
        team.CheckLineUp(c.opponentLevel);
        EXPECT_EQ(Filed(club()), c.notice ? std::vector<uint32_t>{c.notice} : std::vector<uint32_t>{});
    }
}

TEST(LineUpNoticesComputer, ComputerClubAndMissingTacticAreLeftAlone)
{
    CTeam computer(5);
    computer.CheckLineUp(0);
    HumanTeamFixture f;
    // With no tactics left there are no positions to count, so the check has to give up before it
    // reads any.
    f.team.ResizeTactics(0);
    f.team.CheckLineUp(12);
    EXPECT_EQ(f.club().inboxes.Count(), 0u);
}

} // namespace
