/*
 * Checks the English cup from its saved bytes through its draws, replays and grounds to the
 * European place and the change of season. Days are run through Passes or PlayDays, mostly with
 * the score scripted by ScoreAll, so that a test knows which ties are replayed and who goes
 * through. Tests that need semi-final grounds, European places or next season's entrants call
 * RegisterLeagues first, because the cup finds the leagues through gRegistry. Rounds count from 0
 * to 7 for the final; currentRound is 8 once the European place is given and 9 while nothing is
 * drawn.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "EnglishCupWorld.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/england_italy/EnglishCup.h"
#include "manager/competitions/england_italy/EnglishCupLists.h"
#include "manager/competitions/england_italy/EnglishFixtures.h"
#include "manager/competitions/england_italy/EnglishLeagueTrophy.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/SectionBytes.h"

namespace {

class EnglishCupTest : public EnglishCupWorld {
protected:
    static uint16_t At(const std::vector<char>& bytes, size_t at)
    {
        // Puts two bytes together with the low one first: 0x12 then 0x27 gives 0x2712, or 10002.
        // The casts to uint8_t keep a byte above 127 from being widened as a negative number, and
        // at() throws past the end.
        return uint16_t(uint8_t(bytes.at(at)) | uint8_t(bytes.at(at + 1)) << 8);
    }
    static bool Reads(CEnglishCup& into, const std::vector<char>& bytes, uint32_t* cursor = nullptr)
    {
        // The reader works on the caller's bytes in memory. The cursor is handed back on failure
        // too, so a test can see where a refused section leaves the reader.
        CMvReadBinaryFile reader;
        EXPECT_TRUE(reader.OpenMemory(bytes.data(), uint32_t(bytes.size())));
        const bool ok = into.ReadSection(&reader);
        if (cursor)
            *cursor = reader.Tell();
        return ok;
    }
    // The cup played through its final with every match level: each tie
    // replayed, each replay going to its away side.
    void PlayLevelCup(CEnglishCup& cup)
    {
        ScoreAll(0, 0);
        // The range starts two weeks before the first round on 15 November and ends on the day of
        // the final's replay.
        PlayDays(cup, CGameDate(1, 11, 1999), CGameDate(21, 5, 2000));
    }

    // GoogleTest builds a new fixture for each test, so every test starts with a newly constructed
    // cup.
    CEnglishCup cup;
};

TEST_F(EnglishCupTest, AFreshCupWritesItsGroupsListsAndRecordsAndRefusesBadCounts)
{
    // The offsets below walk the section in the order it is written: a header, five groups of
    // clubs, eight lists of round entrants, further lists, and a fixed tail.
    const std::vector<char> bytes = WrittenSection(cup);
    ASSERT_GT(bytes.size(), 700u);
    EXPECT_EQ(std::string(bytes.data(), 6), std::string("FACUP\x1A"));
    EXPECT_EQ(bytes[6], 0);
    EXPECT_EQ(bytes[7], 1);
    // The header is six bytes of tag and two single bytes, so the first group begins at 8.
    size_t at = 8;
    // Each group is a count, n club ids and n further values, which makes 2 + 4n bytes. The five
    // groups hold 124 clubs and end at 8 + 10 + 496 = 514.
    for (int n : {24, 24, 32, 20, 24}) {
        EXPECT_EQ(At(bytes, at), n);
        for (int i = 0; i < n; ++i)
            EXPECT_LE(At(bytes, at + 2 + 2 * size_t(n + i)), 10002);
        at += 2 + 4 * size_t(n);
    }
    // Past the two bytes of its count, the first round's list starts with the third division and
    // ends, at entry 79, with the last non-league club.
    EXPECT_EQ(At(bytes, at + 2), kThirdDivisionTeams[0]);
    EXPECT_EQ(At(bytes, at + 2 + 2 * 79), kCupFirstNonLeague[31]);
    // The first round takes 2 bytes of count and 80 ids of 2 bytes, so the second round's count
    // stands 162 bytes further on.
    const size_t roundTwoCount = at + 2 + 160;
    for (int n : {80, 40, 64, 32, 16, 8, 4, 2}) {
        EXPECT_EQ(At(bytes, at), n);
        at += 2 + 2 * size_t(n);
    }
    // The second round has its 40 places from the start, but they stay zero until clubs reach it.
    EXPECT_EQ(At(bytes, roundTwoCount + 2), 0);
    EXPECT_EQ(At(bytes, at), 40);
    // The tail: three zero ids, no play-off, the zero date.
    const std::vector<char> tail(bytes.end() - 11, bytes.end());
    EXPECT_EQ(tail, std::vector<char>(11, 0));

    CEnglishCup copy;
    ASSERT_TRUE(Reads(copy, bytes));
    // Writing the copy again and comparing all bytes covers every saved field at once.
    EXPECT_EQ(WrittenSection(copy), bytes);

    std::vector<char> fewer = bytes;
    // Changes the low byte of the second round's count from 40 to 39, a size the cup does not
    // accept.
    fewer[roundTwoCount] = 39;
    std::vector<char> state = bytes;
    state[6] = 10;
    for (const std::vector<char>* bad : {&fewer, &state}) {
        // Starts at a value the reader would not report here, so the 0 checked below must come
        // from the reader being set back to the start.
        uint32_t cursor = 99;
        EXPECT_FALSE(Reads(copy, *bad, &cursor));
        EXPECT_EQ(cursor, 0u);
    }
}

TEST_F(EnglishCupTest, TheFirstPreparingPassDrawsTheFirstRoundWhoseMatchesWaitForTheirDate)
{
    // The preparing pass draws the round, but both passes answer false because no match is played
    // that day.
    EXPECT_EQ(Passes(cup, CGameDate(1, 7, 1999)), std::make_pair(false, false));
    ASSERT_EQ(cup.currentRound, 0);
    std::set<uint16_t> drawn;
    for (int i = 0; i < 40; ++i) {
        const CMatchRecord& first = cup.firstMatches[0].items[i];
        drawn.insert({first.homeTeam, first.awayTeam});
        EXPECT_EQ(first.venue, first.homeTeam);
        EXPECT_EQ(cup.replays[0].items[i].venue, first.awayTeam);
    }
    // Forty ties with 80 different ids mean that no club was drawn twice; the next check rules out
    // an empty place among them.
    EXPECT_EQ(drawn.size(), 80u);
    EXPECT_EQ(drawn.count(0), 0u);
    EXPECT_EQ(Passes(cup, CGameDate(14, 11, 1999)), std::make_pair(false, false));
    EXPECT_EQ(Passes(cup, CGameDate(15, 11, 1999)), std::make_pair(true, true));
    EXPECT_TRUE(cup.firstMatches[0].items[39].played);
    EXPECT_EQ(cup.firstMatches[0].items[0].contextBits, 0x81u);
}

// A swap file brings the cup's round back; without one, also when it has gone
// from the disk, the cup starts over undrawn while its entrants are valid.
TEST_F(EnglishCupTest, SwapInReadsTheRoundBackOrStartsTheCupUndrawn)
{
    // Files left in the swap directory could otherwise be read back in place of the one written
    // here.
    ASSERT_TRUE(ClearSwapFiles());
    cup.SetFileNumber(4);
    // A value a new cup does not have, so finding it again after SwapIn proves that the file was
    // read.
    cup.currentRound = 5;
    ASSERT_TRUE(cup.SwapOut());
    EXPECT_TRUE(cup.SwapIn());
    EXPECT_EQ(cup.currentRound, 5);
    EXPECT_EQ(cup.firstMatches[0].count, 40);

    ASSERT_TRUE(cup.SwapOut());
    ASSERT_TRUE(ClearSwapFiles());
    EXPECT_TRUE(cup.SwapIn());
    EXPECT_EQ(cup.currentRound, kEnglishCupNotDrawn);

    CEnglishCup fresh;
    // This cup has never been swapped out, so the round set here must be lost and the cup must
    // come back undrawn.
    fresh.currentRound = 3;
    EXPECT_TRUE(fresh.SwapIn());
    EXPECT_EQ(fresh.currentRound, kEnglishCupNotDrawn);
    EXPECT_EQ(fresh.firstMatches[0].count, 40);
    // With no file and no valid entrants there is nothing to start over from, and SwapIn fails.
    fresh.entrantsValid = 0;
    EXPECT_FALSE(fresh.SwapIn());
}

// A quit or an exit chosen on the draw screen leaves the day with its code;
// the round is drawn again the next day.
TEST_F(EnglishCupTest, QuittingOnTheDrawScreenLeavesTheRoundUndrawn)
{
    for (uint32_t code : {kFlowQuit, kFlowExit}) {
        // A new cup for each code, so the second code also meets an undrawn first round.
        CEnglishCup quitting;
        screens.drawResult = code;
        const CGameDate day(1, 7, 1999);
        try {
            // The code chosen on the draw screen leaves PlayDay as a CPxlException; returning
            // normally is the failure.
            quitting.PlayDay(&day, true);
            ADD_FAILURE() << code;
        } catch (const CPxlException& e) {
            EXPECT_EQ(uint32_t(e.code), code);
        }
        EXPECT_EQ(quitting.currentRound, 9);
        // With the screen answering normally again, a second preparing pass for the same date
        // completes the draw that was broken off.
        screens.drawResult = kDrawScreenNotShown;
        quitting.PlayDay(&day, true);
        EXPECT_EQ(quitting.currentRound, 0);
    }
    EXPECT_EQ(screens.captions.back(), "1ST ROUND");
}

// Each level tie is replayed on its round's replay date with the sides
// swapped: at the new home club's ground, at the semi-final's own neutral
// ground, or at 309's for the final.
TEST_F(EnglishCupTest, LevelTiesAreReplayedOnTheirDatesAtTheirGrounds)
{
    // The registry lives only as long as this test; TearDown sets gRegistry back to the career's
    // own.
    CCompetitionRegistry registry;
    RegisterLeagues(registry);
    // A score of 1-1 keeps every first match level, so no tie escapes its replay.
    ScoreAll(1, 1);
    struct Case {
        int round;
        CGameDate first, replay;
    };
    // Rounds 3 and 4 are left out of the table but still played: after round 2's replay on 11
    // January the loop runs every day from the 12th up to 7 March before it checks round 5.
    const Case cases[] = {{0, {15, 11, 1999}, {27, 11, 1999}}, {1, {6, 12, 1999}, {7, 12, 1999}},
                          {2, {10, 1, 2000}, {11, 1, 2000}},   {5, {8, 3, 2000}, {9, 3, 2000}},
                          {6, {5, 4, 2000}, {6, 4, 2000}},     {7, {16, 5, 2000}, {21, 5, 2000}}};
    CGameDate day(1, 11, 1999);
    for (const Case& c : cases) {
        CGameDate before = c.first;
        before.PreviousDay();
        PlayDays(cup, day, before);
        ASSERT_EQ(cup.currentRound, c.round);
        EXPECT_TRUE(cup.IsMatchDate(c.first));
        // The replay date counts as a match date only once a level first match has made the replay
        // necessary, which is why the same question is asked again further down.
        EXPECT_FALSE(cup.IsMatchDate(c.replay));
        PlayDays(cup, c.first, c.first);
        for (int i = 0; i < cup.firstMatches[c.round].count; ++i) {
            const CMatchRecord& first = cup.firstMatches[c.round].items[i];
            const CMatchRecord& replay = cup.replays[c.round].items[i];
            EXPECT_EQ(cup.replayDates[c.round].items[i], c.replay);
            EXPECT_EQ(replay.homeTeam, first.awayTeam);
            EXPECT_EQ(replay.awayTeam, first.homeTeam);
            // Up to round 5 the replay goes to the first match's away side. The semi-final stays
            // where it was, and the final is at 309's ground both times.
            const uint16_t ground = c.round < 6 ? first.awayTeam : c.round == 6 ? first.venue : 309;
            EXPECT_EQ(replay.venue, ground) << c.round;
            EXPECT_EQ(first.venue, c.round < 6 ? first.homeTeam : ground) << c.round;
            // A semi-final ground must belong to neither side, to a club of league 1003, and hold
            // at least 30,000.
            if (c.round == 6) {
                EXPECT_NE(first.venue, first.homeTeam);
                EXPECT_NE(first.venue, first.awayTeam);
                EXPECT_TRUE(gRegistry->Find(1003)->TakesPart(first.venue));
                EXPECT_GE(gTeamTable.FindById(first.venue)->GetStadiumCapacity(), 30000u);
            }
        }
        EXPECT_TRUE(cup.IsMatchDate(c.replay));
        EXPECT_EQ(Passes(cup, c.replay), std::make_pair(true, true));
        day = c.replay;
        day.NextDay();
    }
    // The final's replay went to its away side, the first match's home club.
    const CMatchRecord& final = cup.firstMatches[7].items[0];
    EXPECT_EQ(cup.GetChampion(), final.homeTeam);
    EXPECT_EQ(cup.GetRunnerUp(), final.awayTeam);
    // Exactly one home screen was shown, the champion's, although both finalists were clubs of the
    // same cup.
    EXPECT_EQ(screens.homes, std::vector<uint16_t>{final.homeTeam});
    // No European place while the league has none decided.
    EXPECT_EQ(cup.currentRound, 7);
    EXPECT_EQ(cup.GetTeamStatus(final.homeTeam), 1);
    EXPECT_EQ(cup.GetTeamStatus(final.awayTeam), 1);
}

// A Premier League without a ground of 30,000 besides the semi-finalists':
// each semi-final goes to the first league club that is neither side.
TEST_F(EnglishCupTest, WithoutASemiFinalGroundTheFirstOtherLeagueClubHostsIt)
{
    CCompetitionRegistry registry;
    CPremierLeague* premier = RegisterLeagues(registry);
    // Taking the stadiums away leaves no club with a large enough ground. The pointers are kept,
    // as the clubs belong to the shared team table.
    std::vector<std::pair<CTeam*, CStadium*>> hidden;
    for (int i = 0; i < premier->GetTeamCount(); ++i) {
        CTeam* team = gTeamTable.FindById(premier->GetTeam(uint32_t(i)));
        hidden.emplace_back(team, team->stadium);
        team->stadium = nullptr;
    }
    // The clubs at places 0, 2 and 5 of the league and one from outside it, so the club at place 1
    // is free to host.
    const uint16_t semiFinalists[] = {premier->GetTeam(0), premier->GetTeam(2), premier->GetTeam(5), 377};
    std::copy(std::begin(semiFinalists), std::end(semiFinalists), cup.roundTeams[6].items);
    // With round 5 as the current one, the next preparing pass draws the semi-finals.
    cup.currentRound = 5;
    Passes(cup, CGameDate(20, 3, 2000));
    // Put back before the first ASSERT, which could otherwise leave the test with the clubs still
    // without stadiums.
    for (auto& [team, stadium] : hidden)
        team->stadium = stadium;
    ASSERT_EQ(cup.currentRound, 6);
    for (int j = 0; j < 2; ++j) {
        const CMatchRecord& first = cup.firstMatches[6].items[j];
        // The search goes through the league in order. The tie with club 0 skips it and goes to
        // club 1; the other tie takes club 0 itself.
        const bool firstClubPlays = first.homeTeam == premier->GetTeam(0) || first.awayTeam == premier->GetTeam(0);
        const uint16_t ground = premier->GetTeam(firstClubPlays ? 1 : 0);
        EXPECT_EQ(first.venue, ground) << j;
        EXPECT_EQ(cup.replays[6].items[j].venue, ground) << j;
    }
}

TEST_F(EnglishCupTest, LeagueClubsHaveTheirThirdRoundDateBeforeTheDraw)
{
    const CGameDate third(10, 1, 2000);
    char name[16] = "";
    // Set to a real record first, so the null found afterwards shows that the call cleared it: the
    // date is known but the match is not.
    CMatchRecord* found = &cup.firstMatches[0].items[0];
    EXPECT_TRUE(cup.FindTeamMatch(&found, &third, 303, name, sizeof name));
    EXPECT_EQ(found, nullptr);
    EXPECT_STREQ(name, "3rd Round");
    EXPECT_TRUE(cup.PlaysOnDate(&third, 301));
    EXPECT_FALSE(cup.PlaysOnDate(&third, 377));
    // "3rd Round" has nine characters and needs a tenth for the terminator, so a size of 9 is
    // refused.
    EXPECT_FALSE(cup.FindTeamMatch(&found, &third, 303, name, 9));
    // The eight rounds have 40 + 20 + 32 + 16 + 8 + 4 + 2 + 1 = 123 ties, each with a first date
    // and a replay date. Index 1 is the first tie's replay and 245 the final's.
    EXPECT_EQ(cup.GetRoundDateCount(), 246);
    ASSERT_NE(cup.GetRoundDate(1), nullptr);
    EXPECT_EQ(*cup.GetRoundDate(1), CGameDate(27, 11, 1999));
    EXPECT_EQ(*cup.GetRoundDate(245), CGameDate(21, 5, 2000));
    EXPECT_EQ(cup.GetRoundDate(246), nullptr);
    EXPECT_EQ(cup.GetTeamCount(), 124);
    // Indices start at 0, so the last club is at 123; an index past the end still answers that
    // club. Place 80 comes after groups of 24, 24 and 32.
    EXPECT_EQ(cup.GetTeam(124), kFirstDivisionTeams[23]);
    EXPECT_EQ(cup.GetTeam(80), kPremierLeagueTeams[0]);
    struct Tag {
        int round;
        const char* text;
    };
    // The text gives the round counted from 1, and nothing is added for the semi-finals or an
    // undrawn cup.
    for (const Tag& t : {Tag{2, " RONDA = 3"}, Tag{5, " RONDA = 6"}, Tag{6, ""}, Tag{9, ""}}) {
        cup.currentRound = t.round;
        char text[32] = "";
        cup.AppendStatus(text, 0, 0);
        EXPECT_STREQ(text, t.text) << t.round;
    }
}

// The place goes to the winner unless it already has one, then to the
// runner-up; with both placed the losing semi-finalists play for it at the
// neutral ground three days on.
TEST_F(EnglishCupTest, TheEuropeanPlacePassesDownToAPlayOff)
{
    // Says which finalists already have a European place by other means: neither, the winner
    // alone, or both.
    enum Qualified { kNone, kWinner, kBoth };
    for (Qualified q : {kNone, kWinner, kBoth}) {
        CCompetitionRegistry registry;
        CPremierLeague* premier = RegisterLeagues(registry);
        auto* valdoria = new CValdoriaCup;
        registry.Adopt(valdoria);
        CEnglishCup played;
        PlayLevelCup(played);
        const uint16_t winner = played.GetChampion(), loser = played.GetRunnerUp();
        ASSERT_NE(winner, 0);
        // The final is over, but the place stays open because the league has not decided its own
        // places yet.
        EXPECT_EQ(played.europeanPlace, 0);
        // The league's places are written by hand after the cup is played. The winner gets its
        // other place as champion of the Valdoria cup, the loser through the league's third
        // qualifying place.
        premier->champion = 305;
        premier->runnerUp = 319;
        premier->leagueQualifiers[0] = 305;
        premier->leagueQualifiers[1] = 319;
        premier->leagueQualifiers[2] = q == kBoth ? loser : 313;
        valdoria->champion = q == kNone ? 0 : winner;
        const CGameDate next(22, 5, 2000);
        if (q != kBoth) {
            EXPECT_EQ(Passes(played, next), std::make_pair(false, false));
            EXPECT_EQ(played.europeanPlace, q == kNone ? winner : loser);
            EXPECT_EQ(played.currentRound, 8);
            EXPECT_EQ(played.GetTeamStatus(winner), 0);
            continue;
        }
        Passes(played, next);
        ASSERT_NE(played.europeanPlayOff, nullptr);
        EXPECT_EQ(played.playOffDate, CGameDate(25, 5, 2000));
        const CMatchRecord& playOff = *played.europeanPlayOff;
        EXPECT_EQ(playOff.venue, 9956);
        // Taking both finalists out of the four semi-finalists leaves the two who must meet in the
        // play-off.
        std::set<uint16_t> semiLosers(played.roundTeams[6].items, played.roundTeams[6].items + 4);
        semiLosers.erase(winner);
        semiLosers.erase(loser);
        EXPECT_EQ(std::set<uint16_t>({playOff.homeTeam, playOff.awayTeam}), semiLosers);
        PlayDays(played, CGameDate(23, 5, 2000), CGameDate(24, 5, 2000));
        EXPECT_EQ(played.europeanPlace, 0);
        EXPECT_EQ(played.GetSeasonEndPlayed(playOff.homeTeam), 0);
        // The play-off is played on this day, yet both passes still answer false.
        EXPECT_EQ(Passes(played, CGameDate(25, 5, 2000)), std::make_pair(false, false));
        EXPECT_EQ(playOff.contextBits, 0x8u);
        // The scripted 0-0 sends a deciding match to its away side, which therefore gets the
        // place.
        EXPECT_EQ(played.europeanPlace, playOff.awayTeam);
        // The play-off counts among its sides' matches of the cup.
        for (const uint16_t team : {playOff.homeTeam, playOff.awayTeam, winner})
            EXPECT_EQ(played.GetSeasonEndPlayed(team), team == winner ? 0 : 1) << team;
        EXPECT_EQ(played.currentRound, 8);
        // The section keeps the play-off.
        const std::vector<char> bytes = WrittenSection(played);
        CEnglishCup copy;
        ASSERT_TRUE(Reads(copy, bytes));
        ASSERT_NE(copy.europeanPlayOff, nullptr);
        EXPECT_EQ(copy.europeanPlayOff->homeTeam, playOff.homeTeam);
        EXPECT_EQ(copy.playOffDate, CGameDate(25, 5, 2000));
        EXPECT_EQ(WrittenSection(copy), bytes);
    }
}

// Both cups take every English league club once from the final tables and
// keep the Cup's non-league clubs.
TEST_F(EnglishCupTest, TheSeasonChangeEntersEveryLeagueClubOnce)
{
    CCompetitionRegistry registry;
    RegisterLeagues(registry);
    CEnglishLeagueTrophy trophy;
    void* cupToken = nullptr;
    void* trophyToken = nullptr;
    // Both cups finish the first phase before either starts the second. The token carries a cup's
    // state from one phase to the next, and a second phase that succeeds sets it to null.
    ASSERT_TRUE(cup.ExchangeParticipants(0, true, &cupToken));
    ASSERT_TRUE(trophy.ExchangeParticipants(0, true, &trophyToken));
    ASSERT_TRUE(cup.ExchangeParticipants(0, false, &cupToken));
    ASSERT_TRUE(trophy.ExchangeParticipants(0, false, &trophyToken));
    EXPECT_EQ(cupToken, nullptr);
    EXPECT_EQ(trophyToken, nullptr);
    // A multiset keeps duplicates, so a club entered twice would show. The size is 20 + 3 * 24 =
    // 92.
    const std::multiset<uint16_t> league = EnglishLeagueClubs();
    ASSERT_EQ(league.size(), 92u);

    std::multiset<uint16_t> cupClubs;
    for (int g : {kCupThirdDiv, kCupSecondDiv, kCupPremier, kCupFirstDiv})
        cupClubs.insert(cup.groups[g].teams.items, cup.groups[g].teams.items + cup.groups[g].count);
    EXPECT_EQ(cupClubs, league);
    EXPECT_EQ(std::vector<uint16_t>(cup.groups[kCupNonLeague].teams.items, cup.groups[kCupNonLeague].teams.items + 32),
              std::vector<uint16_t>(std::begin(kCupFirstNonLeague), std::end(kCupFirstNonLeague)));
    EXPECT_EQ(cup.currentRound, 9);
    EXPECT_EQ(cup.roundTeams[0].items[0], cup.groups[kCupThirdDiv].teams.items[0]);
    // The change of season empties the dates and leaves them empty until SetDates is called.
    EXPECT_EQ(cup.firstDates[0].items[0], CGameDate());
    // The new season's dates come from the date step alone.
    cup.SetDates();
    EXPECT_EQ(cup.firstDates[0].items[39], CGameDate(15, 11, 1999));
    EXPECT_EQ(cup.replayDates[7].items[0], CGameDate(21, 5, 2000));
    EXPECT_EQ(cup.roundTeams[0].items[0], cup.groups[kCupThirdDiv].teams.items[0]);

    std::multiset<uint16_t> trophyClubs;
    for (const CTeamSet& set : trophy.entrantSets)
        trophyClubs.insert(set.Ids().items, set.Ids().items + set.Count());
    EXPECT_EQ(trophyClubs, league);
    EXPECT_EQ(trophy.currentRound, 8);
    EXPECT_EQ(trophy.entrantSets[kTrophyFirstDivRoundTwo].Count(), 2);
    // A set's name does not tell the league its clubs now play in: this one holds a club of league
    // 1003, and the Premier set holds one of 1004.
    EXPECT_TRUE(gRegistry->Find(1003)->TakesPart(trophy.entrantSets[kTrophyFirstDivRoundTwo][0]));
    EXPECT_TRUE(gRegistry->Find(1004)->TakesPart(trophy.entrantSets[kTrophyPremierRoundTwo][12]));
    EXPECT_EQ(trophy.roundTeams[0].count, 70);
    EXPECT_NE(trophy.roundTeams[0].items[69], 0);
    // The dates stay until the new season sets them.
    EXPECT_EQ(trophy.firstDates[0], CGameDate(10, 8, 1999));

    // Without a league the second phase keeps its token.
    CCompetitionRegistry partial;
    partial.Adopt(new CPremierLeague);
    // Only the Premier League is present here, so the second phase cannot gather all the entrants
    // it needs.
    gRegistry = &partial;
    ASSERT_TRUE(cup.ExchangeParticipants(0, true, &cupToken));
    EXPECT_FALSE(cup.ExchangeParticipants(0, false, &cupToken));
    EXPECT_NE(cupToken, nullptr);
    // The refused second phase has not used up the token, so the test releases it.
    delete static_cast<uint8_t*>(cupToken);
}

} // namespace
