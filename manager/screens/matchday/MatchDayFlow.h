#pragma once
#include <cstdint>

class CManagerMainWindow;

// The match-day flow over the match engine: a match is shown when a human
// club plays it, or when it is marked for viewing and screen information is
// on; a marked match of two computer clubs first passes the pre-match
// dialog; a shown match stops for the report and the team screens at half
// time and at the end. Flow codes 20030 and 20027 leave as CPxlException.

// The whole match of gMatchViewer on gCurrentMatch.
void PlayMatch();
// The pre-match dialog of a marked match between two computer clubs; returns
// when the match may go on.
void RunMatchDayDialog(CManagerMainWindow* main);
// The report and team screens of one phase (1 half time, 6 full time);
// returns on CONTINUE.
void RunMatchScreens(uint32_t phase);

// Whether the club of the id is managed by a human (false for 0 or an
// unknown id).
bool IsHumanClub(uint16_t teamId);

// Hands the flow to the match engine.
void InstallMatchDayFlow();
