/*
 * Plays the French and the German cup on the sample world and checks the draw of the 32 entrants,
 * the home sides, the rounds up to the champion, the cup's European place, the season change and
 * the saved section. A cup is started, then fed one day at a time, each day in two passes, and its
 * public state is read afterwards. Leagues and European cups reach it only through the registry
 * that the fixture installs, so they are adopted there before the days that depend on them. Draws
 * and results are random, so expectations are ranges, sets or values taken from the cup itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/NationalCup.h"
#include "manager/competitions/spain_france_germany/france_germany/OwnRegistry.h"
#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "support/SectionRoundTrip.h"

namespace {

class NationalCups : public OwnRegistry {
protected:
    // Every day from the first to the last, both passes.
    static void Days(CCompetition& c, CGameDate from, const CGameDate& to)
    {
        // Written with operator< alone, so the last day is included. Because `from` is a copy,
        // advancing it leaves the caller's date as it was.
        for (; !(to < from); from.NextDay())
            Day(c, from);
    }
    static void PlayCup(CNationalCup& cup)
    {
        // Round 0 is dated before the first match day, in the French cup 24 January against 21
        // February 2000, so the first round is drawn before its matches fall due.
        CGameDate day = *cup.GetRoundDate(0);
        Days(cup, day, cup.GetLastDate());
    }
    static int CountIn(const CNationalCup& cup, const CTeamSet& set)
    {
        // Counts over the entrants, not over the set: clubs of the set that were not drawn add
        // nothing.
        int n = 0;
        for (int i = 0; i < cup.entrants.Count(); ++i)
            n += set.Contains(cup.entrants[i]);
        return n;
    }
    static uint16_t LoserOf(const CMatchRecord& tie)
    {
        // Only meaningful for a decided tie. Every answer of GetWinner other than 1 is taken as an
        // away win and names the home side as the loser.
        return tie.GetWinner() == 1 ? tie.awayTeam : tie.homeTeam;
    }
};

} // namespace

TEST_F(NationalCups, TheFirstSeasonDrawsTheLowerClubsAndSplitsThe32ByQuota)
{
    // The k1 and k2 bounds limit how many of the 32 come from the top and the second league; lower
    // clubs fill the rest. For the French cup that leaves between 32 - 17 - 14 = 1 and 32 - 13 -
    // 10 = 9 of them.
    struct Case {
        bool french;
        int lower, k1Low, k1High, k2Low, k2High;
        CGameDate roundZero, firstRound;
    };
    const Case cases[] = {{true, 26, 13, 17, 10, 14, CGameDate(24, 1, 2000), CGameDate(21, 2, 2000)},
                          {false, 28, 13, 17, 9, 13, CGameDate(8, 8, 1999), CGameDate(13, 10, 1999)}};
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            // Replaces the fixture's seed, so that the quotas are tried on eight different draws
            // that can each be repeated.
            plat::SRand(seed);
            std::unique_ptr<CNationalCup> cup;
            if (c.french)
                cup = std::make_unique<CFrenchCup>();
            else
                cup = std::make_unique<CGermanCup>();
            ASSERT_TRUE(cup->Start());
            EXPECT_TRUE(cup->entrantsValid);
            EXPECT_EQ(cup->lowerClubs.Count(), c.lower);
            for (int i = 0; i < cup->lowerClubs.Count(); ++i) {
                const CTeam* team = gTeamTable.FindById(cup->lowerClubs[i]);
                ASSERT_NE(team, nullptr);
                EXPECT_EQ(team->country, c.french ? 24 : 2);
                // The lower clubs must not overlap the two leagues, or a club would be counted
                // twice and the sum of the three counts below would no longer come to 32.
                EXPECT_FALSE(cup->topLeagueClubs.Contains(team->id) || cup->secondLeagueClubs.Contains(team->id));
            }
            ASSERT_EQ(cup->GetTeamCount(), 32);
            const int k1 = CountIn(*cup, cup->topLeagueClubs), k2 = CountIn(*cup, cup->secondLeagueClubs);
            EXPECT_GE(k1, c.k1Low);
            EXPECT_LE(k1, c.k1High);
            EXPECT_GE(k2, c.k2Low);
            EXPECT_LE(k2, c.k2High);
            EXPECT_EQ(CountIn(*cup, cup->lowerClubs), 32 - k1 - k2);
            // As many dates as there are ties in six rounds, 32 + 16 + 8 + 4 + 2 + 1 = 63. The
            // valid indexes are 0 to 62, and 63 has to answer null.
            EXPECT_EQ(cup->GetRoundDateCount(), 63);
            EXPECT_EQ(*cup->GetRoundDate(0), c.roundZero);
            EXPECT_EQ(cup->GetRoundDate(63), nullptr);
            EXPECT_EQ(cup->GetFirstDate(), c.firstRound);
            // Round 0 has a date but no match to play on it, which is why the first date is that
            // of round 1.
            EXPECT_FALSE(cup->IsMatchDate(c.roundZero));
            EXPECT_EQ(cup->GetTeamStatus(cup->GetTeam(0)), 5);
            // An index beyond the 32 entrants is held at the last one, 31.
            EXPECT_EQ(cup->GetTeam(40), cup->GetTeam(31));
        }
}

TEST_F(NationalCups, TheFirstRoundHomeSidesFollowEachCupsRule)
{
    int frenchCases = 0, germanCases = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        plat::SRand(seed);
        CFrenchCup french;
        CGermanCup german;
        french.Start();
        german.Start();
        const CGameDate day(1, 8, 1999);
        // The first pass of one early day is enough to draw round 1, months before its matches.
        // The second pass is not needed, since only the pairings and venues are looked at.
        french.PlayDay(&day, true);
        german.PlayDay(&day, true);
        ASSERT_EQ(french.stage, 1u);
        for (CNationalCup* cup : {static_cast<CNationalCup*>(&french), static_cast<CNationalCup*>(&german)}) {
            const CNationalCup::Round& round = cup->rounds[1];
            for (int t = 0; t < 16; ++t) {
                // Tie t takes the neighbouring places 2t and 2t + 1 of the round's list, so tie 3
                // pairs places 6 and 7. The order in the list matters, because the home rules
                // below depend on which club comes first.
                const uint16_t a = round.teams.items[2 * t], b = round.teams.items[2 * t + 1];
                const CMatchRecord& tie = round.matches.items[t];
                EXPECT_EQ(tie.venue, tie.homeTeam);
                EXPECT_EQ(std::set<uint16_t>({tie.homeTeam, tie.awayTeam}), (std::set<uint16_t>{a, b}));
                // In the French cup a second-league club drawn first against a lower club keeps
                // the home match.
                if (cup == &french && cup->secondLeagueClubs.Contains(a) && cup->lowerClubs.Contains(b)) {
                    EXPECT_EQ(tie.venue, a);
                    ++frenchCases;
                }
                // In the German cup two top-league clubs swap: the one drawn second plays at home.
                if (cup == &german && cup->topLeagueClubs.Contains(a) && cup->topLeagueClubs.Contains(b)) {
                    EXPECT_EQ(tie.venue, b);
                    ++germanCases;
                }
            }
        }
    }
    // The rule checks run only when a fitting pair is drawn. The counters make the test fail if
    // six seeds never bring one up.
    EXPECT_GT(frenchCases, 0);
    EXPECT_GT(germanCases, 0);
    EXPECT_EQ(screens.captions.front(), "1ST ROUND");
    EXPECT_EQ(screens.clubs.front(), 32);
}

TEST_F(NationalCups, ACupIsPlayedThroughItsFiveRoundsToItsChampion)
{
    CFrenchCup cup;
    cup.Start();
    PlayCup(cup);
    ASSERT_EQ(cup.stage, CNationalCup::kFinalPlayed);
    ASSERT_NE(cup.GetChampion(), 0);
    // Four draws for five rounds: after the semi-finals just two clubs are left, so the final
    // needs no draw and adds no caption.
    EXPECT_EQ(screens.captions, (std::vector<std::string>{"1ST ROUND", "2ND ROUND", "QTR. FINALS", "SEMIFINALS"}));
    EXPECT_EQ(screens.clubs, (std::vector<int>{32, 16, 8, 4}));
    EXPECT_EQ(screens.homes, std::vector<uint16_t>{cup.GetChampion()});
    const CMatchRecord& final = cup.rounds[5].matches.items[0];
    EXPECT_EQ(final.venue, 9950);
    EXPECT_EQ(cup.GetLastDate(), CGameDate(30, 5, 2000));

    const uint16_t firstRoundLoser = LoserOf(cup.rounds[1].matches.items[0]);
    const uint16_t semiFinalist = LoserOf(cup.rounds[4].matches.items[0]);
    // The two scales run in opposite directions. Status falls from 5 for a club out in the first
    // round to 0 for the champion, while the round reached rises from 0 to 4 and is the same for
    // both finalists.
    struct Expect { uint16_t team; int status, reached; };
    for (const Expect& e : {Expect{firstRoundLoser, 5, 0}, Expect{semiFinalist, 2, 3},
                            Expect{cup.GetChampion(), 0, 4}, Expect{cup.GetRunnerUp(), 1, 4}}) {
        EXPECT_EQ(cup.GetTeamStatus(e.team), e.status) << e.team;
        EXPECT_EQ(cup.GetRoundReached(e.team), e.reached) << e.team;
    }
    EXPECT_STREQ(cup.GetStatusText(5), "1/16 Finals");
    EXPECT_EQ(cup.GetPlayed(cup.GetChampion()), 5);
    EXPECT_EQ(cup.GetPlayed(firstRoundLoser), 1);
    // Every tie is decided on the day, so a tie won on penalties is a win:
    // the champion won all five, the first-round loser lost its one.
    struct Record { uint16_t team; int won, drawn, lost; };
    for (const Record& e : {Record{cup.GetChampion(), 5, 0, 0}, Record{firstRoundLoser, 0, 0, 1}}) {
        EXPECT_EQ(cup.GetWon(e.team), e.won) << e.team;
        EXPECT_EQ(cup.GetDrawn(e.team), e.drawn) << e.team;
        EXPECT_EQ(cup.GetLost(e.team), e.lost) << e.team;
    }
    const CMatchRecord& firstTie = cup.rounds[1].matches.items[0];
    const bool loserAtHome = firstTie.homeTeam == firstRoundLoser;
    EXPECT_EQ(cup.GetGoalsFor(firstRoundLoser), loserAtHome ? firstTie.homeGoals : firstTie.awayGoals);
    EXPECT_EQ(cup.GetGoalsAgainst(firstRoundLoser), loserAtHome ? firstTie.awayGoals : firstTie.homeGoals);
    EXPECT_EQ(cup.GetTeamStatus(1), -1);

    // A club knocked out earlier has no match on a later round's day.
    const CGameDate quarters(11, 4, 2000);
    char name[16];
    CMatchRecord* found = nullptr;
    EXPECT_FALSE(cup.FindTeamMatch(&found, &quarters, firstRoundLoser, name, sizeof name));
    // The losing semi-finalist must have won a quarter-final, so it is certain to have a match on
    // this day.
    EXPECT_TRUE(cup.FindTeamMatch(&found, &quarters, semiFinalist, name, sizeof name));
    EXPECT_STREQ(name, "Qtr. Finals");
}

TEST_F(NationalCups, BothFinalistsAlreadyQualifiedTheSemiFinalistsPlayForTheEuropeanPlace)
{
    // The cup is never handed these two; it looks them up through the registry. The test keeps the
    // pointers to change their results between days.
    auto* valdoria = new CValdoriaCup;
    auto* league = new CDivision1;
    registry.Adopt(valdoria);
    registry.Adopt(league);
    CFrenchCup cup;
    cup.Start();
    PlayCup(cup);
    ASSERT_NE(cup.GetChampion(), 0);
    // Nothing while the Valdoria Cup has no champion.
    Day(cup, CGameDate(31, 5, 2000));
    EXPECT_EQ(cup.qualifiedClub, 0);

    // With a Valdoria Cup champion known and both finalists holding league places, neither needs
    // the cup's place, which leaves the losing semi-finalists to play for it.
    valdoria->champion = 301;
    league->valdoriaCup[0] = cup.GetChampion();
    league->valdoriaCup[1] = cup.GetRunnerUp();
    // The extra match takes two days: the first only creates it and moves the cup's last date, the
    // second plays it and fills qualifiedClub.
    const CGameDate setUp(1, 6, 2000), played(2, 6, 2000);
    Day(cup, setUp);
    ASSERT_NE(cup.extraMatch, nullptr);
    const std::set<uint16_t> semiLosers = {LoserOf(cup.rounds[4].matches.items[0]),
                                           LoserOf(cup.rounds[4].matches.items[1])};
    EXPECT_EQ(std::set<uint16_t>({cup.extraMatch->homeTeam, cup.extraMatch->awayTeam}), semiLosers);
    EXPECT_NE(cup.extraMatch->venue, 0);
    EXPECT_EQ(cup.GetLastDate(), played);
    char name[16];
    EXPECT_STREQ(cup.GetRoundName(0, &played, name, sizeof name), "Qualifier");
    EXPECT_EQ(cup.qualifiedClub, 0);
    Day(cup, played);
    EXPECT_TRUE(semiLosers.count(cup.qualifiedClub));
    // The extra match counts apart, so that the cup's record keeps its rounds.
    EXPECT_EQ(cup.GetPlayed(cup.qualifiedClub), 4);
    EXPECT_EQ(cup.GetSeasonEndPlayed(cup.extraMatch->homeTeam), 1);
    EXPECT_EQ(cup.GetSeasonEndPlayed(cup.extraMatch->awayTeam), 1);
    EXPECT_EQ(cup.GetSeasonEndPlayed(cup.GetChampion()), 0);

    // The season change hands the place to Division 1.
    registry.Adopt(new CValdoriaTrophy);
    // Carries state from the first pass of the exchange to the second, which has to reset it to
    // null. The league's place is read between the passes.
    void* token = nullptr;
    ASSERT_TRUE(cup.ExchangeParticipants(0, true, &token));
    EXPECT_EQ(league->GetEuropeanPlace(3), cup.qualifiedClub);
    cup.ExchangeParticipants(0, false, &token);
    EXPECT_EQ(token, nullptr);
}

TEST_F(NationalCups, AWinnerWithoutAPlaceTakesTheCupsEuropeanPlace)
{
    auto* valdoria = new CValdoriaCup;
    auto* league = new CBundesliga1;
    registry.Adopt(valdoria);
    registry.Adopt(league);
    CGermanCup cup;
    cup.Start();
    PlayCup(cup);
    // The cup winner is also the Valdoria Cup holder, so the place passes straight to the
    // runner-up and no extra match is set up.
    valdoria->champion = cup.GetChampion();
    // Two places that the runner-up holds neither of.
    league->valdoriaCup[0] = cup.GetRunnerUp() == 401 ? 403 : 401;
    league->valdoriaCup[1] = cup.GetRunnerUp() == 402 ? 403 : 402;
    Day(cup, CGameDate(28, 5, 2000));
    EXPECT_EQ(cup.qualifiedClub, cup.GetRunnerUp());
    EXPECT_EQ(cup.extraMatch, nullptr);
}

TEST_F(NationalCups, TheSeasonChangeChoosesFromTheLeaguesTables)
{
    auto* top = new CDivision1;
    auto* second = new CDivision2;
    registry.Adopt(top);
    registry.Adopt(second);
    registry.Adopt(new CValdoriaTrophy);
    // Sized after the last Adopt, so that all three competitions get a started mark.
    registry.started.SetSize(registry.Count());
    for (int i = 0; i < registry.started.count; ++i)
        registry.started.items[i] = 1;
    CFrenchCup cup;
    cup.Start();
    PlayCup(cup);
    void* token = nullptr;
    ASSERT_TRUE(cup.ExchangeParticipants(0, true, &token));
    ASSERT_TRUE(cup.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(token, nullptr);
    EXPECT_EQ(cup.stage, CNationalCup::kNothingDrawn);
    EXPECT_EQ(cup.GetChampion(), 0);
    EXPECT_TRUE(cup.entrantsValid);
    EXPECT_EQ(cup.GetTeamCount(), 32);
    // The sets now hold the full leagues, 18 and 20 clubs, from which the 32 entrants are chosen.
    EXPECT_EQ(cup.topLeagueClubs.Count(), 18);
    EXPECT_EQ(cup.secondLeagueClubs.Count(), 20);
    // The rounds wait for their dates.
    EXPECT_EQ(cup.GetFirstDate(), CGameDate());
    cup.SetDates();
    EXPECT_EQ(cup.GetFirstDate(), CGameDate(21, 2, 2000));
}

TEST_F(NationalCups, TheSectionKeepsTheStageAndRefusesWhatDoesNotFit)
{
    CFrenchCup cup;
    cup.Start();
    Bytes fresh = Written([&](CMvWriteBinaryFile* f) { return cup.WriteSection(f); });
    ASSERT_GT(fresh.size(), 10u);
    EXPECT_EQ(Bytes(fresh.begin(), fresh.begin() + 8), (Bytes{'C', 'F', 'R', 'A', 'N', 'C', 'E', 0x1A}));
    // Byte 8, behind the eight-byte tag, holds the stage: 0 while nothing is drawn, 7 once the
    // final is played.
    EXPECT_EQ(fresh[8], 0);
    EXPECT_EQ(fresh[9], 1);
    PlayCup(cup);
    const Bytes played = Written([&](CMvWriteBinaryFile* f) { return cup.WriteSection(f); });
    EXPECT_EQ(played[8], 7);

    CFrenchCup back;
    auto [ok, at] = ReadAt(played, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(at, long(played.size()));
    EXPECT_EQ(back.stage, CNationalCup::kFinalPlayed);
    EXPECT_EQ(back.GetChampion(), cup.GetChampion());
    EXPECT_EQ(back.GetTeamCount(), 32);
    EXPECT_EQ(back.GetRoundReached(cup.GetChampion()), 4);
    // Reading into a cup that already holds a finished season must replace that season, not add to
    // it.
    std::tie(ok, at) = ReadAt(fresh, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.stage, CNationalCup::kNothingDrawn);

    // Where the first team-place count stands: after the four sets.
    size_t places = 10;
    for (const CTeamSet* set : {&cup.topLeagueClubs, &cup.secondLeagueClubs, &cup.lowerClubs, &cup.entrants})
        places += 2 + 2 * size_t(set->Count());
    ASSERT_EQ(played[places], 64);
    // The first tie count follows the six team lists (126 places).
    const size_t ties = places + 6 * 2 + 126 * 2;
    ASSERT_EQ(played[ties], 32);
    CGermanCup german;
    struct Broken { size_t at; uint8_t value; };
    // In turn: a stage above 7, a wrong letter in the tag, a wrong last tag byte, and a place
    // count and a tie count one short of what the round needs.
    for (const Broken& b : {Broken{8, 8}, Broken{3, 'X'}, Broken{7, 0}, Broken{places, 63}, Broken{ties, 31}}) {
        Bytes bad = played;
        bad[b.at] = b.value;
        // A marker that no read would leave by chance: a refused section must change nothing in
        // the cup and put the file position back to its start.
        back.stage = 3;
        std::tie(ok, at) = ReadAt(bad, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
        EXPECT_FALSE(ok) << b.at;
        EXPECT_EQ(at, 0) << b.at;
        EXPECT_EQ(back.stage, 3u) << b.at;
    }
    std::tie(ok, at) = ReadAt(played, [&](CMvReadBinaryFile* r) { return german.ReadSection(r); });
    EXPECT_FALSE(ok);
    // The loss shows only at the very end of the data, after nearly everything has been read. The
    // champion must still be 0, as the section read last with success left it.
    const Bytes cut(played.begin(), played.end() - 2);
    std::tie(ok, at) = ReadAt(cut, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(at, 0);
    EXPECT_EQ(back.GetChampion(), 0);
}
