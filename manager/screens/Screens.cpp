#include "manager/screens/Screens.h"

#include <cstdint>

#include "manager/app/CreditsScreen.h"
#include "manager/app/MainMenuScreen.h"
#include "manager/app/ManagerMenuScreen.h"
#include "manager/app/NewGameScreen.h"
#include "manager/app/NewsScreen.h"
#include "manager/app/ScreenFactory.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/screens/competitions/ProgramCompetitionScreens.h"

namespace {

struct ScreenCreatorEntry {
    uint32_t id;
    ScreenCreator create;
};

// The creator of every built screen, by factory id.
constexpr ScreenCreatorEntry kCreators[] = {
    {900, &CreateManagerMenuScreen},
    {911, &CreateManagerMenuScreen},
    {914, &CreateNewsScreen},
    {975, &CreateNewGameScreen},
    {995, &CreateCreditsScreen},
    {20030, &CreateMainMenuScreen},
};

} // namespace

void RegisterScreens()
{
    for (const ScreenCreatorEntry& entry : kCreators)
        InstallScreenCreator(entry.id, entry.create);
    static CProgramCompetitionScreens competitionScreens;
    gCompetitionScreens = &competitionScreens;
}
