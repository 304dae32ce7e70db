/*
 * Holds the program-wide options as plain globals and fills them from one table with two columns,
 * the value at program load and the value for a new game. A static initialiser at the end applies
 * the first column before main runs; ResetGameConfig applies the second when called. The
 * information level and speech volume get the same value both ways.
 */
#include "manager/database/GameConfig.h"

#include "platform/FileSystem.h"

uint8_t optStadiumWorks;
uint8_t optListDisplay;
uint8_t optFixedAges;
uint8_t optCallUps;
uint8_t optInitialStaff;
uint8_t optFullLeagues;
uint8_t optScreenInfo;
// Has no row in kSwitches, so neither reset touches it and this initialiser sets its value.
uint8_t gScreenInformation = 1;
uint32_t optInfoLevel;
uint8_t optStaffSpeech;
uint8_t optSpeechVolume;
uint8_t optAnimatedStaff;
uint8_t optProgressTexts;
uint8_t optKeepDismissedManagers;
uint8_t optAssistTeam;
uint8_t optAssistContracts;
uint8_t optAssistMarket;
uint8_t optOffSeasonTurns;
uint8_t optVirtualMode;
uint8_t optExtraTeams;
uint8_t optAwards;
uint8_t optEuro;
uint8_t optPlayerHistory;
uint8_t optWeeklySave;
uint8_t optSkipWeeklyNotice;

namespace {

// Pairs an option's address with its two defaults. An option without a row keeps its current value
// through both resets.
struct OptionValues {
    uint8_t* option;
    uint8_t atStartUp;
    uint8_t newGame;
};

// The switches in the table's order; the level and the volume follow below.
constexpr OptionValues kSwitches[] = {
    {&optStadiumWorks, 1, 1},          {&optListDisplay, 1, 1},   {&optFixedAges, 1, 1},
    {&optCallUps, 1, 0},               {&optInitialStaff, 1, 1},  {&optFullLeagues, 1, 1},
    {&optScreenInfo, 1, 0},            {&optStaffSpeech, 1, 0},   {&optAnimatedStaff, 1, 0},
    {&optProgressTexts, 1, 1},         {&optKeepDismissedManagers, 0, 0},
    {&optAssistTeam, 0, 0},            {&optAssistContracts, 0, 0},
    {&optAssistMarket, 0, 0},          {&optOffSeasonTurns, 0, 0}, {&optVirtualMode, 0, 0},
    {&optExtraTeams, 0, 0},            {&optAwards, 0, 1},        {&optEuro, 0, 0},
    {&optPlayerHistory, 0, 0},         {&optWeeklySave, 0, 0},    {&optSkipWeeklyNotice, 0, 0},
};

constexpr uint32_t kInfoLevel = 4;
constexpr uint8_t kSpeechVolume = 50;

} // namespace

// Taken from the file layer, which maps this letter's prefix to the working directory.
char WorkingDrive = plat::kWorkingDrive;

void ResetGameConfig()
{
    for (const OptionValues& o : kSwitches)
        *o.option = o.newGame;
    optInfoLevel = kInfoLevel;
    optSpeechVolume = kSpeechVolume;
}

void SetStartUpGameConfig()
{
    for (const OptionValues& o : kSwitches)
        *o.option = o.atStartUp;
    optInfoLevel = kInfoLevel;
    optSpeechVolume = kSpeechVolume;
}

// The comma expression runs the set-up once for its side effect. Static initialisers in other
// source files may run earlier and would still see zeros in the options.
[[maybe_unused]] static const bool kConfigInitialised = (SetStartUpGameConfig(), true);
