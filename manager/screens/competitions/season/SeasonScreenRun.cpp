/*
 * Runs one season screen from allocation to deletion and reports whether it was built and with
 * which code it ended. The overload that takes a kind finds the maker in a table and passes the
 * new screen to the one that supplies Setup as the build step, which in turn calls the general
 * one. That last one owns the screen, builds it on the main window and runs it if asked.
 */
#include "manager/screens/competitions/season/SeasonScreenRun.h"

#include <memory>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/competitions/season/SeasonEndScreens.h"
#include "manager/screens/competitions/season/EuroClassificationsScreen.h"
#include "manager/screens/competitions/season/StartOfSeasonScreen.h"
#include "manager/screens/competitions/season/TeamsInChampionshipsScreen.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

struct SeasonScreenEntry {
    ESeasonScreen kind;
    CManagerScreen* (*make)();
};

// Gives every screen class a maker with the same signature, so the table can hold them as plain
// function pointers.
template <class Screen> CManagerScreen* Make() { return NewOrThrow<Screen>(); }

// The season screens built here; the award screens come with their own.
constexpr SeasonScreenEntry kSeasonScreens[] = {
    {ESeasonScreen::TeamsInChampionships, &Make<CTeamsInChampionshipsScreen>},
    {ESeasonScreen::StartOfSeason, &Make<CStartOfSeasonScreen>},
    {ESeasonScreen::Championships, &Make<CChampionshipsScreen>},
    {ESeasonScreen::EndOfSeason, &Make<CEndOfSeasonScreen>},
    {ESeasonScreen::EuroClassifications, &Make<CAwardDialog>},
};

} // namespace

bool RunSeasonScreen(CManagerScreen* screen, const SeasonScreenBuild& build, bool run, uint32_t& code)
{
    // Ownership is taken before anything can fail, so the screen is deleted on each return and
    // also when the build or the modal run throws.
    const std::unique_ptr<CManagerScreen> owned(screen);
    code = CManagerScreen::kContinueId;
    // The cast gives null when the main window is missing or of another class, and the screen is
    // then not built.
    auto* main = dynamic_cast<CManagerMainWindow*>(CPxlMainWindow::MainWnd());
    if (!owned || !main || !build(*owned, main))
        return false;
    if (run && gScreenInformation) {
        owned->OnShow();
        code = owned->RunModal(0);
    }
    return true;
}

bool RunSeasonScreen(CManagerScreen* screen, bool run, uint32_t& code)
{
    return RunSeasonScreen(
        screen, [](CManagerScreen& s, CManagerMainWindow* main) { return s.Setup(main, nullptr, 0); }, run, code);
}

bool HasSeasonScreen(ESeasonScreen kind)
{
    for (const SeasonScreenEntry& entry : kSeasonScreens)
        if (entry.kind == kind)
            return true;
    return false;
}

bool RunSeasonScreen(ESeasonScreen kind, bool run, uint32_t& code)
{
    code = CManagerScreen::kContinueId;
    for (const SeasonScreenEntry& entry : kSeasonScreens)
        if (entry.kind == kind)
            return RunSeasonScreen(entry.make(), run, code);
    return false;
}
