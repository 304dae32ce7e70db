// The English leagues' season end on the sample world: titles, deciding
// matches, European places, play-offs and the exchange between the leagues.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "EnglishCupWorld.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/england_italy/EnglishCup.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/competitions/europe_special/InterClubCup.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "support/SeasonRun.h"

namespace {

// Makes finished league tables without simulating a season and then runs the days after it.
// Competitions are created with new and handed to a registry, and the leagues look up the other
// competitions through gRegistry, so that pointer has to be set before a day is played.
class EnglishSeasonEnd : public EnglishCupWorld {
protected:
    void SetUp() override
    {
        EnglishCupWorld::SetUp();
        gRegistry = &registry;
    }

    // Every fixture played: the club earlier in the league's entry order wins
    // 1-0, except the pairs of entries given, which draw both matches 0-0 and
    // so finish level on every criterion. Answers the final order.
    static std::vector<uint16_t> Finish(CEnglishLeagueBase& league, std::vector<std::pair<int, int>> drawn = {})
    {
        const CLista<uint16_t>& entry = league.teams;
        // A club's place in the entry order, 0 for the first. A club that is not in the list would
        // get the list's count.
        const auto rank = [&](uint16_t team) {
            return int(std::find(entry.items, entry.items + entry.count, team) - entry.items);
        };
        for (int i = 0; i < league.matches.count; ++i) {
            CMatchRecord& r = league.matches.items[i];
            const int h = rank(r.homeTeam), a = rank(r.awayTeam);
            // The key is always built as (smaller, larger), so the pairs handed in must be written
            // that way: {0, 1} matches in both fixtures of the two clubs, {1, 0} in neither.
            const bool draw = std::count(drawn.begin(), drawn.end(), std::make_pair(std::min(h, a), std::max(h, a)));
            // Earlier clubs win home and away, so no two clubs end level by accident. With 20
            // clubs the first wins 38 matches and the second 36; drawn as {0, 1}, both win 36,
            // draw 2 and have 36-0 goals.
            r.homeGoals = draw ? 0 : uint8_t(h < a);
            r.awayGoals = draw ? 0 : uint8_t(a < h);
            r.played = true;
        }
        CLista<uint16_t> table;
        // The date lies after every fixture of the season, so all results count towards the table.
        league.GetStandingsAsOf(&table, CGameDate(1, 1, 2001));
        return std::vector<uint16_t>(table.items, table.items + table.count);
    }

    // Scripted scores of the play-offs: first legs, second legs, final.
    static void ScorePlayOffs()
    {
        // First legs end 1-2 and second legs 0-1, so each tie is 2-2 on aggregate. The second
        // leg's home side has 2 away goals against 1, which separates leagues that count away
        // goals from those that do not.
        gMatchPlayHooks.runMatchDay = [] {
            CMatchRecord& m = *gCurrentMatch;
            const bool final = m.venue == kNeutralVenue;
            // Only a second leg carries a first-leg score; any other match holds kNoFirstLeg
            // there. The neutral venue is tested first because a final has no first leg either.
            const bool secondLeg = m.firstLegHome != kNoFirstLeg;
            m.homeGoals = final ? 1 : (secondLeg ? 0 : 1);
            m.awayGoals = final ? 0 : (secondLeg ? 1 : 2);
        };
    }

    // Turns the nullptr for a date without a round into an empty string, so the checks can compare
    // plain text.
    static std::string RoundName(CCompetition& league, const CGameDate& date)
    {
        char buffer[32];
        const char* name = league.GetRoundName(0, &date, buffer, sizeof buffer);
        return name ? name : "";
    }

