#pragma once
#include <gtest/gtest.h>

#include "support/SampleWorld.h"
#include "support/TempDir.h"
#include "tools/world/Load.h"

// A test suite that copies the sample world once into a temporary working
// folder and loads it as a career does; the tables are freed after the suite.
class WorldSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SetUpWorld(false); }
    // The world with the fonts and cursors too (makefonts' files).
    static void SetUpWorld(bool withFonts)
    {
        dir = new TempWorkDir;
        ASSERT_TRUE(sample::CopyWorld(".", withFonts));
        world::LoadTables();
    }
    static void TearDownTestSuite()
    {
        world::FreeTables();
        delete dir;
        dir = nullptr;
    }
    static inline TempWorkDir* dir = nullptr;
};
