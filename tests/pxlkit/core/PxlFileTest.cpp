/*
 * Checks file access through the thread's file manager: existence tests, the in-memory CPxlFile
 * and the stream-style tfichero. The fixture starts the manager before each test and ends it
 * afterwards, with files written into a temporary working directory. Paths use backslashes and may
 * differ in case from the names on disk. A relative file name can also be found under the
 * alternative root set by PxlSetAltPath.
 */
#include <gtest/gtest.h>

#include <string>

#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/FileManager.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/PxlFile.h"
#include "support/TempDir.h"

namespace {

// The thread's file manager for the length of a test.
class PxlFiles : public ::testing::Test {
protected:
    void SetUp() override { CPxlFile::InitFiles(); }
    void TearDown() override
    {
        CPxlFile::EndFiles();
        // The alternative path outlives the manager, so it must be cleared here or the next test
        // would start with it.
        PxlSetAltPath("");
    }
    // As a member it is built before SetUp and destroyed after TearDown, so the directory exists
    // for the manager's whole life.
    TempWorkDir dir_;
};

TEST_F(PxlFiles, NoCdRomAndNoSetPathMeanNoAlternativeRoot)
{
    EXPECT_STREQ(PxlAltPath(), "");
    EXPECT_EQ(Pxl_Tmx_FileManager()->GetExtraPath(1), nullptr);
    EXPECT_EQ(PxlExistsFile(""), 0);
    EXPECT_EQ(PxlExistsDir(""), 0);
}

TEST_F(PxlFiles, AltPathBecomesRootOneAtOnceAndOutlivesTheManager)
{
    TempWorkDir::Write("cd/DBDAT/TEXTOS/PAISES.30", "paises");
    // The file lies under cd, which is not yet a root, so the same name fails here and succeeds
    // once the path is set.
    EXPECT_EQ(PxlExistsFile("dbdat\\textos\\paises.30"), 0);
    PxlSetAltPath("cd\\");
    EXPECT_STREQ(Pxl_Tmx_FileManager()->GetExtraPath(1), "cd\\");
    EXPECT_EQ(PxlExistsFile("dbdat\\textos\\paises.30"), 1);
    EXPECT_TRUE(CMvFile::ExisteFichero("dbdat\\textos\\paises.30"));
    CPxlFile::EndFiles();
    CPxlFile::InitFiles();
    EXPECT_STREQ(PxlAltPath(), "cd\\");
    EXPECT_EQ(PxlExistsFile("dbdat\\textos\\paises.30"), 1);
    EXPECT_EQ(PxlExistsDir("cd\\dbdat"), 1);
    EXPECT_EQ(PxlExistsDir("dbdat"), 0);   // never under the roots
}

TEST_F(PxlFiles, ReadersOpenThroughTheThreadManager)
{
    TempWorkDir::Write("cd/save/partido.dat", "111");
    PxlSetAltPath("cd\\");
    CMvReadBinaryFile r;
    // A reader built without arguments takes the current thread's manager, so InitFiles must have
    // run first.
    EXPECT_EQ(r.manager, Pxl_Tmx_FileManager());
    ASSERT_TRUE(r.Open("save\\partido.dat"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.start), r.size), "111");
}

TEST_F(PxlFiles, MissingFileThrowsNotFoundWithItsName)
{
    CPxlFile f;
    try {
        f.Open("WinFonts\\Arial.FNT");
        FAIL() << "no exception";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, -65535);
        // The exception text is the requested name, with its case and backslashes unchanged.
        EXPECT_STREQ(e.text, "WinFonts\\Arial.FNT");
    }
}

TEST_F(PxlFiles, CursorMovesAreClampedToTheBlock)
{
    TempWorkDir::Write("dat/tabla.bin", std::string("\x01\x02\x03\x04\xFE\xFF", 6));
    CPxlFile f("dat\\tabla.bin");
    EXPECT_EQ(f.length, 6);
    EXPECT_STREQ(f.FilePath(), "dat\\");
    EXPECT_EQ(f.GetLong(), 0x04030201);
    // Values are little-endian and signed: bytes FE FF form 0xFFFE, which is -2.
    EXPECT_EQ(f.GetShort(), -2);
    EXPECT_TRUE(f.IsEOF());
    EXPECT_TRUE(f.Move(0));
    // A move outside the block returns false but still moves the cursor to the nearest end.
    EXPECT_FALSE(f.Move(7));
    EXPECT_EQ(f.cursor, f.data + 6);
    EXPECT_FALSE(f.MoveRel(-10));
    EXPECT_EQ(f.cursor, f.data);
    EXPECT_TRUE(f.MoveRel(5));
    // The * operator gives the bytes left, 6 - 5 = 1.
    EXPECT_EQ(*f, 1);
    EXPECT_EQ(f.GetLong(), 0xFF);   // what lies past the end reads as 0
    EXPECT_TRUE(f.IsEOF());
    uint8_t buf[4] = {9, 9, 9, 9};
    EXPECT_FALSE(f.Read(buf, 4));
    // A failed read clears the buffer instead of leaving the old 9.
    EXPECT_EQ(buf[0], 0);

    // The last two arguments select a start and a length, so only 3 of the 6 bytes belong to this
    // file.
    CPxlFile g("DAT\\TABLA.BIN", 0, 3);
    EXPECT_EQ(g.length, 3);
    g.Close();
    EXPECT_EQ(g.data, nullptr);
    EXPECT_STREQ(g.FilePath(), "");
}

TEST_F(PxlFiles, StreamSeekFromAnyOtherOriginCountsFromTheStart)
{
    TempWorkDir::Write("anim.flc", "0123456789");
    tfichero t;
    ASSERT_TRUE(t.streamfopen("anim.flc", "rb"));
    EXPECT_EQ(t.streamfseek(4, 0), 1);
    EXPECT_EQ(t.streamfseek(2, 2), 1);
    EXPECT_EQ(t.streamftell(), 8);   // bytes left, not the position
    // Origin 1 is relative: from position 2 it goes to 5. Origin 2 above counted from the start,
    // leaving 10 - 2 = 8 bytes.
    EXPECT_EQ(t.streamfseek(3, 1), 1);
    char buf[8] = {};
    // The result counts bytes, not items. The next read wants 2 bytes with 1 left and delivers
    // none.
    EXPECT_EQ(t.streamfread(buf, 2, 2), 4u);
    EXPECT_STREQ(buf, "5678");
    EXPECT_EQ(t.streamfread(buf, 1, 2), 0u);
    EXPECT_EQ(t.streamclose(), 0);
}

} // namespace
