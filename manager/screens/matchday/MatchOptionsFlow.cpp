#include "manager/screens/matchday/MatchOptionsFlow.h"

#include <memory>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/program/MatchDisplaySettings.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/screens/matchday/MatchTypeDialog.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/PxlException.h"

COptionScreen* (*gCreateMatchConfigScreen)() = nullptr;

namespace {

constexpr uint32_t kTypeScreen = 998;
constexpr uint32_t kConfigScreen = 999;
constexpr uint32_t kMatchOptionsFlowBack = 900;
constexpr uint32_t kAccepted = 915;
constexpr uint32_t kNoRecord = 902;
constexpr uint32_t kCancelled = 902;

// One showing of an option screen: built, shown, run and deleted.
uint32_t Show(std::unique_ptr<COptionScreen> screen, CManagerMainWindow* main, CMatchDisplaySettings* settings)
{
    // The screen keeps the flag across its frame, which clears the word.
    screen->nextScreenParam = gInSimulation ? 1 : 0;
    screen->SetSettings(settings);
    // A screen that cannot be built is not run (its modal loop would have
    // no window): the options end as cancelled.
    if (!screen->Create(main))
        return kCancelled;
    screen->OnShow();
    return screen->RunModal(0);
}

} // namespace

uint32_t RunMatchOptions(CManagerMainWindow* main, CMatchDisplaySettings* settings)
{
    if (!settings)
        return kNoRecord;
    const CMatchDisplaySettings backup = *settings;
    uint32_t screen = kTypeScreen;
    uint32_t result = 0;
    for (;;) {
        if (screen == kTypeScreen) {
            result = Show(NewOwned<CMatchTypeDialog>(), main, settings);
            if (result == kTypeScreen || result == kConfigScreen) {
                screen = result;
                continue;
            }
            break;
        }
        if (!gCreateMatchConfigScreen) {
            screen = kTypeScreen;
            continue;
        }
        COptionScreen* config = gCreateMatchConfigScreen();
        if (!config)
            throw CPxlException("", kPxlErrorOutOfMemory);
        result = Show(std::unique_ptr<COptionScreen>(config), main, settings);
        if (result == kMatchOptionsFlowBack || result == kTypeScreen) {
            screen = kTypeScreen;
            continue;
        }
        if (result == kConfigScreen)
            continue;
        break;
    }
    if (result != kAccepted)
        *settings = backup;
    return result;
}
