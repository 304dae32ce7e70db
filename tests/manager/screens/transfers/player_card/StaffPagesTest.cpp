// The player card's staff pages: the training week and its slot edits, the
// physiotherapist and insurance page, the tactics and statistics page and
// the personal info page, reached as the card opens them.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/Staff.h"
#include "manager/club/TrainingPlan.h"
#include "manager/database/Format.h"
#include "manager/database/GameDate.h"
#include "manager/database/Tactic.h"
#include "manager/screens/team/InjuriesScreen.h"
#include "manager/screens/team/TacticDialogs.h"
#include "manager/screens/team/TrainingDialogs.h"
#include "manager/screens/transfers/CardFixture.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "platform/Random.h"

namespace {

// Opens the manager's own players on the card's staff pages and checks both what a page shows and
// what a click writes back into the club or the player. Card hands over the page number and opens
// the card, so anything a page reads while it is built must be set before that call. Training
// clicks go through the editor dialog into the club's plan, insurance and treatment clicks change
// the player directly, and the role dialog changes his position. Employees sit in the human club's
// job slots, which Hire fills and TearDown empties. The plan is shared as well, and one training
// test counts on its rows building on each other.
class StaffPages : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        gCurrentDate = CGameDate(11, 8, 1999);
        // Plan() dereferences this pointer without a check, so a club that has no plan yet is
        // given one.
        if (!club->humanClub->trainingPlan)
            club->humanClub->trainingPlan = new CTrainingPlan(*club);
    }
    void TearDown() override
    {
        // Empties each job slot, whichever of them a test has filled, so that the next one starts
        // without staff.
        for (uint32_t job = 0; job < kJobKinds; ++job)
            club->humanClub->SetEmployee(job, nullptr);
        CardFixture::TearDown();
    }

    // The card of an own player opened on the page of the tab.
    CPlayerInfoScreen& Card(CPlayer* p, uint32_t tab)
    {
        gPlayerInfoHandOver.page = tab;
        CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(p);
        EXPECT_NE(card, nullptr);
        return *card;
    }
    CTrainingPlan& Plan() { return *club->humanClub->trainingPlan; }
    void Hire(uint32_t job, uint32_t level)
    {
        auto* e = new CEmployee;
        e->kind = static_cast<uint8_t>(job);
        e->Init("Doc Holliday", level);
        club->humanClub->SetEmployee(job, e);
    }
    // n counts within the group, so OfGroup(2) and OfGroup(2, 1) are two different players. Group
    // 0 is the goalkeepers.
    CPlayer* OfGroup(uint8_t group, uint32_t n = 0) { return club->GetPlayerOfGroup(group, n); }

    // A click on a session of the page, the editor ending with the result.
    void EditSlot(CPlayerInfoScreen& card, int place, uint32_t result)
    {
        // Stays false if the click opened something other than the training editor, which tells a
        // wrong window from a wrong result.
        bool edited = false;
        RunScript(card, {[&](CPxlWindow&) { Click(card.trainingPage.slots[place]); },
                         [&](CPxlWindow& modal) {
                             edited = dynamic_cast<CTrainingPlanEditor*>(&modal) != nullptr;
                             modal.EndModal(result);
                         },
                         [&](CPxlWindow& modal) { modal.EndModal(1); }});
        EXPECT_TRUE(edited);
    }
};

// ---- training -----------------------------------------------------------------------------

TEST_F(StaffPages, TheTrainingWeekOpensOnSundayAndSaturdayHoldsTheLastSlots)
{
    CPlayerInfoScreen& card = Card(OfGroup(2), 3);
    CPlayerTrainingPage& page = card.trainingPage;
    ASSERT_TRUE(page.Created());
    EXPECT_STREQ(card.pageCaption.GetText(), "TRAINING");
    EXPECT_TRUE(page.days[0].Checked());
    // A button's value is its slot in the week, three to a day, so Sunday has 0 to 2. The date set
    // in SetUp is a Wednesday, so the page does not open on the current day.
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(page.slots[n].Value(), static_cast<uintptr_t>(n));
    Click(page.days[6]);
    EXPECT_TRUE(page.days[6].Checked());
    EXPECT_FALSE(page.days[0].Checked());
    // Saturday is day 6, and 6 * 3 = 18, so it holds 18 to 20, the last of the 21 slots.
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(page.slots[n].Value(), static_cast<uintptr_t>(18 + n));
}

