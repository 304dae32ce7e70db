/*
 * Checks a league of 20 clubs over 38 matchdays: the fixture list, the day driver, the table,
 * European places, bans and the season change. SwapIn builds the fixtures, PlayDay's true pass
 * prepares a date and its false pass plays it and refreshes the table order. After the last
 * matchday the same two passes share out the final places, using the results of two cups found
 * through gRegistry. Tests that need a finished season write the scores or places directly. Those
 * that change global objects or shared clubs put them back themselves.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "support/WorldSuite.h"
#include "tools/world/HeadlessCareer.h"

namespace {

using Pair = std::pair<uint16_t, uint16_t>;

// Only seeds the random numbers and leaves the global registry alone, so a test that needs other
// competitions must install its own registry.
class Primera : public WorldSuite {
protected:
    void SetUp() override { plat::SRand(11); }

    // Reads the pairings in stored order, home side first, so comparing two results checks the
    // order of matches as well as the clubs.
    static std::vector<Pair> Day(CPrimeraDivision& league, int m)
    {
        std::vector<Pair> day;
        for (int k = 0; k < league.MatchesPerMatchday(); ++k)
            day.emplace_back(league.Match(m, k)->homeTeam, league.Match(m, k)->awayTeam);
        return day;
    }

    // Returns the first entry for the competition, or null when there is none, so callers can
    // check that a player has no ban.
    static const CStatusEntry* StatusIn(const CPlayer* player, uint16_t competition)
    {
        for (int i = 0; i < player->statuses.count; ++i)
            if (player->statuses.items[i].competitionId == competition)
                return &player->statuses.items[i];
        return nullptr;
    }
};

// The position of a club in the league's 1999/2000 list, as a 0-based table
// place: a final table that is the list itself.
const uint16_t* ListTable() { return kPrimeraClubs; }

} // namespace

TEST_F(Primera, SwapInWithoutAFileBuildsTheSeasonFromTheFirstMatchday)
{
    CPrimeraDivision league;
    // The match records exist before SwapIn, but their team ids are still 0.
    EXPECT_EQ(league.Match(0, 0)->homeTeam, 0);
    ASSERT_TRUE(league.SwapIn());
    EXPECT_EQ(Day(league, 0), (std::vector<Pair>{{12, 21}, {6, 11}, {9, 15}, {1, 3}, {7, 8}, {129, 18}, {2, 48},
                                                {5, 19}, {52, 17}, {25, 4}}));
    const std::vector<Pair> second = Day(league, 1);
    EXPECT_EQ(std::vector<Pair>(second.begin(), second.begin() + 4),
              (std::vector<Pair>{{21, 25}, {11, 12}, {15, 6}, {3, 9}}));
    EXPECT_EQ(*league.MatchDate(0, 0), CGameDate(22, 8, 1999));
    EXPECT_EQ(*league.MatchDate(19, 0), CGameDate(16, 1, 2000));
    // The second half of the season repeats the first with the grounds exchanged: 12 v 21 on
    // matchday index 0 becomes 21 v 12 on index 19.
    const std::vector<Pair> first = Day(league, 0), twentieth = Day(league, 19);
    for (size_t k = 0; k < first.size(); ++k)
        EXPECT_EQ(twentieth[k], Pair(first[k].second, first[k].first)) << k;

    std::map<Pair, int> meetings;
    std::map<uint16_t, int> homeGames;
    std::map<CGameDate, int> perDay;
    for (int m = 0; m < league.MatchdayCount(); ++m)
        for (int k = 0; k < league.MatchesPerMatchday(); ++k) {
            const CMatchRecord* r = league.Match(m, k);
            // The key keeps home and away apart, so 1 v 3 and 3 v 1 are two meetings. 20 clubs
            // with 19 opponents each give 380.
            ++meetings[{r->homeTeam, r->awayTeam}];
            ++homeGames[r->homeTeam];
            ++perDay[*league.MatchDate(m, k)];
            EXPECT_EQ(r->venue, r->homeTeam);
            EXPECT_FALSE(r->played);
        }
    EXPECT_EQ(meetings.size(), 380u);
    for (const auto& [pair, count] : meetings)
        EXPECT_EQ(count, 1) << pair.first << " v " << pair.second;
    for (uint16_t club : kPrimeraClubs)
        EXPECT_EQ(homeGames[club], 19) << club;
    // All 10 matches of a matchday fall on each of these Wednesdays.
    for (const CGameDate& wednesday : {CGameDate(13, 10, 1999), CGameDate(22, 12, 1999), CGameDate(5, 1, 2000)})
        EXPECT_EQ(perDay[wednesday], 10);
    EXPECT_FALSE(league.IsMatchDate(CGameDate(5, 9, 1999)));

    char name[16];
    const CGameDate week7(13, 10, 1999), none(5, 9, 1999);
    // Week numbers count from 1, so 13 October, the seventh matchday, has index 6. A date without
    // matches gives no name.
    EXPECT_STREQ(league.GetRoundName(0, &week7, name, sizeof(name)), "Week 7");
    EXPECT_EQ(league.GetRoundName(0, &none, name, sizeof(name)), nullptr);
}

TEST_F(Primera, TheDayDriverGatesByMatchdayAndRefreshesTheTableOnlyWhenPlaying)
{
    struct Case {
        int matchday, gate;
    };
    // The cases sit on both sides of each step: 75 up to index 24, 85 from 25 to 36, and 95 on the
    // last matchday, 37.
    for (const Case c : {Case{0, 75}, Case{24, 75}, Case{25, 85}, Case{36, 85}, Case{37, 95}}) {
        CPrimeraDivision league;
        ASSERT_TRUE(league.SwapIn());
        const CGameDate day = *league.MatchDate(c.matchday, 0);
        ASSERT_TRUE(league.PlayDay(&day, true));
        for (int k = 0; k < league.MatchesPerMatchday(); ++k) {
            EXPECT_EQ(league.Match(c.matchday, k)->gateParameter1, c.gate) << c.matchday;
            // The mask tests two bits only, so other context bits may be set too.
            EXPECT_EQ(league.Match(c.matchday, k)->contextBits & 0x50u, 0x50u);
            EXPECT_FALSE(league.Match(c.matchday, k)->played);
        }
    }

    CPrimeraDivision league;
    ASSERT_TRUE(league.SwapIn());
    const CGameDate first(22, 8, 1999), next(23, 8, 1999);
    ASSERT_TRUE(league.PlayDay(&first, true));
    // After the preparing pass the list still has the clubs' starting order. It follows the
    // standings only once the matches are played.
    CLista<uint16_t> order;
    league.GetGroupTeamList(0, order);
    EXPECT_EQ(std::vector<uint16_t>(order.items, order.items + order.count),
              std::vector<uint16_t>(std::begin(kPrimeraClubs), std::end(kPrimeraClubs)));
    ASSERT_TRUE(league.PlayDay(&first, false));
    for (int k = 0; k < league.MatchesPerMatchday(); ++k)
        EXPECT_TRUE(league.Match(0, k)->played);
    CLista<uint16_t> after;
    league.GetGroupStandingsOrder(0, after, 0);
    league.GetGroupTeamList(0, order);
    EXPECT_EQ(std::vector<uint16_t>(order.items, order.items + order.count),
              std::vector<uint16_t>(after.items, after.items + after.count));
    char status[64] = "";
    league.AppendStatus(status, 0, 0);
    EXPECT_STREQ(status, " JORNADA = 1");
    // The day after has no match, so PlayDay returns false, and the call also changes what
    // AppendStatus writes next.
    EXPECT_FALSE(league.PlayDay(&next, true));
    // AppendStatus adds to the text already there, so the buffer is emptied to compare the new
    // text alone.
    status[0] = 0;
    league.AppendStatus(status, 0, 0);
    // The number goes through the library's grouped formatting.
    EXPECT_STREQ(status, " JORFIN = 65.535");
}

TEST_F(Primera, EuropeanPlacesFollowTheCupsAndTheHolder)
{
    const uint16_t* s = ListTable();
    struct Case {
        const char* what;
        uint16_t holder, cupWinner, cupRunnerUp;
        uint16_t extra;
        uint16_t trophy[3];
        uint16_t interClub[2];
    };
    // Places are 0-based, so s[4] is fifth. In the second case the holder s[4] gets the extra
    // place and the rest move down to s[5], s[6] and s[7]. In the third, holder 303 is not in the
    // table, so there is no extra place, and cup winner s[9] takes the third slot ahead of s[6].
    const Case cases[] = {
        {"cup winner in the top four, runner-up 7th", 0, s[2], s[6], 0, {s[4], s[5], s[6]}, {s[7], s[8]}},
        {"Spanish holder 5th, both finalists in the top four", s[4], s[0], s[1], s[4], {s[5], s[6], s[7]},
         {s[8], s[9]}},
        {"foreign holder, cup winner 10th", 303, s[9], s[0], 0, {s[4], s[5], s[9]}, {s[6], s[7]}},
    };
    for (const Case& c : cases) {
        CPrimeraDivision league;
        // The table comes in as an argument, so neither SwapIn nor any played match is needed.
        ASSERT_TRUE(league.AssignEuropeanPlaces(c.holder, c.cupWinner, c.cupRunnerUp, s)) << c.what;
        EXPECT_EQ(league.champion, s[0]) << c.what;
        EXPECT_EQ(league.fourth, s[3]) << c.what;
        EXPECT_EQ(league.extraEuropeanPlace, c.extra) << c.what;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(league.GetEuropeanPlace(i), c.trophy[i]) << c.what << " " << i;
        EXPECT_EQ(league.interClubPlaces[0], c.interClub[0]) << c.what;
        EXPECT_EQ(league.interClubPlaces[1], c.interClub[1]) << c.what;
    }
}

TEST_F(Primera, WithBothCupsOverTheDayAfterTheLastMatchdayTheSetUpPassDecidesTheFirstFour)
{
    CCompetitionRegistry registry;
    CCompetitionRegistry* saved = gRegistry;
    gRegistry = &registry;
    world::ScriptedScreens screens;
    CCompetitionScreens* savedScreens = gCompetitionScreens;
    gCompetitionScreens = &screens;

    auto* league = new CPrimeraDivision;
    registry.Adopt(league);
    ASSERT_TRUE(league->SwapIn());
    // Every club wins its home matches 1-0 and the team list's order decides.
    for (int m = 0; m < league->MatchdayCount(); ++m)
        for (int k = 0; k < league->MatchesPerMatchday(); ++k) {
            CMatchRecord* r = league->Match(m, k);
            r->homeGoals = 1;
            r->played = true;
        }
    // The order is written through a bare pointer, so the vector must already have room for all 20
    // clubs. 37 is the index of the last matchday.
    std::vector<uint16_t> s(20);
    league->ComputeStandingsOrder(s.data(), 37);
    // The cup counts as over through its stage, and its runner-up comes from the final's teams.
    // The winner s[2] is third, so it already has a top-four place.
    auto* copa = new CCopaDelRey;
    copa->stage = kCopaFinished;
    copa->champion = copa->final.homeTeam = s[2];
    copa->final.awayTeam = s[6];
    registry.Adopt(copa);
    auto* cup = new CValdoriaCup;
    cup->stage = kValdoriaFinished;
    // A champion of 0 stands for no holder to consider, as in the first case of the test above.
    cup->champion = 0;
    registry.Adopt(cup);

    const CGameDate after(22, 5, 2000);
    // No match is left, so the result is false, but the pass has still set the champion and the
    // fourth club.
    EXPECT_FALSE(league->PlayDay(&after, true));
    EXPECT_EQ(league->champion, s[0]);
    EXPECT_EQ(league->fourth, s[3]);
    EXPECT_EQ(league->GetEuropeanPlace(2), s[6]);
    EXPECT_FALSE(league->AreAllPlacesDecided());
    // The second pass completes the places, down to the two relegated clubs. Only after it does
    // AreAllPlacesDecided return true.
    EXPECT_FALSE(league->PlayDay(&after, false));
    EXPECT_EQ(screens.homeScreens, 0);
    EXPECT_EQ(league->GetEuropeanPlace(3), s[7]);
    EXPECT_EQ(league->seventeenth, s[16]);
    EXPECT_EQ(league->eighteenth, s[17]);
    EXPECT_EQ(league->relegated[0], s[18]);
    EXPECT_EQ(league->relegated[1], s[19]);
    EXPECT_TRUE(league->AreAllPlacesDecided());
    EXPECT_EQ(league->GetRunnerUp(), s[1]);

    // The registry and the screens are locals of this test, so the globals must let go of them
    // before it returns.
    gCompetitionScreens = savedScreens;
    gRegistry = saved;
}

TEST_F(Primera, ObjectivesUseTheTableUntilThePlacesAreDecided)
{
    CPrimeraDivision league;
    ASSERT_TRUE(league.SwapIn());
    CTeam* club12 = gTeamTable.FindById(kPrimeraClubs[11]);
    CTeam* club13 = gTeamTable.FindById(kPrimeraClubs[12]);
    const uint8_t saved12 = club12->clubLevel, saved13 = club13->clubLevel;
    // Both clubs get the same level, so the difference in the results below comes from their
    // places, 12th and 13th. The team table is shared, so the old levels are put back at the end.
    club12->clubLevel = club13->clubLevel = 2;
    EXPECT_TRUE(league.IsObjectiveMet(kPrimeraClubs[11]));
    EXPECT_FALSE(league.IsObjectiveMet(kPrimeraClubs[12]));
    // Decided places: the 13th meets it only with a place in Europe.
    league.champion = kPrimeraClubs[0];
    league.runnerUp = kPrimeraClubs[1];
    league.seventeenth = kPrimeraClubs[16];
    league.eighteenth = kPrimeraClubs[17];
    for (int i = 0; i < 4; ++i)
        league.europeanPlaces[i] = kPrimeraClubs[4 + i];
    EXPECT_TRUE(league.IsObjectiveMet(kPrimeraClubs[11]));
    EXPECT_FALSE(league.IsObjectiveMet(kPrimeraClubs[12]));
    // Taking over one European slot is the only change, and it alone turns the 13th club's answer.
    league.europeanPlaces[1] = kPrimeraClubs[12];
    EXPECT_TRUE(league.IsObjectiveMet(kPrimeraClubs[12]));
    club12->clubLevel = saved12;
    club13->clubLevel = saved13;
}

TEST_F(Primera, ResultAndPositionScoresFollowTheTables)
{
    CPrimeraDivision league;
    ASSERT_TRUE(league.SwapIn());
    CMatchRecord match;
    match.homeTeam = 1;
    match.awayTeam = 4;
    match.awayGoals = 1;
    match.played = true;
    // RateResult takes no match argument, so the match is supplied through this global. It is
    // cleared afterwards because the record is a local.
    gCurrentMatch = &match;
    EXPECT_EQ(league.RateResult(0, 3, 1), -24);
    gCurrentMatch = nullptr;
    const CGameDate savedDate = gCurrentDate;
    // This is the day before the first matchday, and club 21, the last in the list, still rates
    // 99. Two days later it rates 50, while club 6 has 99.
    gCurrentDate = CGameDate(21, 8, 1999);
    EXPECT_EQ(league.GetWeeklyRating(21, 0), 99);
    gCurrentDate = CGameDate(23, 8, 1999);
    EXPECT_EQ(league.GetWeeklyRating(21, 3), 50);
    EXPECT_EQ(league.GetWeeklyRating(6, 3), 99);
    gCurrentDate = savedDate;
}

TEST_F(Primera, TopScorerPutsALaterEqualTallyFirst)
{
    CPrimeraDivision league;
    ASSERT_TRUE(league.SwapIn());
    std::vector<CMatchEvent> events;
    // 901 and 903 both reach five goals, with 903 entered later. A comparison that kept the first
    // best tally would return 901.
    for (auto [player, goals] : {Pair{901, 5}, Pair{902, 3}, Pair{903, 5}})
        for (int g = 0; g < goals; ++g)
            events.push_back({player, 12, 0, 1, uint8_t(10 + g), false});
    ASSERT_TRUE(league.Match(0, 0)->SetEvents(events.data(), int(events.size())));
    int goals = 0;
    EXPECT_EQ(league.GetTopScorer(goals), 903);
    EXPECT_EQ(goals, 5);
}

TEST_F(Primera, FifthCautionBansAndADismissalReachesTheOtherSpanishCompetitions)
{
    CPrimeraDivision league;
    CPlayer* player = gTeamTable.FindById(1)->squad.items[3];
    for (int caution = 1; caution <= 6; ++caution) {
        league.OnCardsAfterMatch(player, 1, 0);
        const CStatusEntry* status = StatusIn(player, 1000);
        // Up to the fourth caution only the card count grows. The fifth brings the ban and sets
        // the count back to 0, so the sixth counts as 1.
        if (caution < 5) {
            EXPECT_EQ(status, nullptr) << caution;
            EXPECT_EQ(player->GetCardCount(1000), caution);
        } else if (caution == 5) {
            ASSERT_NE(status, nullptr);
            EXPECT_EQ(status->status, 4);
            EXPECT_EQ(status->count, 2);
            EXPECT_EQ(player->GetCardCount(1000), 0);
        } else {
            EXPECT_EQ(player->GetCardCount(1000), 1);
        }
    }

    // A second player is used so that the ban from the cautions doesn't mix with the one for the
    // dismissal.
    CPlayer* other = gTeamTable.FindById(2)->squad.items[3];
    league.OnSentOffDirect(other);
    struct Expect {
        uint16_t competition;
        uint8_t count;
    };
    for (const Expect e : {Expect{1000, 2}, Expect{1001, 1}, Expect{1002, 1}, Expect{3000, 1}, Expect{4000, 1}}) {
        const CStatusEntry* status = StatusIn(other, e.competition);
        ASSERT_NE(status, nullptr) << e.competition;
        EXPECT_EQ(status->status, 2) << e.competition;
        EXPECT_EQ(status->count, e.count) << e.competition;
    }
}

TEST_F(Primera, TheSeasonChangeInstallsWhatItsRecordHolds)
{
    CPrimeraDivision league;
    ASSERT_TRUE(league.SwapIn());
    // Without the three European cups there is nothing to hand over to.
    void* token = &league;
    // The token goes in non-null on purpose: a failed first step must also set it to null, so the
    // caller has nothing to hand on.
    EXPECT_FALSE(league.ExchangeParticipants(0, true, &token));
    EXPECT_EQ(token, nullptr);

    // These old values show what the change clears: the champion and the relegated clubs go back
    // to 0, while the inter-club place keeps its 9.
    league.champion = 4;
    league.relegated[0] = 21;
    league.interClubPlaces[0] = 9;
    // The braces set the whole record to zero, so everything except the teams filled in below is
    // 0. The second step takes the record over and the test doesn't delete it.
    auto* record = new CPrimeraDivision::ExchangeRecord{};
    for (int i = 0; i < 20; ++i)
        record->teams[i] = kPrimeraClubs[19 - i];
    token = record;
    EXPECT_TRUE(league.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(token, nullptr);
    EXPECT_TRUE(league.TeamsAreSet());
    // The list was handed over in reverse, so its last club, 21, is now first.
    EXPECT_EQ(league.GetTeam(0), 21);
    EXPECT_EQ(league.newcomers.count, 0);
    int count = -1;
    uint16_t newcomers[3];
    // The newcomer list is empty, yet GetNewcomers reports 3 and the first id is 0, so the
    // caller's array needs room for three.
    league.GetNewcomers(newcomers, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(newcomers[0], 0);
    EXPECT_EQ(league.champion, 0);
    EXPECT_EQ(league.relegated[0], 0);
    EXPECT_EQ(league.interClubPlaces[0], 9);
    // Without a record from the first step there is nothing to install, and the second step
    // returns false.
    token = nullptr;
    EXPECT_FALSE(league.ExchangeParticipants(0, false, &token));
}
