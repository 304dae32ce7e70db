/*
 * Plays a virtual league and a virtual knockout cup through simulated seasons and checks their
 * dates, pairings, results, ratings and saved bytes. Competitions are given clubs with SetTeams
 * and, before they are played, made ready with SwapIn. A day then takes two PlayDay calls, a
 * preparing pass with true and a playing pass with false. The tests share the global date, the
 * global screen hooks and a fixed random seed, which the fixture sets up so that results repeat.
 * Section tests write a competition, read it into a fresh object and compare the bytes.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/competitions/europe_special/VirtualRounds.h"
#include "platform/Random.h"
#include "support/SectionBytes.h"
#include "support/SectionRoundTrip.h"
#include "support/WorldSuite.h"

namespace {

// Answers draw requests with the not-shown code, so a draw goes on without a user, and keeps what
// the tests count: the number of draws asked for and the clubs shown as winners.
struct QuietScreens : CCompetitionScreens {
    int draws = 0;
    std::vector<uint16_t> homes;
    uint32_t RunDrawScreen(const CDrawScreenRequest&) override { return ++draws, kDrawScreenNotShown; }
    void ShowCompetitionHome(uint32_t, uint16_t team) override { homes.push_back(team); }
    void PostQualifiedNotice(uint32_t, uint16_t) override {}
    void PostEliminatedNotice(uint32_t, uint16_t) override {}
};

// Ids run upward from 301 without gaps, so a club's index is its id minus 301: Clubs(4) gives 301,
// 302, 303 and 304. The rating test relies on this.
std::vector<uint16_t> Clubs(int n)
{
    std::vector<uint16_t> ids;
    for (int i = 0; i < n; ++i)
        ids.push_back(uint16_t(301 + i));
    return ids;
}

// The global screen pointer refers to a member of the fixture, so TearDown must clear it before
// that member is destroyed.
class Virtual : public WorldSuite {
protected:
    void SetUp() override
    {
        gCompetitionScreens = &screens;
        plat::SRand(11);
    }
    void TearDown() override { gCompetitionScreens = nullptr; }
    // Both passes of every day from..to.
    template <class C> void PlayDays(C& c, CGameDate from, const CGameDate& to)
    {
        // The end day is included, and an end before the start plays nothing. The start is passed
        // by value, so stepping it leaves the caller's date alone. The global date is moved before
        // both passes so that it agrees with the day handed over.
        for (; !(to < from); from.NextDay()) {
            gCurrentDate = from;
            c.PlayDay(&from, true);
            c.PlayDay(&from, false);
        }
    }
    QuietScreens screens;
};

TEST_F(Virtual, TheLeagueHasItsMatchdaysOnTheFixedDates)
{
    struct Case {
        int teams;
        uint8_t single;
        int matchdays;
        CGameDate first, last;
    };
    // With n clubs there are n - 1 matchdays for a single round and 2 * (n - 1) for a double one:
    // 20 clubs give 19 or 38, and 2 clubs give 1 or 2.
    const Case cases[] = {{2, 0, 2, {30, 8, 1999}, {13, 9, 1999}},
                          {2, 1, 1, {30, 8, 1999}, {30, 8, 1999}},
                          {20, 0, 38, {30, 8, 1999}, {20, 6, 2000}},
                          {20, 1, 19, {30, 8, 1999}, {24, 1, 2000}}};
    for (const Case& c : cases) {
        CVirtualLeague league;
        const std::vector<uint16_t> ids = Clubs(c.teams);
        ASSERT_TRUE(league.SetTeams(uint16_t(c.teams), ids.data(), c.single));
        ASSERT_TRUE(league.SwapIn());
        EXPECT_EQ(league.GetMatchdayCount(0), c.matchdays) << c.teams;
        EXPECT_EQ(league.GetFirstDate(), c.first);
        EXPECT_EQ(league.GetLastDate(), c.last);
        // A set drops duplicates, so its size equals the team count only when no two clubs share a
        // key. Its last element is the largest key, which bounds the rest.
        std::set<uint16_t> keys(league.keys.items, league.keys.items + league.keys.count);
        EXPECT_EQ(int(keys.size()), c.teams);
        EXPECT_LE(*keys.rbegin(), 10000);
    }
    CVirtualLeague two;
    const std::vector<uint16_t> ids = Clubs(2);
    two.SetTeams(2, ids.data(), 0);
    two.SwapIn();
    // In a double round the return match has the same two clubs with home and away exchanged.
    EXPECT_EQ(two.Match(1, 0)->homeTeam, two.Match(0, 0)->awayTeam);
    EXPECT_EQ(two.Match(1, 0)->awayTeam, two.Match(0, 0)->homeTeam);
    // Status numbers count from zero, so 19 reads as position 20. The text does not depend on the
    // league's size, as this one has two clubs; numbers outside 0 to 19 give an empty string, not
    // null.
    EXPECT_STREQ(two.GetStatusText(19), "POS 20");
    EXPECT_STREQ(two.GetStatusText(20), "");
    EXPECT_STREQ(two.GetStatusText(-1), "");

    CVirtualLeague odd;
    const std::vector<uint16_t> three = Clubs(3);
    // An odd number of clubs is accepted here and refused only by SwapIn. After that refusal the
    // league stays unplayable, even on what would be its first matchday.
    EXPECT_TRUE(odd.SetTeams(3, three.data(), 0));
    EXPECT_FALSE(odd.SwapIn());
    const CGameDate day(30, 8, 1999);
    EXPECT_FALSE(odd.PlayDay(&day, true));
}

TEST_F(Virtual, TheLeagueIsPlayedOnceWithItsGatesAndItsChampion)
{
    CVirtualLeague league;
    const std::vector<uint16_t> ids = Clubs(2);
    league.SetTeams(2, ids.data(), 0);
    league.SwapIn();
    const CGameDate first(30, 8, 1999), second(13, 9, 1999);
    gCurrentDate = first;
    EXPECT_TRUE(league.PlayDay(&first, true));
    // Read between the two passes, this shows that the gate figure is set while preparing, before
    // a result exists. It differs by matchday: 75 here and 95 on the second.
    EXPECT_EQ(league.Match(0, 0)->gateParameter1, 75);
    EXPECT_TRUE(league.PlayDay(&first, false));
    EXPECT_TRUE(league.Match(0, 0)->played);
    // A day already played is refused in both passes, so a repeated call cannot count its matches
    // twice.
    EXPECT_FALSE(league.PlayDay(&first, true));
    EXPECT_FALSE(league.PlayDay(&first, false));
    EXPECT_EQ(league.GetChampion(), 0);
    gCurrentDate = second;
    EXPECT_TRUE(league.PlayDay(&second, true));
    EXPECT_EQ(league.Match(1, 0)->gateParameter1, 95);
    EXPECT_TRUE(league.PlayDay(&second, false));
    EXPECT_NE(league.GetChampion(), 0);
    // Comparing with a one-element list proves that the winner was shown once, and that no club
    // was shown after the first matchday.
    EXPECT_EQ(screens.homes, std::vector<uint16_t>{league.GetChampion()});
    EXPECT_EQ(league.GetPlayed(301), 2);
}

TEST_F(Virtual, ResultEffectsAndPositionRatingsFollowTheClubLevels)
{
    CVirtualLeague league;
    CMatchRecord match;
    match.homeTeam = 301;
    match.awayTeam = 302;
    // RateResult is not given the score; it takes it from the global current match. The pointer
    // refers to a local record and so must be cleared before the test ends.
    gCurrentMatch = &match;
    struct Case {
        int home, away, homeGoals, awayGoals;
        uint16_t team;
        int effect;
    };
    // The first two numbers are the club levels, home then away. The effect is not symmetrical:
    // when level 0 loses 0-1 at home to level 3, club 301 gets -24 but club 302 gets +20.
    const Case cases[] = {{0, 3, 0, 1, 301, -24}, {0, 3, 0, 1, 302, 20}, {0, 5, 2, 0, 301, 8},
                          {0, 5, 1, 1, 301, -2},  {0, 5, 0, 1, 301, -10}, {4, 8, 0, 2, 302, 15},
                          {4, 8, 0, 0, 302, 0},   {4, 8, 3, 2, 302, -4},  {10, 0, 3, 0, 301, 0}};
    for (const Case& c : cases) {
        match.homeGoals = uint8_t(c.homeGoals);
        match.awayGoals = uint8_t(c.awayGoals);
        EXPECT_EQ(league.RateResult(c.home, c.away, c.team), c.effect) << c.home << " v " << c.away;
    }
    gCurrentMatch = nullptr;

    const std::vector<uint16_t> ids = Clubs(20);
    league.SetTeams(20, ids.data(), 0);
    league.SwapIn();
    // The first matchday is 30 August, so on 1 August no position counts yet and the rating is 99.
    gCurrentDate = CGameDate(1, 8, 1999);
    EXPECT_EQ(league.GetWeeklyRating(301, 0), 99);
    gCurrentDate = CGameDate(1, 9, 1999);
    struct Rating {
        int level;
        uint16_t team; // table position 0-based = team - 301 before any result
        int rating;
    };
    // Level 0 still rates 99 at index 2 (303) but 50 at index 6 (307). Level 1 rates 99 at index 5
    // and 70 at index 6, while level 6 keeps 99 even in last place. A club outside the league,
    // 999, also gets 99.
    const Rating ratings[] = {{0, 303, 99}, {0, 307, 50}, {1, 306, 99}, {1, 307, 70}, {6, 320, 99}, {3, 320, 50}, {0, 999, 99}};
    for (const Rating& r : ratings)
        EXPECT_EQ(league.GetWeeklyRating(r.team, r.level), r.rating) << r.level << " " << r.team;
}

TEST_F(Virtual, TheLeagueSectionRoundTripsAndRefusesCountsThatDisagree)
{
    CVirtualLeague league;
    const std::vector<uint16_t> ids = Clubs(4);
    league.SetTeams(4, ids.data(), 1);
    league.SwapIn();
    PlayDays(league, CGameDate(30, 8, 1999), CGameDate(30, 8, 1999));
    const Bytes section = Written([&](CMvWriteBinaryFile* f) { return league.WriteSection(f); });
    CVirtualLeague copy;
    // The pair holds the reader's answer and the position it stopped at: the whole length after
    // success, zero after a refusal.
    EXPECT_EQ(ReadAt(section, [&](CMvReadBinaryFile* r) { return copy.ReadSection(r); }),
              std::make_pair(true, long(section.size())));
    EXPECT_EQ(copy.GetMatchdayCount(0), 3);
    EXPECT_TRUE(copy.Match(0, 1)->played);
    EXPECT_EQ(Written([&](CMvWriteBinaryFile* f) { return copy.WriteSection(f); }), section);
    // The matchday count of a two-round league, and a section cut short.
    Bytes bad = section;
    bad[15] = 0;
    CVirtualLeague other;
    EXPECT_EQ(ReadAt(bad, [&](CMvReadBinaryFile* r) { return other.ReadSection(r); }), std::make_pair(false, 0L));
    const Bytes cut(section.begin(), section.end() - 1);
    EXPECT_EQ(ReadAt(cut, [&](CMvReadBinaryFile* r) { return other.ReadSection(r); }), std::make_pair(false, 0L));
    // Both refused reads went into the same object, so this also shows that neither left clubs
    // behind.
    EXPECT_EQ(other.GetTeamCount(), 0);
}

TEST_F(Virtual, TheRoundsTakeOnlyPowersOfTwoAndDrawTheFinalAfterTheSemiFinals)
{
    CVirtualRounds refused;
    for (int n : {6, 10, 12, 0})
        EXPECT_FALSE(refused.SetTeams(Clubs(n), 0)) << n;
    EXPECT_EQ(refused.GetTeam(0), 0);

    for (uint8_t single : {uint8_t(1), uint8_t(0)}) {
        CVirtualRounds cup;
        ASSERT_TRUE(cup.SetTeams(Clubs(2), single));
        ASSERT_TRUE(cup.SwapIn());
        // Rounds are numbered so that the final is 5, whatever the size of the cup; two clubs
        // therefore start directly in it. Stage 6 means that the cup is over.
        EXPECT_EQ(cup.firstRound, 5);
        EXPECT_EQ(cup.GetLastDate(), single ? CGameDate(29, 5, 1999) : CGameDate(1, 6, 1999));
        PlayDays(cup, CGameDate(28, 4, 1999), CGameDate(29, 4, 1999));
        // Club id 0 means the pairing is not made yet. Even a cup of two clubs waits for the draw
        // on 30 April before its final has teams.
        EXPECT_EQ(cup.matches[5][0].homeTeam, 0);
        PlayDays(cup, CGameDate(30, 4, 1999), CGameDate(30, 4, 1999));
        EXPECT_NE(cup.matches[5][0].homeTeam, 0);
        EXPECT_EQ(cup.stage, 5);
        PlayDays(cup, CGameDate(1, 5, 1999), CGameDate(29, 5, 1999));
        EXPECT_TRUE(cup.matches[5][0].played);
        // A single final is settled on 29 May and moves the stage to 6. With two legs the first
        // match is played by then, but the stage stays at 5 until the return on 1 June.
        EXPECT_EQ(cup.stage, single ? 6 : 5);
        PlayDays(cup, CGameDate(30, 5, 1999), CGameDate(1, 6, 1999));
        EXPECT_EQ(cup.stage, 6);
        EXPECT_NE(cup.GetChampion(), 0);
        EXPECT_EQ(cup.GetTeamStatus(cup.GetChampion()), 0);
        EXPECT_EQ(cup.GetTeamStatus(cup.GetRunnerUp()), 1);
    }
    EXPECT_EQ(screens.draws, 0); // the final has no draw screen
}

TEST_F(Virtual, AnEightTeamCupGivesItsStatusesAndRoundsWon)
{
    CVirtualRounds cup;
    ASSERT_TRUE(cup.SetTeams(Clubs(8), 1));
    cup.SwapIn();
    PlayDays(cup, CGameDate(1, 4, 1999), CGameDate(2, 6, 1999));
    ASSERT_EQ(cup.stage, 6);
    // Eight clubs need a draw for the quarter-finals and one for the semi-finals; the final's
    // pairing asks for no screen.
    EXPECT_EQ(screens.draws, 2);
    const uint16_t champion = cup.GetChampion();
    // The value counts rounds won, so the champion of three rounds has 3 and the beaten finalist
    // 2.
    EXPECT_EQ(cup.GetRoundReached(champion), 3);
    EXPECT_EQ(cup.GetTeamStatus(cup.GetRunnerUp()), 1);
    EXPECT_EQ(cup.GetRoundReached(cup.GetRunnerUp()), 2);
    // Status is the distance from the title: 0 champion, 1 runner-up, 2 out in the semi-finals, 3
    // out in the quarter-finals. The eight clubs split as 1 + 1 + 2 + 4.
    int semis = 0, quarters = 0;
    for (uint16_t team : Clubs(8)) {
        semis += cup.GetTeamStatus(team) == 2;
        quarters += cup.GetTeamStatus(team) == 3;
    }
    EXPECT_EQ(semis, 2);
    EXPECT_EQ(quarters, 4);
    EXPECT_EQ(cup.GetTeamStatus(999), -1);
    EXPECT_EQ(cup.GetPlayed(champion), 3);
    // One-match ties are decided on the day: the champion won all three.
    EXPECT_EQ(cup.GetWon(champion), 3);
    EXPECT_EQ(cup.GetDrawn(champion) + cup.GetLost(champion), 0);
    EXPECT_EQ(cup.GetLost(cup.GetRunnerUp()), 1);
    char name[16];
    const CGameDate quarterDay(10, 4, 1999);
    EXPECT_STREQ(cup.GetRoundName(0, &quarterDay, name, sizeof name), "Quarters");

    CVirtualRounds big;
    ASSERT_TRUE(big.SetTeams(Clubs(64), 0));
    // This cup is never swapped in, so its round names must come from the date and the setup
    // alone. Three separate dates belong to the first round here.
    for (const CGameDate& d : {CGameDate(23, 1, 1999), CGameDate(22, 2, 1999), CGameDate(13, 3, 1999)})
        EXPECT_STREQ(big.GetRoundName(0, &d, name, sizeof name), "1st Round");
    EXPECT_STREQ(big.GetStatusText(6), "1/32 Finals");

    std::vector<uint16_t> twice = Clubs(4);
    // The last slot repeats 301. The setup is accepted with four slots filled, but the team count
    // gives distinct clubs, hence 3.
    twice[3] = twice[0];
    CVirtualRounds doubled;
    ASSERT_TRUE(doubled.SetTeams(twice, 1));
    EXPECT_EQ(doubled.GetTeamCount(), 3);
    EXPECT_EQ(doubled.teams[4][3], 301);
}

TEST_F(Virtual, TheRoundsSectionRoundTripsAndRefusesBadCounts)
{
    CVirtualRounds cup;
    cup.SetTeams(Clubs(4), 0);
    cup.SwapIn();
    PlayDays(cup, CGameDate(26, 4, 1999), CGameDate(27, 4, 1999));
    const Bytes section = Written([&](CMvWriteBinaryFile* f) { return cup.WriteSection(f); });
    // The stage is stored one higher than it is held in memory, so the finished stage 6 is written
    // as 7, the highest code accepted.
    EXPECT_EQ(section[16], 5); // stage 4
    EXPECT_EQ(section[17], 5);
    CVirtualRounds copy;
    EXPECT_EQ(ReadAt(section, [&](CMvReadBinaryFile* r) { return copy.ReadSection(r); }),
              std::make_pair(true, long(section.size())));
    EXPECT_EQ(Written([&](CMvWriteBinaryFile* f) { return copy.WriteSection(f); }), section);
    // Each changed byte starts from an intact section and is read into a new cup, so one refusal
    // cannot hide the other.
    for (size_t at : {size_t(16), size_t(19)}) {
        Bytes bad = section;
        bad[at] = at == 16 ? 8 : 1; // a stage code past 7; the one-leg flag against the counts
        CVirtualRounds other;
        EXPECT_EQ(ReadAt(bad, [&](CMvReadBinaryFile* r) { return other.ReadSection(r); }), std::make_pair(false, 0L));
        EXPECT_EQ(other.GetTeamCount(), 0);
    }
}

} // namespace
