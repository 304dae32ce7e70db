#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "manager/app/program/Career.h"
#include "pxlkit/core/PxlException.h"
#include "support/SampleWorld.h"
#include "support/TempDir.h"
#include "tools/world/HeadlessCareer.h"

namespace {

// The sample world, generated once; each case damages one file and puts it back.
class DataFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new TempWorkDir;
        ASSERT_TRUE(sample::CopyWorld());
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    static inline TempWorkDir* dir = nullptr;

    // Starts a career as the season tool does (start-up tables, then the
    // career with a manager at 301) and plays the days; the text of the
    // start-up error, or empty with the run's digest.
    static std::string StartAndPlay(int days, uint64_t* digest = nullptr)
    {
        std::string error;
        try {
            LoadStartUpTables();
            world::CHeadlessCareer run;
            if (!run.Start(1999, 301))
                error = "no club";
            run.RunDays(days);
            if (digest)
                *digest = run.Digest();
        } catch (const CPxlException& e) {
            error = static_cast<const char*>(e.text);
            EXPECT_EQ(e.code, kDataFileError);
        }
        FreeStartUpTables();
        return error;
    }
};

enum class Damage { kHalf, kEmpty, kDeleted, kDirectoryByte, kFirstRecordCut };

struct DataFile {
    const char* systemName;
    const char* diskPath;
    size_t directoryByte; // a byte of the directory (the archives) or the header's counts
    bool isArchive;
};

// The first entry's offset lies at 25-28 (id, name length 0, offset, size);
// the template file keeps its record count at 4-7, a text table its count at 8-11.
constexpr DataFile kFiles[] = {
    {"dbdat\\eq99030.qvx", "dbdat/eq99030.qvx", 28, true},
    {"dbdat\\jug99030.qvx", "dbdat/jug99030.qvx", 28, true},
    {"dbdat\\est99030.qvx", "dbdat/est99030.qvx", 28, true},
    {"dbdat\\ent99030.qvx", "dbdat/ent99030.qvx", 28, true},
    {"aviso030.030", "aviso030.030", 7, false},
    {"dbdat\\textos\\nombres.30", "dbdat/textos/nombres.30", 11, false},
};

void Apply(const DataFile& file, Damage damage, const std::string& good)
{
    std::string bytes = good;
    switch (damage) {
    case Damage::kHalf: bytes.resize(bytes.size() / 2); break;
    case Damage::kEmpty: bytes.clear(); break;
    case Damage::kDeleted: std::filesystem::remove(file.diskPath); return;
    case Damage::kDirectoryByte: bytes[file.directoryByte] = static_cast<char>(bytes[file.directoryByte] ^ 0xFF); break;
    case Damage::kFirstRecordCut: bytes[29] = 1, bytes[30] = bytes[31] = bytes[32] = 0; break;
    }
    TempWorkDir::Write(file.diskPath, bytes);
}

const char* Name(Damage damage)
{
    switch (damage) {
    case Damage::kHalf: return "cut to half";
    case Damage::kEmpty: return "emptied";
    case Damage::kDeleted: return "deleted";
    case Damage::kDirectoryByte: return "one directory byte flipped";
    case Damage::kFirstRecordCut: return "first record cut to one byte";
    }
    return "";
}

TEST_F(DataFiles, EachDamagedFileStopsTheStartNamingItAndTheIntactWorldPlaysAsBefore)
{
    uint64_t before = 0;
    ASSERT_EQ(StartAndPlay(40, &before), "");

    for (const DataFile& file : kFiles) {
        const std::string good = TempWorkDir::Read(file.diskPath);
        ASSERT_GT(good.size(), 64u) << file.diskPath;
        for (Damage damage :
             {Damage::kHalf, Damage::kEmpty, Damage::kDeleted, Damage::kDirectoryByte, Damage::kFirstRecordCut}) {
            if (damage == Damage::kFirstRecordCut && !file.isArchive)
                continue;
            Apply(file, damage, good);
            const std::string error = StartAndPlay(1);
            TempWorkDir::Write(file.diskPath, good);
            const std::string prefix = std::string(file.systemName) + ": ";
            EXPECT_EQ(error.rfind(prefix, 0), 0u) << file.systemName << " " << Name(damage) << ": " << error;
            EXPECT_GT(error.size(), prefix.size() + 8) << error;
            if (damage == Damage::kDeleted) {
                EXPECT_EQ(error, prefix + "the file is missing");
            }
            if (damage == Damage::kFirstRecordCut) {
                EXPECT_EQ(error, prefix + "the record of id 1 cannot be read");
            }
        }
    }

    uint64_t after = 0;
    ASSERT_EQ(StartAndPlay(40, &after), "");
    EXPECT_EQ(after, before);
}

} // namespace
