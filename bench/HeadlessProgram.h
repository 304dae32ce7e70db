#pragma once
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/WorldFolder.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/screens/Screens.h"
#include "platform/Time.h"
#include "platform/headless/Headless.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/WinApp.h"
#include "tools/world/HeadlessCareer.h"
#include "tools/world/Load.h"
#include "tools/world/WorldFiles.h"

// The club the screen benchmarks manage, and the club it meets.
constexpr uint32_t kClub = 301;
constexpr uint32_t kOpponent = 302;

// The program's application object run on the headless backend over the
// sample world (with its fonts), on a virtual clock. The world is generated
// into the folder at the first run of the benchmark program and serves every
// run after it; the benchmark is marked skipped when there is none.
inline void RunHeadlessProgram(benchmark::State& state, const char* folderName, CPxlWinApp& app)
{
    static WorldFolder folder(folderName);
    static const bool fonts = sample::WriteFontsAndCursors(".");
    if (!folder.Ready(state))
        return;
    if (!fonts) {
        state.SkipWithError("no fonts");
        return;
    }
    RegisterScreens();
    plat::UseVirtualClock(1000);
    plat::headless::Reset();
    const char* argv[] = {"manager"};
    PxlRunApplication(app, 1, argv);
    plat::UseRealClock();
    // A program that stopped before its body ran (no plug-in beside it, a
    // world it refused) says so instead of leaving the run unexplained.
    if (state.iterations() == 0 && !state.error_occurred())
        state.SkipWithError("the program stopped before the measured part");
}

// The body run in the started program, between its start-up and its shut-down.
using ProgramBody = std::function<void(CManagerMainWindow& main)>;

inline void RunInProgram(benchmark::State& state, const char* folderName, const ProgramBody& body)
{
    static const ProgramBody* run = nullptr;
    class BodyApp : public CManagerApp {
    public:
        class Window : public CManagerMainWindow {
        public:
            int Go() override
            {
                StartUp();
                (*run)(*this);
                ShutDown();
                return 1;
            }
        };
        CPxlMainWindow* CreateMainWindow() override { return new Window; }
    };
    run = &body;
    BodyApp app;
    RunHeadlessProgram(state, folderName, app);
    run = nullptr;
}

// The body run inside the started program with the world's tables loaded.
using StartedProgramBody = std::function<void(CManagerMainWindow& main, benchmark::State& state)>;

inline void RunInStartedProgram(benchmark::State& state, const char* folderName, const StartedProgramBody& body)
{
    RunInProgram(state, folderName, [&](CManagerMainWindow& main) {
        world::LoadTables();
        body(main, state);
        world::FreeTables();
    });
}

// The body run in a manager's turn of the started program, with the given
// club managed by the only human manager and screens opening without their
// transitions.
using HumanClubBody = std::function<void(CManagerMainWindow& main, CTeam& club, benchmark::State& state)>;

inline void RunInHumanClubTurn(benchmark::State& state, const char* folderName, uint32_t clubId, const HumanClubBody& body)
{
    RunInStartedProgram(state, folderName, [&](CManagerMainWindow& main, benchmark::State& st) {
        CTeam* club = gTeamTable.FindById(clubId);
        if (!club) {
            st.SkipWithError("no such club in the sample world");
            return;
        }
        gHumanManagers.Resize(1);
        gHumanManagers.entries.items[0].teamId = clubId;
        club->SetHumanManaged(0);
        gInManagerTurn = true;
        CPxlWindow::EnableOpenModes(false);
        body(main, *club, st);
        CPxlWindow::EnableOpenModes(true);
        gInManagerTurn = false;
        club->SetHumanManaged(kComputerManaged);
        gHumanManagers.Clear();
    });
}

// The body run in the started program over a career of the club with every
// country's full leagues, its days run without match screens up to the given
// date (the career is ended after the body).
using CareerBody = std::function<void(CManagerMainWindow& main, CTeam& club, benchmark::State& state)>;

