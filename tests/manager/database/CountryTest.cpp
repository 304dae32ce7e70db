/*
 * Checks a country table read from numbered text files: names by code, groups, team lists, random
 * person names and flag pictures. The fixture writes 120 country names and the person names of
 * sets 30 and 22, then loads the table. Name sets and flags are asked for by code, fall back to a
 * default when a code has no files, and come back as the same object on later calls. Tests that
 * draw names seed the shared random generator first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "manager/database/Country.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tools/world/PictureFiles.h"
#include "platform/Random.h"
#include "support/TempDir.h"

namespace {

void WriteTable(const char* name, const std::vector<std::string>& texts)
{
    // These pointers refer to the strings in texts, which outlive the call that uses them.
    std::vector<const char*> p;
    for (const std::string& t : texts)
        p.push_back(t.c_str());
    ASSERT_TRUE(WriteTextTable(name, p.data(), static_cast<uint32_t>(p.size())));
}

class CountryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories("dbdat/textos");
        std::vector<std::string> names;
        for (int i = 0; i < 120; ++i)
            names.push_back("Country" + std::to_string(i));
        WriteTable("dbdat\\textos\\paises.30", names);
        WriteTable("dbdat\\textos\\nombres.30", {"John", "Paul", "George"});
        WriteTable("dbdat\\textos\\apellido.30", {"Smith", "Jones"});
        WriteTable("dbdat\\textos\\nombres.22", {"Pedro"});
        WriteTable("dbdat\\textos\\apellido.22", {"Garcia"});
        table.Load();
    }

    TempWorkDir dir;
    CCountryTable table;
};

} // namespace

TEST(PersonName, FullNameFallsBackToInitialThenSurname)
{
    const struct {
        size_t size;
        const char* expected;
    } cases[] = {{11, "Juan Perez"}, {10, "J. Perez"}, {8, "Perez"}, {4, "Per"}};
    // Sizes include the terminator. "Juan Perez" needs 11 bytes, so 10 leaves room only for the
    // initial form, which needs 9; 8 holds just the surname, and 4 cuts that to three letters.
    for (const auto& c : cases) {
        char buf[16];
        EXPECT_STREQ(JoinFullName("Juan", "Perez", buf, c.size), c.expected) << c.size;
    }
}

TEST(PersonName, ShortNameIsInitialAndSurnameWhenItFits)
{
    char buf[16] = "untouched";
    EXPECT_STREQ(JoinShortName("Juan", "Perez", buf, 9), "J. Perez");
    EXPECT_STREQ(JoinShortName("Juan", "Perez", buf, 8), "Perez");
    JoinShortName("Juan", "Perez", buf + 10, 0);
    EXPECT_STREQ(buf, "Perez");
}

TEST_F(CountryTest, NamesByCodeWithCodeZeroBeyondTheTable)
{
    EXPECT_EQ(table.GetCount(), 120u);
    EXPECT_STREQ(table.GetName(30), "Country30");
    // Codes run from 0 to 119, so 120 is the first one past the end and gets entry 0.
    EXPECT_STREQ(table.GetName(120), "Country0");
    CCountryTable empty;
    EXPECT_STREQ(empty.GetName(3), "");
}

TEST_F(CountryTest, GroupsByCode)
{
    const struct {
        uint32_t code;
        bool a, b;
    } cases[] = {{30, true, true}, {1, false, true}, {2, true, true}, {3, false, false},
                 {114, false, true}, {45, true, true}, {119, false, false}, {500, false, false}};
    // The group functions take just a code and depend on the global table, not the fixture's. Once
    // it is freed, code 30 is no longer in group A.
    gCountryTable.Load();
    for (const auto& c : cases) {
        EXPECT_EQ(IsCountryInGroupA(c.code), c.a) << c.code;
        EXPECT_EQ(IsCountryInGroupB(c.code), c.b) << c.code;
    }
    gCountryTable.Free();
    EXPECT_FALSE(IsCountryInGroupA(30));
}

TEST_F(CountryTest, TeamListsGrowToTheCode)
{
    EXPECT_EQ(table.GetTeamCount(22), 0xFFFFFFFFu);
    CLista<uint32_t> ids;
    ids.Add(4);
    ids.Add(9);
    // Storing a list for 22 extends the lists to that code. Code 5 then has an empty list and
    // counts 0, while 23 is still past the end and counts 0xFFFFFFFF.
    table.SetTeamList(22, ids);
    EXPECT_EQ(table.GetTeamCount(22), 2u);
    EXPECT_EQ(table.GetTeamId(22, 1), 9u);
    EXPECT_EQ(table.GetTeamCount(5), 0u);
    EXPECT_EQ(table.GetTeamCount(23), 0xFFFFFFFFu);
    EXPECT_EQ(table.GetTeamId(23, 0), 0u);
}

TEST_F(CountryTest, NameSetsFallBackToSetThirty)
{
    CNameSet* spain = table.RandomName(22);
    EXPECT_STREQ(spain->RandomFirstName(), "Pedro");
    // Set 22 has a single first name, so index 0 is the only possible draw.
    EXPECT_EQ(spain->lastFirstName, 0);
    CNameSet* other = table.RandomName(77); // no files of its own
    EXPECT_EQ(other->firstNames.count, 3u);
    EXPECT_EQ(other->surnames.count, 2u);
    // The set built for 77 is kept under that code, so a second request returns the same pointer.
    EXPECT_EQ(table.RandomName(77), other);
}

TEST_F(CountryTest, DrawsNeverRepeatTheLastIndex)
{
    plat::SRand(3);
    CNameSet* set = table.RandomName(30);
    // Matches no index, so the first draw passes. With three names, unrestricted draws would
    // repeat about one time in three, so 200 rounds would show it.
    int32_t previous = -1;
    for (int i = 0; i < 200; ++i) {
        set->RandomFirstName();
        ASSERT_NE(set->lastFirstName, previous);
        previous = set->lastFirstName;
    }
}

TEST_F(CountryTest, FullNameDrawsSurnameThenFirstName)
{
    CNameSet* set = table.RandomName(30);
    plat::SRand(11);
    // Scales a 15-bit draw to an index: 20000 * 2 >> 15 is 1. The surname must use the first draw
    // and the first name the second, or the indexes below differ.
    const uint32_t s = static_cast<uint32_t>(plat::Rand()) * 2 >> 15;
    uint32_t f = static_cast<uint32_t>(plat::Rand()) * 3 >> 15;
    // The same seed again replays the two draws just taken.
    plat::SRand(11);
    char buf[64];
    set->RandomFullName(buf, sizeof buf);
    EXPECT_EQ(set->lastSurname, static_cast<int32_t>(s));
    EXPECT_EQ(set->lastFirstName, static_cast<int32_t>(f));
    EXPECT_EQ(std::string(buf), std::string(set->firstNames.texts[f]) + " " + set->surnames.texts[s]);
    char cur[64];
    // Uses the indexes of the last draw and makes no new one, so it names the same person.
    set->CurrentShortName(cur, sizeof cur);
    EXPECT_EQ(std::string(cur), std::string(1, set->firstNames.texts[f][0]) + ". " + set->surnames.texts[s]);
}

TEST_F(CountryTest, MissingFlagFallsBackToCodeZeroAndLoadsOnce)
{
    CMemoryDevice device;
    gDeviceActual = &device;
    PxlSetDepth(16);
    CPxlFile::InitFiles(); // pictures are read through the thread's file manager
    std::filesystem::create_directories("dbdat/miniband");
    std::filesystem::create_directories("dbdat/banderas");
    const std::vector<uint32_t> six = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFF00FF};
    // The pictures differ in width so that the width tells which was loaded: 2 for the default
    // mini flag, 3 for the default flag, 1 for country 30's own flag.
    ASSERT_TRUE(world::pic::WriteFile("dbdat/miniband/ba960000.bmp", world::pic::Bmp(2, 1, 24, {0xFF0000, 0x00FF00})));
    ASSERT_TRUE(world::pic::WriteFile("dbdat/banderas/ba960000.bmp", world::pic::Bmp(3, 2, 24, six)));
    ASSERT_TRUE(world::pic::WriteFile("dbdat/banderas/ba960030.bmp", world::pic::Bmp(1, 2, 24, {0, 0})));

    CPxlSurface* big = table.GetFlag(7); // no flag of its own
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->Width(), 3);
    EXPECT_EQ(big->Depth(), 16u);
    EXPECT_FALSE(big->Transp());
    CPxlSurface* mini = table.GetMiniFlag(7);
    ASSERT_NE(mini, big);
    EXPECT_EQ(mini->Width(), 2);
    EXPECT_EQ(table.GetFlag(30)->Width(), 1);
    // Country 30 has a large flag but no mini one, so each kind falls back by itself.
    EXPECT_EQ(table.GetMiniFlag(30)->Width(), 2);

    // Loaded once: with the pictures gone the surfaces stay as they were.
    std::filesystem::remove_all("dbdat/banderas");
    EXPECT_EQ(table.GetFlag(7), big);
    EXPECT_EQ(big->Width(), 3);
    table.Free(); // frees the surfaces while their device is alive
    // The device is a local variable, so the global pointer must not outlast this test.
    gDeviceActual = nullptr;
    CPxlFile::EndFiles();
}
