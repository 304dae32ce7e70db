/*
 * Checks how the French and German leagues settle their places when the matches are over, and how
 * two levels exchange clubs at the season change. Results are written straight into the match
 * records, so the final order is known in advance and level clubs can be arranged where a decider
 * is wanted. The league is then given the days after its last match, on which it reads the
 * finished cups from the registry, fills its places and plays its deciders. Most tests compare
 * those places with the order that Finish returns, since tie-breaks may rearrange level clubs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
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

namespace {

// Builds finished competitions by setting their fields, without playing them, so that a test can
// choose champions and finalists freely.
class SeasonEnd : public OwnRegistry {
protected:

    // Every match played: the club earlier in the list wins 1-0, except the
    // pairs of places given, which draw both their matches 0-0 and so finish
    // level on points. Answers the final order.
    static std::vector<uint16_t> Finish(CRoundRobinLeague& league, std::vector<std::pair<int, int>> drawn = {})
    {
        // A copy of the list as it stands before any result; a club's index in it is its strength
        // for the whole season.
        std::vector<uint16_t> order(league.teams.items, league.teams.items + league.teams.count);
        const auto rank = [&](uint16_t team) { return int(std::find(order.begin(), order.end(), team) - order.begin()); };
        for (int m = 0; m < league.MatchdayCount(); ++m)
            for (int k = 0; k < league.MatchesPerMatchday(); ++k) {
                CMatchRecord* r = league.Match(m, k);
                const int h = rank(r->homeTeam), a = rank(r->awayTeam);
                // The pair is looked up with the smaller place first, so callers must give {14,
                // 15}; {15, 14} would match nothing.
                const bool draw = std::count(drawn.begin(), drawn.end(), std::make_pair(std::min(h, a), std::max(h, a)));
                // With h = 2 and a = 5 the home side wins 1-0, with the places reversed the away
                // side wins 0-1. A drawn pair beats and loses to the same other clubs, so its two
                // clubs also end with equal goals.
                r->homeGoals = draw ? 0 : uint8_t(h < a);
                r->awayGoals = draw ? 0 : uint8_t(a < h);
                r->played = true;
            }
        // Clubs level on points stand as the table's tie-breaks put them.
        CLista<uint16_t> table;
        // Matchdays count from 0, so the final table is the one at MatchdayCount() - 1.
        league.GetTeamsAtMatchday(&table, league.MatchdayCount() - 1);
        return std::vector<uint16_t>(table.items, table.items + table.count);
    }
    CValdoriaCup* FinishedValdoriaCup(uint16_t champion)
    {
        auto* cup = new CValdoriaCup;
        cup->stage = kValdoriaCupFinished;
        cup->champion = champion;
        registry.Adopt(cup);
        return cup;
    }
    // The cup is not started and has no entrants or rounds; stage, champion and runner-up are all
    // that is filled in.
    template <class Cup> Cup* FinishedNationalCup(uint16_t champion, uint16_t runnerUp)
    {
        auto* cup = new Cup;
        cup->stage = CNationalCup::kFinalPlayed;
        cup->champion = champion;
        cup->runnerUp = runnerUp;
        registry.Adopt(cup);
        return cup;
    }

    // The day on which Division 1, its matches over, is made to settle its places.
    const CGameDate d1End = CGameDate(21, 5, 2000);
};

} // namespace

TEST_F(SeasonEnd, TheTopAndTheBottomOfTheFirstDivisions)
{
    // Places count from 0. A draw between 0 and 1 leaves the title open, one between 14 and 15 the
    // third relegation place.
    struct Case {
        bool german;
        std::vector<std::pair<int, int>> drawn;
        bool titleDecider, relegationDecider;
    };
    const Case cases[] = {{false, {}, false, false}, {true, {{0, 1}}, true, false}, {false, {{14, 15}}, false, true}};
    for (const Case& c : cases) {
        // Each case gets a registry that holds its league alone. gRegistry is pointed back at the
        // fixture's before this one goes out of scope, so that it does not dangle.
        CCompetitionRegistry own;
        gRegistry = &own;
        screens.homes.clear();
        // The deciders and relegated clubs belong to the two typed classes, not to their common
        // base. One of these pointers stays null, and the helpers below pick the other.
        CFirstLevelLeague<CFrenchLeagueBase>* french = nullptr;
        CFirstLevelLeague<CGermanLeagueBase>* german = nullptr;
        CRoundRobinLeague* league = nullptr;
        if (c.german)
            own.Adopt(league = german = new CBundesliga1);
        else
            own.Adopt(league = french = new CDivision1);
        const auto decider = [&](int slot) -> CMatchRecord* {
            return german ? german->deciders[slot].match.get() : french->deciders[slot].match.get();
        };
        const auto relegated = [&](int i) { return german ? german->relegated[i] : french->relegated[i]; };
        const std::vector<uint16_t> t = Finish(*league, c.drawn);
        // Taken before any day is played, because a decider can move the league's last date.
        CGameDate end = league->GetLastDate();
        end.NextDay();
        CGameDate next = end;
        next.NextDay();

        gCurrentDate = end;
        league->PlayDay(&end, true);
        if (c.titleDecider) {
            EXPECT_EQ(league->GetChampion(), 0);
            ASSERT_NE(decider(0), nullptr);
            EXPECT_EQ(decider(0)->homeTeam, t[0]);
            EXPECT_EQ(decider(0)->awayTeam, t[1]);
            const CCompetition* self = league;
            // The title decider is played on the ground of a third club of the same league, so
            // neither side is at home.
            EXPECT_TRUE(self->TakesPart(decider(0)->venue));
            EXPECT_NE(decider(0)->venue, t[0]);
            EXPECT_NE(decider(0)->venue, t[1]);
        } else {
            // Set in the first pass of the day after the last matchday.
            EXPECT_EQ(league->GetChampion(), t[0]);
            EXPECT_EQ(league->GetRunnerUp(), t[1]);
            EXPECT_EQ(screens.homes, std::vector<uint16_t>{t[0]});
        }
        if (c.relegationDecider) {
            // 0 marks a place that is still open. The two certain relegations do not close the
            // third.
            EXPECT_EQ(relegated(2), 0);
            ASSERT_NE(decider(2), nullptr);
            // Here the lower-placed club is named first, unlike in the title decider, where the
            // leader is.
            EXPECT_EQ(decider(2)->homeTeam, t[15]);
            EXPECT_EQ(decider(2)->awayTeam, t[14]);
        } else {
            EXPECT_EQ(relegated(2), t[15]);
        }
        league->PlayDay(&end, false);
        // Holds for the case without a decider too: the registry has no Valdoria Cup and no
        // national cup, whereas a league that finds both finished can have all places decided on
        // this same day.
        EXPECT_FALSE(league->AreAllPlacesDecided());
        Day(*league, next);
        // The decider's result is random, so only the pair is certain, not which of the two is
        // champion.
        EXPECT_EQ(std::set<uint16_t>({league->GetChampion(), league->GetRunnerUp()}),
                  (std::set<uint16_t>{t[0], t[1]}));
        // One entry in all cases: the champion's home is shown once, whether the title came from
        // the table or from a decider.
        EXPECT_EQ(screens.homes, std::vector<uint16_t>{league->GetChampion()});
        EXPECT_EQ(relegated(0), t[17]);
        EXPECT_EQ(relegated(1), t[16]);
        if (c.relegationDecider) {
            EXPECT_TRUE(relegated(2) == t[14] || relegated(2) == t[15]);
        }
        // Once played, a decider is released, so a null match means that nothing is left to play
        // in that slot.
        EXPECT_EQ(decider(0), nullptr);
        EXPECT_EQ(decider(2), nullptr);
        if (german) { // no German cup: the top six go to the league cup
            EXPECT_EQ(std::vector<uint16_t>(german->leagueCup, german->leagueCup + 6),
                      std::vector<uint16_t>(t.begin(), t.begin() + 6));
        }
        gRegistry = &registry;
    }
}

TEST_F(SeasonEnd, ARelegationDeciderHoldsBackTheDecisionOnAllPlaces)
{
    auto* league = new CDivision1;
    registry.Adopt(league);
    const std::vector<uint16_t> t = Finish(*league, {{14, 15}});
    FinishedValdoriaCup(301);
    FinishedNationalCup<CFrenchCup>(t[8], t[9]);
    Day(*league, d1End);
    // The European places are filled on the first day, which shows that the open relegation place
    // alone keeps the answer below at false.
    EXPECT_NE(league->european[2], 0);
    EXPECT_FALSE(league->AreAllPlacesDecided());
    CGameDate next = d1End;
    next.NextDay();
    Day(*league, next);
    EXPECT_TRUE(league->AreAllPlacesDecided());
}

TEST_F(SeasonEnd, EuropeanPlacesFollowTheHolderAndTheCup)
{
    struct Case {
        int holderPlace;            // -1: a holder from abroad
        int cupWinner, cupRunnerUp; // places in the table
        std::vector<int> trophy;    // places of the three Trophy places, -1 the cup winner
    };
    // First case: the holder at place 4 is passed over, so 3 and 5 qualify, and the cup winner
    // takes the third place. Second: both cup finalists are in the top three, so the table
    // supplies 5. Third: only the winner is, so the runner-up at 12 gets the place.
    const Case cases[] = {{4, 10, 11, {3, 5, -1}}, {-1, 0, 1, {3, 4, 5}}, {-1, 2, 12, {3, 4, 12}}};
    for (const Case& c : cases) {
        CCompetitionRegistry own;
        gRegistry = &own;
        auto* league = new CDivision1;
        own.Adopt(league);
        const std::vector<uint16_t> t = Finish(*league);
        auto* valdoria = new CValdoriaCup;
        valdoria->stage = kValdoriaCupFinished;
        // 401 is not a club of this league, so the league must record no holder and pass over
        // nobody.
        valdoria->champion = c.holderPlace >= 0 ? t[size_t(c.holderPlace)] : 401;
        own.Adopt(valdoria);
        auto* cup = new CFrenchCup;
        cup->stage = CNationalCup::kFinalPlayed;
        cup->champion = t[size_t(c.cupWinner)];
        cup->runnerUp = t[size_t(c.cupRunnerUp)];
        own.Adopt(cup);
        Day(*league, d1End);
        EXPECT_EQ(league->holder, c.holderPlace >= 0 ? t[size_t(c.holderPlace)] : 0);
        for (int i = 0; i < 3; ++i) {
            const int place = c.trophy[size_t(i)];
            EXPECT_EQ(league->european[i], place < 0 ? cup->champion : t[size_t(place)]) << i;
            EXPECT_EQ(league->valdoriaCup[i], t[size_t(i)]);
        }
        // With a holder from abroad this set also contains 0, which is why the clubs are first
        // checked to be non-zero.
        std::set<uint16_t> placed = {league->european[0], league->european[1], league->european[2], league->holder};
        for (uint16_t club : {league->interClub[0], league->interClub[1]}) {
            EXPECT_NE(club, 0);
            EXPECT_FALSE(placed.count(club));
            EXPECT_FALSE(std::count(league->valdoriaCup, league->valdoriaCup + 3, club));
        }
        EXPECT_TRUE(league->AreAllPlacesDecided());
        gRegistry = &registry;
    }
}

TEST_F(SeasonEnd, SecondDivisionDecidersComeTheDayAfterTheLastMatchday)
{
    struct Case { bool german; CGameDate last, decider; };
    for (const Case& c : {Case{false, CGameDate(20, 5, 2000), CGameDate(21, 5, 2000)},
                          Case{true, CGameDate(25, 5, 2000), CGameDate(26, 5, 2000)}}) {
        CCompetitionRegistry own;
        gRegistry = &own;
        CRoundRobinLeague* league = nullptr;
        CSecondLevelLeague<CFrenchLeagueBase>* french = nullptr;
        CSecondLevelLeague<CGermanLeagueBase>* german = nullptr;
        if (c.german)
            own.Adopt(league = german = new CBundesliga2);
        else
            own.Adopt(league = french = new CDivision2);
        // Looked up anew at each call, since the match is created on one day and released on the
        // next. The second level keeps its promotion decider in slot 1.
        const auto decider = [&] { return german ? german->deciders[1].match.get() : french->deciders[1].match.get(); };
        const auto deciderDate = [&] { return german ? german->deciders[1].date : french->deciders[1].date; };
        const auto promoted = [&](int i) { return german ? german->promoted[i] : french->promoted[i]; };
        // Places 2 and 3 level: the first two are sure of promotion and the third promotion place
        // is open.
        const std::vector<uint16_t> t = Finish(*league, {{2, 3}});
        ASSERT_EQ(league->GetLastDate(), c.last);
        Day(*league, c.last);
        // All three promotions are held back until the decider is over, even the two already
        // certain, while the champion is named at once.
        EXPECT_EQ(promoted(0), 0);
        EXPECT_EQ(promoted(2), 0);
        EXPECT_FALSE(league->AreAllPlacesDecided());
        EXPECT_EQ(league->GetChampion(), t[0]);
        ASSERT_NE(decider(), nullptr);
        EXPECT_EQ(deciderDate(), c.decider);
        // The decider extends the season by a day; a caller that stopped at the old last date
        // would never play it.
        EXPECT_EQ(league->GetLastDate(), c.decider);
        const CMatchRecord& match = *decider();
        EXPECT_EQ(match.homeTeam, t[2]);
        EXPECT_EQ(match.awayTeam, t[3]);
        EXPECT_TRUE(league->TakesPart(match.venue));
        EXPECT_NE(match.venue, t[2]);
        EXPECT_NE(match.venue, t[3]);
        // The neutral ground must belong to another club of the league and hold at least 25000.
        EXPECT_GE(gTeamTable.FindById(match.venue)->GetStadiumCapacity(), 25000u);
        char name[16];
        EXPECT_STREQ(league->GetRoundName(0, &c.decider, name, sizeof name), "Qualifier");
        Day(*league, c.decider);
        EXPECT_EQ(decider(), nullptr);
        EXPECT_EQ(promoted(0), t[0]);
        EXPECT_EQ(promoted(1), t[1]);
        EXPECT_TRUE(promoted(2) == t[2] || promoted(2) == t[3]);
        EXPECT_TRUE(league->AreAllPlacesDecided());
        gRegistry = &registry;
    }
}

TEST_F(SeasonEnd, TheSeasonChangeExchangesThreeClubsEachWay)
{
    auto* first = new CDivision1;
    auto* second = new CDivision2;
    registry.Adopt(first);
    registry.Adopt(second);
    registry.Adopt(new CValdoriaTrophy);
    FinishedValdoriaCup(301);
    // A finished cup without finalists; only the relegated and promoted clubs matter to this
    // exchange.
    FinishedNationalCup<CFrenchCup>(0, 0);
    const std::vector<uint16_t> top = Finish(*first);
    const std::vector<uint16_t> low = Finish(*second);
    Day(*first, d1End);
    Day(*second, d1End);
    ASSERT_NE(first->relegated[2], 0);
    ASSERT_NE(second->promoted[2], 0);
    // Copied now because the exchange sets these fields back to 0, and the expected lists below
    // still need them.
    const uint16_t down[3] = {first->relegated[0], first->relegated[1], first->relegated[2]};
    const uint16_t up[3] = {second->promoted[0], second->promoted[1], second->promoted[2]};
    std::vector<std::vector<CGameDate>> secondDates = second->dates;

    void* firstToken = nullptr;
    void* secondToken = nullptr;
    // Both leagues go through the first pass before either starts the second, each with its own
    // token, because each level takes in clubs that the other gives up.
    ASSERT_TRUE(first->ExchangeParticipants(0, true, &firstToken));
    ASSERT_TRUE(second->ExchangeParticipants(0, true, &secondToken));
    ASSERT_TRUE(first->ExchangeParticipants(0, false, &firstToken));
    ASSERT_TRUE(second->ExchangeParticipants(0, false, &secondToken));
    EXPECT_EQ(firstToken, nullptr);
    EXPECT_EQ(secondToken, nullptr);

    // The second level: the first level's relegated, its third first, then
    // its own clubs from fourth place down.
    std::vector<uint16_t> expected = {down[2], down[1], down[0]};
    expected.insert(expected.end(), low.begin() + 3, low.end());
    EXPECT_EQ(std::vector<uint16_t>(second->teams.items, second->teams.items + second->teams.count), expected);
    // The first level: the promoted clubs take the last three places.
    std::vector<uint16_t> expectedTop(top.begin(), top.end() - 3);
    expectedTop.insert(expectedTop.end(), {up[0], up[1], up[2]});
    EXPECT_EQ(std::vector<uint16_t>(first->teams.items, first->teams.items + first->teams.count), expectedTop);
    EXPECT_EQ(first->GetChampion(), 0);
    EXPECT_EQ(first->relegated[0], 0);
    EXPECT_EQ(second->promoted[0], 0);

    for (CRoundRobinLeague* league : {static_cast<CRoundRobinLeague*>(first), static_cast<CRoundRobinLeague*>(second)}) {
        // Keyed by the smaller id first, so that both meetings of two clubs count under one key
        // whichever is at home.
        std::map<std::pair<uint16_t, uint16_t>, int> meetings;
        for (int m = 0; m < league->MatchdayCount(); ++m)
            for (int k = 0; k < league->MatchesPerMatchday(); ++k) {
                const CMatchRecord* r = league->Match(m, k);
                EXPECT_FALSE(r->played);
                EXPECT_EQ(r->venue, r->homeTeam);
                EXPECT_TRUE(league->TakesPart(r->homeTeam) && league->TakesPart(r->awayTeam));
                ++meetings[{std::min(r->homeTeam, r->awayTeam), std::max(r->homeTeam, r->awayTeam)}];
            }
        const int n = league->GetTeamCount();
        // All pairs must occur: 18 clubs give 18 * 17 / 2 = 153 and 20 clubs give 190. At two
        // meetings each that is 306 and 380 matches.
        EXPECT_EQ(meetings.size(), size_t(n * (n - 1) / 2));
        for (const auto& [pair, count] : meetings)
            EXPECT_EQ(count, 2) << pair.first << " " << pair.second;
    }
    // New clubs enter the second level's fixtures, but its calendar must stay exactly as it was.
    EXPECT_EQ(second->dates, secondDates);
}
