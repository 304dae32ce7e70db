#pragma once
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "pxlkit/engine3d/Camera.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "support/RecordingDevice.h"
#include "support/TempDir.h"

// A draw context on the back buffer of a recording device in 5-6-5, with the
// viewport on the whole buffer and a virtual clock at 1,000 ms.
class Scene3D : public testing::Test {
protected:
    void SetUp() override {
        savedDepth = PxlGetDepth();
        PxlSetDepth(kDepth565);
        plat::UseVirtualClock(1000);
        Start(600, 600);
        // A frame settles what earlier contexts left pending.
        context.BeginScene(CPxl3DCamera());
        context.EndScene();
        device.Forget();
    }
    void TearDown() override {
        context.Destroy();
        gDeviceActual = nullptr;
        plat::UseRealClock();
        PxlSetDepth(savedDepth);
    }

    // The context on the back buffer of a w x h mode.
    void Start(int w, int h) {
        context.Destroy();
        TModeInfo mode;
        Depth2Desc(kDepth565, mode.pixel);
        mode.width = w;
        mode.height = h;
        ASSERT_TRUE(device.SetMode(&mode));
        device.viewport.width = w;
        device.viewport.height = h;
        gDeviceActual = &device;
        ASSERT_TRUE(context.CreateBackBuffer());
    }

    // A camera at `eye` looking along x.
    static CPxl3DCamera LookingAlongX(const C3DPoint& eye) {
        CPxl3DCamera c;
        c.SetPosition(eye);
        c.SetDirection(ANGLE(), ANGLE(), ANGLE());
        return c;
    }

    TempWorkDir dir;
    CRecordingDevice device;
    CPxlDrawContext context;
    uint32_t savedDepth = 0;
};
