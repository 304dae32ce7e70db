// Three seasons of a headless career with every country's full leagues: the
// season changes, the clubs they move and the dates of the second season.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/england_italy/EnglishCup.h"
#include "manager/competitions/england_italy/EnglishLeagueBase.h"
#include "manager/competitions/england_italy/PremierLeague.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/database/GameConfig.h"
#include "support/SeasonRun.h"

namespace {

// The clubs of each league, group by group, in every season.
const std::map<uint32_t, std::vector<int>> kLeagueSizes = {
    {1000, {20}}, {1001, {22}},     {1002, {20, 20, 20, 20}}, {1003, {20}}, {1004, {24}},
    {1005, {24}}, {1006, {24}},     {1007, {18}},             {1008, {20}}, {1009, {18, 18}},
    {1010, {18}}, {1011, {20}},     {1012, {18}},             {1013, {18}},
};

// A competition without a type record counts as no league, and one flagged as a cup is refused
// even when the league flag is set.
bool IsLeague(CCompetition& c)
{
    const CCompetitionTypeRecord* type = c.GetTypeRecord();
    return type && type->isLeague == 1 && type->isCup == 0;
}

// Holds the two checks the test makes each season: memberships right after the season change,
// results once the season is over. Both read only the global registry and team table, so they see
// whatever state the career is in when called.
class ThreeSeasons : public SeasonRun {
protected:
    // Every league's groups have their sizes, and every club plays in one
    // league only, of its own country.
    static void ExpectMemberships(int season)
    {
        // Counts over all leagues together, so a club added to its new league but left in the old
        // one shows up as 2.
        std::map<uint16_t, int> leagues;
        for (const auto& [id, sizes] : kLeagueSizes) {
            CCompetition* league = gRegistry->Find(id);
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_NE(league, nullptr) << id;
            ASSERT_EQ(league->GetGroupCount(), int(sizes.size())) << id;
            const uint16_t country = league->GetTypeRecord()->country;
            for (int g = 0; g < int(sizes.size()); ++g) {
                EXPECT_EQ(league->GetGroupTeamCount(uint16_t(g)), sizes[size_t(g)]) << id << " " << season;
                // Runs over the clubs really present rather than the expected number, so a group
                // of the wrong size still has its clubs checked.
                for (int i = 0; i < league->GetGroupTeamCount(uint16_t(g)); ++i) {
                    const uint16_t club = league->GetGroupTeam(uint16_t(g), uint32_t(i));
                    const CTeam* team = gTeamTable.FindById(club);
                    ASSERT_NE(team, nullptr) << id << " " << club;
                    EXPECT_EQ(team->country, country) << id << " " << club;
                    ++leagues[club];
                }
            }
        }
        // A club in no league has no entry here; the group sizes above are what would show the
        // gap.
        for (const auto& [club, count] : leagues)
            EXPECT_EQ(count, 1) << club << " season " << season;
    }

    // Every record of every league played.
    static void ExpectLeaguesPlayed(int season)
    {
        for (int i = 0; i < gRegistry->Count(); ++i) {
            CCompetition* c = gRegistry->items.items[i];
            // Leaves out cups and also leagues that kLeagueSizes does not list.
            if (!IsLeague(*c) || !kLeagueSizes.count(c->GetId()))
                continue;
            for (int g = 0; g < c->GetGroupCount(); ++g) {
                CLista<CMatchRecord*> list;
                for (int m = 0; m < c->GetMatchdayCount(uint16_t(g)); ++m) {
                    c->GetMatchdayMatches(uint16_t(g), list, m);
                    for (int k = 0; k < list.count; ++k)
                        EXPECT_TRUE(list.items[k]->played)
                            << c->GetNameText() << " group " << g << " matchday " << m << " season " << season;
                }
            }
        }
    }
};

TEST_F(ThreeSeasons, EachSeasonIsPlayedWholeWithTheClubsTheChangeMoved)
{
    // The option is set in the callback because the sizes in kLeagueSizes belong to full leagues.
    StartCareer(1999, 301, [] { optFullLeagues = 1; });
    uint16_t relegated[3] = {};
    for (int season = 1; season <= 3; ++season) {
        if (season > 1) {
            // The change runs on the first day of the new season.
            auto* premier = dynamic_cast<CPremierLeague*>(gRegistry->Find(1003));
            ASSERT_NE(premier, nullptr);
            // Must be read before RunDay: that day carries out the change, after which the league
            // no longer holds the old season's clubs.
            premier->GetRelegatedTeams(relegated[0], relegated[1], relegated[2]);
            RunDay();
            // Season 2 has one change behind it, season 3 two.
            ASSERT_EQ(career.SeasonChanges(), season - 1);
            ExpectMemberships(season);
            EXPECT_EQ(gRegistry->refusedExchanges.count, 0) << season;
            // The three clubs read from 1003 before the change must now be in 1004.
            for (uint16_t club : relegated)
                EXPECT_TRUE(gRegistry->Find(1004)->TakesPart(club)) << club;
            EXPECT_EQ(premier->GetWeekCount(), 41);
        }
        if (season == 2) {
            EXPECT_EQ(career.SeasonStart(), CGameDate(13, 6, 2000));
            // 364 days are 52 whole weeks, so a date moved by this offset keeps its weekday.
            EXPECT_EQ(CurrentSeasonOffset(), 364);
            EXPECT_EQ(gRegistry->Find(kInterClubCupId)->GetFirstDate(), CGameDate(17, 6, 2000));
            EXPECT_EQ(gRegistry->Find(1003)->GetFirstDate(), CGameDate(5, 8, 2000));
            EXPECT_EQ(gRegistry->Find(1000)->GetFirstDate(), CGameDate(20, 8, 2000));
            EXPECT_EQ(gRegistry->Find(kEnglishCupId)->GetFirstDate(), CGameDate(13, 11, 2000));
            EXPECT_EQ(gRegistry->Find(5002)->GetLastDate(), CGameDate(23, 5, 2001));
        }
        // Despite its name it runs whichever season is current. The assertion after it catches a
        // run that came back with the season still open.
        RunFirstSeason(500);
        ASSERT_FALSE(career.InSeason()) << "season " << season << " did not end";
        EXPECT_EQ(career.SeasonsStarted(), season);
        ExpectLeaguesPlayed(season);
        // Each season ends within its year.
        EXPECT_EQ(gCurrentDate.year, 1999 + season) << season;
    }
    // Three seasons make two changes, as nothing is run after the third one ends.
    EXPECT_EQ(career.SeasonChanges(), 2);
}

} // namespace
