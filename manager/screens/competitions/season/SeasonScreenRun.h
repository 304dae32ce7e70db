#pragma once
#include <cstdint>
#include <functional>

#include "manager/competitions/engine/CompetitionScreens.h"
#include "pxlkit/core/Lista.h"

class CManagerScreen;
class CManagerMainWindow;

// How a season screen is built for its visit: its Setup, or its own Create.
using SeasonScreenBuild = std::function<bool(CManagerScreen& screen, CManagerMainWindow* main)>;

// One visit of a season screen, as the awards competition runs it: the screen
// (already allocated) is built on the main window; a built screen runs
// modally when `run` is set and screen information is on; then it is
// deleted, whatever happened. Answers whether it was built; `code` gets the
// run's end code, 915 when it did not run. The caller turns a quit or exit
// code into its exception, after the delete.
bool RunSeasonScreen(CManagerScreen* screen, const SeasonScreenBuild& build, bool run, uint32_t& code);
// The same with the screen's Setup (main window, no team, 0).
bool RunSeasonScreen(CManagerScreen* screen, bool run, uint32_t& code);

// Whether the kind's screen is one of those built here.
bool HasSeasonScreen(ESeasonScreen kind);
// The season screen of the kind, allocated, run as above; false for a kind
// that has no screen here.
bool RunSeasonScreen(ESeasonScreen kind, bool run, uint32_t& code);

// Frees every inner list from the last to the first, then the outer one.
template <class T> void FreeListOfLists(CLista<CLista<T>>& lists)
{
    for (int i = lists.count - 1; i >= 0; --i)
        lists.items[i].RemoveAll();
    lists.RemoveAll();
}
