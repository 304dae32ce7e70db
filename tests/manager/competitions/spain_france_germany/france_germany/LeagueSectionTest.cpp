/*
 * Checks how leagues are written to binary sections and swap files and read back. Written collects
 * the bytes that a WriteSection call produces, and ReadAt runs ReadSection over such bytes and
 * returns its result with the cursor position. A first-level section is the league's own tag, the
 * shared base part and a tail. The tests fix these sizes, read one filled league into another,
 * damage single bytes, and move leagues out to files and back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/SectionRoundTrip.h"
#include "support/TempDir.h"

namespace {

// Sets three of the nine matches to 0-1, 1-1 and 2-1. The home goals equal the index, so a match
// read back into the wrong slot would be noticed.
void PlayFirstMatches(CRoundRobinLeague& league)
{
    for (int k = 0; k < 3; ++k) {
        CMatchRecord* r = league.Match(0, k);
        r->homeGoals = uint8_t(k);
        r->awayGoals = 1;
        r->played = true;
    }
    league.champion = 503;
}

} // namespace

TEST(LeagueSection, FirstLevelSectionsHaveTheirFixedTails)
{
    CDivision1 d1;
    CBundesliga1 b1;
    // The qualified call bypasses the override and writes the base part alone.
    const size_t d1Base = Written([&](CMvWriteBinaryFile* f) { return d1.CRoundRobinLeague::WriteSection(f); }).size();
    const size_t b1Base = Written([&](CMvWriteBinaryFile* f) { return b1.CRoundRobinLeague::WriteSection(f); }).size();
    // Tag, flag, count, five lists of 18, two counts, 306 bare records and dates, two clubs.
    EXPECT_EQ(d1Base, 11u + 1 + 2 + 5 * 36 + 4 + 306 * (kMatchRecordFixedBytes + 4) + 4);
    // 8 is the length of the league's own tag with its end byte; 52 and 69 are the tails that
    // follow the base.
    EXPECT_EQ(Written([&](CMvWriteBinaryFile* f) { return d1.WriteSection(f); }).size(), 8 + d1Base + 52);
    EXPECT_EQ(Written([&](CMvWriteBinaryFile* f) { return b1.WriteSection(f); }).size(), 8 + b1Base + 69);
    const Bytes head = Written([&](CMvWriteBinaryFile* f) { return d1.WriteSection(f); });
    // The literal is split because F is a hex digit and would be drawn into the escape before it.
    // The length 19 is 8 + 11, the two tags.
    EXPECT_EQ(std::string(head.begin(), head.begin() + 19), std::string("FRANCE1\x1A" "FRANCEBASE\x1A", 19));
}

TEST(LeagueSection, ASectionReadBackRestoresTheSeasonAndItsDecider)
{
    CDivision1 source;
    PlayFirstMatches(source);
    // These slots are away from index 0, so an array read back shifted would be noticed.
    source.relegated[2] = 538;
    source.european[3] = 505;
    source.deciders[0].match.reset(new CMatchRecord);
    source.deciders[0].match->homeTeam = 503;
    source.deciders[0].match->awayTeam = 510;
    source.deciders[0].match->venue = 520;
    source.deciders[0].date = CGameDate(21, 5, 2000);
    const Bytes section = Written([&](CMvWriteBinaryFile* f) { return source.WriteSection(f); });

    CDivision1 copy;
    copy.deciders[2].match.reset(new CMatchRecord); // a present byte of 0 deletes it
    const auto [ok, at] = ReadAt(section, [&](CMvReadBinaryFile* r) { return copy.ReadSection(r); });
    ASSERT_TRUE(ok);
    // The cursor must stop exactly at the end, with no byte left over.
    EXPECT_EQ(at, long(section.size()));
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(copy.keys.items[i], source.keys.items[i]);
    EXPECT_TRUE(copy.Match(0, 2)->played);
    EXPECT_EQ(copy.Match(0, 2)->homeGoals, 2);
    EXPECT_EQ(copy.GetChampion(), 503);
    EXPECT_EQ(copy.relegated[2], 538);
    EXPECT_EQ(copy.GetEuropeanPlace(3), 505);
    ASSERT_NE(copy.deciders[0].match, nullptr);
    EXPECT_EQ(copy.deciders[0].match->awayTeam, 510);
    EXPECT_EQ(copy.deciders[0].match->venue, 520);
    EXPECT_EQ(copy.deciders[0].date, CGameDate(21, 5, 2000));
    EXPECT_EQ(copy.deciders[2].match, nullptr);
    EXPECT_TRUE(copy.TeamsAreSet());
    char name[16];
    EXPECT_STREQ(copy.GetRoundName(0, &copy.deciders[0].date, name, sizeof name), "Qualifier");
    // The word has nine letters and needs ten bytes with its terminator, so a buffer of nine gives
    // null and no shortened text.
    EXPECT_EQ(copy.GetRoundName(0, &copy.deciders[0].date, name, 9), nullptr);
    EXPECT_TRUE(copy.PlaysOnDate(&copy.deciders[0].date, 510));
    // The decider is a day later than the last league match on 20 May 2000, so it sets the last
    // date.
    EXPECT_EQ(copy.GetLastDate(), CGameDate(21, 5, 2000));
}

TEST(LeagueSection, WrongTagsAndBadCountsAreRefusedWithTheCursorBack)
{
    CDivision1 d1;
    CDivision2 d2;
    CBundesliga2 b2;
    Bytes france1 = Written([&](CMvWriteBinaryFile* f) { return d1.WriteSection(f); });
    const Bytes france2 = Written([&](CMvWriteBinaryFile* f) { return d2.WriteSection(f); });
    // The two second-level leagues are told apart by their tags, and the refused read puts the
    // cursor back to 0.
    EXPECT_EQ(ReadAt(france2, [&](CMvReadBinaryFile* r) { return b2.ReadSection(r); }), std::make_pair(false, 0L));
    EXPECT_TRUE(ReadAt(france2, [&](CMvReadBinaryFile* r) { return d2.ReadSection(r); }).first);

    Bytes badEnd = france1;
    // Byte 7 is the end byte of the league's own tag, so the letters still match and only the
    // terminator is wrong.
    badEnd[7] = 0x1B;
    EXPECT_EQ(ReadAt(badEnd, [&](CMvReadBinaryFile* r) { return d1.ReadSection(r); }), std::make_pair(false, 0L));

    // The base's team count is the u16 after its tag and flag.
    const size_t count = 8 + 11 + 1;
    Bytes oneTeam = france1;
    oneTeam[count] = 1;
    EXPECT_EQ(ReadAt(oneTeam, [&](CMvReadBinaryFile* r) { return d1.ReadSection(r); }), std::make_pair(false, 0L));
    Bytes tooMany = france1;
    tooMany[count] = 200;
    EXPECT_EQ(ReadAt(tooMany, [&](CMvReadBinaryFile* r) { return d1.ReadSection(r); }), std::make_pair(false, 0L));
    const Bytes cut(france1.begin(), france1.end() - 3);
    EXPECT_EQ(ReadAt(cut, [&](CMvReadBinaryFile* r) { return d1.ReadSection(r); }), std::make_pair(false, 0L));
    // After all the refused reads the same league still accepts the intact section.
    EXPECT_TRUE(ReadAt(france1, [&](CMvReadBinaryFile* r) { return d1.ReadSection(r); }).first);
}

TEST(LeagueSection, SwapFilesKeepLeaguesSharingANameApart)
{
    TempWorkDir dir;
    ASSERT_TRUE(ClearSwapFiles());
    CDivision1 d1;
    CBundesliga1 b1;
    EXPECT_TRUE(d1.SwapIn()); // no file: nothing changes
    EXPECT_EQ(d1.GetTeamCount(), 18);

    PlayFirstMatches(d1);
    PlayFirstMatches(b1);
    ASSERT_TRUE(d1.SwapOut());
    // A league that is swapped out holds no teams until SwapIn brings them back.
    EXPECT_EQ(d1.GetTeamCount(), 0);
    EXPECT_TRUE(std::filesystem::exists("actliga/FRAN1000.CPT"));
    // Bundesliga 1 would overwrite Division 1's file: it keeps its rounds.
    EXPECT_FALSE(b1.SwapOut());
    EXPECT_EQ(b1.GetTeamCount(), 18);
    // It was never swapped out, so this call must leave both its teams and the file of Division 1
    // alone; that file is read next.
    EXPECT_TRUE(b1.SwapIn());

    ASSERT_TRUE(d1.SwapIn());
    EXPECT_EQ(d1.GetTeamCount(), 18);
    EXPECT_EQ(d1.Match(0, 2)->homeGoals, 2);
    EXPECT_EQ(d1.GetChampion(), 503);
    // Reading a league back removes its file, which frees the name.
    EXPECT_FALSE(std::filesystem::exists("actliga/FRAN1000.CPT"));

    // A file number of its own lets Bundesliga 1 go out and come back with its dates intact.
    b1.SetFileNumber(1);
    ASSERT_TRUE(b1.SwapOut());
    ASSERT_TRUE(b1.SwapIn());
    EXPECT_EQ(*b1.MatchDate(17, 0), CGameDate(5, 2, 2000));

    CDivision2 d2;
    ASSERT_TRUE(d2.SwapOut());
    EXPECT_TRUE(std::filesystem::exists("actliga/FRAN2000.CPT"));
    ASSERT_TRUE(d2.SwapIn());
    EXPECT_EQ(*d2.MatchDate(1, 9), CGameDate(7, 8, 1999));
}
