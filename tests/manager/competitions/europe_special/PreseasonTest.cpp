/*
 * Drives the preseason friendlies competition through its day passes with a fake planner in place
 * of the real screens. Each test sets the managers' clubs and a planner callback, and the first
 * driven day runs that callback for the managers in order, turning its choices into match records.
 * Later passes prepare and then play the records that fall on the day. The screens object, the
 * current date and the manager list are globals shared with the competition, so the fixture sets
 * them before each test and releases them after it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/europe_special/Preseason.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Stadium.h"
#include "platform/Random.h"
#include "pxlkit/core/PxlException.h"
#include "support/SectionBytes.h"
#include "support/SectionRoundTrip.h"
#include "support/WorldSuite.h"

namespace {

// Stands in for the planner screen. A test replaces choose to write bookings into the plan, which
// arrives by reference, and reads seen afterwards to learn who was asked and what was already
// taken. The other overrides do nothing, so no draw or notice interferes.
struct PlannerScreens : CCompetitionScreens {
    // What each planner saw: the club and the taken opponents and dates.
    struct Seen {
        uint16_t club;
        std::vector<uint16_t> opponents;
        std::vector<uint32_t> dates;
    };
    std::vector<Seen> seen;
    // The default books nothing and lets the flow continue, so a test that leaves it alone gets a
    // manager without friendlies.
    std::function<uint32_t(CPreseasonPlan&)> choose = [](CPreseasonPlan&) { return kFlowContinue; };

    uint32_t RunDrawScreen(const CDrawScreenRequest&) override { return kDrawScreenNotShown; }
    void ShowCompetitionHome(uint32_t, uint16_t) override {}
    void PostQualifiedNotice(uint32_t, uint16_t) override {}
    void PostEliminatedNotice(uint32_t, uint16_t) override {}
    uint32_t RunPreseasonPlanner(CPreseasonPlan& plan) override
    {
        // The taken lists are copied before choose runs, so seen holds what the planner was
        // offered and not what the callback changed.
        Seen s{plan.club, {}, {}};
        for (int i = 0; i < plan.takenOpponents->count; ++i)
            s.opponents.push_back(plan.takenOpponents->items[i]);
        for (int i = 0; i < plan.takenDates->count; ++i)
            s.dates.push_back(plan.takenDates->items[i]);
        seen.push_back(s);
        return choose(plan);
    }
};

// The index here is also the slot index in a plan and the second argument of Match and IsBooked;
// index 4 is the presentation.
const CGameDate kDays[kPreseasonDates] = {{14, 7, 1999}, {19, 7, 1999}, {21, 7, 1999}, {26, 7, 1999}, {29, 7, 1999}};

// Copies the first four bytes of a date into an integer, giving the form in which takenDates holds
// its entries, so the two can be compared.
uint32_t Word(const CGameDate& d)
{
    uint32_t w = 0;
    std::memcpy(&w, &d, sizeof w);
    return w;
}

class Preseason : public WorldSuite {
protected:
    void SetUp() override
    {
        ResetGameConfig();
        gScreenInformation = 1;
        gCompetitionScreens = &screens;
        // A fixed seed makes results drawn from this generator repeat from run to run.
        plat::SRand(5);
        SetManagers({301});
    }
    void TearDown() override
    {
        gScreenInformation = 1;
        // The global points at a member of the fixture, so it must be cleared before the fixture
        // is destroyed.
        gCompetitionScreens = nullptr;
        gHumanManagers.Clear();
    }
    static void SetManagers(std::vector<uint16_t> clubs)
    {
        gHumanManagers.Clear();
        gHumanManagers.Resize(uint32_t(clubs.size()));
        for (size_t i = 0; i < clubs.size(); ++i)
            gHumanManagers.entries.items[i].teamId = clubs[i];
    }
    // Both passes of the day, as the registry drives them.
    std::pair<bool, bool> Day(const CGameDate& day)
    {
        // The global date is moved along with the argument, so both agree during the two passes.
        // The result pairs the answer of the preparing pass with that of the playing pass.
        gCurrentDate = day;
        const bool prepared = pre.PlayDay(&day, true);
        return {prepared, pre.PlayDay(&day, false)};
    }

    PlannerScreens screens;
    CPreseason pre;
};

TEST_F(Preseason, AManagerWhoBooksNothingHasNoFriendlyOnAnyDate)
{
    EXPECT_EQ(pre.GetTypeRecord()->flags, 0xFFFF);
    EXPECT_EQ(pre.GetTypeRecord()->country, 0xFFFF);
    EXPECT_EQ(pre.GetFirstDate(), kDays[0]);
    EXPECT_EQ(pre.GetLastDate(), kDays[4]);
    for (const CGameDate& day : kDays)
        EXPECT_EQ(Day(day), std::make_pair(false, false));
    // Five days were driven but the planner ran once: the first day settles the bookings, even
    // when there are none.
    ASSERT_EQ(screens.seen.size(), 1u);
    EXPECT_EQ(screens.seen[0].club, 301);
    EXPECT_EQ(pre.GetTeamCount(), 1);
    EXPECT_EQ(pre.GetTeam(0), 301);
    for (int d = 0; d < kPreseasonDates; ++d)
        EXPECT_FALSE(pre.IsBooked(0, d));

    // The season change clears the friendlies: the planner runs again.
    void* token = nullptr;
    // The exchange takes two calls with the same token, first with true and then with false. Only
    // after both is the club list checked to be empty.
    ASSERT_TRUE(pre.ExchangeParticipants(0, true, &token));
    ASSERT_TRUE(pre.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(pre.GetTeamCount(), 0);
    Day(kDays[0]);
    EXPECT_EQ(screens.seen.size(), 2u);
}

TEST_F(Preseason, BookedFriendliesArePlayedOnTheirDaysAsTheManagerChoseThem)
{
    screens.choose = [](CPreseasonPlan& plan) {
        plan.opponents[0] = 302, plan.venues[0] = 302; // away
        plan.opponents[2] = 303, plan.venues[2] = 301;
        plan.opponents[4] = 304, plan.venues[4] = 301; // the presentation
        return kFlowContinue;
    };
    // 13 July is before the first friendly date, so the planner runs and the records exist
    // although nothing is played that day.
    EXPECT_EQ(Day(CGameDate(13, 7, 1999)), std::make_pair(false, false));
    // This reference stays in use below: the later passes fill in the same record, which is how
    // their effects are seen.
    const CMatchRecord& away = *pre.Match(0, 0);
    EXPECT_EQ(away.homeTeam, 302);
    EXPECT_EQ(away.awayTeam, 301);
    EXPECT_EQ(away.venue, 302);
    EXPECT_EQ(pre.Match(0, 2)->homeTeam, 301);
    EXPECT_EQ(pre.Match(0, 2)->venue, 301);
    EXPECT_FALSE(pre.IsBooked(0, 1));
    // The club list starts with the manager's club, followed by his opponents in date order.
    // Asking for index 4, one past the end, gives 0.
    EXPECT_EQ(pre.GetTeamCount(), 4);
    EXPECT_EQ((std::vector<uint16_t>{pre.GetTeam(0), pre.GetTeam(1), pre.GetTeam(2), pre.GetTeam(3), pre.GetTeam(4)}),
              (std::vector<uint16_t>{301, 302, 303, 304, 0}));

    char name[16];
    EXPECT_STREQ(pre.GetRoundName(0, &kDays[2], name, sizeof name), "Friendly");
    EXPECT_STREQ(pre.GetRoundName(0, &kDays[4], name, sizeof name), "Presentation");
    // "Friendly" needs nine bytes with its terminator, so a buffer of eight is refused with null
    // instead of being given a cut name.
    EXPECT_EQ(pre.GetRoundName(0, &kDays[2], name, 8), nullptr);
    EXPECT_EQ(pre.GetRoundName(1, &kDays[2], name, sizeof name), nullptr);

    gMatchContext = 0;
    gCurrentDate = kDays[0];
    // The preparing pass fills the gate and context values but leaves the match unplayed; the
    // second pass plays it.
    EXPECT_TRUE(pre.PlayDay(&kDays[0], true));
    EXPECT_EQ(away.gateParameter1, 75);
    EXPECT_EQ(away.contextBits, 0xC000u);
    EXPECT_FALSE(away.played);
    EXPECT_TRUE(pre.PlayDay(&kDays[0], false));
    EXPECT_TRUE(away.played);
    EXPECT_EQ(pre.currentHome, 302);
    // Played once: the day finds nothing more.
    EXPECT_EQ(Day(kDays[0]), std::make_pair(false, false));
    EXPECT_EQ(Day(kDays[1]), std::make_pair(false, false));

    EXPECT_TRUE(pre.PlayDay(&kDays[4], true));
    EXPECT_EQ(pre.Match(0, 4)->gateParameter1, 90);
    // The presentation shares bit 0x4000 with the ordinary friendly, but carries 0x10000 where
    // that one has 0x8000.
    EXPECT_EQ(pre.Match(0, 4)->contextBits, 0x14000u);
    EXPECT_TRUE(pre.PlayDay(&kDays[4], false));
    EXPECT_EQ(pre.currentIsPresentation, 1);

    // Slots 0 and 4 were played. Slot 2 was booked but its day was never driven, so 303 still
    // counts no match.
    EXPECT_EQ(pre.GetPlayed(301), 2);
    EXPECT_EQ(pre.GetPlayed(303), 0);
    EXPECT_EQ(pre.GetPlayed(304), 1);
    // The club was the visitor in slot 0 and the host in slot 4, so its goals come from opposite
    // sides of the two records.
    EXPECT_EQ(pre.GetGoalsFor(301), away.awayGoals + pre.Match(0, 4)->homeGoals);
    EXPECT_EQ(pre.GetWon(301) + pre.GetDrawn(301) + pre.GetLost(301), 2);
    EXPECT_EQ(pre.GetTeamStatus(302), 0);
    EXPECT_STREQ(pre.GetStatusText(0), "N.A.");
}

TEST_F(Preseason, AFriendlyBookedWithoutHomeOrAwayIsPlayedAtTheManagersGround)
{
    // The planner lets a slot go on with an opponent and neither HOME nor AWAY.
    screens.choose = [](CPreseasonPlan& plan) {
        // Venue 0 means that neither ground was chosen; the record then gets the manager's club as
        // both home team and venue.
        plan.opponents[0] = 305, plan.venues[0] = 0;
        return kFlowContinue;
    };
    Day(CGameDate(13, 7, 1999));
    const CMatchRecord& friendly = *pre.Match(0, 0);
    EXPECT_EQ(friendly.homeTeam, 301);
    EXPECT_EQ(friendly.awayTeam, 305);
    EXPECT_EQ(friendly.venue, 301);
    gCurrentDate = kDays[0];
    ASSERT_TRUE(pre.PlayDay(&kDays[0], true));
    // The gate is counted at his ground, not at a stadium nobody knows.
    EXPECT_STRNE(gStadiumTable.GetName(friendly.venue), "X");
    EXPECT_GT(friendly.capacity, 0);
    EXPECT_EQ(friendly.capacity, int32_t(gStadiumTable.GetCapacity(301)));
}

TEST_F(Preseason, TheSecondManagerSeesTheFirstOnesBookings)
{
    SetManagers({301, 305});
    screens.choose = [](CPreseasonPlan& plan) {
        // The commas make one statement of the four assignments, so the condition covers them all
        // and club 305 books nothing.
        if (plan.club == 301)
            plan.opponents[1] = 310, plan.venues[1] = 301, plan.opponents[3] = 311, plan.venues[3] = 311;
        return kFlowContinue;
    };
    Day(kDays[0]);
    ASSERT_EQ(screens.seen.size(), 2u);
    EXPECT_TRUE(screens.seen[0].opponents.empty());
    EXPECT_EQ(screens.seen[1].club, 305);
    EXPECT_EQ(screens.seen[1].opponents, (std::vector<uint16_t>{310, 311}));
    EXPECT_EQ(screens.seen[1].dates, (std::vector<uint32_t>{Word(kDays[1]), Word(kDays[3])}));
    // The list runs 301, 310, 311, 305: a manager's opponents come before the next manager's club,
    // which puts 305 at index 3.
    EXPECT_EQ(pre.GetTeamCount(), 4);
    EXPECT_EQ(pre.GetTeam(3), 305);
}

TEST_F(Preseason, AQuitFromThePlannerKeepsHisBookingsAndAsksNobodyElse)
{
    SetManagers({301, 305});
    screens.choose = [](CPreseasonPlan& plan) {
        plan.opponents[0] = 310, plan.venues[0] = 301;
        return kFlowQuit;
    };
    // The quit code comes out as an exception. The bookings written before it must survive, and
    // the second manager must not have been asked.
    try {
        Day(kDays[0]);
        FAIL() << "no exception";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, int32_t(kFlowQuit));
    }
    EXPECT_EQ(screens.seen.size(), 1u);
    EXPECT_TRUE(pre.IsBooked(0, 0));
    EXPECT_EQ(pre.Match(0, 0)->awayTeam, 310);
}

TEST_F(Preseason, WithoutScreenInformationThePlannerIsNotShownAndNothingIsPlayed)
{
    gScreenInformation = 0;
    for (const CGameDate& day : kDays)
        EXPECT_EQ(Day(day), std::make_pair(false, false));
    EXPECT_TRUE(screens.seen.empty());
    // The manager's club is still entered, although no planner ran and no match exists.
    EXPECT_EQ(pre.GetTeamCount(), 1);
}

TEST_F(Preseason, TheSectionRoundTripsAndIsRefusedBeforeTheFriendliesOrWhenShort)
{
    // Before the friendlies are arranged there is nothing to save, so the section is empty.
    EXPECT_TRUE(WrittenSection(pre).empty());
    SetManagers({301, 305});
    screens.choose = [](CPreseasonPlan& plan) {
        // Each manager books his own presentation at home, 301 against 310 and 305 against 311, so
        // the second row of records is exercised too.
        plan.opponents[4] = plan.club == 301 ? 310 : 311, plan.venues[4] = plan.club;
        return kFlowContinue;
    };
    Day(kDays[0]);
    const std::vector<char> written = WrittenSection(pre);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(std::string(written.data(), 5), std::string("PRET\x1A", 5));
    const Bytes section(written.begin(), written.end());

    CPreseason copy;
    EXPECT_EQ(ReadAt(section, [&](CMvReadBinaryFile* r) { return copy.ReadSection(r); }),
              std::make_pair(true, long(section.size())));
    // teamCount counts the managers' clubs only, which is why it is 2 although four clubs are
    // involved.
    EXPECT_EQ(copy.teamCount, 2);
    EXPECT_EQ(copy.teams, pre.teams);
    EXPECT_EQ(copy.booked, pre.booked);
    EXPECT_EQ(copy.Match(1, 4)->homeTeam, 305);
    EXPECT_EQ(copy.Match(1, 4)->awayTeam, 311);
    EXPECT_EQ(WrittenSection(copy), written);

    // A count of clubs larger than the data, and a count of zero.
    for (uint32_t count : {3u, 0u}) {
        Bytes bad = section;
        // The count follows the five-byte tag. The section holds two clubs, so 3 asks for more
        // data than there is; both bad counts must leave the reader at position 0 and the object
        // unarranged.
        std::memcpy(&bad[5], &count, 4);
        CPreseason other;
        EXPECT_EQ(ReadAt(bad, [&](CMvReadBinaryFile* r) { return other.ReadSection(r); }),
                  std::make_pair(false, 0L));
        EXPECT_FALSE(other.Arranged());
    }
    Bytes shortened(section.begin(), section.end() - 1);
    // The object already holds a good section here, and the failed read must leave its club count
    // as it was.
    EXPECT_EQ(ReadAt(shortened, [&](CMvReadBinaryFile* r) { return copy.ReadSection(r); }).first, false);
    EXPECT_EQ(copy.teamCount, 2);
}

} // namespace