    // Serves the tests that need one registry. Tests that loop over cases make their own for each
    // case, so no competition of one case is seen in the next.
    CCompetitionRegistry registry;
};

// --- the Premier League -----------------------------------------------------------

TEST_F(EnglishSeasonEnd, PremierLeagueWithAClearTableSettlesTitleAndRelegationTheDayAfter)
{
    auto* premier = new CPremierLeague;
    registry.Adopt(premier);
    const std::vector<uint16_t> t = Finish(*premier);
    const CGameDate monday(15, 5, 2000);
    // Settling the table is not a match, so both passes answer false although title, European
    // places and relegation are all filled in.
    const auto [prepared, played] = Passes(*premier, monday);
    EXPECT_FALSE(prepared);
    EXPECT_FALSE(played);
    EXPECT_EQ(premier->GetChampion(), t[0]);
    EXPECT_EQ(premier->GetRunnerUp(), t[1]);
    EXPECT_EQ(std::vector<uint16_t>(premier->leagueQualifiers, premier->leagueQualifiers + 3),
              (std::vector<uint16_t>{t[0], t[1], t[2]}));
    // Relegated clubs are stored from the bottom up: the 20th first, then the 19th and the 18th.
    // The exchange pairs them with the promoted clubs by index.
    EXPECT_EQ(std::vector<uint16_t>(premier->relegatedTeams, premier->relegatedTeams + 3),
              (std::vector<uint16_t>{t[19], t[18], t[17]}));
    // The Trophy places wait for the cups: the season is not complete.
    EXPECT_FALSE(premier->IsSeasonComplete());
    PlayDays(*premier, CGameDate(16, 5, 2000), CGameDate(20, 5, 2000));
    // Five further days must not announce the champion again, so the list still holds a single
    // entry.
    EXPECT_EQ(screens.homes, std::vector<uint16_t>{t[0]});
}

TEST_F(EnglishSeasonEnd, PremierLeagueTitleDeciderIsPlayedAtTheNeutralGroundOnItsMidweekDate)
{
    // The first two cases differ only in who wins. The third gives the runner-up a match on the
    // Wednesday, which rules out the Tuesday before it as well and moves the decider to Friday the
    // 19th.
    struct Case {
        bool runnerUpBusyWednesday; // the 2nd-placed club plays elsewhere on 17 May
        CGameDate decider;
        int homeGoals, awayGoals;
        int champion; // place in the table
    };
    const Case cases[] = {
        {false, CGameDate(16, 5, 2000), 0, 1, 1},
        {false, CGameDate(16, 5, 2000), 2, 1, 0},
        {true, CGameDate(19, 5, 2000), 0, 1, 1},
    };
    for (const Case& c : cases) {
        CCompetitionRegistry own;
        gRegistry = &own;
        // The screens belong to the fixture and outlive a single case, so the champion announced
        // by the case before has to be removed.
        screens.homes.clear();
        auto* premier = new CPremierLeague;
        own.Adopt(premier);
        const std::vector<uint16_t> t = Finish(*premier, {{0, 1}});
        if (c.runnerUpBusyWednesday) {
            // A stand-alone competition with one club and one date is enough, because the
            // decider's date depends on what the registry's competitions say about that club.
            auto* other = new CTestCompetition(6004);
            other->teams = {t[1]};
            other->first = CGameDate(17, 5, 2000);
            other->hasFixtures = true;
            own.Adopt(other);
        }
        PlayDay(*premier, CGameDate(15, 5, 2000));
        EXPECT_EQ(premier->GetChampion(), 0);
        // Only the first two places are in doubt, so the third qualifier is entered while the
        // champion is still 0.
        EXPECT_EQ(premier->leagueQualifiers[2], t[2]);
        ASSERT_NE(premier->titleDecider, nullptr);
        EXPECT_EQ(premier->titleDeciderDate, c.decider);
        EXPECT_EQ(premier->titleDecider->homeTeam, t[0]);
        EXPECT_EQ(premier->titleDecider->awayTeam, t[1]);
        EXPECT_EQ(premier->titleDecider->venue, kNeutralVenue);
        EXPECT_FALSE(premier->titleDecider->played);
        EXPECT_EQ(RoundName(*premier, c.decider), "Qualifier");
        // The decider extends the season; otherwise the league would count as finished before the
        // match is played.
        EXPECT_EQ(premier->GetLastDate(), c.decider);

        ScoreAll(c.homeGoals, c.awayGoals);
        // The two passes are called directly here, so the current date and competition have to be
        // set by hand. This allows a look at the match between preparing and playing.
        gCurrentDate = c.decider;
        gCurrentCompetition = premier;
        // Taken before the passes because the league drops its pointer once the match is settled.
        // The record may only be read through it up to the playing pass.
        const CMatchRecord* decider = premier->titleDecider;
        EXPECT_TRUE(premier->PlayDay(&c.decider, true));
        EXPECT_EQ(decider->gateParameter1, 50);
        EXPECT_EQ(decider->contextBits, 0x48u);
        EXPECT_EQ(decider->substitutes, 5);
        EXPECT_TRUE(premier->PlayDay(&c.decider, false));
        gCurrentCompetition = nullptr;
        EXPECT_EQ(premier->GetChampion(), t[size_t(c.champion)]);
        // With the places 0 and 1 the other finalist is 1 - champion: an away win makes champion 1
        // and runner-up 0.
        EXPECT_EQ(premier->GetRunnerUp(), t[size_t(1 - c.champion)]);
        EXPECT_EQ(premier->titleDecider, nullptr);
        EXPECT_EQ(premier->titleDeciderPending, 0);
        EXPECT_EQ(screens.homes, std::vector<uint16_t>{premier->GetChampion()});
        // The day after, the league's qualifiers follow the decider.
        CGameDate next = c.decider;
        next.NextDay();
        PlayDay(*premier, next);
        EXPECT_EQ(premier->leagueQualifiers[0], premier->GetChampion());
        EXPECT_EQ(premier->leagueQualifiers[1], premier->GetRunnerUp());
    }
}

// When the first day run is itself a possible date, a single preparing pass has to compare the
// table, make the match and prepare it, or that day's playing pass would have nothing to play.
TEST_F(EnglishSeasonEnd, ADeciderMadeOnAFreeTuesdayIsPlayedThatDay)
{
    auto* premier = new CPremierLeague;
    registry.Adopt(premier);
    const std::vector<uint16_t> t = Finish(*premier, {{0, 1}});
    // The first day after the season is a Tuesday on which both clubs are free.
    const CGameDate tuesday(16, 5, 2000);
    ScoreAll(0, 3);
    gCurrentDate = tuesday;
    gCurrentCompetition = premier;
    EXPECT_TRUE(premier->PlayDay(&tuesday, true));
    ASSERT_NE(premier->titleDecider, nullptr);
    EXPECT_EQ(premier->titleDeciderDate, tuesday);
    EXPECT_EQ(premier->titleDecider->contextBits, 0x48u);
    EXPECT_TRUE(premier->PlayDay(&tuesday, false));
    gCurrentCompetition = nullptr;
    EXPECT_EQ(premier->GetChampion(), t[1]);
    EXPECT_EQ(premier->titleDecider, nullptr);
}

// The loser of the decider goes down, not the club placed lower in the table. Both outcomes are
// run because a home win sends the 17th down and an away win the 18th.
TEST_F(EnglishSeasonEnd, PremierLeagueRelegationDeciderSendsItsLoserDown)
{
    for (const bool homeWins : {true, false}) {
        CCompetitionRegistry own;
        gRegistry = &own;
        auto* premier = new CPremierLeague;
        own.Adopt(premier);
        // The indices count from 0, so 16 and 17 are the 17th and 18th of 20 clubs, one on each
        // side of the relegation line.
        const std::vector<uint16_t> t = Finish(*premier, {{16, 17}});
        PlayDay(*premier, CGameDate(15, 5, 2000));
        EXPECT_EQ(premier->GetChampion(), t[0]);
        // None of the three places is filled while one is open, not even those of the 19th and
        // 20th, who are certain to go down.
        EXPECT_EQ(premier->relegatedTeams[0], 0);
        ASSERT_NE(premier->relegationDecider, nullptr);
        // The 18th at home to the 17th.
        EXPECT_EQ(premier->relegationDecider->homeTeam, t[17]);
        EXPECT_EQ(premier->relegationDecider->awayTeam, t[16]);
        EXPECT_EQ(premier->relegationDeciderDate, CGameDate(16, 5, 2000));
        ScoreAll(homeWins ? 1 : 0, homeWins ? 0 : 1);
        PlayDays(*premier, CGameDate(16, 5, 2000), CGameDate(16, 5, 2000));
        EXPECT_EQ(premier->relegationDecider, nullptr);
        EXPECT_EQ(std::vector<uint16_t>(premier->relegatedTeams, premier->relegatedTeams + 3),
                  (std::vector<uint16_t>{t[19], t[18], homeWins ? t[16] : t[17]}));
    }
}

// Level at the top and at the bottom: both deciders fall on the first free
// Tuesday and both are played there, or on the first day played after it, so
// that the season can end.
TEST_F(EnglishSeasonEnd, TitleAndRelegationDecidersOnOneDateAreBothPlayed)
{
    for (const CGameDate& played : {CGameDate(16, 5, 2000), CGameDate(17, 5, 2000)}) {
        CCompetitionRegistry own;
        gRegistry = &own;
        auto* premier = new CPremierLeague;
        own.Adopt(premier);
        // Two separate level pairs give two deciders without a club in common, which is why both
        // can share one date.
        const std::vector<uint16_t> t = Finish(*premier, {{0, 1}, {16, 17}});
        PlayDay(*premier, CGameDate(15, 5, 2000));
        ASSERT_NE(premier->titleDecider, nullptr);
        ASSERT_NE(premier->relegationDecider, nullptr);
        EXPECT_EQ(premier->titleDeciderDate, CGameDate(16, 5, 2000));
        EXPECT_EQ(premier->relegationDeciderDate, CGameDate(16, 5, 2000));
        // A home win everywhere: the title decider goes to the 1st, but the relegation decider has
        // the 18th at home, so there the 17th goes down.
        ScoreAll(1, 0);
        PlayDays(*premier, played, played);
        EXPECT_EQ(premier->titleDecider, nullptr);
        EXPECT_EQ(premier->relegationDecider, nullptr);
        EXPECT_EQ(premier->GetChampion(), t[0]);
        EXPECT_EQ(std::vector<uint16_t>(premier->relegatedTeams, premier->relegatedTeams + 3),
                  (std::vector<uint16_t>{t[19], t[18], t[16]}));
    }
}

TEST_F(EnglishSeasonEnd, EuropeanPlacesPassOverTheHolderAndTheLeagueQualifiers)
{
    // This league is not registered, and the places are assigned by a direct call with the table
    // handed in. The cup is registered because its finalists are not among the arguments.
    CPremierLeague premier;
    auto* cup = new CEnglishCup;
    registry.Adopt(cup);
    std::vector<uint16_t> t(premier.teams.items, premier.teams.items + premier.teams.count);
    // A holder from abroad is no English place.
    const uint16_t abroad = 1;
    ASSERT_NE(gTeamTable.FindById(abroad)->country, 30);
    // The cases need t[3] to count as an English club, shown by the same country number that the
    // club from abroad must not have.
    ASSERT_EQ(gTeamTable.FindById(t[3])->country, 30);
    // Places count from 0 in the table. The third Trophy place belongs to the cups: if the cup's
    // finalists already have a place it passes to the Trophy's winner, then its runner-up, then
    // the next club of the table. The InterClub places follow after all of these.
    struct Case {
        uint16_t holder;
        int trophyWinner, trophyRunnerUp, cupChampion, cupRunnerUp; // places in the table
        uint16_t holderPlace;
        std::vector<int> trophy, interClub; // places
    };
    const Case cases[] = {
        // Cup finalists in the top five: the Trophy's winner takes the cup place.
        {abroad, 10, 11, 0, 4, 0, {3, 4, 10}, {5, 6, 7}},
        // The holder, 4th, keeps its place; the Trophy places pass over it.
        {t[3], 10, 11, 0, 4, t[3], {4, 5, 10}, {6, 7, 8}},
        // The holder 5th: the 4th and the 6th take the Trophy places.
        {t[4], 10, 11, 0, 4, t[4], {3, 5, 10}, {6, 7, 8}},
        // The cup winner outside the places takes the cup place before the Trophy's finalists.
        {abroad, 1, 12, 15, 0, 0, {3, 4, 15}, {5, 6, 7}},
        // Both cups' finalists placed already: the next club of the table.
        {abroad, 3, 4, 0, 1, 0, {3, 4, 5}, {6, 7, 8}},
        // The Trophy's winner placed already, its runner-up not, the cup's finalists placed.
        {abroad, 2, 12, 1, 2, 0, {3, 4, 12}, {5, 6, 7}},
        // A holder among the top three takes no place of its own.
        {t[1], 10, 11, 0, 4, 0, {3, 4, 10}, {5, 6, 7}},
    };
    for (const Case& c : cases) {
        // One league object serves all cases, so the place of an earlier holder is cleared and
        // cannot show up in a case without one.
        premier.holderPlace = 0;
        cup->champion = t[size_t(c.cupChampion)];
        cup->runnerUp = t[size_t(c.cupRunnerUp)];
        // Second case traced: 0, 1 and 2 qualify through the league and the holder 3 keeps its own
        // place. The Trophy takes 4 and 5, then 10 because the cup's finalists 0 and 4 are placed.
        // The InterClub places go to 6, 7 and 8.
        ASSERT_TRUE(premier.AssignEuropeanPlaces(c.holder, t[size_t(c.trophyWinner)], t[size_t(c.trophyRunnerUp)], t));
        EXPECT_EQ(std::vector<uint16_t>(premier.leagueQualifiers, premier.leagueQualifiers + 3),
                  (std::vector<uint16_t>{t[0], t[1], t[2]}));
        EXPECT_EQ(premier.holderPlace, c.holderPlace);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(premier.trophyPlaces[i], t[size_t(c.trophy[size_t(i)])]) << c.holder << " trophy " << i;
            EXPECT_EQ(premier.interClubPlaces[i], t[size_t(c.interClub[size_t(i)])]) << c.holder << " inter " << i;
        }
        // The arrays have room for a fourth club, which stays 0 when only three places are given.
        EXPECT_EQ(premier.trophyPlaces[3], 0);
        EXPECT_EQ(premier.interClubPlaces[3], 0);
        // Everyone placed ahead of the InterClub places. holderPlace may be 0 here, which does no
        // harm because the InterClub places checked are real clubs.
        const std::set<uint16_t> placed = {t[0],
                                           t[1],
                                           t[2],
                                           premier.holderPlace,
                                           premier.trophyPlaces[0],
                                           premier.trophyPlaces[1],
                                           premier.trophyPlaces[2]};
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(placed.count(premier.interClubPlaces[i]));
    }
}

