/*
 * Plays one career season day by day and checks that the Copa, the Primera, the Segunda and the
 * Segunda B settle their results in step. The onDay callback looks into the cup while its rounds
 * are under way, because that state has moved on by the season's end. The later checks follow the
 * calendar: the table and cup at the end of May, relegation and promotion once the lower divisions
 * finish, and last the exchange that appends the European places to other competitions' lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/europe_special/InterClubCup.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "support/SeasonRun.h"

namespace {

class SpanishSeason : public SeasonRun {};

// Copies the entries from index `from` to the end, so clubs appended after a recorded count can be
// compared alone: with `from` 5 and a count of 7 it returns items 5 and 6. `from` must not exceed
// the count, or the two pointers would form a backward range.
std::vector<uint16_t> Tail(const CLista<uint16_t>& list, int from)
{
    return std::vector<uint16_t>(list.items + from, list.items + list.count);
}

} // namespace

TEST_F(SpanishSeason, TheCupAndTheLeaguePlayTheirFirstSeasonInACareerAndHandOnTheirEuropeanPlaces)
{
    StartCareer(1999, 301, [] { optFullLeagues = 1; });
    auto* league = dynamic_cast<CPrimeraDivision*>(gRegistry->Find(1000));
    auto* cup = dynamic_cast<CCopaDelRey*>(gRegistry->Find(3000));
    ASSERT_NE(league, nullptr);
    ASSERT_NE(cup, nullptr);
    ASSERT_EQ(league->Match(0, 0)->homeTeam, 12);

    std::set<uint16_t> roundOneLosers;
    bool sawSemiFinal = false, sawFinalSetUp = false;
    // A failing ASSERT in here leaves the lambda, not the test, so the day loop would go on.
    onDay = [&](const CGameDate& day) {
        if (day == CGameDate(9, 9, 1999)) {
            const CCopaRound& round = cup->rounds[0];
            // 46 clubs make 23 ties, so matches 0 to 22 are the first legs and 23 to 45 the return
            // legs. GetWinner answers 1 for the home side, which makes the away club the loser.
            for (int i = 23; i < 46; ++i) {
                const CMatchRecord& r = round.matches[size_t(i)];
                ASSERT_TRUE(r.played);
                roundOneLosers.insert(r.GetWinner() == 1 ? r.awayTeam : r.homeTeam);
            }
            EXPECT_EQ(cup->rounds[1].teamCount, 23);
        }
        if (day == CGameDate(12, 4, 2000)) {
            sawSemiFinal = true;
            EXPECT_EQ(cup->GetStage(), 6u);
            // The status tells how far a club got: 0 for the champion, 1 for a finalist, 2 for a
            // semi-finalist, 7 for a club beaten in the first round.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(cup->GetTeamStatus(cup->rounds[5].teams.items[i]), 2);
        }
        if (day == CGameDate(26, 4, 2000)) {
            sawFinalSetUp = true;
            EXPECT_EQ(cup->GetStage(), 7u);
            EXPECT_EQ(cup->GetTeamStatus(cup->finalists[0]), 1);
            EXPECT_EQ(cup->GetTeamStatus(cup->finalists[1]), 1);
            // The finalists are known but the final is unplayed, so there is no runner-up yet.
            EXPECT_EQ(cup->GetRunnerUp(), 0);
            const uint16_t venue = cup->final.venue;
            EXPECT_TRUE(league->TakesPart(venue));
            EXPECT_NE(venue, cup->finalists[0]);
            EXPECT_NE(venue, cup->finalists[1]);
            EXPECT_GT(gTeamTable.FindById(venue)->GetStadiumCapacity(), 40000u);
        }
    };
    // Runs until the current date is past 30 May, so that day is still played.
    while (!(CGameDate(30, 5, 2000) < gCurrentDate))
        RunDay();
    // Without these flags a date the callback never saw would let its checks pass unnoticed.
    EXPECT_TRUE(sawSemiFinal);
    EXPECT_TRUE(sawFinalSetUp);
    EXPECT_EQ(roundOneLosers.size(), 23u);
    for (uint16_t club : roundOneLosers)
        EXPECT_EQ(cup->GetTeamStatus(club), 7) << club;

    EXPECT_EQ(cup->GetStage(), kCopaFinished);
    EXPECT_NE(cup->GetChampion(), 0);
    EXPECT_NE(cup->GetRunnerUp(), 0);
    EXPECT_EQ(cup->GetTeamStatus(cup->GetChampion()), 0);

    for (int i = 0; i < league->GetTeamCount(); ++i)
        EXPECT_EQ(league->GetPlayed(league->GetTeam(uint32_t(i))), 38);
    CLista<uint16_t> table;
    league->GetGroupTeamList(0, table);
    EXPECT_EQ(league->GetChampion(), table.items[0]);
    EXPECT_EQ(league->GetRunnerUp(), table.items[1]);
    // While the Segunda is unfinished this slot holds the last club; afterwards the last club is
    // in slot 0 and the nineteenth here.
    EXPECT_EQ(league->relegated[1], table.items[19]);

    // The Segunda ends on 4 June and tells the Primera who goes down; the
    // Segunda B's play-offs end on 3 June and promote once both are settled.
    auto* segunda = dynamic_cast<CSegundaDivision*>(gRegistry->Find(1001));
    auto* segundaB = dynamic_cast<CSegundaDivisionB*>(gRegistry->Find(1002));
    ASSERT_TRUE(segunda && segundaB);
    while (!(CGameDate(5, 6, 2000) < gCurrentDate))
        RunDay();
    ASSERT_TRUE(segunda->IsSeasonResultComplete());
    EXPECT_EQ(league->relegated[0], table.items[19]);
    EXPECT_EQ(league->relegated[1], table.items[18]);
    EXPECT_EQ(league->playOffPair[0], table.items[17]);
    EXPECT_EQ(league->playOffPair[1], segunda->playOffClub);
    ASSERT_TRUE(segundaB->playoffsDrawn);
    ASSERT_TRUE(segundaB->ArePromotedKnown());
    // Each group has four clubs meeting twice, which gives 6 matchdays of 2 matches, and sends up
    // one of its own members.
    for (int p = 0; p < 4; ++p) {
        const uint16_t* group = segundaB->playoffGroups[p];
        EXPECT_NE(std::find(group, group + 4, segundaB->promoted[p]), group + 4) << p;
        for (int d = 0; d < 6; ++d)
            EXPECT_TRUE(segundaB->PlayOffMatch(p, d, 0)->played && segundaB->PlayOffMatch(p, d, 1)->played);
    }

    // The season change's collect phase enters the decided places in the
    // European cups' lists for next season.
    ASSERT_TRUE(league->AreAllPlacesDecided());
    auto* valdoria = dynamic_cast<CValdoriaCup*>(gRegistry->Find(5002));
    auto* trophy = dynamic_cast<CValdoriaTrophy*>(gRegistry->Find(5000));
    auto* interClub = dynamic_cast<CInterClubCup*>(gRegistry->Find(5001));
    ASSERT_TRUE(valdoria && trophy && interClub);
    // The counts are taken before the exchange, since the lists may already hold other clubs.
    const int lists[] = {valdoria->groupStageEntrants.count, valdoria->secondRoundEntrants.count,
                         trophy->leagueEntrants.count, interClub->secondRoundEntrants.count,
                         interClub->thirdRoundEntrants.count};
    void* token = nullptr;
    ASSERT_TRUE(league->ExchangeParticipants(0, true, &token));
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(Tail(valdoria->groupStageEntrants, lists[0]), (std::vector<uint16_t>{table.items[0], table.items[1]}));
    EXPECT_EQ(Tail(valdoria->secondRoundEntrants, lists[1]),
              (std::vector<uint16_t>{table.items[2], table.items[3]}));
    EXPECT_EQ(Tail(trophy->leagueEntrants, lists[2]),
              (std::vector<uint16_t>{league->GetEuropeanPlace(0), league->GetEuropeanPlace(1),
                                     league->GetEuropeanPlace(2)}));
    EXPECT_EQ(Tail(interClub->secondRoundEntrants, lists[3]), std::vector<uint16_t>{league->interClubPlaces[0]});
    EXPECT_EQ(Tail(interClub->thirdRoundEntrants, lists[4]), std::vector<uint16_t>{league->interClubPlaces[1]});
    // The places are 2 + 2 + 3 + 1 + 1 = 9, so a set of nine shows that no club was entered twice,
    // and the check for 0 that no place was left empty.
    const std::set<uint16_t> entered = {table.items[0], table.items[1], table.items[2], table.items[3],
                                        league->GetEuropeanPlace(0), league->GetEuropeanPlace(1),
                                        league->GetEuropeanPlace(2), league->interClubPlaces[0],
                                        league->interClubPlaces[1]};
    EXPECT_EQ(entered.size(), 9u);
    EXPECT_EQ(entered.count(0), 0u);
    // The second phase takes back the token of the first and sets it to null.
    ASSERT_TRUE(league->ExchangeParticipants(0, false, &token));
    EXPECT_EQ(token, nullptr);
}
