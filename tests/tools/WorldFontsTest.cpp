#include <gtest/gtest.h>

#include <filesystem>

#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/Device.h"
#include "support/TempDir.h"
#include "tools/world/Fonts.h"

TEST(WorldFonts, GeneratedFontsAndCursorsLoadThroughTheRegistries) {
    if (!std::filesystem::exists(std::string(world::kDejaVuFolder) + "DejaVuSans.ttf"))
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    TempWorkDir dir;
    ASSERT_TRUE(world::WriteFontsAndCursors("."));
    CPxlFile::InitFiles();
    CMemoryDevice device;
    gDeviceActual = &device;
    PxlInitFontCursor();
    for (const char* name : {"helneb9", "Indust18", "Quillon10", "helncb10", "Helneb9"}) {
        const CPxlFontInfo* f = PxlGetFontInfo(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->kind, 0);
        EXPECT_GT(f->height, 8) << name;
        EXPECT_GT(f->widths[int{'A'}], 3) << name;
        EXPECT_GT(f->TextSize("Manager").cx, f->TextSize("Man").cx);
        EXPECT_NE(f->offsets[int{'A'}], 0);
        EXPECT_GT(f->glyphBytes, 0u);
    }
    EXPECT_STREQ(PxlGetCursorInfo("CurBot1").name, "CURBOT1");
    EXPECT_NE(PxlGetCursorInfo("curbot1").handle, nullptr);
    PxlFreeFontCursor();
    gDeviceActual = nullptr;
    CPxlFile::EndFiles();
}
