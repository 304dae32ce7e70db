/*
 * Checks how the Primera and the Copa are stored, both as sections of a binary file and as swap
 * files. Written collects a section's bytes and ReadAt feeds bytes to a reader, returning its
 * answer and the file position it stopped at. Good sections must come back field by field and
 * write the same bytes again, while damaged ones must be refused with the position at the start.
 * The swap tests clear old swap files first, because SwapIn would otherwise pick up what an
 * earlier test left.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "platform/Random.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/SectionRoundTrip.h"
#include "support/WorldSuite.h"

namespace {

class SpanishSection : public WorldSuite {
protected:
    // A fixed seed keeps the random draws the same from run to run.
    void SetUp() override { plat::SRand(3); }
};

// Reads a 16-bit value with the low byte first: 0x3F, 0x00 gives 63. It touches `at` and `at` + 1
// without a range check, so callers check the size beforehand.
uint16_t U16At(const Bytes& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

} // namespace

TEST_F(SpanishSection, Liga1RoundTripsEveryField)
{
    CPrimeraDivision source;
    ASSERT_TRUE(source.SwapIn());
    // Single elements inside the arrays get values of their own, so a field skipped or read out of
    // order shows up in the copy.
    CMatchRecord* r = source.Match(3, 2);
    r->homeGoals = 3;
    r->awayGoals = 1;
    r->played = true;
    source.GetTeamsAtMatchday(&source.table, 3);
    source.champion = 4;
    source.extraEuropeanPlace = 15;
    source.interClubPlaces[2] = 18;
    source.europeanPlaces[3] = 9;
    source.relegated[1] = 21;
    source.playOffPair[0] = 6;
    source.eighteenth = 52;
    const Bytes bytes = Written([&](CMvWriteBinaryFile* f) { return source.WriteSection(f); });

    CPrimeraDivision copy;
    const auto [ok, at] = ReadAt(bytes, [&](CMvReadBinaryFile* f) { return copy.ReadSection(f); });
    ASSERT_TRUE(ok);
    EXPECT_EQ(at, long(bytes.size()));
    EXPECT_TRUE(copy.TeamsAreSet());
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(copy.teams.items[i], source.teams.items[i]);
        EXPECT_EQ(copy.table.items[i], source.table.items[i]);
        EXPECT_EQ(copy.keys.items[i], source.keys.items[i]);
    }
    EXPECT_EQ(copy.newcomers.count, 4);
    EXPECT_EQ(copy.newcomers.items[3], 21);
    EXPECT_EQ(copy.Match(3, 2)->homeGoals, 3);
    EXPECT_TRUE(copy.Match(3, 2)->played);
    // The last match of the last matchday: 20 clubs make 38 matchdays of 10 matches, counted from
    // 0.
    EXPECT_EQ(copy.Match(37, 9)->homeTeam, source.Match(37, 9)->homeTeam);
    EXPECT_EQ(*copy.MatchDate(37, 4), CGameDate(21, 5, 2000));
    EXPECT_EQ(copy.champion, 4);
    EXPECT_EQ(copy.extraEuropeanPlace, 15);
    EXPECT_EQ(copy.interClubPlaces[2], 18);
    EXPECT_EQ(copy.europeanPlaces[3], 9);
    EXPECT_EQ(copy.relegated[1], 21);
    EXPECT_EQ(copy.playOffPair[0], 6);
    EXPECT_EQ(copy.eighteenth, 52);
    // Writing the copy again also covers the fields that are not compared one by one.
    EXPECT_EQ(Written([&](CMvWriteBinaryFile* f) { return copy.WriteSection(f); }), bytes);

    // With both deciding flags clear the play-off pair is followed by two zeros.
    ASSERT_GT(bytes.size(), 6u);
    // The section ends with two 16-bit clubs and two single bytes, so size - 6 is where
    // playOffPair[0], set to 6 above, begins.
    EXPECT_EQ(U16At(bytes, bytes.size() - 6), 6);
    EXPECT_EQ(bytes[bytes.size() - 2], 0);
    EXPECT_EQ(bytes[bytes.size() - 1], 0);
}

TEST_F(SpanishSection, Liga1OfAnotherSizeResizesTheLeague)
{
    const uint16_t four[] = {1, 4, 25, 7};
    const uint16_t newcomer[] = {7};
    CPrimeraDivision small;
    ASSERT_TRUE(small.SetTeams(4, four, 1, newcomer));
    const Bytes bytes = Written([&](CMvWriteBinaryFile* f) { return small.WriteSection(f); });
    // The copy starts at its default size and must take the size from the data: 4 clubs meeting
    // twice give 2 * 3 = 6 matchdays of 4 / 2 = 2 matches.
    CPrimeraDivision copy;
    ASSERT_TRUE(ReadAt(bytes, [&](CMvReadBinaryFile* f) { return copy.ReadSection(f); }).first);
    EXPECT_EQ(copy.GetTeamCount(), 4);
    EXPECT_EQ(copy.MatchdayCount(), 6);
    EXPECT_EQ(copy.MatchesPerMatchday(), 2);
    EXPECT_EQ(copy.GetTeam(3), 7);
    EXPECT_EQ(copy.newcomers.count, 1);
}

TEST_F(SpanishSection, Liga1RefusesAnotherTagAndImpossibleCounts)
{
    CPrimeraDivision league;
    const Bytes good = Written([&](CMvWriteBinaryFile* f) { return league.WriteSection(f); });
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    };
    // Bytes 7 and 8 hold the team count, low byte first. A 2 in the high byte turns 20 into 20 + 2
    // * 256 = 532, an even number, so that case is refused for the missing data and not for being
    // odd.
    const Case cases[] = {{"LIGA2", 4, '2'}, {"odd team count", 7, 19}, {"no team", 7, 0}, {"team count past the data", 8, 2}};
    for (const Case& c : cases) {
        Bytes bad = good;
        bad[c.at] = c.value;
        CPrimeraDivision copy;
        const auto [ok, at] = ReadAt(bad, [&](CMvReadBinaryFile* f) { return copy.ReadSection(f); });
        EXPECT_FALSE(ok) << c.what;
        // A refused read must leave the file at the start of the section, even when the fault lies
        // further in.
        EXPECT_EQ(at, 0) << c.what;
    }
    const Bytes cut(good.begin(), good.end() - 3);
    CPrimeraDivision copy;
    EXPECT_EQ(ReadAt(cut, [&](CMvReadBinaryFile* f) { return copy.ReadSection(f); }), std::make_pair(false, 0L));
}

TEST_F(SpanishSection, PrimeraSwapsOutAndBackWithItsResults)
{
    ASSERT_TRUE(ClearSwapFiles());
    CPrimeraDivision league;
    ASSERT_TRUE(league.SwapIn());
    league.Match(0, 0)->homeGoals = 4;
    league.Match(0, 0)->played = true;
    ASSERT_TRUE(league.SwapOut());
    // Swapping out empties the league in memory, so club 0 here shows that the values checked
    // below come from the file.
    EXPECT_EQ(league.GetTeam(0), 0);
    ASSERT_TRUE(league.SwapIn());
    EXPECT_EQ(league.GetTeam(0), 1);
    EXPECT_EQ(league.Match(0, 0)->homeGoals, 4);
    EXPECT_EQ(league.Match(0, 0)->homeTeam, 12);
    // SwapIn uses the file up; a later SwapIn cannot read this state a second time.
    EXPECT_FALSE(league.HoldsSwapFile());
}

TEST_F(SpanishSection, CreyAfterConstructionHoldsTheFirstSeason)
{
    CCopaDelRey cup;
    const Bytes bytes = Written([&](CMvWriteBinaryFile* f) { return cup.WriteSection(f); });
    // Guards the fixed offsets below, which reach up to byte 145.
    ASSERT_GT(bytes.size(), 150u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 5), (Bytes{'C', 'R', 'E', 'Y', 0x1A}));
    EXPECT_EQ(bytes[5], 0);
    // The total comes first and then its three parts: 46 + 8 + 9 = 63.
    EXPECT_EQ(U16At(bytes, 8), 63);
    EXPECT_EQ(U16At(bytes, 10), 46);
    EXPECT_EQ(U16At(bytes, 12), 8);
    EXPECT_EQ(U16At(bytes, 14), 9);
    for (int i = 0; i < 63; ++i)
        EXPECT_EQ(U16At(bytes, 18 + 2 * size_t(i)), cup.entrants.items[i]);
    // The 63 entrants take 126 bytes from offset 18, so the first round's own count follows at 18
    // + 126 = 144.
    EXPECT_EQ(U16At(bytes, 144), 46);
    // The extra-match byte and its zero date close the section.
    EXPECT_EQ(Bytes(bytes.end() - 5, bytes.end()), Bytes(5, 0));

    CCopaDelRey copy;
    ASSERT_TRUE(ReadAt(bytes, [&](CMvReadBinaryFile* f) { return copy.ReadSection(f); }).first);
    // The sizes fit the three parts: 46 clubs leave 23 winners, with 9 more that is 32; 32 leave
    // 16, 16 leave 8, with 8 more 16 again, then 8 and 4.
    const int sizes[kCopaRounds] = {46, 32, 16, 16, 8, 4};
    for (int r = 0; r < kCopaRounds; ++r) {
        EXPECT_EQ(copy.rounds[r].teamCount, sizes[r]);
        EXPECT_EQ(copy.rounds[r].firstLegDate, cup.rounds[r].firstLegDate);
        EXPECT_EQ(copy.rounds[r].returnLegDate, cup.rounds[r].returnLegDate);
    }
    EXPECT_EQ(copy.rounds[2].returnLegDate, CGameDate(12, 1, 2000));
    EXPECT_EQ(copy.finalDate, CGameDate(17, 5, 2000));
    EXPECT_EQ(Written([&](CMvWriteBinaryFile* f) { return copy.WriteSection(f); }), bytes);
}

TEST_F(SpanishSection, CreyRefusesABadStageOrCounts)
{
    CCopaDelRey cup;
    const Bytes good = Written([&](CMvWriteBinaryFile* f) { return cup.WriteSection(f); });
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
        size_t at2; // a second byte, 0 for none
        uint8_t value2;
    };
    // The fourth case changes two high bytes so that the sum still holds: the total becomes 16384
    // + 63 = 16447 and the first part 16384 + 46 = 16430, and 16430 + 8 + 9 = 16447. Only the
    // check against the data's length can refuse it.
    const Case cases[] = {{"stage 9", 5, 9, 0, 0},
                          {"tag", 3, 'Z', 0, 0},
                          {"entrants not J4 + J2 + P", 8, 64, 0, 0},
                          {"entrants past the data", 9, 0x40, 11, 0x40},
                          {"round past its plan", 144, 47, 0, 0}};
    for (const Case& c : cases) {
        Bytes bad = good;
        bad[c.at] = c.value;
        if (c.at2 != 0)
            bad[c.at2] = c.value2;
        CCopaDelRey copy;
        const auto [ok, at] = ReadAt(bad, [&](CMvReadBinaryFile* f) { return copy.ReadSection(f); });
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(at, 0) << c.what;
    }
}

TEST_F(SpanishSection, CopaSwapInWithoutAFileStartsTheRoundsAgain)
{
    ASSERT_TRUE(ClearSwapFiles());
    CCopaDelRey cup;
    const CGameDate draw(2, 9, 1999);
    ASSERT_TRUE(cup.PlayDay(&draw, true));
    // Copied out, because the cup's own list is what SwapIn may change.
    const std::vector<uint16_t> entrants(cup.entrants.items, cup.entrants.items + cup.entrants.count);
    ASSERT_TRUE(cup.SwapIn());
    // With no file to read, SwapIn goes back to the stage before the draw and clears the round's
    // clubs, but keeps the entrants and the round dates.
    EXPECT_EQ(cup.GetStage(), 0u);
    EXPECT_EQ(cup.rounds[0].teams.items[0], 0);
    EXPECT_EQ(std::vector<uint16_t>(cup.entrants.items, cup.entrants.items + cup.entrants.count), entrants);
    EXPECT_EQ(cup.rounds[5].firstLegDate, CGameDate(12, 4, 2000));

    // Swapped out and back: the draw is there again, the file gone.
    ASSERT_TRUE(cup.PlayDay(&draw, true));
    // The pairing comes from the draw, so finding the same home club after SwapIn shows that the
    // file was read rather than the rounds started afresh.
    const uint16_t home = cup.rounds[0].matches[0].homeTeam;
    ASSERT_TRUE(cup.SwapOut());
    EXPECT_EQ(cup.GetTeamCount(), 0);
    ASSERT_TRUE(cup.SwapIn());
    EXPECT_EQ(cup.GetStage(), 1u);
    EXPECT_EQ(cup.rounds[0].matches[0].homeTeam, home);

    // Here SwapIn must answer false, unlike the calls above.
    cup.AllocateRounds(true);
    EXPECT_FALSE(cup.SwapIn());
}
