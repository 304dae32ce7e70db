// The man-to-man marking screen over the sample world's club in a match:
// pairing by hand, unpairing, DELETE, AUTO's pairs and its fallback, the two
// marking lines dragged, and the screen without a match.
#include <gtest/gtest.h>

#include <vector>

#include "TeamScreenFixture.h"
#include "manager/screens/team/ManMarkingScreen.h"

namespace {

class Marking : public TeamScreens {
protected:
    void SetUp() override
    {
        TeamScreens::SetUp();
        other = gTeamTable.FindById(kOther);
        team->defensiveMarkingLine = 113;
        team->midfieldMarkingLine = 283;
        std::fill(std::begin(team->markingPairs), std::end(team->markingPairs), 0);
    }
    CManMarkingScreen& OpenMarking()
    {
        MatchToday();
        return Open<CManMarkingScreen>(940);
    }
    std::vector<uint8_t> Pairs() const { return {team->markingPairs, team->markingPairs + 10}; }
    // Roles by line-up slot 2-11 for both sides.
    void Roles(CTeam* side, std::vector<uint8_t> roles)
    {
        for (size_t i = 0; i < roles.size(); ++i)
            side->FindPlayerBySlot(static_cast<uint8_t>(i + 2))->currentPosition = roles[i];
    }
    // The manager drags the marker by dx, holding it at (x, y).
    static void Drag(CPxlWindow& marker, int x, int y, int dx)
    {
        marker.PxlEvMouseLDown(CPunto(x, y), kMkLButton);
        marker.PxlEvMouseMove(CPunto(x + dx, y), kMkLButton);
        marker.PxlEvMouseLUp(CPunto(x + dx, y), kMkLButton);
    }
    static int ScreenX(CPxlWindow& marker) { return marker.AbsRect().left; }

    CTeam* other = nullptr;
};

TEST_F(Marking, PairingByHandKeepsEachOpponentMarkedOnce)
{
    CManMarkingScreen& s = OpenMarking();
    EXPECT_EQ(s.opponent, other);
    EXPECT_EQ(s.defensiveMarker.rect.left, 37);
    EXPECT_EQ(s.midfieldRange.rect.left - 304 + s.midfieldMarker.rect.left, 94);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(s.cells[k].Player(), nullptr);
        EXPECT_TRUE(s.opponentRows[k].Enabled());
        EXPECT_EQ(s.ownRows[k].Player(), Slot(static_cast<uint8_t>(k + 2)));
        EXPECT_EQ(s.opponentRows[k].Player(), other->FindPlayerBySlot(static_cast<uint8_t>(k + 2)));
    }

    // Nobody chosen: an opponent click does nothing.
    Click(s.opponentRows[5]);
    EXPECT_EQ(Pairs(), std::vector<uint8_t>(10, 0));

    Click(s.ownRows[1]);
    EXPECT_EQ(s.selectedOwnRow, &s.ownRows[1]);
    Click(s.opponentRows[5]);
    EXPECT_EQ(team->markingPairs[1], 7);
    EXPECT_FALSE(s.opponentRows[5].Enabled());
    EXPECT_EQ(s.cells[1].Player(), other->FindPlayerBySlot(7));
    Click(s.opponentRows[7]);
    EXPECT_EQ(team->markingPairs[1], 9);
    EXPECT_TRUE(s.opponentRows[5].Enabled());
    EXPECT_FALSE(s.opponentRows[7].Enabled());

    Click(s.ownRows[4]);
    Click(s.opponentRows[0]);
    EXPECT_EQ(Pairs(), (std::vector<uint8_t>{0, 9, 0, 0, 2, 0, 0, 0, 0, 0}));
    // A filled cell clicked clears its pairing; an empty one does nothing.
    ClickMiddle(s.cells[1]);
    EXPECT_EQ(team->markingPairs[1], 0);
    EXPECT_EQ(s.cells[1].Player(), nullptr);
    EXPECT_TRUE(s.opponentRows[7].Enabled());
    ClickMiddle(s.cells[2]);
    EXPECT_EQ(Pairs(), (std::vector<uint8_t>{0, 0, 0, 0, 2, 0, 0, 0, 0, 0}));

