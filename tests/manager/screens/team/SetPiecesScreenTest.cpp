// The set pieces screen over the sample world's club: the opening state,
// assigning, removing and moving takers, the rows of players already chosen,
// AUTO's ranking by each role's skill, and a scrolled squad.
#include <gtest/gtest.h>

#include <vector>

#include "TeamScreenFixture.h"
#include "manager/screens/team/SetPiecesScreen.h"

namespace {

// Drives the screen by clicks and compares two views of the same list: the five places on screen
// and the team's own takers array for that role. Tests size the squad and empty the takers before
// opening the screen, since it shows what the team holds at that moment. Places and Squad both
// give vectors of player pointers, so an expected order can be written as squad indexes. RowOf
// finds a player by the pointer stored in his row, which keeps the checks independent of how the
// list is sorted.
class SetPieces : public TeamScreens {
protected:
    CSetPiecesScreen& OpenSetPieces() { return Open<CSetPiecesScreen>(979); }

    void ClearTakers()
    {
        for (auto& role : team->setPieceTakers)
            for (CPlayer*& p : role)
                p = nullptr;
    }
    static CPlayerRowButton& RowOf(CSetPiecesScreen& s, const CPlayer* p)
    {
        // Searches the rows in view, so a player scrolled out of the list is reported as a
        // failure. Row 0 is then returned because the caller needs a valid reference to go on
        // with.
        for (int r = 0; r < s.rowCount; ++r)
            if (s.rows[r].Value() == reinterpret_cast<uintptr_t>(p))
                return s.rows[r];
        ADD_FAILURE() << "no row";
        return s.rows[0];
    }
    static std::vector<CPlayer*> Places(CSetPiecesScreen& s)
    {
        std::vector<CPlayer*> v;
        for (CTakerSlot& place : s.places)
            v.push_back(place.Player());
        return v;
    }
    // The manager picks the player and presses the arrow.
    static void Assign(CSetPiecesScreen& s, const CPlayer* p)
    {
        Click(RowOf(s, p));
        Click(s.assignButton);
    }
    std::vector<CPlayer*> Squad(std::initializer_list<int> indexes) const
    {
        std::vector<CPlayer*> v;
        // A negative index stands for an empty place: {4, 2, -1, -1, -1} is two takers followed by
        // three null pointers.
        for (int i : indexes)
            v.push_back(i < 0 ? nullptr : team->squad.items[i]);
        return v;
    }
};

TEST_F(SetPieces, OpeningShowsThePenaltyTakersWithEveryActionOff)
{
    SquadOf(20);
    ClearTakers();
    team->setPieceTakers[0][0] = team->squad.items[4];
    team->setPieceTakers[0][1] = team->squad.items[2];
    // A taker in a second role shows later that the rows follow the role on view: player 7 can be
    // chosen for penalties but not for left corners, and player 4 the other way round.
    team->setPieceTakers[3][0] = team->squad.items[7];
    CSetPiecesScreen& s = OpenSetPieces();
    EXPECT_TRUE(s.roleButtons[0].Checked());
    EXPECT_STREQ(s.roleCaption.GetText(), "PENALTY");
    EXPECT_EQ(Places(s), Squad({4, 2, -1, -1, -1}));
    EXPECT_TRUE(s.places[1].Enabled());
    EXPECT_FALSE(s.places[2].Enabled());
    for (CLabelButton* b : {&s.assignButton, &s.removeButton, &s.upButton, &s.downButton})
        EXPECT_FALSE(b->Enabled());
    EXPECT_FALSE(RowOf(s, team->squad.items[4]).Enabled());
    EXPECT_TRUE(RowOf(s, team->squad.items[7]).Enabled());

    // Another role shows its own list and captions.
    Click(s.roleButtons[3]);
    EXPECT_STREQ(s.roleCaption.GetText(), "LEFT CORNER");
    EXPECT_EQ(Places(s), Squad({7, -1, -1, -1, -1}));
    EXPECT_TRUE(RowOf(s, team->squad.items[4]).Enabled());
    EXPECT_FALSE(RowOf(s, team->squad.items[7]).Enabled());
}

TEST_F(SetPieces, AssignRemoveAndMoveKeepTheFilledPlacesInFront)
{
    SquadOf(20);
    ClearTakers();
    CSetPiecesScreen& s = OpenSetPieces();
    // The player is picked anew for each assignment, as the arrow goes off again once he has been
    // placed.
    for (int i : {0, 1, 2, 3})
        Assign(s, team->squad.items[i]);
    EXPECT_EQ(Places(s), Squad({0, 1, 2, 3, -1}));
    // The team's array already holds the order while the screen is open, so no closing or
    // confirming step is needed to store it.
    EXPECT_EQ(std::vector<CPlayer*>(team->setPieceTakers[0], team->setPieceTakers[0] + 5), Squad({0, 1, 2, 3, -1}));
    EXPECT_FALSE(RowOf(s, team->squad.items[0]).Enabled());
    EXPECT_FALSE(s.assignButton.Enabled());
    // Only this role's list: the free kicks still offer him.
    Click(s.roleButtons[1]);
    EXPECT_TRUE(RowOf(s, team->squad.items[0]).Enabled());
    Click(s.roleButtons[0]);

    // Removing the second closes the gap and frees his row.
    Click(s.places[1]);
    // Place 1 of four filled ones has a taker on either side, so both moves are possible.
    EXPECT_TRUE(s.upButton.Enabled());
    EXPECT_TRUE(s.downButton.Enabled());
    Click(s.removeButton);
    EXPECT_EQ(Places(s), Squad({0, 2, 3, -1, -1}));
    EXPECT_EQ(team->setPieceTakers[0][1], team->squad.items[2]);
    EXPECT_EQ(team->setPieceTakers[0][3], nullptr);
    EXPECT_FALSE(s.places[3].Enabled());
    EXPECT_TRUE(RowOf(s, team->squad.items[1]).Enabled());
    for (CLabelButton* b : {&s.removeButton, &s.upButton, &s.downButton})
        EXPECT_FALSE(b->Enabled());

    // Up is off on place 0, down on the last filled place.
    Click(s.places[0]);
    EXPECT_FALSE(s.upButton.Enabled());
    Click(s.downButton);
    // The selection travels with the player: 0 moves from place 0 to place 1, which is now
    // checked, so the next Down needs no new click and takes {2, 0, 3} to {2, 3, 0}. There he is
    // on the last filled place and Down goes off, although places 3 and 4 are still empty.
    EXPECT_EQ(Places(s), Squad({2, 0, 3, -1, -1}));
    EXPECT_TRUE(s.places[1].Checked());
    EXPECT_TRUE(s.upButton.Enabled());
    Click(s.downButton);
    EXPECT_EQ(Places(s), Squad({2, 3, 0, -1, -1}));
    EXPECT_FALSE(s.downButton.Enabled());
    Click(s.upButton);
    Click(s.upButton);
    EXPECT_EQ(Places(s), Squad({0, 2, 3, -1, -1}));
    EXPECT_EQ(std::vector<CPlayer*>(team->setPieceTakers[0], team->setPieceTakers[0] + 5), Squad({0, 2, 3, -1, -1}));
    EXPECT_FALSE(s.upButton.Enabled());

    // Five filled: place 4 has no down, and a sixth player finds no place.
    Assign(s, team->squad.items[5]);
    Assign(s, team->squad.items[6]);
    Click(s.places[4]);
    EXPECT_FALSE(s.downButton.Enabled());
    Click(RowOf(s, team->squad.items[9]));
    EXPECT_FALSE(s.assignButton.Enabled());
    // Calls the handler directly, past the disabled button, to show that the handler itself leaves
    // a full list as it was.
    s.OnAssign(s.assignButton);
    EXPECT_EQ(Places(s), Squad({0, 2, 3, 5, 6}));
}

TEST_F(SetPieces, AutoRanksTheSquadByTheRolesSkill)
{
    struct Case {
        int role;
        int skillByte;
    };
    // Sorted from the highest, the values 90, 70, 60, 40 and 30 belong to players 1, 3, 5, 4 and
    // 0. Player 2 with 10 is the sixth and gets no place.
    const uint8_t skills[6] = {30, 90, 10, 70, 40, 60};
    // Role and skill byte do not share a numbering: role 3 is ranked by byte 1 and role 1 by byte
    // 3.
    for (const Case& c : {Case{0, 0}, Case{3, 1}, Case{4, 2}, Case{1, 3}, Case{2, 4}}) {
        SquadOf(6);
        ClearTakers();
        for (int i = 0; i < 6; ++i) {
            // The other skills are level at 50, so ranking by the wrong byte would find six equal
            // players and not this order.
            for (uint8_t& b : team->squad.items[i]->setPieceSkills)
                b = 50;
            team->squad.items[i]->setPieceSkills[c.skillByte] = skills[i];
        }
        // Injured, he still takes his kicks.
        team->squad.items[1]->injury.weeksLeft = 4;
        CSetPiecesScreen& s = OpenSetPieces();
        Click(s.roleButtons[c.role]);
        Click(s.autoButton);
        EXPECT_EQ(Places(s), Squad({1, 3, 5, 4, 0})) << c.role;
        EXPECT_EQ(std::vector<CPlayer*>(team->setPieceTakers[c.role], team->setPieceTakers[c.role] + 5),
                  Squad({1, 3, 5, 4, 0}))
            << c.role;
        // The injury is undone so that it does not carry over into the next role's round.
        team->squad.items[1]->injury.weeksLeft = 0;
    }

    // Three players leave the last two places empty.
    SquadOf(3);
    ClearTakers();
    CSetPiecesScreen& s = OpenSetPieces();
    Click(s.autoButton);
    // Just the number of filled places is checked here, since this squad was given no skills to
    // rank by.
    EXPECT_NE(team->setPieceTakers[0][2], nullptr);
    EXPECT_EQ(team->setPieceTakers[0][3], nullptr);
    EXPECT_EQ(team->setPieceTakers[0][4], nullptr);
}

TEST_F(SetPieces, AScrolledSquadKeepsTheChosenRowsDisabled)
{
    SquadOf(26);
    ClearTakers();
    // With 26 players and 25 rows, index 25 comes into view once the list is scrolled by one.
    team->setPieceTakers[0][0] = team->squad.items[25];
    CSetPiecesScreen& s = OpenSetPieces();
    EXPECT_EQ(s.rowCount, 25);
    ASSERT_TRUE(s.scrollBar.Created());
    EXPECT_EQ(s.scrollBar.Range(), 26);
    s.scrollBar.SetPos(1);
    // The handler is called by hand after the bar is moved, so the rows are refilled before they
    // are checked.
    s.OnListScroll(s.scrollBar);
    EXPECT_FALSE(RowOf(s, team->squad.items[25]).Enabled());
    // Rows are reused for other players on scrolling, so the disabled state must move with the
    // player: his row is off and every other row is on.
    for (int r = 0; r < s.rowCount; ++r)
        EXPECT_EQ(s.rows[r].Enabled(), s.rows[r].Value() != reinterpret_cast<uintptr_t>(team->squad.items[25]));
}

} // namespace
