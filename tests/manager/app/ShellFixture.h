/*
 * Runs the game's main window without a real display. ShellFixture registers an in-process
 * graphics library around a memory device, loads the API from it and creates the buffers and the
 * main window; TearDown takes this apart in reverse. The script namespace replaces the screens by
 * ones that end with queued answers, so a test fills the queue first and then reads the route
 * taken from the list of shown ids. PlugAll empties this common state at each set-up.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "manager/app/sound/RecordingSound.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/screens/Screens.h"
#include "platform/SharedLibrary.h"
#include "platform/Time.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/ScreenDepth.h"

// Screens that answer by script: each shown screen notes its id and ends
// with the next answer of the queue (915 when it runs out); `onShow` runs
// when a screen is shown.
namespace script {
// Inline variables exist once in the whole program, so the files that include this header work on
// the same queue and list.
inline std::vector<uint32_t> shown;
inline std::deque<uint32_t> answers;
inline std::function<void(uint32_t id)> onShow;

class Screen : public CManagerScreen {
public:
    explicit Screen(uint32_t id) : id_(id) {}
    bool Setup(CManagerMainWindow* main, CTeam*, uint32_t) override
    {
        Create(main, CRectangulo(0, 0, 800, 600), "", 0, id_, CColor(0u), CColor(0u));
        return true;
    }
    void OnShow() override
    {
        shown.push_back(id_);
        if (onShow)
            onShow(id_);
        // The answer is taken when the timer fires, 10 ms later, so onShow can still add one to
        // the queue for this very screen.
        SetTimer(1, 10);
    }
    void PxlEvTimer(uint32_t, long) override
    {
        // The timer is stopped first: a second tick would take the answer meant for the next
        // screen.
        KillTimer(1);
        uint32_t answer = 915;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        EndModal(answer);
    }

private:
    uint32_t id_;
};

// A creator is a plain function without arguments, so the id has to be part of its type.
template <uint32_t Id>
CManagerScreen* Make()
{
    return new Screen(Id);
}

// Every factory id answers by script.
inline void PlugAll()
{
    shown.clear();
    answers.clear();
    onShow = nullptr;
    SetScreenCreator(900, &Make<900>);
    SetScreenCreator(911, &Make<911>);
    SetScreenCreator(923, &Make<923>);
    SetScreenCreator(924, &Make<924>);
    SetScreenCreator(925, &Make<925>);
    SetScreenCreator(926, &Make<926>);
    SetScreenCreator(927, &Make<927>);
    SetScreenCreator(928, &Make<928>);
    SetScreenCreator(942, &Make<942>);
    SetScreenCreator(955, &Make<955>);
    SetScreenCreator(986, &Make<986>);
    SetScreenCreator(975, &Make<975>);
    SetScreenCreator(995, &Make<995>);
    SetScreenCreator(20030, &Make<20030>);
}
inline void UnplugAll()
{
    // This list has to match the ids in PlugAll; one left out would keep its scripted creator
    // after the test.
    for (uint32_t id : {900u, 911u, 923u, 924u, 925u, 926u, 927u, 928u, 942u, 955u, 975u, 986u, 995u, 20030u})
        SetScreenCreator(id, nullptr);
    onShow = nullptr;
}
} // namespace script

// The game's main window over an 800 x 600 32-bit memory device, on a
// virtual clock, with scripted screens.
class ShellFixture : public testing::Test {
protected:
    static constexpr const char* kPlugin = "shellvane.dll";
    static inline CDevice* device_ = nullptr;
    // The library's entry points are static functions without a fixture to refer to, so they reach
    // the device through device_.
    static CDevice* Create(int) { return device_; }
    static int Count() { return 1; }
    // Clears the caller's pointer and deletes nothing, since the device is a member of the
    // fixture.
    static void Destroy(CDevice** d) { *d = nullptr; }
    static const char* Describe(int) { return "memory"; }

    void SetUp() override
    {
        RegisterScreens();
        plat::UseVirtualClock(1000);
        device_ = &device;
        plat::RegisterInProcessLibrary(kPlugin, {{"CrearDevice", reinterpret_cast<void*>(&Create)},
                                                 {"NumeroDispositivos", reinterpret_cast<void*>(&Count)},
                                                 {"DestruirDevice", reinterpret_cast<void*>(&Destroy)},
                                                 {"DescripcionDispositivo", reinterpret_cast<void*>(&Describe)}});
        ASSERT_TRUE(api.Load(kPlugin, false));
        CPxlMainWindow::m_pApiActual = &api;
        gDeviceActual = &device;
        ASSERT_TRUE(device.SetModeByIndex(2));
        // Read before the depth is changed, for TearDown to put back.
        savedDepth = PxlGetDepth();
        PxlSetDepth(kDepth32);
        PxlSetWidth(800);
        PxlSetHeight(600);
        ASSERT_TRUE(CPxlWindow::screenBack.CreateBackBuffer());
        ASSERT_TRUE(CPxlWindow::screen.CreateBackBuffer());
        CPxlWindow::paused = false;
        CPxlWindow::EnableOpenModes(false);
        main = new CManagerMainWindow(&sound);
        main->Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0x4004, 0, CColor(0u), CColor(0u));
        main->buffer = &CPxlWindow::screenBack;
        sound.devices = 0;
        script::PlugAll();
    }
    void TearDown() override
    {
        script::UnplugAll();
        // The main window goes first, while its buffers, the API and the device still exist.
        delete main;
        CPxlWindow::ClearTimers();
        CPxlWindow::screenBack.Destroy();
        CPxlWindow::screen.Destroy();
        // These pointers are static and would otherwise carry destroyed windows into the next
        // test.
        CPxlWindow::modalWindow = nullptr;
        CPxlWindow::focusWindow = nullptr;
        CPxlWindow::mouseWindow = nullptr;
        CPxlWindow::lastPointWindow = nullptr;
        CPxlWindow::paused = true;
        CPxlWindow::EnableOpenModes(true);
        api.Destroy();
        CPxlMainWindow::m_pApiActual = nullptr;
        plat::UnregisterInProcessLibrary(kPlugin);
        device.Release();
        gDeviceActual = nullptr;
        PxlSetDepth(savedDepth);
        plat::UseRealClock();
    }

    // Members are destroyed in reverse order, so the device outlives the API that uses it.
    CMemoryDevice device;
    CPxl_API api;
    RecordingSound sound;
    CManagerMainWindow* main = nullptr;
    uint32_t savedDepth = 0;
};