// --- the divisions ---------------------------------------------------------------

TEST_F(EnglishSeasonEnd, FirstDivisionDeciderForTheSecondPlaceIsPlayedTheDayItIsMade)
{
    auto* first = new CFirstDivision;
    registry.Adopt(first);
    // The 2nd and 3rd level: the line between automatic promotion and the play-offs runs between
    // them.
    const std::vector<uint16_t> t = Finish(*first, {{1, 2}});
    const CGameDate monday(8, 5, 2000), tuesday(9, 5, 2000);
    gCurrentDate = monday;
    gCurrentCompetition = first;
    // A playing pass alone compares nothing and makes no deciding match.
    EXPECT_FALSE(first->PlayDay(&monday, false));
    EXPECT_EQ(first->decider, nullptr);
    EXPECT_EQ(first->promotedTeams[0], 0);
    EXPECT_EQ(first->relegatedTeams[0], 0);
    // The preparing pass makes the match and prepares it at once, although the date it bears is
    // the next day's.
    EXPECT_TRUE(first->PlayDay(&monday, true));
    ASSERT_NE(first->decider, nullptr);
    EXPECT_EQ(first->deciderDate, tuesday);
    EXPECT_EQ(first->decider->homeTeam, t[1]);
    EXPECT_EQ(first->decider->awayTeam, t[2]);
    EXPECT_EQ(first->decider->venue, kNeutralVenue);
    EXPECT_EQ(first->decider->contextBits, 0x48u);
    EXPECT_EQ(first->decider->gateParameter1, 50);
    EXPECT_EQ(RoundName(*first, tuesday), "Qualifier");
    EXPECT_EQ(first->GetChampion(), t[0]);
    // The 3rd wins away.
    ScoreAll(0, 2);
    // The playing pass of the same Monday already plays it, so the result is in before its own
    // date comes.
    EXPECT_TRUE(first->PlayDay(&monday, false));
    gCurrentCompetition = nullptr;
    EXPECT_EQ(first->decider, nullptr);
    EXPECT_EQ(first->promotedTeams[0], t[0]);
    // The decider moves the promotion place only. Its winner goes up, its loser takes the first
    // play-off place and still counts as runner-up.
    EXPECT_EQ(first->promotedTeams[1], t[2]);
    EXPECT_EQ(first->playOffTeams[0], t[1]);
    EXPECT_EQ(first->GetRunnerUp(), t[1]);
    EXPECT_EQ(RoundName(*first, tuesday), "");
    // The day's match held back the play-off places and the relegation.
    EXPECT_EQ(first->playOffTeams[1], 0);
    EXPECT_EQ(first->relegatedTeams[0], 0);
    // The play-offs cannot start while places 2 to 4 are open; they are drawn on a later day.
    EXPECT_EQ(first->GetPlayOffStage(), 0);
}

