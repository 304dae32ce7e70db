/*
 * Checks a knockout cup with six two-legged rounds and a single final, from the choice of entrants
 * to the choice of the final's ground. Entrants lie in one list, ordered by the round they join:
 * round four first, then round two, then round one. PlayDay's true pass draws a round on its
 * first-leg date and prepares the return legs later, and its false pass plays. Some tests skip
 * play and write scores or stages by hand, so they must also set the flags that play would have
 * set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "support/WorldSuite.h"
#include "tools/world/HeadlessCareer.h"

namespace {

// Swaps the global registry and screens for its own during each test, so a league is found only if
// the test adopted it and draw captions are recorded. The seed is fixed to make the draws
// repeatable.
class Copa : public WorldSuite {
protected:
    void SetUp() override
    {
        plat::SRand(5);
        saved = gRegistry;
        gRegistry = &registry;
        savedScreens = gCompetitionScreens;
        gCompetitionScreens = &screens;
    }
    void TearDown() override
    {
        // Both globals pointed at members of this fixture, so they must be put back before it is
        // destroyed.
        gCompetitionScreens = savedScreens;
        gRegistry = saved;
        registry.DestroyAll();
    }

    // Plays a leg's records by hand with the given score for every tie.
    static void Score(CCopaRound& round, bool firstLeg, int home, int away)
    {
        // A round keeps all first legs before all return legs. With 46 clubs there are 23 ties:
        // records 0 to 22 are first legs, 23 to 45 return legs, and tie t has its return at 23 +
        // t.
        const int half = round.teamCount / 2;
        for (int i = firstLeg ? 0 : half; i < (firstLeg ? half : 2 * half); ++i) {
            round.matches[size_t(i)].homeGoals = uint8_t(home);
            round.matches[size_t(i)].awayGoals = uint8_t(away);
            round.matches[size_t(i)].played = true;
        }
    }

    CCompetitionRegistry registry;
    CCompetitionRegistry* saved = nullptr;
    world::ScriptedScreens screens;
    CCompetitionScreens* savedScreens = nullptr;
};

// The range is half open: the entry at position to is left out, so 0 and 34 give 34 ids.
std::vector<uint16_t> Ids(const CLista<uint16_t>& list, int from, int to)
{
    return std::vector<uint16_t>(list.items + from, list.items + to);
}

} // namespace

TEST_F(Copa, FirstSeasonTakesTheFixedListAndTwentyNineDistinctPoolClubs)
{
    CCopaDelRey cup;
    ASSERT_EQ(cup.GetTeamCount(), 63);
    EXPECT_EQ(Ids(cup.entrants, 0, 34), std::vector<uint16_t>(std::begin(kCopaFixedList), std::end(kCopaFixedList)));
    // The pool array ends with a 0 that is no club, so the last element is left out and 67 ids
    // remain.
    const std::set<uint16_t> pool(std::begin(kCopaPool), std::end(kCopaPool) - 1);
    EXPECT_EQ(pool.size(), 67u);
    std::set<uint16_t> drawn;
    for (int i = 34; i < 63; ++i) {
        EXPECT_TRUE(pool.count(cup.entrants.items[i])) << i;
        drawn.insert(cup.entrants.items[i]);
    }
    // The set drops duplicates, so a size of 29 proves that no club was drawn twice. 34 fixed
    // clubs and 29 drawn ones make 63.
    EXPECT_EQ(drawn.size(), 29u);
    // The numbers include later entrants. 46 clubs leave 23 winners, and 9 more make 32. Round
    // three has the 16 winners, whose 8 winners are joined by 8 more for round four's 16. Those 9
    // and 8 are the 17 clubs that miss round one.
    const int planned[kCopaRounds] = {46, 32, 16, 16, 8, 4};
    for (int r = 0; r < kCopaRounds; ++r)
        EXPECT_EQ(cup.rounds[r].planned, planned[r]) << r;
    EXPECT_EQ(kCopaPool[0], 94);
    EXPECT_EQ(kCopaPool[7], 175);
    EXPECT_EQ(kCopaPool[62], 84);
    EXPECT_EQ(kCopaPool[66], 71);
    EXPECT_EQ(kCopaPool[67], 0);
}

TEST_F(Copa, RepeatedNewcomersEnterAsTheStandIn)
{
    const uint16_t a = 52, b = 6;
    const uint16_t newcomers[3] = {a, a, b};
    for (bool humanStandIn : {false, true}) {
        // Removes the league of the previous pass, so that only the new one can be found.
        registry.DestroyAll();
        auto* league = new CPrimeraDivision;
        ASSERT_TRUE(league->SetTeams(20, kPrimeraClubs, 3, newcomers));
        registry.Adopt(league);
        CCopaDelRey cup;
        CTeam* standIn = gTeamTable.FindById(178);
        CHumanClub* savedClub = standIn->humanClub;
        // Only the pointer being non-null matters, to mark the club as managed by a human. It
        // points at no real human club, so it is put back as soon as the entrants are chosen.
        if (humanStandIn)
            standIn->humanClub = reinterpret_cast<CHumanClub*>(standIn);
        ASSERT_TRUE(cup.ChooseEntrants(true));
        standIn->humanClub = savedClub;
        // No international club: 18 Primera clubs join in round two.
        EXPECT_EQ(cup.roundFourEntrantCount, 0);
        EXPECT_EQ(cup.roundTwoEntrantCount, 18);
        // Each club that joins in round two takes the room of two in round one: 128 - 2 * 18 = 92.
        // Their 46 winners and the 18 make 64.
        EXPECT_EQ(cup.firstRoundCount, 128 - 36);
        const int first = cup.roundTwoEntrantCount;
        // Round one starts behind the 18 direct entrants. Of 52, 52 and 6 the earlier 52 is
        // replaced by 178, or by 179 when a human manages 178.
        EXPECT_EQ(Ids(cup.entrants, first, first + 3),
                  (std::vector<uint16_t>{uint16_t(humanStandIn ? 179 : 178), a, b}));
    }
}

// No Segunda B to draw from: the first round still fills, with Spanish clubs
// not entered yet.
TEST_F(Copa, WithoutEnoughSegundaBClubsTheFirstRoundTakesOtherSpanishClubs)
{
    registry.Adopt(new CPrimeraDivision);
    CCopaDelRey cup;
    ASSERT_TRUE(cup.ChooseEntrants(true));
    ASSERT_EQ(cup.entrants.count, cup.roundTwoEntrantCount + cup.firstRoundCount);
    std::set<uint16_t> entered;
    for (int i = 0; i < cup.entrants.count; ++i) {
        const CTeam* club = gTeamTable.FindById(cup.entrants.items[i]);
        ASSERT_NE(club, nullptr) << i;
        EXPECT_EQ(club->country, 22) << i;
        entered.insert(cup.entrants.items[i]);
    }
    // As many distinct ids as entries means that the filling clubs repeat neither each other nor a
    // club already entered.
    EXPECT_EQ(int(entered.size()), cup.entrants.count);
}

TEST_F(Copa, TheFirstRoundIsDrawnOnItsFirstLegDateWithReturnLegsBehind)
{
    CCopaDelRey cup;
    ASSERT_TRUE(cup.SwapIn());
    const CGameDate before(1, 9, 1999), draw(2, 9, 1999);
    // The day before the draw changes nothing, so the stage stays 0.
    EXPECT_FALSE(cup.PlayDay(&before, true));
    EXPECT_EQ(cup.GetStage(), 0u);
    EXPECT_TRUE(cup.PlayDay(&draw, true));
    EXPECT_EQ(cup.GetStage(), 1u);
    ASSERT_EQ(screens.drawCaptions, std::vector<std::string>{"FIRST ROUND"});
    const CCopaRound& round = cup.rounds[0];
    std::set<uint16_t> paired;
    for (int t = 0; t < 23; ++t) {
        // The return legs exist as soon as the draw is made, each with the sides of its first leg
        // exchanged.
        const CMatchRecord& first = round.matches[size_t(t)];
        const CMatchRecord& second = round.matches[size_t(23 + t)];
        EXPECT_EQ(second.homeTeam, first.awayTeam) << t;
        EXPECT_EQ(second.awayTeam, first.homeTeam) << t;
        EXPECT_EQ(first.venue, first.homeTeam);
        paired.insert(first.homeTeam);
        paired.insert(first.awayTeam);
        EXPECT_EQ(first.gateParameter1, 75);
    }
    // The first 17 entrants join later, so exactly positions 17 to 62 must be paired, 46 clubs in
    // all.
    EXPECT_EQ(paired, std::set<uint16_t>(cup.entrants.items + 17, cup.entrants.items + 63));
    char name[16];
    // The match pointer may be null when only the round's name is wanted.
    EXPECT_TRUE(cup.FindTeamMatch(nullptr, &draw, round.matches[0].homeTeam, name, sizeof(name)));
    EXPECT_STREQ(name, "1st Round");
}

// A human manager's Segunda B club that the random choice left out takes the
// place of the first computer-managed Segunda B club of round one.
TEST_F(Copa, AHumanManagersSegundaBClubTakesTheFirstSegundaBPlaceOfRoundOne)
{
    auto* segundaB = new CSegundaDivisionB;
    registry.Adopt(segundaB);
    ASSERT_TRUE(segundaB->SwapIn());
    CCopaDelRey cup;
    ASSERT_TRUE(cup.SwapIn());
    const std::vector<uint16_t> before = Ids(cup.entrants, 0, cup.entrants.count);
    uint16_t human = 0;
    // Looks for a club of the league that the random choice left out, so the cup has a reason to
    // make the exchange.
    for (int i = 0; i < segundaB->GetTeamCount() && human == 0; ++i) {
        const uint16_t club = segundaB->GetTeam(uint32_t(i));
        if (std::find(before.begin(), before.end(), club) == before.end())
            human = club;
    }
    int place = -1;
    // The search starts behind the round-four and round-two entrants, because only a round-one
    // place may be given up.
    for (int i = cup.roundFourEntrantCount + cup.roundTwoEntrantCount; i < cup.entrants.count && place < 0; ++i)
        if (segundaB->TakesPart(cup.entrants.items[i]))
            place = i;
    ASSERT_NE(human, 0);
    ASSERT_GE(place, 0);
    // The manager is added after the entrants were chosen, so the exchange can only happen in the
    // PlayDay call that draws the round.
    gHumanManagers.Resize(1);
    gHumanManagers.entries.items[0].teamId = human;
    const CGameDate draw(2, 9, 1999);
    ASSERT_TRUE(cup.PlayDay(&draw, true));
    gHumanManagers.Clear();
    std::vector<uint16_t> expected = before;
    // One position changes and the rest of the list, order included, must stay as it was.
    expected[size_t(place)] = human;
    EXPECT_EQ(Ids(cup.entrants, 0, cup.entrants.count), expected);
    const CCopaRound& round = cup.rounds[0];
    EXPECT_EQ(std::count(round.teams.items, round.teams.items + round.teamCount, human), 1);
}

// Played through its quarter-finals' return legs: the first round's draw is
// asked for whatever screen information says, a later one only while it is
// on; the quarter-finals draw a bigger gate.
TEST_F(Copa, LaterDrawsWaitForScreenInformationAndTheQuarterFinalsDrawABiggerGate)
{
    CCopaDelRey cup;
    ASSERT_TRUE(cup.SwapIn());
    const uint8_t savedInfo = optScreenInfo;
    for (int r = 0; r < 5; ++r) {
        // The option is on for the fifth round alone, so rounds two to four are drawn without a
        // caption.
        optScreenInfo = r == 4 ? 1 : 0;
        for (const CGameDate& day : {cup.rounds[r].firstLegDate, cup.rounds[r].returnLegDate}) {
            ASSERT_TRUE(cup.PlayDay(&day, true)) << r;
            ASSERT_TRUE(cup.PlayDay(&day, false)) << r;
        }
    }
    optScreenInfo = savedInfo;
    EXPECT_EQ(screens.drawCaptions, (std::vector<std::string>{"FIRST ROUND", "QUARTER FINAL"}));
    ASSERT_EQ(cup.GetStage(), 5u);
    ASSERT_EQ(cup.rounds[4].teamCount, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(cup.rounds[4].matches[size_t(i)].played) << i;
        EXPECT_EQ(cup.rounds[4].matches[size_t(i)].gateParameter1, 80) << i;
    }
    EXPECT_EQ(cup.rounds[3].matches[0].gateParameter1, 75);
}

TEST_F(Copa, AwayGoalsCarryTheReturnLegAndTheWinnerMovesOn)
{
    CCopaDelRey cup;
    ASSERT_TRUE(cup.SwapIn());
    const CGameDate first(2, 9, 1999), second(9, 9, 1999);
    ASSERT_TRUE(cup.PlayDay(&first, true));
    CCopaRound& round = cup.rounds[0];
    // First legs: the home side wins 2-1.
    Score(round, true, 2, 1);
    // The scores were written by hand, so the flag that the first legs are over must be set by
    // hand too.
    round.firstLegsPlayed = true;
    cup.rounds[1].teamCount = 0;
    ASSERT_TRUE(cup.PlayDay(&second, true));
    const CMatchRecord& back = round.matches[23];
    // The return leg stores the first result from its own home side's view: that club lost 2-1
    // away, so it has 1 and its opponent 2.
    EXPECT_EQ(back.firstLegHome, 1);
    EXPECT_EQ(back.firstLegAway, 2);
    EXPECT_TRUE(back.decidingMatch);
    // The first leg's away side wins 1-0 at home: through on away goals.
    Score(round, false, 1, 0);
    // The aggregate is 2-2. The home side scored once away in the first leg and its opponent none
    // away here, so the home side goes through.
    EXPECT_EQ(back.GetWinner(), 1);
    const uint16_t club = back.homeTeam;
    EXPECT_EQ(cup.GetWon(club), 1);
    EXPECT_EQ(cup.GetLost(club), 1);
    EXPECT_EQ(cup.GetGoalsFor(club), 2);
    EXPECT_EQ(cup.GetGoalsAgainst(club), 2);
}

TEST_F(Copa, TheFinalIsPlayedOnALargePrimeraGroundOfNeitherFinalist)
{
    auto* league = new CPrimeraDivision;
    registry.Adopt(league);
    CCopaDelRey cup;
    // The ground is drawn at random, so many draws are checked. Positions i and i + 7 modulo 20
    // never coincide, so the finalists are always two clubs.
    for (int i = 0; i < 300; ++i) {
        // SetUpFinal leaves the stage at 7, so it is put back to 6 for the next draw.
        cup.stage = 6;
        cup.finalists[0] = kPrimeraClubs[i % 20];
        cup.finalists[1] = kPrimeraClubs[(i + 7) % 20];
        cup.SetUpFinal();
        EXPECT_EQ(cup.GetStage(), 7u);
        const uint16_t venue = cup.final.venue;
        EXPECT_TRUE(league->TakesPart(venue));
        EXPECT_NE(venue, cup.finalists[0]);
        EXPECT_NE(venue, cup.finalists[1]);
        EXPECT_GT(gTeamTable.FindById(venue)->GetStadiumCapacity(), 40000u);
    }
    // Finalists and the final: status 1 from the set-up, no runner-up yet.
    EXPECT_EQ(cup.GetTeamStatus(cup.finalists[1]), 1);
    EXPECT_EQ(cup.GetRunnerUp(), 0);
    EXPECT_EQ(cup.GetTeamStatus(9999), 7);
}

TEST_F(Copa, RoundNamesAndNames)
{
    CCopaDelRey cup;
    char name[16];
    const CGameDate third(12, 1, 2000), final(17, 5, 2000), none(13, 1, 2000);
    EXPECT_STREQ(cup.GetRoundName(0, &third, name, sizeof(name)), "3rd Round");
    EXPECT_STREQ(cup.GetRoundName(0, &final, name, sizeof(name)), "Final");
    EXPECT_EQ(cup.GetRoundName(0, &none, name, sizeof(name)), nullptr);
    // The name has 12 characters and needs a thirteenth byte for its terminator. A buffer of 12
    // gives null and not a shortened name.
    EXPECT_EQ(cup.GetName(name, 12), nullptr);
    EXPECT_STREQ(cup.GetName(name, 13), "Copa del Rey");
    // Six rounds of two legs make 12 dates, and the final is the thirteenth, at index 12.
    EXPECT_EQ(cup.GetRoundDateCount(), 13);
    EXPECT_EQ(*cup.GetRoundDate(12), final);
    EXPECT_EQ(cup.GetRoundDate(13), nullptr);
}

TEST_F(Copa, ADismissalInTheCupReachesTheLeagues)
{
    CCopaDelRey cup;
    CPlayer* player = gTeamTable.FindById(3)->squad.items[4];
    cup.OnSentOffDirect(player);
    for (uint16_t competition : {3000, 1000, 1001, 1002, 4000}) {
        const CStatusEntry* status = nullptr;
        for (int i = 0; i < player->statuses.count; ++i)
            if (player->statuses.items[i].competitionId == competition)
                status = &player->statuses.items[i];
        ASSERT_NE(status, nullptr) << competition;
        EXPECT_EQ(status->status, 2);
        // The ban is 2 in the cup where the player was sent off and 1 in each of the other
        // competitions.
        EXPECT_EQ(status->count, competition == 3000 ? 2 : 1);
    }
}