TEST_F(StaffPages, TheEditorsChoiceIsWrittenIntoThePlanForThePlayerAlone)
{
    CPlayer* outfield = OfGroup(2);
    CPlayer* other = OfGroup(2, 1);
    CPlayer* keeper = OfGroup(0);
    CLista<CPlayer*> others;
    others.Add(other);
    // Another player already trains in slot 4 with exercise 7. He must come through all the edits
    // unchanged, which the last line checks.
    Plan().AssignPlayers(others, 4, 7);

    struct Case {
        CPlayer* player;
        uint32_t result;
        bool trains;
        uint32_t kind;
    };
    // The rows share one plan and depend on their order: the cancelled one keeps the 5 chosen
    // before it. For an outfield player the result is the exercise itself. For a goalkeeper it is
    // shifted by 15, so 1 is stored as 16 and 13 would be 28.
    const Case cases[] = {
        {outfield, 3, true, 3},   // TACKLING PRACTICE
        {outfield, 5, true, 5},   // a second choice replaces the first
        {outfield, 0, true, 5},   // cancelled: unchanged
        {outfield, 16, false, 0}, // REST takes him out
        {keeper, 1, true, 16},    // ONE ON ONES
        {keeper, 13, false, 0},   // the goalkeepers' REST (kind 28)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player->positionGroup << " " << c.result);
        CPlayerInfoScreen& card = Card(c.player, 3);
        Click(card.trainingPage.days[1]); // Monday: slots 3, 4, 5
        // Place 1 of Monday is slot 1 * 3 + 1 = 4, the slot checked below.
        EditSlot(card, 1, c.result);
        EXPECT_EQ(Plan().HasPlayer(c.player, 4), c.trains);
        EXPECT_EQ(card.trainingPage.ExerciseIn(4), c.kind);
        // The other player is always in the slot, so it holds 2 while this one trains and 1 once
        // he rests. The outfield player has left it before the goalkeeper's rows begin.
        EXPECT_EQ(Plan().CountPlayers(4, kTrainingAllGroups), c.trains ? 2u : 1u);
    }
    EXPECT_EQ(Plan().GetExercise(other, 4), 7u);
}

TEST_F(StaffPages, ASundaySessionSetOnTheCardTrainsOnSundayAndNotOnMonday)
{
    Hire(kJobTechnicalCoach, 9);
    CPlayer* p = OfGroup(3);
    CPlayerInfoScreen& card = Card(p, 3);
    EditSlot(card, 0, 9); // ONE-TWOS, Sunday's first session
    ASSERT_EQ(Plan().GetExercise(p, 0), 9u);
    uint32_t counter[2];
    for (const int day : {0, 1}) {
        gCurrentDate = CGameDate(15 + day, 8, 1999); // Sunday, then Monday
        // Earlier efforts would add to the counter, so each day starts from none.
        Plan().efforts.RemoveAll();
        // The same seed for both days keeps chance out of the comparison; what differs is the day.
        plat::SRand(3);
        gTeamTable.ApplyTraining();
        const CTrainingEffort* effort = Plan().FindEffort(p->id);
        ASSERT_NE(effort, nullptr);
        counter[day] = effort->counters[9];
    }
    // Only the order of the two days is asserted, so the test does not depend on the exact gain or
    // on Monday's counter being zero.
    EXPECT_GT(counter[0], counter[1]);
}

TEST_F(StaffPages, WithoutAHumanClubTheSessionsShowNothingAndIgnoreClicks)
{
    CTeam* other = gTeamTable.FindById(kOther);
    CPlayer* stranger = other->squad.items[0];
    // A card of his own squad's player as another club's manager would see it.
    CPlayerInfoScreen& card = Card(Own(0), 3);
    // The page is closed and built again inside the same card, this time with a null club, as the
    // card itself opens it with the manager's.
    card.trainingPage.Close();
    card.trainingPage.Create(&card, CRectangulo(6, 352, 640, 550), stranger, nullptr);
    EXPECT_EQ(card.trainingPage.ExerciseIn(0), 0u);
    bool opened = false;
    RunScript(card, {[&](CPxlWindow&) { Click(card.trainingPage.slots[0]); },
                     [&](CPxlWindow& modal) {
                         opened = &modal != &card;
                         // When the click is ignored, this step gets the card itself and ends it,
                         // so opened stays false.
                         modal.EndModal(1);
                     }});
    EXPECT_FALSE(opened);
}

