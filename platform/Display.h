#pragma once

// The program's hold on the display.
namespace plat {

// What the program does when its display goes away under it (the X server
// ended): the work of a normal end that needs no display, such as writing
// its settings. Nothing may be drawn or asked of the display from there; the
// process then ends with status 0. Null forgets it.
void SetDisplayLostHandler(void (*handler)());

// Lets the display go: the SDL backend and its cursors are freed; the
// connection itself ends with the process. Called by the program before it
// returns from main, never from a static destructor: the display may be gone
// by then, and nothing may wait on it at exit. Headless runs have nothing to end.
void EndDisplay();

} // namespace plat
