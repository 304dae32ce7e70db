#include "manager/app/ScreenFactory.h"

#include <iterator>

#include "manager/app/CreditsScreen.h"
#include "manager/app/MainMenuScreen.h"
#include "manager/app/ManagerMenuScreen.h"
#include "manager/app/NewGameScreen.h"
#include "manager/app/NewsScreen.h"

namespace {

struct ScreenEntry {
    uint32_t id;
    ScreenCreator builtIn;
};

// Every screen the factory can build; a screen's creator joins its line when
// the screen is built.
constexpr ScreenEntry kScreens[] = {
    {900, &CreateManagerMenuScreen}, // manager menu
    {911, &CreateManagerMenuScreen}, // manager menu before a match
    {914, &CreateNewsScreen}, // news
    {920, nullptr},   // results
    {921, nullptr},   // league table
    {922, nullptr},   // fixtures calendar
    {923, nullptr},   // line-up
    {924, nullptr},   // tactics
    {925, nullptr},   // opponent
    {926, nullptr},   // transfer market
    {927, nullptr},   // squad management
    {928, nullptr},   // club personnel
    {929, nullptr},   // finance
    {931, nullptr},   // ground
    {932, nullptr},   // training
    {933, nullptr},   // injuries
    {934, nullptr},   // insurance
    {935, nullptr},   // manager history
    {938, nullptr},   // scorers
    {939, nullptr},   // scout
    {940, nullptr},   // man-to-man marking
    {941, nullptr},   // youth team
    {942, nullptr},   // match report
    {943, nullptr},   // statistics
    {944, nullptr},   // board of directors
    {950, nullptr},   // offers received
    {955, nullptr},   // player info
    {956, nullptr},   // TV offers
    {957, nullptr},   // merchandising
    {958, nullptr},   // current offers
    {959, nullptr},   // players briefcase
    {960, nullptr},   // commercial information
    {961, nullptr},   // view matches
    {962, nullptr},   // squad numbers
    {965, nullptr},   // catering
    {966, nullptr},   // competition home
    {967, nullptr},   // advanced tactics
    {968, nullptr},   // league positions graph
    {969, nullptr},   // league history graph
    {975, &CreateNewGameScreen}, // new game
    {979, nullptr},   // set pieces
    {984, nullptr},   // virtual competition set-up
    {985, nullptr},   // manager statistics
    {986, nullptr},   // view replays
    {987, nullptr},   // latest transfers
    {988, nullptr},   // European results
    {990, nullptr},   // catering information
    {992, nullptr},   // player history
    {995, &CreateCreditsScreen}, // credits
    {996, nullptr},   // keepers
    {20030, &CreateMainMenuScreen}, // main menu
};
constexpr size_t kScreenCount = std::size(kScreens);
static_assert(kScreenCount == 51);

// A creator plugged in over the built-in one (null: none).
ScreenCreator gReplaced[kScreenCount] = {};

int IndexOf(uint32_t screenId)
{
    for (size_t i = 0; i < kScreenCount; ++i)
        if (kScreens[i].id == screenId)
            return static_cast<int>(i);
    return -1;
}

} // namespace

uint32_t (*gRunMatchOptions)(CManagerMainWindow*, CMatchDisplaySettings*) = nullptr;

bool IsFactoryScreen(uint32_t screenId) { return IndexOf(screenId) >= 0; }

ScreenCreator FindScreenCreator(uint32_t screenId)
{
    const int i = IndexOf(screenId);
    if (i < 0)
        return nullptr;
    return gReplaced[i] ? gReplaced[i] : kScreens[i].builtIn;
}

bool SetScreenCreator(uint32_t screenId, ScreenCreator creator)
{
    const int i = IndexOf(screenId);
    if (i < 0)
        return false;
    gReplaced[i] = creator;
    return true;
}
