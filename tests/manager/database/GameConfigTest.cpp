#include <gtest/gtest.h>

#include "manager/database/GameConfig.h"

namespace {

struct Option {
    const char* name;
    uint8_t* value;
    uint8_t expected;
};

const Option kOptions[] = {
    {"ManagerCareer", &GameOptionManagerCareer, 0},   {"AutoSelection", &GameOptionAutoSelection, 0},
    {"AutoRenewals", &GameOptionAutoRenewals, 0},     {"RestrictMessages", &GameOptionRestrictMessages, 0},
    {"OffSeasonTurns", &GameOptionOffSeasonTurns, 0}, {"VirtualMode", &GameOptionVirtualMode, 0},
    {"PlayerHistory", &GameOptionPlayerHistory, 0},   {"SkipWeeklyNotice", &GameOptionSkipWeeklyNotice, 0},
    {"FixedAges", &GameOptionFixedAges, 1},           {"CallUps", &GameOptionCallUps, 0},
    {"Staff", &GameOptionStaff, 1},                   {"StadiumWorks", &GameOptionStadiumWorks, 1},
    {"FullLeagues", &GameOptionFullLeagues, 1},       {"Euro", &GameOptionEuro, 0},
    {"ExtraTeams", &GameOptionExtraTeams, 0},         {"ProgressTexts", &GameOptionProgressTexts, 1},
    {"ScreenInfo", &GameOptionScreenInfo, 1},         {"MonthlyAwards", &GameOptionMonthlyAwards, 1},
};

void ExpectDefaults()
{
    for (const Option& o : kOptions)
        EXPECT_EQ(*o.value, o.expected) << o.name;
    EXPECT_EQ(PisLevel, 4u);
}

} // namespace

TEST(GameConfig, ProgramStartsWithNewGameDefaults) { ExpectDefaults(); }

TEST(GameConfig, ResetRestoresEveryOptionAfterChanges)
{
    for (const Option& o : kOptions)
        *o.value = static_cast<uint8_t>(o.expected ^ 1);
    PisLevel = 1;
    ResetGameConfig();
    ExpectDefaults();
}
