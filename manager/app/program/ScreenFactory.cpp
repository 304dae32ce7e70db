/*
 * Maps screen ids to creator functions through three arrays that share one index: a position in
 * kScreens is also the slot in gInstalled and gReplaced. Installing and replacing write separate
 * slots, and the lookup joins them. No screen is made here; CreateScreen calls the creator it is
 * handed.
 */
#include "manager/app/program/ScreenFactory.h"

#include <iterator>

namespace {

struct ScreenEntry {
    uint32_t id;
    const char* name;
};

// Every screen the factory can build. The creators live with the screens and
// are installed by the screens library's registration.
constexpr ScreenEntry kScreens[] = {
    {900, "manager menu"},
    {911, "manager menu before a match"},
    {914, "news"},
    {920, "results"},
    {921, "league table"},
    {922, "fixtures calendar"},
    {923, "line-up"},
    {924, "tactics"},
    {925, "opponent"},
    {926, "transfer market"},
    {927, "squad management"},
    {928, "club personnel"},
    {929, "finance"},
    {931, "ground"},
    {932, "training"},
    {933, "injuries"},
    {934, "insurance"},
    {935, "manager history"},
    {938, "scorers"},
    {939, "scout"},
    {940, "man-to-man marking"},
    {941, "youth team"},
    {942, "match report"},
    {943, "statistics"},
    {944, "board of directors"},
    {950, "offers received"},
    {955, "player info"},
    {956, "TV offers"},
    {957, "merchandising"},
    {958, "current offers"},
    {959, "players briefcase"},
    {960, "commercial information"},
    {961, "view matches"},
    {962, "squad numbers"},
    {965, "catering"},
    {966, "competition home"},
    {967, "advanced tactics"},
    {968, "league positions graph"},
    {969, "league history graph"},
    {975, "new game"},
    {979, "set pieces"},
    {984, "virtual competition set-up"},
    {985, "manager statistics"},
    {986, "view replays"},
    {987, "latest transfers"},
    {988, "European results"},
    {990, "catering information"},
    {992, "player history"},
    {995, "credits"},
    {996, "keepers"},
    {20030, "main menu"},
};
constexpr size_t kScreenCount = std::size(kScreens);
// Stops the build when the table grows or shrinks until this count is changed with it.
static_assert(kScreenCount == 51);

// The creators the screens library installed (null: not built), and the ones
// plugged in over them (null: none).
ScreenCreator gInstalled[kScreenCount] = {};
// Both arrays are zero before any dynamic initialisation runs, so creators can be registered that
// early.
ScreenCreator gReplaced[kScreenCount] = {};

// Scans from the front, so the ids need no order: 911 gives 1, 20030 gives 50, 901 gives -1.
int IndexOf(uint32_t screenId)
{
    for (size_t i = 0; i < kScreenCount; ++i)
        if (kScreens[i].id == screenId)
            return static_cast<int>(i);
    return -1;
}

} // namespace

uint32_t (*gRunMatchOptions)(CManagerMainWindow*, CMatchDisplaySettings*) = nullptr;

// True for a listed id even while it has no creator, so FindScreenCreator can still answer null
// for it.
bool IsFactoryScreen(uint32_t screenId) { return IndexOf(screenId) >= 0; }

ScreenCreator FindScreenCreator(uint32_t screenId)
{
    const int i = IndexOf(screenId);
    if (i < 0)
        return nullptr;
    // A replacement wins over the installed creator, whichever was set first.
    return gReplaced[i] ? gReplaced[i] : gInstalled[i];
}

bool SetScreenCreator(uint32_t screenId, ScreenCreator creator)
{
    const int i = IndexOf(screenId);
    if (i < 0)
        return false;
    // The installed slot stays untouched, which is what lets a later null bring it back.
    gReplaced[i] = creator;
    return true;
}

bool InstallScreenCreator(uint32_t screenId, ScreenCreator creator)
{
    const int i = IndexOf(screenId);
    if (i < 0)
        return false;
    // Installing again overwrites the earlier creator, but stays hidden while a replacement is
    // set.
    gInstalled[i] = creator;
    return true;
}
