#pragma once

// Installs everything the screens library provides into the game's core: the
// creator of each built screen in the screen factory, the match-day flow in
// the match engine's hooks and the program's competition screens
// (gCompetitionScreens). The program calls it
// once at start-up; calling it again changes nothing.
void RegisterScreens();