TEST_F(EnglishSeasonEnd, DeciderForTheLastPlayOffPlaceLetsTheClubBelowIn)
{
    // First Division 6th and 7th, Third Division 7th and 8th.
    for (const uint32_t id : {1004u, 1006u}) {
        CCompetitionRegistry own;
        gRegistry = &own;
        auto* league = dynamic_cast<CEnglishDivision*>(CreateCompetition(id));
        own.Adopt(league);
        // Index of the last play-off place. The First Division has 2 automatic places and the
        // Third Division 3, each followed by 4 play-off places, so the last is 2 + 4 - 1 = 5 or 3
        // + 4 - 1 = 6.
        const int k = id == 1004 ? 5 : 6;
        const std::vector<uint16_t> t = Finish(*league, {{k, k + 1}});
        const CGameDate end = id == 1004 ? CGameDate(8, 5, 2000) : CGameDate(7, 5, 2000);
        // Has to be set before the day is run, since the decider is made and played within that
        // one day. The away win favours the club below the line.
        ScoreAll(0, 1);
        PlayDay(*league, end);
        EXPECT_EQ(league->playOffTeams[3], t[size_t(k + 1)]) << id;
        EXPECT_EQ(league->GetPlayOffStage(), 0) << id;
        CGameDate next = end;
        next.NextDay();
        PlayDay(*league, next);
        EXPECT_EQ(league->GetPlayOffStage(), 1) << id;
        // The club that won its way in takes the lowest play-off place, and that place has the
        // first leg at home.
        EXPECT_EQ(league->semiFirstLegs.items[0].homeTeam, t[size_t(k + 1)]) << id;
    }
}

