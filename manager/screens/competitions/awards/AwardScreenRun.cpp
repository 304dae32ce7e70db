/*
 * Picks the award screen for a season-screen kind, creates it and runs it. RunAwardScreen searches
 * a constant table whose entries each hold a small function; that function calls the Run template
 * with the screen's class and a callback for its own Create or Setup. Run passes the new screen
 * and the callback to RunSeasonScreen, which takes the run flag and the end code. The same table
 * answers HasAwardScreen, so a kind is known exactly when it can be run.
 */
#include "manager/screens/competitions/awards/AwardScreenRun.h"

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/screens/competitions/awards/AwardBoxesScreen.h"
#include "manager/screens/competitions/awards/PlayerAwardScreens.h"
#include "manager/screens/competitions/awards/TeamOfTheMonthScreen.h"
#include "manager/screens/competitions/season/SeasonScreenRun.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

// A plain function pointer, so the functions in the table may capture nothing; month, year and the
// rest reach them as parameters.
struct AwardEntry {
    ESeasonScreen kind;
    bool (*run)(int month, int year, bool run, uint32_t& code);
};

// Each screen allocated and built by its own Create, as the awards
// competition builds it.
template <class Screen, class Build> bool Run(bool run, uint32_t& code, Build build)
{
    // RunSeasonScreen deals in CManagerScreen, while build needs the real class. The cast holds
    // because the screen handed over is the Screen allocated here.
    return RunSeasonScreen(
        NewOrThrow<Screen>(),
        [&](CManagerScreen& s, CManagerMainWindow* main) { return build(static_cast<Screen&>(s), main); }, run, code);
}

// All entries share one signature, but month and year are used by the manager and player of the
// month alone; the others leave them unnamed. A new kind needs just one row.
constexpr AwardEntry kAwardScreens[] = {
    {ESeasonScreen::ManagerOfMonth,
     [](int month, int year, bool run, uint32_t& code) {
         return Run<CManagerAwardScreen>(run, code, [&](CManagerAwardScreen& s, CManagerMainWindow* main) {
             return s.Create(main, month, year, 0);
         });
     }},
    {ESeasonScreen::PlayerOfMonth,
     [](int month, int year, bool run, uint32_t& code) {
         // This Create takes no main window, as it fetches the main window itself.
         return Run<CPlayerOfTheMonthScreen>(
             run, code, [&](CPlayerOfTheMonthScreen& s, CManagerMainWindow*) { return s.Create(month, year); });
     }},
    {ESeasonScreen::TeamOfMonth,
     [](int, int, bool run, uint32_t& code) {
         return Run<CTeamOfTheMonthScreen>(
             run, code, [](CTeamOfTheMonthScreen& s, CManagerMainWindow* main) { return s.Create(main, 0, 0); });
     }},
    {ESeasonScreen::GoalscorerOfYear,
     [](int, int, bool run, uint32_t& code) {
         return Run<CGoalscorerOfTheYearScreen>(
             run, code, [](CGoalscorerOfTheYearScreen& s, CManagerMainWindow* main) { return s.Create(main, 0, 0, 0); });
     }},
    {ESeasonScreen::GoalkeeperOfYear,
     [](int, int, bool run, uint32_t& code) {
         return Run<CGoalkeeperOfTheYearScreen>(
             run, code, [](CGoalkeeperOfTheYearScreen& s, CManagerMainWindow* main) { return s.Create(main, 0, 0, 0); });
     }},
    {ESeasonScreen::PlayerOfYear,
     [](int, int, bool run, uint32_t& code) {
         return Run<CPlayerOfTheYearScreen>(
             run, code, [](CPlayerOfTheYearScreen& s, CManagerMainWindow* main) { return s.Setup(main, nullptr, 0); });
     }},
    {ESeasonScreen::ManagerOfYear,
     [](int, int, bool run, uint32_t& code) {
         // The same class as the manager of the month: month 0 turns it into the award of the
         // year.
         return Run<CManagerAwardScreen>(
             run, code, [](CManagerAwardScreen& s, CManagerMainWindow* main) { return s.Create(main, 0, 0, 0); });
     }},
};

} // namespace

bool HasAwardScreen(ESeasonScreen kind)
{
    for (const AwardEntry& e : kAwardScreens)
        if (e.kind == kind)
            return true;
    return false;
}

bool RunAwardScreen(ESeasonScreen kind, int month, int year, bool run, uint32_t& code)
{
    // Set before the search, so the caller finds the continue code even when the kind is unknown
    // and false is returned.
    code = CManagerScreen::kContinueId;
    for (const AwardEntry& e : kAwardScreens)
        if (e.kind == kind)
            return e.run(month, year, run, code);
    return false;
}
