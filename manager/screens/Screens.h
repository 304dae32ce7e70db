#pragma once

// Installs everything the screens library provides into the game's core: the
// creator of each built screen in the screen factory, and the match-day flow
// in the match engine's hooks. The program calls it
// once at start-up; calling it again changes nothing.
void RegisterScreens();
