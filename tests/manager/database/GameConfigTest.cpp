/*
 * Checks the two sets of defaults for the global option variables, one applied at start-up and one
 * by a reset. A single table pairs each variable's address with both expected values. Each test
 * first moves the variables away from those values, so an option that a function forgets to set
 * shows up by name.
 */
#include <gtest/gtest.h>

#include "manager/database/GameConfig.h"

namespace {

struct Option {
    const char* name;
    uint8_t* value;
    uint8_t atStartUp;
    uint8_t newGame;
};

const Option kOptions[] = {
    {"StadiumWorks", &optStadiumWorks, 1, 1},
    {"ListDisplay", &optListDisplay, 1, 1},
    {"FixedAges", &optFixedAges, 1, 1},
    {"CallUps", &optCallUps, 1, 0},
    {"InitialStaff", &optInitialStaff, 1, 1},
    {"FullLeagues", &optFullLeagues, 1, 1},
    {"ScreenInfo", &optScreenInfo, 1, 0},
    {"StaffSpeech", &optStaffSpeech, 1, 0},
    {"AnimatedStaff", &optAnimatedStaff, 1, 0},
    {"ProgressTexts", &optProgressTexts, 1, 1},
    {"KeepDismissedManagers", &optKeepDismissedManagers, 0, 0},
    {"AssistTeam", &optAssistTeam, 0, 0},
    {"AssistContracts", &optAssistContracts, 0, 0},
    {"AssistMarket", &optAssistMarket, 0, 0},
    {"OffSeasonTurns", &optOffSeasonTurns, 0, 0},
    {"VirtualMode", &optVirtualMode, 0, 0},
    {"ExtraTeams", &optExtraTeams, 0, 0},
    {"Awards", &optAwards, 0, 1},
    {"Euro", &optEuro, 0, 0},
    {"PlayerHistory", &optPlayerHistory, 0, 0},
    {"WeeklySave", &optWeeklySave, 0, 0},
    {"SkipWeeklyNotice", &optSkipWeeklyNotice, 0, 0},
};

// Every option away from the value the test expects next.
void Scramble(bool newGame)
{
    // Flipping the lowest bit turns 0 into 1 and 1 into 0, which is enough because the expected
    // values are all 0 or 1.
    for (const Option& o : kOptions)
        *o.value = static_cast<uint8_t>((newGame ? o.newGame : o.atStartUp) ^ 1);
    // Any values but the expected 4 and 50 would do.
    optInfoLevel = 1;
    optSpeechVolume = 7;
}

} // namespace

TEST(GameConfig, StartUpValuesHaveTheFirstTwelveOptionsOn)
{
    Scramble(false);
    SetStartUpGameConfig();
    for (const Option& o : kOptions)
        EXPECT_EQ(*o.value, o.atStartUp) << o.name;
    EXPECT_EQ(optInfoLevel, 4u);
    EXPECT_EQ(optSpeechVolume, 50);
    // The options are globals, so the reset keeps the start-up values from reaching later tests.
    ResetGameConfig();
}

TEST(GameConfig, ResetGivesEveryOptionItsNewGameValue)
{
    Scramble(true);
    ResetGameConfig();
    for (const Option& o : kOptions)
        EXPECT_EQ(*o.value, o.newGame) << o.name;
    EXPECT_EQ(optInfoLevel, 4u);
    EXPECT_EQ(optSpeechVolume, 50);
}
