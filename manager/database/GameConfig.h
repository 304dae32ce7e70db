#pragma once
#include <cstdint>

// The game configuration that the core reads: one byte per option, set by the
// game options dialog. ResetGameConfig puts every option to its value at the
// start of a new game.
extern uint8_t GameOptionManagerCareer;    // managers keep their career across clubs
extern uint8_t GameOptionAutoSelection;    // the computer picks human clubs' line-ups too
extern uint8_t GameOptionAutoRenewals;     // contracts renew by themselves
extern uint8_t GameOptionRestrictMessages; // fewer messages and notices
extern uint8_t GameOptionOffSeasonTurns;   // Saturday turns outside the league season
extern uint8_t GameOptionVirtualMode;      // the virtual competition
extern uint8_t GameOptionPlayerHistory;    // player statistics history
extern uint8_t GameOptionSkipWeeklyNotice; // no weekly notice on Saturdays
extern uint8_t GameOptionFixedAges;        // players do not age
extern uint8_t GameOptionCallUps;          // international call-ups
extern uint8_t GameOptionStaff;            // a new human club gets its staff
extern uint8_t GameOptionStadiumWorks;     // grounds in stands and sections, works
extern uint8_t GameOptionFullLeagues;      // fully simulated foreign leagues
extern uint8_t GameOptionEuro;             // money shown in euros, else pounds
extern uint8_t GameOptionExtraTeams;       // teams 8800 and 8801 admitted
extern uint8_t GameOptionProgressTexts;    // results of played matches shown as progress texts
extern uint8_t GameOptionScreenInfo;       // the competitions' modal screens are shown
extern uint8_t GameOptionMonthlyAwards;    // the monthly awards are decided and shown
extern uint8_t GameOptionAnimatedStaff;    // the staff characters are animated
extern uint32_t PisLevel;                  // messages are filed only below this level

void ResetGameConfig();

// Shell items the core reads.
extern char WorkingDrive; // drive letter of the working directory, taken at start-up
