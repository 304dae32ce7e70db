#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "manager/app/WorldShellFixture.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "platform/Time.h"
#include "pxlkit/gui/MainWindow.h"
#include "support/KnobDrag.h"

// The game's main window over the sample world's pictures and fonts, with
// the frame pictures loaded as at start-up; every game flag the frame reads
// is back at rest after each test.
class ScreenFrameFixture : public WorldShellFixture {
protected:
    void SetUp() override
    {
        WorldShellFixture::SetUp();
        LoadFrameImages();
    }
    void TearDown() override
    {
        // The pointer is process-wide: a screen that hides it and never shows
        // it again leaves every later click hitting nothing.
        EXPECT_TRUE(CPxlMainWindow::CursorOn()) << "the pointer was left hidden";
        if (!CPxlMainWindow::CursorOn())
            CPxlMainWindow::PxlShowCursor(true);
        gInManagerTurn = false;
        gInSimulation = false;
        gCompetitionBrowse = false;
        gCurrentMatch = nullptr;
        lastTabGroup = -1;
        CTitleWindow::titleBlurStep = 0;
        ResetGameConfig();
        gHumanManagers.Clear();
        FreeFrameImages();
        WorldShellFixture::TearDown();
    }

    // Moves the virtual clock on in steps of `step` ms, firing the timers
    // due at each.
    static void Advance(uint32_t ms, uint32_t step = 5)
    {
        for (uint32_t t = 0; t < ms; t += step) {
            plat::AdvanceVirtualClock(step);
            CPxlWindow::StepTimers();
        }
    }

    // The screen's modal run, with `action` run from a timer once it runs.
    static uint32_t RunWith(CPxlWindow& screen, const std::function<void()>& action)
    {
        Helper helper;
        helper.Create(&screen, CRectangulo(0, 0, 1, 1), "", 0, 0, CColor(0u), CColor(0u));
        helper.action = action;
        helper.SetTimer(1, 50);
        const uint32_t result = screen.RunModal(0);
        helper.Close();
        return result;
    }

    // The screen's modal run with one step of the script every 50 ms, each
    // given the window then running modally. Once the steps are spent,
    // whatever still runs modally ends with 1, so a failing script cannot
    // hang.
    static uint32_t RunScript(CPxlWindow& screen, const std::vector<std::function<void(CPxlWindow&)>>& steps)
    {
        return RunScriptOver(screen, steps, [&screen] { return screen.RunModal(0); });
    }
    // The same script over a run that opens its own modal windows (a flow of
    // screens), its timer on `parent`; the run's result.
    static uint32_t RunScriptOver(CPxlWindow& parent, const std::vector<std::function<void(CPxlWindow&)>>& steps,
                                  const std::function<uint32_t()>& run)
    {
        size_t next = 0;
        uint32_t result = 0;
        EveryTick(
            parent,
            [&](CPxlWindow& modal) {
                if (next < steps.size())
                    steps[next++](modal);
                else
                    modal.EndModal(1);
            },
            [&] { result = run(); });
        return result;
    }
    // `run` with `onModal` given, every 50 ms, the window then running
    // modally, from a timer on `parent`. The timer is armed again before each
    // call, so a call that opens a modal window of its own (a message box, a
    // dialog, a screen) still reaches it.
    static void EveryTick(CPxlWindow& parent, const std::function<void(CPxlWindow& modal)>& onModal,
                          const std::function<void()>& run)
    {
        Helper helper;
        helper.Create(&parent, CRectangulo(0, 0, 1, 1), "", 0, 0, CColor(0u), CColor(0u));
        helper.action = [&] {
            helper.SetTimer(1, 50);
            if (CPxlWindow* modal = CPxlWindow::ModalWindow())
                onModal(*modal);
        };
        helper.SetTimer(1, 50);
        run();
        helper.Close();
    }
    // A manager's turn of the team from the start screen on the program's
    // screens, with `onModal` as EveryTick calls it.
    void ManagerTurn(CTeam* team, uint32_t start, const std::function<void(CPxlWindow& modal)>& onModal)
    {
        EveryTick(*main, onModal, [&] {
            CCareerScreens* saved = gCareerScreens;
            gCareerScreens = main;
            RunManagerTurn(team, start, 0);
            gCareerScreens = saved;
        });
    }

    // A manager's turn of the team from the manager menu: the tab (0 TRAINER,
    // 1 FINANCES, 2 MARKET, 3 FOLLOW-UP), its entry for the screen, the step
    // on the screen reached; the turn then ends. True when it was reached.
    template <class Screen>
    bool FromTheMenu(CTeam* team, int tab, const std::function<void(Screen&)>& onScreen)
    {
        bool reached = false;
        int step = 0;
        ManagerTurn(team, 911, [&](CPxlWindow& window) {
            auto* modal = dynamic_cast<CManagerScreen*>(&window);
            if (!modal)
                return;
            if (auto* shown = dynamic_cast<Screen*>(modal)) {
                reached = true;
                onScreen(*shown);
                shown->EndModal(915);
            } else if (step++ == 0) {
                ClickMiddle(modal->Tab(tab));
                for (uint32_t i = 0; i < modal->tabMenuCount; ++i)
                    if (modal->tabMenu[i].CtlId() == Screen::kScreenId)
                        Click(modal->tabMenu[i]);
            } else {
                modal->EndModal(915);
            }
        });
        return reached;
    }

    // A click in the middle of a control (the tabs and the picture buttons
    // hear the mouse only over their picture).
    static void ClickMiddle(CPxlWindow& control)
    {
        const CPunto middle(control.Width() / 2, control.Height() / 2);
        control.Pxl_OnLButtonDown(middle, kMkLButton);
        control.Pxl_OnLButtonUp(middle, kMkLButton);
    }
    static void Click(CPxlWindow& control)
    {
        const CPunto at = HeardPoint(control);
        control.Pxl_OnLButtonDown(at, kMkLButton);
        control.Pxl_OnLButtonUp(at, kMkLButton);
    }

    // A window whose timer 1 runs the action once.
    class Helper : public CPxlWindow {
    public:
        void PxlEvTimer(uint32_t, long) override
        {
            KillTimer(1);
            if (action)
                action();
        }
        std::function<void()> action;
    };
};

// A screen of the id with nothing but its frame.
class FramedScreen : public CManagerScreen {
public:
    explicit FramedScreen(uint32_t id) : id_(id) {}
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t) override
    {
        return CreateFrame(main, id_, team) != 0;
    }

private:
    uint32_t id_;
};
