/*
 * Tests the database archives from writing a file to finding it again in the per-thread cache.
 * CQvxArchiveWriter or hand-built bytes supply the files in a temporary working directory,
 * OpenArchive checks and caches them, and ReleaseArchive drops them. A thread needs its cache
 * before it can open anything, so the fixture creates one for each test and drops it afterwards.
 * Damaged files must give null, name their problem and leave the cache unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "RecordBytes.h"
#include "manager/database/Archive.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/PxlFile.h"
#include "support/TempDir.h"

namespace {

// Header and directory of one entry pointing at `offset`/`size`, then data.
std::string OneEntryArchive(uint32_t offset, uint32_t size, const std::string& data = "DATA")
{
    // The header takes 8 + 3 * 4 = 20 bytes and the entry 4 + 1 + 1 + 4 + 4 = 14, so the data
    // begins at 34. An intact archive with the default data is therefore OneEntryArchive(34, 4),
    // 38 bytes long.
    return "MvFIv1.0" + U32(0) + U32(0) + U32(1) + U32(7) + std::string(1, '\x01') + "n" + U32(offset) +
           U32(size) + data;
}

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories("dbdat");
        CArchiveCache::CreateForThread();
    }
    // TearDown runs before the fixture's members are destroyed, so the cache goes while the
    // temporary directory still exists.
    void TearDown() override { CArchiveCache::DropForThread(); }
    int Cached() const { return CArchiveCache::ForThread()->archives.count; }

    TempWorkDir dir;
};

} // namespace

TEST_F(ArchiveTest, WriterOutputReadsBackEntryByEntry)
{
    CQvxArchiveWriter writer;
    writer.SetHeader(7, 8);
    writer.BeginRecord(1, "alpha").Write("one", 3);
    writer.BeginRecord(5, nullptr); // empty name, empty data
    writer.BeginRecord(9, "Gamma").WriteDWORD(0x01020304);
    ASSERT_TRUE(writer.Finish("dbdat\\test.qvx"));

    CQvxArchive* a = OpenArchive("dbdat\\test.qvx");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->headerA, 7u);
    EXPECT_EQ(a->headerB, 8u);
    ASSERT_EQ(a->GetCount(), 3);
    const CQvxEntry* e = a->entries.items;
    EXPECT_EQ(e[0].id, 1u);
    // Names are stored in upper case, whatever the writer was given.
    EXPECT_STREQ(e[0].name, "ALPHA");
    ASSERT_EQ(e[0].size, 3u);
    EXPECT_EQ(std::memcmp(e[0].data, "one", 3), 0);
    EXPECT_EQ(e[1].id, 5u);
    // An empty name reads back as null, not as an empty string.
    EXPECT_EQ(e[1].name, nullptr);
    EXPECT_EQ(e[1].size, 0u);
    EXPECT_STREQ(e[2].name, "GAMMA");
    ASSERT_EQ(e[2].size, 4u);
    // The number is stored with its low byte first, so 0x01020304 begins with 0x04.
    EXPECT_EQ(e[2].data[0], 0x04);
    EXPECT_EQ(e[2].data + 4, a->view + a->fileSize); // the last record ends the file
}

TEST_F(ArchiveTest, NameInAnyCaseFindsTheSameOpenArchive)
{
    CQvxArchiveWriter writer;
    writer.BeginRecord(1, "x");
    ASSERT_TRUE(writer.Finish("dbdat\\eq99030.qvx"));
    CQvxArchive* upper = OpenArchive("DBDAT\\EQ99030.QVX");
    ASSERT_NE(upper, nullptr);
    EXPECT_STREQ(upper->name, "DBDAT\\EQ99030.QVX");
    // The path is turned to upper case before the lookup, so both spellings lead to one cached
    // archive and the same pointer.
    EXPECT_EQ(OpenArchive("dbdat\\eq99030.qvx"), upper);
    EXPECT_EQ(Cached(), 1);
    // Releasing a name that is not cached changes nothing.
    ReleaseArchive("dbdat\\nothere.qvx");
    EXPECT_EQ(Cached(), 1);
    ReleaseArchive("dbdat\\Eq99030.qvx");
    // Two opens and one release leave nothing cached: opens are not counted, so a release ends the
    // archive for every holder of the pointer.
    EXPECT_EQ(Cached(), 0);
}

TEST_F(ArchiveTest, CacheKeepsArchivesSortedByName)
{
    // Opened out of order, so the sorting has to come from the cache and not from the order of the
    // calls.
    for (const char* name : {"dbdat\\c.qvx", "dbdat\\a.qvx", "dbdat\\b.qvx"}) {
        CQvxArchiveWriter writer;
        writer.BeginRecord(1, "x");
        ASSERT_TRUE(writer.Finish(name));
        ASSERT_NE(OpenArchive(name), nullptr);
    }
    const CLista<CQvxArchive*>& list = CArchiveCache::ForThread()->archives;
    ASSERT_EQ(list.count, 3);
    EXPECT_STREQ(list.items[0]->name, "DBDAT\\A.QVX");
    EXPECT_STREQ(list.items[1]->name, "DBDAT\\B.QVX");
    EXPECT_STREQ(list.items[2]->name, "DBDAT\\C.QVX");
    // Opening a cached name again must find the entry in its sorted place and not add another.
    EXPECT_EQ(OpenArchive("dbdat\\b.qvx"), list.items[1]);
}

TEST_F(ArchiveTest, EmptyDirectoryOpens)
{
    // The 20 header bytes alone make a valid archive when the count is 0.
    TempWorkDir::Write("dbdat/empty.qvx", "MvFIv1.0" + U32(1) + U32(2) + U32(0));
    CQvxArchive* a = OpenArchive("dbdat\\empty.qvx");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetCount(), 0);
}

TEST_F(ArchiveTest, DamagedArchivesAreRefusedWithTheirProblemAndNotCached)
{
    const std::string good = OneEntryArchive(34, 4);
    constexpr const char* kPastTheEnd = "the directory runs past the end of the file";
    constexpr const char* kDataBeyond = "the directory names data beyond the end of the file";
    // Two entries, ids 7 then 3, both naming the same four bytes.
    const std::string descending = "MvFIv1.0" + U32(0) + U32(0) + U32(2) + U32(7) + std::string(1, '\0') + U32(46) +
                                   U32(4) + U32(3) + std::string(1, '\0') + U32(46) + U32(4) + "DATA";
    // Each case differs from a valid archive in one respect. A size of 5 at offset 34 ends at 39,
    // one byte past the 38 in the file; a cut at 26 ends the directory right after the name; in
    // the last case both entries point at valid data at 20 + 2 * 13 = 46, so only the id order is
    // wrong.
    const struct {
        const char* what;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"magic", "MvFX" + good.substr(4), "the file is not a database archive (no \"MvFI\" at its start)"},
        {"version", "MvFIv1.1" + good.substr(8), "the archive is not of version \"v1.0\""},
        {"empty file", "", "the file is empty"},
        {"header cut", good.substr(0, 12), "the file is too short for an archive header"},
        {"directory cut", good.substr(0, 26), kPastTheEnd},
        {"negative count", "MvFIv1.0" + U32(0) + U32(0) + U32(0xFFFFFFFF), kPastTheEnd},
        {"count beyond the file", "MvFIv1.0" + U32(0) + U32(0) + U32(100000000), kPastTheEnd},
        {"data past the end", OneEntryArchive(34, 5), kDataBeyond},
        {"offset past the end", OneEntryArchive(0xFFFFFFF0, 4), kDataBeyond},
        {"ids going down", descending, "the directory is not in ascending id order"},
    };
    // Opening the unchanged bytes first shows that the refusals come from the changes. The release
    // brings the cache back to 0, which the loop counts on.
    TempWorkDir::Write("dbdat/good.qvx", good);
    ASSERT_NE(OpenArchive("dbdat\\good.qvx"), nullptr);
    ReleaseArchive("dbdat\\good.qvx");
    for (const auto& c : cases) {
        // The same file name serves all cases, so a refused archive left in the cache would be
        // found again by the next one.
        TempWorkDir::Write("dbdat/bad.qvx", c.bytes);
        const char* problem = nullptr;
        EXPECT_EQ(OpenArchive("dbdat\\bad.qvx", &problem), nullptr) << c.what;
        EXPECT_STREQ(problem, c.problem) << c.what;
        EXPECT_EQ(Cached(), 0) << c.what;
    }
    const char* problem = nullptr;
    EXPECT_EQ(OpenArchive("dbdat\\missing.qvx", &problem), nullptr);
    EXPECT_STREQ(problem, "the file is missing");
}

// A plain TEST has no fixture to create the cache, so a valid file must still give null and the
// release must do nothing.
TEST(ArchiveCache, ThreadWithoutCacheOpensNothing)
{
    TempWorkDir dir;
    TempWorkDir::Write("dbdat/a.qvx", "MvFIv1.0" + U32(0) + U32(0) + U32(0));
    ASSERT_EQ(CArchiveCache::ForThread(), nullptr);
    EXPECT_EQ(OpenArchive("dbdat\\a.qvx"), nullptr);
    ReleaseArchive("dbdat\\a.qvx");
}

TEST_F(ArchiveTest, ArchiveOnlyUnderTheAlternativePathOpensFromThere)
{
    std::filesystem::create_directories("cd/dbdat");
    TempWorkDir::Write("cd/dbdat/alt.qvx", OneEntryArchive(34, 4, "CDCD"));
    CPxlFile::InitFiles();
    PxlSetAltPath("cd\\");
    CQvxArchive* a = OpenArchive("dbdat\\alt.qvx");
    // The path is reset before the first ASSERT, so a failure cannot leave it set for later tests.
    PxlSetAltPath("");
    CPxlFile::EndFiles();
    ASSERT_NE(a, nullptr);
    // The cached name is the path that was asked for, without the alternative directory.
    EXPECT_STREQ(a->name, "DBDAT\\ALT.QVX");
    ASSERT_EQ(a->GetCount(), 1);
    EXPECT_EQ(std::memcmp(a->entries.items[0].data, "CDCD", 4), 0);
}
