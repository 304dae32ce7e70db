#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "WorldShellFixture.h"
#include "manager/app/CareerScreens.h"
#include "manager/app/ManagerScreen.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "platform/Time.h"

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
    // given the window then running modally. The timer is armed again before
    // a step, so a step that opens a modal window of its own (a message box,
    // a dialog) still reaches it. Once the steps are spent, whatever still
    // runs modally ends with 1, so a failing script cannot hang.
    static uint32_t RunScript(CPxlWindow& screen, const std::vector<std::function<void(CPxlWindow&)>>& steps)
    {
        return RunScriptOver(screen, steps, [&screen] { return screen.RunModal(0); });
    }
    // The same script over a run that opens its own modal windows (a flow of
    // screens), its timer on `parent`; the run's result.
    static uint32_t RunScriptOver(CPxlWindow& parent, const std::vector<std::function<void(CPxlWindow&)>>& steps,
                                  const std::function<uint32_t()>& run)
    {
        Helper helper;
        size_t next = 0;
        helper.Create(&parent, CRectangulo(0, 0, 1, 1), "", 0, 0, CColor(0u), CColor(0u));
        helper.action = [&] {
            helper.SetTimer(1, 50);
            CPxlWindow* modal = CPxlWindow::ModalWindow();
            if (next < steps.size() && modal)
                steps[next++](*modal);
            else if (modal)
                modal->EndModal(1);
        };
        helper.SetTimer(1, 50);
        const uint32_t result = run();
        helper.Close();
        return result;
    }

    // A manager's turn of the team from the manager menu: the tab (0 TRAINER,
    // 1 FINANCES, 2 MARKET, 3 FOLLOW-UP), its entry for the screen, the step
    // on the screen reached; the turn then ends. True when it was reached.
    template <class Screen>
    bool FromTheMenu(CTeam* team, int tab, const std::function<void(Screen&)>& onScreen)
    {
        bool reached = false;
        int step = 0;
        Helper helper;
        helper.Create(main, CRectangulo(0, 0, 1, 1), "", 0, 0, CColor(0u), CColor(0u));
        helper.action = [&] {
            helper.SetTimer(1, 50);
            auto* modal = dynamic_cast<CManagerScreen*>(CPxlWindow::ModalWindow());
            if (!modal)
                return;
            if (auto* shown = dynamic_cast<Screen*>(modal)) {
                reached = true;
                onScreen(*shown);
                shown->EndModal(915);
            } else if (step++ == 0) {
                // The tabs hear the mouse only over their picture.
                CFrameButton& tabButton = modal->Tab(tab);
                const CPunto middle(tabButton.Width() / 2, tabButton.Height() / 2);
                tabButton.Pxl_OnLButtonDown(middle, kMkLButton);
                tabButton.Pxl_OnLButtonUp(middle, kMkLButton);
                for (uint32_t i = 0; i < modal->tabMenuCount; ++i)
                    if (modal->tabMenu[i].CtlId() == Screen::kScreenId)
                        Click(modal->tabMenu[i]);
            } else {
                modal->EndModal(915);
            }
        };
        helper.SetTimer(1, 50);
        CCareerScreens* saved = gCareerScreens;
        gCareerScreens = main;
        RunManagerTurn(team, 911, 0);
        gCareerScreens = saved;
        helper.Close();
        return reached;
    }

    static void Click(CPxlWindow& control)
    {
        control.Pxl_OnLButtonDown(CPunto(1, 1), kMkLButton);
        control.Pxl_OnLButtonUp(CPunto(1, 1), kMkLButton);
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
