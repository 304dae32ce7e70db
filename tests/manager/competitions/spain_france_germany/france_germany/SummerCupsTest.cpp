/*
 * Runs a one-match trophy and a three-round league cup through their day driver, season change and
 * binary section. PlayDay takes a date twice: the true pass prepares fixtures and match settings,
 * the false pass plays them. The competitions find one another through the global gRegistry, so
 * whatever a cup is to draw on must be adopted before the pass that looks for it. The season
 * change has the same two steps, a true call and then a false one sharing a token. The section
 * tests write a cup, read it into a second object and compare the read position as well as the
 * state.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/competitions/spain_france_germany/france_germany/ChampionsTrophy.h"
#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/GermanLeagueCup.h"
#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/OwnRegistry.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "support/SectionRoundTrip.h"

namespace {

// A finished competition with its champion and runner-up.
struct FinishedCompetition : CTestCompetition {
    using CTestCompetition::CTestCompetition;
    uint16_t runnerUp = 0;
    // The season change reaches the cup through the registry, so the runner-up has to come from
    // this override. It stays 0 until a test sets the field.
    uint16_t GetRunnerUp() override { return runnerUp; }
};

using SummerCups = OwnRegistry;

} // namespace

// --- the Champion's trophy ---------------------------------------------------------

TEST_F(SummerCups, TheTrophyIs508Against501At502OnTheLastDayOfJuly)
{
    // A newly built trophy already has its pairing, ground and date, so no set-up call comes
    // before these checks.
    CChampionsTrophy trophy;
    const CMatchRecord& match = *trophy.Match();
    EXPECT_EQ(match.homeTeam, 508);
    EXPECT_EQ(match.awayTeam, 501);
    EXPECT_EQ(match.venue, 502);
    EXPECT_EQ(trophy.GetFirstDate(), CGameDate(31, 7, 1999));
    EXPECT_EQ(trophy.GetTeam(0), 508);
    EXPECT_EQ(trophy.GetTeam(1), 501);
    // Indexes past the end are answered and not refused: there are two teams, so index 2 gives 0,
    // and one date, so round 1 gives null.
    EXPECT_EQ(trophy.GetTeam(2), 0);
    EXPECT_EQ(trophy.GetRoundDate(1), nullptr);
    // The hex escape ends at the s because s is no hex digit. A following letter from a to f would
    // be read as part of the escape.
    EXPECT_STREQ(trophy.GetNameText(), "Champion\x92s trophy");
    EXPECT_EQ(trophy.GetTeamStatus(508), 1);

    const CGameDate day(31, 7, 1999);
    // The global starts from a known value because the preparing pass is followed by an exact
    // comparison of contextBits.
    gMatchContext = 0;
    // The preparing pass returns true for the match day and fills in the match settings, but
    // leaves played false. Only the second pass sets the result.
    ASSERT_TRUE(trophy.PlayDay(&day, true));
    EXPECT_EQ(match.contextBits, 0x22000u);
    EXPECT_EQ(match.gateParameter1, 100);
    EXPECT_EQ(match.homeShareOverride, -1);
    EXPECT_EQ(match.awayShareOverride, -1);
    EXPECT_EQ(match.occupancyOverride, -1);
    EXPECT_EQ(match.ticketPrice, 5000);
    EXPECT_TRUE(match.decidingMatch && match.extraTimeAllowed);
    EXPECT_FALSE(match.played);
    ASSERT_TRUE(trophy.PlayDay(&day, false));
    ASSERT_TRUE(match.played);
    // A played final is not prepared again, so the same date now returns false.
    EXPECT_FALSE(trophy.PlayDay(&day, true));
    // Either side may win, so the pair is compared as a set. That also shows that champion and
    // runner-up are two different clubs.
    EXPECT_EQ(std::set<uint16_t>({trophy.GetChampion(), trophy.GetRunnerUp()}), (std::set<uint16_t>{508, 501}));
    EXPECT_EQ(screens.homes, std::vector<uint16_t>{trophy.GetChampion()});
    EXPECT_EQ(trophy.GetTeamStatus(trophy.GetChampion()), 0);
    EXPECT_EQ(trophy.GetTeamStatus(trophy.GetRunnerUp()), 1);
}

TEST_F(SummerCups, ATrophyLevelAfterExtraTimeIsADrawForBothAndStillHasItsChampion)
{
    const CGameDate day(31, 7, 1999);
    // Level finals depend on the random numbers, so seeds 1 to 199 are tried with a new trophy
    // each time until one ends with equal goals.
    for (uint32_t seed = 1; seed < 200; ++seed) {
        plat::SRand(seed);
        CChampionsTrophy trophy;
        Day(trophy, day);
        const CMatchRecord& match = *trophy.Match();
        if (match.homeGoals != match.awayGoals)
            continue;
        const uint16_t winner = trophy.GetChampion();
        // Equal goals count as a draw in both clubs' figures, although one of them is champion.
        // Won and lost must both stay 0, so the champion can't be worked out from GetWon.
        for (uint16_t team : {uint16_t(508), uint16_t(501)}) {
            EXPECT_EQ(trophy.GetPlayed(team), 1);
            EXPECT_EQ(trophy.GetWon(team), 0);
            EXPECT_EQ(trophy.GetDrawn(team), 1);
            EXPECT_EQ(trophy.GetLost(team), 0);
        }
        EXPECT_NE(winner, 0);
        EXPECT_EQ(trophy.GetTeamStatus(winner), 0);
        return;
    }
    // Reached only when no seed gave a level score. Without it the test would pass having checked
    // nothing.
    FAIL() << "no seed gave a level final";
}

TEST_F(SummerCups, TheTrophySeasonChangeTakesTheCupRunnerUpWhenTheChampionWonBoth)
{
    struct Case { uint16_t leagueChampion, cupChampion, cupRunnerUp, away; };
    // With league champion 503 and cup winner 510, the away side is 510. When 503 has won both,
    // the cup's runner-up 521 takes the away place, so a club never meets itself.
    for (const Case& c : {Case{503, 510, 521, 510}, Case{503, 503, 521, 521}}) {
        CCompetitionRegistry cases;
        // Each case gets its own registry, so the competitions of the case before can't be found
        // by the lookup.
        gRegistry = &cases;
        auto* league = new FinishedCompetition(1010);
        auto* cup = new FinishedCompetition(3004);
        league->champion = c.leagueChampion;
        cup->champion = c.cupChampion;
        cup->runnerUp = c.cupRunnerUp;
        cases.Adopt(league);
        cases.Adopt(cup);
        CChampionsTrophy trophy;
        void* token = nullptr;
        // The true call comes first and the false call second, with the same token. The pairing is
        // checked only after both, when the token must be null again.
        ASSERT_TRUE(trophy.ExchangeParticipants(0, true, &token));
        ASSERT_TRUE(trophy.ExchangeParticipants(0, false, &token));
        EXPECT_EQ(token, nullptr);
        EXPECT_EQ(trophy.Match()->homeTeam, c.leagueChampion);
        EXPECT_EQ(trophy.Match()->awayTeam, c.away);
        EXPECT_EQ(trophy.Match()->venue, 502);
        // The season change replaces the teams but leaves ground and date as they were, the year
        // included.
        EXPECT_EQ(trophy.GetFirstDate(), CGameDate(31, 7, 1999));
        // The global must leave this registry before it goes out of scope at the end of the pass.
        gRegistry = &registry;
    }
    // The fixture's own registry has neither the league nor the cup here, so both steps report
    // false.
    CChampionsTrophy alone;
    void* token = nullptr;
    EXPECT_FALSE(alone.ExchangeParticipants(0, true, &token));
    EXPECT_FALSE(alone.ExchangeParticipants(0, false, &token));
}

TEST_F(SummerCups, TheTrophySectionReadsBackAndRefusesAnotherTag)
{
    CChampionsTrophy trophy;
    const CGameDate day(31, 7, 1999);
    Day(trophy, day);
    const Bytes section = Written([&](CMvWriteBinaryFile* f) { return trophy.WriteSection(f); });
    ASSERT_GE(section.size(), 10u);
    // The team ids follow the six tag bytes with the low byte first: 508 is 0x01FC, written FC 01,
    // and 501 is 0x01F5, written F5 01.
    EXPECT_EQ(Bytes(section.begin(), section.begin() + 10), (Bytes{'T', 'F', 'R', 'A', 'N', 0x1A, 0xFC, 1, 0xF5, 1}));
    CChampionsTrophy back;
    const auto [ok, at] = ReadAt(section, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(at, long(section.size()));
    EXPECT_EQ(back.GetChampion(), trophy.GetChampion());
    EXPECT_TRUE(back.Match()->played);
    Bytes wrong = section;
    // One changed tag byte is enough for a refusal, and the file position stays at the start of
    // the section.
    wrong[0] = 'X';
    const auto [bad, stayed] = ReadAt(wrong, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_FALSE(bad);
    EXPECT_EQ(stayed, 0);
    // Here the tag is right and the data ends one byte early. The reader has already moved on by
    // then, so position 0 shows that it goes back after a failure.
    const Bytes cut(section.begin(), section.end() - 1);
    const auto [shortRead, restored] = ReadAt(cut, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_FALSE(shortRead);
    EXPECT_EQ(restored, 0);
}

// --- the League Cup -------------------------------------------------------------------

TEST_F(SummerCups, TheLeagueCupIsPairedAndPlayedOnItsThreeDays)
{
    auto* second = new CBundesliga2;
    // The second division supplies the grounds of the first two rounds. It has to be in the
    // registry before the pass that pairs them.
    registry.Adopt(second);
    CGermanLeagueCup cup;
    EXPECT_EQ(cup.stage, CGermanLeagueCup::kNotSetUp);
    const CGameDate first(1, 7, 1999), semis(13, 7, 1999), final(17, 7, 1999);
    EXPECT_EQ(cup.GetFirstDate(), first);
    EXPECT_EQ(cup.GetLastDate(), final);

    // The first preparing pass pairs the first round, whatever its date.
    const CGameDate early(20, 6, 1999);
    // The return value only tells whether there is a match on that date. It is false here, yet the
    // call has moved the stage on.
    EXPECT_FALSE(cup.PlayDay(&early, true));
    ASSERT_EQ(cup.stage, CGermanLeagueCup::kFirstRoundReady);
    // This pointer is used until the end of the test, so it relies on later rounds leaving the
    // first round's record array in place.
    const CMatchRecord* r1 = cup.rounds[0].matches.items;
    EXPECT_EQ(r1[0].homeTeam, 415);
    EXPECT_EQ(r1[0].awayTeam, 404);
    EXPECT_EQ(r1[1].homeTeam, 421);
    EXPECT_EQ(r1[1].awayTeam, 401);
    EXPECT_NE(r1[0].venue, r1[1].venue);
    for (int t = 0; t < 2; ++t) {
        EXPECT_TRUE(second->TakesPart(r1[t].venue)) << r1[t].venue;
        EXPECT_NE(r1[t].venue, r1[t].homeTeam);
        EXPECT_NE(r1[t].venue, r1[t].awayTeam);
    }
    char name[16];
    CMatchRecord* found = nullptr;
    // Club 403 enters in the semi-finals, so it has no match on the first date, while 404 has. The
    // pointer handed back is the cup's own record and not a copy.
    EXPECT_FALSE(cup.FindTeamMatch(&found, &first, 403, name, sizeof name));
    EXPECT_TRUE(cup.FindTeamMatch(&found, &first, 404, name, sizeof name));
    EXPECT_STREQ(name, "Round 1");
    EXPECT_EQ(found, &r1[0]);

    Day(cup, first);
    ASSERT_TRUE(r1[0].played && r1[1].played);
    const uint16_t w1 = r1[0].GetWinner() == 1 ? 415 : 404;
    const uint16_t w2 = r1[1].GetWinner() == 1 ? 421 : 401;
    // The semi-finals come with the first preparing pass after the round.
    const CGameDate next(2, 7, 1999);
    cup.PlayDay(&next, true);
    ASSERT_EQ(cup.stage, CGermanLeagueCup::kSemiFinalsReady);
    const CMatchRecord* sf = cup.rounds[1].matches.items;
    // The first-round winners are at home, and 403 and 406 join as the away sides.
    EXPECT_EQ(sf[0].homeTeam, w1);
    EXPECT_EQ(sf[0].awayTeam, 403);
    EXPECT_EQ(sf[1].homeTeam, w2);
    EXPECT_EQ(sf[1].awayTeam, 406);
    EXPECT_TRUE(cup.PlaysOnDate(&semis, 403));
    EXPECT_TRUE(second->TakesPart(sf[0].venue) && second->TakesPart(sf[1].venue));

    Day(cup, semis);
    const CGameDate after(14, 7, 1999);
    cup.PlayDay(&after, true);
    ASSERT_EQ(cup.stage, CGermanLeagueCup::kFinalReady);
    const CMatchRecord& f = cup.rounds[2].matches.items[0];
    // The final's ground is 415 whatever the results were, even if club 415 is itself a finalist.
    EXPECT_EQ(f.venue, 415);
    Day(cup, final);
    ASSERT_EQ(cup.stage, CGermanLeagueCup::kFinished);
    ASSERT_NE(cup.GetChampion(), 0);
    EXPECT_EQ(screens.homes, std::vector<uint16_t>{cup.GetChampion()});

    // Statuses: champion, runner-up, the semi-finalists, the first round.
    const uint16_t semiLoser = sf[0].GetWinner() == 1 ? sf[0].awayTeam : sf[0].homeTeam;
    const uint16_t firstLoser = r1[0].GetWinner() == 1 ? 404 : 415;
    EXPECT_EQ(cup.GetTeamStatus(cup.GetChampion()), 0);
    EXPECT_EQ(cup.GetTeamStatus(cup.GetRunnerUp()), 1);
    EXPECT_EQ(cup.GetTeamStatus(semiLoser), 2);
    EXPECT_EQ(cup.GetTeamStatus(firstLoser), 3);
    EXPECT_STREQ(cup.GetStatusText(cup.GetTeamStatus(firstLoser)), "1st Round");
    // Clubs 403 and 406 skip the first round, so either wins the cup with two matches. Any other
    // champion has played three.
    EXPECT_EQ(cup.GetPlayed(cup.GetChampion()), cup.GetChampion() == 403 || cup.GetChampion() == 406 ? 2 : 3);
    EXPECT_EQ(cup.GetPlayed(firstLoser), 1);
    EXPECT_EQ(cup.GetWon(firstLoser) + cup.GetDrawn(firstLoser), r1[0].GetWinner() == 0 ? 1 : 0);
}

TEST_F(SummerCups, WithoutBundesliga2TheLeagueCupPlaysAtTheHomeGrounds)
{
    // With no second division in the registry the cup falls back to each pairing's home side, here
    // 415 and 421, and doesn't fail.
    CGermanLeagueCup cup;
    const CGameDate day(1, 7, 1999);
    cup.PlayDay(&day, true);
    ASSERT_EQ(cup.stage, CGermanLeagueCup::kFirstRoundReady);
    EXPECT_EQ(cup.rounds[0].matches.items[0].venue, 415);
    EXPECT_EQ(cup.rounds[0].matches.items[1].venue, 421);
    // So do the semi-finals, each at its own home side's.
    Day(cup, day);
    const CGameDate next(2, 7, 1999);
    cup.PlayDay(&next, true);
    ASSERT_EQ(cup.stage, CGermanLeagueCup::kSemiFinalsReady);
    for (int t = 0; t < 2; ++t) {
        const CMatchRecord& m = cup.rounds[1].matches.items[t];
        EXPECT_EQ(m.venue, m.homeTeam) << t;
    }
}

TEST_F(SummerCups, TheLeagueCupSectionMapsStageCodes)
{
    CGermanLeagueCup cup;
    Bytes section = Written([&](CMvWriteBinaryFile* f) { return cup.WriteSection(f); });
    ASSERT_GT(section.size(), 7u);
    EXPECT_EQ(section[6], 0); // not set up
    CGermanLeagueCup back;
    // The target starts with a different stage, so the check below can only pass if reading really
    // overwrites it.
    back.stage = CGermanLeagueCup::kFinished;
    auto [ok, at] = ReadAt(section, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(at, long(section.size()));
    EXPECT_EQ(back.stage, CGermanLeagueCup::kNotSetUp);
    EXPECT_EQ(back.GetRoundDate(2)->month, 7);

    const CGameDate day(1, 7, 1999);
    Day(cup, day);
    section = Written([&](CMvWriteBinaryFile* f) { return cup.WriteSection(f); });
    // The first round has been played, but the code is still 1, because the stage moves on only in
    // the next preparing pass.
    EXPECT_EQ(section[6], 1);
    std::tie(ok, at) = ReadAt(section, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.stage, CGermanLeagueCup::kFirstRoundReady);
    EXPECT_TRUE(back.rounds[0].matches.items[1].played);
    section[6] = 9; // an unknown code reads as not set up
    std::tie(ok, at) = ReadAt(section, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.stage, CGermanLeagueCup::kNotSetUp);
    // The stage byte in this cut copy is still 9, which would read as not set up. The stage
    // staying at kFinalReady shows that a failed read doesn't store it.
    const Bytes cut(section.begin(), section.end() - 3);
    back.stage = CGermanLeagueCup::kFinalReady;
    std::tie(ok, at) = ReadAt(cut, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(at, 0);
    EXPECT_EQ(back.stage, CGermanLeagueCup::kFinalReady);
}

TEST_F(SummerCups, TheLeagueCupSeasonChangeTakesBundesliga1sSixPlaces)
{
    auto* league = new CBundesliga1;
    registry.Adopt(league);
    const uint16_t places[6] = {406, 415, 421, 401, 404, 420};
    // The six places are written straight into the league, which spares the test a whole season.
    std::copy(places, places + 6, league->leagueCup);
    CGermanLeagueCup cup;
    const CGameDate day(1, 7, 1999);
    // A played first round gives the season change old results to clear. The stage, champion and
    // played flag are checked for that below.
    Day(cup, day);
    void* token = nullptr;
    ASSERT_TRUE(cup.ExchangeParticipants(0, true, &token));
    ASSERT_TRUE(cup.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(token, nullptr);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(cup.GetTeam(uint32_t(i)), places[i]);
    EXPECT_EQ(cup.stage, CGermanLeagueCup::kNotSetUp);
    EXPECT_EQ(cup.GetChampion(), 0);
    EXPECT_FALSE(cup.rounds[0].matches.items[0].played);
    // The fixed dates come back only through their own step.
    EXPECT_EQ(cup.GetFirstDate(), CGameDate());
    cup.SetDates();
    EXPECT_EQ(cup.GetFirstDate(), day);
}
