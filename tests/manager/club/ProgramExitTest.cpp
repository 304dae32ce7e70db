#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/SampleWorld.h"
#include "support/TempDir.h"
#include "tools/world/Load.h"

// A program that ends with the world loaded: the tables are freed by the
// static destructors, after or before the file layer's own statics.
TEST(ProgramExit, EndingWithTheTablesLoadedExitsCleanly)
{
    TempWorkDir dir;
    ASSERT_TRUE(sample::CopyWorld());
    // The career's folder, where the statistics store keeps its working files.
    std::filesystem::create_directories("save/actual");
    EXPECT_EXIT(
        {
            world::LoadTables();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
