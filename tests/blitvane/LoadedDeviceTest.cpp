/*
 * Checks the whole path from loading the module to the shown picture: the loader creates the
 * device, two quads go through a scene, and the pixels are read from the present target rather
 * than the back buffer.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "platform/Direct3D.h"
#include "platform/DisplayModes.h"
#include "platform/headless/Headless.h"
#include "pxlkit/gui/Pxl_API.h"

namespace {

// The built module, loaded by the library's loader for 3D on a headless
// window, draws two overlapping quads, the second translucent and textured.
TEST(LoadedDevice, DrawsAnOpaqueAndATranslucentQuad) {
    plat::headless::MemoryPresentTarget target;
    HWND__ window;
    window.present = &target;
    // The host window is a static member, so it is set before the load and cleared at the end; the
    // window it points to lives only in this test.
    CPxl_API::hostWindow = &window;
    CPxl_API api;
    ASSERT_TRUE(api.Load("blitvane.dll", true));
    CDevice* device = api.GetDevice(0);
    ASSERT_TRUE(device->SetModeByIndex(0));  // 640 x 480 5-6-5
    ASSERT_TRUE(device->BeginScene());

    // Two triangles share the diagonal from corner 0 to corner 2, both clockwise on screen, the
    // winding that culling keeps.
    const uint16_t quad[6] = {0, 1, 2, 0, 2, 3};
    auto corners = [](float l, float t, float r, float b, uint32_t colour) {
        return std::array<D3DTLVERTEX, 4>{D3DTLVERTEX{l, t, 0, 0.5f, colour, 0, 0, 0},
                                          D3DTLVERTEX{r, t, 0, 0.5f, colour, 0, 1, 0},
                                          D3DTLVERTEX{r, b, 0, 0.5f, colour, 0, 1, 1},
                                          D3DTLVERTEX{l, b, 0, 0.5f, colour, 0, 0, 1}};
    };
    const auto red = corners(100, 100, 300, 300, 0xF800);
    ASSERT_TRUE(device->DrawPrimitive(0, 282, red.data(), 4, quad, 6, sizeof(D3DTLVERTEX)));

    TSurfDesc desc;
    desc.width = desc.height = 8;
    desc.pixel = plat::kPixel565;
    const TSurfHandle blue = device->CreateTexture(&desc, 0, 0);
    TSurfDesc texels;
    ASSERT_TRUE(device->LockSurface(blue, &texels));
    // Low byte first, the bytes 1F 00 make the texel 0x001F, full blue in 5-6-5.
    for (int i = 0; i < 64; ++i) texels.pixels[2 * i] = 0x1F, texels.pixels[2 * i + 1] = 0;
    device->UnlockSurface(blue);
    ASSERT_TRUE(device->SetTexture(blue));
    device->SetTranslucency(true);
    // The vertex colour is 0, so the blue can come only from the texture.
    const auto glass = corners(200, 200, 400, 400, 0);
    ASSERT_TRUE(device->DrawPrimitive(0, 282, glass.data(), 4, quad, 6, sizeof(D3DTLVERTEX)));
    // The glass quad is already queued with translucency on, so switching it off before the scene
    // ends does not change it.
    device->SetTranslucency(false);
    ASSERT_TRUE(device->EndScene());
    ASSERT_TRUE(device->Present());

    EXPECT_EQ(target.PixelAt(150, 150), 0xF800u);  // red alone
    // Red 31 halves to 15 (0x7800) and blue 31 to 15 (0x000F); their sum is 0x780F. The point lies
    // in the overlap, 200 to 300 both ways.
    EXPECT_EQ(target.PixelAt(250, 250), 0x780Fu);  // blue over red, halved and added
    EXPECT_EQ(target.PixelAt(350, 350), 0x000Fu);  // blue over black
    EXPECT_EQ(target.PixelAt(50, 50), 0u);
    EXPECT_EQ(target.PixelAt(450, 250), 0u);
    // The device goes while the window and target it was given still exist.
    api.Destroy();
    CPxl_API::hostWindow = nullptr;
}

} // namespace
