#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/SampleWorld.h"
#include "support/TempDir.h"
#include "tools/world/Load.h"

// A program that ends with the world loaded: the tables are freed by the
// static destructors, after or before the file layer's own statics, and the
// statistics store's working files are deleted through the path look-up then.
TEST(ProgramExit, EndingWithTheTablesLoadedExitsCleanlyAndDeletesTheWorkingFiles)
{
    TempWorkDir dir;
    ASSERT_TRUE(sample::CopyWorld());
    std::filesystem::create_directories("save/actual");
    EXPECT_EXIT(
        {
            world::LoadTables();
            // Loading empties the store; a career's weeks write these again.
            for (const char* name : {"save/actual/estpart.dat", "save/actual/esttemp.dat"})
                std::ofstream(name) << "a career's statistics";
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(std::filesystem::exists("save/actual/estpart.dat"));
    EXPECT_FALSE(std::filesystem::exists("save/actual/esttemp.dat"));
}
