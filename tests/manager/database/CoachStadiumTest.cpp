/*
 * Writes small archives into a temporary working directory and loads the global stadium and coach
 * tables from them. The fixture prepares the folder and the thread's archive cache, and afterwards
 * frees the tables before it drops the cache. The last two tests need no archive: they hand coach
 * records to Read as raw bytes, which lets them cut a record at an exact point.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "manager/database/Archive.h"
#include "manager/database/Coach.h"
#include "manager/database/Stadium.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/TempDir.h"

namespace {

class DatabaseFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories("dbdat");
        CArchiveCache::CreateForThread();
    }
    void TearDown() override
    {
        // The tables are globals, so rows left in them would carry over into the next test.
        gCoachTable.Free();
        gStadiumTable.Free();
        CArchiveCache::DropForThread();
    }

    struct Ground {
        uint32_t id;
        const char* name;
        int8_t latitude;
        uint8_t recordByte;
        uint32_t seats, standing;
    };
    // Returns void because the ASSERT_ macros require it. They leave only this helper, not the
    // calling test.
    static void WriteStadia(const std::vector<Ground>& stadia)
    {
        CQvxArchiveWriter w;
        for (const Ground& g : stadia)
            ASSERT_TRUE(WriteStadiumRecord(w.BeginRecord(g.id, nullptr), g.name, g.latitude, g.recordByte, g.seats,
                                           g.standing));
        ASSERT_TRUE(w.Finish("dbdat\\est99030.qvx"));
    }

    // Being a member, it exists before SetUp and until after TearDown, so the relative dbdat paths
    // are used only during its lifetime.
    TempWorkDir dir;
};

// Gives the two bytes in the machine's own order; used for numbers and for the length in front of
// a text.
std::string U16(uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); }

} // namespace

TEST_F(DatabaseFiles, StadiaLoadWithCapacityAndSaneLatitude)
{
    // 91 and -91 lie just outside the valid latitudes and load as 40, while the limits 90 and -90
    // are kept.
    WriteStadia({{3, "North Road", 91, 7, 40000, 5000},
                 {8, "Quay", -91, 0, 100, 0},
                 {12, "Hill", 90, 0, 1, 2},
                 {20, "Marsh", -90, 0, 0, 0}});
    ASSERT_TRUE(gStadiumTable.Load());
    ASSERT_EQ(gStadiumTable.stadia.count, 4);
    const CStadium* s = gStadiumTable.FindById(3);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->name, "North Road");
    EXPECT_EQ(s->capacity, 45000u);
    EXPECT_EQ(s->latitude, 40);
    EXPECT_EQ(s->recordByte, 7);
    EXPECT_EQ(s->pitchWidth, 70);
    EXPECT_EQ(s->pitchLength, 105);
    EXPECT_EQ(s->extraCapacity, 0u);
    EXPECT_EQ(s->GetUsableCapacity(), 45000u); // no works attached
    EXPECT_EQ(gStadiumTable.GetLatitude(8), 40);
    EXPECT_EQ(gStadiumTable.GetLatitude(12), 90);
    EXPECT_EQ(gStadiumTable.GetLatitude(20), -90);
    EXPECT_EQ(gStadiumTable.GetCapacity(12), 3u);
    EXPECT_STREQ(gStadiumTable.GetName(20), "Marsh");
    // Unknown ids, including ones between and beyond the known ones.
    for (uint32_t id : {0u, 4u, 13u, 21u, 65535u}) {
        EXPECT_EQ(gStadiumTable.FindById(id), nullptr) << id;
        EXPECT_STREQ(gStadiumTable.GetName(id), "X");
        EXPECT_EQ(gStadiumTable.GetCapacity(id), 0u);
        EXPECT_EQ(gStadiumTable.GetLatitude(id), 0);
    }
    // The loader released its archive.
    EXPECT_EQ(CArchiveCache::ForThread()->archives.count, 0);
}

TEST_F(DatabaseFiles, OneShortStadiumRecordEmptiesTheTable)
{
    CQvxArchiveWriter w;
    WriteStadiumRecord(w.BeginRecord(1, nullptr), "Good", 50, 0, 10, 10);
    // This record ends after its name, so the load fails and the good first record is dropped as
    // well: the count is 0, not 1.
    w.BeginRecord(2, nullptr).Encode("Cut short");
    ASSERT_TRUE(w.Finish("dbdat\\est99030.qvx"));
    EXPECT_FALSE(gStadiumTable.Load());
    EXPECT_EQ(gStadiumTable.stadia.count, 0);
}

TEST_F(DatabaseFiles, MissingArchivesLeaveEmptyTables)
{
    EXPECT_FALSE(gStadiumTable.Load());
    EXPECT_FALSE(gCoachTable.Load());
    EXPECT_EQ(gCoachTable.FindById(1), nullptr);
}

TEST_F(DatabaseFiles, CoachesReadTheirScrambledNames)
{
    CQvxArchiveWriter w;
    ASSERT_TRUE(WriteCoachRecord(w.BeginRecord(4, nullptr), 4, "Alf Ramsey"));
    ASSERT_TRUE(WriteCoachRecord(w.BeginRecord(9, nullptr), 9, ""));
    ASSERT_TRUE(w.Finish("dbdat\\ent99030.qvx"));
    ASSERT_TRUE(gCoachTable.Load());
    ASSERT_NE(gCoachTable.FindById(4), nullptr);
    EXPECT_STREQ(gCoachTable.FindById(4)->name, "Alf Ramsey");
    // An empty name must come back as an empty string; a null pointer would fail this comparison.
    EXPECT_STREQ(gCoachTable.FindById(9)->name, "");
    EXPECT_EQ(gCoachTable.FindById(5), nullptr);
}

// Old records carry fields that are skipped only for a full record (kind 0)
// below version 600.
TEST(CoachRecord, OlderFieldsAreSkippedOnlyForOldFullRecords)
{
    const std::string text = U16(2) + "ab";
    // Each text takes 4 bytes, 2 of length and 2 of letters, so the block is 9 * 4 + 1 = 37 bytes.
    // Without its last byte the final text claims 2 letters and has 1.
    const std::string oldFields = text + text + text + text + text + text + text + "\x03" + text + text;
    const struct {
        uint16_t version;
        uint8_t kind;
        std::string tail;
        bool good;
    } cases[] = {
        {599, 0, oldFields, true},
        {599, 0, oldFields.substr(0, oldFields.size() - 1), false},
        {599, 1, "", true},
        {600, 0, "", true},
        {700, 0, oldFields, true}, // extra bytes are simply not read
    };
    for (const auto& c : cases) {
        const std::string record = U16(0) + U16(c.version) + std::string(1, char(c.kind)) + U16(77) + U16(0) + c.tail;
        CMvReadBinaryFile r(record.data(), static_cast<uint32_t>(record.size()));
        CCoach coach{};
        EXPECT_EQ(coach.Read(r), c.good) << c.version << "/" << int(c.kind);
        // Holds for the failed case too, because the id comes before the old fields.
        EXPECT_EQ(coach.id, 77u);
        if (c.good && c.version < 600 && c.kind == 0) {
            EXPECT_TRUE(r.EndOfFile());
        }
        coach.FreeName();
    }
}

TEST(CoachRecord, NameLongerThanTheRecordFailsIt)
{
    // The name claims 50 characters but only 5 follow.
    const std::string record = U16(0) + U16(600) + std::string(1, '\0') + U16(1) + U16(50) + "short";
    CMvReadBinaryFile r(record.data(), static_cast<uint32_t>(record.size()));
    CCoach coach{};
    EXPECT_FALSE(coach.Read(r));
    coach.FreeName();
}
