// The line-up screen over the sample world's club: its sections by squad and
// bench, swaps in a turn and in a live match with the substitutions they
// cost, UNDO, the refusals of a swap and the checks on leaving.
#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/screens/team/LineUpScreen.h"

namespace {

// Lays out a squad and, where needed, a match, opens the line-up screen over them and checks that
// the rows and the players' slots agree after clicks. Slots 1 to 11 are the starters; with a match
// today, 12 to 18 are the bench and the rest are reserves, while without one the reserves follow
// the starters directly. Swaps behave differently in a manager's turn and in a live match, so
// tests set the turn flag or the match before opening. Refusals and warnings raise boxes, which
// scripts answer and whose texts are then compared.
class LineUp : public TeamScreens {
protected:
    CLineUpScreen& OpenLineUp(uint32_t param = 0) { return Open<CLineUpScreen>(923, param); }

    // The row of any section that shows the player.
    static CPlayerRowButton* RowOf(CLineUpScreen& s, const CPlayer* player)
    {
        for (CPlayerRowButton& row : s.starterRows)
            if (row.Value() == reinterpret_cast<uintptr_t>(player))
                return &row;
        for (uint32_t i = 0; i < s.benchSize; ++i)
            if (s.benchRows[i].Value() == reinterpret_cast<uintptr_t>(player))
                return &s.benchRows[i];
        // The reserve rows may not exist at all, as with a squad of 18 on a match day, so the
        // pointer is tested before the count.
        for (uint32_t j = 0; s.reserveRows && j < s.reserveRowCount; ++j)
            if (s.reserveRows[j].Value() == reinterpret_cast<uintptr_t>(player))
                return &s.reserveRows[j];
        return nullptr;
    }
    static void Swap(CLineUpScreen& s, const CPlayer* a, const CPlayer* b)
    {
        // Both rows are found before the first click, because a swap changes which player a row
        // holds.
        CPlayerRowButton* first = RowOf(s, a);
        CPlayerRowButton* second = RowOf(s, b);
        // A failed assertion returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(first && second);
        Click(*first);
        Click(*second);
    }
    static std::vector<uint8_t> Slots(const std::vector<CPlayer*>& players)
    {
        // The slots come in the order of the players given, not sorted, so two snapshots of the
        // same players are equal only when each one is back in his place.
        std::vector<uint8_t> slots;
        for (const CPlayer* p : players)
            slots.push_back(p->lineupSlot);
        return slots;
    }
    std::vector<CPlayer*> FirstSlots(int n) const
    {
        // Index i holds the player of slot i + 1: with 18 players, index 11 is the first
        // substitute and index 17 the last.
        std::vector<CPlayer*> players;
        for (int s = 1; s <= n; ++s)
            players.push_back(Slot(static_cast<uint8_t>(s)));
        return players;
    }
    static CTabMenuEntry* Entry(CManagerScreen& s, uint32_t id)
    {
        for (uint32_t i = 0; i < s.tabMenuCount; ++i)
            if (s.tabMenu[i].CtlId() == id)
                return &s.tabMenu[i];
        return nullptr;
    }
    static int DifferingPixels(CPxlSurface& a, CPxlSurface& b, const CRectangulo& r)
    {
        // The right and bottom edges are left out of the count.
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += a.GetPixel(x, y) != b.GetPixel(x, y);
        return n;
    }
};

TEST_F(LineUp, SectionsFollowTheSquadAndTheBenchOfTodaysMatch)
{
    struct Case {
        int squad;
        bool match;
        uint32_t bench, reserves;
        bool bar;
        int listedReserves;
    };
    // Bench and reserves share eleven visible rows. A squad of 30 on a match day has 30 - 11 - 7 =
    // 12 reserves, of which 4 show beside a bench of 7, hence the bar; 22 without a match leave
    // 11, which just fit.
    const Case cases[] = {
        {30, true, 7, 4, true, 12},
        {18, true, 7, 0, false, 0},
        {22, false, 0, 11, false, 11},
    };
    // The same screen id with the frame alone gives a background to compare with, free of the
    // line-up's own lettering.
    FramedScreen plain(923);
    ASSERT_TRUE(plain.Setup(main, team, 0));
    const CRectangulo reservesLabel(15, 366, 31, 510);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.squad);
        // Without this a case with no match could still find one and show a bench.
        gCurrentMatch = nullptr;
        if (c.match)
            MatchToday();
        SquadOf(c.squad);
        CLineUpScreen& s = OpenLineUp();
        EXPECT_EQ(s.benchSize, c.bench);
        EXPECT_EQ(s.reserveRowCount, c.reserves);
        for (uint32_t i = 0; i < c.bench; ++i) {
            EXPECT_EQ(s.benchRows[i].CtlId(), 430 + i);
            EXPECT_EQ(s.benchRows[i].rect, CRectangulo(48, 324 + 18 * i, 426, 341 + 18 * i));
        }
        EXPECT_EQ(s.benchRows == nullptr, c.bench == 0);
        for (uint32_t j = 0; j < c.reserves; ++j) {
            EXPECT_EQ(s.reserveRows[j].CtlId(), 460 + j);
            // The reserves start lower by the height of the bench: at 350 without one, at 350 + 18
            // * 7 = 476 below seven rows.
            EXPECT_EQ(s.reserveRows[j].rect.top, static_cast<int>(350 + 18 * (c.bench + j)));
        }
        // The list counts all the reserves, also those scrolled out of view, unlike
        // reserveRowCount.
        EXPECT_EQ(s.GetRowCount(CLineUpScreen::kReserveList), c.listedReserves);
        EXPECT_EQ(s.scrollBar.Created(), c.bar);
        if (c.bar) {
            EXPECT_EQ(s.scrollBar.CtlId(), 1550u);
            EXPECT_EQ(s.scrollBar.Range(), c.listedReserves);
        }
        // "RESERVES" is written on the background only over reserve rows.
        EXPECT_EQ(DifferingPixels(s.background, plain.background, reservesLabel) > 0, c.reserves > 0);
        gCurrentMatch = nullptr;
    }
}