TEST_F(EnglishSeasonEnd, PlayOffsRunOnFreeMidweekDatesAndPromoteTheFinalsWinner)
{
    // finalHome and finalAway differ because the leagues settle a level tie differently. In the
    // first two the clubs 2 and 3 go through on away goals; in the last the clubs 6 and 5 win on
    // penalties.
    struct Case {
        uint32_t id;
        CGameDate end;          // the day after the last fixtures
        uint16_t finalHome, finalAway; // places in the table
        int relegated;
    };
    // The semi-finals end level on aggregate; the second legs' home sides
    // scored more away goals. The First and Second Division count them; the
    // Third Division goes to extra time and penalties (the away side here).
    const Case cases[] = {
        {1004, CGameDate(8, 5, 2000), 2, 3, 3},
        {1005, CGameDate(7, 5, 2000), 2, 3, 4},
        {1006, CGameDate(7, 5, 2000), 6, 5, 0},
    };
    for (const Case& c : cases) {
        CCompetitionRegistry own;
        gRegistry = &own;
        auto* league = dynamic_cast<CEnglishDivision*>(CreateCompetition(c.id));
        own.Adopt(league);
        const std::vector<uint16_t> t = Finish(*league);
        // Also the index of the first play-off club in the table and of the free slot in
        // promotedTeams that the final's winner fills.
        const int k = c.id == 1006 ? 3 : 2; // automatic places
        ScorePlayOffs();
        PlayDay(*league, c.end);
        EXPECT_EQ(league->GetChampion(), t[0]) << c.id;
        EXPECT_EQ(league->GetRunnerUp(), t[1]) << c.id;
        for (int i = 0; i < k; ++i)
            EXPECT_EQ(league->promotedTeams[i], t[size_t(i)]) << c.id;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(league->playOffTeams[i], t[size_t(k + i)]) << c.id;
        // Divisions list their relegated clubs from the top down, unlike the Premier League: with
        // three going down the order is t[21], t[22], t[23].
        for (int i = 0; i < c.relegated; ++i)
            EXPECT_EQ(league->relegatedTeams[i], t[size_t(24 - c.relegated + i)]) << c.id;
        EXPECT_EQ(league->GetPlayOffStage(), 1);
        EXPECT_EQ(league->firstLegDate, CGameDate(9, 5, 2000)) << c.id;
        EXPECT_EQ(league->secondLegDate, CGameDate(12, 5, 2000)) << c.id;
        // The best play-off club meets the worst and the middle two meet each other. The lower
        // club is at home first, so the higher one has the return leg at home.
        EXPECT_EQ(league->semiFirstLegs.items[0].homeTeam, t[size_t(k + 3)]);
        EXPECT_EQ(league->semiFirstLegs.items[0].awayTeam, t[size_t(k)]);
        EXPECT_EQ(league->semiFirstLegs.items[1].homeTeam, t[size_t(k + 2)]);
        EXPECT_EQ(league->semiFirstLegs.items[1].awayTeam, t[size_t(k + 1)]);
        EXPECT_EQ(RoundName(*league, CGameDate(9, 5, 2000)), "Play-off");

        PlayDays(*league, CGameDate(9, 5, 2000), CGameDate(12, 5, 2000));
        EXPECT_EQ(league->semiFirstLegs.items[0].contextBits, 0xc5u);
        EXPECT_EQ(league->semiSecondLegs.items[0].contextBits, 0xc6u);
        // The first leg ended 1-2. Seen from the return leg's home side, which was away then, that
        // is 2 goals for and 1 against.
        EXPECT_EQ(league->semiSecondLegs.items[0].firstLegHome, 2);
        EXPECT_EQ(league->semiSecondLegs.items[0].firstLegAway, 1);
        EXPECT_EQ(league->GetPlayOffStage(), 2);
        EXPECT_EQ(league->finalDate, CGameDate(16, 5, 2000)) << c.id;
        // Refers to the record in the league's list, so the checks after the final's date see it
        // as it was played.
        const CMatchRecord& final = league->playOffFinal.items[0];
        EXPECT_EQ(final.homeTeam, t[size_t(c.finalHome)]) << c.id;
        EXPECT_EQ(final.awayTeam, t[size_t(c.finalAway)]) << c.id;
        EXPECT_EQ(final.venue, kNeutralVenue);
        EXPECT_FALSE(league->IsSeasonComplete());

        PlayDays(*league, CGameDate(13, 5, 2000), CGameDate(16, 5, 2000));
        EXPECT_EQ(final.contextBits, 0x2044u);
        EXPECT_EQ(league->GetPlayOffStage(), 3);
        // The final ends 1-0, so its home side gets the slot after the automatic places, index 2
        // or 3.
        EXPECT_EQ(league->promotedTeams[k], t[size_t(c.finalHome)]) << c.id;
        EXPECT_TRUE(league->IsSeasonComplete()) << c.id;
        EXPECT_EQ(league->GetLastDate(), CGameDate(16, 5, 2000));
        const CGameDate lastDay(16, 5, 2000), after(17, 5, 2000);
        // The date of the final still belongs to the season; only the day after counts as past the
        // end.
        EXPECT_FALSE(league->IsAfterEnd(&lastDay));
        EXPECT_TRUE(league->IsAfterEnd(&after));
        // Nothing more is played.
        EXPECT_FALSE(league->PlayOffs(CGameDate(16, 5, 2000), true));
    }
}

