/*
 * Opens a scene on a 3D device before the test body runs and gives the tests short ways to submit
 * triangles and read pixels back. Draw takes world-space points and DrawScreen takes finished
 * screen vertices; both only queue triangles, so a test calls FlushScene before it looks at the
 * result with Pixel. Texture and the device's state setters affect the draws that come after them.
 */
#pragma once
#include <vector>

#include "DeviceFixture.h"
#include "platform/Direct3D.h"

// A device started for 3D on a 640 x 480 5-6-5 mode, in a scene; camera space
// equals world space until a camera is set, projected about (320, 240).
struct Fixture3D : DeviceFixture {
    struct Xyz {
        float x, y, z;
    };
    void SetUp() override {
        ASSERT_TRUE(device.Init(true, 2, 0, &window));
        const TModeInfo mode = Mode(640, 480, plat::kPixel565);
        ASSERT_TRUE(device.SetMode(&mode));
        ASSERT_TRUE(device.BeginScene());
    }
    // X is the depth axis: with the camera unset, {10, 5, -2.5} lands at x = 320 - 256 * 5 / 10 =
    // 192 and y = 240 + 256 * 2.5 / 10 = 304.
    bool Draw(const std::vector<Xyz>& points, const std::vector<uint16_t>& indices) {
        return device.DrawPrimitive(0, VF_XYZ, points.data(), static_cast<int>(points.size()), indices.data(),
                                    static_cast<int>(indices.size()), sizeof(Xyz));
    }
    // The colour is a raw 16-bit pixel in the low half, not RGB, and rhw is the depth from 0 (far)
    // to 1 (near plane).
    static D3DTLVERTEX Screen(float x, float y, float rhw = 0.5f, uint32_t color = 0, float u = 0, float v = 0) {
        return D3DTLVERTEX{x, y, 0.0f, rhw, color, 0, u, v};
    }
    bool DrawScreen(const std::vector<D3DTLVERTEX>& vertices) {
        // Indices simply count up, so three vertices in a row make one triangle and none are
        // shared.
        std::vector<uint16_t> indices(vertices.size());
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint16_t>(i);
        return device.DrawPrimitive(0, 282, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                    static_cast<int>(indices.size()), sizeof(D3DTLVERTEX));
    }
    // A 16-bit texture of one colour, made current.
    TSurfHandle Texture(int width, int height, uint16_t texel, uint32_t key = kNoColorKey) {
        TSurfDesc desc;
        desc.width = width, desc.height = height, desc.pixel = plat::kPixel565, desc.colorKey = key;
        const TSurfHandle t = device.CreateTexture(&desc, 0, 0);
        TSurfDesc locked;
        EXPECT_TRUE(device.LockSurface(t, &locked));
        for (int i = 0; i < width * height; ++i) std::memcpy(locked.pixels + 2 * i, &texel, 2);
        device.UnlockSurface(t);
        EXPECT_TRUE(device.SetTexture(t));
        return t;
    }
    uint16_t Pixel(int x, int y) {
        TSurfDesc back;
        device.LockSurface(device.GetBackBuffer(), &back);
        uint16_t v;
        // Rows are stepped by the locked pitch, and two bytes a pixel hold only for the 16-bit
        // mode set above.
        std::memcpy(&v, back.pixels + y * back.pitch + x * 2, 2);
        device.UnlockSurface(device.GetBackBuffer());
        return v;
    }
    void Clear(uint16_t pixel) {
        const CRectangulo all(0, 0, 640, 480);
        device.FillSurfaceRect(device.GetBackBuffer(), &all, pixel);
    }
};