TEST_F(LineUp, InATurnTwoClicksSwapBothSlotsAndTheListsFollow)
{
    gInManagerTurn = true;
    MatchToday();
    SquadOf(30);
    CPlayer* starter = Slot(2);
    CLineUpScreen& s = OpenLineUp(1); // in a turn the parameter is ignored
    auto* reserve = reinterpret_cast<CPlayer*>(s.reserveRows[0].Value());
    ASSERT_NE(reserve, nullptr);
    const uint8_t reserveSlot = reserve->lineupSlot;
    // Above 18 he is past the eleven and the seven on the bench, so the swap below really crosses
    // sections.
    ASSERT_GT(reserveSlot, 18);
    EXPECT_EQ(s.liveMatch, 0u);
    EXPECT_FALSE(s.undoButton.Created());

    // The same row twice leaves nothing selected and nothing changed.
    Click(s.starterRows[1]);
    // The first click only selects; the swap waits for a second row.
    EXPECT_EQ(s.selectedRow, &s.starterRows[1]);
    Click(s.starterRows[1]);
    EXPECT_EQ(s.selectedRow, nullptr);
    EXPECT_FALSE(s.starterRows[1].Checked());
    EXPECT_EQ(starter->lineupSlot, 2);

    Swap(s, starter, reserve);
    EXPECT_EQ(starter->lineupSlot, reserveSlot);
    EXPECT_EQ(reserve->lineupSlot, 2);
    // In a turn the second slot moves along with the first. In a live match it stays, as the next
    // test shows.
    EXPECT_EQ(starter->secondSlot, reserveSlot);
    EXPECT_EQ(reserve->secondSlot, 2);
    // Rows keep their place and change their player: row 1 still stands for slot 2.
    EXPECT_EQ(s.starterRows[1].Value(), reinterpret_cast<uintptr_t>(reserve));
    EXPECT_EQ(s.lists.items[CLineUpScreen::kReserveList]->RowCount(), 12);
    ASSERT_NE(RowOf(s, starter), nullptr);
    // Control ids from 460 belong to the reserve rows, so the former starter has moved to that
    // section.
    EXPECT_GE(RowOf(s, starter)->CtlId(), 460u);
    EXPECT_EQ(s.selectedRow, nullptr);

    // Hovering a starter shows where he defends and attacks, in the small
    // area beside the rows; a reserve shows nothing.
    CTacticPosition& position = team->GetTactic(team->currentTactic)->positions[3];
    // Opposite corners of the pitch test both ends of the scale. The area is 152 by 94 at (453,
    // 214); the attack marker is held back by its own size to stay inside, and the defence marker
    // sits at the top left corner.
    position.attackAnchor = {kPitchWidth, kPitchHeight};
    position.defenceAnchor = {0, 0};
    s.starterRows[3].PxlEvMouseIn(CPunto(1, 1), 0);
    ASSERT_TRUE(s.arrowMarker.Created() && s.ballMarker.Created());
    const int w = s.arrowPicture.Width(), h = s.arrowPicture.Height();
    EXPECT_EQ(s.arrowMarker.rect.left, 453 + 152 - w);
    EXPECT_EQ(s.arrowMarker.rect.top, 214 + 94 - h);
    EXPECT_EQ(s.ballMarker.rect.left, 453);
    EXPECT_EQ(s.ballMarker.rect.top, 214);
    EXPECT_STREQ(s.nameLabel.GetText(), Slot(4)->firstName);
    s.starterRows[3].PxlEvMouseOut(CPunto(1, 1), 0);
    EXPECT_FALSE(s.arrowMarker.Created());
    EXPECT_STREQ(s.nameLabel.GetText(), "");

    // RATING holds for the next screen that shows players.
    Click(s.ratingButton);
    // The choice is kept in a global, which is how a newly opened screen comes to show it.
    EXPECT_EQ(optListDisplay, 0);
    CLineUpScreen& next = OpenLineUp();
    EXPECT_TRUE(next.ratingButton.Checked());
    EXPECT_FALSE(next.paramButton.Checked());
}

