// The Valdoria Cup played by a headless career on the sample world.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <set>
#include <vector>

#include "manager/club/HumanClub.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "support/SeasonRun.h"

namespace {

class ValdoriaSeason : public SeasonRun {
protected:
    CValdoriaCup& Cup() { return *dynamic_cast<CValdoriaCup*>(gRegistry->Find(kValdoriaCupId)); }

    // The captions of the Valdoria Cup's draw screens.
    std::vector<std::string> CupDraws() const
    {
        // The screens keep captions and competition ids in two lists that run side by side, so
        // index i names the same draw in both.
        std::vector<std::string> captions;
        for (size_t i = 0; i < screens.drawCaptions.size(); ++i)
            if (screens.drawCompetitions[i] == kValdoriaCupId)
                captions.push_back(screens.drawCaptions[i]);
        return captions;
    }

    // Plays `last` as well and stops once the date has moved past it, so a check after RunUntil
    // sees that day's results.
    void RunUntil(const CGameDate& last)
    {
        while (!(last < gCurrentDate))
            RunDay();
    }

    // The club's Valdoria Cup television money over the season's ledgers.
    double CupIncome(uint16_t club)
    {
        // The club must be run by a human, as the ledgers hang on humanClub. Weeks without an
        // entry for the cup give null and add nothing.
        const CTeam* team = gTeamTable.FindById(club);
        double sum = 0;
        for (const CFinanceWeek& week : team->humanClub->ledgers)
            if (const CCompetitionIncome* income = week.FindCompetition(kValdoriaCupId))
                sum += income->television;
        return sum;
    }
    // Counts by message id alone, whichever club or competition it is about, which is why messages
    // of the Valdoria Trophy are counted in as well.
    int Filed(uint32_t id) const
    {
        int n = 0;
        for (const FiledMessage& m : filed)
            n += m.id == id;
        return n;
    }

