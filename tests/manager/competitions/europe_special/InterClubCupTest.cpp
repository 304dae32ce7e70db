/*
 * Plays a knock-out cup day by day and checks its rounds, statistics, next season's entry lists
 * and saved form. The fixture starts the cup on a fixed random seed; PlayDays then runs both
 * passes of each day, so pairing, legs and the move of winners happen in calendar order. The five
 * rounds share one layout: with n ties, the first legs are items 0 to n-1 and the return leg of
 * tie i is item n + i with the clubs exchanged. Round indexes start at 0, so stageTeams[1] is the
 * second round.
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
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/InterClubCup.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/database/GameConfig.h"
#include "platform/Random.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/SectionBytes.h"
#include "support/WorldSuite.h"

namespace {

// Stands for the Valdoria Trophy: keeps the winners handed over.
class TrophyIntake : public CTestCompetition, public CValdoriaTrophyIntake {
public:
    // Registered under the Trophy's id, this is where the cup's winners arrive; the other
    // hand-overs are ignored.
    TrophyIntake() : CTestCompetition(kValdoriaTrophyId, "Valdoria Trophy") {}
    void AddCupDropOuts(const CLista<uint16_t>&) override {}
    void AddCupGroupThirds(const CLista<uint16_t>&) override {}
    void LendEuropeanPools(CEuropeanEntrants*, CQualifiedTeams*) override {}
    void AddInterClubWinner(uint16_t team) override { winners.push_back(team); }
    std::vector<uint16_t> winners;
};

struct NoticeScreens : CCompetitionScreens {
    int qualified = 0, eliminated = 0;
    // Answers that no draw was shown, so no test waits for a screen; the two notices are only
    // counted.
    uint32_t RunDrawScreen(const CDrawScreenRequest&) override { return kDrawScreenNotShown; }
    void ShowCompetitionHome(uint32_t, uint16_t) override {}
    void PostQualifiedNotice(uint32_t, uint16_t) override { ++qualified; }
    void PostEliminatedNotice(uint32_t, uint16_t) override { ++eliminated; }
};

std::vector<uint16_t> Places(const CLista<uint16_t>& list) { return {list.items, list.items + list.count}; }

// The cup is a member and is not adopted by the registry, so DestroyAll() never touches it and the
// tests call its PlayDay themselves.
class InterClubCupTest : public WorldSuite {
protected:
    void SetUp() override
    {
        gCompetitionScreens = &screens;
        gRegistry->DestroyAll();
        // A fixed seed, set before the cup starts, makes the drawn results repeat from run to run.
        plat::SRand(11);
        ASSERT_TRUE(cup.Start());
    }
    void TearDown() override
    {
        gCompetitionScreens = nullptr;
        gRegistry->DestroyAll();
    }

    // Both passes of each day from the first to the last, as the registry
    // plays them; the answers of the days on which matches were played.
    std::vector<CGameDate> PlayDays(CGameDate day, const CGameDate& last)
    {
        std::vector<CGameDate> matchDays;
        // The last day is included. The two passes must agree on whether the day has matches; a
        // day on which the cup only pairs a round answers false to both, as 28 June does.
        while (!(last < day)) {
            gCurrentDate = day;
            const bool prepared = cup.PlayDay(&day, true);
            const bool played = cup.PlayDay(&day, false);
            EXPECT_EQ(prepared, played) << int(day.day) << "/" << int(day.month);
            if (played)
                matchDays.push_back(day);
            day.NextDay();
        }
        return matchDays;
    }

    static std::vector<char> Written(CInterClubCup& from) { return WrittenSection(from); }

    NoticeScreens screens;
    CInterClubCup cup;
};

TEST_F(InterClubCupTest, StartTakesTheFirstSeasonListsAndCalendar)
{
    EXPECT_EQ(cup.GetStage(), kInterClubNotStarted);
    EXPECT_EQ(cup.firstSeason, 1);
    // The first season has no first round, so its forty places hold 0. Each later list is the
    // winners plus any entrants: 32 clubs give 16 winners, with 8 entrants 24, then 12 and 6,
    // which makes three finals.
    EXPECT_EQ(Places(cup.stageTeams[0]), std::vector<uint16_t>(40, 0));
    EXPECT_EQ(Places(cup.stageTeams[1]),
              std::vector<uint16_t>(std::begin(kInterClubFirstSecondRound), std::end(kInterClubFirstSecondRound)));
    std::vector<uint16_t> third(16, 0);
    third.insert(third.end(), std::begin(kInterClubFirstThirdRound), std::end(kInterClubFirstThirdRound));
    EXPECT_EQ(Places(cup.stageTeams[2]), third);
    EXPECT_EQ(cup.stageTeams[3].count, 12);
    EXPECT_EQ(cup.stageTeams[4].count, 6);

    // The cup's clubs are the forty of its id table.
    ASSERT_EQ(cup.GetTeamCount(), 40);
    std::set<uint16_t> teams;
    for (int i = 0; i < 40; ++i) {
        const uint16_t team = cup.GetTeam(uint32_t(i));
        EXPECT_TRUE(cup.TakesPart(team)) << team;
        teams.insert(team);
    }
    EXPECT_EQ(teams.size(), 40u);
    EXPECT_TRUE(teams.count(5401));
    EXPECT_TRUE(teams.count(311));
    EXPECT_EQ(cup.GetTeam(40), 0);
    EXPECT_EQ(cup.GetGroupTeamCount(0), 40);
    EXPECT_EQ(cup.GetGroupTeamCount(1), 0);
    EXPECT_EQ(cup.GetGroupTeam(1, 0), 0);
    EXPECT_TRUE(cup.IsTeamInGroup(0, 225));
    EXPECT_FALSE(cup.IsTeamInGroup(1, 225));
    EXPECT_FALSE(cup.TakesPart(303));
    EXPECT_EQ(cup.GetChampion(), 0);
    EXPECT_EQ(cup.GetRunnerUp(), 0);

    // Two dates for each round: round r, counted from 0, plays its legs on dates[2r] and dates[2r
    // + 1].
    const CGameDate dates[10] = {{19, 6, 1999}, {26, 6, 1999}, {3, 7, 1999},  {10, 7, 1999}, {17, 7, 1999},
                                 {24, 7, 1999}, {31, 7, 1999}, {7, 8, 1999}, {14, 8, 1999}, {24, 8, 1999}};
    ASSERT_EQ(cup.GetRoundDateCount(), 10);
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(cup.GetRoundDate(i), nullptr);
        EXPECT_EQ(*cup.GetRoundDate(i), dates[i]) << i;
        EXPECT_TRUE(cup.IsMatchDate(dates[i])) << i;
    }
    EXPECT_EQ(cup.GetRoundDate(10), nullptr);
    EXPECT_EQ(cup.GetRoundDate(-1), nullptr);
    EXPECT_FALSE(cup.IsMatchDate(CGameDate(28, 6, 1999)));
    EXPECT_EQ(cup.GetFirstDate(), dates[0]);
    EXPECT_EQ(cup.GetLastDate(), dates[9]);

    // The names do not follow the round index: indexes 1 and 2 are both called 2nd Round, index 3
    // is the 3rd Round and index 4 the Final. 28 June lies between match dates and has no name.
    const struct {
        CGameDate date;
        const char* name;
    } names[] = {{dates[0], "1st Round 1st Leg"}, {dates[3], "2nd Round 2nd Leg"}, {dates[4], "2nd Round 1st Leg"},
                 {dates[7], "3rd Round 2nd Leg"}, {dates[8], "Final"},             {dates[9], "Final"},
                 {CGameDate(28, 6, 1999), nullptr}};
    for (const auto& n : names) {
        char buffer[32];
        const char* got = cup.GetRoundName(0, &n.date, buffer, sizeof(buffer));
        EXPECT_STREQ(got, n.name) << int(n.date.day) << "/" << int(n.date.month);
    }
    char small[6];
    // "Final" needs six bytes with its end mark, so a size of 5 gives null. The next call has room
    // enough and fails on its group, as the cup has only group 0.
    EXPECT_EQ(cup.GetRoundName(0, &dates[8], small, 5), nullptr);
    EXPECT_EQ(cup.GetRoundName(1, &dates[8], small, sizeof(small)), nullptr);

    // Before the start the second round's clubs have their first match.
    char name[32];
    // Starts non-null, so that the null below shows the call wrote to it. The club is known to
    // play in the round though no pairing exists, and the name given is that of the first leg even
    // for the return date dates[3].
    CMatchRecord* match = &cup.stageMatches[0].items[0];
    EXPECT_TRUE(cup.FindTeamMatch(&match, &dates[3], 4052, name, sizeof(name)));
    EXPECT_EQ(match, nullptr);
    EXPECT_STREQ(name, "2nd Round 1st Leg");
    EXPECT_TRUE(cup.PlaysOnDate(&dates[2], 4052));
    EXPECT_FALSE(cup.PlaysOnDate(&dates[2], 202));
    EXPECT_FALSE(cup.FindTeamMatch(&match, &dates[4], 202, name, sizeof(name)));
}

TEST_F(InterClubCupTest, TheFirstSeasonPlaysRoundsTwoToFiveAndHandsTheWinnersToTheTrophy)
{
    auto* trophy = new TrophyIntake;
    gRegistry->Adopt(trophy);

    // 19 and 26 June are the dates of the first round, which the first season skips, so no day
    // counts as played.
    EXPECT_TRUE(PlayDays(CGameDate(19, 6, 1999), CGameDate(27, 6, 1999)).empty());
    EXPECT_EQ(cup.stageMatches[1].items[0].homeTeam, 0);
    EXPECT_EQ(cup.GetStage(), kInterClubNotStarted);

    // Round two is paired on 28 June, place i against place 16 + i.
    EXPECT_TRUE(PlayDays(CGameDate(28, 6, 1999), CGameDate(2, 7, 1999)).empty());
    const CLista<CMatchRecord>& second = cup.stageMatches[1];
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(second.items[i].homeTeam, kInterClubFirstSecondRound[i]);
        EXPECT_EQ(second.items[i].awayTeam, kInterClubFirstSecondRound[16 + i]);
        EXPECT_EQ(second.items[i].venue, second.items[i].homeTeam);
        EXPECT_EQ(second.items[16 + i].homeTeam, second.items[i].awayTeam);
        EXPECT_EQ(second.items[16 + i].venue, second.items[i].awayTeam);
    }
    // Pairing alone does not move the stage on; the first leg on 3 July does.
    EXPECT_EQ(cup.GetStage(), kInterClubNotStarted);
    EXPECT_EQ(cup.GetRoundDate(2)->month, 7);

    EXPECT_EQ(PlayDays(CGameDate(3, 7, 1999), CGameDate(3, 7, 1999)).size(), 1u);
    EXPECT_EQ(cup.GetStage(), 1);
    EXPECT_TRUE(second.items[0].played);
    EXPECT_FALSE(second.items[16].played);
    // A first leg counts on its day, before the round's return legs.
    EXPECT_EQ(cup.GetPlayed(225), 1);

    PlayDays(CGameDate(4, 7, 1999), CGameDate(10, 7, 1999));
    // The winners take places 1-16 in tie order; the entrants keep 17-24.
    const CLista<uint16_t>& third = cup.stageTeams[2];
    for (int i = 0; i < 16; ++i) {
        const CMatchRecord& leg = second.items[16 + i];
        // GetWinner() on the return leg decides the whole tie, and 1 means that leg's home club,
        // the visitors of the first leg.
        EXPECT_EQ(third.items[i], leg.GetWinner() == 1 ? leg.homeTeam : leg.awayTeam) << i;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(third.items[16 + i], kInterClubFirstThirdRound[i]);
    EXPECT_EQ(screens.qualified, 16);
    EXPECT_EQ(screens.eliminated, 16);
    const uint16_t winner = third.items[0];
    EXPECT_EQ(cup.GetPlayed(winner), 2);
    // The return leg counts as won for the club that went through, hence the 1; the first leg adds
    // another if the same club won it. Club 225 was at home there, so its side is 1, otherwise 2.
    EXPECT_EQ(cup.GetWon(winner), 1 + (second.items[0].GetWinner() == (winner == 225 ? 1 : 2)));

    const std::vector<CGameDate> later = PlayDays(CGameDate(11, 7, 1999), CGameDate(31, 8, 1999));
    const std::vector<CGameDate> expected = {{17, 7, 1999}, {24, 7, 1999}, {31, 7, 1999},
                                             {7, 8, 1999},  {14, 8, 1999}, {24, 8, 1999}};
    EXPECT_EQ(later, expected);
    EXPECT_EQ(cup.GetStage(), kInterClubFinished);
    for (int r = 2; r < 5; ++r)
        for (int i = 0; i < cup.stageMatches[r].count; ++i)
            EXPECT_TRUE(cup.stageMatches[r].items[i].played) << r << " " << i;
    EXPECT_EQ(cup.stageMatches[2].items[0].awayTeam, third.items[12]);

    // Three finals, their winners in tie order.
    const CLista<CMatchRecord>& finals = cup.stageMatches[4];
    ASSERT_EQ(trophy->winners.size(), 3u);
    for (int t = 0; t < 3; ++t) {
        const CMatchRecord& leg = finals.items[3 + t];
        const uint16_t w = leg.GetWinner() == 1 ? leg.homeTeam : leg.awayTeam;
        const uint16_t l = w == leg.homeTeam ? leg.awayTeam : leg.homeTeam;
        EXPECT_EQ(trophy->winners[t], w) << t;
        EXPECT_EQ(cup.finalWinners[t], w) << t;
        // Three finals give three winners and no single champion, so winner and loser both have
        // status 1, whose text is "Runner-up".
        EXPECT_EQ(cup.GetTeamStatus(w), 1);
        EXPECT_EQ(cup.GetTeamStatus(l), 1);
        EXPECT_EQ(finals.items[t].homeTeam, cup.stageTeams[4].items[t]);
        EXPECT_EQ(finals.items[t].awayTeam, cup.stageTeams[4].items[3 + t]);
        // Every round the finalist reached counts both legs.
        int rounds = 0;
        // The sum starts at index 1, as round one was not played. A club entering in the third
        // round and reaching the final is in three lists and has played 6 matches.
        for (int r = 1; r < 5; ++r)
            rounds += ContainsId(cup.stageTeams[r], w);
        EXPECT_EQ(cup.GetPlayed(w), 2 * rounds);
        EXPECT_EQ(cup.GetRoundReached(w), rounds);
    }
    EXPECT_STREQ(cup.GetStatusText(1), "Runner-up");
    // A club out in round two, three or four.
    const struct {
        int round;
        int status;
    } outs[] = {{1, 5}, {2, 3}, {3, 2}};
    // Status 5 for a second-round loser is also what a club of no list gets below.
    for (const auto& o : outs) {
        const CLista<uint16_t>& teams = cup.stageTeams[o.round];
        for (int i = 0; i < teams.count; ++i)
            if (!ContainsId(cup.stageTeams[o.round + 1], teams.items[i])) {
                EXPECT_EQ(cup.GetTeamStatus(teams.items[i]), o.status) << o.round;
                break;
            }
    }
    // Never a champion: a club of no list.
    EXPECT_EQ(cup.GetTeamStatus(303), 5);
    const CGameDate after(25, 8, 1999);
    EXPECT_FALSE(cup.PlayDay(&after, true));
}

TEST_F(InterClubCupTest, AClubsMatchIsFoundOnceItsRoundIsComplete)
{
    // By 12 July the return legs of 10 July have filled the third round and it is paired, but none
    // of it is played, so the records found are matches still to come.
    PlayDays(CGameDate(19, 6, 1999), CGameDate(12, 7, 1999));
    ASSERT_EQ(cup.GetStage(), 1);
    const CLista<CMatchRecord>& third = cup.stageMatches[2];
    const uint16_t club = third.items[3].awayTeam;
    const CGameDate returnLeg(24, 7, 1999), firstLeg(17, 7, 1999), secondRound(10, 7, 1999);
    char name[32];
    CMatchRecord* match = nullptr;
    ASSERT_TRUE(cup.FindTeamMatch(&match, &returnLeg, club, name, sizeof(name)));
    EXPECT_EQ(match, &third.items[12 + 3]);
    EXPECT_STREQ(name, "2nd Round 2nd Leg");
    EXPECT_TRUE(cup.PlaysOnDate(&firstLeg, club));
    // The buffer's size is respected.
    char tiny[4] = "xyz";
    // Three characters and the end mark fit, so the name is cut and the call still succeeds,
    // unlike GetRoundName, which gives null.
    ASSERT_TRUE(cup.FindTeamMatch(&match, &firstLeg, club, tiny, sizeof(tiny)));
    EXPECT_STREQ(tiny, "2nd");
    // An entrant of the third round had no second-round match.
    EXPECT_FALSE(cup.PlaysOnDate(&secondRound, 202));
}

TEST_F(InterClubCupTest, ATieWonOnPenaltiesCountsAsWonForTheClubThatWentThrough)
{
    PlayDays(CGameDate(19, 6, 1999), CGameDate(24, 8, 1999));
    ASSERT_EQ(cup.GetStage(), kInterClubFinished);
    // The first final between two clubs of no other round: 1-1 twice, then
    // penalties won by the visitors of the return leg.
    CMatchRecord& first = cup.stageMatches[4].items[0];
    // With three finals, item 3 is the return leg of item 0, so the clubs change sides.
    CMatchRecord& leg = cup.stageMatches[4].items[3];
    first.homeTeam = leg.awayTeam = 9001;
    first.awayTeam = leg.homeTeam = 9002;
    first.homeGoals = first.awayGoals = leg.homeGoals = leg.awayGoals = 1;
    leg.firstLegHome = leg.firstLegAway = 1;
    leg.extraTimePlayed = true;
    leg.shootoutTaken = true;
    leg.shootoutHome = 3;
    // The visitors win the shoot-out 4-3, so club 9001 goes through: one draw from the first leg
    // and one win from the return leg, though that was 1-1 too. Shoot-out goals stay out of the
    // goal counts, which are 1 + 1 = 2.
    leg.shootoutAway = 4;
    const struct {
        uint16_t club;
        int won, drawn, lost;
    } cases[] = {{9001, 1, 1, 0}, {9002, 0, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(cup.GetPlayed(c.club), 2) << c.club;
        EXPECT_EQ(cup.GetWon(c.club), c.won) << c.club;
        EXPECT_EQ(cup.GetDrawn(c.club), c.drawn) << c.club;
        EXPECT_EQ(cup.GetLost(c.club), c.lost) << c.club;
        EXPECT_EQ(cup.GetGoalsFor(c.club), 2) << c.club;
        EXPECT_EQ(cup.GetGoalsAgainst(c.club), 2) << c.club;
    }
    // Before the return leg the final's first leg counts on its own, by its
    // own score.
    leg.played = false;
    EXPECT_EQ(cup.GetPlayed(9001), 1);
    EXPECT_EQ(cup.GetDrawn(9001), 1);
    EXPECT_EQ(cup.GetWon(9001), 0);
}

TEST_F(InterClubCupTest, ALaterSeasonPlaysRoundOneAndFillsTheSecondRoundBehindItsEntrants)
{
    auto* valdoria = new CValdoriaCup;
    gRegistry->Adopt(valdoria);
    ASSERT_TRUE(valdoria->Start());
    // The pool belongs to the Valdoria Cup, which is started first here and stays in the registry
    // until TearDown, so it lasts as long as the cup may read it.
    cup.LendQualifiedTeams(&valdoria->QualifiedTeams());
    const CQualifiedTeams& q = valdoria->QualifiedTeams();
    for (uint16_t club : {uint16_t(312), uint16_t(313)})
        cup.secondRoundEntrants.Add(club);
    cup.thirdRoundEntrants.Add(301);
    const uint8_t fullLeagues = optFullLeagues;
    optFullLeagues = 0;
    void* token = nullptr;
    ASSERT_TRUE(cup.ExchangeParticipants(0, true, &token));
    ASSERT_TRUE(cup.ExchangeParticipants(0, false, &token));
    // Put back before the checks below, some of which can leave the test early.
    optFullLeagues = fullLeagues;
    EXPECT_EQ(token, nullptr);
    EXPECT_EQ(cup.firstSeason, 0);
    EXPECT_EQ(cup.GetStage(), kInterClubNotStarted);

    // Simplified leagues: the qualified clubs after the leagues' own.
    const std::vector<uint16_t> secondEntrants = {312, 313, q.Get(24, 7), q.Get(2, 9), q.Get(36, 8)};
    const std::vector<uint16_t> thirdEntrants = {301, q.Get(36, 7), q.Get(2, 8), q.Get(24, 6), q.Get(22, 7)};
    EXPECT_EQ(Places(cup.secondRoundEntrants), secondEntrants);
    EXPECT_EQ(Places(cup.thirdRoundEntrants), thirdEntrants);
    for (int i = 0; i < 40; ++i) {
        const uint16_t club = cup.stageTeams[0].items[i];
        ASSERT_NE(club, 0) << i;
        EXPECT_TRUE(cup.TakesPart(club));
        EXPECT_TRUE(ContainsId(valdoria->Places().Drawn(2), club)) << club;
    }
    const std::vector<uint16_t> round2 = Places(cup.stageTeams[1]);
    // The second round's 32 places are 8 filled ones, the first four of the five entrants at 8-11,
    // and 20 empty ones from 12 on for the winners of round one's 20 ties.
    EXPECT_EQ(std::vector<uint16_t>(round2.begin() + 8, round2.begin() + 12),
              std::vector<uint16_t>(secondEntrants.begin(), secondEntrants.begin() + 4));
    EXPECT_EQ(std::count(round2.begin(), round2.begin() + 8, 0), 0);
    EXPECT_EQ(std::count(round2.begin() + 12, round2.end(), 0), 20);
    const std::vector<uint16_t> round3 = Places(cup.stageTeams[2]);
    EXPECT_EQ(std::vector<uint16_t>(round3.begin() + 3, round3.begin() + 8), thirdEntrants);
    EXPECT_FALSE(cup.TakesPart(225)); // last season's list is gone
    // Only filled places count: 40 in round one, 8 + 4 in round two and 8 in round three, 60 in
    // all.
    EXPECT_EQ(cup.GetTeamCount(), 40 + 12 + 8);

    // Round one is paired on its first day and played that day.
    const CGameDate firstDay(19, 6, 1999);
    gCurrentDate = firstDay;
    // Here the first pass of the first match day both pairs round one and sets the stage to 0,
    // before the second pass plays it.
    EXPECT_TRUE(cup.PlayDay(&firstDay, true));
    EXPECT_EQ(cup.GetStage(), 0);
    const CLista<CMatchRecord>& first = cup.stageMatches[0];
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(first.items[i].homeTeam, cup.stageTeams[0].items[i]);
        EXPECT_EQ(first.items[i].awayTeam, cup.stageTeams[0].items[20 + i]);
    }
    EXPECT_TRUE(cup.PlayDay(&firstDay, false));
    EXPECT_TRUE(first.items[19].played);
    PlayDays(CGameDate(20, 6, 1999), CGameDate(28, 6, 1999));
    // The return legs of 26 June decide the ties, and the winner of tie i goes to place 12 + i.
    // That completes the second round's list, which is then paired by 28 June.
    for (int i = 0; i < 20; ++i) {
        const CMatchRecord& leg = first.items[20 + i];
        EXPECT_EQ(cup.stageTeams[1].items[12 + i], leg.GetWinner() == 1 ? leg.homeTeam : leg.awayTeam) << i;
    }
    const CLista<CMatchRecord>& second = cup.stageMatches[1];
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(second.items[i].homeTeam, cup.stageTeams[1].items[i]);
        EXPECT_EQ(second.items[i].awayTeam, cup.stageTeams[1].items[16 + i]);
    }
    EXPECT_EQ(cup.GetStage(), 0);
}

TEST_F(InterClubCupTest, WithoutAPoolTheEmptyPlacesLetTheOtherClubThrough)
{
    // No Valdoria Cup: the pool's places stay empty, only the entrants play.
    for (uint16_t club : {uint16_t(312), uint16_t(313), uint16_t(314)})
        cup.secondRoundEntrants.Add(club);
    cup.thirdRoundEntrants.Add(301);
    void* token = nullptr;
    ASSERT_TRUE(cup.ExchangeParticipants(0, true, &token));
    ASSERT_TRUE(cup.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(Places(cup.stageTeams[0]), std::vector<uint16_t>(40, 0));
    EXPECT_EQ(cup.GetTeamCount(), 4);
    PlayDays(CGameDate(19, 6, 1999), CGameDate(13, 7, 1999));
    for (const CLista<CMatchRecord>* round : {&cup.stageMatches[0], &cup.stageMatches[1]})
        for (int i = 0; i < round->count; ++i)
            EXPECT_FALSE(round->items[i].played) << i;
    // The three entrants met nobody and went through, in tie order, to the
    // first empty places.
    const std::vector<uint16_t> third = Places(cup.stageTeams[2]);
    EXPECT_EQ(std::vector<uint16_t>(third.begin(), third.begin() + 5), (std::vector<uint16_t>{312, 313, 314, 301, 0}));
    // A club without an opponent still gets its notice of qualifying, but there is no loser to
    // notify.
    EXPECT_EQ(screens.qualified, 3);
    EXPECT_EQ(screens.eliminated, 0);
}

TEST_F(InterClubCupTest, TheSectionReadsBackAndABadOneLeavesTheCursor)
{
    CInterClubCup fresh;
    EXPECT_TRUE(Written(fresh).empty()); // never started: nothing to write
    PlayDays(CGameDate(19, 6, 1999), CGameDate(17, 7, 1999));
    ASSERT_EQ(cup.GetStage(), 2);
    cup.champion = 4052;
    const std::vector<char> data = Written(cup);
    ASSERT_GT(data.size(), 9u);
    EXPECT_EQ(std::string(data.data(), 6), std::string("CITOT\x1A", 6));
    EXPECT_EQ(data[6], 1);
    // Byte 7 equals the stage reached; a bad copy below puts 7 there, and that is refused.
    EXPECT_EQ(data[7], 2);

    CInterClubCup copy;
    CMvReadBinaryFile reader;
    ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));
    ASSERT_TRUE(copy.ReadSection(&reader));
    EXPECT_EQ(reader.Tell(), data.size());
    EXPECT_EQ(copy.GetStage(), 2);
    EXPECT_EQ(copy.firstSeason, 1);
    EXPECT_EQ(copy.entrantsReady, 1);
    EXPECT_EQ(copy.GetChampion(), 4052);
    EXPECT_EQ(Places(copy.stageTeams[2]), Places(cup.stageTeams[2]));
    EXPECT_TRUE(copy.stageMatches[2].items[11].played);
    EXPECT_EQ(*copy.GetRoundDate(9), CGameDate(24, 8, 1999));
    EXPECT_TRUE(copy.TakesPart(4052));
    EXPECT_EQ(Written(copy), data);

    std::vector<std::vector<char>> bad;
    // Each of the six leading bytes is damaged in turn, so the reader has to check them all.
    for (size_t at = 0; at < 6; ++at) {
        bad.push_back(data);
        bad.back()[at] ^= 0x40;
    }
    bad.push_back(data);
    bad.back()[7] = 7;
    for (const std::vector<char>& b : bad) {
        CInterClubCup other;
        CMvReadBinaryFile in;
        ASSERT_TRUE(in.OpenMemory(b.data(), uint32_t(b.size())));
        EXPECT_FALSE(other.ReadSection(&in));
        EXPECT_EQ(in.Tell(), 0u);
        EXPECT_EQ(other.GetStage(), kInterClubNotStarted);
    }
    // Cuts from near the start to one byte short of the end must fail without leaving the cup half
    // loaded: entrantsReady stays 0.
    for (size_t cut : {size_t(9), size_t(12), data.size() / 2, data.size() - 1}) {
        CInterClubCup other;
        CMvReadBinaryFile in;
        ASSERT_TRUE(in.OpenMemory(data.data(), uint32_t(cut)));
        EXPECT_FALSE(other.ReadSection(&in)) << cut;
        EXPECT_EQ(in.Tell(), 0u) << cut;
        EXPECT_EQ(other.entrantsReady, 0) << cut;
    }
}

TEST_F(InterClubCupTest, SwapOutAndInBesideTheValdoriaCupsFileOfTheSameName)
{
    // Files left by an earlier run would take the names used here and change what SwapOut()
    // answers.
    ASSERT_TRUE(ClearSwapFiles());
    PlayDays(CGameDate(19, 6, 1999), CGameDate(3, 7, 1999));
    const std::vector<char> before = Written(cup);
    CValdoriaCup valdoria;
    ASSERT_TRUE(valdoria.Start());
    ASSERT_TRUE(valdoria.SwapOut()); // "CEURO000.CPT" is the Valdoria Cup's now
    // The name is taken, so the cup refuses, leaves the other's file alone and loses nothing of
    // its own state.
    EXPECT_FALSE(cup.SwapOut());
    EXPECT_EQ(Written(cup), before);
    ASSERT_TRUE(valdoria.SwapIn());

    // The number goes into the file name, so 1 gives the cup a name of its own.
    cup.SetFileNumber(1);
    ASSERT_TRUE(cup.SwapOut());
    EXPECT_TRUE(std::filesystem::exists("actliga/CEURO001.CPT"));
    EXPECT_EQ(cup.entrantsReady, 0);
    // 10 July has return legs to play, so the refusal comes from the cup being swapped out.
    const CGameDate day(10, 7, 1999);
    EXPECT_FALSE(cup.PlayDay(&day, true));
    ASSERT_TRUE(cup.SwapIn());
    EXPECT_FALSE(std::filesystem::exists("actliga/CEURO001.CPT"));
    EXPECT_EQ(Written(cup), before);
}

} // namespace