TEST_F(LineUp, ALiveMatchCountsSubstitutionsClosesTheBenchAndUndoTakesTheVisitBack)
{
    MatchToday(true);
    // The two sides get different numbers, so a count written to the wrong side would show.
    match.SubstitutionsLeft(true) = 3;
    match.SubstitutionsLeft(false) = 2;
    const std::vector<CPlayer*> opening = FirstSlots(18);
    const std::vector<uint8_t> openingSlots = Slots(opening);
    // A substitute who has been on the pitch in this match stays off it.
    int32_t counters[kMatchStatCounters] = {1};
    match.HomePlayerEntry(counters, static_cast<uint16_t>(opening[17]->id));
    CLineUpScreen& s = OpenLineUp(1);
    EXPECT_FALSE(RowOf(s, opening[17])->Enabled());
    ASSERT_EQ(s.liveMatch, 1u);
    ASSERT_EQ(s.benchSize, 7u);
    EXPECT_EQ(s.substitutionsLeft, 3u);
    EXPECT_FALSE(s.undoButton.Enabled());

    // Two starters change places for free; the second slots stay.
    Swap(s, opening[1], opening[2]);
    EXPECT_EQ(opening[1]->lineupSlot, 3);
    // The second slot still holds the place from before the visit, while lineupSlot follows the
    // swap.
    EXPECT_EQ(opening[1]->secondSlot, 2);
    EXPECT_EQ(s.substitutionsLeft, 3u);

    // Three substitutions; then every bench row is closed.
    for (int k = 0; k < 3; ++k) {
        // Slots 4, 5 and 6 go off for 12, 13 and 14, and the count falls 2, 1, 0.
        Swap(s, opening[3 + k], opening[11 + k]);
        EXPECT_EQ(s.substitutionsLeft, 2u - k);
        EXPECT_EQ(opening[11 + k]->lineupSlot, 4 + k);
        EXPECT_EQ(opening[11 + k]->secondSlot, 12 + k);
    }
    EXPECT_TRUE(s.undoButton.Enabled());
    for (uint32_t i = 0; i < s.benchSize; ++i)
        EXPECT_FALSE(s.benchRows[i].Enabled()) << i;
    for (uint32_t j = 0; j < s.reserveRowCount; ++j)
        EXPECT_FALSE(s.reserveRows[j].Enabled()) << j;

    // UNDO: the eleven and the bench of the opening, three left, and the
    // bench open again to everyone who may still come on.
    Click(s.undoButton);
    // This covers the free swap of the two starters as well, not just the three substitutions.
    EXPECT_EQ(Slots(opening), openingSlots);
    EXPECT_EQ(s.substitutionsLeft, 3u);
    EXPECT_FALSE(s.undoButton.Enabled());
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(s.starterRows[i].Value(), reinterpret_cast<uintptr_t>(opening[i]));
    // Undoing the visit does not reopen the row of the substitute who had already played.
    for (uint32_t i = 0; i < s.benchSize; ++i)
        EXPECT_EQ(s.benchRows[i].Enabled(), s.benchRows[i].Value() != reinterpret_cast<uintptr_t>(opening[17])) << i;

    // Two substitutions with an injured starter: the warning, the screen
    // ends, and the match keeps the one left.
    Swap(s, opening[3], opening[11]);
    Swap(s, opening[4], opening[12]);
    // The injury comes after the screen opened, so the warning must rest on the player's state on
    // leaving.
    opening[6]->injury.weeksLeft = 2;
    const uint32_t result = RunScript(s, {Press(s.returnButton), Answer()});
    EXPECT_EQ(result, 900u);
    EXPECT_EQ(boxes, std::vector<std::string>{"Injured players selected will not participate in this match."});
    // The screen's own count has reached the match: 3 less the two just made. The other side's is
    // untouched.
    EXPECT_EQ(match.SubstitutionsLeft(true), 1);
    EXPECT_EQ(match.SubstitutionsLeft(false), 2);
}

