// AUTO's week over the sample world's club: sessions that train under the
// crowding rule, each with a coach the club has, and a squad that keeps each
// base attribute's level over seasons when AUTO is pressed at each season's
// first turn.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "manager/club/HumanClub.h"
#include "manager/club/Staff.h"
#include "manager/club/TrainingPlan.h"
#include "manager/club/FinanceWeek.h"
#include "manager/database/Player.h"
#include "support/LevelRule.h"
#include "support/SeasonRun.h"

namespace {

class TrainingAuto : public SeasonRun {
protected:
    CTrainingPlan& Plan() { return *HumanTeam()->humanClub->trainingPlan; }

    // Exactly these posts filled, each at its level.
    void Staff(std::initializer_list<std::pair<uint32_t, uint32_t>> posts)
    {
        CHumanClub& club = *HumanTeam()->humanClub;
        for (uint32_t job = 0; job < kTrainingGroups; ++job)
            club.SetEmployee(job, nullptr);
        for (const auto& [job, level] : posts) {
            auto* e = new CEmployee;
            e->kind = static_cast<uint8_t>(job);
            e->Init("Coach Carter", level);
            club.SetEmployee(job, e);
        }
    }
};

// Every session AUTO lays down has a coach for its exercise and room for
// the crowding rule's divisor to stay above 1 (entries - coach's effect <=
// 10); no player is given so many sessions that the review finds him
// overloaded (more than 12), and every squad player trains.
TEST_F(TrainingAuto, EverySessionHasItsCoachAndTrainsUnderTheCrowdingRule)
{
    StartCareer(1, 301);
    RunDay(); // the season's start gives the club its plan
    const CTeam& team = *HumanTeam();
    using Posts = std::initializer_list<std::pair<uint32_t, uint32_t>>;
    const Posts staffs[] = {
        {{kJobTacticalCoach, 1}, {kJobTechnicalCoach, 1}, {kJobFitnessCoach, 1}, {kJobGoalkeepingCoach, 1},
         {kJobDoctor, 1}},
        {{kJobTechnicalCoach, 1}},
        {{kJobTacticalCoach, 2}, {kJobDoctor, 2}},
        {{kJobFitnessCoach, 9}, {kJobGoalkeepingCoach, 9}},
        {{kJobDoctor, 1}},
    };
    for (const Posts& posts : staffs) {
        Staff(posts);
        Plan().LayAutoWeek(team);
        const std::string staff = std::to_string(posts.begin()->first) + "+" + std::to_string(posts.size());
        for (uint32_t g = 0; g < kTrainingGroups; ++g)
            for (uint32_t slot = 0; slot < kTrainingSlots; ++slot) {
                const uint32_t n = Plan().CountPlayers(slot, g);
                if (n == 0)
                    continue;
                ASSERT_NE(Plan().coaches[g], nullptr) << staff << ": group " << g << " slot " << slot;
                EXPECT_LE(static_cast<int>(n) - static_cast<int>(Plan().coaches[g]->GetEffect()), 10)
                    << staff << ": group " << g << " slot " << slot << " holds " << n;
            }
        for (int i = 0; i < team.squad.count; ++i) {
            int sessions = 0;
            for (uint32_t slot = 0; slot < kTrainingSlots; ++slot)
                sessions += Plan().HasPlayer(team.squad.items[i], slot);
            EXPECT_GT(sessions, 0) << staff << ": player " << i;
            EXPECT_LE(sessions, 12) << staff << ": player " << i;
        }
    }
    // Without a coach or a doctor nothing changes.
    Plan().AssignPlayer(team.squad.items[0], 2, 12);
    Staff({});
    Plan().LayAutoWeek(team);
    EXPECT_EQ(Plan().GetExercise(team.squad.items[0], 2), 12u);
}

// Seeds in order, each staff of the table: three seasons with AUTO pressed
// at each season's first turn keep every base attribute its coaches train
// within the level rule of its start, and one they do not train no lower
// than three seasons of the same seed without a plan leave it.
TEST_F(TrainingAuto, PressedEachSeasonItKeepsEveryAttributesLevel)
{
    using Posts = std::initializer_list<std::pair<uint32_t, uint32_t>>;
    const Posts staffs[] = {
        // every coach: aggression has its practice matches
        {{kJobTacticalCoach, 6}, {kJobTechnicalCoach, 6}, {kJobFitnessCoach, 6}, {kJobGoalkeepingCoach, 6},
         {kJobDoctor, 6}},
        // nobody to train quality back from strength training
        {{kJobFitnessCoach, 6}, {kJobGoalkeepingCoach, 6}, {kJobDoctor, 6}},
        // speed and stamina from the technical coach alone
        {{kJobTechnicalCoach, 6}},
    };
    constexpr int kSeasons = 3;
    for (uint32_t seed = 1; seed <= 2; ++seed) {
        // The same seed without a plan; the season's first turn of the
        // careers below lays AUTO.
        levelrule::Level noPlan[kSeasons];
        StartCareer(seed, 301);
        for (levelrule::Level& level : noPlan) {
            RunFirstSeason();
            level = levelrule::Measure(*HumanTeam());
        }
        career.EndCareer();
        world::LoadTables();
        for (const Posts& posts : staffs) {
            StartCareer(seed, 301);
            Staff(posts);
            const levelrule::Level start = levelrule::Measure(*HumanTeam());
            int pressedIn = -1;
            screens.onTurn = [&](CTeam* team, uint32_t, uint32_t) {
                if (career.SeasonsStarted() == pressedIn || !team->humanClub || !team->humanClub->trainingPlan)
                    return;
                pressedIn = career.SeasonsStarted();
                team->humanClub->trainingPlan->LayAutoWeek(*team);
            };
            for (int season = 0; season < kSeasons; ++season) {
                RunFirstSeason();
                EXPECT_EQ(levelrule::Broken(start, levelrule::Measure(*HumanTeam()), noPlan[season],
                                            Plan().UntrainedAttributes(), levelrule::Staff(Plan())),
                          "")
                    << "seed " << seed << " season " << season + 1;
            }
            screens.onTurn = nullptr;
            career.EndCareer();
            world::LoadTables();
        }
    }
}

// The season change gives the club a new, empty plan; a manager whose plan
// it discards is told that nobody trains.
TEST_F(TrainingAuto, TheSeasonChangeSaysItDiscardedThePlan)
{
    StartCareer(1, 301);
    RunDay();
    // The weekly review says it too, from week 12.
    int told = 0;
    onMessage = [&](const FiledMessage& m) { told += m.id == 1514 && gWeekCounter <= 10; };
    Plan().LayAutoWeek(*HumanTeam());
    const auto nextSeason = [&] {
        RunFirstSeason();
        while (!career.InSeason())
            RunDay();
    };
    nextSeason();
    EXPECT_FALSE(Plan().HasSessions());
    EXPECT_EQ(told, 1);
    // An empty plan discarded tells nothing.
    nextSeason();
    EXPECT_EQ(told, 1);
}

} // namespace
