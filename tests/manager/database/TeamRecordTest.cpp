/*
 * Checks how team records are read, how the team table is loaded from an archive, and the values
 * and tactics a team works out from its data. WriteTeam lays a record out byte by byte from a
 * TeamFixture; the record tests read it from memory, the table tests through an archive on disk.
 * Coaches and players must be in their global tables first, because a record holds only their ids.
 * The last tests need no record and build teams directly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "manager/database/Archive.h"
#include "manager/database/Coach.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Tactic.h"
#include "manager/database/Team.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"

namespace {

// What varies between the records written; the defaults give a full record of the newest layout
// tested. Kind 0 is the full record, and the fields from money1 to byteJ are written only for it,
// apart from country and the names' size.
struct TeamFixture {
    uint16_t version = 700;
    uint8_t kind = 0;
    uint16_t namesSize = 0; // 0: exactly what the names need
    uint8_t country = 30;
    uint32_t money1 = 10;
    uint32_t money2 = 20;
    uint16_t rival = 0;
    uint8_t byteJ = 2;
    std::vector<uint32_t> coaches;
    std::vector<std::pair<uint8_t, uint32_t>> squad; // {entry kind, player id}
};

// A team record of any version and kind in the archive's layout.
void WriteTeam(CMvWriteBinaryFile& f, const TeamFixture& t)
{
    const uint8_t zeros[176] = {};
    f.Write(zeros, 36);
    // sizeof counts the closing zero of each name, so the exact size is 12 + 7 = 19.
    f.WriteWORD(t.namesSize ? t.namesSize : static_cast<uint16_t>(sizeof "Rovers Town" + sizeof "Rovers"));
    f.WriteWORD(t.version);
    f.WriteByte(0);
    f.WriteByte(t.kind);
    f.Encode("Rovers Town");
    f.WriteWORD(0); // stadium
    f.WriteByte(t.country);
    f.Encode("Rovers");
    f.WriteWORD(17); // value B
    // A short record has none of this block and goes straight on to the tactic. There are no field
    // tags, so one field more or less would shift everything after it.
    if (t.kind == 0) {
        f.WriteDWORD(5); // value A
        f.Encode("skipped");
        f.WriteDWORD(t.money1);
        f.WriteDWORD(t.money2);
        f.Encode("skipped");
        f.Encode("skipped");
        f.WriteWORD(t.rival);
        f.WriteByte(t.byteJ);
        f.Write(zeros, 81);
        // The tail depends on the version: 7 bytes from 700 on, 42 from 515 to 699, 34 from 505 to
        // 514, none before that. The tests run from the highest bound down, so the first match is
        // the right one.
        if (t.version >= 700) {
            f.WriteByte(2);
            f.Write(zeros, 6);
        } else if (t.version >= 515) {
            f.Write(zeros, 42);
        } else if (t.version >= 505) {
            f.Write(zeros, 34);
        }
    }
    // Older records hold 176 bytes in place of the inline tactic. They are zeros here because the
    // reader is expected to take a preset file instead.
    if (t.version >= 700) {
        CTactic tactic;
        BuildFormationTactic(2, tactic);
        tactic.WriteInline(f);
    } else {
        f.Write(zeros, 176);
    }
    for (uint8_t b = 1; b <= 7; ++b)
        f.WriteByte(b);
    // The counts of coaches and players are single bytes, so a fixture can hold at most 255 of
    // either.
    f.WriteByte(static_cast<uint8_t>(t.coaches.size()));
    for (uint32_t c : t.coaches)
        f.WriteDWORD(c);
    f.WriteByte(static_cast<uint8_t>(t.squad.size()));
    for (const auto& [kind, id] : t.squad) {
        f.WriteByte(kind);
        f.WriteDWORD(id);
    }
}

class TeamRecord : public ::testing::Test {
protected:
    TempWorkDir dir;

    void SetUp() override
    {
        // Coaches 5, 6 and 7 and players 100-102 for the lookups.
        plat::CreateDirectory("dbdat");
        plat::CreateDirectory("tactics");
        // The coach table is filled by way of a real archive on disk, and before any team is read,
        // since the reader looks the coach's id up in it.
        CQvxArchiveWriter coaches;
        for (uint32_t id : {5u, 6u, 7u})
            WriteCoachRecord(coaches.BeginRecord(id, nullptr), id, id == 7 ? "Third Coach" : "Coach");
        char name[64];
        std::snprintf(name, sizeof name, kCoachArchiveFormat, kDatabaseSet);
        ASSERT_TRUE(coaches.Finish(name));
        CArchiveCache::CreateForThread();
        gCoachTable.Load();
        CArchiveCache::DropForThread();
        for (uint32_t id = 100; id <= 102; ++id) {
            CPlayer* p = new CPlayer;
            // The players start with no team, so a teamId other than 0 later shows that a team
            // record claimed them.
            p->id = p->recordId = static_cast<uint16_t>(id);
            gPlayerTable.Add(p);
        }
    }
    void TearDown() override
    {
        gPlayerTable.Free();
        gCoachTable.Free();
    }

    bool Read(const TeamFixture& t, CTeam& team)
    {
        const std::string bytes = RecordBytes([&](CMvWriteBinaryFile& f) { WriteTeam(f, t); });
        return Read(bytes, team);
    }
    bool Read(const std::string& bytes, CTeam& team)
    {
        CMvReadBinaryFile in;
        // An open that fails gives the same false as a rejected record.
        if (!in.OpenMemory(bytes.data(), static_cast<uint32_t>(bytes.size())))
            return false;
        return team.Read(in);
    }
};

TEST_F(TeamRecord, Reader_FullRecordFields)
{
    TeamFixture t;
    t.rival = 301;
    t.coaches = {5};
    t.squad = {{0, 100}, {0, 101}};
    CTeam team(42);
    ASSERT_TRUE(Read(t, team));
    EXPECT_STREQ(team.name, "Rovers Town");
    EXPECT_STREQ(team.shortName, "Rovers");
    EXPECT_EQ(team.country, 30);
    EXPECT_EQ(team.leagueCountry, 30);
    EXPECT_EQ(team.valueA, 5u);
    EXPECT_EQ(team.valueB, 17);
    EXPECT_EQ(team.rivalId, 301);
    EXPECT_EQ(team.recordByteJ, 2);
    // The larger of the two amounts, 20, counts in millions: 20 * 1,000,000.
    EXPECT_EQ(team.cash, 20000000.0);
    EXPECT_EQ(team.cashCopy, 20000000.0f);
    EXPECT_EQ(team.recordBytes[6], 7);
    ASSERT_EQ(team.tactics.count, 1);
    EXPECT_STREQ(team.tactics.items[0].name, "NORMAL");
    ASSERT_NE(team.coach, nullptr);
    EXPECT_EQ(team.coach->id, 5u);
    ASSERT_EQ(team.squad.count, 2);
    EXPECT_EQ(team.squad.items[1]->id, 101u);
    EXPECT_EQ(team.squad.items[1]->teamId, 42);
    EXPECT_EQ(team.squad.items[1]->homeTeamId, 42);
}

TEST_F(TeamRecord, Reader_LargerSecondMoneyGivesCashWithoutOverflow)
{
    struct Case {
        uint32_t money1, money2;
        double cash;
    };
    // 5000 million is already more than the 4294967295 that 32 bits hold, so the product must be
    // made in floating point. Even the largest case, about 4.29e15, lies below 2^53 and is exact
    // in a double.
    const Case cases[] = {
        {10, 5000, 5000000000.0},      // past 32 bits
        {7000, 3, 7000000000.0},
        {0, 0, 0.0},
        {4294967295u, 1, 4294967295.0 * 1000000.0},
    };
    for (const Case& c : cases) {
        TeamFixture t;
        t.money1 = c.money1;
        t.money2 = c.money2;
        CTeam team(1);
        ASSERT_TRUE(Read(t, team));
        EXPECT_EQ(team.cash, c.cash) << c.money1 << " " << c.money2;
        // The copy is a float and may be rounded, so it is compared with the rounded value and not
        // with the double.
        EXPECT_EQ(team.cashCopy, static_cast<float>(c.cash));
    }
}

TEST_F(TeamRecord, Reader_ShortRecordKeepsDefaultCashAndNoRival)
{
    TeamFixture t;
    t.kind = 1;
    t.country = 22; // the Spanish byte rule applies only to full records
    CTeam team(1);
    ASSERT_TRUE(Read(t, team));
    // A short record has no money fields, so the team keeps the 100 million it started with.
    EXPECT_EQ(team.cash, 100000000.0);
    EXPECT_EQ(team.rivalId, 0);
    EXPECT_EQ(team.recordByteJ, 0);
    EXPECT_EQ(team.valueA, 0u);
}

TEST_F(TeamRecord, Reader_RivalFromTheSpecialTeamsBecomesNone)
{
    // The bound lies between 9899 and 9900. No team table is loaded here and 9899 stays all the
    // same, so the reader judges only the number; rivals that are absent are dropped later, by the
    // table's load.
    const std::pair<uint16_t, uint16_t> cases[] = {{9900, 0}, {9956, 0}, {65535, 0}, {9899, 9899}, {1, 1}};
    for (const auto& [rival, expected] : cases) {
        TeamFixture t;
        t.rival = rival;
        CTeam team(1);
        ASSERT_TRUE(Read(t, team));
        EXPECT_EQ(team.rivalId, expected) << rival;
    }
}

TEST_F(TeamRecord, Reader_LastOfTheCoachIdsIsTheCoach)
{
    TeamFixture t;
    t.coaches = {5, 6, 7};
    CTeam team(1);
    ASSERT_TRUE(Read(t, team));
    ASSERT_NE(team.coach, nullptr);
    EXPECT_EQ(team.coach->id, 7u);

    t.coaches = {5, 99}; // the last one is unknown: no coach
    CTeam other(1);
    ASSERT_TRUE(Read(t, other));
    EXPECT_EQ(other.coach, nullptr);
}

TEST_F(TeamRecord, Reader_UnknownAndNonSquadEntriesAreDropped)
{
    TeamFixture t;
    // 555 is in no table, and 101 exists but has entry kind 1. Both entries must still be read to
    // their end, or 102 after them would be lost.
    t.squad = {{0, 100}, {0, 555}, {1, 101}, {0, 102}};
    CTeam team(3);
    ASSERT_TRUE(Read(t, team));
    ASSERT_EQ(team.squad.count, 2);
    EXPECT_EQ(team.squad.items[0]->id, 100u);
    EXPECT_EQ(team.squad.items[1]->id, 102u);
    EXPECT_EQ(gPlayerTable.FindById(101)->teamId, 0);
}

TEST_F(TeamRecord, Reader_SpanishByteJOutsideOneToFourIsDrawn)
{
    // A fixed seed makes the draw repeatable; the checks below rely only on its range.
    plat::SRand(3);
    for (uint8_t j : {0, 5, 200}) {
        TeamFixture t;
        t.country = 22;
        t.byteJ = j;
        CTeam team(1);
        ASSERT_TRUE(Read(t, team));
        EXPECT_GE(team.recordByteJ, 1);
        EXPECT_LE(team.recordByteJ, 4);
    }
    // The same 0 is kept for country 24, so the draw depends on the country as well as on the
    // value.
    TeamFixture kept;
    kept.country = 24;
    kept.byteJ = 0;
    CTeam team(1);
    ASSERT_TRUE(Read(kept, team));
    EXPECT_EQ(team.recordByteJ, 0);
}

TEST_F(TeamRecord, Reader_Country45FollowsTheEnglishLeagues)
{
    TeamFixture t;
    t.country = 45;
    CTeam team(1);
    ASSERT_TRUE(Read(t, team));
    EXPECT_EQ(team.country, 45);
    EXPECT_EQ(team.leagueCountry, 30);
}

TEST_F(TeamRecord, Reader_OldRecordTakesThePresetAfterItsId)
{
    // All presets are written, so that a wrong choice loads another formation rather than failing.
    // File numbers start at 1: preset 3 is in predef.004.
    for (int preset = 0; preset < kTacticPresets; ++preset) {
        CTactic tactic;
        BuildFormationTactic(preset, tactic);
        char name[64];
        std::snprintf(name, sizeof name, "tactics\\predef.%.3u", static_cast<unsigned>(preset + 1));
        ASSERT_TRUE(WriteTacticPreset(name, tactic));
    }
    // The versions stand on both sides of the layout bounds: 699 and 515 have the 42-byte tail,
    // 505 the 34-byte one, 504 none.
    for (uint16_t version : {699, 515, 505, 504}) {
        TeamFixture t;
        t.version = version;
        t.squad = {{0, 100}};
        CTeam team(12); // preset (12 + 1) mod 10 = 3
        ASSERT_TRUE(Read(t, team)) << version;
        CTactic expected;
        BuildFormationTactic(3, expected);
        EXPECT_EQ(team.tactics.items[0].positions[5].defenceAnchor.x, expected.positions[5].defenceAnchor.x);
        EXPECT_STREQ(team.tactics.items[0].name, "NORMAL");
        // The squad comes last in the record, so a correct count shows that the reader skipped the
        // right number of bytes for this version.
        EXPECT_EQ(team.squad.count, 1) << version;
    }
}

TEST_F(TeamRecord, Reader_RejectsNamesLargerThanTheirStatedSize)
{
    TeamFixture t;
    // One byte less than the names need: 18 instead of 19.
    t.namesSize = sizeof "Rovers Town" + sizeof "Rovers" - 1;
    CTeam team(1);
    EXPECT_FALSE(Read(t, team));
}

TEST_F(TeamRecord, Reader_RejectsEveryTruncationAndLeavesItsPlayersUnclaimed)
{
    TeamFixture t;
    t.coaches = {5};
    t.squad = {{0, 100}, {0, 101}};
    const std::string bytes = RecordBytes([&](CMvWriteBinaryFile& f) { WriteTeam(f, t); });
    // The loop stops one byte short of the whole record, which would be accepted. The longest cut
    // loses only the last byte of the second player's id, when player 100 has already been read; a
    // read that fails must leave him without a team even so.
    for (size_t n = 1; n < bytes.size(); ++n) {
        CTeam team(9);
        EXPECT_FALSE(Read(bytes.substr(0, n), team)) << n;
    }
    EXPECT_EQ(gPlayerTable.FindById(100)->teamId, 0);
}

// --- the table ---------------------------------------------------------------

class TeamTableLoad : public TeamRecord {
protected:
    // The archive goes to the name the table loads from, so a second call within a test replaces
    // the first one's teams.
    void WriteArchive(const std::vector<std::pair<uint32_t, TeamFixture>>& teams)
    {
        CQvxArchiveWriter archive;
        for (const auto& [id, t] : teams)
            WriteTeam(archive.BeginRecord(id, nullptr), t);
        char name[64];
        std::snprintf(name, sizeof name, kTeamArchiveFormat, kDatabaseSet);
        ASSERT_TRUE(archive.Finish(name));
    }
    void Load()
    {
        // The cache is made anew for each load and dropped after it, so none is left over when a
        // test rewrites the archive.
        CArchiveCache::CreateForThread();
        gTeamTable.Load();
        CArchiveCache::DropForThread();
    }
    void TearDown() override
    {
        // The teams go first because their squads and coaches point into the tables that the base
        // class frees.
        gTeamTable.Free();
        ResetGameConfig();
        TeamRecord::TearDown();
    }
};

TEST_F(TeamTableLoad, DropsBadRecordsRivalsOutsideTheTableAndExtraTeams)
{
    TeamFixture good;
    good.rival = 20;
    TeamFixture bad;
    bad.namesSize = 3;
    TeamFixture absentRival;
    absentRival.rival = 77;
    absentRival.country = 24;
    // Record 15 fails on its names' size of 3, and 8800 and 8801 need an option that is off here.
    // That leaves 10, 20 and 9950. Team 10 keeps rival 20, who is loaded; team 20 loses rival 77,
    // who is not.
    WriteArchive({{10, good}, {15, bad}, {20, absentRival}, {8800, good}, {8801, good}, {9950, good}});
    Load();
    ASSERT_EQ(gTeamTable.count, 3u);
    EXPECT_NE(gTeamTable.FindById(10), nullptr);
    EXPECT_EQ(gTeamTable.FindById(15), nullptr);
    EXPECT_EQ(gTeamTable.FindById(8800), nullptr);
    EXPECT_EQ(gTeamTable.FindById(10)->rivalId, 20);
    EXPECT_EQ(gTeamTable.FindById(20)->rivalId, 0);
    EXPECT_EQ(gTeamTable.FindById(20)->country, 24);
    EXPECT_EQ(gTeamTable.FindById(0), nullptr);
    EXPECT_EQ(gTeamTable.FindById(65535), nullptr);
    EXPECT_EQ(gCountryTable.GetTeamCount(30), 1u); // 10; not 9950
    EXPECT_EQ(gCountryTable.GetTeamCount(24), 1u);
    // The load also makes this folder; nothing in the fixture does.
    EXPECT_TRUE(plat::DirectoryExists("save\\actual"));
}

// Each load gives the look-ups its own table: a club that joined is found, one
// that left is not, and the others answer with their moved records.
TEST_F(TeamTableLoad, LookupsFollowTheTableAsClubsJoinAndLeave)
{
    TeamFixture home;
    TeamFixture abroad;
    abroad.country = 24;
    WriteArchive({{10, home}, {20, abroad}});
    Load();
    ASSERT_NE(gTeamTable.FindById(20), nullptr);
    EXPECT_EQ(gTeamTable.FindById(20)->country, 24);

    // Club 15 goes in front of 20 and moves it from record 1 to record 2, so a look-up kept from
    // the first load would give the wrong club.
    WriteArchive({{10, home}, {15, abroad}, {20, abroad}});
    Load();
    ASSERT_EQ(gTeamTable.count, 3u);
    EXPECT_EQ(gTeamTable.FindById(15), &gTeamTable.records[1]);
    EXPECT_EQ(gTeamTable.FindById(20), &gTeamTable.records[2]);

    // As many clubs as before, 30 in the place of 15 and 20.
    WriteArchive({{10, home}, {30, abroad}, {40, home}});
    Load();
    EXPECT_EQ(gTeamTable.FindById(15), nullptr);
    EXPECT_EQ(gTeamTable.FindById(20), nullptr);
    EXPECT_EQ(gTeamTable.FindById(30), &gTeamTable.records[1]);
    EXPECT_EQ(gTeamTable.FindById(40), &gTeamTable.records[2]);
}

TEST_F(TeamTableLoad, ExtraTeamsLoadWithTheirOptionButStayOutOfTheCountryLists)
{
    WriteArchive({{10, {}}, {8800, {}}, {8801, {}}});
    // The option is read during the load, so it has to be set before it.
    optExtraTeams = 1;
    Load();
    EXPECT_EQ(gTeamTable.count, 3u);
    EXPECT_NE(gTeamTable.FindById(8801), nullptr);
    EXPECT_EQ(gCountryTable.GetTeamCount(30), 1u);
}

TEST_F(TeamTableLoad, MissingArchiveLeavesAnEmptyTable)
{
    Load();
    EXPECT_EQ(gTeamTable.count, 0u);
    EXPECT_EQ(gTeamTable.FindById(1), nullptr);
    // The name of an unknown team is an empty string and not null.
    EXPECT_STREQ(gTeamTable.GetTeamName(1), "");
}

// --- team values ---------------------------------------------------------------

TEST(TeamValues, QualityUsesTheBestEightyPercentInEnglishLeagues)
{
    std::vector<CPlayer> players(10);
    CTeam english(1);
    english.leagueCountry = 30;
    CTeam other(2);
    other.leagueCountry = 22;
    for (int i = 0; i < 10; ++i) {
        // All four attributes are equal, so a player's mean is that same number.
        for (int a = 0; a < 4; ++a)
            players[i].attributes[a] = static_cast<uint8_t>(10 * (i + 1)); // means 10..100
        english.squad.Add(&players[i]);
        other.squad.Add(&players[i]);
    }
    // 80% of 10 players is 8: 30 + 40 + ... + 100 = 520, and 520 / 8 = 65. With all ten it is 550
    // / 10 = 55.
    EXPECT_EQ(english.GetQuality(), 65u); // best 8: 30..100
    EXPECT_EQ(other.GetQuality(), 55u);
    CTeam empty(3);
    EXPECT_EQ(empty.GetQuality(), 0u);
    CTeam lone(4);
    lone.leagueCountry = 30;
    lone.squad.Add(&players[2]);
    // 80% of one player is less than one, yet he is counted, so a small squad does not fall to
    // quality 0.
    EXPECT_EQ(lone.GetQuality(), 30u);
}

TEST(TeamValues, TierBudgetByClubLevel)
{
    // Levels 9 and 12 share one budget, the smallest of those listed.
    const std::pair<uint32_t, float> cases[] = {{0, 1e10f}, {4, 1.5e9f}, {8, 2e8f}, {9, 1e8f}, {12, 1e8f}};
    for (const auto& [level, budget] : cases) {
        CTeam team(1);
        team.clubLevel = level;
        EXPECT_EQ(team.GetTierBudget(), budget) << level;
    }
}

TEST(TeamValues, SetPieceRankingPutsTheLaterOfEqualSkillsFirst)
{
    std::vector<CPlayer> players(7);
    CTeam team(1);
    const uint8_t skill1[7] = {50, 70, 50, 10, 90, 20, 30};
    for (int i = 0; i < 7; ++i) {
        players[i].id = static_cast<uint32_t>(i + 1);
        players[i].setPieceSkills[0] = skill1[i];
        // The second skill rises with the index, so player 7 must lead row 3 although he is only
        // fifth in row 0.
        players[i].setPieceSkills[1] = static_cast<uint8_t>(i); // row 3 ranks by skill 2
        team.squad.Add(&players[i]);
    }
    team.RankSetPieceTakers(true);
    // Row 0: 90 (5), 70 (2), 50 (3, the later of the two 50s), 50 (1), 30 (7).
    const uint32_t row0[5] = {5, 2, 3, 1, 7};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(team.setPieceTakers[0][k]->id, row0[k]) << k;
    EXPECT_EQ(team.setPieceTakers[3][0]->id, 7u);
}

TEST(TeamValues, SetPieceRankingOfAFullRow)
{
    // Six earlier players fill row 0 (skill 1) with 80 70 60 50 40; a seventh
    // below the last stays out, one equal to the last or better enters.
    struct Case {
        uint8_t skill;
        uint32_t row[5];
    };
    // With skill 60 the newcomer ties with player 3 and goes in front of him: 3 and 4 move down a
    // place and 5 drops out. With 40 he ties with player 5 and takes his place.
    const Case cases[] = {
        {39, {1, 2, 3, 4, 5}},
        {40, {1, 2, 3, 4, 7}},
        {60, {1, 2, 7, 3, 4}},
        {80, {7, 1, 2, 3, 4}},
        {99, {7, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        std::vector<CPlayer> players(7);
        CTeam team(1);
        const uint8_t skill1[7] = {80, 70, 60, 50, 40, 10, c.skill};
        for (int i = 0; i < 7; ++i) {
            players[i].id = static_cast<uint32_t>(i + 1);
            players[i].setPieceSkills[0] = skill1[i];
            team.squad.Add(&players[i]);
        }
        team.RankSetPieceTakers(true);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(team.setPieceTakers[0][k]->id, c.row[k]) << int(c.skill) << " " << k;
    }
}

TEST(TeamValues, SetPieceRankingOfAShortSquadLeavesTheLastPlacesEmpty)
{
    // Two players without any set-piece skill: both are ranked, the later first.
    std::vector<CPlayer> players(2);
    CTeam team(1);
    for (int i = 0; i < 2; ++i) {
        players[i].id = static_cast<uint32_t>(i + 1);
        team.squad.Add(&players[i]);
    }
    team.RankSetPieceTakers(true);
    // The rows have their five places whatever the size of the squad, so whoever reads them must
    // expect null after the last ranked player.
    for (const auto& row : team.setPieceTakers) {
        ASSERT_NE(row[0], nullptr);
        ASSERT_NE(row[1], nullptr);
        EXPECT_EQ(row[0]->id, 2u);
        EXPECT_EQ(row[1]->id, 1u);
        EXPECT_EQ(row[2], nullptr);
        EXPECT_EQ(row[4], nullptr);
    }
}

TEST(TeamTactics, EqualScoresKeepTheCurrentSlotAndLoadThePresetIntoIt)
{
    TempWorkDir dir;
    plat::CreateDirectory("tactics");
    // Only the two files the choices should load are written: preset 0 is 5-4-1 in predef.001 and
    // preset 5 is 3-4-3 in predef.006.
    for (int preset : {0, 5}) {
        CTactic tactic;
        BuildFormationTactic(preset, tactic);
        char name[64];
        std::snprintf(name, sizeof name, "tactics\\predef.%.3u", static_cast<unsigned>(preset + 1));
        ASSERT_TRUE(WriteTacticPreset(name, tactic));
    }
    CTeam team(1);
    team.ResizeTactics(2);
    // Equal formations give equal scores, so neither slot beats the current one. The preset must
    // then go into slot 1 and leave slot 0 its 4-4-2, on which the defensive steps below depend.
    BuildFormationTactic(3, team.tactics.items[0]); // 4-4-2 in both slots
    BuildFormationTactic(3, team.tactics.items[1]);
    team.currentTactic = 1;
    team.SelectMostAttackingTactic();
    EXPECT_EQ(team.currentTactic, 1u);
    EXPECT_STREQ(team.tactics.items[1].name, "3-4-3");
    EXPECT_EQ(team.tactics.items[1].AttackingScore(), 10);

    // Now slot 1 (3-4-3) attacks most: the defensive choice moves to slot 0,
    // and from there, with nothing more defensive, loads 5-4-1 into it.
    team.SelectMostDefensiveTactic();
    EXPECT_EQ(team.currentTactic, 0u);
    team.SelectMostDefensiveTactic();
    EXPECT_EQ(team.currentTactic, 0u);
    EXPECT_STREQ(team.tactics.items[0].name, "5-4-1");
}

TEST(TeamTactics, PresetOutsideTheClubsSlotsIsRefused)
{
    CTeam team(1);
    EXPECT_FALSE(team.LoadPresetTactic(10, 0));
    EXPECT_FALSE(team.LoadPresetTactic(0, 2)); // a computer club has two slots
    // A refused call must not create slots either.
    EXPECT_EQ(team.tactics.count, 0);
}

} // namespace
