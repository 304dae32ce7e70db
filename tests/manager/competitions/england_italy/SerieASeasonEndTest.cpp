/*
 * Plays an eighteen-club Serie A to its end on ranked results and checks what follows: title,
 * relegation, European places, play-offs and the exchange of clubs for the next season. The
 * fixture adopts leagues and cups into the registry and finishes the matches; the season-end tests
 * then step Serie A through single days. Order matters: the title is judged the day after the last
 * matchday, European places come once both cups are over, and the exchange needs its first pass
 * before its second. The last test judges clubs by position with no match played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ItalianWorld.h"
#include "manager/competitions/england_italy/ItalianCup.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"

namespace {

// The last matchday is 14 May 2000, so 15 May is the day on which the tests expect the final table
// to be judged.
const CGameDate kDayAfter(15, 5, 2000);
const CGameDate kPlayOffDay(16, 5, 2000);

class SerieASeasonEnd : public ItalianWorld {
protected:
    // Serie A in the registry (its play-offs draw their ground from it),
    // every match played by the ranking; the final table comes back.
    CSerieA& PlayedSerieA(const std::vector<int>& strength, std::vector<uint16_t>& order, std::vector<int>& points)
    {
        auto* a = new CSerieA();
        gRegistry->Adopt(a);
        // Eighteen clubs meet home and away, which makes 2 x 17 = 34 matchdays. Two clubs of equal
        // strength draw both their meetings and have the same results against everyone else, so
        // they finish level on points.
        RankedResults(*a, strength, 34);
        EXPECT_TRUE(a->GetFinalTable(order, points));
        return *a;
    }
    // Serie B and the European cups registered beside Serie A, whose season
    // is then decided: the state its exchange starts from.
    CSerieB& DecidedBesideSerieB(CSerieA& a)
    {
        auto* b = new CSerieB();
        gRegistry->Adopt(b);
        gRegistry->Adopt(new CValdoriaCup());
        gRegistry->Adopt(new CValdoriaTrophy());
        PlayDay(a, kDayAfter);
        return *b;
    }
    static std::string Status(CCompetition& league)
    {
        char text[64] = "";
        league.AppendStatus(text, 0, 0);
        return text;
    }
    static void ExpectNeutralGround(const CMatchRecord& match)
    {
        EXPECT_NE(match.venue, match.homeTeam);
        EXPECT_NE(match.venue, match.awayTeam);
        const CTeam* ground = gTeamTable.FindById(match.venue);
        // The pointer is used on the next line, so a null has to end the helper here; it ends the
        // helper only, not the calling test.
        ASSERT_NE(ground, nullptr);
        EXPECT_GE(ground->GetStadiumCapacity(), 40000u);
    }
};

} // namespace

TEST_F(SerieASeasonEnd, TitleAndRelegationAreDecidedTheDayAfterTheLastMatchdayOrByAPlayOff)
{
    struct Case {
        const char* what;
        std::initializer_list<int> level; // places level on points with the one above
        int playOff;                      // the slot of the play-off, -1 none
        int home, away;                   // its clubs' places
    };
    // Places count from 0, so {1} makes strengths 18, 18, 16, 15 and so on: 1st and 2nd are level.
    // {1, 2} copies downwards in turn and gives 18, 18, 18, 15, and the play-off still takes only
    // the first two. In the relegation case the lower club, place 14, is the home side.
    const Case cases[] = {
        {"all apart", {}, -1, 0, 0},
        {"1st and 2nd level", {1}, CSerieA::kTitlePlayOff, 0, 1},
        {"1st, 2nd and 3rd level", {1, 2}, CSerieA::kTitlePlayOff, 0, 1},
        {"2nd and 3rd level", {2}, CSerieA::kTitlePlayOff, 1, 2},
        {"14th and 15th level", {14}, CSerieA::kRelegationPlayOff, 14, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gRegistry->Clear();
        std::vector<uint16_t> order;
        std::vector<int> points;
        CSerieA& a = PlayedSerieA(Ranking(18, c.level), order, points);
        PlayDay(a, kDayAfter);
        const bool title = c.playOff == CSerieA::kTitlePlayOff;
        // With 2nd and 3rd level the home side is place 1 and the champion is already known; only
        // the runner-up is open. An undecided place reads 0 until the play-off is over.
        const bool secondOnly = title && c.home == 1;
        EXPECT_EQ(a.champion, title && !secondOnly ? 0 : order[0]);
        EXPECT_EQ(a.runnerUp, title ? 0 : order[1]);
        EXPECT_EQ(a.europeanCupPlaces[2], order[2]);
        EXPECT_EQ(a.europeanCupPlaces[3], order[3]);
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(a.deciders[slot].match != nullptr, slot == c.playOff) << slot;
        if (c.playOff < 0) {
            EXPECT_EQ(a.europeanCupPlaces[0], order[0]);
            EXPECT_EQ(a.europeanCupPlaces[1], order[1]);
            // The list runs from the bottom up: relegated[0] is the last club, order[17], and
            // relegated[3] is order[14]. That is why the relegation play-off below settles only
            // relegated[3].
            EXPECT_EQ(std::vector<uint16_t>(a.relegated, a.relegated + 4),
                      (std::vector<uint16_t>{order[17], order[16], order[15], order[14]}));
            EXPECT_EQ(a.titleDecided, 1);
            EXPECT_EQ(a.trophyPlacesLeft, 4);
            continue;
        }
        const CSerieA::Decider& d = a.deciders[c.playOff];
        EXPECT_EQ(d.date, kPlayOffDay);
        EXPECT_EQ(d.match->homeTeam, order[size_t(c.home)]);
        EXPECT_EQ(d.match->awayTeam, order[size_t(c.away)]);
        EXPECT_TRUE(d.match->decidingMatch && d.match->extraTimeAllowed);
        ExpectNeutralGround(*d.match);
        EXPECT_EQ(a.GetLastDate(), kPlayOffDay);
        char name[16];
        EXPECT_STREQ(a.GetRoundName(0, &kPlayOffDay, name, sizeof name), "Qualifier");
        // The ids are copied because d.match is null after the second pass, when the outcome is
        // still to be compared with both clubs.
        const uint16_t home = d.match->homeTeam, away = d.match->awayTeam;

        // The two passes are run by hand, not through the PlayDay helper, so that the match can be
        // looked at between them. gCurrentCompetition is therefore set and reset here.
        gCurrentCompetition = &a;
        ASSERT_TRUE(a.PlayDay(&kPlayOffDay, true));
        ASSERT_NE(a.deciders[c.playOff].match, nullptr);
        const CMatchRecord& match = *a.deciders[c.playOff].match;
        EXPECT_EQ(match.gateParameter1, 100);
        EXPECT_EQ(match.occupancyOverride, 100);
        // Both bits, 0x40 and 0x08, must be set; comparing with zero would miss one of them
        // lacking.
        EXPECT_EQ(match.contextBits & 0x48u, 0x48u);
        ASSERT_TRUE(a.PlayDay(&kPlayOffDay, false));
        gCurrentCompetition = nullptr;
        EXPECT_EQ(a.deciders[c.playOff].match, nullptr);
        EXPECT_EQ(Status(a), title ? " DESEMPATE_CAMP" : " DESEMPATE_DESCENSO");
        if (title && !secondOnly) {
            // The loser of 1st v 2nd is runner-up, whoever was third.
            EXPECT_TRUE((a.champion == home && a.runnerUp == away) || (a.champion == away && a.runnerUp == home));
            EXPECT_EQ(a.europeanCupPlaces[0], a.champion);
            EXPECT_EQ(a.europeanCupPlaces[1], a.runnerUp);
        } else if (secondOnly) {
            EXPECT_EQ(a.champion, order[0]);
            EXPECT_TRUE(a.runnerUp == home || a.runnerUp == away);
        } else {
            EXPECT_TRUE(a.relegated[3] == home || a.relegated[3] == away);
            EXPECT_EQ(a.relegated[0], order[17]);
            EXPECT_EQ(a.relegated[2], order[15]);
        }
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(a.deciders[slot].match, nullptr) << slot;
        // A quiet day after: no play-off tag.
        PlayDay(a, CGameDate(17, 5, 2000));
        EXPECT_EQ(Status(a).find("DESEMPATE"), std::string::npos);
    }
}

// Places are handed out in turn: four for the European Cup, the holder's own, then Trophy and
// inter-club places, passing over clubs that already have one.
TEST_F(SerieASeasonEnd, EuropeanPlacesWaitForBothCupsThenFollowTheTable)
{
    struct Case {
        const char* what;
        uint16_t holderPlace;                    // 99: a club of another country
        int cupWinner, cupRunnerUp;              // places of the table
        int trophy[3];                           // places of Trophy places 0-2
        int interClub0, interClub1;
    };
    // With a foreign holder and the cup winner 13th, places 0-3 go to the European Cup, 4 and 5 to
    // the Trophy, the winner at 12 takes the third Trophy place, and 6 and 7 come next. In the
    // first case the winner is already placed, so the runner-up at 9 takes it; in the last both
    // are, so it falls to place 6.
    const Case cases[] = {
        // The holder takes its own place; the winner is among the four.
        {"Italian holder 5th, cup winner in the top four", 4, 0, 9, {5, 6, 9}, 7, 8},
        {"foreign holder, cup winner 13th", 99, 12, 13, {4, 5, 12}, 6, 7},
        {"both finalists placed", 99, 1, 4, {4, 5, 6}, 7, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gRegistry->Clear();
        std::vector<uint16_t> order;
        std::vector<int> points;
        CSerieA& a = PlayedSerieA(Ranking(18, {}), order, points);
        auto* cup = new CItalianCup();
        auto* valdoria = new CValdoriaCup();
        gRegistry->Adopt(cup);
        gRegistry->Adopt(valdoria);
        PlayDay(a, kDayAfter);
        ASSERT_EQ(a.champion, order[0]);
        EXPECT_EQ(a.trophyPlaces[0], 0);
        // Both cups over: the next day's first pass assigns the places.
        cup->round = CItalianCup::kFinished;
        cup->champion = order[size_t(c.cupWinner)];
        cup->runnerUp = order[size_t(c.cupRunnerUp)];
        valdoria->stage = kValdoriaCupFinished;
        // Club 301 is not in this table, so holderPlace must stay 0; place 99 is never used as an
        // index.
        valdoria->champion = c.holderPlace == 99 ? 301 : order[c.holderPlace];
        PlayDay(a, kPlayOffDay);
        EXPECT_EQ(a.holderPlace, c.holderPlace == 99 ? 0 : order[c.holderPlace]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(a.europeanCupPlaces[i], order[size_t(i)]) << i;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(a.trophyPlaces[i], order[size_t(c.trophy[i])]) << i;
        EXPECT_NE(a.trophyPlaces[3], 0);
        EXPECT_EQ(a.interClubPlaces[0], order[size_t(c.interClub0)]);
        EXPECT_EQ(a.interClubPlaces[1], order[size_t(c.interClub1)]);
        EXPECT_EQ(a.europeanPlacesAssigned, 1);
        EXPECT_TRUE(a.AreAllPlacesDecided());
    }
}

// Place 8 is made as strong as place 7, so 8th and 9th finish level. Both cup finalists are in the
// top four and the holder is foreign.
TEST_F(SerieASeasonEnd, ALastTrophyPlaceFilledByTheAssignmentDropsItsPlayOff)
{
    std::vector<uint16_t> order;
    std::vector<int> points;
    // The clubs that would meet for the last Trophy place are level.
    CSerieA& a = PlayedSerieA(Ranking(18, {8}), order, points);
    auto* cup = new CItalianCup();
    auto* valdoria = new CValdoriaCup();
    gRegistry->Adopt(cup);
    gRegistry->Adopt(valdoria);
    PlayDay(a, kDayAfter);
    cup->round = CItalianCup::kFinished;
    cup->champion = order[0];
    cup->runnerUp = order[1];
    valdoria->stage = kValdoriaCupFinished;
    valdoria->champion = 301;
    PlayDay(a, kPlayOffDay);
    EXPECT_EQ(a.deciders[CSerieA::kTrophyPlayOff].match, nullptr);
    EXPECT_TRUE(a.AreAllPlacesDecided());
    EXPECT_EQ(a.GetLastDate(), CGameDate(14, 5, 2000));
}

TEST_F(SerieASeasonEnd, TheNewSeasonTakesSerieBsPromotedClubsInTheRelegatedClubsPlaces)
{
    std::vector<uint16_t> order;
    std::vector<int> points;
    CSerieA& a = PlayedSerieA(Ranking(18, {}), order, points);
    CSerieB& b = DecidedBesideSerieB(a);
    const uint16_t promoted[4] = {222, 223, 229, 230};
    // Serie B's season is not played; its promoted list is written directly, in the order that
    // pairs promoted[i] with relegated[i].
    std::memcpy(b.promoted, promoted, sizeof promoted);
    const std::vector<uint16_t> oldNames(a.alphabetical.items, a.alphabetical.items + 18);
    const uint16_t oldHome = a.Match(0, 0)->homeTeam, oldAway = a.Match(0, 0)->awayTeam;

    // The exchange takes two calls that share the token: the first creates it, the second uses it
    // up and sets it to null. A second pass with a null token is refused.
    void* token = nullptr;
    ASSERT_TRUE(a.ExchangeParticipants(0, true, &token));
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(a.holderPlace, 0);
    ASSERT_TRUE(a.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(token, nullptr);
    EXPECT_FALSE(a.ExchangeParticipants(0, false, &token));
    std::vector<uint16_t> expected(order.begin(), order.begin() + 14);
    expected.insert(expected.end(), promoted, promoted + 4);
    EXPECT_EQ(std::vector<uint16_t>(a.teams.items, a.teams.items + a.teams.count), expected);
    EXPECT_EQ(a.champion, 0);
    EXPECT_EQ(a.relegated[0], 0);
    EXPECT_EQ(a.titleDecided, 0);
    // The calendar keeps its pattern by index: the club that now plays this match is the one whose
    // index in the new team list equals the old club's index in the old alphabetical list.
    EXPECT_EQ(a.Match(0, 0)->homeTeam, expected[size_t(IndexIn(oldNames, oldHome))]);
    EXPECT_EQ(a.Match(0, 0)->awayTeam, expected[size_t(IndexIn(oldNames, oldAway))]);
    EXPECT_FALSE(a.Match(0, 0)->played);
    EXPECT_EQ(*a.MatchDate(0, 0), CGameDate(29, 8, 1999));
    EXPECT_FALSE(a.AreAllPlacesDecided());
}

TEST_F(SerieASeasonEnd, APromotedPlaceOfZeroKeepsItsRelegatedClub)
{
    std::vector<uint16_t> order;
    std::vector<int> points;
    CSerieA& a = PlayedSerieA(Ranking(18, {}), order, points);
    CSerieB& b = DecidedBesideSerieB(a);
    // promoted[2] is 0, so relegated[2] has no replacement and stays, at place 14 + 2 = 16 of the
    // new list.
    const uint16_t promoted[4] = {222, 223, 0, 230};
    std::memcpy(b.promoted, promoted, sizeof promoted);
    void* token = nullptr;
    ASSERT_TRUE(a.ExchangeParticipants(0, true, &token));
    ASSERT_TRUE(a.ExchangeParticipants(0, false, &token));
    // relegated[2] is the third to last, order[15].
    EXPECT_EQ(std::vector<uint16_t>(a.teams.items + 14, a.teams.items + 18),
              (std::vector<uint16_t>{222, 223, order[15], 230}));
}

TEST_F(SerieASeasonEnd, ASerieC1GroupsNewSeasonPutsSerieBsRelegatedClubsFirst)
{
    CSerieC1 c1;
    CSerieC1Group& g = *c1.Group(0);
    RankedResults(g, Ranking(18, {}), 34);
    std::vector<uint16_t> order;
    std::vector<int> points;
    ASSERT_TRUE(g.GetFinalTable(order, points));
    const CGameDate firstMatch = *g.MatchDate(0, 0);
    // A group whose promoted clubs are not both known keeps its season.
    void* token = nullptr;
    EXPECT_FALSE(g.ExchangeParticipants(0, true, &token));
    EXPECT_EQ(token, nullptr);
    EXPECT_FALSE(g.ExchangeParticipants(0, false, &token));
    // The play-off winner placed 5th.
    g.groupWinner = order[0];
    g.playOffWinner = order[4];
    g.incomingTeams[0] = 229;
    g.incomingTeams[1] = 230;
    g.firstLegDate = CGameDate(22, 5, 2000);
    ASSERT_TRUE(g.ExchangeParticipants(0, true, &token));
    ASSERT_TRUE(g.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(token, nullptr);
    EXPECT_FALSE(g.ExchangeParticipants(0, false, &token));
    // The incoming clubs go in front in reverse order, 230 then 229. The group winner order[0] and
    // the play-off winner order[4] leave, so the list is again 2 + 3 + 13 = 18 clubs.
    std::vector<uint16_t> expected = {230, 229, order[1], order[2], order[3]};
    expected.insert(expected.end(), order.begin() + 5, order.end());
    EXPECT_EQ(std::vector<uint16_t>(g.teams.items, g.teams.items + g.teams.count), expected);
    EXPECT_EQ(g.groupWinner, 0);
    EXPECT_EQ(g.incomingTeams[1], 0);
    EXPECT_EQ(g.topFive[0], 0);
    EXPECT_FALSE(g.firstLegDate.IsValid());
    EXPECT_EQ(g.GetPlayOffStage(), 0);
    EXPECT_EQ(*g.MatchDate(0, 0), firstMatch);
    EXPECT_FALSE(g.Match(0, 0)->played);
}

// Before its places are decided Serie A judges a club's objective by its
// table position alone, by the club's band.
TEST_F(SerieASeasonEnd, ObjectivesDuringTheSeasonFollowThePosition)
{
    // The option is global, so its value is put back at the end for the tests that follow.
    const uint8_t savedFull = optFullLeagues;
    optFullLeagues = 1;
    auto* a = new CSerieA();
    gRegistry->Adopt(a);
    ASSERT_FALSE(a->AreAllPlacesDecided());
    const auto at = [&](int position) {
        for (int i = 0; i < a->GetTeamCount(); ++i) {
            const uint16_t id = a->GetTeam(uint32_t(i));
            if (a->GetTeamPosition(id) == position)
                return gTeamTable.FindById(id);
        }
        return static_cast<CTeam*>(nullptr);
    };
    struct Case {
        uint32_t band;
        int position;
        bool met, acceptable;
    };
    // The limits are tried on both sides: band 0 is met at position 0 and acceptable to 3, band 1
    // at 5 and to 8, band 2 at 11 and to 15. Band 3 is acceptable down to 17, the last place, so
    // it has no failing case.
    const Case cases[] = {
        {0, 0, true, true},   {0, 1, false, true},  {0, 3, false, true},   {0, 4, false, false},
        {1, 5, true, true},   {1, 6, false, true},  {1, 8, false, true},   {1, 9, false, false},
        {2, 11, true, true},  {2, 12, false, true}, {2, 15, false, true},  {2, 16, false, false},
        {3, 15, true, true},  {3, 16, false, true}, {3, 17, false, true},
    };
    for (const Case& c : cases) {
        CTeam* team = at(c.position);
        ASSERT_NE(team, nullptr) << c.position;
        // The club record belongs to the shared team table, so the fields a case touches are saved
        // first and restored after the checks.
        const uint32_t level = team->clubLevel, league = team->leagueId;
        const uint8_t inLeague = team->inLeague;
        team->AssignLeague();
        ASSERT_EQ(team->leagueId, 1007u);
        team->clubLevel = c.band;
        EXPECT_EQ(team->IsLeagueObjectiveMet(), c.met) << "band " << c.band << " position " << c.position;
        EXPECT_EQ(a->IsObjectiveAcceptable(static_cast<uint16_t>(team->id)), c.acceptable)
            << "band " << c.band << " position " << c.position;
        team->clubLevel = level;
        team->leagueId = league;
        team->inLeague = inLeague;
    }
    optFullLeagues = savedFull;
}
