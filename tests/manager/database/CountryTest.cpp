#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "manager/database/Country.h"
#include "manager/database/Pictures.h"
#include "platform/Random.h"
#include "support/TempDir.h"

namespace {

void WriteTable(const char* name, const std::vector<std::string>& texts)
{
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
    EXPECT_EQ(spain->lastFirstName, 0);
    CNameSet* other = table.RandomName(77); // no files of its own
    EXPECT_EQ(other->firstNames.count, 3u);
    EXPECT_EQ(other->surnames.count, 2u);
    EXPECT_EQ(table.RandomName(77), other);
}

TEST_F(CountryTest, DrawsNeverRepeatTheLastIndex)
{
    plat::SRand(3);
    CNameSet* set = table.RandomName(30);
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
    const uint32_t s = static_cast<uint32_t>(plat::Rand()) * 2 >> 15;
    uint32_t f = static_cast<uint32_t>(plat::Rand()) * 3 >> 15;
    plat::SRand(11);
    char buf[64];
    set->RandomFullName(buf, sizeof buf);
    EXPECT_EQ(set->lastSurname, static_cast<int32_t>(s));
    EXPECT_EQ(set->lastFirstName, static_cast<int32_t>(f));
    EXPECT_EQ(std::string(buf), std::string(set->firstNames.texts[f]) + " " + set->surnames.texts[s]);
    char cur[64];
    set->CurrentShortName(cur, sizeof cur);
    EXPECT_EQ(std::string(cur), std::string(1, set->firstNames.texts[f][0]) + ". " + set->surnames.texts[s]);
}

TEST_F(CountryTest, FlagsAreAbsentWithoutPictureServices)
{
    EXPECT_EQ(table.GetFlag(30), nullptr);
    EXPECT_EQ(table.GetMiniFlag(300), nullptr);
}

namespace {

struct FakeSurface {
    bool sized = false;
};
std::vector<std::string> gLoads;

CPxlSurface* FakeNew() { return reinterpret_cast<CPxlSurface*>(new FakeSurface); }
void FakeDelete(CPxlSurface* s) { delete reinterpret_cast<FakeSurface*>(s); }
bool FakeCreate(CPxlSurface* s, const char* name, int flags, unsigned long key, unsigned long depth)
{
    gLoads.push_back(std::string(name) + " " + std::to_string(flags) + " " + std::to_string(key) + " " +
                     std::to_string(depth));
    reinterpret_cast<FakeSurface*>(s)->sized = true; // a missing picture still leaves 1 x 1
    return std::string(name).find("0007") == std::string::npos;
}
bool FakeHasSize(const CPxlSurface* s) { return reinterpret_cast<const FakeSurface*>(s)->sized; }
unsigned long FakeDepth() { return 16; }

} // namespace

TEST_F(CountryTest, MissingFlagFallsBackToCodeZeroAndLoadsOnce)
{
    CPictureServices services;
    services.newSurface = FakeNew;
    services.deleteSurface = FakeDelete;
    services.create = FakeCreate;
    services.hasSize = FakeHasSize;
    services.depth = FakeDepth;
    SetPictureServices(services);
    gLoads.clear();

    CPxlSurface* big = table.GetFlag(7);
    ASSERT_NE(big, nullptr);
    EXPECT_NE(table.GetMiniFlag(7), big);
    const std::vector<std::string> expected = {
        "dbdat\\miniband\\ba960007.bmp 0 4294967295 16", "dbdat\\miniband\\ba960000.bmp 0 4294967295 16",
        "dbdat\\banderas\\ba960007.bmp 0 4294967295 16", "dbdat\\banderas\\ba960000.bmp 0 4294967295 16"};
    EXPECT_EQ(gLoads, expected);
    EXPECT_EQ(table.GetFlag(7), big);
    EXPECT_EQ(gLoads.size(), 4u);
    table.Free(); // deletes the surfaces through the services
    SetPictureServices(CPictureServices());
}
