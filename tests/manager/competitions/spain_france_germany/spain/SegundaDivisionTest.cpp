/*
 * Follows CSegundaDivision through a season of 22 clubs: fixtures, matchdays, the decision of who
 * goes up and down, objectives, dismissals and saving. Matches are played either by PlayDay, whose
 * true pass comes before its false pass for a date, or by filling in results in list order. The
 * season's end is a joint decision: the league finds the Primera through the registry, waits until
 * its places are settled, and then weighs the links between clubs of both divisions. Tests that
 * change the screen option, club levels or the manager list put them back at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "support/SectionRoundTrip.h"
#include "SpanishLeagueSuite.h"
#include "tools/world/HeadlessCareer.h"

namespace {

using Pair = std::pair<uint16_t, uint16_t>;

class Segunda : public SpanishLeagueSuite {};

std::vector<Pair> Day(CSegundaDivision& league, int matchday)
{
    std::vector<Pair> pairs;
    for (int k = 0; k < league.MatchesPerMatchday(); ++k)
        pairs.emplace_back(league.Match(matchday, k)->homeTeam, league.Match(matchday, k)->awayTeam);
    return pairs;
}

std::string Status(CSegundaDivision& league)
{
    char text[64] = "";
    league.AppendStatus(text, 0, 0);
    return text;
}

} // namespace

TEST_F(Segunda, SwapInWithoutAFileBuildsTheSeasonFromTheFirstMatchday)
{
    CSegundaDivision league;
    ASSERT_TRUE(league.SwapIn());
    EXPECT_EQ(Day(league, 0), (std::vector<Pair>{{31, 37}, {13, 30}, {38, 64}, {22, 36}, {16, 55}, {43, 10},
                                                 {67, 14}, {20, 86}, {23, 24}, {35, 29}, {40, 133}}));
    ASSERT_EQ(league.MatchdayCount(), 42);
    // The pairs are ordered, so home and away meetings count separately. 22 x 21 = 462 different
    // pairs equals 42 x 11 matches, so no fixture is repeated. With all 22 clubs in each round and
    // 21 home games per club, this is a full double round.
    std::set<Pair> meetings;
    std::map<uint16_t, int> homeGames;
    for (int m = 0; m < 42; ++m) {
        std::set<uint16_t> playing;
        for (const Pair& p : Day(league, m)) {
            meetings.insert(p);
            ++homeGames[p.first];
            playing.insert(p.first);
            playing.insert(p.second);
        }
        EXPECT_EQ(playing.size(), 22u) << m;
    }
    EXPECT_EQ(meetings.size(), 462u);
    for (const auto& [club, count] : homeGames)
        EXPECT_EQ(count, 21) << club;
    EXPECT_EQ(*league.MatchDate(19, 0), CGameDate(5, 1, 2000));

    char name[16] = {};
    const CGameDate week9(13, 10, 1999), last(4, 6, 2000), playOff(5, 6, 2000);
    EXPECT_STREQ(league.GetRoundName(0, &week9, name, sizeof(name)), "Week 9");
    EXPECT_EQ(league.GetRoundName(0, &playOff, name, sizeof(name)), nullptr);
    EXPECT_TRUE(league.IsMatchDate(playOff));
    CMatchRecord* match = nullptr;
    ASSERT_TRUE(league.FindTeamMatch(&match, &last, 133, name, sizeof(name)));
    CMatchRecord* expected = nullptr;
    for (int k = 0; k < 11; ++k)
        if (league.Match(41, k)->homeTeam == 133 || league.Match(41, k)->awayTeam == 133)
            expected = league.Match(41, k);
    EXPECT_EQ(match, expected);
    EXPECT_STREQ(name, "Round 42");
    // "Round 42" has eight characters and needs nine bytes with its terminator. A buffer of 8
    // makes the search fail and not return a shortened name.
    EXPECT_FALSE(league.FindTeamMatch(&match, &last, 133, name, 8));

    // A fixture moved off its matchday's date is played on its own date only;
    // the rest of the matchday keeps the old one.
    int moved = -1;
    for (int k = 0; k < 11; ++k)
        if (league.Match(41, k) == expected)
            moved = k;
    ASSERT_GE(moved, 0);
    const CGameDate aside(7, 6, 2000);
    *league.MatchDate(41, moved) = aside;
    const uint16_t opponent = expected->homeTeam == 133 ? expected->awayTeam : expected->homeTeam;
    // A club from an unmoved fixture is needed: the last fixture serves, or the one before it when
    // the last is the one moved.
    const uint16_t other = league.Match(41, moved == 10 ? 9 : 10)->awayTeam;
    EXPECT_TRUE(league.PlaysOnDate(&aside, 133));
    EXPECT_TRUE(league.PlaysOnDate(&aside, opponent));
    EXPECT_FALSE(league.PlaysOnDate(&aside, other));
    EXPECT_FALSE(league.PlaysOnDate(&last, 133));
    EXPECT_TRUE(league.PlaysOnDate(&last, other));

    // An odd number of clubs cannot be paired off in each round. The refusal must leave the
    // current clubs and fixtures as they were.
    const uint16_t odd[21] = {};
    EXPECT_FALSE(league.SetTeams(21, odd));
    EXPECT_EQ(league.GetTeamCount(), 22);
    EXPECT_EQ(league.GetTeam(0), 133);
    EXPECT_EQ(Day(league, 0)[0], Pair(31, 37));
}

TEST_F(Segunda, TheStatusTagNamesTheMatchdayOnlyWhilePlaying)
{
    CSegundaDivision league;
    ASSERT_TRUE(league.SwapIn());
    struct Case {
        CGameDate date;
        const char* tag;
    };
    // The date without a match comes last, so it has to clear the tag left by the final round.
    // JORNADA carries the round number, and JORFIN takes its place for round 42.
    const Case cases[] = {{CGameDate(13, 10, 1999), " JORNADA = 9"}, {CGameDate(4, 6, 2000), " JORFIN = 42"},
                          {CGameDate(14, 10, 1999), ""}};
    for (const Case& c : cases) {
        league.PlayDay(&c.date, true);
        league.PlayDay(&c.date, false);
        EXPECT_EQ(Status(league), c.tag);
    }
    for (int k = 0; k < 11; ++k)
        EXPECT_TRUE(league.Match(8, k)->played);
}

TEST_F(Segunda, TheSeasonEndFollowsTheLinksWithThePrimera)
{
    // Nothing played in the Primera: its final table is its list order.
    const uint16_t p17 = kPrimeraClubs[16], p18 = kPrimeraClubs[17], p19 = kPrimeraClubs[18],
                   p20 = kPrimeraClubs[19];

    struct Case {
        const char* what;
        std::vector<Pair> links;
        uint16_t promoted[3];
        uint16_t playOff;
        // A club linked with one of the Primera's last two is put at the front of this list and
        // displaces an entry: 22 replaces 37, and with two forced clubs 22 and 86 replace 37 and
        // 64. The club linked with the 20th comes first, whatever the order of the links.
        uint16_t relegated[4];
        std::vector<std::string> messages;
        uint8_t screenInfo = 1;
    };
    // Without links the first three go up, the fourth goes to the play-off and the last four go
    // down. In the second case 133 is linked with a Primera club above the bottom four, so it is
    // passed over and the others move up one place: 10, 38 and 40, then 36 for the play-off. A
    // link with the 17th does not block promotion.
    const Case cases[] = {
        {"no links", {}, {133, 10, 38}, 40, {37, 64, 67, 55}, {}},
        {"champion linked above the bottom four", {{133, 1}}, {10, 38, 40}, 36, {37, 64, 67, 55}, {}},
        {"linked with the bottom four only", {{133, p17}}, {133, 10, 38}, 40, {37, 64, 67, 55}, {}},
        {"mid-table club linked with the 20th", {{22, p20}}, {133, 10, 38}, 40, {22, 64, 67, 55}, {"22 v 21"}},
        {"two forced clubs", {{86, p19}, {22, p20}}, {133, 10, 38}, 40, {22, 86, 67, 55}, {"22 v 21", "86 v 6"}},
        // Without the screen information the box is not shown.
        {"forced, screen information off", {{22, p20}}, {133, 10, 38}, 40, {22, 64, 67, 55}, {}, 0},
    };
    const uint8_t screenInfo = optScreenInfo;
    for (const Case& c : cases) {
        optScreenInfo = c.screenInfo;
        // Links and registry entries outlive a case, so both are cleared before each one;
        // otherwise an earlier link or league would change the outcome.
        UnlinkSpain();
        for (const Pair& link : c.links)
            Link(link.first, link.second);
        screens.messages.clear();
        registry.DestroyAll();
        auto* primera = new CPrimeraDivision;
        registry.Adopt(primera);
        ASSERT_TRUE(primera->SwapIn());
        auto* league = new CSegundaDivision;
        registry.Adopt(league);
        ASSERT_TRUE(league->SwapIn());
        PlayInListOrder(*league);
        // 5 June is the day after the last round. The date is used twice: the first call finds the
        // Primera unsettled and decides nothing, and the second, once its places are filled in by
        // hand, makes the whole decision.
        const CGameDate after(5, 6, 2000);
        // The Primera has not decided its places: nothing is decided here.
        EXPECT_FALSE(league->PlayDay(&after, true)) << c.what;
        EXPECT_EQ(league->GetChampion(), 0) << c.what;
        primera->champion = 1;
        primera->runnerUp = 4;
        primera->seventeenth = p17;
        primera->eighteenth = p18;
        for (int k = 0; k < 4; ++k)
            primera->europeanPlaces[k] = kPrimeraClubs[4 + k];
        ASSERT_TRUE(primera->AreAllPlacesDecided());
        league->PlayDay(&after, true);
        // Being passed over for promotion does not alter the finishing order, so 133 stays
        // champion in every case.
        EXPECT_EQ(league->GetChampion(), 133) << c.what;
        EXPECT_EQ(league->GetRunnerUp(), 10) << c.what;
        EXPECT_EQ(std::vector<uint16_t>(league->promoted, league->promoted + 3),
                  std::vector<uint16_t>(c.promoted, c.promoted + 3))
            << c.what;
        EXPECT_EQ(league->thirdPromoted, c.promoted[2]) << c.what;
        EXPECT_EQ(league->playOffClub, c.playOff) << c.what;
        EXPECT_EQ(std::vector<uint16_t>(league->relegated, league->relegated + 4),
                  std::vector<uint16_t>(c.relegated, c.relegated + 4))
            << c.what;
        EXPECT_TRUE(league->IsSeasonResultComplete()) << c.what;
        uint16_t a = 0, b = 0;
        primera->GetRelegated(a, b);
        EXPECT_EQ(Pair(a, b), Pair(p20, p19)) << c.what;
        // The Primera supplies its 18th club and gets the opponent from the Segunda, so the pair
        // follows the choice made above.
        primera->GetPlayOffPair(a, b);
        EXPECT_EQ(Pair(a, b), Pair(p18, c.playOff)) << c.what;
        ASSERT_EQ(screens.messages.size(), c.messages.size()) << c.what;
        for (size_t i = 0; i < c.messages.size(); ++i) {
            // stoi stops at the first character that cannot belong to the number: "22 v 21" gives
            // 22, the club forced down, and the text two places after the v gives 21, the club
            // coming in.
            const uint16_t forced = uint16_t(std::stoi(c.messages[i]));
            const uint16_t entering = uint16_t(std::stoi(c.messages[i].substr(c.messages[i].find('v') + 2)));
            EXPECT_EQ(screens.messages[i], std::string(gTeamTable.FindById(forced)->name) +
                                               " have been relegated as " + gTeamTable.FindById(entering)->name +
                                               " have entered this division.")
                << c.what;
        }
    }
    optScreenInfo = screenInfo;
}

TEST_F(Segunda, AForcedClubsHumanManagerLeavesIt)
{
    auto* primera = new CPrimeraDivision;
    registry.Adopt(primera);
    ASSERT_TRUE(primera->SwapIn());
    UnlinkSpain();
    Link(22, kPrimeraClubs[19]);
    primera->champion = 1;
    primera->runnerUp = 4;
    primera->seventeenth = kPrimeraClubs[16];
    primera->eighteenth = kPrimeraClubs[17];
    for (int k = 0; k < 4; ++k)
        primera->europeanPlaces[k] = kPrimeraClubs[4 + k];
    // The one human manager gets club 22, which its link with the 20th of the Primera will force
    // down.
    gHumanManagers.Resize(1);
    gHumanManagers.entries.items[0].teamId = 22;
    CTeam* club = gTeamTable.FindById(22);
    club->SetHumanManaged(0);
    auto* league = new CSegundaDivision;
    registry.Adopt(league);
    ASSERT_TRUE(league->SwapIn());
    PlayInListOrder(*league);
    const CGameDate after(5, 6, 2000);
    league->PlayDay(&after, true);
    // Being forced down must both clear the club's human mark and remove the manager's entry, so
    // the list ends up empty.
    EXPECT_EQ(league->relegated[0], 22);
    EXPECT_FALSE(club->IsHumanManaged());
    EXPECT_EQ(gHumanManagers.Count(), 0u);
    EXPECT_EQ(screens.openModes, std::vector<int>{11});
    gHumanManagers.Clear();
}

TEST_F(Segunda, ObjectivesAndScoresFollowTheTablesAndTheDecidedPlaces)
{
    CSegundaDivision league;
    ASSERT_TRUE(league.SwapIn());
    struct Band {
        int quality, level;
    };
    for (const Band& b : {Band{64, 4}, Band{63, 5}, Band{60, 5}, Band{59, 6}})
        EXPECT_EQ(league.GetClubLevel(b.quality), b.level) << b.quality;
    EXPECT_STREQ(league.GetBandText(4), "Promotion");
    EXPECT_STREQ(league.GetBandText(6), "Avoid relegation");
    EXPECT_STREQ(league.GetStatusText(21), "POS 22");
    PlayInListOrder(league);
    // The table has to be filled for the final round, index 41, before bands are read from it.
    // Places below are zero-based: the ninth club is the last in band 4 and the 18th the last in
    // band 5.
    league.GetTeamsAtMatchday(&league.table, 41);
    struct Position {
        int place, band;
    };
    for (const Position& p : {Position{8, 4}, Position{9, 5}, Position{17, 5}, Position{18, 6}})
        EXPECT_EQ(league.GetPositionBand(kSegundaClubs[p.place]), p.band) << p.place;
    EXPECT_EQ(league.GetPositionBand(1), 4);

    // A relegated level-6 club placed 19th, once the results are decided.
    const uint16_t nineteenth = kSegundaClubs[18];
    CTeam* team = gTeamTable.FindById(nineteenth);
    const uint32_t level = team->clubLevel;
    team->clubLevel = 6;
    // The decision is written by hand: four relegated clubs and the ready flag are enough for
    // IsSeasonResultComplete. Level 6 asks a club to avoid relegation, so standing in this list
    // fails both the objective and the milder acceptable test.
    for (int k = 0; k < 4; ++k)
        league.relegated[k] = kSegundaClubs[18 + k];
    league.seasonChangeReady = 1;
    ASSERT_TRUE(league.IsSeasonResultComplete());
    EXPECT_FALSE(league.IsObjectiveMet(nineteenth));
    EXPECT_FALSE(league.IsObjectiveAcceptable(nineteenth));
    team->clubLevel = level;
}

TEST_F(Segunda, ADismissalBansForTwoHereAndOneInTheOtherSpanishCompetitions)
{
    CSegundaDivision league;
    CPlayer* player = gTeamTable.FindById(133)->squad.items[3];
    league.OnSentOffDirect(player);
    // One call has to leave the player with five entries: a count of 2 for 1001, this league, and
    // 1 for each of the other four. The league needs no SwapIn for this.
    for (uint32_t id : {1001u, 1000u, 1002u, 3000u, 4000u}) {
        const CStatusEntry* status = nullptr;
        for (int i = 0; i < player->statuses.count; ++i)
            if (player->statuses.items[i].competitionId == id)
                status = &player->statuses.items[i];
        ASSERT_NE(status, nullptr) << id;
        EXPECT_EQ(status->status, 2) << id;
        EXPECT_EQ(status->count, id == 1001 ? 2 : 1) << id;
    }
}

TEST_F(Segunda, Liga2RoundTripsAndRefusesWhatDoesNotFit)
{
    CSegundaDivision source;
    ASSERT_TRUE(source.SwapIn());
    source.Match(4, 3)->homeGoals = 5;
    source.Match(4, 3)->played = true;
    source.relegated[2] = 67;
    source.playOffClub = 40;
    const Bytes bytes = Written([&](CMvWriteBinaryFile* f) { return source.WriteSection(f); });
    // The qualifier flag is clear: the play-off records follow it directly.
    const size_t fixed = 6 + 1 + 2 + 3 * 44 + 4 * 42 + 8 * 2 + 4 * 2 + 2 + 8 + 8 * 2;
    EXPECT_GE(bytes.size(), fixed + (462 + 4) * 133);
    CSegundaDivision copy;
    const auto [ok, at] = ReadAt(bytes, [&](CMvReadBinaryFile* f) { return copy.ReadSection(f); });
    ASSERT_TRUE(ok);
    EXPECT_EQ(at, long(bytes.size()));
    EXPECT_EQ(copy.Match(4, 3)->homeGoals, 5);
    EXPECT_EQ(copy.relegated[2], 67);
    EXPECT_EQ(copy.playOffClub, 40);
    EXPECT_EQ(copy.playOffDates[1], CGameDate(5, 6, 2000));
    EXPECT_EQ(Written([&](CMvWriteBinaryFile* f) { return copy.WriteSection(f); }), bytes);

    // A league of 20 clubs read into one of 22 takes the smaller size.
    CSegundaDivision small;
    ASSERT_TRUE(small.SetTeams(20, kPrimeraClubs));
    const Bytes twenty = Written([&](CMvWriteBinaryFile* f) { return small.WriteSection(f); });
    CSegundaDivision resized;
    ASSERT_TRUE(ReadAt(twenty, [&](CMvReadBinaryFile* f) { return resized.ReadSection(f); }).first);
    EXPECT_EQ(resized.GetTeamCount(), 20);
    EXPECT_EQ(resized.MatchdayCount(), 38);

    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    };
    // Bytes 7 and 8 hold the club count, low byte first, so 2 in byte 8 turns 22 into 2 x 256 + 22
    // = 534, more than the data can fill.
    const Case cases[] = {{"LIGA1", 4, '1'}, {"odd team count", 7, 21}, {"no team", 7, 0}, {"count past the data", 8, 2}};
    for (const Case& c : cases) {
        Bytes bad = bytes;
        bad[c.at] = c.value;
        CSegundaDivision other;
        EXPECT_EQ(ReadAt(bad, [&](CMvReadBinaryFile* f) { return other.ReadSection(f); }),
                  std::make_pair(false, 0L))
            << c.what;
    }
    // Even a single byte missing at the end makes the reader refuse the section and leave the read
    // position at 0.
    const Bytes cut(bytes.begin(), bytes.end() - 1);
    CSegundaDivision other;
    EXPECT_EQ(ReadAt(cut, [&](CMvReadBinaryFile* f) { return other.ReadSection(f); }), std::make_pair(false, 0L));
}
