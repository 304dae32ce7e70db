/*
 * Checks the cup draw from the bare pairing of ids up to filled match records, along with the
 * shuffle and the choice of a ground. The draws take their numbers from one shared generator, so
 * the tests seed it first and compare the outcome, or the next number it gives, with what that
 * seed must produce. A change in the order or number of draws can therefore fail a test even if
 * the resulting ties are still valid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "platform/Random.h"

TEST(CupDraw, TwoTeamsFollowTheGeneratorSideBySide)
{
    // Seed 1 gives 41 (away side), 18467 (id 1), 6334 (home), 26500 (id 1, a
    // clash, cleared), 19169 (away, already set), 15724 (home), 11478 (id 0).
    const uint16_t ids[] = {30, 40};
    TeamPair tie{9, 9};
    plat::SRand(1);
    ASSERT_TRUE(DrawCupPairs(2, ids, &tie));
    EXPECT_EQ(tie.home, 30);
    EXPECT_EQ(tie.away, 40);
    EXPECT_EQ(plat::Rand(), 29358); // exactly seven draws were taken
}

TEST(CupDraw, EveryTeamLandsInExactlyOneTie)
{
    std::vector<uint16_t> ids;
    // The ids rise from 7 to 224, so the sorted result can be compared directly. A missing,
    // doubled or foreign id would all show.
    for (uint16_t t = 1; t <= 32; ++t)
        ids.push_back(uint16_t(t * 7));
    for (uint32_t seed : {1u, 2u, 99u, 12345u}) {
        plat::SRand(seed);
        std::vector<TeamPair> ties(16);
        ASSERT_TRUE(DrawCupPairs(32, ids.data(), ties.data()));
        std::vector<uint16_t> drawn;
        for (const TeamPair& t : ties) {
            drawn.push_back(t.home);
            drawn.push_back(t.away);
        }
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, ids) << "seed " << seed;
    }
}

TEST(CupDraw, RefusesTeamsThatCannotBePairedAndLeavesTheTiesAlone)
{
    struct Case { const char* what; std::vector<uint16_t> ids; };
    const Case cases[] = {
        {"none", {}},
        {"odd count", {1, 2, 3}},
        {"duplicate", {1, 2, 2, 3}},
        {"zero id", {1, 0, 2, 3}},
    };
    for (const Case& c : cases) {
        // Prefilled with 5 and 6 to show that a refused draw writes nothing, not even the ties it
        // could have made. In the empty case data() may be null, so the count has to be judged
        // before an id is read.
        std::vector<TeamPair> ties(2, TeamPair{5, 6});
        plat::SRand(7);
        EXPECT_FALSE(DrawCupPairs(uint16_t(c.ids.size()), c.ids.data(), ties.data())) << c.what;
        for (const TeamPair& t : ties) {
            EXPECT_EQ(t.home, 5) << c.what;
            EXPECT_EQ(t.away, 6) << c.what;
        }
    }
}

TEST(CupDraw, ShuffleOfOneIdDrawsNothing)
{
    uint16_t id = 12;
    plat::SRand(1);
    ShuffleIds(&id, 1);
    EXPECT_EQ(id, 12);
    // 41 is the first number of seed 1, so the shuffle has taken none.
    EXPECT_EQ(plat::Rand(), 41);
}

TEST(CupDraw, ShuffleTakesItsTriesInFrontThenTheRestInOrder)
{
    // 41 -> position 0 is tried first; 18467 -> position 1.
    struct Case { int skip; std::vector<uint16_t> expected; };
    for (const Case& c : {Case{0, {5, 6}}, Case{1, {6, 5}}}) {
        std::vector<uint16_t> ids = {5, 6};
        plat::SRand(1);
        // Skipping 41 makes 18467 the deciding number. It picks position 1, so id 6 goes in front.
        for (int i = 0; i < c.skip; ++i)
            plat::Rand();
        ShuffleIds(ids.data(), 2);
        EXPECT_EQ(ids, c.expected);
    }
    // Five ids, two tries: 41 -> position 0, 18467 -> position 2; then 1, 3, 4.
    std::vector<uint16_t> five = {10, 11, 12, 13, 14};
    plat::SRand(1);
    ShuffleIds(five.data(), 5);
    // The tried positions 0 and 2 bring 10 and 12 to the front, and the untouched 11, 13 and 14
    // follow in their old order.
    EXPECT_EQ(five, (std::vector<uint16_t>{10, 12, 11, 13, 14}));
}

TEST(CupDraw, RecordsGetTheTiesAndTheirReturnMatches)
{
    const uint16_t ids[] = {11, 12, 13, 14, 15, 16};
    // The plain pairing with seed 4 gives the expected ties. The record functions start from the
    // same seed below, so they must draw in the same way to agree.
    plat::SRand(4);
    std::vector<TeamPair> ties(3);
    ASSERT_TRUE(DrawCupPairs(6, ids, ties.data()));

    struct Case { const char* what; bool separate; };
    for (const Case& c : {Case{"one array", false}, Case{"two arrays", true}}) {
        std::vector<CMatchRecord> first(6), second(3);
        // Marked as played beforehand, so that the draw can be seen to reset the flag.
        for (CMatchRecord& r : first)
            r.played = true;
        plat::SRand(4);
        if (c.separate)
            ASSERT_TRUE(RandomCupDrawTwoLegs(6, ids, first.data(), second.data()));
        else
            ASSERT_TRUE(RandomCupDraw(6, ids, first.data(), false));
        // With one array the return matches follow the first legs: six teams give ties 0 to 2 and
        // their returns at 3 to 5. The array therefore needs as many records as there are teams.
        // With two arrays the returns start at index 0 of the second.
        const CMatchRecord* back = c.separate ? second.data() : first.data() + 3;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(first[i].homeTeam, ties[i].home) << c.what;
            EXPECT_EQ(first[i].awayTeam, ties[i].away) << c.what;
            EXPECT_EQ(first[i].venue, ties[i].home) << c.what;
            EXPECT_FALSE(first[i].played) << c.what;
            EXPECT_EQ(back[i].homeTeam, ties[i].away) << c.what;
            EXPECT_EQ(back[i].awayTeam, ties[i].home) << c.what;
            EXPECT_EQ(back[i].venue, ties[i].away) << c.what;
            EXPECT_FALSE(back[i].played) << c.what;
        }
    }

    std::vector<CMatchRecord> single(2);
    // A marker in the record behind the single tie, which would be overwritten if a return match
    // were written.
    single[1].homeTeam = 99;
    plat::SRand(1);
    ASSERT_TRUE(RandomCupDrawSingleLeg(2, ids, single.data()));
    EXPECT_EQ(single[0].homeTeam, 11);
    EXPECT_EQ(single[0].awayTeam, 12);
    EXPECT_EQ(single[0].venue, 11);
    EXPECT_EQ(single[1].homeTeam, 99); // no return match

    const uint16_t twice[] = {11, 11};
    EXPECT_FALSE(RandomCupDrawSingleLeg(2, twice, single.data()));
    EXPECT_EQ(single[0].homeTeam, 11);
}

// A ground is drawn only among the candidates that fit; without one it is the
// first candidate that is neither side, else the home side's, and nothing is
// drawn.
TEST(CupDraw, AGroundFitsElseItIsTheFirstNeutralCandidateElseTheHomeGround)
{
    struct Case {
        std::vector<uint16_t> candidates;
        std::vector<uint16_t> fitting;
        uint16_t ground; // 0: any fitting one
    };
    // Home is 5 and away is 7. With nothing fitting, {5, 7, 9, 11} passes over both sides and
    // gives 9. {7, 0, 5, 11} also passes over the zero and gives 11. {5, 0, 7} has no neutral club
    // left and falls back to 5, as does the empty list.
    const Case cases[] = {
        {{5, 7, 9, 11, 13}, {9, 13}, 0},
        {{5, 7, 9, 11, 13}, {13}, 13},
        {{5, 7, 9, 11}, {}, 9},
        {{7, 0, 5, 11}, {}, 11},
        {{5, 0, 7}, {}, 5},
        {{}, {}, 5},
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 7u, 42u}) {
            plat::SRand(seed);
            // Notes the first number of the seed and then seeds again. If that number still comes
            // next after DrawGround, the choice took no draw.
            const int firstDraw = plat::Rand();
            plat::SRand(seed);
            const uint16_t ground = DrawGround(
                int(c.candidates.size()), [&](int i) { return c.candidates[size_t(i)]; },
                [&](uint16_t club) { return std::count(c.fitting.begin(), c.fitting.end(), club) > 0; }, 5, 7);
            if (c.ground) {
                EXPECT_EQ(ground, c.ground) << c.candidates.size() << " seed " << seed;
            } else {
                EXPECT_TRUE(std::count(c.fitting.begin(), c.fitting.end(), ground)) << ground;
            }
            if (c.fitting.empty()) {
                EXPECT_EQ(plat::Rand(), firstDraw) << "a draw was made";
            }
        }
    }
}

// A draw that never finds its fit stops after its bound and takes the first
// candidate that fitted when the candidates were looked over.
TEST(CupDraw, GroundDrawStopsAfterItsBound)
{
    plat::SRand(3);
    // Runs through as many numbers as the bound allows, so the next one is what the generator must
    // give after a draw that used them up.
    for (int k = 0; k < 10000; ++k)
        plat::Rand();
    const int afterTheBound = plat::Rand();

    plat::SRand(3);
    int asked = 0;
    const std::vector<uint16_t> candidates = {5, 7, 9, 11, 13};
    // Club 11 fits the first time it is asked about, when the candidates are looked over, and no
    // club fits after that. Each draw then misses until the bound is reached. The result is the
    // remembered 11 and not 9, the first neutral candidate, which would be taken if nothing had
    // fitted at all.
    const uint16_t ground = DrawGround(
        int(candidates.size()), [&](int i) { return candidates[size_t(i)]; },
        [&](uint16_t club) { return club == 11 && ++asked == 1; }, 5, 7);
    EXPECT_EQ(ground, 11);
    EXPECT_EQ(plat::Rand(), afterTheBound) << "10,000 draws, then none";
}
