// The offers screen (950): an empty first visit, a club chosen on the world
// map, its squad's rows and scroll bar, the way to a player's card and back,
// and what a navigation button forgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/database/GameConfig.h"
#include "manager/screens/transfers/CardFixture.h"
#include "manager/screens/transfers/offers/OffersScreen.h"
#include "manager/screens/transfers/team_search/TeamSearchDialog.h"

namespace {

// Runs the offers screen through scripted clicks, with one club's squad as the list under test.
// The screen remembers its club in the global gOffersScreenTeam, which outlives a screen object,
// so the fixture zeroes it on both sides of a test and reopening screen 950 is how the tests see
// what was kept. SearchTeam is the common way in: it clicks the search button, picks the badge on
// the map and can run one more step on the filled list. ShownSquadOf sets the length of that list,
// which decides whether there is a scroll bar. Rows carry the address of their player as their
// value, and the tests find a player's row by it.
class OffersScreenTest : public CardFixture {
protected:
    static constexpr uint32_t kShown = 305;
    // Gives up players when the shown squad has to grow.
    static constexpr uint32_t kDonor = 306;

    void SetUp() override
    {
        CardFixture::SetUp();
        gOffersScreenTeam = 0;
        shown = gTeamTable.FindById(kShown);
        ASSERT_NE(shown, nullptr);
        // The contract's club decides what a click on a row does, so each player starts out under
        // contract to the club that shows him.
        for (int i = 0; i < shown->squad.count; ++i)
            shown->squad.items[i]->contract.teamId = static_cast<uint16_t>(kShown);
    }
    void TearDown() override
    {
        gOffersScreenTeam = 0;
        CardFixture::TearDown();
    }

    // The shown club's squad cut or filled to n players.
    void ShownSquadOf(int n)
    {
        CTeam* donor = gTeamTable.FindById(kDonor);
        // Cuts from the end, so the players at the front keep their places.
        while (shown->squad.count > n)
            shown->RemovePlayer(shown->squad.items[shown->squad.count - 1]->id);
        // Stops as well when the donor has nobody left; the assertion at the end then reports the
        // short squad.
        while (shown->squad.count < n && donor->squad.count > 0) {
            CPlayer* p = donor->RemovePlayer(donor->squad.items[0]->id);
            // The contract has to follow the player, or he would stand in the shown squad with a
            // contract naming the donor.
            p->contract.teamId = static_cast<uint16_t>(kShown);
            shown->AddPlayer(p);
        }
        ASSERT_EQ(shown->squad.count, n);
    }

    // SEARCH TEAM, then the club's badge on the map (the map opens on the
    // English top league), then whatever `after` does on the screen.
    uint32_t SearchTeam(COffersScreen& s, uint32_t teamId, std::function<void(CPxlWindow&)> after = nullptr)
    {
        std::vector<std::function<void(CPxlWindow&)>> steps = {
            [&](CPxlWindow&) { Click(s.searchButton); },
            [&](CPxlWindow& modal) {
                auto* map = dynamic_cast<CTeamSearchDialog*>(&modal);
                // A fatal assertion in a lambda leaves that lambda only; the script itself goes
                // on.
                ASSERT_NE(map, nullptr);
                for (int i = 0; i < map->BadgeCount(); ++i)
                    if (map->Badge(i)->Value() == teamId)
                        Click(*map->Badge(i));
            }};
        // An empty std::function throws when called, so it is left out of the script.
        if (after)
            steps.push_back(after);
        return RunScript(s, steps);
    }

    CTeam* shown = nullptr;
};

TEST_F(OffersScreenTest, TheFirstVisitIsEmpty)
{
    COffersScreen* s = Open<COffersScreen>(950);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetRowCount(0), 0);
    EXPECT_FALSE(s->scrollBar.Created());
    EXPECT_STREQ(s->clubName.GetText(), "");
    EXPECT_STREQ(s->searchButton.GetText(), "SEARCH TEAM");
    // Cancelling the map changes nothing.
    EXPECT_EQ(RunScript(*s, {[&](CPxlWindow&) { Click(s->searchButton); },
                             [](CPxlWindow& modal) { Click(dynamic_cast<CTeamSearchDialog&>(modal).cross); }}),
              1u);
    // An end of 1 alone would not show that the map was cancelled without effect, so the list and
    // the remembered club are checked too.
    EXPECT_EQ(s->GetRowCount(0), 0);
    EXPECT_EQ(gOffersScreenTeam, 0u);
}

TEST_F(OffersScreenTest, ASquadOf21GetsTheScrollBarOf20None)
{
    // 20 rows fit without a bar and 21 is the first count that needs one. The second round takes
    // one player off the squad of the first.
    for (int n : {21, 20}) {
        SCOPED_TRACE(n);
        ShownSquadOf(n);
        // Without this the second round's screen would open on the club remembered from the first,
        // and the search would prove nothing.
        gOffersScreenTeam = 0;
        COffersScreen* s = Open<COffersScreen>(950);
        ASSERT_NE(s, nullptr);
        SearchTeam(*s, kShown);
        EXPECT_EQ(gOffersScreenTeam, kShown);
        // The row count is the length of the whole list, not of the visible part: it is 21 when
        // the bar is there.
        EXPECT_EQ(s->GetRowCount(0), n);
        EXPECT_EQ(s->scrollBar.Created(), n == 21);
        EXPECT_STREQ(s->clubName.GetText(), shown->name);
        // The badge is centred on (46, 114).
        CPxlSurface* badge = shown->GetNanoBadge();
        ASSERT_TRUE(badge && badge->Created());
        // The halves are integer divisions: a badge 30 wide would start at 46 - 15 = 31.
        EXPECT_EQ(s->clubBadge.rect.left, 46 - badge->Width() / 2);
        EXPECT_EQ(s->clubBadge.rect.top, 114 - badge->Height() / 2);
    }
}