TEST_F(LineUp, ASentOffStarterAndOneForeignerTooManyAreRefused)
{
    MatchToday(true);
    const std::vector<CPlayer*> p = FirstSlots(18);
    const std::vector<uint8_t> slots = Slots(p);
    // A starter sent off in the live match cannot leave it.
    p[4]->status = StatusRedCard;
    CLineUpScreen& live = OpenLineUp(2);
    // The selection of the sent-off starter is accepted; the refusal comes with the second row.
    RunScript(live, {Press(live.starterRows[4]), Press(*RowOf(live, p[12])), Answer(),
                     [](CPxlWindow& w) { w.EndModal(1); }});
    EXPECT_EQ(boxes, std::vector<std::string>{"You can\xB4t change a player that has been sent off."});
    EXPECT_EQ(Slots(p), slots);
    // A refused swap costs no substitution.
    EXPECT_EQ(live.substitutionsLeft, 3u);
    // Cleared so that the second half can be refused on account of foreigners alone.
    p[4]->status = StatusNone;

    // The competition's limit of foreigners on the pitch, before the match.
    gInManagerTurn = true;
    uint16_t foreign = 1;
    // Nationalities are tried from 1 upwards, as 0 stands below for having no second one. Both
    // searches rely on the competition knowing some foreign and some national ones.
    while (!competition->IsForeignNationality(foreign))
        ++foreign;
    uint16_t national = 1;
    while (competition->IsForeignNationality(national))
        ++national;
    const int limit = competition->GetNonEuPlayingLimit();
    ASSERT_GE(limit, 1);
    // At most 9, so that index limit + 1 is still a starter, 10 at the highest.
    ASSERT_LT(limit, 10);
    for (int i = 0; i < 18; ++i) {
        // With a limit of 3, starters 1 to 3 are foreign and starter 4 is national; bringing on
        // the foreign substitute for him would make four.
        p[i]->nationality = i >= 1 && i <= limit ? foreign : national;
        p[i]->secondNationality = 0;
    }
    p[12]->nationality = foreign;
    boxes.clear();
    CLineUpScreen& s = OpenLineUp();
    RunScript(s, {Press(s.starterRows[limit + 1]), Press(*RowOf(s, p[12])), Answer(),
                  [](CPxlWindow& w) { w.EndModal(1); }});
    EXPECT_EQ(boxes, std::vector<std::string>{competition->GetNonEuPlayingMessage()});
    EXPECT_EQ(Slots(p), slots);
    // One foreigner for another is allowed.
    Swap(s, p[1], p[12]);
    EXPECT_EQ(p[12]->lineupSlot, 2);
}