TEST_F(StaffPages, CoachesShowsTheTrainersPanel)
{
    CPlayerInfoScreen& card = Card(Own(0), 3);
    bool shown = false;
    RunScript(card, {[&](CPxlWindow&) { Click(card.trainingPage.coachesButton); },
                     [&](CPxlWindow& modal) {
                         // The cast tells the trainers' panel from other windows the button might
                         // open; the result is read only after the script has ended.
                         shown = dynamic_cast<CTrainerPanel*>(&modal) != nullptr;
                         modal.EndModal(0);
                     },
                     [&](CPxlWindow& modal) { modal.EndModal(1); }});
    EXPECT_TRUE(shown);
}

// ---- physiotherapist and insurance --------------------------------------------------------

TEST_F(StaffPages, ThePremiumsFollowTheWageAndAGroupClickInsuresHim)
{
    CPlayer* p = Own(0);
    p->insuranceGroup = 1;
    // The premiums rise with the wage but not in proportion: ten times the wage takes group 1 from
    // 40000 to 200000, five times as much. The wage shown is a twelfth of the yearly one, 3000000
    // in the first round.
    for (const auto& [yearly, premiums] :
         {std::pair{36000000.0f, std::array<double, 3>{40000, 100000, 200000}},
          std::pair{360000000.0f, std::array<double, 3>{200000, 250000, 428000}}}) {
        SCOPED_TRACE(yearly);
        p->contract.yearlyWage = yearly;
        CPlayerInfoScreen& card = Card(p, 2);
        CPhysioInsurancePage& page = card.physioPage;
        ASSERT_TRUE(page.Created());
        EXPECT_STREQ(card.pageCaption.GetText(), "PHYSIOTHERAPIST/INSURANCE");
        char text[64];
        for (int g = 0; g < 3; ++g)
            EXPECT_STREQ(page.premiumLabels[g].GetText(), FormatMoneyValue(text, premiums[g])) << g;
        EXPECT_STREQ(page.wageValue.GetText(), FormatMoneyInt(text, static_cast<uint32_t>(yearly / 12)));
        // No button is checked on a freshly opened page, even though group 1 is in force; the
        // label and the cost are what show it.
        for (const CHotspotWindow& b : page.groupButtons)
            EXPECT_FALSE(b.Checked());
        EXPECT_STREQ(page.groupLabel.GetText(), "Group 1");
        // Groups count from 1 and premiums from 0, so group 1 costs premiums[0].
        EXPECT_STREQ(page.costValue.GetText(), FormatMoneyNumber(text, premiums[0]));
    }
    // This is the card of the second round, still open, so the premiums of the higher wage apply
    // and group 2 costs 250000.
    CPlayerInfoScreen& card = *static_cast<CPlayerInfoScreen*>(screen);
    Click(card.physioPage.groupButtons[2]); // id 143
    EXPECT_EQ(p->insuranceGroup, 2);
    EXPECT_TRUE(card.physioPage.groupButtons[2].Checked());
    EXPECT_STREQ(card.physioPage.groupLabel.GetText(), "Group 2");
    char text[64];
    EXPECT_STREQ(card.physioPage.costValue.GetText(), FormatMoneyNumber(text, 250000));
    // Button 0 stands for no insurance, so the button index equals the group stored in the player.
    Click(card.physioPage.groupButtons[0]);
    EXPECT_EQ(p->insuranceGroup, 0);
    EXPECT_STREQ(card.physioPage.groupLabel.GetText(), "NONE");
    EXPECT_STREQ(card.physioPage.costValue.GetText(), FormatMoneyNumber(text, 0));
}

TEST_F(StaffPages, TheInsuranceLeavesTheClubItsShareOfTheInjurysPrice)
{
    CInjury injury = {};
    injury.weeksLeft = injury.weeksTotal = 4;
    // The sums below are built on this price, so a change in it stops the test here and not at a
    // misleading comparison.
    ASSERT_EQ(injury.GetCost(), 1200000u);
    char full[64], half[64], text[64];
    FormatMoneyInt(full, 1200000);
    FormatMoneyInt(half, 600000);
    // Groups 0 and 1 leave the club the full 1200000, group 2 half of it and group 3 nothing. The
    // null for group 3 is cast to char* so that the pairs in the list have one type.
    for (const auto& [group, shown] : {std::pair{0, full}, std::pair{1, full}, std::pair{2, half},
                                       std::pair{3, static_cast<char*>(nullptr)}})
        EXPECT_STREQ(FormatInjuryPayment(text, sizeof text, injury, static_cast<uint8_t>(group)),
                     shown ? shown : "Costless")
            << group;
}

