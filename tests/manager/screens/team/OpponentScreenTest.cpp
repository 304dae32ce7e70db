// The opponent screen (925): what the chief scout's level shows of today's
// opponent, SIGN for a club without one, the cards from level 9, and the
// screen without a match to report on.
#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/club/Staff.h"
#include "manager/screens/team/OpponentScreen.h"
#include "manager/screens/transfers/staff/StaffSigning.h"
#include "support/Contrast.h"
#include "support/ScreenShot.h"

namespace {

// Puts a chief scout of a chosen level in the club, opens the screen on today's match and checks
// which of its windows exist, are enabled or hold a player. The scout has to be in place before
// the screen opens, except in the signing test, where he is hired from the screen itself. Scripted
// runs press buttons while the screen is modal and read its result code. The player hand-over and
// the staff market are globals, so TearDown clears them before the base fixture is taken down.
class Opponent : public TeamScreens {
protected:
    void SetUp() override
    {
        TeamScreens::SetUp();
        gPlayerInfoHandOver = {};
    }
    void TearDown() override
    {
        gStaffMarket.Free();
        gPlayerInfoHandOver = {};
        TeamScreens::TearDown();
    }
    void ChiefScout(uint8_t level)
    {
        // Level 0 stands for a club without a chief scout: the post is emptied instead of being
        // given to an employee of level 0.
        if (level == 0) {
            team->SetEmployee(kJobChiefScout, nullptr);
            return;
        }
        auto* e = new CEmployee;
        e->kind = kJobChiefScout;
        e->level = level;
        e->wage = 10;
        e->SetName("Chief");
        team->SetEmployee(kJobChiefScout, e);
    }
    COpponentScreen& OpenOpponent() { return Open<COpponentScreen>(COpponentScreen::kScreenId); }
    static int Starters(COpponentScreen& s) { return s.lists.items[0]->RowCount(); }
    // Taking the array by reference lets its length be deduced, so one helper counts rows, pitch
    // markers and balls, whatever their window type.
    template <class Window, size_t N>
    static int Count(const Window (&windows)[N], bool (*test)(const CPxlWindow&))
    {
        int k = 0;
        for (const Window& w : windows)
            k += test(w) ? 1 : 0;
        return k;
    }
};

bool IsCreated(const CPxlWindow& w) { return w.Created(); }
// Creation is tested first, so a window the scout's level left out counts as not enabled without
// being asked for its state.
bool IsEnabled(const CPxlWindow& w) { return w.Created() && w.Enabled(); }

TEST_F(Opponent, TheChiefScoutsLevelDecidesWhatTheScreenShows)
{
    MatchToday();
    CTeam* other = gTeamTable.FindById(kOther);
    struct Case {
        uint8_t level;
        bool sign, rating;
        int starters, enabledRows, markers, balls;
    };
    // Each level adds to the one before: at 3 the eleven names are listed but their rows are
    // disabled, at 6 the rows are enabled and the markers appear, and at 10 the balls join them.
    const Case cases[] = {
        {0, true, false, 0, 0, 0, 0},
        {3, false, true, 11, 0, 0, 0},
        {6, false, true, 11, 11, 11, 0},
        {10, false, true, 11, 11, 11, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ChiefScout(c.level);
        COpponentScreen& s = OpenOpponent();
        EXPECT_EQ(s.opponent, other);
        EXPECT_EQ(s.scoutPanel.scout, team->GetEmployee(kJobChiefScout));
        EXPECT_EQ(s.signButton.Created(), c.sign);
        EXPECT_EQ(s.ratingPanel.Created(), c.rating);
        EXPECT_EQ(Starters(s), c.starters);
        EXPECT_EQ(Count(s.rows, IsEnabled), c.enabledRows);
        EXPECT_EQ(Count(s.pitch.defenceMarkers, IsCreated), c.markers);
        if (c.markers)
            ExpectPitchUnder(s, s.pitch);
        EXPECT_EQ(Count(s.balls, IsCreated), c.balls);
        EXPECT_STREQ(s.nameLabel.GetText(), other->name);
        EXPECT_STREQ(s.managerLabel.GetText(), "COMPUTER");
        if (c.starters) {
            // A row carries its player's pointer as an integer value. Row 0 holds line-up slot 1,
            // so rows count from 0 and slots from 1.
            EXPECT_EQ(reinterpret_cast<CPlayer*>(s.rows[0].Value()), other->FindPlayerBySlot(1));
        }
        if (c.balls) {
            EXPECT_EQ(s.balls[10].CtlId(), 430u);
        }
    }
}

TEST_F(Opponent, AHoveredStarterIsHighlightedOnThePitch)
{
    MatchToday();
    ChiefScout(6);
    COpponentScreen& s = OpenOpponent();
    CPlayer* fourth = reinterpret_cast<CPlayer*>(s.rows[3].Value());
    ASSERT_NE(fourth, nullptr);
    // The notification goes straight to the screen's message map, with no real mouse movement.
    // Line-up slots start at 1 and markers at 0, so a player in slot 4 lights marker 3; leaving
    // the row sets the selected slot back to -1.
    s.CallMap(kNcMouseIn, s.rows[3]);
    EXPECT_EQ(s.pitch.selectedPlayer, fourth);
    EXPECT_EQ(s.pitch.selectedSlot, fourth->lineupSlot - 1);
    EXPECT_TRUE(s.pitch.defenceMarkers[fourth->lineupSlot - 1].Checked());
    s.CallMap(kNcMouseOut, s.rows[3]);
    EXPECT_EQ(s.pitch.selectedSlot, -1);
    EXPECT_FALSE(s.pitch.defenceMarkers[fourth->lineupSlot - 1].Checked());
    // Markers cannot be dragged.
    EXPECT_FALSE(s.pitch.defenceMarkers[3].Enabled());
}

TEST_F(Opponent, AtLevelTenABallHandsThePlayerToHisCardWithoutOffers)
{
    MatchToday(false); // away: the opponent is the home side
    ChiefScout(10);
    COpponentScreen& s = OpenOpponent();
    EXPECT_EQ(s.opponent->id, kOther);
    CPlayer* seventh = reinterpret_cast<CPlayer*>(s.rows[6].Value());
    ASSERT_NE(seventh, nullptr);
    // Ball and row share an index, so ball 6 must hand over the player of row 6. The run returns
    // 955 as the screen's result.
    EXPECT_EQ(RunScript(s, {Press(s.balls[6])}), 955u);
    EXPECT_EQ(gPlayerInfoHandOver.player, seventh);
    EXPECT_EQ((std::vector<int>{gPlayerInfoHandOver.flags[0], gPlayerInfoHandOver.flags[1],
                                gPlayerInfoHandOver.flags[2]}),
              (std::vector<int>{0, 0, 0}));
}

TEST_F(Opponent, AChiefScoutSignedHereShowsWhatHisLevelAllowsAtOnce)
{
    MatchToday();
    ChiefScout(0);
    gStaffMarket.Refresh(1);
    // Set after Refresh, which fills the market, so that the first candidate is of level 10
    // whatever level he was given there.
    gStaffMarket.jobs.items[kJobChiefScout].items[0].level = 10;
    COpponentScreen& s = OpenOpponent();
    ASSERT_TRUE(s.signButton.Created());
    // Job buttons run from 0 to 10, so 11 means that none was found checked and cannot pass for a
    // real job.
    uint32_t checked = 11;
    // The steps run in order, each on the window it is handed: SIGN is pressed, the dialog's
    // checked job is noted and its first candidate signed, OK closes the dialog, and the last step
    // ends the run.
    RunScript(s, {Press(s.signButton),
                  [&](CPxlWindow& w) {
                      auto& d = dynamic_cast<CSignStaffDialog&>(w);
                      for (uint32_t k = 0; k < 11; ++k)
                          if (d.jobButtons[k].Checked())
                              checked = k;
                      ClickMiddle(d.signButtons[0]);
                  },
                  [&](CPxlWindow& w) { ClickMiddle(dynamic_cast<CSignStaffDialog&>(w).okButton); },
                  [&](CPxlWindow& w) { w.EndModal(3); }});
    EXPECT_EQ(checked, kJobChiefScout);
    ASSERT_NE(team->GetEmployee(kJobChiefScout), nullptr);
    // This is still the screen opened without a scout. It has to rebuild its lists, markers and
    // balls after the dialog, not wait for the next opening.
    EXPECT_FALSE(s.signButton.Created());
    EXPECT_TRUE(s.ratingPanel.Created());
    EXPECT_EQ(Starters(s), 11);
    EXPECT_EQ(s.lists.items[0]->rowButtons.count, 11);
    EXPECT_EQ(Count(s.balls, IsCreated), 11);
    EXPECT_EQ(Count(s.pitch.defenceMarkers, IsCreated), 11);
}

// A chief scout of level 10 shows his five stars on the light plate under
// his name, the fifth as well as the first: black stars on the slate beside
// it do not read.
TEST_F(Opponent, EachOfTheChiefScoutsStarsStandsOnThePlateUnderHisName)
{
    MatchToday();
    ChiefScout(10);
    COpponentScreen& s = OpenOpponent();
    const CRectangulo panel = s.scoutPanel.AbsRect();
    const int star = gSmallBlackStars.full.Width();
    int checked = 0;
    // The pixels are read inside the script, while the screen is up and its owner has a buffer to
    // read.
    RunScript(s, {[&](CPxlWindow& w) {
        CPxlDialog* shown = w.SurfOwner();
        ASSERT_TRUE(shown && shown->buffer);
        for (int k = 0; k < 5; ++k) {
            // The two start at opposite extremes, black for the lightest and white for the
            // darkest, so the pixels of the box pull them to its real range.
            uint32_t lightest = 0, darkest = 0xFFFFFF;
            // The box is twelve pixels high and one star wide. With k = 4 it begins four star
            // widths to the right of the first, which is the fifth star.
            for (int y = panel.top + 40; y < panel.top + 52; ++y)
                for (int x = panel.left + 138 + k * star; x < panel.left + 138 + (k + 1) * star; ++x) {
                    const uint32_t c = shots::Rgb(*shown->buffer, x, y);
                    if (contrast::Luminance(c) > contrast::Luminance(lightest))
                        lightest = c;
                    if (contrast::Luminance(c) < contrast::Luminance(darkest))
                        darkest = c;
                }
            EXPECT_GE(contrast::Ratio(lightest, darkest), 4.5) << "star " << k + 1;
            ++checked;
        }
        w.EndModal(1);
    }});
    // A failed ASSERT inside the lambda leaves the lambda and not the test, so the count confirms
    // that all five stars were measured.
    EXPECT_EQ(checked, 5);
}

TEST_F(Opponent, WithoutAMatchTheScreenGoesBackAtOnce)
{
    // A scout is employed, so the missing opponent comes from the missing match and not from an
    // empty post.
    ChiefScout(5);
    COpponentScreen& s = OpenOpponent();
    EXPECT_EQ(s.opponent, nullptr);
    EXPECT_EQ(RunWith(s, [] {}), 900u);
}

} // namespace
