/*
 * Runs the trophy through one season on the sample world and checks its saved form, its draws, its
 * two-legged and single ties and its answers about clubs, dates and round names. The tests drive
 * it with day passes: the first pass draws round one, a pass on a match date plays the matches,
 * and a pass on a later day draws the next round. A pass answers a pair, whether something was
 * prepared and whether something was played. Rounds build on the winners of earlier ones, so days
 * run in calendar order. The same index in firstMatches and secondMatches is the same tie.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "EnglishCupWorld.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/england_italy/EnglishCupLists.h"
#include "manager/competitions/england_italy/EnglishFixtures.h"
#include "manager/competitions/england_italy/EnglishLeagueTrophy.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/SectionBytes.h"

namespace {

// Each test gets a new fixture object and with it a fresh trophy, so no draw or result carries
// over from one test to another.
class LeagueTrophyTest : public EnglishCupWorld {
protected:
    // Reads a 16-bit value stored low byte first: the bytes 0x46 0x00 give 70. The casts to
    // uint8_t keep a char above 0x7F from being sign-extended, and at() throws when the offset
    // lies past the section.
    static uint16_t At(const std::vector<char>& bytes, size_t at)
    {
        return uint16_t(uint8_t(bytes.at(at)) | uint8_t(bytes.at(at + 1)) << 8);
    }
    // Reads a section from memory into the given trophy. The cursor is taken after the read,
    // whether it succeeded or not, so a caller can check where a refused read leaves the reader.
    static bool Reads(CEnglishLeagueTrophy& into, const std::vector<char>& bytes, uint32_t* cursor = nullptr)
    {
        CMvReadBinaryFile reader;
        EXPECT_TRUE(reader.OpenMemory(bytes.data(), uint32_t(bytes.size())));
        const bool ok = into.ReadSection(&reader);
        if (cursor)
            *cursor = reader.Tell();
        return ok;
    }

    CEnglishLeagueTrophy trophy;
};

TEST_F(LeagueTrophyTest, AFreshTrophyWritesItsSetsListsAndRecordsAndRefusesBadCounts)
{
    const std::vector<char> bytes = WrittenSection(trophy);
    ASSERT_GT(bytes.size(), 400u);
    EXPECT_EQ(std::string(bytes.data(), 6), std::string("CCCUP\x1A"));
    EXPECT_EQ(bytes[6], 0);
    EXPECT_EQ(bytes[7], 1);
    size_t at = 8;
    // Six club lists, each a 16-bit count followed by that many 16-bit ids. Their counts add up to
    // the 92 clubs and they take 6 * 2 + 92 * 2 = 196 bytes, the 196 used in the offsets below.
    for (int n : {13, 22, 2, 24, 24, 7}) {
        EXPECT_EQ(At(bytes, at), n);
        at += 2 + 2 * size_t(n);
    }
    EXPECT_EQ(At(bytes, at), 0);
    EXPECT_EQ(At(bytes, at + 4), 70);
    EXPECT_EQ(At(bytes, at + 8), 50);
    at += 12;
    // Offset of round two's count: past round one's own count (2 bytes) and its 70 ids (140
    // bytes). With at = 216 this is 358.
    const size_t roundTwoCount = at + 2 + 140;
    for (int n : {70, 50, 32, 16, 8, 4, 2}) {
        EXPECT_EQ(At(bytes, at), n);
        at += 2 + 2 * size_t(n);
    }
    // Round one is filled: Second, then Third Division, then First Division.
    EXPECT_EQ(At(bytes, 8 + 196 + 12 + 2), kSecondDivisionTeams[0]);
    // Index 69 is the last club of round one: 24 + 24 places come before the 22 First Division
    // clubs, so it must be the last of those 22.
    EXPECT_EQ(At(bytes, 8 + 196 + 12 + 2 + 2 * 69), kTrophyFirstFirstDivRoundOne[21]);
    // Round two has its 50 places from the start, but they hold 0 until its clubs are known.
    EXPECT_EQ(At(bytes, roundTwoCount + 2), 0);
    EXPECT_EQ(At(bytes, at), 35);
    EXPECT_EQ(At(bytes, bytes.size() - 4), 0);
    EXPECT_EQ(At(bytes, bytes.size() - 2), 0);

    CEnglishLeagueTrophy copy;
    EXPECT_TRUE(Reads(copy, bytes));
    EXPECT_EQ(copy.currentRound, 8);
    EXPECT_EQ(*copy.GetRoundDate(13), CGameDate(28, 2, 2000));

    std::vector<char> fewer = bytes;
    // Changes the low byte of round two's count from 50 to 49, so the section disagrees with the
    // size that round must have.
    fewer[roundTwoCount] = 49;
    std::vector<char> state = bytes;
    state[6] = 9;
    for (const std::vector<char>* bad : {&fewer, &state}) {
        // Starts at a value no refused read should leave, so that the 0 below shows the reader was
        // put back to the start.
        uint32_t cursor = 99;
        EXPECT_FALSE(Reads(copy, *bad, &cursor));
        EXPECT_EQ(cursor, 0u);
    }
    // The highest value accepted here. 8 reads back as round 7, while the 0 of a fresh trophy
    // reads back as 8, the state that waits for the first draw.
    state[6] = 8;
    ASSERT_TRUE(Reads(copy, state));
    EXPECT_EQ(copy.currentRound, 7);
}

TEST_F(LeagueTrophyTest, TheFirstPreparingPassDrawsRoundOneAndItsLegsArePlayedOnTheirDates)
{
    for (int i = 0; i < trophy.GetTeamCount(); ++i)
        EXPECT_EQ(trophy.GetTeamStatus(trophy.GetTeam(uint32_t(i))), 7);
    EXPECT_EQ(Passes(trophy, CGameDate(1, 7, 1999)), std::make_pair(false, false));
    ASSERT_EQ(trophy.currentRound, 0);
    // Collects both clubs of all 35 ties. A club drawn twice would leave fewer than 70 entries,
    // and an empty place would show as 0.
    std::set<uint16_t> drawn;
    for (int j = 0; j < 35; ++j) {
        const CMatchRecord& first = trophy.firstMatches[0].items[j];
        const CMatchRecord& second = trophy.secondMatches[0].items[j];
        drawn.insert({first.homeTeam, first.awayTeam});
        EXPECT_EQ(second.homeTeam, first.awayTeam);
        EXPECT_EQ(second.awayTeam, first.homeTeam);
    }
    EXPECT_EQ(drawn.size(), 70u);
    EXPECT_EQ(drawn.count(0), 0u);
    EXPECT_EQ(Passes(trophy, CGameDate(9, 8, 1999)), std::make_pair(false, false));
    EXPECT_EQ(Passes(trophy, CGameDate(10, 8, 1999)), std::make_pair(true, true));
    EXPECT_TRUE(trophy.firstMatches[0].items[34].played);
    EXPECT_EQ(trophy.firstMatches[0].items[0].contextBits, 0x81u);
    EXPECT_EQ(Passes(trophy, CGameDate(25, 8, 1999)), std::make_pair(true, true));
    EXPECT_EQ(trophy.secondMatches[0].items[0].contextBits, 0x82u);

    // Round two: the 13 Premier League clubs, the two First Division clubs,
    // then the winners in tie order; drawn the next day.
    const CLista<uint16_t>& two = trophy.roundTeams[1];
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(two.items[i], kTrophyFirstPremierRoundTwo[i]);
    // Places 13 and 14 go to the two First Division clubs that skip round one, so the winners
    // start at 15 and the 50 places are 13 + 2 + 35.
    EXPECT_EQ(two.items[13], 301);
    EXPECT_EQ(two.items[14], 333);
    for (int j = 0; j < 35; ++j) {
        const CMatchRecord& leg = trophy.secondMatches[0].items[j];
        EXPECT_EQ(two.items[15 + j], leg.GetWinner() == 1 ? leg.homeTeam : leg.awayTeam);
    }
    EXPECT_EQ(screens.qualified.size(), 35u);
    EXPECT_EQ(screens.eliminated.size(), 35u);
    // The second legs filled round two's list on the 25th, but the current round only moves on
    // with the draw of the following day.
    Passes(trophy, CGameDate(26, 8, 1999));
    EXPECT_EQ(trophy.currentRound, 1);
}

// A return leg level on aggregate after ninety minutes goes to extra time
// even when one side scored more away.
TEST_F(LeagueTrophyTest, TwoLeggedTiesLevelOnAggregateGoToExtraTime)
{
    for (const CGameDate& d : {CGameDate(1, 7, 1999), CGameDate(10, 8, 1999), CGameDate(25, 8, 1999)})
        Passes(trophy, d);
    int awayGoalsApart = 0;
    for (int j = 0; j < 35; ++j) {
        const CMatchRecord& first = trophy.firstMatches[0].items[j];
        const CMatchRecord& second = trophy.secondMatches[0].items[j];
        ASSERT_TRUE(second.played);
        // The return leg carries the first leg's score seen from its own home side, which was away
        // before. A first leg of 2-1 is stored as 1 and 2.
        EXPECT_EQ(second.firstLegHome, first.awayGoals);
        EXPECT_EQ(second.firstLegAway, first.homeGoals);
        EXPECT_TRUE(second.noAwayGoals);
        // The record's goals include those of extra time.
        const int home = second.homeGoals - second.extraTimeHome, away = second.awayGoals - second.extraTimeAway;
        // Example: a first leg of 2-1 and a return of 1-0 after ninety minutes make 1 + 1 == 2 +
        // 0, so extra time is due although the away goals are 1 and 0.
        const bool levelAfterNinety = first.awayGoals + home == first.homeGoals + away;
        EXPECT_EQ(second.extraTimePlayed, levelAfterNinety) << j;
        // Away goals apart: the 2nd leg's home side scored first.awayGoals away.
        awayGoalsApart += levelAfterNinety && first.awayGoals != away;
    }
    // Without at least one such tie the loop above would pass without ever testing that away goals
    // are ignored.
    EXPECT_GT(awayGoalsApart, 0);
}

// Every match level: single matches are replayed the next day at the away
// club's ground, the final at the neutral ground; a level replay goes to the
// away side.
TEST_F(LeagueTrophyTest, LevelSingleMatchesAreReplayedAndTheFinalStaysNeutral)
{
    // One score for every match keeps the whole run predictable: all aggregates and single matches
    // end level, so each tie has to be settled by the rule for level results.
    ScoreAll(1, 1);
    PlayDays(trophy, CGameDate(1, 7, 1999), CGameDate(12, 10, 1999));
    ASSERT_EQ(trophy.currentRound, 2);
    char name[64] = "";
    const CGameDate replayDay(13, 10, 1999);
    for (int j = 0; j < 16; ++j) {
        const CMatchRecord& first = trophy.firstMatches[2].items[j];
        const CMatchRecord& replay = trophy.secondMatches[2].items[j];
        ASSERT_TRUE(first.played);
        EXPECT_EQ(replay.homeTeam, first.awayTeam);
        EXPECT_EQ(replay.awayTeam, first.homeTeam);
        EXPECT_EQ(replay.venue, first.awayTeam);
        CMatchRecord* found = nullptr;
        // Asks for the club that was at home the first time, so the search must match the away
        // side of the replay as well.
        ASSERT_TRUE(trophy.FindTeamMatch(&found, &replayDay, first.homeTeam, name, sizeof name));
        EXPECT_EQ(found, &replay);
        EXPECT_STREQ(name, "3rd Round - Rep.");
    }
    // Round three: winners of ties 1-24, the seven Premier League clubs, the
    // winner of tie 25.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(trophy.roundTeams[2].items[24 + i], kTrophyFirstPremierRoundThree[i]);
    EXPECT_EQ(Passes(trophy, replayDay), std::make_pair(true, true));
    // The replay's away side is the home side of the first match, so with every score 1-1 the club
    // drawn at home goes through.
    EXPECT_EQ(trophy.roundTeams[3].items[0], trophy.secondMatches[2].items[0].awayTeam);

    PlayDays(trophy, CGameDate(14, 10, 1999), CGameDate(15, 12, 1999));
    ASSERT_EQ(trophy.currentRound, 4);
    const CGameDate quarterReplay(16, 12, 1999);
    // The name has 18 characters and needs 19 with its terminator. A buffer too small gives
    // nullptr and not a shortened name.
    EXPECT_EQ(trophy.GetRoundName(0, &quarterReplay, name, 10), nullptr);
    EXPECT_STREQ(trophy.GetRoundName(0, &quarterReplay, name, 64), "Qtr. Finals - Rep.");
    EXPECT_EQ(std::strlen("Qtr. Finals - Rep."), 18u);
    char text[64] = "";
    // The status text counts rounds from one, so currentRound 4 appears as 5.
    trophy.AppendStatus(text, 0, 0);
    EXPECT_STREQ(text, " RONDA = 5");

    PlayDays(trophy, CGameDate(16, 12, 1999), CGameDate(27, 2, 2000));
    ASSERT_EQ(trophy.currentRound, 6);
    // These references stay in use across the replay's pass below, which fills in the same
    // records.
    const CMatchRecord& final = trophy.firstMatches[6].items[0];
    const CMatchRecord& replay = trophy.secondMatches[6].items[0];
    EXPECT_EQ(final.venue, 9956);
    EXPECT_TRUE(final.extraTimeAllowed);
    EXPECT_EQ(final.contextBits, 0x42000u);
    // The final ended 1-1, so there is no champion yet and both finalists hold the same status
    // until the replay.
    EXPECT_EQ(trophy.GetChampion(), 0);
    EXPECT_EQ(trophy.GetTeamStatus(final.homeTeam), 1);
    EXPECT_EQ(trophy.GetTeamStatus(final.awayTeam), 1);
    EXPECT_EQ(replay.homeTeam, final.awayTeam);
    EXPECT_EQ(replay.venue, 9956);
    EXPECT_EQ(Passes(trophy, CGameDate(28, 2, 2000)), std::make_pair(true, true));
    EXPECT_EQ(replay.contextBits, 0x200Au);
    EXPECT_EQ(trophy.currentRound, 7);
    // The replay is level too and goes to its away side, which is the final's home side.
    EXPECT_EQ(trophy.GetChampion(), final.homeTeam);
    EXPECT_EQ(trophy.GetRunnerUp(), final.awayTeam);
    EXPECT_EQ(trophy.GetTeamStatus(final.homeTeam), 0);
    EXPECT_EQ(screens.homes, std::vector<uint16_t>{final.homeTeam});
    EXPECT_EQ(screens.finalists.size(), 2u);
    // The champion played every round from the one it entered.
    EXPECT_EQ(trophy.GetRoundReached(final.homeTeam), ContainsId(trophy.roundTeams[1], final.homeTeam) ? 6 : 5);
    EXPECT_EQ(Passes(trophy, CGameDate(29, 2, 2000)), std::make_pair(false, false));
}

TEST_F(LeagueTrophyTest, ClubsJoiningLaterHaveTheirRoundsFirstDate)
{
    // An index beyond the 92 clubs still answers a club and not 0, so callers must take their
    // bounds from GetTeamCount.
    EXPECT_EQ(trophy.GetTeam(200), 310);
    EXPECT_EQ(trophy.GetTeam(0), 305);
    EXPECT_EQ(trophy.GetTeamCount(), 92);
    EXPECT_EQ(trophy.GetRoundDateCount(), 14);
    // Seven rounds with two dates each fill the indices 0 to 13. The last date below is
    // nevertheless the final on 27 February, not the replay date held at index 13.
    EXPECT_EQ(trophy.GetRoundDate(14), nullptr);
    EXPECT_EQ(trophy.GetFirstDate(), CGameDate(10, 8, 1999));
    EXPECT_EQ(trophy.GetLastDate(), CGameDate(27, 2, 2000));
    char name[16] = "";
    // Starts out pointing at a match, so the nullptr expected below proves that the search cleared
    // it.
    CMatchRecord* found = &trophy.firstMatches[0].items[0];
    const CGameDate roundTwo(14, 9, 1999), roundThree(12, 10, 1999);
    // No draw has been made, yet the club is known to join in round two. The answer is true with a
    // round name but without a match.
    EXPECT_TRUE(trophy.FindTeamMatch(&found, &roundTwo, 305, name, sizeof name));
    EXPECT_EQ(found, nullptr);
    EXPECT_STREQ(name, "2nd Round");
    EXPECT_TRUE(trophy.PlaysOnDate(&roundThree, 310));
    EXPECT_FALSE(trophy.PlaysOnDate(&roundTwo, 310));
    // "2nd Round" has 9 characters, so a buffer of 9 lacks room for the terminator and the whole
    // search fails, although the club does play that day.
    EXPECT_FALSE(trophy.FindTeamMatch(&found, &roundTwo, 305, name, 9));
    EXPECT_TRUE(trophy.PlaysOnDate(&roundTwo, 333));
    EXPECT_EQ(trophy.GetTeamStatus(9956), -1);
    // The cups' colours; its own pictures.
    CCompetitionColours colours;
    trophy.GetColours(&colours);
    EXPECT_EQ(colours.rgb[0], 0xFFFFAAu);
    EXPECT_EQ(colours.rgb[13], 0x808000u);
    EXPECT_STREQ(trophy.GetChampionBackgroundPath(0), "graficos\\ingles\\campeon\\worthington_ING_fon.jpg");
    EXPECT_STREQ(trophy.GetDrawBackgroundPath(0), "Graficos\\comps\\sorteo\\copa_wc.jpg");
}

TEST_F(LeagueTrophyTest, SwappingOutAndInRestoresTheRounds)
{
    // A swap file left by an earlier run would be read by the last SwapIn of this test, which
    // relies on there being none.
    ASSERT_TRUE(ClearSwapFiles());
    for (const CGameDate& d : {CGameDate(1, 7, 1999), CGameDate(10, 8, 1999)})
        Passes(trophy, d);
    // The written section serves as the measure of equality: it covers the club lists, the rounds
    // and the matches in one comparison.
    const std::vector<char> before = WrittenSection(trophy);
    ASSERT_TRUE(trophy.SwapOut());
    EXPECT_EQ(trophy.firstMatches[0].count, 0);
    EXPECT_EQ(trophy.GetTeamCount(), 0);
    ASSERT_TRUE(trophy.SwapIn());
    EXPECT_EQ(WrittenSection(trophy), before);
    // Without a swap file nothing is read; the cup waits for its first draw.
    ASSERT_TRUE(trophy.SwapIn());
    // Only the round goes back to its waiting value. The match lists stay as they were, as the
    // next check shows.
    EXPECT_EQ(trophy.currentRound, 8);
    EXPECT_TRUE(trophy.firstMatches[0].items[0].played);
}

} // namespace
