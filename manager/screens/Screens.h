#pragma once

// Installs everything the screens library provides into the game's core: the
// creator of each built screen in the screen factory and the program's
// competition screens (gCompetitionScreens). The program calls it
// once at start-up; calling it again changes nothing.
void RegisterScreens();