TEST_F(StaffPages, TheTreatButtonPutsAnInjuredPlayerUnderTheDoctorsCare)
{
    // Injuries already in the squad could take up the doctor's places, so the test starts with a
    // healthy squad.
    for (int i = 0; i < club->squad.count; ++i)
        Own(i)->injury = {};
    const auto injure = [](CPlayer* p, uint8_t weeks, uint8_t treatment) {
        p->injury.weeksLeft = p->injury.weeksTotal = weeks;
        p->injury.type = 4;
        p->injury.treatment = treatment;
    };
    Hire(kJobDoctor, 4); // treats two at a time
    CPlayer* p = Own(2);
    // These two have a treatment set and fill the doctor's two places; the player on the card has
    // none and has to wait.
    injure(Own(0), 3, 4);
    injure(Own(1), 3, 4);
    injure(p, 10, 0);
    CPlayerInfoScreen& full = Card(p, 2);
    ASSERT_TRUE(full.physioPage.treatButton.Created());
    EXPECT_EQ(full.physioPage.doctor, club->GetEmployee(kJobDoctor));
    // The button is there although the doctor is full; the click then changes neither the
    // treatment nor the weeks.
    Click(full.physioPage.treatButton);
    EXPECT_EQ(p->injury.treatment, 0);
    EXPECT_EQ(p->injury.weeksLeft, 10);

    // One cured player frees a place, so the same click on a new card now takes effect and cuts
    // the weeks from 10 to 8.
    Own(1)->injury = {};
    CPlayerInfoScreen& card = Card(p, 2);
    Click(card.physioPage.treatButton);
    EXPECT_EQ(p->injury.treatment, 4);
    EXPECT_EQ(p->injury.weeksLeft, 8);
    // Already treated: a second click changes nothing.
    Click(card.physioPage.treatButton);
    EXPECT_EQ(p->injury.weeksLeft, 8);

    CPlayerInfoScreen& fit = Card(Own(3), 2);
    EXPECT_FALSE(fit.physioPage.treatButton.Created());
}

// ---- tactics and statistics ---------------------------------------------------------------

TEST_F(StaffPages, TheStatisticsRowsShowTheSeasonsCounters)
{
    CPlayer p;
    p.seasonStats = {};
    uint32_t* c = p.seasonStats.counters;
    // Some rows join two counters into a part of a sum: 3 and 7 give 3/10, 40 and 10 give 40/50, 5
    // and 6 give 5/11.
    c[0] = 12, c[1] = 0, c[2] = 500, c[5] = 3, c[6] = 7, c[7] = 40, c[8] = 10, c[9] = 5, c[10] = 6, c[14] = 1;
    p.injuryCounter = 4;
    CStatsRow rows[kStatsRows];
    FormatStatsRows(p, rows);
    EXPECT_STREQ(rows[0].value, "12");
    // The percentage is c[2] out of c[1]. With c[1] at 0 it must show 0% and not divide, even
    // though c[2] is 500. Later 300 of 900 gives 33%, the fraction dropped.
    EXPECT_STREQ(rows[2].value, "0%");
    EXPECT_STREQ(rows[5].value, "3/10");
    EXPECT_STREQ(rows[6].value, "40/50");
    EXPECT_STREQ(rows[7].value, "5/11");
    EXPECT_STREQ(rows[11].label, "OUT");
    EXPECT_STREQ(rows[11].value, "1");
    EXPECT_STREQ(rows[12].value, "4");
    c[1] = 900, c[2] = 300;
    FormatStatsRows(p, rows);
    EXPECT_STREQ(rows[2].value, "33%");
}

TEST_F(StaffPages, TheTacticsPageIsTheFirstPageAndMarksOnlyAStarter)
{
    CTactic* tactic = club->GetTactic(club->currentTactic);
    ASSERT_NE(tactic, nullptr);
    tactic->SetName("4-4-2");
    // Lineup slots count from 1 and positions from 0, so slot 11 reads positions[10].
    tactic->positions[10].attackAnchor = {454, 275};
    tactic->positions[10].defenceAnchor = {227, 0};
    CPlayer* p = Own(5);
    // 11 is the last starter, 12 the first slot past the team, and 0 is no starter either.
    for (const auto& [slot, marked] : {std::pair{11, true}, std::pair{12, false}, std::pair{0, false}}) {
        SCOPED_TRACE(slot);
        p->lineupSlot = static_cast<uint8_t>(slot);
        CPlayerInfoScreen& card = Card(p, 0);
        CTacticsStatsPage& page = card.tacticsPage;
        ASSERT_TRUE(page.Created());
        EXPECT_STREQ(card.pageCaption.GetText(), "TACTICS/STATISTICS");
        EXPECT_STREQ(page.tacticLabel.GetText(), "4-4-2");
        ASSERT_NE(page.pitch, nullptr);
        EXPECT_EQ(page.pitch->arrowMarker.Created(), marked);
        EXPECT_EQ(page.pitch->ballMarker.Created(), marked);
        if (marked) {
            const CRectangulo pitch = page.pitch->AbsRect();
            // Compared relative to the pitch, so the test does not depend on where the card places
            // it. The arrow marks the attack anchor and the ball the defence anchor.
            const CRectangulo arrow = page.pitch->arrowMarker.AbsRect(), ball = page.pitch->ballMarker.AbsRect();
            EXPECT_EQ(arrow.left - pitch.left, 255);
            EXPECT_EQ(arrow.top - pitch.top, 155);
            // Anchors are scaled down to the pitch: 454 becomes 255, and its half, 227, becomes
            // 127, as the fraction of 127.5 is dropped.
            EXPECT_EQ(ball.left - pitch.left, 127);
            EXPECT_EQ(ball.top - pitch.top, 0);
        }
    }
    // A negative coordinate keeps its sign and is scaled by the same ratio.
    EXPECT_EQ(PitchMarkerPoint(-454, 137).x, -255);
    EXPECT_EQ(PitchMarkerPoint(-454, 137).y, 77);
}

