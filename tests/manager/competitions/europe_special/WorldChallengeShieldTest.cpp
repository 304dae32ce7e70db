/*
 * Exercises a one-match competition from its first pairing through play, season change, saving and
 * swapping to disk. The final exists as soon as the object is built and is played on 30 November
 * 1999 by a preparing and a playing PlayDay call. ExchangeParticipants also works in two calls,
 * the first collecting clubs into a token and the second using it to set up the next final. Tests
 * share the global registry, team table, date and random generator, so the fixture resets what it
 * uses, and a test that shortens the table restores it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/competitions/europe_special/WorldChallengeShield.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/SectionBytes.h"
#include "support/WorldSuite.h"

namespace {

// Keeps the competition id along with the club, so a test can tell both who was shown as winner
// and for which competition.
struct ShieldScreens : CCompetitionScreens {
    std::vector<std::pair<uint32_t, uint16_t>> shown;
    uint32_t RunDrawScreen(const CDrawScreenRequest&) override { return kDrawScreenNotShown; }
    void ShowCompetitionHome(uint32_t competition, uint16_t team) override { shown.emplace_back(competition, team); }
    void PostQualifiedNotice(uint32_t, uint16_t) override {}
    void PostEliminatedNotice(uint32_t, uint16_t) override {}
};

// The registry is emptied before and after each test, because a cup left registered would change
// which club the season change picks. The shield member is built before SetUp runs, so its first
// pairing does not depend on the seed set there.
class Shield : public WorldSuite {
protected:
    void SetUp() override
    {
        gCompetitionScreens = &screens;
        gRegistry->DestroyAll();
        gCurrentDate = kFinalDay;
        plat::SRand(7);
    }
    void TearDown() override
    {
        gCompetitionScreens = nullptr;
        gRegistry->DestroyAll();
    }

    // Both passes must give the same answer for a day. A mismatch is reported as a failure, and
    // true is returned only if the day was both prepared and played.
    bool PlayBothPasses(CWorldChallengeShield& s, const CGameDate& day)
    {
        const bool prepared = s.PlayDay(&day, true);
        const bool played = s.PlayDay(&day, false);
        EXPECT_EQ(prepared, played);
        return prepared && played;
    }

    static std::vector<char> Written(CWorldChallengeShield& from) { return WrittenSection(from); }

    const CGameDate kFinalDay{30, 11, 1999};
    ShieldScreens screens;
    CWorldChallengeShield shield;
};

TEST_F(Shield, TheFirstFinalIsThreeHundredAndThreeAgainstTwoThousandEightHundredAndTwoAtTheNationalGround)
{
    // No SwapIn call is needed first: a newly built shield already holds its match.
    const CMatchRecord* final = shield.Match();
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->homeTeam, 303);
    EXPECT_EQ(final->awayTeam, 2802);
    // The venue is neither finalist. It is a ground of its own, kept as a record in the team
    // table, so it can be looked up by id like a club.
    EXPECT_EQ(final->venue, 9900);
    const CTeam* ground = gTeamTable.FindById(9900);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->GetStadiumCapacity(), 80000u);
    EXPECT_EQ(shield.GetTeamCount(), 2);
    EXPECT_EQ(shield.GetTeam(0), 303);
    EXPECT_EQ(shield.GetTeam(1), 2802);
    // Two clubs fill slots 0 and 1 of group 0. A slot or group beyond that gives 0, the value for
    // no club, rather than an error.
    EXPECT_EQ(shield.GetTeam(2), 0);
    EXPECT_EQ(shield.GetGroupTeam(0, 1), 2802);
    EXPECT_EQ(shield.GetGroupTeam(1, 1), 0);
    EXPECT_EQ(shield.GetGroupTeamCount(1), 0);
    EXPECT_TRUE(shield.IsTeamInGroup(0, 303));
    EXPECT_FALSE(shield.IsTeamInGroup(1, 303));
    // Id 0 stands for no club and must not count as a participant, or empty slots elsewhere would
    // seem to take part.
    EXPECT_FALSE(shield.TakesPart(0));
    EXPECT_EQ(shield.GetChampion(), 0);
    EXPECT_EQ(shield.GetRunnerUp(), 0);

    EXPECT_EQ(shield.GetRoundDateCount(), 1);
    ASSERT_NE(shield.GetRoundDate(0), nullptr);
    EXPECT_EQ(*shield.GetRoundDate(0), kFinalDay);
    EXPECT_EQ(shield.GetRoundDate(1), nullptr);
    EXPECT_EQ(shield.GetFirstDate(), kFinalDay);
    EXPECT_EQ(shield.GetLastDate(), kFinalDay);
    EXPECT_TRUE(shield.IsMatchDate(kFinalDay));
    EXPECT_FALSE(shield.IsMatchDate(CGameDate(1, 12, 1999)));

    char name[8];
    EXPECT_STREQ(shield.GetRoundName(0, &kFinalDay, name, sizeof(name)), "Final");
    // "Final" needs six bytes with its terminator, so a buffer of five is refused with null
    // instead of receiving a shortened name.
    EXPECT_EQ(shield.GetRoundName(0, &kFinalDay, name, 5), nullptr);
    EXPECT_EQ(shield.GetRoundName(1, &kFinalDay, name, sizeof(name)), nullptr);
    const CGameDate other(29, 11, 1999);
    EXPECT_EQ(shield.GetRoundName(0, &other, name, sizeof(name)), nullptr);
    CMatchRecord* found = nullptr;
    // The match handed back is the shield's own record, not a copy, as the pointer comparison
    // below proves.
    EXPECT_TRUE(shield.FindTeamMatch(&found, &kFinalDay, 2802, name, sizeof(name)));
    EXPECT_EQ(found, shield.Match());
    EXPECT_FALSE(shield.FindTeamMatch(&found, &other, 2802, name, sizeof(name)));
    EXPECT_FALSE(shield.PlaysOnDate(&kFinalDay, 204));

    CCompetitionColours colours;
    shield.GetColours(&colours);
    EXPECT_EQ(colours.rgb[0], 0xA0A0A4u);
    EXPECT_EQ(colours.rgb[13], 0x2C2C2Cu);
}

TEST_F(Shield, TheFinalIsPlayedOnItsDayInBothPassesAndNeverAgain)
{
    const CGameDate before(29, 11, 1999), after(1, 12, 1999);
    // Days before the final are refused in both passes and leave the match unplayed, so calling
    // PlayDay day by day through a calendar does no harm.
    EXPECT_FALSE(shield.PlayDay(&before, true));
    EXPECT_FALSE(shield.PlayDay(&before, false));
    EXPECT_FALSE(shield.Match()->played);

    EXPECT_TRUE(PlayBothPasses(shield, kFinalDay));
    const CMatchRecord& final = *shield.Match();
    EXPECT_TRUE(final.played);
    EXPECT_TRUE(final.decidingMatch);
    // A winner code of 1 means the home side, which is 303 in the first final. Later finals can
    // have other clubs, so these ids hold only before a season change.
    const uint16_t winner = final.GetWinner() == 1 ? 303 : 2802;
    const uint16_t loser = winner == 303 ? 2802 : 303;
    EXPECT_EQ(shield.GetChampion(), winner);
    EXPECT_EQ(shield.GetRunnerUp(), loser);
    EXPECT_EQ(shield.GetTeamStatus(winner), 0);
    EXPECT_EQ(shield.GetTeamStatus(loser), 1);
    EXPECT_STREQ(shield.GetStatusText(shield.GetTeamStatus(loser)), "Runner-up");
    ASSERT_EQ(screens.shown.size(), 1u);
    EXPECT_EQ(screens.shown[0], std::make_pair(uint32_t(6001), winner));
    for (uint16_t club : {uint16_t(303), uint16_t(2802)}) {
        EXPECT_EQ(shield.GetPlayed(club), 1);
        // Won, drawn and lost must add up to the one match played, whichever way it ended.
        EXPECT_EQ(shield.GetWon(club) + shield.GetDrawn(club) + shield.GetLost(club), 1);
    }
    // 303 is at home, so its goals are the home goals; for 2802 the two figures change places.
    EXPECT_EQ(shield.GetGoalsFor(303), final.homeGoals);
    EXPECT_EQ(shield.GetGoalsAgainst(303), final.awayGoals);
    EXPECT_EQ(shield.GetGoalsFor(2802), final.awayGoals);
    EXPECT_EQ(shield.GetPlayed(204), 0);

    // The played match blocks both passes on the same day and on later ones, and the winner is not
    // shown a second time.
    EXPECT_FALSE(shield.PlayDay(&kFinalDay, true));
    EXPECT_FALSE(shield.PlayDay(&kFinalDay, false));
    EXPECT_FALSE(shield.PlayDay(&after, true));
    EXPECT_EQ(screens.shown.size(), 1u);
}

TEST_F(Shield, AFinalLevelAfterNinetyMinutesAndWonOnPenaltiesIsADrawForBoth)
{
    bool seen = false;
    // Penalties cannot be forced, so seeds 1 to 399 are tried until one leads to a shootout. Each
    // try needs a new shield, because a played final is not played again.
    for (uint32_t seed = 1; seed < 400 && !seen; ++seed) {
        CWorldChallengeShield s;
        plat::SRand(seed);
        PlayBothPasses(s, kFinalDay);
        const CMatchRecord& final = *s.Match();
        if (!final.shootoutTaken)
            continue;
        seen = true;
        ASSERT_EQ(final.homeGoals, final.awayGoals);
        const uint16_t winner = s.GetChampion();
        const uint16_t loser = s.GetRunnerUp();
        // With the goals level, the shootout score alone names the champion; 303 is the home side
        // of every newly built shield.
        EXPECT_EQ(winner, final.shootoutHome > final.shootoutAway ? 303 : 2802);
        // The statistics follow the goals and not the shootout: the champion and the runner-up
        // each have one draw, with no win and no loss.
        for (uint16_t club : {winner, loser}) {
            EXPECT_EQ(s.GetDrawn(club), 1) << club;
            EXPECT_EQ(s.GetWon(club), 0) << club;
            EXPECT_EQ(s.GetLost(club), 0) << club;
        }
        EXPECT_EQ(s.GetTeamStatus(winner), 0);
        EXPECT_EQ(s.GetTeamStatus(loser), 1);
    }
    // Without this check the test would pass without testing anything if no seed reached
    // penalties.
    EXPECT_TRUE(seen) << "no seed led to penalties";
}

TEST_F(Shield, TheSeasonChangeTakesTheCupChampionOrAKnownFallbackClub)
{
    // A final is played first so that there is a champion and a runner-up to compare after the
    // changes.
    ASSERT_TRUE(PlayBothPasses(shield, kFinalDay));
    const uint16_t lastChampion = shield.GetChampion();
    const uint16_t lastRunnerUp = shield.GetRunnerUp();

    // No Valdoria Cup registered: a fallback club the database knows.
    std::set<uint16_t> homes, challengers;
    plat::SRand(3);
    // One change picks one club from each list, so many are needed to see them all. The sets are
    // later compared with the full lists, which catches both a club never picked and one from
    // outside.
    for (int change = 0; change < 200; ++change) {
        void* token = nullptr;
        ASSERT_TRUE(shield.ExchangeParticipants(0, true, &token));
        // The applying call uses up the token and sets it to null, so each change must begin again
        // with a collecting call.
        ASSERT_TRUE(shield.ExchangeParticipants(0, false, &token));
        EXPECT_EQ(token, nullptr);
        const CMatchRecord& final = *shield.Match();
        homes.insert(final.homeTeam);
        challengers.insert(final.awayTeam);
        EXPECT_EQ(final.venue, 9900);
        EXPECT_FALSE(final.played);
        EXPECT_NE(gTeamTable.FindById(final.homeTeam), nullptr);
        EXPECT_NE(gTeamTable.FindById(final.awayTeam), nullptr);
    }
    EXPECT_EQ(homes, std::set<uint16_t>(std::begin(kShieldFallbackChampions), std::end(kShieldFallbackChampions)));
    EXPECT_EQ(challengers, std::set<uint16_t>(std::begin(kShieldChallengers), std::end(kShieldChallengers)));
    // The honours of the last played final outlive the changes, although the match itself has been
    // replaced by an unplayed one.
    EXPECT_EQ(shield.GetChampion(), lastChampion);
    EXPECT_EQ(shield.GetRunnerUp(), lastRunnerUp);
    EXPECT_EQ(*shield.GetRoundDate(0), kFinalDay);
    EXPECT_TRUE(PlayBothPasses(shield, kFinalDay));

    // A registered Valdoria Cup gives its champion.
    auto* cup = new CTestCompetition(5002, "Valdoria Cup");
    // The registry owns the cup from here on, and DestroyAll in TearDown disposes of it, so the
    // test must not delete it. The champion is set afterwards, since it is read only when clubs
    // are collected.
    gRegistry->Adopt(cup);
    cup->champion = 204;
    void* token = nullptr;
    ASSERT_TRUE(shield.ExchangeParticipants(0, true, &token));
    ASSERT_TRUE(shield.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(shield.GetTeam(0), 204);

    // Without a token the last final stays.
    EXPECT_FALSE(shield.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(shield.GetTeam(0), 204);
}

// A world that knows none of the listed challengers: last season's challenger
// comes back and the Shield is still played.
TEST_F(Shield, WithoutAKnownChallengerLastSeasonsChallengerPlaysAgain)
{
    ASSERT_TRUE(PlayBothPasses(shield, kFinalDay));
    const uint16_t lastChallenger = shield.challenger;
    // The table is in id order: cut it below the lowest challenger.
    const uint32_t all = gTeamTable.count;
    const uint16_t lowest = *std::min_element(std::begin(kShieldChallengers), std::end(kShieldChallengers));
    uint32_t known = 0;
    // Stops at the first record whose id is not below the lowest challenger. As ids rise through
    // the table, a count cut to this index hides every listed challenger without erasing a record.
    while (known < all && gTeamTable.records[known].id < lowest)
        ++known;
    gTeamTable.count = known;
    void* token = nullptr;
    // The collecting call reports false when no challenger is known, yet the applying call must
    // still follow: it succeeds and brings back the club saved above.
    EXPECT_FALSE(shield.ExchangeParticipants(0, true, &token));
    const bool applied = shield.ExchangeParticipants(0, false, &token);
    // The table is shared, so the full count is put back before the checks and before the final is
    // played.
    gTeamTable.count = all;
    EXPECT_TRUE(applied);
    EXPECT_EQ(token, nullptr);
    EXPECT_EQ(shield.Match()->awayTeam, lastChallenger);
    EXPECT_FALSE(shield.Match()->played);
    EXPECT_TRUE(PlayBothPasses(shield, kFinalDay));
}

TEST_F(Shield, TheSectionReadsBackWithTheResultAndARefusedOneLeavesTheCursor)
{
    ASSERT_TRUE(PlayBothPasses(shield, kFinalDay));
    const std::vector<char> data = Written(shield);
    ASSERT_GT(data.size(), 6u);
    // The length is given explicitly because the marker is compared as six raw bytes, the last of
    // them a control character.
    EXPECT_EQ(std::string(data.data(), 6), std::string("INTER\x1A", 6));

    CWorldChallengeShield copy;
    CMvReadBinaryFile reader;
    ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));
    ASSERT_TRUE(copy.ReadSection(&reader));
    // The read must end exactly at the end of the section, or whatever is stored next would be
    // read from the wrong place.
    EXPECT_EQ(reader.Tell(), data.size());
    EXPECT_EQ(copy.GetChampion(), shield.GetChampion());
    EXPECT_EQ(copy.GetRunnerUp(), shield.GetRunnerUp());
    EXPECT_EQ(copy.Match()->homeGoals, shield.Match()->homeGoals);
    EXPECT_TRUE(copy.Match()->played);
    EXPECT_EQ(copy.GetTeamStatus(shield.GetChampion()), 0);
    EXPECT_EQ(Written(copy), data);

    for (size_t at = 0; at < 6; ++at) {
        std::vector<char> bad = data;
        // Flipping a single bit in any one of the six marker bytes must be enough for a refusal,
        // with the cursor back at the start and the object unchanged.
        bad[at] ^= 0x20;
        CWorldChallengeShield other;
        CMvReadBinaryFile in;
        ASSERT_TRUE(in.OpenMemory(bad.data(), uint32_t(bad.size())));
        EXPECT_FALSE(other.ReadSection(&in)) << at;
        EXPECT_EQ(in.Tell(), 0u) << at;
        EXPECT_FALSE(other.Match()->played) << at;
    }
    // The cuts fall just after the marker, in the middle and one byte before the end. The last one
    // shows that a nearly complete section leaves no champion behind either.
    for (size_t cut : {size_t(8), data.size() / 2, data.size() - 1}) {
        CWorldChallengeShield other;
        CMvReadBinaryFile in;
        ASSERT_TRUE(in.OpenMemory(data.data(), uint32_t(cut)));
        EXPECT_FALSE(other.ReadSection(&in)) << cut;
        EXPECT_EQ(in.Tell(), 0u) << cut;
        EXPECT_EQ(other.GetChampion(), 0) << cut;
    }
}

TEST_F(Shield, SwapOutAndInThroughTheSwapFile)
{
    // A swap file left by an earlier run could make the existence checks below pass or fail
    // wrongly.
    ASSERT_TRUE(ClearSwapFiles());
    shield.SetFileNumber(2);
    const char* file = "actliga/INTER002.CPT";
    // Swapping in a shield that is already in memory succeeds, so callers need not know its state.
    // The file number 2 appears in the name as 002.
    EXPECT_TRUE(shield.SwapIn());
    const std::vector<char> before = Written(shield);
    ASSERT_TRUE(shield.SwapOut());
    EXPECT_TRUE(std::filesystem::exists(file));
    // While swapped out the shield has no match and answers as if empty: a day is refused and club
    // slots give 0.
    EXPECT_EQ(shield.Match(), nullptr);
    EXPECT_FALSE(shield.PlayDay(&kFinalDay, true));
    EXPECT_EQ(shield.GetTeam(0), 0);
    ASSERT_TRUE(shield.SwapIn());
    // The file is removed once its content is back in memory, so a stale copy cannot be loaded
    // later.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Written(shield), before);
}

} // namespace