TEST_F(LineUp, LeavingNeedsAnAvailableGoalkeeperButTrainingLeavesUnchecked)
{
    gInManagerTurn = true;
    MatchToday();
    // Slot 1 is the goalkeeper's; injured, he counts as missing.
    Slot(1)->injury.weeksLeft = 3;
    CLineUpScreen& s = OpenLineUp();
    CTabMenuEntry* training = Entry(s, 932);
    CTabMenuEntry* managerMenu = Entry(s, 911);
    ASSERT_NE(training, nullptr);
    ASSERT_NE(managerMenu, nullptr);
    // RETURN and the manager menu are both refused and leave the screen running, so one script can
    // try all three ways out. The result 932 shows that training was the one that ended it.
    EXPECT_EQ(RunScript(s, {Press(s.returnButton), Answer(), Press(*managerMenu), Answer(), Press(*training)}), 932u);
    const std::string noGoalkeeper = "You can\xB4t play without a goalkeeper.";
    EXPECT_EQ(boxes, (std::vector<std::string>{noGoalkeeper, noGoalkeeper}));

    // The virtual competition has no training.
    boxes.clear();
    CLineUpScreen& virtualCup = OpenLineUp();
    training = Entry(virtualCup, 932);
    ASSERT_NE(training, nullptr);
    // Set after the screen opened, so the option is read when the entry is pressed. The result 1
    // comes from the script's last step: training did not end the screen.
    optVirtualMode = 1;
    EXPECT_EQ(RunScript(virtualCup, {Press(*training), Answer(), [](CPxlWindow& w) { w.EndModal(1); }}), 1u);
    EXPECT_EQ(boxes, std::vector<std::string>{"This option is only available in Tessaline."});
}

TEST_F(LineUp, LeavingWarnsOfTheFirstStarterWhoCannotPlayAndLeaves)
{
    gInManagerTurn = true;
    MatchToday();
    struct Case {
        const char* warning;
        std::function<void(CPlayer&)> make;
    };
    const Case cases[] = {
        {"Injured players selected will not participate in this match.",
         [](CPlayer& p) { p.injury.weeksLeft = 2; }},
        {"Players banned will not be available for the next match.", [](CPlayer& p) { p.status = StatusTwoYellows; }},
        {"Players that are with their national team will not be available for the next match.",
         [](CPlayer& p) { p.SetCallUp(new CCallUp{gCurrentDate.AddDays(3), 0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        // The same starter gets one obstacle at a time, so each warning has a single possible
        // cause.
        c.make(*Slot(6));
        // A banned substitute or a yellow card among the starters says nothing.
        Slot(13)->status = StatusRedCard;
        Slot(8)->status = StatusYellowCard;
        boxes.clear();
        CLineUpScreen& s = OpenLineUp();
        // Unlike a missing goalkeeper, these warnings do not hold the player back: 900 is returned
        // after the answer.
        EXPECT_EQ(RunScript(s, {Press(s.returnButton), Answer()}), 900u);
        EXPECT_EQ(boxes, std::vector<std::string>{c.warning});
        // All three obstacles are taken away whichever was set, or the next case would start with
        // two.
        Slot(6)->injury.weeksLeft = 0;
        Slot(6)->status = StatusNone;
        Slot(6)->SetCallUp(nullptr);
    }
    boxes.clear();
    CLineUpScreen& s = OpenLineUp();
    // The banned substitute and the yellow card are still in place here, so this run shows that
    // they raise no box. The script has no answer step for one.
    EXPECT_EQ(RunScript(s, {Press(s.returnButton)}), 900u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LineUp, TheTeamRatingCountsTheElevenPlacesAndOnlyAvailableStarters)
{
    for (uint8_t slot = 1; slot <= 11; ++slot)
        for (int a = 0; a < 4; ++a)
            Slot(slot)->attributes[a] = 70;
    Slot(7)->status = StatusRedCard;
    CLineUpScreen& s = OpenLineUp();
    // Ten starters at 70 over eleven places: 700 / 11 = 63.6, cut to 63. Dividing by the ten
    // available would give 70.
    EXPECT_EQ(CTeamRatingPanel::Rating(*s.ratingPanel.team), 63u);
    // An injured starter counts no more than a banned one.
    Slot(3)->injury.Start(5);
    // Nine are left: 630 / 11 = 57.3, cut to 57.
    EXPECT_EQ(CTeamRatingPanel::Rating(*OpenLineUp().ratingPanel.team), 57u);
}

} // namespace
