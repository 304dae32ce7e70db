// The insurance screen (934) of a sample-world club: its rows and bar, the
// arrows that step a player's group, the policy dialog, and the premiums the
// next Saturday books for the groups chosen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/club/InsuranceScreen.h"
#include "manager/screens/team/TeamScreenFixture.h"

namespace {

// The tests change squad players in place and open the screen on them. Clicks are then checked on
// the players themselves, since a choice is stored in insuranceGroup and not kept in the screen.
class InsuranceScreenTest : public TeamScreens {
protected:
    CInsuranceScreen& OpenInsurance() { return Open<CInsuranceScreen>(CInsuranceScreen::kScreenId); }

    // A player of the squad with the monthly wage (the yearly wage is twelve
    // times it), the group and an injury of `weeks`.
    CPlayer& Insured(int i, float monthly, uint8_t group, uint8_t weeks = 0)
    {
        CPlayer& p = *team->squad.items[i];
        p.contract.yearlyWage = monthly * 12;
        p.insuranceGroup = group;
        // The whole injury is cleared before the weeks are set, so nothing of an earlier one
        // remains; 0 weeks leaves the player fit.
        p.injury.Clear();
        p.injury.weeksLeft = p.injury.weeksTotal = weeks;
        return p;
    }
    // Finds the row by its player, so that a test need not know the list's order. It looks at the
    // rows in use and gives null for a player who is not on show.
    static CInsuranceRow* RowOf(CInsuranceScreen& s, const CPlayer& p)
    {
        for (int i = 0; i < s.rowCount; ++i)
            if (s.rows[i].Player() == &p)
                return &s.rows[i];
        return nullptr;
    }
    // A right click: 0x2 is the right button's bit.
    static void RightClick(CPxlWindow& control) { control.Pxl_OnRButtonDown(CPunto(5, 5), 0x2); }
};

TEST_F(InsuranceScreenTest, ThePremiumFollowsTheMonthlyWageAndEachGroupsMinimum)
{
    struct Case {
        float monthly;
        uint32_t premiums[3];
    };
    // Group 1 fits a 150th of the wage with a floor of 40,000: 9,000,000 gives 60,000, while
    // 1,000,000 would give 6,667 and is raised. Groups 2 and 3 stay at their floors of 100,000 and
    // 200,000 until the highest wage.
    for (const Case& c : {Case{1000000, {40000, 100000, 200000}}, Case{9000000, {60000, 100000, 200000}},
                          Case{30000000, {200000, 250000, 428000}}}) {
        const CPlayer& p = Insured(0, c.monthly, 0);
        // Group 0 means uninsured and costs nothing; the table therefore starts at group 1, hence
        // the g - 1 below.
        EXPECT_EQ(MonthlyPremium(p, 0), 0u);
        for (uint32_t g = 1; g <= 3; ++g)
            EXPECT_EQ(MonthlyPremium(p, g), c.premiums[g - 1]) << c.monthly << " group " << g;
    }
}

TEST_F(InsuranceScreenTest, FromTheFinancesTabTheSquadFillsUpToTwentyTwoRowsAndABarScrollsTheRest)
{
    // One player more than fits, so the bar has exactly one step to go: range 23 less page 22.
    SquadOf(23);
    EXPECT_TRUE(FromTheMenu<CInsuranceScreen>(1, [](CInsuranceScreen& s) {
        EXPECT_STREQ(s.helpPage, "ayuda\\seguros.htm");
        EXPECT_EQ(s.rowCount, 22);
        ASSERT_TRUE(s.scrollBar.Created());
        EXPECT_EQ(s.scrollBar.CtlId(), 1550u);
        EXPECT_EQ(s.scrollBar.Range(), 23);
        EXPECT_EQ(s.scrollBar.page, 22);
        EXPECT_EQ(s.scrollBar.step, 1);
        // Rows are 18 pixels high from 95, and the legend follows the last one in use: 95 + 18 *
        // 22 = 491.
        EXPECT_EQ(s.legend.rect.top, 95 + 18 * 22);
        // One step down shows the list from its second player, in the same order.
        CPlayer* second = s.rows[1].Player();
        // The players are remembered, not the rows, because scrolling keeps the row controls and
        // gives them other players.
        CPlayer* last = s.rows[21].Player();
        ClickMiddle(s.scrollBar.BtnBR());
        EXPECT_EQ(s.scrollBar.Pos(), 1);
        EXPECT_EQ(s.rows[0].Player(), second);
        EXPECT_EQ(s.rows[20].Player(), last);
        EXPECT_NE(s.rows[21].Player(), nullptr);
    }));

    struct Case {
        int squad, rows;
    };
    // Exactly 22 players is the last size that needs no bar; one player is the case where the
    // first row is also the last.
    for (const Case& c : {Case{22, 22}, Case{1, 1}}) {
        SquadOf(c.squad);
        CInsuranceScreen& s = OpenInsurance();
        EXPECT_EQ(s.rowCount, c.rows);
        EXPECT_FALSE(s.scrollBar.Created());
        EXPECT_EQ(s.legend.rect.top, 95 + 18 * c.rows);
        // The first row, also when it is the only one, wears the top line.
        EXPECT_EQ(s.rows[0].Image(0), &s.faces[CRowFaces::kUp].off);
        // The last row normally wears the lower face, but a single row keeps the upper one.
        EXPECT_EQ(s.rows[c.rows - 1].Image(0),
                  &s.faces[c.rows == 1 ? CRowFaces::kUp : CRowFaces::kDown].off);
    }
}

TEST_F(InsuranceScreenTest, RightClicksStepTheGroupAndLeaveTheInjuredAlone)
{
    SquadOf(5);
    CPlayer& fit = Insured(1, 1000000, 3);
    // The same wage as the fit player but four weeks injured, so the injury is what blocks the
    // change.
    CPlayer& injured = Insured(2, 1000000, 2, 4);
    CInsuranceScreen& s = OpenInsurance();
    CInsuranceRow* fitRow = RowOf(s, fit);
    CInsuranceRow* injuredRow = RowOf(s, injured);
    ASSERT_NE(fitRow, nullptr);
    ASSERT_NE(injuredRow, nullptr);
    EXPECT_TRUE(fitRow->icon.Enabled());
    EXPECT_FALSE(injuredRow->icon.Enabled());

    // Group 3 is the highest, so the step wraps round to 0 and the next one gives 1.
    RightClick(fitRow->icon);
    EXPECT_EQ(fit.insuranceGroup, 0);
    RightClick(fitRow->icon);
    EXPECT_EQ(fit.insuranceGroup, 1);
    RightClick(injuredRow->icon);
    EXPECT_EQ(injured.insuranceGroup, 2);
    // A left click on an injured player's arrow opens nothing either.
    RunScript(s, {Press(injuredRow->icon), [&](CPxlWindow& w) {
                      // Each step of the script receives the window then in front. Had the press
                      // opened a dialog, this would be the dialog and not the screen.
                      EXPECT_EQ(&w, static_cast<CPxlWindow*>(&s));
                      w.EndModal(1);
                  }});
    EXPECT_EQ(injured.insuranceGroup, 2);
}

TEST_F(InsuranceScreenTest, ThePolicyDialogShowsTheGroupAndNoneUninsuresAtOnce)
{
    SquadOf(5);
    // The dialog's buttons start at group 1, so group 2 is checked as groups[1].
    CPlayer& p = Insured(0, 9000000, 2);
    CInsuranceScreen& s = OpenInsurance();
    CInsuranceRow* row = RowOf(s, p);
    ASSERT_NE(row, nullptr);
    RunScript(s, {
                     Press(row->icon),
                     [&](CPxlWindow& w) {
                         auto* d = dynamic_cast<CInsurancePolicyDialog*>(&w);
                         ASSERT_NE(d, nullptr);
                         EXPECT_TRUE(d->groups[1].Checked());
                         EXPECT_FALSE(d->none.Checked());
                         EXPECT_EQ(d->panel.Player(), &p);
                         // The choice reaches the player on the click itself, while the dialog is
                         // still open; OK just closes it.
                         ClickMiddle(d->none);
                         EXPECT_EQ(p.insuranceGroup, 0);
                         EXPECT_TRUE(d->none.Checked());
                         EXPECT_FALSE(d->groups[1].Checked());
                         ClickMiddle(d->groups[2]);
                         EXPECT_EQ(p.insuranceGroup, 3);
                         ClickMiddle(d->ok);
                     },
                     // OK alone changes nothing.
                     Press(row->icon),
                     [&](CPxlWindow& w) {
                         // The dialog is opened a second time to see that it reads the group from
                         // the player again.
                         auto* d = dynamic_cast<CInsurancePolicyDialog*>(&w);
                         ASSERT_NE(d, nullptr);
                         EXPECT_TRUE(d->groups[2].Checked());
                         ClickMiddle(d->ok);
                     },
                     [](CPxlWindow& w) { w.EndModal(1); },
                 });
    EXPECT_EQ(p.insuranceGroup, 3);
}

TEST_F(InsuranceScreenTest, TheInformationPanelFollowsTheMouse)
{
    SquadOf(5);
    CInsuranceScreen& s = OpenInsurance();
    EXPECT_EQ(s.infoPanel.Player(), nullptr);
    s.rows[3].PxlEvMouseIn(CPunto(1, 1), 0);
    EXPECT_EQ(s.infoPanel.Player(), s.rows[3].Player());
    s.rows[3].PxlEvMouseOut(CPunto(1, 1), 0);
    EXPECT_EQ(s.infoPanel.Player(), nullptr);
    // The arrow is a control of its own, so it too must report its row's player when the mouse
    // enters it.
    s.rows[4].icon.PxlEvMouseIn(CPunto(1, 1), 0);
    EXPECT_EQ(s.infoPanel.Player(), s.rows[4].Player());
}

TEST_F(InsuranceScreenTest, ParamAndRatingSwitchTheListsColumns)
{
    // The list's columns follow this global option, set before opening so that the button state on
    // entry is known: 1 is param and 0 is rating.
    optListDisplay = 1;
    CInsuranceScreen& s = OpenInsurance();
    EXPECT_TRUE(s.paramButton.Checked());
    ClickMiddle(s.ratingButton);
    EXPECT_EQ(optListDisplay, 0);
    EXPECT_TRUE(s.ratingButton.Checked());
    ClickMiddle(s.paramButton);
    EXPECT_EQ(optListDisplay, 1);
}

TEST_F(InsuranceScreenTest, TheNextSaturdayBooksThePremiumsOfTheGroupsChosen)
{
    SquadOf(3);
    // All three start uninsured, so whatever is booked comes from the star alone.
    for (int i = 0; i < 3; ++i)
        Insured(i, 1000000, 0);
    CPlayer& star = Insured(1, 30000000, 2);
    CInsuranceScreen& s = OpenInsurance();
    RightClick(RowOf(s, star)->icon); // group 3
    CFinanceWeek& week = team->humanClub->Week();
    // The ledger may already hold premiums, so the test looks at the difference.
    const float before = week.insurancePremiums;
    // Twelve monthly premiums are spread over 52 weeks: 428,000 * 12 / 52 = 98,769.23, booked
    // without the fraction.
    team->BookWeeklyFinances();
    // 428,000 a month is 98,769 a week.
    EXPECT_FLOAT_EQ(week.insurancePremiums - before, 98769.0f);
}

} // namespace
