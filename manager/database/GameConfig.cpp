#include "manager/database/GameConfig.h"

#include "platform/FileSystem.h"

namespace {

struct OptionDefault {
    uint8_t* option;
    uint8_t value;
};

constexpr OptionDefault kDefaults[] = {
    {&GameOptionManagerCareer, 0},    {&GameOptionAutoSelection, 0},
    {&GameOptionAutoRenewals, 0},     {&GameOptionRestrictMessages, 0},
    {&GameOptionOffSeasonTurns, 0},   {&GameOptionVirtualMode, 0},
    {&GameOptionPlayerHistory, 0},    {&GameOptionSkipWeeklyNotice, 0},
    {&GameOptionFixedAges, 1},        {&GameOptionCallUps, 0},
    {&GameOptionStaff, 1},            {&GameOptionStadiumWorks, 1},
    {&GameOptionFullLeagues, 1},      {&GameOptionEuro, 0},
    {&GameOptionExtraTeams, 0},       {&GameOptionProgressTexts, 1},
    {&GameOptionScreenInfo, 1},       {&GameOptionMonthlyAwards, 1},
    {&GameOptionAnimatedStaff, 0},
};

constexpr uint32_t kDefaultPisLevel = 4;

} // namespace

uint8_t GameOptionManagerCareer;
uint8_t GameOptionAutoSelection;
uint8_t GameOptionAutoRenewals;
uint8_t GameOptionRestrictMessages;
uint8_t GameOptionOffSeasonTurns;
uint8_t GameOptionVirtualMode;
uint8_t GameOptionPlayerHistory;
uint8_t GameOptionSkipWeeklyNotice;
uint8_t GameOptionFixedAges;
uint8_t GameOptionCallUps;
uint8_t GameOptionStaff;
uint8_t GameOptionStadiumWorks;
uint8_t GameOptionFullLeagues;
uint8_t GameOptionEuro;
uint8_t GameOptionExtraTeams;
uint8_t GameOptionProgressTexts;
uint8_t GameOptionScreenInfo;
uint8_t GameOptionMonthlyAwards;
uint8_t GameOptionAnimatedStaff;
uint32_t PisLevel;

// Taken from the file layer, which maps this letter's prefix to the working directory.
char WorkingDrive = plat::kWorkingDrive;

void ResetGameConfig()
{
    for (const OptionDefault& d : kDefaults)
        *d.option = d.value;
    PisLevel = kDefaultPisLevel;
}

// The options hold their new-game values from program start.
[[maybe_unused]] static const bool kConfigInitialised = (ResetGameConfig(), true);