    // The registered Valdoria Trophy, which takes what the cup hands over.
    CValdoriaTrophy& Trophy() { return *dynamic_cast<CValdoriaTrophy*>(gRegistry->Find(kValdoriaTrophyId)); }
};

TEST_F(ValdoriaSeason, TheFirstSeasonRunsFromTheQualifiersToTheFinal)
{
    StartCareer(1999, 303);
    CValdoriaTrophy& trophy = Trophy();
    CValdoriaCup& cup = Cup();
    // The career opens with the Inter Club Cup's first date.
    EXPECT_EQ(gCurrentDate, CGameDate(19, 6, 1999));
    // Two second-round entrants that name the cup as their league.
    for (uint16_t id : {uint16_t(1459), uint16_t(902)})
        gTeamTable.FindById(id)->leagueId = kValdoriaCupId;

    RunUntil(CGameDate(28, 7, 1999));
    const CLista<CMatchRecord>& first = cup.stageMatches[0];
    EXPECT_EQ(first.items[0].homeTeam, 1406);
    EXPECT_EQ(first.items[0].awayTeam, 4000);
    EXPECT_EQ(first.items[1].homeTeam, 1152);
    EXPECT_EQ(first.items[1].awayTeam, 2151);
    EXPECT_EQ(first.items[14].homeTeam, 4000);
    EXPECT_EQ(first.items[14].awayTeam, 1406);
    // The first legs fall on this day; the return legs are in the list already but still to be
    // played.
    EXPECT_TRUE(first.items[0].played);
    EXPECT_FALSE(first.items[14].played);
    EXPECT_TRUE(CupDraws().empty());

    RunUntil(CGameDate(11, 8, 1999));
    EXPECT_EQ(CupDraws(), std::vector<std::string>{"2ND ROUND"});
    const CLista<uint16_t>& second = cup.stageTeams[1];
    for (int t : {0, 15}) {
        // The 32 clubs meet across the two halves of the list: index 0 plays index 16 and index 15
        // plays index 31.
        EXPECT_EQ(cup.stageMatches[1].items[t].homeTeam, second.items[t]);
        EXPECT_EQ(cup.stageMatches[1].items[t].awayTeam, second.items[t + 16]);
    }
    for (int t = 0; t < 14; ++t) // the first round's winners in tie order
        EXPECT_TRUE(second.items[t] == first.items[t].homeTeam || second.items[t] == first.items[t].awayTeam);

    RunUntil(CGameDate(25, 8, 1999));
    // Copied, so later changes to the trophy's own list do not touch the checks. The sixteen ties
    // have a loser each.
    const std::vector<uint16_t> dropOuts(trophy.cupDropOuts.items, trophy.cupDropOuts.items + trophy.cupDropOuts.count);
    ASSERT_EQ(dropOuts.size(), 16u);
    for (uint16_t loser : dropOuts) {
        EXPECT_TRUE(ContainsId(cup.stageTeams[1], loser));
        EXPECT_FALSE(ContainsId(cup.stageTeams[2], loser));
    }
    for (uint16_t id : {uint16_t(1459), uint16_t(902)}) {
        const bool lost = std::count(dropOuts.begin(), dropOuts.end(), id) == 1;
        // A club whose leagueId named the cup follows its result: the loser is moved to the
        // trophy, the winner stays.
        EXPECT_EQ(gTeamTable.FindById(id)->leagueId, lost ? kValdoriaTrophyId : kValdoriaCupId) << id;
    }

    RunUntil(CGameDate(15, 9, 1999));
    ASSERT_EQ(cup.GetStage(), 2u);
    const CLista<CLista<CGroupEntry>>& groups = cup.firstGroups.Groups();
    ASSERT_EQ(groups.count, 8);
    for (int g = 0; g < 8; ++g) {
        const CGroupEntry* t = groups.items[g].items;
        // Four clubs meeting home and away play 12 matches, so group g starts at record 12 * g.
        // Records 0 and 1 are the first matchday's pair, 10 and 11 the last's.
        const CMatchRecord* m = cup.stageMatches[2].items + 12 * g;
        const uint16_t fixtures[4][2] = {{t[1].Team(), t[2].Team()},
                                         {t[3].Team(), t[0].Team()},
                                         {t[1].Team(), t[0].Team()},
                                         {t[3].Team(), t[2].Team()}};
        const int records[4] = {0, 1, 10, 11};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(m[records[k]].homeTeam, fixtures[k][0]) << g;
            EXPECT_EQ(m[records[k]].awayTeam, fixtures[k][1]) << g;
        }
        std::set<uint16_t> countries;
        for (int r = 0; r < 4; ++r)
            countries.insert(t[r].country);
        EXPECT_EQ(countries.size(), 4u) << "two clubs of one country in group " << g + 1;
        // Groups 1-4 have played their first matchday, 5-8 play tomorrow.
        EXPECT_EQ(m[0].played, g < 4) << g;
    }
    const uint16_t groupSix = groups.items[5].items[0].Team();
    CMatchRecord* match = nullptr;
    char name[20] = "";
    const CGameDate listed(15, 9, 1999), dayAfter(16, 9, 1999);
    // The calendar lists the 15th, but this group plays a day later, so the search by date has to
    // miss on the 15th and find the match on the 16th.
    EXPECT_FALSE(cup.FindTeamMatch(&match, &listed, groupSix, name, sizeof name));
    ASSERT_TRUE(cup.FindTeamMatch(&match, &dayAfter, groupSix, name, sizeof name));
    EXPECT_STREQ(name, "Grp.Stage");
    // Group six has index 5, so its matches start at 5 * 12 = 60 and its first matchday is records
    // 60 and 61.
    const long index = match - cup.stageMatches[2].items;
    EXPECT_TRUE(index == 60 || index == 61) << index;
    EXPECT_TRUE(match->homeTeam == groupSix || match->awayTeam == groupSix);

