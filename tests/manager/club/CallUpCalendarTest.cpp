/*
 * Writes small call-up files with the world tool's writer, loads them into a calendar and checks
 * the record list, the current record and what CheckDay does with both. CheckDay works from the
 * global gCurrentDate, so tests set that first and the fixture puts it back. The last test leaves
 * the small files and calls up players from a whole generated world, to check the limit for each
 * club.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/club/CallUpCalendar.h"
#include "manager/database/Format.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "support/TempDir.h"
#include "support/WorldSuite.h"
#include "tools/world/CallUps.h"

namespace {

using world::CallUpCountry;
using world::CallUpDate;
using world::CallUpFile;

// Records name a group by its index here, counted from 0.
constexpr const char* kGroups[] = {"GROUP A", "GROUP B", "GROUP C"};

class CallUpFileTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    CCallUpCalendar calendar;
    // Copied when the fixture is built, before a test can change the global date.
    CGameDate savedDate = gCurrentDate;

    // The relative path lands in the temporary working directory; the folder has to exist before
    // Write puts its file there.
    void SetUp() override { std::filesystem::create_directories("dbdat"); }
    void TearDown() override { gCurrentDate = savedDate; }

    // The result points into dates and kGroups instead of copying them, so it must be used while
    // the vector lives. The default date 0/0/0 means that the file names no current record.
    static CallUpFile File(const std::vector<CallUpDate>& dates, CGameDate now = CGameDate(0, 0, 0))
    {
        return {kGroups, 3, dates.data(), static_cast<uint16_t>(dates.size()), now.day, now.month,
                static_cast<uint16_t>(now.year)};
    }
    bool Write(const std::vector<CallUpDate>& dates, CGameDate now = CGameDate(0, 0, 0))
    {
        return world::WriteCallUpFileNamed("dbdat\\FECHCONV.30", File(dates, now));
    }
    std::vector<CGameDate> Dates() const
    {
        std::vector<CGameDate> out;
        for (const CCallUpDate* d = calendar.GetFirst(); d; d = d->next)
            out.push_back(d->date);
        return out;
    }
    // Gives the countries in the order of the chain, which is not the order of the file.
    static std::vector<uint8_t> Countries(const CCallUpDate* d)
    {
        std::vector<uint8_t> out;
        for (const CCallUpCountry* c = d->firstCountry; c; c = c->next)
            out.push_back(c->country);
        return out;
    }
};

// Each entry is a country and its group index: country 10 in group 0.
constexpr CallUpCountry kOne[] = {{10, 0}};
constexpr CallUpCountry kTwo[] = {{11, 1}};
constexpr CallUpCountry kThree[] = {{12, 2}};
constexpr CallUpCountry kList[] = {{10, 0}, {11, 1}, {12, 2}};

TEST_F(CallUpFileTest, WrapMovesEveryDateFourYearsOnToTheSameWeekday)
{
    // Every date moves by 1463 days, which is 209 weeks: four years are 1461 days, and two more
    // restore the weekday. Monday 6 September 1999 becomes Monday 8 September 2003, and 31
    // December 2000 crosses into 2005.
    ASSERT_TRUE(Write({{6, 9, 1999, kOne, 1}, {29, 2, 2000, kTwo, 1}, {31, 12, 2000, kThree, 1}}));
    ASSERT_TRUE(calendar.Load());
    // Later than all three records, which is what sets off the wrap.
    gCurrentDate = CGameDate(2, 1, 2001);
    calendar.CheckDay();
    EXPECT_EQ(Dates(), (std::vector<CGameDate>{CGameDate(8, 9, 2003), CGameDate(2, 3, 2004), CGameDate(2, 1, 2005)}));
    EXPECT_EQ(calendar.GetCurrent(), calendar.GetFirst());

    // On the first record's new date the second record's call-up is made.
    gCurrentDate = CGameDate(8, 9, 2003);
    EXPECT_TRUE(calendar.IsDue(gCurrentDate));
    calendar.CheckDay();
    EXPECT_EQ(calendar.GetCurrent()->date, CGameDate(2, 3, 2004));
    // One day before the record's date is still too early.
    EXPECT_FALSE(calendar.IsDue(CGameDate(1, 3, 2004)));
}

TEST_F(CallUpFileTest, WrapExchangesCountriesOfAGroupBetweenEverySecondPairOfDates)
{
    // All three share group 0, since only countries of the same group can be exchanged.
    constexpr CallUpCountry a[] = {{10, 0}}, b[] = {{11, 0}}, c[] = {{12, 0}};
    ASSERT_TRUE(Write({{1, 9, 1999, a, 1}, {2, 9, 1999, b, 1}, {3, 9, 1999, c, 1}}));
    struct Case {
        int today; // odd: the first record exchanges with the second; even: the second with the third
        uint32_t seed;
    };
    for (const Case k : {Case{5, 1}, {5, 2}, {5, 3}, {6, 1}, {6, 2}, {6, 3}}) {
        // Loading again brings back the dates and countries that the previous case changed.
        ASSERT_TRUE(calendar.Load());
        plat::SRand(k.seed);
        // Predicts the draws CheckDay will make: the first decides the exchange, at 50 or more out
        // of 100, and the second is the number that must come next if it drew only once. Seeding
        // again then rewinds the generator for the real call.
        const bool swap = RandomBelow(100) >= 50;
        const uint32_t after = RandomBelow(32768);
        plat::SRand(k.seed);
        gCurrentDate = CGameDate(k.today, 1, 2000);
        calendar.CheckDay();
        const CCallUpDate* r1 = calendar.GetFirst();
        std::vector<uint8_t> got = {Countries(r1)[0], Countries(r1->next)[0], Countries(r1->next->next)[0]};
        std::vector<uint8_t> want = {10, 11, 12};
        // On day 6 with an exchange, places 1 and 2 are swapped and the result is 10, 12, 11.
        if (swap)
            std::swap(want[k.today % 2 ? 0 : 1], want[k.today % 2 ? 1 : 2]);
        EXPECT_EQ(got, want) << k.today << " " << k.seed;
        EXPECT_EQ(RandomBelow(32768), after) << "one draw per same-group pair";
    }
}

TEST_F(CallUpFileTest, CurrentDateOfTheThirdRecordMakesTheFourthTheNextCallUp)
{
    // The date passed with the records is written into the file, and Load makes the record with
    // that date the current one.
    ASSERT_TRUE(Write({{1, 9, 1999, kOne, 1}, {2, 10, 1999, kOne, 1}, {3, 11, 1999, kOne, 1}, {4, 12, 1999, kOne, 1}},
                      CGameDate(3, 11, 1999)));
    ASSERT_TRUE(calendar.Load());
    ASSERT_NE(calendar.GetCurrent(), nullptr);
    EXPECT_EQ(calendar.GetCurrent()->date, CGameDate(3, 11, 1999));
    gCurrentDate = CGameDate(3, 11, 1999);
    ASSERT_TRUE(calendar.IsDue(gCurrentDate));
    calendar.CheckDay();
    EXPECT_EQ(calendar.GetCurrent()->date, CGameDate(4, 12, 1999));
}

TEST_F(CallUpFileTest, RecordsDatedBeforeTodayAreSkipped)
{
    ASSERT_TRUE(Write({{1, 9, 1999, kOne, 1}, {2, 10, 1999, kOne, 1}, {3, 11, 1999, kOne, 1}}));
    ASSERT_TRUE(calendar.Load());
    // 1 September and 2 October are past, so a single CheckDay goes over both and stops at 3
    // November.
    gCurrentDate = CGameDate(5, 10, 1999);
    calendar.CheckDay();
    EXPECT_EQ(calendar.GetCurrent()->date, CGameDate(3, 11, 1999));
}

TEST_F(CallUpFileTest, CountriesStandInTheReverseOfTheirFileOrder)
{
    ASSERT_TRUE(Write({{1, 9, 1999, kList, 3}}));
    ASSERT_TRUE(calendar.Load());
    // The file holds 10, 11, 12; the chain gives them back to front.
    EXPECT_EQ(Countries(calendar.GetFirst()), (std::vector<uint8_t>{12, 11, 10}));
    EXPECT_EQ(calendar.GetFirst()->countryCount, 3u);
    EXPECT_EQ(std::string(calendar.GetGroupName(1)), "GROUP B");
}

TEST_F(CallUpFileTest, InvalidOrUnknownCurrentDateLoadsWithNoCurrentRecord)
{
    // 31 February and month 13 are no dates, 0/0/0 stands for none, and 5 September is a real date
    // without a record. Each still loads both records.
    for (const CGameDate now : {CGameDate(31, 2, 1999), CGameDate(0, 0, 0), CGameDate(5, 9, 1999), CGameDate(1, 13, 1999)}) {
        ASSERT_TRUE(Write({{1, 9, 1999, kOne, 1}, {2, 10, 1999, kOne, 1}}, now));
        ASSERT_TRUE(calendar.Load());
        EXPECT_EQ(calendar.GetCurrent(), nullptr) << now.day << "/" << int(now.month);
        EXPECT_EQ(calendar.GetDateCount(), 2u);
    }
}

TEST_F(CallUpFileTest, FileShorterThanItsCountsLoadsNothing)
{
    ASSERT_TRUE(Write({{1, 9, 1999, kList, 3}, {2, 10, 1999, kOne, 1}}, CGameDate(1, 9, 1999)));
    const std::string bytes = TempWorkDir::Read("dbdat/FECHCONV.30");
    // Tries every cut from no bytes up to one byte short. A refused file must leave no groups or
    // dates behind, not even those read before the data ran out.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        CMvReadBinaryFile reader(cut.data(), static_cast<uint32_t>(cut.size()));
        EXPECT_FALSE(calendar.Read(reader)) << n;
        EXPECT_EQ(calendar.GetDateCount(), 0u);
        EXPECT_EQ(calendar.GetGroupCount(), 0u);
        EXPECT_EQ(calendar.GetFirst(), nullptr);
    }
    std::vector<uint8_t> whole(bytes.begin(), bytes.end());
    CMvReadBinaryFile reader(whole.data(), static_cast<uint32_t>(whole.size()));
    // The same calendar then takes the whole file, so the failed reads left nothing that hinders a
    // good one.
    EXPECT_TRUE(calendar.Read(reader));
    EXPECT_EQ(calendar.GetDateCount(), 2u);
}

TEST_F(CallUpFileTest, MissingFileLeavesTheCalendarAsItWas)
{
    ASSERT_TRUE(Write({{1, 9, 1999, kOne, 1}}));
    ASSERT_TRUE(calendar.Load());
    std::filesystem::remove("dbdat/FECHCONV.30");
    // Unlike a cut file, a missing one does not empty the calendar: the record loaded before
    // stays.
    EXPECT_FALSE(calendar.Load());
    EXPECT_EQ(calendar.GetDateCount(), 1u);
}

class CallUpWorld : public WorldSuite {
protected:
    // The player table is global, so the call-ups given by hand and those made by CallUpPlayers
    // are both taken off again.
    void TearDown() override
    {
        CLista<CPlayer*> all;
        gPlayerTable.CollectAll(all);
        for (int i = 0; i < all.count; ++i)
            all.items[i]->SetCallUp(nullptr);
    }
};

TEST_F(CallUpWorld, ClubWithTwoPlayersCalledUpLosesNoThird)
{
    CCallUpCalendar calendar;
    ASSERT_TRUE(calendar.Load());
    ASSERT_EQ(calendar.GetDateCount(), std::size(world::kCallUpDates));
    const CCallUpDate* first = calendar.GetFirst();
    const uint8_t country = first->firstCountry->country;

    CLista<CPlayer*> best;
    gPlayerTable.CollectBestOfCountry(country, best, kCallUpsPerCountry);
    ASSERT_GT(best.count, 0);
    // Heads the list of the country's best players, so he would be called up if his club had not
    // already lost two.
    CPlayer* star = best.items[0];
    CTeam* club = gTeamTable.FindById(star->teamId);
    ASSERT_NE(club, nullptr);
    int given = 0;
    // Fills the club's quota with two team-mates, passing over the star himself.
    for (int i = 0; i < club->squad.count && given < 2; ++i)
        if (club->squad.items[i] != star) {
            club->squad.items[i]->SetCallUp(new CCallUp{CGameDate(1, 8, 1999), 3});
            ++given;
        }
    ASSERT_EQ(given, 2);

    // CallUpPlayers works on the current record, so it is chosen by hand and no date has to be
    // reached.
    calendar.SetCurrent(calendar.GetFirst());
    calendar.CallUpPlayers();
    EXPECT_EQ(star->callUp, nullptr);
    EXPECT_EQ(club->CountPlayersWithCallUp(), 2u);
    int called = 0;
    for (uint32_t t = 0; t < gTeamTable.count; ++t) {
        EXPECT_LE(gTeamTable.records[t].CountPlayersWithCallUp(), kCallUpsPerClub) << gTeamTable.records[t].id;
        for (int i = 0; i < gTeamTable.records[t].squad.count; ++i) {
            const CCallUp* c = gTeamTable.records[t].squad.items[i]->callUp;
            // Counts only call-ups carrying the date of this record.
            if (c && c->date == first->date)
                ++called;
        }
    }
    // Without this, a calendar that calls up nobody would pass all the checks above.
    EXPECT_GT(called, 0);
}

} // namespace
