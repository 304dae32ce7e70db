// The sweep's match states beyond MATCH TYPE on a window without 3D: on a
// machine with a 3D card (scripted: a software and a hardware interface, the
// hardware one with more display modes than its list shows), MATCH TYPE's
// VIEW and the CONFIGURATION it offers, with each device, its mode list
// scrolled, a camera's marker, the sound switched off and on and its driver
// list opened; then the same screen in the virtual competition, with its
// weather and day or night. And VIEW REPLAYS from the main menu with a goal
// kept, with its monitor's locate note and delete question (answered No: the
// goal stays), then its list with the goal's row chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "manager/app/menus/MainMenuScreen.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/matchday/MatchConfigDialog.h"
#include "manager/screens/matchday/MatchTypeDialog.h"
#include "manager/screens/matchday/ReplayGalleryScreen.h"
#include "manager/screens/sweep/SweepSteps.h"
#include "support/GoalFiles.h"
#include "support/Scripted3D.h"

namespace sweep {
namespace {

// The states the visits should show, each named when a step met it.
std::set<std::string> gMatchStatesSeen;

const char* const kMatchStates[] = {
    "MATCH TYPE: VIEW",
    "CONFIGURATION",
    "CONFIGURATION: a software device",
    "CONFIGURATION: a hardware device",
    "CONFIGURATION: the modes scrolled",
    "CONFIGURATION: a camera's marker",
    "CONFIGURATION: sound off",
    "CONFIGURATION: sound on",
    "CONFIGURATION: the sound drivers listed",
    "CONFIGURATION: weather NORMAL",
    "CONFIGURATION: weather RAINY",
    "CONFIGURATION: weather SNOW",
    "CONFIGURATION: a day match",
    "CONFIGURATION: a night match",
    "VIEW REPLAYS: a goal",
    "VIEW REPLAYS: the list",
    "VIEW REPLAYS: a row chosen",
    "VIEW REPLAYS: the locate note",
    "VIEW REPLAYS: the delete question",
    "VIEW REPLAYS: the goal kept after the question",
};

void Met(const std::string& state) { gMatchStatesSeen.insert(state); }

// The hardware card's modes: two more than the list's five rows.
constexpr int kScriptedModes = 7;
constexpr uint32_t kView = 3;
// The goal a 3D match's automatic replays keep, as the match program writes it.
constexpr const char* kKeptGoal = "goles\\goal00.gol";
constexpr uint32_t kNoAnswer = 4;  // the message box's No

// A software and a hardware 3D interface for the sweep's life.
struct ThreeDCard {
    CScriptedInterface<kApiSoftware> software;
    CScriptedInterface<> hardware{{HardwareScript()}};

