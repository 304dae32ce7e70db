#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "manager/app/savegame/ClubSave.h"
#include "manager/app/savegame/DatabaseSave.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "support/SaveBytes.h"
#include "support/SaveStateDump.h"
#include "support/SeasonRun.h"
#include "support/WorldSuite.h"

namespace {

using namespace save_bytes;

std::vector<uint8_t> WriteDatabaseBytes()
{
    CSaveWriter w;
    WriteDatabase(w);
    return w.Data();
}

std::unique_ptr<CSavedDatabase> ReadDatabaseBytes(const std::vector<uint8_t>& bytes)
{
    CSaveReader r(bytes.data(), bytes.size());
    auto db = ReadDatabase(r);
    EXPECT_TRUE(r.AtEnd());
    return db;
}

std::string FreshTables(const CSavedDatabase& db)
{
    return save_dump::Tables(db.stadia, db.coaches, db.players, db.stats, db.teams, false);
}

std::string CareerTables()
{
    return save_dump::Tables(gStadiumTable, gCoachTable, gPlayerTable, gPlayerStatsStore, gTeamTable, false);
}

class DatabaseSaveCareer : public SeasonRun {};

// A career played for some weeks, with the player history on: its tables
// read back field for field, writing changes nothing, the working files come
// back on swap-in, and the tables swapped in write the same bytes again.
TEST_F(DatabaseSaveCareer, TablesOfAPlayedCareerReadBackFieldForField)
{
    StartCareer(11, 301, [] { optPlayerHistory = 1; });
    RunDays(110);
    ASSERT_GT(gPlayerStatsStore.GetCount(), 0u);
    // A name set in use, whose last picks the save keeps.
    gCountryTable.RandomName(kCountryEngland)->RandomFirstName();
    TempWorkDir::Write("save/actual/esttemp.dat", std::string("\x01\x02\x00\x03", 4));

    const std::string before = save_dump::Database();
    const std::string tablesBefore = CareerTables();
    const std::string countriesBefore = save_dump::Countries(gCountryTable);
    const std::vector<uint8_t> bytes = WriteDatabaseBytes();
    EXPECT_EQ(save_dump::FirstDifference(save_dump::Database(), before), "");

    std::unique_ptr<CSavedDatabase> fresh = ReadDatabaseBytes(bytes);
    EXPECT_EQ(save_dump::FirstDifference(FreshTables(*fresh), tablesBefore), "");
    EXPECT_TRUE(fresh->statsReaders);
    EXPECT_EQ(fresh->summaryFileOpen, gPlayerStatsStore.IsSummaryFileOpen());
    for (uint32_t i = 0; i < fresh->teams.count; ++i) {
        const CTeam& t = fresh->teams.records[i];
        EXPECT_TRUE(!t.humanClub && !t.stadiumWorks && !t.correspondence) << t.id;
    }
    EXPECT_EQ(save_dump::FirstDifference(save_dump::Database(), before), ""); // reading touched nothing

    // The career moves on after the save: a name drawn, the folder changed.
    gCountryTable.RandomName(kCountryEngland)->RandomFirstName();
    TempWorkDir::Write("save/actual/esttemp.dat", "changed");
    TempWorkDir::Write("save/actual/stale.dat", "x");
    const std::string movedOn = save_dump::Database();
    ASSERT_NE(save_dump::Countries(gCountryTable), countriesBefore);

    SwapInDatabase(*fresh);
    EXPECT_EQ(save_dump::FirstDifference(CareerTables(), tablesBefore), "");
    EXPECT_EQ(save_dump::FirstDifference(save_dump::Countries(gCountryTable), countriesBefore), "");
    EXPECT_EQ(TempWorkDir::Read("save/actual/esttemp.dat"), std::string("\x01\x02\x00\x03", 4));
    EXPECT_FALSE(std::filesystem::exists("save/actual/stale.dat"));
    EXPECT_EQ(save_bytes::Difference(WriteDatabaseBytes(), bytes), "");

    // The career's own tables back, with their human club, for the teardown.
    SwapInDatabase(*fresh);
    EXPECT_EQ(save_dump::FirstDifference(save_dump::Database(), movedOn), "");
}

// A field left out shows when the career plays on: the tables read back (with
// the club layer that points into them) and swapped in at a day, played on,
// end as those of the career that was not stopped. The competitions, the date
// and the random generator stay in memory throughout.
TEST_F(DatabaseSaveCareer, TablesSwappedInPlayOnAsThoseOfTheCareerNotStopped)
{
    struct Case {
        uint32_t seed, club;
        int saveDay, endDay;
    };
    for (const Case c : {Case{13, 301, 46, 56}, Case{17, 301, 363, 370}}) {
        std::string end[2];
        for (int split = 0; split < 2; ++split) {
            StartCareer(c.seed, c.club, [] { optPlayerHistory = 1; });
            RunDays(c.saveDay);
            if (split) {
                CSaveWriter w;
                WriteDatabase(w);
                WriteClubs(w);
                CSaveReader r(w.Data().data(), w.Size());
                std::unique_ptr<CSavedDatabase> tables = ReadDatabase(r);
                std::unique_ptr<CSavedClubs> clubs = ReadClubs(r, *tables, *gRegistry);
                SwapInDatabase(*tables);
                SwapInClubs(*clubs);
            }
            RunDays(c.endDay - c.saveDay);
            end[split] = save_dump::Database();
            career.EndCareer();
            world::LoadTables();
        }
        EXPECT_EQ(save_dump::FirstDifference(end[0], end[1]), "") << "saved on day " << c.saveDay;
    }
}

class DatabaseSaveBad : public WorldSuite {};

// Files spoiled in the ways a damaged or hostile save can be: each is refused
// with a message naming the fault, and the tables in memory stay as they were.
TEST_F(DatabaseSaveBad, SpoiledFilesAreRefusedWithoutTouchingTheTables)
{
    ASSERT_GT(gTeamTable.count, 1u);
    ASSERT_GT(gStadiumTable.stadia.count, 1);
    const CTeam& first = gTeamTable.records[0];
    ASSERT_TRUE(first.stadium && first.squad.count > 0);
    const std::vector<uint8_t> good = WriteDatabaseBytes();
    const std::string before = save_dump::Database();

    // Team 0's stadium and first squad player, past its tag, length, count and names.
    const size_t team = SectionAt(good, "TEAM") + 12 + 1 + 2 + std::strlen(first.name) + 2 + std::strlen(first.shortName);
    const size_t stadiumRef = team + 4 + 1;
    const size_t squadRef = stadiumRef + 4 + 4 + 4;
    ASSERT_EQ(Get32(good, team), first.id);
    ASSERT_EQ(Get32(good, squadRef), first.squad.items[0]->id);
    int country = 0;
    size_t clubRef = SectionAt(good, "CTRY") + 12;
    while (gCountryTable.teamLists.items[country].count == 0)
        clubRef += 4 + 4 * gCountryTable.teamLists.items[country++].count;
    clubRef += 4;

    const std::vector<BadCase> cases = {
        {"oversized stadium count", [](auto& b) { Put32(b, 8, 0x10000000); }, "a count of 268435456"},
        {"stadia out of order", [](auto& b) { Put32(b, 12 + 272, Get32(b, 12)); }, "stadia out of id order"},
        {"stadium name without its end", [](auto& b) { std::memset(&b[24], 'A', 256); }, "a name without its end"},
        {"section in the wrong place", [](auto& b) { b[SectionAt(b, "COAC") + 3] = 'X'; }, "section COAC expected"},
        {"section longer than the file", [](auto& b) { Put32(b, SectionAt(b, "PLAY") + 4, 0x7FFFFFF0); },
         "longer than the file"},
        {"player out of his bucket", [](auto& b) { Put32(b, SectionAt(b, "PLAY") + 16, 1); }, "out of its place"},
        {"statistics store too large", [](auto& b) { Put32(b, SectionAt(b, "PSTS") + 8, 0x7FFFFFFF); },
         "a statistics store of"},
        {"squad player who is not saved", [squadRef](auto& b) { Put32(b, squadRef, 0x00FFFFF0); },
         "player 16777200 named but not saved"},
        {"stadium that is not saved", [stadiumRef](auto& b) { Put32(b, stadiumRef, 0x7FFFFFF0); },
         "named but not saved"},
        {"switch neither on nor off", [stadiumRef](auto& b) { b[stadiumRef - 1] = 2; }, "neither 0 nor 1"},
        {"too many working files", [](auto& b) { Put32(b, SectionAt(b, "WORK") + 8, 100000); }, "above its limit"},
        {"country club that is not saved", [clubRef](auto& b) { Put32(b, clubRef, 0x7FFFFFF0); },
         "named but not saved"},
        {"a byte left over in a section",
         [](auto& b) {
             const size_t at = SectionAt(b, "CTRY");
             Put32(b, at + 4, Get32(b, at + 4) + 1);
             b.push_back(0);
         },
         "left unread"},
    };
    ExpectRefused(good, cases, [](const std::vector<uint8_t>& bytes) { ReadDatabaseBytes(bytes); });
    // Cut anywhere, the file is refused; every fresh table read so far goes.
    for (size_t cut = 0; cut < good.size(); cut += good.size() / 97 + 1) {
        const std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<long>(cut));
        EXPECT_THROW(ReadDatabaseBytes(bytes), CSaveError) << cut;
    }
    EXPECT_EQ(save_dump::FirstDifference(save_dump::Database(), before), "");
    EXPECT_EQ(save_bytes::Difference(WriteDatabaseBytes(), good), "");
}

// A working file's name from the file reaches nothing outside the folder.
TEST_F(DatabaseSaveBad, WorkingFileNamesStayInsideTheFolder)
{
    TempWorkDir::Write("save/actual/abcd.dat", "data");
    std::vector<uint8_t> bytes = WriteDatabaseBytes();
    std::filesystem::remove("save/actual/abcd.dat");
    const size_t name = SectionAt(bytes, "WORK") + 12 + 2;
    ASSERT_EQ(std::memcmp(&bytes[name], "abcd.dat", 8), 0);
    std::memcpy(&bytes[name], "..\\x.dat", 8);
    EXPECT_THROW(ReadDatabaseBytes(bytes), CSaveError);
    EXPECT_FALSE(std::filesystem::exists("save/x.dat"));
}

} // namespace
