/*
 * Loads the device module as a program would, draws a pattern into its back buffer and compares
 * what the X server shows with the same pattern kept in memory.
 */
#include <gtest/gtest.h>

#include "support/SdlWindowMain.h"

#if defined(PXL_HAVE_SDL2) && defined(PXL_HAVE_X11)
#include "support/XvfbScreen.h"
#include "platform/DisplayModes.h"
#include "platform/HostWindow.h"
#include "pxlkit/gui/Pxl_API.h"

namespace {

// The window is created under this title and later looked up by it, so both uses must share the
// one string.
constexpr const char* kTitle = "blitvane xvfb check";

struct Quiet : plat::EventSink {
    void OnCreate(HWND) override {}
    void OnEvent(const plat::Event&) override {}
};

// The library's loader takes the module from its file; a pattern drawn into
// the device's back buffer shows in the SDL window.
TEST(BlitvaneWindow, TheLoadedDeviceShowsItsBackBuffer) {
    Quiet sink;
    HWND window = plat::CreateHostWindow(plat::RECT{0, 0, 800, 600}, kTitle, &sink);
    ASSERT_NE(window, nullptr);
    // The window is passed through a static member, so it is set before the module is loaded and a
    // device requested.
    CPxl_API::hostWindow = window;
    CPxl_API api;
    ASSERT_TRUE(api.Load("blitvane.dll", false));
    CDevice* device = api.GetDevice(0);
    ASSERT_NE(device, nullptr);
    TModeInfo mode;
    mode.pixel = plat::kPixel565;
    mode.width = 800;
    mode.height = 600;
    ASSERT_TRUE(device->SetMode(&mode));

    std::vector<uint16_t> frame(800 * 600);
    TSurfDesc back;
    ASSERT_TRUE(device->LockSurface(device->GetBackBuffer(), &back));
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            // Red runs 0 to 31 across and green 0 to 63 down, so misplaced rows or columns show.
            // At (799, 599) blue is 1398 / 4 & 31 = 29, and the pixel is 0xFFFD.
            const uint16_t p = static_cast<uint16_t>((x * 31 / 799) << 11 | (y * 63 / 599) << 5 | ((x + y) / 4 & 31));
            frame[static_cast<size_t>(y * 800 + x)] = p;
            std::memcpy(back.pixels + y * back.pitch + x * 2, &p, 2);
        }
    device->UnlockSurface(device->GetBackBuffer());
    xvfb::Pump(200);
    ASSERT_TRUE(device->Present());
    xvfb::Pump(100);

    const unsigned long id = xvfb::WindowId(kTitle);
    ASSERT_NE(id, 0u) << "the window was not found";
    const std::string rgb = xvfb::ReadBack(id);
    ASSERT_EQ(rgb.size(), 800u * 600u * 3u);
    EXPECT_EQ(xvfb::Mismatches(rgb, frame), 0);

    // The device goes first and the static pointer is cleared next, so neither outlives the
    // window.
    api.Destroy();
    CPxl_API::hostWindow = nullptr;
    plat::DestroyHostWindow(window);
}

} // namespace
#endif

// Stands outside the condition, so the program still links when SDL2 or X11 is absent and the test
// is left out.
int main(int argc, char** argv) { return SdlWindowTestMain(argc, argv); }
