#pragma once
#include "DrawFixture.h"
#include "pxlkit/gui/ScreenDepth.h"

// A memory device with the screen depth at 32 bits: surfaces made at the
// screen depth read back as 0x00RRGGBB.
class Depth32Fixture : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        saved = PxlGetDepth();
        PxlSetDepth(kDepth32);
    }
    void TearDown() override {
        PxlSetDepth(saved);
        DrawFixture::TearDown();
    }
    uint32_t saved = 0;
};
