#pragma once
#include <cstdint>

// The game configuration: program-wide options read by screens and simulation
// alike. The main menu resets them to their new-game values whenever a game
// mode is chosen; the game options dialog changes them during a career.
extern uint8_t optStadiumWorks;          // grounds in stands and sections, stadium works
extern uint8_t optListDisplay;           // player lists show figures as numbers, else star bars
extern uint8_t optFixedAges;             // ages count from 1999, players do not age
extern uint8_t optCallUps;               // international call-ups
extern uint8_t optInitialStaff;          // a new human club gets its staff
extern uint8_t optFullLeagues;           // fully simulated national leagues, else stub leagues
extern uint8_t optScreenInfo;            // the competitions' modal screens are shown
// The screen-information switch: on from the start, cleared by nothing. The
// draws, the season screens, the pre-season planner and the watched matches
// of computer clubs show only while it is on.
extern uint8_t gScreenInformation;
extern uint32_t optInfoLevel;            // messages are filed only below this level (0..4)
extern uint8_t optStaffSpeech;           // the staff speak
extern uint8_t optSpeechVolume;          // 0..100
extern uint8_t optAnimatedStaff;         // the staff characters are animated
extern uint8_t optProgressTexts;         // the progress window shows loading texts and results
extern uint8_t optKeepDismissedManagers; // managers keep their career across clubs
extern uint8_t optAssistTeam;            // the computer picks human clubs' line-ups too
extern uint8_t optAssistContracts;       // contracts renew by themselves
extern uint8_t optAssistMarket;          // market and finances run by the computer; fewer messages
extern uint8_t optOffSeasonTurns;        // Saturday turns outside the league season
extern uint8_t optVirtualMode;           // the virtual competition
extern uint8_t optExtraTeams;            // teams 8800 and 8801 admitted
extern uint8_t optAwards;                // the monthly awards are decided and shown
extern uint8_t optEuro;                  // money shown in euros, else pounds
extern uint8_t optPlayerHistory;         // player statistics history
extern uint8_t optWeeklySave;            // the game is saved every week
// Not offered by any dialog: the club simulation reads it, a new game clears it.
extern uint8_t optSkipWeeklyNotice;      // no weekly notice on Saturdays

// Every option to its new-game value.
void ResetGameConfig();
// Every option to the value it has when the program is loaded (the first
// twelve of the table on, the rest off).
void SetStartUpGameConfig();

// Shell items the core reads.
extern char WorkingDrive; // drive letter of the working directory, taken at start-up
