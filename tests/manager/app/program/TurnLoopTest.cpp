#include <gtest/gtest.h>

#include <vector>

#include "manager/app/ShellFixture.h"
#include "manager/app/program/MatchDisplaySettings.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/club/HumanClub.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"

namespace {

class TurnLoop : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        team.humanClub = &club;
    }
    void TearDown() override
    {
        team.humanClub = nullptr;
        gRunMatchOptions = nullptr;
        ShellFixture::TearDown();
    }
    std::vector<uint32_t> Turn(uint32_t start, std::vector<uint32_t> answers)
    {
        script::shown.clear();
        script::answers.assign(answers.begin(), answers.end());
        main->RunManagerTurn(&team, start, 0);
        return script::shown;
    }

    CTeam team;
    CHumanClub club{team};
    CPlayer stale;
};

using Shown = std::vector<uint32_t>;

TEST_F(TurnLoop, TheBackStackKeepsTheLastFiveScreens)
{
    const Shown shown =
        Turn(911, {923, 924, 925, 926, 927, 928, 900, 900, 900, 900, 900, 900, 900, 915});
    EXPECT_EQ(shown, (Shown{911, 923, 924, 925, 926, 927, 928, 927, 926, 925, 924, 923, 900, 923}));
}

TEST_F(TurnLoop, PlayerInfoIsNeverReturnedToAndTheTopOfTheStackPops)
{
    // 923 -> 955 -> back: 923 again; 923 -> 924 -> 923 pops 923, and back
    // with an empty stack opens the manager menu.
    EXPECT_EQ(Turn(923, {955, 900, 924, 923, 900, 915}), (Shown{923, 955, 923, 924, 923, 900}));
}

// A player handed to the information screen in an earlier turn is gone when
// a turn starts.
TEST_F(TurnLoop, ATurnStartsWithoutAPlayerHandedOver)
{
    CPlayer* seen = &stale;
    gPlayerInfoHandOver = {&stale, 4, {1, 1, 0}};
    script::onShow = [&](uint32_t) { seen = gPlayerInfoHandOver.player; };
    Turn(911, {915});
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(gPlayerInfoHandOver.page, 0u);
}

TEST_F(TurnLoop, ConfirmedMatchOptionsGoBackToTheScreenThatAsked)
{
    CMatchDisplaySettings settings;
    main->matchSettings = &settings;
    static int runs = 0;
    runs = 0;
    gRunMatchOptions = [](CManagerMainWindow*, CMatchDisplaySettings*) -> uint32_t { return ++runs, 915u; };
    const Shown shown = Turn(911, {923, 998, 915});
    main->matchSettings = nullptr;
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(shown, (Shown{911, 923, 923}));
}

TEST_F(TurnLoop, AnUnknownOrUnbuiltScreenEndsTheTurn)
{
    EXPECT_EQ(Turn(911, {905, 923}), Shown{911});
    // An id of the table whose screen is not installed (every one is, once
    // the screens library has registered).
    const ScreenCreator installed = FindScreenCreator(984);
    InstallScreenCreator(984, nullptr);
    EXPECT_EQ(Turn(911, {984, 923}), Shown{911});
    InstallScreenCreator(984, installed);
}

// The gallery's play ends it with 0, which goes back like RETURN.
TEST_F(TurnLoop, TheReplaysGalleryOpensAndItsPlayGoesBack)
{
    EXPECT_EQ(Turn(911, {986, 0, 923, 986, 900, 915}), (Shown{911, 986, 911, 923, 986, 923}));
}

TEST_F(TurnLoop, QuitAndExitLeaveTheTurnAsExceptions)
{
    for (uint32_t code : {20030u, 20027u}) {
        script::answers = {923, code};
        int32_t thrown = 0;
        try {
            main->RunManagerTurn(&team, 911, 0);
        } catch (const CPxlException& e) {
            thrown = e.code;
        }
        EXPECT_EQ(thrown, static_cast<int32_t>(code));
    }
}

TEST_F(TurnLoop, AScreenForATeamWithoutAHumanClubIsNotRun)
{
    team.humanClub = nullptr;
    script::answers = {923};
    // No human manager is left in the game: the career ends.
    int32_t thrown = 0;
    try {
        main->RunManagerTurn(&team, 911, 0);
    } catch (const CPxlException& e) {
        thrown = e.code;
    }
    EXPECT_EQ(thrown, 20030);
    EXPECT_EQ(script::shown, Shown{911});
    EXPECT_EQ(script::answers.size(), 1u);  // the screen never ran
}

} // namespace
