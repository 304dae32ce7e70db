// TRAINING's MATCH DAY marks in a career of the sample world: over the days
// on which the club really plays, a Valdoria Cup group that plays the day
// after its matchday's date included.
#include <gtest/gtest.h>

#include <memory>

#include "manager/app/program/ScreenFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/screens/CareerScreenFixture.h"
#include "manager/screens/team/TrainingScreen.h"

namespace {

using TrainingCareer = CareerScreenFixture;

// A Primera club drawn into a Valdoria Cup group of the second half (E-H),
// which plays each matchday on the day after its date: on 22 September 1999
// the date, on Thursday 23 the match.
constexpr uint32_t kSeed = 7;
constexpr uint16_t kLateGroupClub = 1;

TEST_F(TrainingCareer, MatchDayStandsOverTheDaysTheClubPlays)
{
    ASSERT_TRUE(run.Start(kSeed, kLateGroupClub));
    const CGameDate sunday(19, 9, 1999);
    while (gCurrentDate < sunday)
        run.RunDay();
    ASSERT_TRUE(gCurrentDate == sunday);
    auto* cup = dynamic_cast<CValdoriaCup*>(gRegistry->Find(5002));
    ASSERT_NE(cup, nullptr);
    ASSERT_GE(cup->firstGroups.FindTeamGroup(kLateGroupClub), 4) << "the club plays on the matchday's date";
    CTeam* club = gTeamTable.FindById(kLateGroupClub);
    ASSERT_NE(club, nullptr);

    bool marked[7] = {};
    {
        ScreenCreator create = FindScreenCreator(932);
        ASSERT_NE(create, nullptr);
        std::unique_ptr<CTrainingScreen> screen(dynamic_cast<CTrainingScreen*>(create()));
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->Setup(main, club, 0));
        screen->OnShow();
        for (int k = 0; k < 7; ++k)
            marked[k] = screen->matchDayLabels[k].Created();
    }
    bool played[7] = {};
    for (int k = 0; k < 7; ++k) {
        const int before = gRegistry->CountPlayed(kLateGroupClub);
        run.RunDay();
        played[k] = gRegistry->CountPlayed(kLateGroupClub) > before;
    }
    ASSERT_TRUE(played[4]) << "no match on Thursday 23";
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(marked[k], played[k]) << "day " << 19 + k;
}

} // namespace
