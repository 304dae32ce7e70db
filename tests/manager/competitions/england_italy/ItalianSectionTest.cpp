/*
 * Checks how the Italian leagues are saved: the exact byte layout of their sections, reading them
 * back into other objects, refusing damaged data, and swapping a league out to a file and in
 * again. Written collects what a WriteSection call produces, and ReadAt runs a ReadSection over
 * such bytes and gives its result with the cursor position. A league's section has its own tag
 * first, then the shared base section with a tag of its own, then the league's own fields, so the
 * expected offsets are built from those sizes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/england_italy/SerieA.h"
#include "manager/competitions/england_italy/SerieB.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "support/SectionRoundTrip.h"
#include "support/TempDir.h"

namespace {

// Tag, flag, count, five lists of 18 clubs and the two counts.
constexpr size_t kBaseHead18 = 11 + 1 + 2 + 5 * 36 + 4;

// Gives three matches of the first matchday the scores 0-1, 1-1 and 2-1. The home goals equal the
// slot, so a record read back into the wrong slot shows.
void PlaySome(CRoundRobinLeague& league)
{
    for (int k = 0; k < 3; ++k) {
        CMatchRecord* r = league.Match(0, k);
        r->homeGoals = uint8_t(k);
        r->awayGoals = 1;
        r->played = true;
    }
}

} // namespace

TEST(ItalianSection, TheBaseAndTheLeaguesSectionsHaveTheirLayout)
{
    CSerieA a;
    // The qualified call writes the base part alone, passing over Serie A's own WriteSection.
    const Bytes base = Written([&](CMvWriteBinaryFile* f) { return a.CRoundRobinLeague::WriteSection(f); });
    EXPECT_EQ(kBaseHead18, 198u);
    // The head takes 198 bytes (11 + 1 + 2 + 180 + 4), followed by one fixed-size record for each
    // of the 34 * 9 = 306 matches.
    ASSERT_EQ(base.size(), kBaseHead18 + 306 * kMatchRecordFixedBytes + 1228);
    EXPECT_EQ(std::string(base.begin(), base.begin() + 11), std::string("SERIEXBASE\x1A"));

    // Serie A: its tag, the base, 17 ids, the play-off date, a flag, a count,
    // then three absent play-offs with their dates.
    const Bytes serieA = Written([&](CMvWriteBinaryFile* f) { return a.WriteSection(f); });
    // The 17 ids take two bytes each, which makes 34, and the date four. An absent play-off takes
    // five: a zero byte and its date.
    ASSERT_EQ(serieA.size(), 7 + base.size() + 34 + 4 + 1 + 2 + 3 * 5);
    EXPECT_EQ(std::string(serieA.begin(), serieA.begin() + 7), std::string("SERIEA\x1A"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(serieA[serieA.size() - 15 + size_t(5 * i)], 0) << i;
    // The date follows the tag, the base and the ids, and begins with the day and then the month:
    // 30 and 5.
    const size_t playOffDate = 7 + base.size() + 34;
    EXPECT_EQ(serieA[playOffDate], 30);
    EXPECT_EQ(serieA[playOffDate + 1], 5);

    // A group: the base, then its names with their lengths.
    CSerieC1 c1;
    const Bytes group = Written([&](CMvWriteBinaryFile* f) { return c1.Group(0)->WriteSection(f); });
    EXPECT_EQ(std::string(group.begin(), group.begin() + 9), std::string("SERIEC1X\x1A"));
    const size_t names = 9 + base.size();
    // Each name has its length in front: 0x0A for the ten letters of the first, 4 for the second,
    // 16 bytes in all. The literal is split after \x04 because the C and 1 that follow would
    // otherwise be read as further hex digits.
    EXPECT_EQ(std::string(group.begin() + long(names), group.begin() + long(names) + 16),
              std::string("\x0ASerie C1-A\x04" "C1-A"));
    // The five match records are written even though no play-off has been drawn yet.
    EXPECT_EQ(group.size(), names + 16 + 18 + 5 * kMatchRecordFixedBytes + 12);
}

TEST(ItalianSection, SectionsReadBackTheirSeasonPlacesAndPendingMatches)
{
    CSerieB source;
    PlaySome(source);
    source.champion = 250;
    const uint16_t relegated[4] = {275, 237, 269, 253};
    std::copy(relegated, relegated + 4, source.relegated);
    source.promoted[2] = 203;
    source.deciders[CSerieB::kPromotionDecider].match.reset(new CMatchRecord);
    source.deciders[CSerieB::kPromotionDecider].match->homeTeam = 221;
    source.deciders[CSerieB::kPromotionDecider].match->awayTeam = 229;
    source.deciders[CSerieB::kPromotionDecider].date = CGameDate(12, 6, 2000);
    const Bytes section = Written([&](CMvWriteBinaryFile* f) { return source.WriteSection(f); });

    CSerieB copy;
    copy.deciders[CSerieB::kTitleDecider].match.reset(new CMatchRecord); // an absent one is deleted
    const auto [ok, at] = ReadAt(section, [&](CMvReadBinaryFile* r) { return copy.ReadSection(r); });
    ASSERT_TRUE(ok);
    // The cursor must stand exactly at the end, or whatever is read next from the same file would
    // start at the wrong byte.
    EXPECT_EQ(at, long(section.size()));
    EXPECT_EQ(copy.Match(0, 2)->homeGoals, 2);
    EXPECT_EQ(copy.GetChampion(), 250);
    EXPECT_EQ(std::vector<uint16_t>(copy.relegated, copy.relegated + 4), std::vector<uint16_t>(relegated, relegated + 4));
    EXPECT_EQ(copy.promoted[2], 203);
    EXPECT_EQ(copy.deciders[CSerieB::kTitleDecider].match, nullptr);
    ASSERT_NE(copy.deciders[CSerieB::kPromotionDecider].match, nullptr);
    EXPECT_EQ(copy.deciders[CSerieB::kPromotionDecider].match->awayTeam, 229);
    // The pending decider on 12 June is later than the last matchday on the 11th, so it sets the
    // last date.
    EXPECT_EQ(copy.GetLastDate(), CGameDate(12, 6, 2000));
    EXPECT_EQ(copy.seasonEnd, CGameDate(20, 6, 1999));

    CSerieC1 c1;
    CSerieC1Group& g = *c1.Group(1);
    g.topFive[4] = 290;
    g.groupWinner = 230;
    g.semiFinalLegs[3].homeTeam = 284;
    g.finalDate = CGameDate(26, 5, 2000);
    const Bytes group = Written([&](CMvWriteBinaryFile* f) { return g.WriteSection(f); });
    CSerieC1 other;
    // The second group's section is read into another competition's first group, so names and
    // clubs can only come from the bytes and not from the object's own start values.
    CSerieC1Group& h = *other.Group(0);
    ASSERT_TRUE(ReadAt(group, [&](CMvReadBinaryFile* r) { return h.ReadSection(r); }).first);
    EXPECT_EQ(h.name, "Serie C1-B");
    EXPECT_EQ(h.shortName, "C1-B");
    EXPECT_EQ(h.topFive[4], 290);
    EXPECT_EQ(h.groupWinner, 230);
    EXPECT_EQ(h.semiFinalLegs[3].homeTeam, 284);
    EXPECT_EQ(h.finalDate, CGameDate(26, 5, 2000));
    EXPECT_TRUE(h.TakesPart(284));
}

TEST(ItalianSection, AWrongTagByteOrCountsOfAnotherLeagueAreRefusedWithTheCursorBack)
{
    CSerieA a;
    CSerieB b;
    CSerieC1 c1;
    const Bytes serieA = Written([&](CMvWriteBinaryFile* f) { return a.WriteSection(f); });
    const Bytes serieB = Written([&](CMvWriteBinaryFile* f) { return b.WriteSection(f); });
    const Bytes group = Written([&](CMvWriteBinaryFile* f) { return c1.Group(0)->WriteSection(f); });
    // What every refused read must give: false, and the cursor at the start again.
    const auto refused = std::make_pair(false, 0L);
    EXPECT_EQ(ReadAt(serieB, [&](CMvReadBinaryFile* r) { return a.ReadSection(r); }), refused);
    EXPECT_EQ(ReadAt(serieA, [&](CMvReadBinaryFile* r) { return c1.Group(0)->ReadSection(r); }), refused);
    // Offset 6 is the last byte of Serie A's seven-byte tag and offset 17 the last byte of the
    // base's tag behind it, so each of the two tag checks is tried by itself.
    for (size_t at : {size_t(6), size_t(7 + 10)}) {
        Bytes bad = serieA;
        bad[at] ^= 0x01;
        EXPECT_EQ(ReadAt(bad, [&](CMvReadBinaryFile* r) { return a.ReadSection(r); }), refused) << at;
    }
    Bytes badGroup = group;
    badGroup[8] = 0x1B;
    EXPECT_EQ(ReadAt(badGroup, [&](CMvReadBinaryFile* r) { return c1.Group(0)->ReadSection(r); }), refused);
    // Serie C1 reads its groups one after the other: a damaged second group
    // puts the cursor back before the first.
    Bytes both = Written([&](CMvWriteBinaryFile* f) { return c1.WriteSection(f); });
    ASSERT_EQ(both.size(), 2 * group.size());
    EXPECT_TRUE(ReadAt(both, [&](CMvReadBinaryFile* r) { return c1.ReadSection(r); }).first);
    // The same tag byte as before, but one whole group further on, so the first group still reads
    // well before the second fails.
    both[group.size() + 8] = 0x1B;
    EXPECT_EQ(ReadAt(both, [&](CMvReadBinaryFile* r) { return c1.ReadSection(r); }), refused);

    // Matchday and match counts other than those of the team count.
    const size_t counts = 7 + kBaseHead18 - 4;
    for (size_t at : {counts, counts + 2}) {
        Bytes bad = serieA;
        bad[at] = uint8_t(bad[at] + 2);
        EXPECT_EQ(ReadAt(bad, [&](CMvReadBinaryFile* r) { return a.ReadSection(r); }), refused) << at;
    }
    const Bytes cut(serieB.begin(), serieB.end() - 3);
    EXPECT_EQ(ReadAt(cut, [&](CMvReadBinaryFile* r) { return b.ReadSection(r); }), refused);
    // After refusing both a foreign and a cut section, the readers must still accept a whole one.
    EXPECT_TRUE(ReadAt(serieB, [&](CMvReadBinaryFile* r) { return b.ReadSection(r); }).first);
}

TEST(ItalianSection, SerieAAndTheGroupsShareASwapNameButNotTheirFiles)
{
    // The swap files use paths relative to the working directory, so the test runs in a temporary
    // one.
    TempWorkDir dir;
    ASSERT_TRUE(ClearSwapFiles());
    CSerieA a;
    CSerieC1 c1;
    CSerieC1Group& g = *c1.Group(0);
    EXPECT_TRUE(a.SwapIn()); // no file: nothing changes
    EXPECT_EQ(a.GetTeamCount(), 18);
    PlaySome(a);
    PlaySome(g);
    ASSERT_TRUE(a.SwapOut());
    // Swapping out empties the league in memory; until it is swapped in again, the file alone
    // holds the season.
    EXPECT_EQ(a.GetTeamCount(), 0);
    EXPECT_TRUE(std::filesystem::exists("actliga/SERIA000.CPT"));
    // The group would overwrite Serie A's file: it keeps its season.
    EXPECT_FALSE(g.SwapOut());
    EXPECT_EQ(g.GetTeamCount(), 18);
    // The only file present belongs to Serie A. Swapping in succeeds without taking it, and the
    // group keeps its name.
    EXPECT_TRUE(c1.SwapIn());
    EXPECT_EQ(g.name, "Serie C1-A");

    ASSERT_TRUE(a.SwapIn());
    EXPECT_EQ(a.GetTeamCount(), 18);
    EXPECT_EQ(a.Match(0, 2)->homeGoals, 2);
    // Swapping in removes the file, which frees the shared name so that the group can be swapped
    // out next.
    EXPECT_FALSE(std::filesystem::exists("actliga/SERIA000.CPT"));

    ASSERT_TRUE(g.SwapOut());
    ASSERT_TRUE(c1.SwapIn());
    EXPECT_EQ(g.Match(0, 1)->homeGoals, 1);
    EXPECT_EQ(g.shortName, "C1-A");
    EXPECT_FALSE(std::filesystem::exists("actliga/SERIA000.CPT"));
}