inline void RunInCareerUntil(benchmark::State& state, const char* folderName, uint32_t clubId, const CGameDate& until,
                             const CareerBody& body)
{
    RunInProgram(state, folderName, [&](CManagerMainWindow& main) {
        const CMatchPlayHooks hooks = gMatchPlayHooks;
        gMatchPlayHooks.runMatchDay = nullptr;
        gMatchPlayHooks.runMatchScreens = nullptr;
        world::CHeadlessCareer career;
        if (career.Start(1999, clubId, [] { optFullLeagues = 1; })) {
            while (gCurrentDate < until)
                career.RunDay();
            gMatchPlayHooks = hooks;
            body(main, *gTeamTable.FindById(clubId), state);
        } else {
            gMatchPlayHooks = hooks;
            state.SkipWithError("the career did not start");
        }
    });
}

// Times a screen's first frame, with the open transitions off: each
// iteration allocates the screen, builds it (`build` answers whether it was
// made), shows it, presents the main window and deletes the screen.
template <class Screen, class Build>
void TimeFirstFrames(CManagerMainWindow& main, benchmark::State& state, const Build& build)
{
    const bool transitions = CPxlWindow::OpenModesEnabled();
    CPxlWindow::EnableOpenModes(false);
    for (auto _ : state) {
        auto* screen = new Screen;
        if (!build(*screen, main)) {
            delete screen;
            state.SkipWithError("the screen was not built");
            break;
        }
        screen->OnShow();
        main.DoUpdate();
        delete screen;
    }
    CPxlWindow::EnableOpenModes(transitions);
}

// The body in a manager's turn of that career, screens opening without their
// transitions; the career's week stands beside the figures.
inline void RunInCareerTurnUntil(benchmark::State& state, const char* folderName, uint32_t clubId,
                                 const CGameDate& until, const CareerBody& body)
{
    RunInCareerUntil(state, folderName, clubId, until, [&body](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        gInManagerTurn = true;
        CPxlWindow::EnableOpenModes(false);
        body(main, club, s);
        CPxlWindow::EnableOpenModes(true);
        gInManagerTurn = false;
        s.counters["week"] = gWeekCounter;
    });
}

// The same career run to 10 November 1999.
using NovemberCareerBody = CareerBody;

inline void RunInNovemberCareer(benchmark::State& state, const char* folderName, uint32_t clubId,
                                const NovemberCareerBody& body)
{
    RunInCareerUntil(state, folderName, clubId, CGameDate(10, 11, 1999), body);
}

// A press in the middle of a control, as the mouse gives it.
inline void PressMiddle(CPxlWindow& control)
{
    const CPunto middle(control.Width() / 2, control.Height() / 2);
    control.Pxl_OnLButtonDown(middle, kMkLButton);
    control.Pxl_OnLButtonUp(middle, kMkLButton);
}

// Each iteration builds the screen for the club through the factory up to
// its first presented frame.
inline void OpenEveryIteration(CManagerMainWindow& main, CTeam& club, uint32_t id, benchmark::State& s,
                               const std::function<void(CManagerScreen&)>& read = nullptr)
{
    for (auto _ : s) {
        CManagerScreen* screen = main.CreateScreen(id, &club, 0);
        if (!screen) {
            s.SkipWithError("the screen was not built");
            break;
        }
        main.UpdateAll();
        if (read)
            read(*screen);
        delete screen;
    }
}

// The screen built once and presented; each iteration takes the step (given
// the iteration's number) up to the next presented frame.
template <class Screen>
inline void StepEveryIteration(CManagerMainWindow& main, CTeam& club, uint32_t id, benchmark::State& s,
                               const std::function<void(Screen&, size_t)>& step)
{
    auto* screen = dynamic_cast<Screen*>(main.CreateScreen(id, &club, 0));
    if (!screen) {
        s.SkipWithError("the screen was not built");
        return;
    }
    main.UpdateAll();
    size_t n = 0;
    for (auto _ : s) {
        step(*screen, n++);
        main.UpdateAll();
    }
    delete screen;
}