// --- the season-end exchange -------------------------------------------------------

TEST_F(EnglishSeasonEnd, ExchangeSwapsTheClubsOfNeighboursAndRepairsTheOldFixtures)
{
    // The First Division's third promoted club unknown: the Premier League's
    // 18th and that club stay where they are.
    for (const bool thirdPromotedKnown : {true, false}) {
        CCompetitionRegistry own;
        gRegistry = &own;
        CPremierLeague* premier = RegisterLeagues(own);
        // The Premier League enters its qualified clubs in these three during the first phase, so
        // they must be in the registry before it runs.
        auto* valdoria = new CValdoriaCup;
        auto* trophy = new CValdoriaTrophy;
        auto* interClub = new CInterClubCup;
        own.Adopt(valdoria);
        own.Adopt(trophy);
        own.Adopt(interClub);
        auto& first = *dynamic_cast<CEnglishDivision*>(own.Find(1004));
        auto& second = *dynamic_cast<CEnglishDivision*>(own.Find(1005));
        auto& third = *dynamic_cast<CEnglishDivision*>(own.Find(1006));
        // The results are written straight into the fixtures and no day is run, so the places
        // below are filled by hand and the champions stay 0.
        const std::vector<uint16_t> t = Finish(*premier), f = Finish(first), s = Finish(second), h = Finish(third);
        // The places as the season end leaves them.
        for (int i = 0; i < 3; ++i) {
            premier->relegatedTeams[i] = t[size_t(19 - i)];
            premier->leagueQualifiers[i] = t[size_t(i)];
            premier->trophyPlaces[i] = t[size_t(3 + i)];
            premier->interClubPlaces[i] = t[size_t(6 + i)];
            first.promotedTeams[i] = f[size_t(i)];
            first.relegatedTeams[i] = f[size_t(21 + i)];
            second.promotedTeams[i] = s[size_t(i)];
        }
        premier->holderPlace = t[9];
        // A 0 marks a club not known. Its exchange partner, the 18th of the Premier League, must
        // then not move either, or one league would lose a club and the other hold it twice.
        if (!thirdPromotedKnown)
            first.promotedTeams[2] = 0;
        for (int i = 0; i < 4; ++i) {
            second.relegatedTeams[i] = s[size_t(20 + i)];
            third.promotedTeams[i] = h[size_t(i)];
        }
        // Set so that the stage of 0 expected after the exchange shows a reset and not a value
        // that was never touched.
        second.playOffsSet = 1;
        // The European lists hold clubs already, so the checks count from these sizes and expect
        // the English clubs to be appended.
        const int groupStage = valdoria->groupStageEntrants.count;
        const int secondRound = valdoria->secondRoundEntrants.count;
        const int trophyLeague = trophy->leagueEntrants.count;
        // A copy, because the exchange must leave the match dates as they are and the originals
        // are compared with it afterwards.
        const CLista<CGameDate> dates = premier->matchDates;
        const uint16_t oldHome = premier->matches.items[0].homeTeam, oldAway = premier->matches.items[0].awayTeam;
        // Finds the list positions of the first fixture's two clubs. After the exchange the same
        // positions tell which clubs must play that fixture.
        int oldHomeAt = -1, oldAwayAt = -1;
        for (int i = 0; i < premier->GetTeamCount(); ++i) {
            oldHomeAt = premier->GetTeam(uint32_t(i)) == oldHome ? i : oldHomeAt;
            oldAwayAt = premier->GetTeam(uint32_t(i)) == oldAway ? i : oldAwayAt;
        }

        // All leagues run the first phase before any runs the second. A league reads its
        // neighbours' promoted and relegated clubs, and the second phase clears these, so mixing
        // the phases would lose moves.
        CEnglishLeagueBase* leagues[] = {premier, &first, &second, &third};
        // One token for each league carries what its first phase collected to its second phase.
        void* tokens[4] = {};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(leagues[i]->ExchangeParticipants(0, true, &tokens[i])) << i;
        // The European places are entered; the holder's place is given back.
        ASSERT_EQ(valdoria->groupStageEntrants.count, groupStage + 2);
        EXPECT_EQ(valdoria->groupStageEntrants.items[groupStage], t[0]);
        EXPECT_EQ(valdoria->groupStageEntrants.items[groupStage + 1], t[1]);
        // The first two of the table go to the group stage, but the third has to start in the
        // second round.
        ASSERT_EQ(valdoria->secondRoundEntrants.count, secondRound + 1);
        EXPECT_EQ(valdoria->secondRoundEntrants.items[secondRound], t[2]);
        ASSERT_EQ(trophy->leagueEntrants.count, trophyLeague + 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(trophy->leagueEntrants.items[trophyLeague + i], t[size_t(3 + i)]);
        ASSERT_GT(interClub->secondRoundEntrants.count, 0);
        EXPECT_EQ(interClub->secondRoundEntrants.items[interClub->secondRoundEntrants.count - 1], t[6]);
        ASSERT_GT(interClub->thirdRoundEntrants.count, 0);
        EXPECT_EQ(interClub->thirdRoundEntrants.items[interClub->thirdRoundEntrants.count - 1], t[7]);
        // The first phase uses up the holder's place, while the InterClub places are still there
        // after the second phase.
        EXPECT_EQ(premier->holderPlace, 0);
        // Between the phases the seasons stand unchanged.
        EXPECT_EQ(premier->GetChampion(), 0);
        // The fixtures still name the old clubs at this point, so the other leagues can run their
        // first phase against an intact season.
        EXPECT_TRUE(second.PlaysOnDate(&dates.items[0], second.matches.items[0].homeTeam));
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(leagues[i]->ExchangeParticipants(0, false, &tokens[i])) << i;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(tokens[i], nullptr);
            // The second phase took the token and set it to nullptr. Calling it again without one
            // is refused and does not exchange the clubs back.
            EXPECT_FALSE(leagues[i]->ExchangeParticipants(0, false, &tokens[i])) << i;
        }

        // Each promoted club takes the place of the club it replaces.
        std::vector<uint16_t> premierNext(t.begin(), t.begin() + 17);
        // Pairing by index puts f[0] in the place of the 20th, f[1] in that of the 19th and f[2]
        // in that of the 18th, so the promoted clubs appear in reverse order.
        premierNext.insert(premierNext.end(), {thirdPromotedKnown ? f[2] : t[17], f[1], f[0]});
        // Seen from below, the slots of f[0], f[1] and f[2] take the 20th, 19th and 18th. If the
        // third promoted club is unknown, f[2] keeps its own slot.
        std::vector<uint16_t> firstNext = {t[19], t[18], thirdPromotedKnown ? t[17] : f[2]};
        firstNext.insert(firstNext.end(), f.begin() + 3, f.begin() + 21);
        firstNext.insert(firstNext.end(), {s[0], s[1], s[2]});
        // The Second Division changes at both ends: its top three slots take the First Division's
        // relegated clubs and its last four the Third Division's promoted ones.
        std::vector<uint16_t> secondNext = {f[21], f[22], f[23]};
        secondNext.insert(secondNext.end(), s.begin() + 3, s.begin() + 20);
        secondNext.insert(secondNext.end(), h.begin(), h.begin() + 4);
        // The Third Division only exchanges upwards, so just its first four slots change and 4 +
        // 20 = 24 clubs remain.
        std::vector<uint16_t> thirdNext(s.begin() + 20, s.end());
        thirdNext.insert(thirdNext.end(), h.begin() + 4, h.end());
        const std::vector<uint16_t>* expected[] = {&premierNext, &firstNext, &secondNext, &thirdNext};
        for (int l = 0; l < 4; ++l) {
            CEnglishLeagueBase& league = *leagues[l];
            EXPECT_EQ(std::vector<uint16_t>(league.teams.items, league.teams.items + league.teams.count), *expected[l])
                << l;
            // The table of the new season starts in the order of the club list, so the old final
            // order must be gone.
            EXPECT_EQ(std::vector<uint16_t>(league.tableOrder.items, league.tableOrder.items + league.tableOrder.count),
                      *expected[l]);
            EXPECT_FALSE(league.IsSeasonComplete()) << l;
            EXPECT_EQ(league.GetChampion(), 0) << l;
            EXPECT_EQ(league.GetWeekCount(), l == 0 ? 41 : 40) << l;
            EXPECT_EQ(league.GetFirstDate(), CGameDate(7, 8, 1999)) << l;
            for (int i = 0; i < league.matches.count; ++i) {
                const CMatchRecord& r = league.matches.items[i];
                ASSERT_FALSE(r.played) << l << " " << i;
                ASSERT_EQ(r.homeGoals, 0);
                // Venues have to follow the new home clubs; a venue left as it was would send a
                // match to a club that has changed league.
                ASSERT_EQ(r.venue, r.homeTeam);
                ASSERT_TRUE(league.TakesPart(r.homeTeam) && league.TakesPart(r.awayTeam));
            }
        }
        EXPECT_EQ(premier->GetMatchdayCount(), 38);
        for (int i = 0; i < dates.count; ++i)
            ASSERT_EQ(premier->matchDates.items[i], dates.items[i]) << i;
        // The fixture list keeps its pattern of positions. A newcomer takes over the whole
        // programme of the club whose slot it got, on the same dates.
        EXPECT_EQ(premier->matches.items[0].homeTeam, premierNext[size_t(oldHomeAt)]);
        EXPECT_EQ(premier->matches.items[0].awayTeam, premierNext[size_t(oldAwayAt)]);
        EXPECT_EQ(premier->interClubPlaces[0], t[6]);
        EXPECT_EQ(second.GetPlayOffStage(), 0);
        // Four relegation and four promotion slots must all be 0 again, hence 8. A leftover would
        // move a club in the next exchange.
        for (const CEnglishDivision* d : {&first, &second, &third})
            EXPECT_EQ(std::count(d->relegatedTeams, d->relegatedTeams + 4, 0) + std::count(d->promotedTeams, d->promotedTeams + 4, 0), 8);
        // Every club of the four leagues plays in exactly one of them.
        const std::multiset<uint16_t> clubs = EnglishLeagueClubs();
        // A multiset keeps duplicates and a set does not, so equal sizes mean no club is in two
        // leagues. The total is 20 + 3 * 24 = 92.
        EXPECT_EQ(std::set<uint16_t>(clubs.begin(), clubs.end()).size(), clubs.size());
        EXPECT_EQ(clubs.size(), 92u);
    }
}