    static scripted3d::DeviceScript HardwareScript()
    {
        scripted3d::DeviceScript card;
        card.description = "3D card";
        card.modes.clear();
        for (int i = 0; i < kScriptedModes; ++i)
            card.modes.push_back(scripted3d::DeviceScript::Mode(640 + 32 * i, 480, 16));
        return card;
    }
    ~ThreeDCard() { optVirtualMode = 0; }
};

// MATCH TYPE: its type buttons in turn until the type is the one wanted.
Step ChooseType(uint32_t type, const char* state)
{
    return OnShown<CMatchTypeDialog>([type, state](CMatchTypeDialog& s) {
        for (CPxlButtonControl& b : s.typeButtons) {
            if (s.working.matchType == type)
                break;
            if (b.Created() && b.Enabled())
                PressMiddle(b);
        }
        if (s.working.matchType == type && s.configButton.Enabled())
            Met(state);
    });
}

Step OpenConfiguration()
{
    return OnShown<CMatchTypeDialog>([](CMatchTypeDialog& s) {
        if (s.configButton.Enabled())
            PressMiddle(s.configButton);
    });
}

template <class Act>
Step OnConfig(Act act)
{
    return OnShown<CMatchConfigDialog>([act](CMatchConfigDialog& d) {
        Met("CONFIGURATION");
        act(d);
    });
}

// CONFIGURATION's device row k chosen.
Step DeviceRow(int k)
{
    return OnConfig([k](CMatchConfigDialog& d) {
        if (!d.deviceSquares[k].Created())
            return;
        PressMiddle(d.deviceSquares[k]);
        Met(d.working.api >= 2 ? "CONFIGURATION: a hardware device" : "CONFIGURATION: a software device");
    });
}

std::vector<Step> ConfigurationStates()
{
    std::vector<Step> steps;
    for (int k = 0; k < CMatchConfigDialog::kDeviceRows; ++k)
        steps.push_back(DeviceRow(k));
    steps.push_back(OnConfig([](CMatchConfigDialog& d) {
        if (!d.modeBar.Created())
            return;
        PressMiddle(d.modeBar.BtnBR());
        if (d.modeBar.Pos() > 0)
            Met("CONFIGURATION: the modes scrolled");
    }));
    steps.push_back(OnConfig([](CMatchConfigDialog& d) {
        for (CCrossCheckBox& camera : d.cameraSquares)
            if (camera.Created() && camera.value == 3) {
                PressMiddle(camera);
                for (CPxlStaticControl& m : d.markers)
                    if (m.Created() && m.HaveImage(0))
                        Met("CONFIGURATION: a camera's marker");
            }
    }));
    for (int n = 0; n < 2; ++n)
        steps.push_back(OnConfig([](CMatchConfigDialog& d) {
            PressMiddle(d.soundSwitch);
            Met(d.working.soundOn ? "CONFIGURATION: sound on" : "CONFIGURATION: sound off");
        }));
    steps.push_back(OnConfig([](CMatchConfigDialog& d) {
        if (!d.driverPopup.Created() || !d.driverPopup.Enabled())
            return;
        PressMiddle(d.driverPopup);
        if (d.driverPopup.IsOpen())
            Met("CONFIGURATION: the sound drivers listed");
    }));
    // The list's first driver chosen closes it.
    steps.push_back(OnConfig([](CMatchConfigDialog& d) {
        if (d.driverPopup.IsOpen() && d.driverPopup.Item(0))
            PressMiddle(*d.driverPopup.Item(0));
    }));
    return steps;
}

// The virtual competition's weather, each value in turn, and its day or
// night both ways (the match keeps its own: day or night changes it at once).
std::vector<Step> WeatherStates()
{
    std::vector<Step> steps;
    for (int n = 0; n < 3; ++n)
        steps.push_back(OnConfig([](CMatchConfigDialog& d) {
            if (!d.weatherValue.Created())
                return;
            Met(std::string("CONFIGURATION: weather ") + d.weatherValue.GetText());
            PressMiddle(d.weatherValue);
            Met(std::string("CONFIGURATION: weather ") + d.weatherValue.GetText());
        }));
    for (int n = 0; n < 2; ++n)
        steps.push_back(OnConfig([](CMatchConfigDialog& d) {
            if (!d.dayNight.Created())
                return;
            PressMiddle(d.dayNight);
            Met(d.working.nightMatch ? "CONFIGURATION: a night match" : "CONFIGURATION: a day match");
        }));
    return steps;
}

// The gallery's first monitor's buttons.
Step OnMonitor(CPxlButtonControl CGoalMonitor::*button)
{
    return OnShown<CReplayGalleryScreen>([button](CReplayGalleryScreen& s) {
        if (s.goals.count > 0)
            Met("VIEW REPLAYS: a goal");
        CGoalMonitor& monitor = s.monitors[0];
        if (monitor.Created() && monitor.goal && (monitor.*button).Enabled())
            PressMiddle(monitor.*button);
    });
}

} // namespace

std::shared_ptr<void> ScriptedThreeDCard()
{
    gMatchStatesSeen.clear();
    return std::make_shared<ThreeDCard>();
}

std::vector<Visit> MatchConfigVisits()
{
    std::vector<Step> steps = {ChooseType(kView, "MATCH TYPE: VIEW"), OpenConfiguration()};
    for (Step& s : ConfigurationStates())
        steps.push_back(std::move(s));
    // In the virtual competition (a saved career's option: a new career
    // never plays one) the screen has the current match's weather.
    std::vector<Step> virtualSteps = {OnShown<CMatchTypeDialog>([](CMatchTypeDialog&) { optVirtualMode = 1; }),
                                      ChooseType(kView, "MATCH TYPE: VIEW"), OpenConfiguration()};
    for (Step& s : WeatherStates())
        virtualSteps.push_back(std::move(s));
    const Walk backToTheCareer = [](CPxlWindow&) {
        optVirtualMode = 0;
        return false;
    };
    return {{-1, CMatchTypeDialog::kScreenId, std::move(steps)},
            {-1, CMatchTypeDialog::kScreenId, std::move(virtualSteps), backToTheCareer}};
}

std::shared_ptr<void> KeptGoal()
{
    std::filesystem::remove_all("goles");
    EXPECT_TRUE(goalfiles::MakeFolder());
    EXPECT_TRUE(goalfiles::Write(kKeptGoal, goalfiles::File(goalfiles::Goal())));
    return std::shared_ptr<void>(nullptr, [](void*) { std::filesystem::remove_all("goles"); });
}

std::vector<Visit> ReplayGalleryVisits()
{
    const Walk answers = [](CPxlWindow& modal) {
        const std::string title = modal.GetText() ? modal.GetText() : "";
        if (title == "Copying...")
            Met("VIEW REPLAYS: the locate note");
        if (title != "Deleting...")
            return false;
        Met("VIEW REPLAYS: the delete question");
        if (CPxlWindow* no = modal.WindowById(kNoAnswer)) {
            PressMiddle(*no);
            return true;
        }
        return false;
    };
    return {{-1,
             CReplayGalleryScreen::kScreenId,
             {OnMonitor(&CGoalMonitor::locateButton), OnMonitor(&CGoalMonitor::deleteButton),
              OnShown<CReplayGalleryScreen>([](CReplayGalleryScreen& s) {
                  if (plat::FileExists(kKeptGoal) && s.goals.count > 0)
                      Met("VIEW REPLAYS: the goal kept after the question");
                  PressMiddle(s.listButton);
                  if (s.view == CReplayGalleryScreen::EView::kList)
                      Met("VIEW REPLAYS: the list");
              }),
              OnShown<CReplayGalleryScreen>([](CReplayGalleryScreen& s) {
                  if (s.rows[0].Enabled()) {
                      ClickRow(s.rows[0]);
                      if (s.selected)
                          Met("VIEW REPLAYS: a row chosen");
                  }
              })},
             nullptr,
             answers}};
}

std::vector<std::string> MatchStatesUnseen()
{
    std::vector<std::string> unseen;
    for (const char* state : kMatchStates)
        if (!gMatchStatesSeen.count(state))
            unseen.push_back(state);
    return unseen;
}

} // namespace sweep
