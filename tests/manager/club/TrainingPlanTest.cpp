/*
 * Checks how training sessions become player attributes, from one counter up to the club's weekly
 * review. Assigned sessions and coaches feed the day's run, which moves effort counters around a
 * neutral 1000, and the conversion step then turns the surplus or shortfall into attribute points.
 * The first tests work on a bare effort record, the later ones on a human club whose plan, squad
 * and staff the fixture fills. Random draws come from one shared generator, so tests that compare
 * or search for outcomes seed it first, and the order of calls after the seed matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ClubFixture.h"
#include "manager/club/TrainingPlan.h"
#include "support/TeamTableFill.h"
#include "manager/database/Player.h"
#include "platform/Random.h"

namespace {

// The ids come out grouped by sender category and then in inbox order, so a list of several ids
// does not show the order in which they were filed across categories.
std::vector<uint32_t> MessageIds(const CHumanClub& club)
{
    std::vector<uint32_t> ids;
    for (uint32_t c = 0; c < kSenderCategories; ++c)
        for (int i = 0; i < club.inboxes[c].messages.count; ++i)
            ids.push_back(club.inboxes[c].messages.items[i].id);
    return ids;
}

// A human club whose squad the test fills.
class TrainingClub : public ::testing::Test, public HumanTeamFixture {
protected:
    // The squad holds bare pointers, so each player sits in his own allocation; stored by value,
    // the players would move when the vector grows and leave the squad pointing at freed memory.
    std::vector<std::unique_ptr<CPlayer>> players;

    TrainingClub() { club().trainingPlan = new CTrainingPlan(team); } // as the season start makes it

    CPlayer* AddPlayer(uint32_t id)
    {
        players.push_back(std::make_unique<CPlayer>());
        CPlayer* p = players.back().get();
        p->id = id;
        // Attribute and ceiling start equal, so a player has room to move both ways before a limit
        // cuts in.
        for (int a = 0; a < kPlayerAttributes; ++a)
            p->attributes[a] = p->ceilings[a] = 60;
        p->fitness = p->byteC = 80;
        team.squad.Add(p);
        return p;
    }
    void AddSquad(uint32_t n)
    {
        for (uint32_t i = 0; i < n; ++i)
            AddPlayer(100 + i);
    }
    // The job serves both as the employee's kind and as the staff post he fills, so the two cannot
    // disagree. A post must be filled before the day whose training is to count.
    void Hire(uint32_t job, uint8_t level)
    {
        auto* e = new CEmployee;
        e->kind = static_cast<uint8_t>(job);
        e->level = level;
        club().SetEmployee(job, e);
    }
    CTrainingPlan& plan() { return *club().trainingPlan; }
};

// ---- conversion into the player record ----

TEST(TrainingEffort, CountersTurnIntoAttributeStepsWithinTheLimits)
{
    // A step costs 12 effort, counted from 1000. With 1025 the surplus of 25 pays for two steps
    // and leaves 1001; with 988 the shortfall of 12 takes one step down and leaves 1000.
    struct Case {
        int counter;
        uint8_t value;
        uint8_t ceiling;
        uint32_t effort;
        uint8_t wantValue;
        uint32_t wantEffort;
    };
    // Effort is spent even where the limit swallows the steps: 1100 pays for eight, which would
    // lift 72 to 80, but the value stops at 73 and the counter still falls to 1004. From 0, 83
    // steps down give back 996.
    const Case cases[] = {
        {0, 60, 70, 1025, 62, 1001},  // quality: two steps up, the remainder kept
        {0, 60, 65, 988, 59, 1000},   // one step down
        {0, 72, 70, 1100, 73, 1004},  // ceiling + 3
        {0, 61, 70, 100, 60, 1000},   // ceiling - 10
        {6, 60, 70, 1200, 75, 1008},  // stamina: ceiling + 5
        {6, 60, 70, 0, 55, 996},      // stamina: ceiling - 15
        {12, 60, 70, 1200, 76, 1008}, // aggression: ceiling + 7
        {12, 60, 70, 0, 45, 996},     // aggression: ceiling - 25
        {13, 60, 70, 0, 64, 996},     // attribute 5: ceiling - 6
        {3, 97, 98, 1200, 99, 1008},  // never above 99
        {5, 5, 6, 0, 1, 996},         // a floor under 1 is 1
        {1, 90, 0, 1200, 99, 1008},   // fitness: up to 99
        {2, 5, 0, 0, 1, 996},         // byte C: down to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        SCOPED_TRACE(c.effort);
        CPlayer p;
        for (int a = 0; a < kPlayerAttributes; ++a)
            p.attributes[a] = p.ceilings[a] = 50;
        p.fitness = p.byteC = 50;
        uint8_t* field = nullptr;
        // Counter numbers and attribute indexes differ, for instance counter 0 drives attribute 3
        // and counter 5 attribute 0. A new row in the table needs its counter here, or the field
        // pointer stays null and the write below crashes.
        switch (c.counter) {
        case 0: field = &p.attributes[3]; p.ceilings[3] = c.ceiling; break;
        case 1: field = &p.fitness; break;
        case 2: field = &p.byteC; break;
        case 3: field = &p.attributes[7]; p.ceilings[7] = c.ceiling; break;
        case 5: field = &p.attributes[0]; p.ceilings[0] = c.ceiling; break;
        case 6: field = &p.attributes[1]; p.ceilings[1] = c.ceiling; break;
        case 12: field = &p.attributes[2]; p.ceilings[2] = c.ceiling; break;
        case 13: field = &p.attributes[4]; p.ceilings[4] = c.ceiling; break;
        }
        *field = c.value;
        // A new record has its counters at 1000, which converts to no change, so the one counter
        // set next is what moves the field.
        CTrainingEffort e(p.id);
        e.counters[c.counter] = c.effort;
        e.ApplyToAttributes(p);
        EXPECT_EQ(*field, c.wantValue);
        EXPECT_EQ(e.counters[c.counter], c.wantEffort);
    }
}

TEST(TrainingEffort, FreeKickCounterFollowsTheExtraByte)
{
    // The skills start equal at 50, so the one that reaches 52 shows where counter 10 went: skill
    // 4 for a player as constructed, skill 3 once the extra byte is 1.
    CPlayer p;
    p.setPieceSkills[3] = p.setPieceSkills[4] = 50;
    CTrainingEffort e(0);
    e.counters[10] = 1024;
    e.ApplyToAttributes(p);
    EXPECT_EQ(p.setPieceSkills[4], 52);
    p.extraByte = 1;
    // The first conversion spent the surplus of 24 and left 1000, so the counter has to be loaded
    // again for the second to have an effect.
    e.counters[10] = 1024;
    e.ApplyToAttributes(p);
    EXPECT_EQ(p.setPieceSkills[3], 52);
}

TEST(TrainingEffort, DecayCodesPickTheirCounterAndStopAtZero)
{
    const struct {
        uint32_t code;
        int counter; // -1: none
    } cases[] = {{0, 0}, {16, 0}, {1, 3}, {3, 5}, {15, 5}, {4, 6}, {14, 6}, {8, 10},
                 {10, 12}, {11, 13}, {12, 2}, {17, 2}, {18, 1}, {20, 1}, {21, -1}, {34, -1}};
    // A counter of -1 matches no index, so codes 21 and 34 must leave the whole record at 1000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CTrainingEffort e(0);
        e.Subtract(c.code, 5);
        for (int i = 0; i < static_cast<int>(kTrainingCounters); ++i)
            EXPECT_EQ(e.counters[i], i == c.counter ? 995u : 1000u);
    }
    // Taking 9 from 3 must stop at 0; an unsigned counter that wrapped would become a huge surplus
    // and push the attribute to its upper limit.
    CTrainingEffort low(0);
    low.counters[0] = 3;
    low.Subtract(0, 9);
    EXPECT_EQ(low.counters[0], 0u);
}

TEST(TrainingEffort, ExercisesMoveTheirCounters)
{
    // Changes of c0..c13 from 1000 after one session with n.
    const struct {
        uint32_t kind;
        uint32_t n;
        // Trailing entries left out are zero, so a row also demands that the counters it does not
        // mention stay put; the empty row of exercise 29 demands that nothing moves. The size n
        // does not scale everything: exercise 12 with n 3 takes 12 from c2 but adds 1 to c3.
        int delta[kTrainingCounters];
    } cases[] = {
        {0, 2, {0, 0, 3}},
        {1, 2, {3, 2, -8}},
        {5, 1, {0, 2, -2, 0, 0, 0, 2}},
        {10, 1, {1, 1, -4, 0, 0, 0, 0, 0, 1, 0, 2}},
        {12, 3, {1, -2, -12, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {13, 2, {-2, 2, 2, -2, 0, 2, 2, -2}},
        {22, 1, {1, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
        {25, 3, {-3, 3, -3, 0, 0, 3, 3, -3, 0, 0, 0, 0, 0, -3}},
        {29, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        CTrainingEffort e(0);
        e.AddByExercise(c.kind, c.n);
        // The cast comes before the subtraction so that a counter under 1000 gives a negative
        // change instead of a wrapped unsigned one.
        for (uint32_t i = 0; i < kTrainingCounters; ++i)
            EXPECT_EQ(static_cast<int>(e.counters[i]) - 1000, c.delta[i]) << "counter " << i;
    }
}

// ---- the plan ----

TEST_F(TrainingClub, AssigningMovesAPlayerWithinASlot)
{
    // A player holds at most one exercise per slot, and the group he counts under follows from the
    // exercise: 16 puts him in group 3, so group 1 must drop to zero. Resting clears slot 4 alone
    // and leaves slot 9 as it was.
    CPlayer* p = AddPlayer(7);
    plan().AssignPlayer(p, 4, 1);  // technical
    plan().AssignPlayer(p, 4, 16); // goalkeeping: leaves the technical list
    plan().AssignPlayer(p, 9, 14); // doctor
    EXPECT_EQ(plan().CountPlayers(4, 1), 0u);
    EXPECT_EQ(plan().CountPlayers(4, 3), 1u);
    EXPECT_EQ(plan().CountPlayers(4, kTrainingAllGroups), 1u);
    EXPECT_EQ(plan().GetExercise(p, 4), 16u);
    EXPECT_TRUE(plan().HasPlayer(p, kTrainingAnySlot));
    plan().AssignPlayer(p, 4, kTrainingRest);
    EXPECT_FALSE(plan().HasPlayer(p, 4));
    EXPECT_TRUE(plan().HasPlayer(p, 9));
    plan().AssignPlayer(p, 5, 30); // no such exercise
    plan().AssignPlayer(p, 21, 1); // no such slot
    plan().RemovePlayer(p);
    EXPECT_FALSE(plan().HasPlayer(p, kTrainingAnySlot));
}

TEST_F(TrainingClub, HiringAndSackingCoachesReachesThePlan)
{
    // The plan keeps its own pointer to each coach, so the club has to pass on both the hiring and
    // the clearing of a post, or the plan would go on training with a man the club no longer
    // employs.
    Hire(kJobFitnessCoach, 4);
    EXPECT_EQ(plan().coaches[kJobFitnessCoach], club().staff[kJobFitnessCoach]);
    club().SetEmployee(kJobFitnessCoach, nullptr);
    EXPECT_EQ(plan().coaches[kJobFitnessCoach], nullptr);
}

// Training effort of one day, with the decay of the same draws taken out.
class TrainingDay : public TrainingClub {
protected:
    // Runs the same day twice from the same seed, once on a plan without sessions or coach and
    // once on the club's plan, and returns the difference per player in squad order. Since a day
    // both trains and decays, the plain counter would not show the gain.
    std::vector<int> GainOfCounter9(uint32_t players, uint8_t coachLevel, uint32_t seed, CPlayer** injured = nullptr)
    {
        AddSquad(players);
        if (injured) {
            *injured = team.squad.items[0];
            (*injured)->injury.weeksLeft = 2;
        }
        // Slot 3 belongs to the day numbered 1, which both runs below apply; changing one number
        // without the other would leave no session to measure.
        for (int i = 0; i < team.squad.count; ++i)
            plan().AssignPlayer(team.squad.items[i], 3, 9); // Tuesday's first session
        CTrainingPlan idle(team); // same squad, no coach
        plat::SRand(seed);
        idle.ApplyDay(1, team);
        Hire(kJobTechnicalCoach, coachLevel);
        plat::SRand(seed);
        plan().ApplyDay(1, team);
        std::vector<int> gains;
        for (int i = 0; i < team.squad.count; ++i) {
            const uint32_t id = team.squad.items[i]->id;
            // Both plans must hold a record for each squad member after the day, including the
            // injured one and those without a session, since the result of the lookup is used
            // unchecked.
            gains.push_back(static_cast<int>(plan().FindEffort(id)->counters[9]) -
                            static_cast<int>(idle.FindEffort(id)->counters[9]));
        }
        return gains;
    }
};

TEST_F(TrainingDay, LevelFiveCoachOfTenPlayersDividesByTwo)
{
    // Effect 3 at level 5: excess 7, so each session adds 1 or 2.
    const std::vector<int> gains = GainOfCounter9(10, 5, 11);
    // Gains run from 1 up to the divisor, here 2. Both ends must turn up among ten players, which
    // depends on seed 11, so a change in the number or order of draws can call for another seed.
    EXPECT_EQ(*std::min_element(gains.begin(), gains.end()), 1);
    EXPECT_EQ(*std::max_element(gains.begin(), gains.end()), 2);
}

TEST_F(TrainingDay, LevelNineCoachOfTenPlayersDividesByThree)
{
    // Squad size and seed match the test above, so the rise of the top gain from 2 to 3 comes from
    // the coach's level alone.
    const std::vector<int> gains = GainOfCounter9(10, 9, 11);
    EXPECT_EQ(*std::max_element(gains.begin(), gains.end()), 3);
}

TEST_F(TrainingDay, CrowdedSessionAddsOnlyTheBase)
{
    // Sixteen entries are too many even for a level 9 coach: the divisor falls to 1 and the draw
    // has nothing left to add. The expected vector is sixteen ones; with braces it would be the
    // two numbers 16 and 1.
    const std::vector<int> gains = GainOfCounter9(16, 9, 11);
    EXPECT_EQ(gains, std::vector<int>(16, 1));
}

TEST_F(TrainingDay, InjuredPlayerOnlyDecays)
{
    // His fit team mates in the same session do gain, which shows that the zero comes from the
    // injury and not from a session that failed to run.
    CPlayer* injured = nullptr;
    const std::vector<int> gains = GainOfCounter9(3, 9, 5, &injured);
    EXPECT_EQ(gains[0], 0);
    EXPECT_GT(gains[1], 0);
}

TEST_F(TrainingDay, EmptySquadAndSundayPastTheWeekAreHarmless)
{
    // Days run from 0 to 6, so day 7 would start past the last slot, 20. The review must also cope
    // with a squad of zero, over which no average can be taken.
    Hire(kJobTechnicalCoach, 9);
    plan().ApplyDay(1, team);
    plan().ApplyDay(7, team);
    EXPECT_EQ(plan().efforts.count, 0);
    EXPECT_EQ(plan().WeeklyReview(team), 0u);
    EXPECT_TRUE(MessageIds(club()).empty());
}

TEST(DailyTraining, TheCareerDayRunsTheRowOfTodayCountedFromSunday)
{
    ResetGameConfig();
    optInitialStaff = 0;
    FillTeamTable({{40, 30, 0}});
    gHumanManagers.Resize(1);
    gHumanManagers.entries.items[0].teamId = 40;
    CTeam& team = *gTeamTable.FindById(40);
    // The club object is used right after this call, so the team has to become human managed
    // before a plan or a coach can be attached.
    team.SetHumanManaged(0);
    team.humanClub->trainingPlan = new CTrainingPlan(team);
    auto* coach = new CEmployee;
    coach->kind = kJobTechnicalCoach;
    coach->level = 9;
    team.humanClub->SetEmployee(kJobTechnicalCoach, coach);
    CPlayer player;
    player.id = 9;
    team.squad.Add(&player);
    gCurrentDate = CGameDate(4, 1, 1999); // a Monday

    // Same draws, the player planned only in slot 3 (the row the training
    // screen labels MONDAY) or only in slot 0 (its SUNDAY row).
    uint32_t c9[2];
    // Clearing the efforts and seeding again gives both passes the same start and the same draws,
    // so only the planned slot differs. On a Monday slot 3 trains and slot 0 merely decays, hence
    // the larger first value.
    for (uint32_t slot : {3u, 0u}) {
        CTrainingPlan& plan = *team.humanClub->trainingPlan;
        plan.efforts.RemoveAll();
        plan.RemovePlayer(&player);
        plan.AssignPlayer(&player, slot, 9);
        plat::SRand(3);
        gTeamTable.ApplyTraining();
        c9[slot == 3 ? 0 : 1] = plan.FindEffort(9)->counters[9];
    }
    EXPECT_GT(c9[0], c9[1]);

    // The player lives on this function's stack while the squad and the team table are global, so
    // he must leave the squad before the function ends. The rest puts the shared state back for
    // the tests that follow.
    team.squad.RemoveAll();
    team.SetHumanManaged(kComputerManaged);
    gHumanManagers.Clear();
    ClearTeamTable();
    ResetGameConfig();
}

// ---- the weekly review ----

class TrainingReview : public TrainingClub {
protected:
    // The ids the reviews below are checked for: 1513 for one overloaded player, 1514 when nobody
    // trains, 1515 when some are idle, 1516 for several overloaded and 1517 for an injury.
    void SetUp() override { LoadTemplates({{1513, 0, 0, 0}, {1514, 0, 0, 0}, {1515, 0, 0, 0}, {1516, 0, 0, 0}, {1517, 0, 0, 0}}); }
};

TEST_F(TrainingReview, SquadWithNobodyPlannedScoresThreeAndIsWarnedEveryTwelveWeeks)
{
    AddSquad(20);
    // Weeks 12, 24 and 36 warn, while 10, 11 and 13 stay silent; the score is 3 either way, so the
    // warning does not affect it.
    for (uint32_t week : {10u, 11u, 12u, 13u, 24u, 36u}) {
        SCOPED_TRACE(week);
        gWeekCounter = week;
        club().inboxes.Clear();
        EXPECT_EQ(plan().WeeklyReview(team), 3u);
        const bool warned = week % 12 == 0 && week > 10;
        EXPECT_EQ(MessageIds(club()), warned ? std::vector<uint32_t>{1514} : std::vector<uint32_t>{});
    }
}

TEST_F(TrainingReview, WellLoadedSinglePlayerScoresTheTopByte)
{
    CPlayer* p = AddPlayer(5);
    for (uint32_t slot = 0; slot < 6; ++slot)
        plan().AssignPlayer(p, slot, 1); // weight 2: load 12 over 6 entries
    EXPECT_EQ(plan().WeeklyReview(team), 255u); // 64 + 192 does not wrap to 0
}

TEST_F(TrainingReview, SomePlayersIdleIsWarnedEverySevenWeeks)
{
    AddSquad(10);
    for (int i = 0; i < 3; ++i)
        plan().AssignPlayer(team.squad.items[i], 0, 1);
    // Week 14 is a multiple of seven but not of twelve, and three of the ten players have a
    // session, so 1515 is due and 1514 is not.
    gWeekCounter = 14;
    plan().WeeklyReview(team);
    EXPECT_EQ(MessageIds(club()), std::vector<uint32_t>{1515});
}

TEST_F(TrainingReview, OverloadedPlayersAreNamedAndOneMayBeInjured)
{
    AddSquad(3);
    // Player 0 gets no session and serves as the control who must stay unhurt. Thirteen sessions
    // are one more than the load a player can carry without being reported, and exercise 5 weighs
    // 4 each, 52 in all.
    for (int i = 1; i < 3; ++i)
        for (uint32_t slot = 0; slot < 13; ++slot)
            plan().AssignPlayer(team.squad.items[i], slot, 5); // load 52 over 13 entries
    gWeekCounter = 12;
    // Some early seed lets the one-in-eight injury happen.
    const CManagerMessage* injuryNotice = nullptr;
    // The search ends at the first seed that injures someone, so each review before it starts with
    // a healthy squad and the expected score holds: 192 / 3 is 64, and 64 / 5 is 12 in whole
    // numbers.
    for (uint32_t seed = 0; seed < 200 && !injuryNotice; ++seed) {
        club().inboxes.Clear();
        plat::SRand(seed);
        EXPECT_EQ(plan().WeeklyReview(team), 192 / 3 / 5);
        const std::vector<uint32_t> ids = MessageIds(club());
        ASSERT_GE(ids.size(), 1u);
        EXPECT_EQ(ids[0], 1516u);
        injuryNotice = FindMessage(club(), 1517);
    }
    ASSERT_NE(injuryNotice, nullptr);
    // The notice names the injured player by id. It is read here, before the inboxes are cleared
    // again further down.
    CPlayer* hurt = team.FindPlayerById(injuryNotice->param1);
    ASSERT_NE(hurt, nullptr);
    EXPECT_NE(hurt, team.squad.items[0]);
    EXPECT_NE(hurt->injury.weeksLeft, 0u);
    EXPECT_EQ(team.squad.items[0]->injury.weeksLeft, 0u);

    // With one overloaded player left, the review must switch from 1516 to 1513, which carries his
    // id. Messages are looked up by id because this review may draw another injury and file 1517
    // as well.
    plan().RemovePlayer(team.squad.items[2]);
    club().inboxes.Clear();
    plan().WeeklyReview(team);
    const CManagerMessage* one = FindMessage(club(), 1513);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->param1, team.squad.items[1]->id);
    EXPECT_EQ(FindMessage(club(), 1516), nullptr);
}

} // namespace