    // The pairings outlive the screen; DELETE clears all ten.
    CManMarkingScreen& again = OpenMarking();
    EXPECT_FALSE(again.opponentRows[0].Enabled());
    EXPECT_EQ(again.cells[4].Player(), other->FindPlayerBySlot(2));
    Click(again.deleteButton);
    EXPECT_EQ(Pairs(), std::vector<uint8_t>(10, 0));
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(again.opponentRows[k].Enabled());
        EXPECT_EQ(again.cells[k].Player(), nullptr);
    }
}

TEST_F(Marking, AutoPairsBacksWithWingersAndCentreBacksWithTheCentreForward)
{
    // Own: right back, left back, left centre back, right centre back, midfield.
    Roles(team, {1, 2, 4, 5, 6, 6, 6, 6, 6, 6});
    // Opponent: a midfielder, the centre forward, the right and left wingers.
    Roles(other, {6, 8, 11, 13, 6, 6, 6, 6, 6, 6});
    CManMarkingScreen& s = OpenMarking();
    // The left back marks slot 5 by hand first; AUTO replaces it.
    Click(s.ownRows[1]);
    Click(s.opponentRows[0]);
    Click(s.autoButton);
    EXPECT_EQ(Pairs(), (std::vector<uint8_t>{5, 4, 3, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(s.opponentRows[0].Enabled());
    for (int k : {1, 2, 3})
        EXPECT_FALSE(s.opponentRows[k].Enabled());
    EXPECT_EQ(s.cells[2].Player(), other->FindPlayerBySlot(3));
}

TEST_F(Marking, AutoFallsBackToTheFirstDefenderOnTheFirstForward)
{
    struct Case {
        std::vector<uint8_t> own, opponent, pairs;
    };
    const Case cases[] = {
        // A sweeper and a striker: no rule applies, the fallback pairs them.
        {{6, 3, 6, 6, 6, 6, 6, 6, 6, 6}, {6, 6, 12, 6, 6, 6, 6, 6, 6, 6}, {0, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
        // No forward on the other side: nothing.
        {{6, 3, 6, 6, 6, 6, 6, 6, 6, 6}, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // No defender: nothing.
        {{6, 7, 6, 6, 6, 6, 6, 6, 6, 6}, {13, 6, 6, 6, 6, 6, 6, 6, 6, 6}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::fill(std::begin(team->markingPairs), std::end(team->markingPairs), 0);
        Roles(team, c.own);
        Roles(other, c.opponent);
        CManMarkingScreen& s = OpenMarking();
        Click(s.autoButton);
        EXPECT_EQ(Pairs(), c.pairs);
    }
}

TEST_F(Marking, TheLinesFollowTheirMarkersAndLimitEachOther)
{
    CManMarkingScreen& s = OpenMarking();
    const int midfieldOnScreen = ScreenX(s.midfieldMarker);
    Drag(s.defensiveMarker, 5, 5, 10 - 37);
    EXPECT_EQ(s.defensiveMarker.rect.left, 10);
    EXPECT_EQ(team->defensiveMarkingLine, 29u);
    EXPECT_EQ(s.midfieldRange.rect.left, 304 + 29 * 152 / 454);
    EXPECT_EQ(ScreenX(s.midfieldMarker), midfieldOnScreen);

    // The defensive line at 0, then "M" at offset 10.
    Drag(s.defensiveMarker, 5, 5, -200);
    EXPECT_EQ(team->defensiveMarkingLine, 0u);
    Drag(s.midfieldMarker, 5, 100, 10 - s.midfieldMarker.rect.left);
    EXPECT_EQ(s.midfieldMarker.rect.left, 10);
    EXPECT_EQ(team->midfieldMarkingLine, 32u);
    EXPECT_EQ(s.defensiveRange.rect.right, 304 + 32 * 152 / 454 + 26);
    // "D" cannot pass "M"; "M" reaches the far end.
    Drag(s.defensiveMarker, 5, 5, 300);
    EXPECT_EQ(s.defensiveMarker.rect.left, 32 * 152 / 454);
    Drag(s.midfieldMarker, 5, 100, 400);
    EXPECT_EQ(team->midfieldMarkingLine, 456u);
}

TEST_F(Marking, WithoutAMatchTheScreenGoesBackToTheMenu)
{
    gCurrentMatch = nullptr;
    auto& s = Open<CManMarkingScreen>(940);
    EXPECT_EQ(s.opponent, nullptr);
    EXPECT_EQ(s.RunModal(0), 900u);
}

} // namespace
