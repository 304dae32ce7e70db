/*
 * Covers a cup that is a single match: its starting state, its day of play, the pairing for a new
 * season, its saved section and its swapping out and in. Every test works on the fixture's own cup
 * object, which GoogleTest builds anew per test, so a final played in one does not reach another.
 * A day takes two PlayDay calls, true to prepare the match and false to play it, and the outcome
 * is then read through the cup's queries. The season change test points gRegistry at registries of
 * its own, since the exchange looks up the league and the cup there.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "EnglishCupWorld.h"
#include "manager/competitions/england_italy/EnglishCup.h"
#include "manager/competitions/england_italy/EnglishSupercup.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/SectionBytes.h"

namespace {

class EnglishSupercupTest : public EnglishCupWorld {
protected:
    CEnglishSupercup final;
};

TEST_F(EnglishSupercupTest, TheFirstFinalIsThreeOhThreeAgainstThreeOhNineAtTheNeutralGround)
{
    ASSERT_NE(final.Match(), nullptr);
    EXPECT_EQ(final.Match()->homeTeam, 303);
    EXPECT_EQ(final.Match()->awayTeam, 309);
    EXPECT_EQ(final.Match()->venue, 9956);
    EXPECT_EQ(final.GetFirstDate(), CGameDate(1, 8, 1999));
    EXPECT_EQ(final.GetTeam(0), 303);
    EXPECT_EQ(final.GetTeam(1), 309);
    // Only indexes 0 and 1 name a finalist; the next one answers 0, which stands for no club.
    EXPECT_EQ(final.GetTeam(2), 0);
    EXPECT_STREQ(final.GetNameText(), "English Supercup");
    EXPECT_STREQ(final.GetShortNameText(), "English Sc.");
    EXPECT_EQ(final.GetTypeRecord()->isCup, 0);
    EXPECT_EQ(final.GetNonEuPlayingLimit(), 3);
    char name[8] = "";
    const CGameDate day(1, 8, 1999);
    EXPECT_EQ(final.GetRoundName(1, &day, name, sizeof name), nullptr);
    // "Final" needs six bytes with its terminator, so a size of 5 gives null instead of a
    // shortened name.
    EXPECT_EQ(final.GetRoundName(0, &day, name, 5), nullptr);
    EXPECT_STREQ(final.GetRoundName(0, &day, name, sizeof name), "Final");
}

TEST_F(EnglishSupercupTest, TheFinalIsPreparedAndPlayedOnItsDayOnlyAndAlwaysDecided)
{
    const CGameDate day(1, 8, 1999);
    EXPECT_EQ(Passes(final, CGameDate(31, 7, 1999)), std::make_pair(false, false));
    // The two passes are called by hand here, so that the prepared match can be examined and its
    // score forced before the second pass plays it.
    gCurrentDate = day;
    gMatchContext = 0;
    ASSERT_TRUE(final.PlayDay(&day, true));
    // The reference is read again after the playing pass, so that pass must fill this same record
    // and not replace it.
    const CMatchRecord& match = *final.Match();
    EXPECT_EQ(match.gateParameter1, 100);
    EXPECT_EQ(match.homeShareOverride, -1);
    EXPECT_EQ(match.awayShareOverride, -1);
    EXPECT_EQ(match.occupancyOverride, -1);
    EXPECT_EQ(match.ticketPrice, 5000);
    EXPECT_EQ(match.contextBits, 0x22000u);
    EXPECT_TRUE(match.decidingMatch);
    EXPECT_FALSE(match.extraTimeAllowed);
    // Level, the final is still decided: the away side takes it unless the
    // shoot-out names the home side.
    ScoreAll(2, 2);
    ASSERT_TRUE(final.PlayDay(&day, false));
    ASSERT_TRUE(match.played);
    EXPECT_EQ(final.GetChampion(), match.GetWinner() == 1 ? 303 : 309);
    // Comparing sets leaves open who won, yet still fails if one club were both champion and
    // runner-up, as the set would then hold one id.
    EXPECT_EQ(std::set<uint16_t>({final.GetChampion(), final.GetRunnerUp()}), (std::set<uint16_t>{303, 309}));
    EXPECT_EQ(screens.homes, std::vector<uint16_t>{final.GetChampion()});
    EXPECT_EQ(final.GetTeamStatus(final.GetChampion()), 0);
    EXPECT_EQ(final.GetTeamStatus(final.GetRunnerUp()), 1);
    EXPECT_EQ(final.GetPlayed(303), 1);
    EXPECT_EQ(final.GetGoalsFor(309), 2);
    // A 2-2 final may count for its champion as a win or as a draw; the sum is 1 either way.
    EXPECT_EQ(final.GetWon(final.GetChampion()) + final.GetDrawn(final.GetChampion()), 1);
    // A final already played is not played again when its day is run once more.
    EXPECT_EQ(Passes(final, day), std::make_pair(false, false));
}

// The league's champion against the cup's winner; the league's runner-up at
// home when one club won both.
TEST_F(EnglishSupercupTest, TheSeasonChangePairsTheLeagueChampionWithTheCupWinner)
{
    struct Case {
        uint16_t leagueChampion, leagueRunnerUp, cupWinner, home, away;
    };
    // In the first case champion 305 hosts cup winner 313. In the second 305 won both, so
    // runner-up 319 hosts and 305 becomes the visitor.
    const Case cases[] = {{305, 319, 313, 305, 313}, {305, 319, 305, 319, 305}};
    for (const Case& c : cases) {
        CCompetitionRegistry registry;
        auto* premier = new CPremierLeague;
        auto* cup = new CEnglishCup;
        registry.Adopt(premier);
        registry.Adopt(cup);
        gRegistry = &registry;
        premier->champion = c.leagueChampion;
        premier->runnerUp = c.leagueRunnerUp;
        // The qualifier list follows the table, which a decider may overturn.
        premier->leagueQualifiers[0] = c.leagueRunnerUp;
        cup->champion = c.cupWinner;
        void* token = nullptr;
        // The exchange has two steps: the call with true gathers the clubs into the token, the
        // call with false uses them and sets the token back to null. A further call with false
        // then finds no token and fails.
        ASSERT_TRUE(final.ExchangeParticipants(0, true, &token));
        ASSERT_NE(token, nullptr);
        ASSERT_TRUE(final.ExchangeParticipants(0, false, &token));
        EXPECT_EQ(token, nullptr);
        EXPECT_FALSE(final.ExchangeParticipants(0, false, &token));
        const CMatchRecord& match = *final.Match();
        EXPECT_EQ(match.homeTeam, c.home);
        EXPECT_EQ(match.awayTeam, c.away);
        EXPECT_EQ(match.venue, 9956);
        EXPECT_FALSE(match.played);
        EXPECT_EQ(final.GetTeam(0), c.home);
        // The case's registry is destroyed at the end of this pass of the loop, so the global must
        // stop pointing to it first.
        gRegistry = careerRegistry;
    }
    // Without the league or the cup there is nothing to carry.
    CCompetitionRegistry empty;
    gRegistry = &empty;
    void* token = nullptr;
    EXPECT_FALSE(final.ExchangeParticipants(0, true, &token));
    EXPECT_EQ(token, nullptr);
}

TEST_F(EnglishSupercupTest, TheSectionReadsBackWholeAndAShortOneIsRefusedAtItsTag)
{
    const CGameDate day(1, 8, 1999);
    // The final is played first, so that the section carries a champion and a score and not just
    // the starting values.
    Passes(final, day);
    const std::vector<char> bytes = WrittenSection(final);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.data(), 8), std::string("CHARITY\x1A"));
    // The club id follows the eight-byte tag, low byte first: 303 is 0x12F, so this byte is 0x2F.
    EXPECT_EQ(uint8_t(bytes[8]), 303 & 0xFF);

    CEnglishSupercup copy;
    CMvReadBinaryFile reader;
    ASSERT_TRUE(reader.OpenMemory(reinterpret_cast<const uint8_t*>(bytes.data()), uint32_t(bytes.size())));
    ASSERT_TRUE(copy.ReadSection(&reader));
    // The read must use up exactly what was written, or whatever follows the section in a larger
    // file would be read from the wrong place.
    EXPECT_EQ(reader.Tell(), bytes.size());
    EXPECT_EQ(copy.GetChampion(), final.GetChampion());
    EXPECT_EQ(copy.GetRunnerUp(), final.GetRunnerUp());
    EXPECT_TRUE(copy.Match()->played);
    EXPECT_EQ(copy.Match()->homeGoals, final.Match()->homeGoals);
    EXPECT_EQ(copy.GetFirstDate(), day);

    CEnglishSupercup fresh;
    CMvReadBinaryFile shortReader;
    // With the last byte missing the read fails, puts the reader back at the tag and leaves the
    // cup as it was constructed.
    ASSERT_TRUE(shortReader.OpenMemory(reinterpret_cast<const uint8_t*>(bytes.data()), uint32_t(bytes.size() - 1)));
    EXPECT_FALSE(fresh.ReadSection(&shortReader));
    EXPECT_EQ(shortReader.Tell(), 0u);
    EXPECT_FALSE(fresh.Match()->played);
    EXPECT_EQ(fresh.GetChampion(), 0);
}

TEST_F(EnglishSupercupTest, SwappingOutAndInKeepsTheFinal)
{
    ASSERT_TRUE(ClearSwapFiles());
    Passes(final, CGameDate(1, 8, 1999));
    const uint16_t champion = final.GetChampion();
    ASSERT_TRUE(final.SwapOut());
    // While the cup is swapped out it has no match record, so its queries must answer 0 or false
    // without one.
    EXPECT_EQ(final.Match(), nullptr);
    EXPECT_EQ(final.GetTeam(0), 0);
    EXPECT_FALSE(final.TakesPart(303));
    ASSERT_TRUE(final.SwapIn());
    ASSERT_NE(final.Match(), nullptr);
    EXPECT_TRUE(final.Match()->played);
    EXPECT_EQ(final.GetChampion(), champion);
    EXPECT_EQ(final.GetTeam(1), 309);
}

} // namespace