    RunUntil(CGameDate(4, 11, 1999));
    EXPECT_EQ(Filed(1077), 1);
    const std::vector<uint16_t> thirds(trophy.cupGroupThirds.items,
                                       trophy.cupGroupThirds.items + trophy.cupGroupThirds.count);
    ASSERT_EQ(thirds.size(), 8u);
    for (uint16_t third : thirds)
        EXPECT_FALSE(cup.TakesPart(third)) << third;
    for (int g = 0; g < 8; ++g)
        for (int r = 0; r < 4; ++r) {
            const uint16_t team = groups.items[g].items[r].Team();
            const bool third = std::count(thirds.begin(), thirds.end(), team) == 1;
            // Third-placed clubs no longer take part in the cup, having gone to the trophy; the
            // other three, the last one included, still count.
            EXPECT_EQ(cup.TakesPart(team), !third) << team;
        }

    RunUntil(CGameDate(24, 5, 2000));
    ASSERT_EQ(cup.GetStage(), kValdoriaFinished);
    const uint16_t champion = cup.GetChampion(), runnerUp = cup.GetRunnerUp();
    // Either finalist may win, so the two are compared as a set.
    EXPECT_EQ(std::set<uint16_t>({champion, runnerUp}),
              std::set<uint16_t>({cup.stageTeams[6].items[0], cup.stageTeams[6].items[1]}));
    EXPECT_EQ(cup.GetTeamStatus(champion), 0);
    EXPECT_EQ(cup.GetTeamStatus(runnerUp), 1);
    EXPECT_EQ(cup.groupStageEntrants.count, 0);
    EXPECT_EQ(std::count(screens.homeCompetitions.begin(), screens.homeCompetitions.end(), kValdoriaCupId), 1);
    const CGameDate later(25, 5, 2000);
    EXPECT_FALSE(cup.PlayDay(&later, true));

    // The human club's money, worked from its matches.
    double expected = 106000000.0;
    // A draw in either group stage adds 50 million and a decided match 150 million, whichever side
    // won. With two draws in six matches, a club that goes no further has 106 + 2 * 50 + 4 * 150 =
    // 806 million.
    for (int s : {2, 3})
        for (int i = 0; i < cup.stageMatches[s].count; ++i) {
            const CMatchRecord& r = cup.stageMatches[s].items[i];
            if (r.homeTeam == 303 || r.awayTeam == 303)
                expected += r.homeGoals == r.awayGoals ? 50000000.0 : 150000000.0;
        }
    // The payments add up: a finalist was a semi-finalist too and gets 424 + 530 = 954 million,
    // then 150 more as champion or 50 as runner-up.
    const bool semi = ContainsId(cup.stageTeams[5], 303), finalist = ContainsId(cup.stageTeams[6], 303);
    expected += (semi ? 424000000.0 : 0) + (finalist ? 530000000.0 : 0);
    expected += champion == 303 ? 150000000.0 : runnerUp == 303 ? 50000000.0 : 0;
    EXPECT_DOUBLE_EQ(CupIncome(303), expected);
    // A club third in its group goes on in the Valdoria Trophy, whose last
    // sixteen and semi-finals pay with the same messages.
    const bool trophySemi = ContainsId(trophy.stageTeams[5], 303);
    const bool trophyFinalist = ContainsId(trophy.stageTeams[6], 303);
    EXPECT_EQ(Filed(1079), (semi ? 1 : 0) + (trophySemi ? 1 : 0));
    EXPECT_EQ(Filed(1080), (finalist ? 1 : 0) + (trophyFinalist ? 1 : 0));
}

TEST_F(ValdoriaSeason, TheQualifyingRoundsPayNothing)
{
    StartCareer(7, 312);
    RunUntil(CGameDate(26, 8, 1999));
    EXPECT_TRUE(ContainsId(Cup().stageTeams[1], 312));
    // 312 enters in the second round, so its two matches are the two legs of one tie, and neither
    // earns television money.
    EXPECT_EQ(Cup().GetPlayed(312), 2);
    EXPECT_EQ(CupIncome(312), 0.0);
}

} // namespace