TEST_F(EnglishSeasonEnd, ExchangeWantsItsNeighboursRegistered)
{
    auto* premier = new CPremierLeague;
    registry.Adopt(premier);
    auto* third = new CThirdDivision;
    registry.Adopt(third);
    registry.Adopt(new CValdoriaCup);
    registry.Adopt(new CValdoriaTrophy);
    // Holds a non-null value on purpose: a refused first phase has to set the token to nullptr, or
    // a caller could pass a stray pointer to the second phase.
    void* token = &registry; // overwritten
    EXPECT_FALSE(premier->ExchangeParticipants(0, true, &token));
    EXPECT_EQ(token, nullptr);
    // Only the Second Division is missing here. The Third Division has no other neighbour.
    EXPECT_FALSE(third->ExchangeParticipants(0, true, &token));
    EXPECT_EQ(token, nullptr);
    EXPECT_FALSE(third->ExchangeParticipants(0, false, &token));
    EXPECT_TRUE(third->AreTeamsSet());

    // A fixture of a club the league does not hold: the second phase refuses
    // before it replaces anything, and the token stays with the caller.
    registry.Adopt(new CSecondDivision);
    Finish(*third);
    // One known promotion is enough to give the exchange something to do; the other slots stay 0.
    third->promotedTeams[0] = third->teams.items[0];
    ASSERT_TRUE(third->ExchangeParticipants(0, true, &token));
    const std::vector<uint16_t> clubs(third->teams.items, third->teams.items + third->teams.count);
    // Altered between the phases: the first phase has accepted the league, so only the second can
    // notice that this club has no slot to be replaced from.
    third->matches.items[5].homeTeam = 9999;
    EXPECT_FALSE(third->ExchangeParticipants(0, false, &token));
    // A refusal that had already moved clubs would leave half an exchange. The checks below
    // therefore look at the club list, the promoted club and the played results.
    EXPECT_NE(token, nullptr);
    EXPECT_EQ(std::vector<uint16_t>(third->teams.items, third->teams.items + third->teams.count), clubs);
    EXPECT_EQ(third->promotedTeams[0], clubs[0]);
    EXPECT_TRUE(third->matches.items[0].played);
    // The refused second phase did not take the token, so the caller still owns it. It is a void
    // pointer and has to be cast back to its type for the destructor to run.
    delete static_cast<CEnglishExchange*>(token);
}

} // namespace