TEST_F(StaffPages, TheRolesDialogChangesTheRoleOrCancelledRebuildsTheSame)
{
    CPlayer* p = Own(4);
    p->currentPosition = 3;
    CPlayerInfoScreen& card = Card(p, 1);
    // The reference is kept over both dialogs, so the line must stay the same object while its
    // name and icon are made anew.
    CRoleSelector& line = *card.tacticsPage.roleLine;
    const auto pick = [&](bool cancel, uint32_t role) {
        bool shown = false;
        RunScript(card, {[&](CPxlWindow&) { Click(line.arrow); },
                         [&](CPxlWindow& modal) {
                             auto* roles = dynamic_cast<CRolesDialog*>(&modal);
                             shown = roles != nullptr;
                             // With the wrong dialog nothing is clicked, and shown stays false for
                             // the expectation after the script.
                             if (roles)
                                 Click(cancel ? static_cast<CPxlWindow&>(roles->cancelButton)
                                              : roles->roleButtons[role]);
                         },
                         [&](CPxlWindow& modal) { modal.EndModal(1); }});
        EXPECT_TRUE(shown);
    };
    // The role passed is ignored when cancelling. The position must stay at 3, and the name and
    // icon have to be there again.
    pick(true, 0);
    EXPECT_EQ(p->currentPosition, 3);
    ASSERT_TRUE(line.roleName.Created());
    EXPECT_STREQ(line.roleName.GetText(), kPositions[3].shortName);
    EXPECT_TRUE(line.roleIcon.Created());
    pick(false, 9);
    // The button's index is the position stored in the player, and it also picks the name in
    // kPositions.
    EXPECT_EQ(p->currentPosition, 9);
    EXPECT_STREQ(line.roleName.GetText(), kPositions[9].shortName);
}

// ---- personal info -------------------------------------------------------------------------

TEST_F(StaffPages, OnlyTheUnofferedId1310OpensTheEmptyPersonalInfoPage)
{
    CPlayerInfoScreen& card = Card(Own(0), 1);
    for (const CGroupMenuButton* menu : {&card.trainerMenu, &card.marketMenu, &card.followUpMenu})
        for (int i = 0; i < menu->ItemCount(); ++i)
            EXPECT_NE(menu->Item(i)->itemId, kItemPersonalInfo);
    // As no menu offers the item, a bare window with its id is passed straight to the card's click
    // handler.
    CPxlWindow item;
    item.SetCtlId(kItemPersonalInfo);
    card.BtnClicked(item);
    // Opening a page closes the one before it, here the tactics page the card came up with.
    EXPECT_FALSE(card.tacticsPage.Created());
    ASSERT_TRUE(card.personalInfoPage.Created());
    CPersonalInfoPage& page = *card.personalInfoPage.page;
    EXPECT_STREQ(card.pageCaption.GetText(), "PERSONAL INFO");
    for (const CToggleButton& subject : page.subjects)
        EXPECT_FALSE(subject.Enabled());
    EXPECT_TRUE(page.subjects[0].Checked());
    EXPECT_EQ(page.text[0], 0);
    // The subjects are disabled, so the handler is called directly; even then the text stays
    // empty.
    page.OnSubject(page.subjects[3]);
    EXPECT_EQ(page.text[0], 0);
    card.ClosePages();
    EXPECT_FALSE(card.personalInfoPage.Created());
}

} // namespace