TEST_F(OffersScreenTest, TheSameClubChosenAgainKeepsTheListWhereItWas)
{
    ShownSquadOf(25);
    COffersScreen* s = Open<COffersScreen>(950);
    ASSERT_NE(s, nullptr);
    SearchTeam(*s, kShown, [&](CPxlWindow&) {
        // The position is set in code and not by a click on the bar, so the list's handler is
        // called by hand to bring the rows to position 3.
        s->scrollBar.SetPos(3);
        s->OnListScroll(s->scrollBar);
    });
    const uintptr_t third = s->rows[0].Value();
    // A row with a player in it has a nonzero value; this keeps the later comparison from matching
    // two empty rows.
    ASSERT_NE(third, 0u);
    SearchTeam(*s, kShown);
    EXPECT_EQ(s->scrollBar.Pos(), 3);
    EXPECT_EQ(s->rows[0].Value(), third);
}

TEST_F(OffersScreenTest, APlayerOfTheManagersClubStaysOnTheScreen)
{
    CPlayer* loanedOut = shown->squad.items[0];
    // He is in the shown club's squad while his contract names the manager's club, which is what
    // makes him loaned out.
    loanedOut->contract.teamId = static_cast<uint16_t>(kClub);
    COffersScreen* s = Open<COffersScreen>(950);
    ASSERT_NE(s, nullptr);
    std::vector<std::string> boxes;
    SearchTeam(*s, kShown);
    const uint32_t result = RunScript(*s, {[&](CPxlWindow&) {
                                               for (CPlayerRowButton& row : s->rows)
                                                   if (row.Value() == reinterpret_cast<uintptr_t>(loanedOut))
                                                       Click(row);
                                           },
                                           [&](CPxlWindow& modal) {
                                               boxes.push_back(BoxText(modal));
                                               modal.EndModal(1);
                                           }});
    // The screen does not end with 955, the code a click on another club's player gives in the
    // next test.
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(boxes, (std::vector<std::string>{"This player is now in your squad."}));
    EXPECT_EQ(gOffersScreenTeam, kShown);
}

TEST_F(OffersScreenTest, AnotherClubsPlayerOpensHisCardAndTheWayBackShowsTheSameClub)
{
    CPlayer* wanted = shown->squad.items[2];
    // Nonzero beforehand, so the zeros found later prove that the click cleared the flags, and the
    // 3 that it left the page alone.
    gPlayerInfoHandOver.flags[0] = gPlayerInfoHandOver.flags[1] = gPlayerInfoHandOver.flags[2] = 1;
    gPlayerInfoHandOver.page = 3;
    COffersScreen* s = Open<COffersScreen>(950);
    ASSERT_NE(s, nullptr);
    const uint32_t end = SearchTeam(*s, kShown, [&](CPxlWindow&) {
        for (CPlayerRowButton& row : s->rows)
            if (row.Value() == reinterpret_cast<uintptr_t>(wanted))
                Click(row);
    });
    EXPECT_EQ(end, 955u);
    EXPECT_EQ(gPlayerInfoHandOver.player, wanted);
    EXPECT_EQ(gPlayerInfoHandOver.flags[0], 0);
    EXPECT_EQ(gPlayerInfoHandOver.flags[1], 0);
    EXPECT_EQ(gPlayerInfoHandOver.flags[2], 0);
    EXPECT_EQ(gPlayerInfoHandOver.page, 3u);

    // Back from the card: the same club.
    s = Open<COffersScreen>(950);
    ASSERT_NE(s, nullptr);
    // No search has run on this new screen; the list comes from the remembered club alone.
    EXPECT_EQ(s->GetRowCount(0), shown->squad.count);
    EXPECT_STREQ(s->clubName.GetText(), shown->name);

    // A navigation button forgets it.
    CPxlWindow* back = s->RecursiveWindowById(900);
    ASSERT_NE(back, nullptr);
    // The screen ends with the id of the button clicked, here 900.
    EXPECT_EQ(RunScript(*s, {[&](CPxlWindow&) { Click(*back); }}), 900u);
    EXPECT_EQ(gOffersScreenTeam, 0u);
    s = Open<COffersScreen>(950);
    EXPECT_EQ(s->GetRowCount(0), 0);
}

TEST_F(OffersScreenTest, ParamAndRatingSwitchTheSharedAttributeDisplay)
{
    // Set before the screen opens, since the two buttons take their checked state from it: 1
    // checks paramButton, 0 goes with ratingButton.
    optListDisplay = 1;
    COffersScreen* s = Open<COffersScreen>(950);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->paramButton.Checked());
    EXPECT_FALSE(s->ratingButton.Checked());
    RunScript(*s, {[&](CPxlWindow&) { Click(s->ratingButton); }});
    EXPECT_EQ(optListDisplay, 0);
    RunScript(*s, {[&](CPxlWindow&) { Click(s->paramButton); }});
    EXPECT_EQ(optListDisplay, 1);
}

} // namespace