// --- a whole season --------------------------------------------------------------

namespace {

// Plays a real career season with all competitions, in contrast to the hand-made tables above.
class EnglishSeasonCareer : public SeasonRun {};

TEST_F(EnglishSeasonCareer, TheFirstSeasonEndsCompleteAndTheExchangeMovesThreeThreeAndFourClubs)
{
    StartCareer(1999, 301);
    RunFirstSeason();
    EXPECT_EQ(gCurrentDate.year, 2000);
    const uint32_t ids[] = {1003, 1004, 1005, 1006};
    std::map<uint32_t, std::set<uint16_t>> before, after;
    // Takes a copy of a league's clubs as a set, so the state before the exchange stays available
    // once the league has changed.
    const auto clubsOf = [](uint32_t id) {
        std::set<uint16_t> clubs;
        const CCompetition* league = gRegistry->Find(id);
        for (int i = 0; i < league->GetTeamCount(); ++i)
            clubs.insert(league->GetTeam(uint32_t(i)));
        return clubs;
    };
    for (uint32_t id : ids) {
        auto* league = dynamic_cast<CEnglishLeagueBase*>(gRegistry->Find(id));
        ASSERT_NE(league, nullptr);
        EXPECT_TRUE(league->IsSeasonComplete()) << id;
        EXPECT_NE(league->GetChampion(), 0) << id;
        before[id] = clubsOf(id);
    }
    // Every first phase before every second phase, in the registry's order.
    std::vector<void*> tokens(size_t(gRegistry->Count()), nullptr);
    // The tokens are kept by registry index, so the registry must hold the same competitions in
    // the same order in both loops.
    for (int i = 0; i < gRegistry->Count(); ++i)
        gRegistry->items.items[i]->ExchangeParticipants(0, true, &tokens[size_t(i)]);
    for (int i = 0; i < gRegistry->Count(); ++i)
        gRegistry->items.items[i]->ExchangeParticipants(0, false, &tokens[size_t(i)]);
    for (uint32_t id : ids) {
        after[id] = clubsOf(id);
        EXPECT_FALSE(dynamic_cast<CEnglishLeagueBase*>(gRegistry->Find(id))->IsSeasonComplete()) << id;
    }
    // Counts the clubs two sets share. std::set_intersection needs sorted ranges, which a std::set
    // always gives.
    const auto common = [](const std::set<uint16_t>& a, const std::set<uint16_t>& b) {
        std::set<uint16_t> out;
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
        return out.size();
    };
    // One entry for each pair of neighbouring leagues with the number of clubs that move each way
    // between them.
    const struct {
        uint32_t upper, lower;
        size_t moved;
    } edges[] = {{1003, 1004, 3}, {1004, 1005, 3}, {1005, 1006, 4}};
    for (const auto& e : edges) {
        // Clubs of the upper league now found in the lower one, then the reverse. Equal numbers in
        // both directions keep the league sizes constant.
        EXPECT_EQ(common(before[e.upper], after[e.lower]), e.moved) << e.upper;
        EXPECT_EQ(common(before[e.lower], after[e.upper]), e.moved) << e.upper;
    }
    for (uint32_t id : ids)
        EXPECT_EQ(after[id].size(), before[id].size()) << id;
    // No club may move two levels at once. The counts are unsigned, so a sum of 0 means that each
    // of the four is 0.
    EXPECT_EQ(common(before[1003], after[1005]) + common(before[1004], after[1006]) +
                  common(before[1006], after[1004]) + common(before[1005], after[1003]),
              0u);
}

} // namespace
