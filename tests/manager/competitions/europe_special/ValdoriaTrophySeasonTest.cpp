// The Valdoria Trophy and the Super Trophy played by a headless career on the
// sample world.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "manager/club/HumanClub.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/europe_special/ValdoriaSuperTrophy.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "support/SeasonRun.h"

namespace {

// A club of the first-season list, managed by the player.
constexpr uint16_t kHumanClub = 2;

class TrophySeason : public SeasonRun {
protected:
    // Dereferences the cast unchecked: the id must be registered and its competition must really
    // be a T.
    template <class T>
    static T& Registered(uint32_t id)
    {
        return *dynamic_cast<T*>(gRegistry->Find(id));
    }

    void RunUntil(const CGameDate& last)
    {
        // Runs through the given date inclusively: the loop ends only when gCurrentDate has passed
        // it. A date already behind does nothing.
        while (!(last < gCurrentDate))
            RunDay();
    }

    // Adds up the television money for one competition over the club's weekly ledgers, skipping
    // weeks without an entry for it. The club must be managed by a human, as humanClub is
    // dereferenced unchecked.
    double Income(uint16_t club, uint32_t competition)
    {
        const CTeam* team = gTeamTable.FindById(club);
        double sum = 0;
        for (const CFinanceWeek& week : team->humanClub->ledgers)
            if (const CCompetitionIncome* income = week.FindCompetition(competition))
                sum += income->television;
        return sum;
    }
    int Filed(uint32_t id) const
    {
        int n = 0;
        for (const FiledMessage& m : filed)
            n += m.id == id;
        return n;
    }
    // The human club's Trophy money and messages, worked from how far it
    // went: the fifth round won, the semi-final won.
    void ExpectPrizes()
    {
        const CValdoriaTrophy& trophy = Registered<CValdoriaTrophy>(kValdoriaTrophyId);
        // Being in a stage's list means having won the round before: list 5 holds the
        // semi-finalists, list 6 the finalists.
        const bool semi = ContainsId(trophy.stageTeams[5], kHumanClub);
        const bool finalist = ContainsId(trophy.stageTeams[6], kHumanClub);
        // The prizes add up: a beaten semi-finalist has 325e6, a finalist 325e6 + 400e6 = 725e6,
        // and a club out earlier nothing. One message goes with each prize.
        EXPECT_DOUBLE_EQ(Income(kHumanClub, kValdoriaTrophyId), (semi ? 325e6 : 0) + (finalist ? 400e6 : 0));
        EXPECT_EQ(Filed(1079), semi ? 1 : 0);
        EXPECT_EQ(Filed(1080), finalist ? 1 : 0);
    }
    int HomeScreens(uint32_t competition) const
    {
        return int(std::count(screens.homeCompetitions.begin(), screens.homeCompetitions.end(), competition));
    }
};

// Walks one career along the calendar, stopping just before and just after the days on which clubs
// enter or the stage changes.
TEST_F(TrophySeason, TheFirstSeasonRunsFromRoundOneToTheFinal)
{
    StartCareer(11, kHumanClub);
    CValdoriaTrophy& trophy = Registered<CValdoriaTrophy>(kValdoriaTrophyId);
    CValdoriaCup& cup = Registered<CValdoriaCup>(kValdoriaCupId);
    CValdoriaSuperTrophy& super = Registered<CValdoriaSuperTrophy>(5003);

    RunUntil(CGameDate(27, 8, 1999));
    ASSERT_TRUE(super.Match()->played);
    EXPECT_EQ(std::set<uint16_t>({super.GetChampion(), super.GetRunnerUp()}), (std::set<uint16_t>{204, 303}));
    EXPECT_EQ(HomeScreens(5003), 1);

    RunUntil(CGameDate(12, 9, 1999));
    const CLista<uint16_t>& places = trophy.stageTeams[0];
    // Places 80-95 stay empty until the draw day, although the sixteen drop-outs are already
    // waiting in their list.
    EXPECT_EQ(places.items[80], 0);
    ASSERT_EQ(trophy.cupDropOuts.count, 16);
    // Copied before the draw day runs, so the comparison does not depend on what that day does to
    // the list.
    std::vector<uint16_t> dropOuts(trophy.cupDropOuts.items, trophy.cupDropOuts.items + 16);
    RunUntil(CGameDate(13, 9, 1999));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(places.items[80 + i], dropOuts[i]) << i;
    for (uint16_t club : dropOuts) {
        EXPECT_TRUE(trophy.TakesPart(club));
        EXPECT_FALSE(ContainsId(cup.stageTeams[2], club));
    }
    // The last tie joins the last places of both halves: place 47 meets place 47 + 48 = 95, which
    // holds the last drop-out.
    EXPECT_EQ(trophy.stageMatches[0].items[47].homeTeam, places.items[47]);
    EXPECT_EQ(trophy.stageMatches[0].items[47].awayTeam, places.items[95]);
    RunUntil(CGameDate(15, 9, 1999));
    // The draw does not start the competition; the stage leaves "not started" only when the first
    // legs are played on the 16th.
    EXPECT_EQ(trophy.GetStage(), kTrophyNotStarted);
    RunUntil(CGameDate(16, 9, 1999));
    EXPECT_EQ(trophy.GetStage(), 0u);
    EXPECT_TRUE(trophy.stageMatches[0].items[3].played);

    // Round three takes the Valdoria Cup's group thirds in places 24-31.
    RunUntil(CGameDate(6, 11, 1999));
    ASSERT_EQ(trophy.cupGroupThirds.count, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(trophy.stageTeams[2].items[24 + i], trophy.cupGroupThirds.items[i]);

    RunUntil(CGameDate(17, 5, 2000));
    ASSERT_EQ(trophy.GetStage(), kTrophyFinished);
    const uint16_t champion = trophy.GetChampion(), runnerUp = trophy.GetRunnerUp();
    EXPECT_EQ(std::set<uint16_t>({champion, runnerUp}),
              std::set<uint16_t>({trophy.stageTeams[6].items[0], trophy.stageTeams[6].items[1]}));
    EXPECT_EQ(trophy.GetTeamStatus(champion), 0);
    EXPECT_EQ(trophy.GetTeamStatus(runnerUp), 1);
    EXPECT_EQ(HomeScreens(kValdoriaTrophyId), 1);
    // The intake list has been emptied by the end of the season, so these clubs cannot enter
    // twice.
    EXPECT_EQ(trophy.cupGroupThirds.count, 0);
    const CMatchRecord& final = trophy.stageMatches[6].items[0];
    EXPECT_NE(final.venue, champion);
    EXPECT_NE(final.venue, runnerUp);
    // The last eight and the semi-finals of both cups are shown; the final
    // has no draw screen.
    const auto shown = [this](const char* caption) {
        int n = 0;
        // The id test leaves out competitions numbered below the Trophy, whose draws may use the
        // same captions. The expected 2 is one draw for each cup.
        for (size_t i = 0; i < screens.drawCaptions.size(); ++i)
            n += screens.drawCaptions[i] == caption && screens.drawCompetitions[i] >= kValdoriaTrophyId;
        return n;
    };
    EXPECT_EQ(shown("QTR. FINALS"), 2);
    EXPECT_EQ(shown("SEMIFINALS"), 2);

    ExpectPrizes();
}

TEST_F(TrophySeason, AHumanClubIsPaidForWinningTheLastEightAndTheSemiFinal)
{
    // Seeds in turn until one takes the club to the final, so that both
    // prizes fall due.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        StartCareer(seed, kHumanClub);
        // The semi-final second legs are on 20 April and the finalists are entered on the 21st, so
        // stopping here is late enough for both prizes and saves playing the final.
        RunUntil(CGameDate(21, 4, 2000));
        const CValdoriaTrophy& trophy = Registered<CValdoriaTrophy>(kValdoriaTrophyId);
        // Checked for every seed tried, so careers in which the club goes out early or in the
        // semi-final test the smaller sums as well.
        ExpectPrizes();
        if (ContainsId(trophy.stageTeams[6], kHumanClub)) {
            EXPECT_DOUBLE_EQ(Income(kHumanClub, kValdoriaTrophyId), 725e6);
            return;
        }
        // The next seed needs a fresh world: the tables are reloaded, and the filed messages are
        // cleared because Filed would otherwise count those of earlier careers.
        career.EndCareer();
        world::LoadTables();
        filed.clear();
    }
    FAIL() << "no seed took the club to the final";
}

} // namespace
