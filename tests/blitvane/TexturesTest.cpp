#include <gtest/gtest.h>

#include <cstring>

#include "Fixture3D.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/Device.h"

namespace {

struct DeviceTextures : Fixture3D {
    void SetUp() override {
        Fixture3D::SetUp();
        gDeviceActual = &device;
    }
    void TearDown() override { gDeviceActual = nullptr; }
};

} // namespace

// The device offers the screen's format alone, without alpha: an 8-bit
// picture becomes a 5-6-5 texture at its selection and the alpha operations
// leave it as it is.
TEST_F(DeviceTextures, PicturesTakeTheScreenFormatAndGetNoAlpha) {
    const CLista<TPixelDesc>& formats = device.GetTextureFormats();
    ASSERT_EQ(formats.count, 1);
    EXPECT_EQ(formats.items[0].alphaMask, 0u);
    CPxl3DTexture t("t"), alpha("a");
    ASSERT_TRUE(t.Create(4, 4, kDepth8, 0, 0, nullptr, TUsoTextura{}));
    ASSERT_TRUE(alpha.Create(4, 4, kDepth8, 0, kNoColorKey, nullptr, TUsoTextura{}));
    t.SetTo();
    EXPECT_EQ(t.Depth(), kDepth565);
    EXPECT_EQ(device.GetTexture(), t.Handle());
    const TSurfHandle handle = t.Handle();
    t.ColorKeyToAlphaChannel();
    t.SetAlphaChannel(alpha, true);
    t.ConvertToAlpha(alpha, true);
    t.ConvertToAlpha(CColor(1, 2, 3), false);
    EXPECT_EQ(t.Handle(), handle);
    EXPECT_EQ(t.Depth(), kDepth565);
}
