/*
 * Runs a club's periodic steps (career start, season start, week, match preparation, market
 * listings) and the helper functions behind them. The fixture gives a human club a test-owned
 * squad, a fake league in the registry, a match-day cache and a fake screen object that is called
 * in the middle of match preparation. Where a step draws random numbers, a test often seeds the
 * generator, works out the expected result with the same draws, seeds again and runs the step, so
 * the order of draws is part of what is checked. Much of the state is global, so it is put back
 * after each fixture test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "ClubFixture.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/club/LineUp.h"
#include "manager/club/TeamSteps.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Stadium.h"
#include "platform/Random.h"
#include "tests/manager/competitions/engine/TestCompetition.h"

namespace {

// A league that puts every club at one level and rates every week alike.
class LevelLeague : public CTestCompetition {
public:
    LevelLeague(uint32_t id, int clubLevel) : CTestCompetition(id, "League"), level(clubLevel) {}
    int level;
    int weeklyRating = 60;
    int position = 5;
    int GetClubLevel(int) const override { return level; }
    int GetWeeklyRating(uint16_t, int) override { return weeklyRating; }
    int GetTeamPosition(uint16_t) override { return 0; }
    // The objective tests steer the club through this figure: position 12 counts as a failure
    // although GetTeamPosition above stays at 0.
    int GetTeamPositionAt(uint16_t, int) override { return position; }
};

// A manager's turn that looks at what is in the inboxes when it is given.
class TurnScreens : public CCareerScreens {
public:
    // Called while PrepareMatch is still running, which is the moment to count notices: the
    // inboxes are empty again once it returns. An unset function is skipped.
    std::function<void(CTeam*, uint32_t)> onTurn;
    int turns = 0;
    bool RunScreen(uint32_t, uint32_t&) override { return false; }
    void RunManagerTurn(CTeam* team, uint32_t screen, uint32_t) override
    {
        ++turns;
        if (onTurn)
            onTurn(team, screen);
    }
};

// Players owned by the test; the team only points at them.
struct Squad {
    // Held by pointer so that the references Add hands out stay valid when the vector grows.
    std::vector<std::unique_ptr<CPlayer>> players;

    // Builds a plain, healthy player with three contract years left, so he sets off no injury or
    // last-year notice until a test changes him.
    CPlayer& Add(CTeam& team, uint32_t id, uint8_t slot, uint8_t quality = 60)
    {
        players.push_back(std::make_unique<CPlayer>());
        CPlayer& p = *players.back();
        p.id = id;
        p.teamId = static_cast<uint16_t>(team.id);
        p.lineupSlot = p.secondSlot = slot;
        // Attributes start at their ceilings, which leaves no room to improve. A test about
        // training has to raise a ceiling first.
        for (int a = 0; a < 4; ++a)
            p.attributes[a] = p.ceilings[a] = quality;
        // Blanks the position codes first, then gives him position 5 alone, so he covers nothing
        // else.
        for (uint8_t& code : p.positions)
            code = kPositionNone;
        p.positions[0] = p.currentPosition = 5;
        p.fitness = 80;
        p.birthDate = CGameDate(1, 1, 1970);
        p.contract.teamId = static_cast<uint16_t>(team.id);
        p.contract.years = p.contract.yearsLeft = 3;
        team.squad.Add(&p);
        return p;
    }
};

class TeamStepsTest : public HumanTeamFixture, public ::testing::Test {
protected:
    Squad squad;
    TurnScreens screens;

    void SetUp() override
    {
        // Holds the notice ids that most of the fixture tests count. The last two tests load lists
        // of their own.
        LoadTemplates({{1013, 3, 0, 1}, {1036, 1, 0, 1}, {1061, 8, 0, 1}, {1065, 8, 0, 1}, {1135, 3, 0, 1},
                       {1137, 8, 0, 1}, {1139, 8, 0, 1}, {1146, 3, 0, 1}, {3001, 1, 0, 1}, {3002, 1, 0, 1},
                       {3003, 1, 0, 1}, {6007, 8, 0, 1}});
        gCareerScreens = &screens;
    }
    void TearDown() override
    {
        gCareerScreens = nullptr;
        // The squad member is destroyed before the team, which lives in a base class, so the team
        // has to let go of the players here while they still exist.
        team.squad.RemoveAll();
        // One test points this at a record on its own stack, which is already gone by now.
        gCurrentMatch = nullptr;
        // Cleared before DestroyAll below, since it points at a competition held by the registry.
        gCurrentCompetition = nullptr;
        *gCurrentCompetitionId = kNoCompetition;
        gTeamTable.ResizeMatchDayCache(0);
        gTeamTable.dayContinue = 0;
        gRegistry->DestroyAll();
    }

    LevelLeague* AddLeague(uint32_t id, int level)
    {
        auto* league = new LevelLeague(id, level);
        // Club 77 is the fixture's team. Being in this list is what StartCareer and StartSeason go
        // by; tests that call neither set inLeague and leagueId by hand.
        league->teams = {1, 2, 3, 77};
        gRegistry->Adopt(league);
        return league;
    }
    // Today is match day md of the team's league.
    void SetMatchDay(int md)
    {
        gTeamTable.ResizeMatchDayCache(1);
        // The entry is keyed by the team's league and today's date, so leagueId must be set before
        // this call, and moving gCurrentDate afterwards leaves the entry behind.
        gTeamTable.matchDays.items[0] = CMatchDayCacheEntry{team.leagueId, md, gCurrentDate};
    }
    void PrepareFor(CCompetition* competition)
    {
        // PrepareMatch takes no argument and learns of the match through these globals, so the
        // pointer and the id have to agree before the call.
        gCurrentCompetition = competition;
        *gCurrentCompetitionId = competition->GetId();
        team.PrepareMatch();
    }
};

TEST_F(TeamStepsTest, StartCareer_CashByLeagueLevelAndMoney)
{
    struct Case {
        bool inLeague;
        int level;
        float cashCopy;
        std::function<double()> expected; // draws as the step does
    };
    // Two rows keep the club's own money: 90 million at level 8 and 3 billion at level 4. The
    // others replace it with a drawn sum. At level 7 a draw of 4 gives (75 + 4) * 1e6 = 79
    // million; at level 8 with 50 million a draw of 10 gives 90 per cent of 200 million, or 180
    // million.
    const Case cases[] = {
        {true, 7, 7e8f, [] { return (75.0 + RandomBelow(10)) * 1e6; }},
        {true, 5, 2e9f, [] { return 8e8 - RandomBelow(11) * 2e7; }},
        {true, 8, 5e7f, [] { return (100.0 - RandomBelow(11)) * 2e8 * 0.01; }},
        {true, 8, 9e7f, [] { return 9e7; }},
        {true, 2, 5e7f, [] { return (100.0 - RandomBelow(11)) * 4e9 * 0.01; }},
        {true, 4, 3e9f, [] { return 3e9; }},
    };
    for (const Case& c : cases) {
        // The league of the previous round has the same id, so it goes before the next one is
        // adopted.
        gRegistry->DestroyAll();
        if (c.inLeague)
            AddLeague(1000, c.level);
        team.cashCopy = c.cashCopy;
        plat::SRand(1234);
        const double expected = c.expected();
        // The same seed again, so StartCareer meets the draw that expected() has just used. A new
        // draw placed ahead of the cash draw in that step would shift these figures.
        plat::SRand(1234);
        team.StartCareer();
        EXPECT_EQ(team.clubLevel, uint32_t(c.level));
        EXPECT_DOUBLE_EQ(team.cash, expected) << c.level << " " << c.cashCopy;
        EXPECT_FLOAT_EQ(team.cashCopy, static_cast<float>(expected));
    }
}

TEST_F(TeamStepsTest, StartCareer_OutsideALeagueTakesTheBudgetAndMergesTheStadiumFigures)
{
    CStadium ground{};
    ground.capacity = 20000;
    ground.extraCapacity = 3000;
    team.stadium = &ground;
    team.cashCopy = 1e6f;
    team.StartCareer();
    EXPECT_EQ(team.inLeague, 0);
    EXPECT_DOUBLE_EQ(team.cash, double(team.GetTierBudget()));
    // The extra 3,000 places move into the main figure and their own field drops to 0, so they are
    // not counted twice.
    EXPECT_EQ(ground.capacity, 23000u);
    EXPECT_EQ(ground.extraCapacity, 0u);
    // The ground is a local of this test, so the team must not go on pointing at it.
    team.stadium = nullptr;
}

TEST_F(TeamStepsTest, StartCareer_LineUpOrderContractsAndShirtNumbers)
{
    AddLeague(1000, 6);
    CPlayer& starter = squad.Add(team, 11, 3);
    starter.currentPosition = 7;
    starter.shirtNumber = 40;
    CPlayer& reserve = squad.Add(team, 12, 14);
    reserve.shirtNumber = 41;
    team.listD.Add(1001);
    team.StartCareer();
    // Slot 3 is index 2, and the stored value is the position plus one: 7 becomes 8.
    EXPECT_EQ(team.lineupOrder[2], 8);
    // Shirt numbers are dealt from the line-up slots, so 40 and 41 give way to 3 and 14.
    EXPECT_EQ(starter.shirtNumber, 3);
    EXPECT_EQ(reserve.shirtNumber, 14);
    EXPECT_EQ(starter.contract.teamId, 77);
    EXPECT_GT(starter.contract.yearlyWage, 0.0f);
    EXPECT_EQ(starter.fitness, 99);
    // The league recorded before the career began is wiped. StartSeason reads this list to notice
    // a change of league.
    EXPECT_EQ(team.listD.count, 0);
}

TEST_F(TeamStepsTest, ProcessWeek_FinanceSampleFromBalanceAndGrowth)
{
    struct Case {
        uint32_t week;
        double previous, current;
        int sample;
    };
    // The sample behaves like two halves, one for a balance above zero and one for a rise on last
    // week. From 100 to 200 earns both, 255; 300 to 200 or -10 to -5 earns one, 128; 0 to -5 earns
    // neither. Week 0 has no week before it and gets the second half regardless, so -1 still
    // scores 128.
    const Case cases[] = {{5, 100, 200, 255}, {5, 300, 200, 128}, {5, -10, -5, 128},
                          {5, 0, -5, 0},      {0, 500, 10, 255},  {0, 0, -1, 128}};
    for (const Case& c : cases) {
        gWeekCounter = c.week;
        // Week 0 has no earlier ledger; the unsigned index would wrap round.
        if (c.week > 0)
            club().ledgers[c.week - 1].balance = c.previous;
        team.SetCash(c.current);
        // Without the reset, samples from the rounds before would be averaged into the value read
        // below.
        team.rating.Reset();
        team.ProcessWeek();
        EXPECT_EQ(team.rating.values[11], c.sample) << c.week << " " << c.previous << " " << c.current;
    }
}

TEST_F(TeamStepsTest, ProcessWeek_FormBFollowsTheWeeklyRatingOnlyFromTheNinthMatchDay)
{
    LevelLeague* league = AddLeague(1000, 6);
    team.inLeague = 1;
    team.leagueId = 1000;
    CPlayer& p = squad.Add(team, 21, 2);
    // This flag has to be set for the weekly rating to count. The last part of the test clears it
    // and gets 99 even on match day 20.
    gTeamTable.dayContinue = 1;
    struct Case {
        int md;
        uint8_t formB;
    };
    // Day 8 stands between two later days on purpose of the check: form goes from 60 to 99 and
    // back to 60, which shows that it is written anew in each week and not just left alone early
    // on.
    for (const Case& c : {Case{9, 60}, Case{8, 99}, Case{20, 60}}) {
        SetMatchDay(c.md);
        team.ProcessWeek();
        EXPECT_EQ(p.formB, c.formB) << c.md;
    }
    gTeamTable.dayContinue = 0;
    SetMatchDay(20);
    team.ProcessWeek();
    EXPECT_EQ(p.formB, 99);
    (void)league;
}

TEST_F(TeamStepsTest, ProcessWeek_RecoveredPlayerLosesInjuryNoticesAndGetsTheRecoveryOnes)
{
    CPlayer& p = squad.Add(team, 31, 2);
    p.injury.weeksLeft = 1;
    p.injury.weeksTotal = 4;
    p.fitness = 45;
    CManagerMessage old;
    // The second argument is the player's id, which ties the notice to him so that his recovery
    // can remove it.
    old.Set(3002, 31, 0);
    club().PostMessage(old);
    // Makes sure the notice was really filed; otherwise the count of 0 after the week would prove
    // nothing.
    ASSERT_EQ(CountFiled(club(), 3002), 1u);
    team.ProcessWeek();
    EXPECT_EQ(p.injury.weeksLeft, 0);
    EXPECT_EQ(CountFiled(club(), 3002), 0u);
    EXPECT_EQ(CountFiled(club(), 3003), 1u);
    EXPECT_EQ(CountFiled(club(), 3001), 1u);
}

TEST_F(TeamStepsTest, ProcessWeek_LastContractYearNoticesLateInTheSeason)
{
    AddLeague(1000, 6);
    team.inLeague = 1;
    team.leagueId = 1000;
    CPlayer& p = squad.Add(team, 41, 2);
    p.contract.yearsLeft = 1;
    struct Case {
        int md;
        uint32_t notices;
    };
    // Day 27 is too early. Of the later days, 29 and 31 bring a notice and 30 does not, so being
    // late in the season is not enough.
    for (const Case& c : {Case{29, 1}, Case{30, 0}, Case{31, 1}, Case{27, 0}}) {
        // Notices pile up from week to week, so the inboxes are emptied before each count.
        club().inboxes.Clear();
        SetMatchDay(c.md);
        team.ProcessWeek();
        EXPECT_EQ(CountFiled(club(), 6007), c.notices) << c.md;
    }
    // With contracts handed to the assistant, day 31 files nothing, though the same day filed a
    // notice in the loop above.
    optAssistContracts = 1;
    club().inboxes.Clear();
    SetMatchDay(31);
    team.ProcessWeek();
    EXPECT_EQ(CountFiled(club(), 6007), 0u);
}

TEST(MarketListings, ComputerClubListsASlotSixteenPlayerWhenTheDrawAllows)
{
    ResetGameConfig();
    gCurrentDate = CGameDate(4, 9, 1999);
    for (uint8_t country : {30, 22}) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            CTeam team(90);
            team.leagueCountry = country;
            Squad squad;
            for (uint8_t slot = 1; slot <= 18; ++slot)
                squad.Add(team, 100 + slot, slot);
            squad.players[15]->birthDate = CGameDate(1, 1, 1975); // slot 16, 24
            squad.players[16]->birthDate = CGameDate(1, 1, 1970); // slot 17, 29

            // The chance grows with the square of the squad: 2 * 18 * 18 = 648 out of 2500 for
            // country 30, about 26 per cent, or out of 3600 for the other, 18 per cent.
            plat::SRand(seed);
            const bool lists = RandomBelow(country == 30 ? 2500 : 3600) < 2 * 18 * 18;
            // The second number is drawn only after the first has allowed a listing. Slot 0
            // belongs to no player, so the checks below then expect nobody listed.
            const uint32_t slot = lists ? 16 + RandomBelow(2) : 0;
            plat::SRand(seed);
            team.ManageMarketListings();
            for (uint8_t s = 1; s <= 18; ++s) {
                const CPlayer& p = *squad.players[s - 1];
                const bool chosen = s == slot;
                // The list depends on who is picked: the man of 24 in slot 16 goes up for loan,
                // the man of 29 in slot 17 for transfer.
                EXPECT_EQ(p.IsLoanListed(), chosen && s == 16) << seed << " slot " << int(s);
                EXPECT_EQ(p.IsTransferListed(), chosen && s == 17) << seed << " slot " << int(s);
            }
            // The squad is declared after the team and so dies first; the team drops its pointers
            // before that.
            team.squad.RemoveAll();
        }
    }
}

TEST(MarketListings, SeventeenPlayersOrRestrictedMessagesListNobody)
{
    ResetGameConfig();
    gCurrentDate = CGameDate(4, 9, 1999);
    for (int restricted : {0, 1}) {
        CTeam team(90);
        Squad squad;
        // Seventeen players are one short of the squad that does list in the test above. Thirty
        // are well past it, so there the option alone holds the listings back.
        const int size = restricted ? 30 : 17;
        for (int slot = 1; slot <= size; ++slot)
            squad.Add(team, 100 + slot, static_cast<uint8_t>(slot));
        optAssistMarket = static_cast<uint8_t>(restricted);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            plat::SRand(seed);
            team.ManageMarketListings();
        }
        for (const auto& p : squad.players)
            EXPECT_EQ(p->marketFlags, 0) << restricted;
        team.squad.RemoveAll();
    }
    // Puts the market option back to its default for the tests that follow.
    ResetGameConfig();
}

// The Sunday pass reads the clubs with listed players off the market lists
// once; a player listed during the pass, by whatever path, must still count,
// and a club's listing step must draw and decide as it does outside a pass.
TEST(MarketListings, SundayPassFollowsListingsMadeDuringIt)
{
    ResetGameConfig();
    gCurrentDate = CGameDate(4, 9, 1999);
    CTeam lender(90);
    CTeam borrower(91);
    Squad squad;
    for (uint8_t slot = 1; slot <= 18; ++slot) {
        squad.Add(lender, 100 + slot, slot);
        squad.Add(borrower, 200 + slot, slot);
    }
    CPlayer& loanee = squad.Add(borrower, 300, 19);
    // He plays in one club's squad while his contract is with the other, which separates the two
    // ways of saying whose player he is.
    loanee.contract.teamId = 90;
    {
        // Opened while nobody is listed, so both clubs start as having none. The answers below can
        // change only if listings made later reach the open pass.
        const club_steps::CSundayPass pass;
        EXPECT_FALSE(club_steps::MayHaveListedPlayers(90));
        EXPECT_FALSE(club_steps::MayHaveListedPlayers(91));
        loanee.SetLoanListed(true); // in the borrower's squad, under contract with the lender
        // A listing counts for the club that holds the contract, not for the squad he is in.
        EXPECT_TRUE(club_steps::MayHaveListedPlayers(90));
        EXPECT_FALSE(club_steps::MayHaveListedPlayers(91));
        // Players were added in turns, lender first, so index 3 is the borrower's man in slot 2.
        squad.players[3]->SetTransferListed(true);
        EXPECT_TRUE(club_steps::MayHaveListedPlayers(91));
    }
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // Two squads of 18 and the loanee make 37 players.
        uint8_t flags[2][37];
        int draws[2];
        // The same seed is played twice, first without a pass and then inside one. The pointer
        // keeps the pass open until the end of its round.
        for (int inPass = 0; inPass < 2; ++inPass) {
            std::unique_ptr<club_steps::CSundayPass> pass;
            if (inPass)
                pass = std::make_unique<club_steps::CSundayPass>();
            for (size_t i = 0; i < squad.players.size(); ++i)
                if (i != 3 && i != 36) {
                    squad.players[i]->SetTransferListed(false);
                    squad.players[i]->SetLoanListed(false);
                }
            plat::SRand(seed);
            borrower.ManageMarketListings();
            lender.ManageMarketListings();
            // One more number from the generator tells whether both runs used up equally many
            // draws, even where the flags agree.
            draws[inPass] = plat::Rand();
            for (size_t i = 0; i < squad.players.size(); ++i)
                flags[inPass][i] = squad.players[i]->marketFlags;
        }
        EXPECT_EQ(draws[0], draws[1]) << seed;
        EXPECT_TRUE(std::equal(flags[0], flags[0] + 37, flags[1])) << seed;
    }
    lender.squad.RemoveAll();
    borrower.squad.RemoveAll();
}

// The byte-sum of the four main attributes must be the player's own sum,
// whatever the bytes beyond them hold.
TEST(WeeklySums, SumOfFirstFourIsThePlayersSum)
{
    // The sums include 4 * 255 = 1020, far beyond one byte, and 128 + 128 + 127 + 129 = 512, whose
    // low byte is 0. A sum that lost its carries would fail on these. The fifth byte must not leak
    // in.
    const uint8_t cases[][5] = {{0, 0, 0, 0, 255}, {255, 255, 255, 255, 255}, {99, 1, 0, 250, 7},
                                {1, 2, 3, 4, 0},   {128, 128, 127, 129, 1}};
    for (const auto& c : cases) {
        CPlayer p;
        // c refers to the array itself, so sizeof gives its five bytes and the copy runs one past
        // the four main attributes.
        std::memcpy(p.attributes, c, sizeof(c));
        EXPECT_EQ(club_steps::SumOfFirstFour(p), p.SumFirstFourAttributes()) << int(c[0]) << " " << int(c[3]);
    }
}

// The shopping's table of covering positions answers as the line-up's own
// search, for every set of first positions held.
TEST(WeeklySums, PositionUncoveredIsCoveringPositionCodesNone)
{
    // The step of 1 + held % 7 visits 0, 1, 3, 7, 8, 10, 14 and so on, three sets out of each
    // seven. The inner loop runs past kPositionCount, so both functions must also agree on codes
    // outside the range.
    for (uint32_t held = 0; held < (1u << kPositionCount); held += 1 + held % 7)
        for (uint32_t position = 0; position <= kPositionCount + 2; ++position)
            ASSERT_EQ(club_steps::PositionUncovered(held, position), CoveringPositionCode(held, position) < 0)
                << held << " " << position;
}

// A computer club's weekly samples, added side by side, leave the rating and
// the generator as one AddSample after another from the same draws would:
// counts about to start over and values at either end included.
TEST(WeeklySums, RandomSamplesAddAsAddSampleDoes)
{
    plat::SRand(11);
    for (int round = 0; round < 3000; ++round) {
        CClubRating rating;
        for (int c = 0; c < CClubRating::kComponents; ++c) {
            // One round in four on average puts a value at 255, one a count at 255 and one a count
            // at 254, the places where a byte is about to overflow. Plain random bytes would
            // seldom hit them.
            const uint32_t kind = RandomBelow(4);
            rating.values[c] = static_cast<uint8_t>(kind == 0 ? 255 : RandomBelow(256));
            rating.counts[c] = static_cast<uint8_t>(kind == 1 ? 255 : kind == 2 ? 254 : RandomBelow(256));
        }
        CClubRating expected = rating;
        // Kept so that the helper can be run from the very same point in the number sequence.
        const uint32_t state = plat::GetRandState();
        // The order matters, since each component takes the next number drawn. A draw of 32767
        // gives 32767 * 255 / 32768 = 254, so a sample stays below 255.
        for (int component : {5, 8, 11, 12, 13, 14, 9, 6, 10})
            expected.AddSample(component, plat::Rand() * 255 / 32768);
        const uint32_t after = plat::GetRandState();
        plat::SetRandState(state);
        club_steps::AddRandomSamples(rating);
        // Equal states mean that the helper used as many draws as the loop, so whatever draws next
        // is not disturbed.
        ASSERT_EQ(plat::GetRandState(), after);
        ASSERT_EQ(std::memcmp(&rating, &expected, sizeof rating), 0) << round;
    }
}

// An English club's quality, worked out by the weekly step from the sums it
// reads anyway and by the club itself: ties and empty places included.
TEST(EnglishQuality, BestFourFifthsOfTheSumsIsTheClubsQuality)
{
    plat::SRand(5);
    for (int n : {1, 2, 4, 5, 9, 10, 11, 23, 35, 64, 80, 340}) {
        // A spread of 3 leaves RandomBelow(1), so each attribute is 1 and all sums tie at 4. A
        // spread of 396 gives attributes from 1 to 100 and sums from 4 to 400.
        for (int spread : {3, 40, 396}) {
            CTeam team(90);
            team.leagueCountry = 30;
            Squad squad;
            std::vector<uint32_t> sums;
            uint64_t total = 0;
            for (int i = 0; i < n; ++i) {
                CPlayer& p = squad.Add(team, 100 + i, 1);
                for (int a = 0; a < 4; ++a)
                    p.attributes[a] = static_cast<uint8_t>(1 + RandomBelow(static_cast<uint32_t>(spread) / 4 + 1));
                sums.push_back(p.SumFirstFourAttributes());
                total += sums.back();
                // Marks an empty place after players 3, 10, 17 and so on. The marks lengthen the
                // array but are left out of n and total: 11 players make 13 entries.
                if (i % 7 == 3)
                    sums.push_back(club_steps::kEmptyPlaceSum);
            }
            // The mean of the best four fifths (a lone player counts as himself).
            std::vector<uint32_t> sorted;
            for (uint32_t s : sums)
                if (s != club_steps::kEmptyPlaceSum)
                    sorted.push_back(s);
            std::sort(sorted.begin(), sorted.end(), std::greater<>());
            // Whole-number division rounds down, so 9 players give 7 and 11 give 8. A single
            // player would give 0, which is raised to 1 to keep the division below valid.
            const int k = std::max(8 * n / 10, 1);
            uint64_t best = 0;
            for (int i = 0; i < k; ++i)
                best += sorted[static_cast<size_t>(i)];
            // Four attributes for each of the k players, rounded down. With five players whose
            // sums are 200, 180, 160, 140 and 100, the best four make 680, and 680 / 16 gives 42.
            const auto expected = static_cast<uint32_t>(best / (4u * static_cast<uint32_t>(k)));
            EXPECT_EQ(club_steps::BestFourFifthsQuality(sums.data(), static_cast<int>(sums.size()), n, total), expected)
                << n << " players, spread " << spread;
            EXPECT_EQ(team.GetQuality(), expected) << n << " players, spread " << spread;
            team.squad.RemoveAll();
        }
    }
}

TEST_F(TeamStepsTest, PrepareMatch_FirstMatchNoticesBeforeTheTurnAndEmptyInboxesAfter)
{
    LevelLeague* league = AddLeague(1000, 6);
    auto* cup = new CTestCompetition(3001, "National Cup");
    gRegistry->Adopt(cup);
    team.inLeague = 1;
    team.leagueId = 1000;
    std::vector<std::vector<uint32_t>> seen;
    screens.onTurn = [&](CTeam* t, uint32_t screen) {
        EXPECT_EQ(t, &team);
        EXPECT_EQ(screen, kScreenMatchMenu);
        // The three counts are the columns of the expected table further down, one row for each
        // call of PrepareFor.
        seen.push_back({CountFiled(club(), 1137), CountFiled(club(), 1061), CountFiled(club(), 1139)});
    };
    PrepareFor(league);
    PrepareFor(cup);
    // PrepareMatch does not count the match itself. This call makes the next cup match a later
    // one, and its notice changes from 1061 to 1139.
    club().CountCompetitionMatch(3001);
    PrepareFor(cup);
    const std::vector<std::vector<uint32_t>> expected = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(club().inboxes.Count(), 0u);
}

TEST_F(TeamStepsTest, PrepareMatch_FitnessCountsInjuriesAndCallUpsAsStatuses)
{
    LevelLeague* league = AddLeague(1000, 6);
    team.inLeague = 1;
    team.leagueId = 1000;
    CPlayer& starter = squad.Add(team, 41, 2);
    CPlayer& calledUp = squad.Add(team, 42, 3);
    CPlayer& injured = squad.Add(team, 44, 14);
    injured.SetInjured(true);
    CGameDate due = gCurrentDate;
    due.AddDays(2);
    calledUp.SetCallUp(new CCallUp{due, 1});
    PrepareFor(league);
    // Each starts at 80. The fit player gains 3, the one called up stays where he was and the
    // injured one loses 2.
    EXPECT_EQ(starter.fitness, 83);
    EXPECT_EQ(calledUp.fitness, 80);
    EXPECT_EQ(injured.fitness, 78);
}

TEST_F(TeamStepsTest, PrepareMatch_ObjectiveFailuresWarnAtTwoAndFour)
{
    LevelLeague* league = AddLeague(1000, 1);
    team.inLeague = 1;
    team.leagueId = 1000;
    team.clubLevel = 1;
    club().CountCompetitionMatch(1000);
    optKeepDismissedManagers = 1;
    std::vector<uint32_t> warnings;
    screens.onTurn = [&](CTeam*, uint32_t) { warnings.push_back(CountFiled(club(), 1013)); };
    league->position = 12; // above 8: failing for level 1
    // Day 10 is late enough for the objective to be checked; the next test shows that day 8 is
    // not.
    SetMatchDay(10);
    for (int i = 0; i < 5; ++i)
        PrepareFor(league);
    EXPECT_EQ(club().objectiveFailures, 5u);
    league->position = 2;
    PrepareFor(league);
    EXPECT_EQ(club().objectiveFailures, 0u);
    // Failures run 1, 2, 3, 4, 5 and then 0 after the good position. The warning comes at 2 and at
    // 4, and since the inboxes are emptied after each turn, no row sees an older one.
    const std::vector<uint32_t> expected = {0, 1, 0, 1, 0, 0};
    EXPECT_EQ(warnings, expected);
}

TEST_F(TeamStepsTest, PrepareMatch_ObjectiveIsNotCheckedBeforeMatchDayNine)
{
    LevelLeague* league = AddLeague(1000, 1);
    team.inLeague = 1;
    team.leagueId = 1000;
    team.clubLevel = 1;
    club().CountCompetitionMatch(1000);
    // Starting from 3 exposes either mistake: a failure counted too early would give 4, a reset
    // would give 0.
    club().objectiveFailures = 3;
    league->position = 12;
    SetMatchDay(8);
    PrepareFor(league);
    EXPECT_EQ(club().objectiveFailures, 3u);
}

TEST_F(TeamStepsTest, TrainingPlanTakesPartInTheWeekAndTheMatch)
{
    LevelLeague* league = AddLeague(1000, 6);
    team.inLeague = 1;
    team.leagueId = 1000;
    club().trainingPlan = new CTrainingPlan(team);
    CPlayer& trained = squad.Add(team, 41, 2);
    CPlayer& idle = squad.Add(team, 42, 3);
    // Both are in their last week of injury, so both recover in the same ProcessWeek and differ
    // only in having a place in the plan.
    for (CPlayer* p : {&trained, &idle}) {
        p->injury.weeksLeft = 1;
        p->fitness = 45;
    }
    club().trainingPlan->AssignPlayer(&trained, 0, 5);

    // Saturday: the review scores the plan (64 / 2 for the planned player, then
    // 96 / 3 for the idle one) and a recovered player in the plan is not told to train.
    team.rating.Reset();
    team.ProcessWeek();
    EXPECT_EQ(team.rating.values[5], 32);
    EXPECT_EQ(CountFiled(club(), 3001), 1u);
    const CManagerMessage* notice = FindMessage(club(), 3001);
    ASSERT_NE(notice, nullptr);
    // The single notice names player 42, the one without a place in the plan.
    EXPECT_EQ(notice->param1, 42u);

    // Before the match the effort turns into attributes.
    trained.ceilings[3] = 70;
    CTrainingEffort effort(41);
    effort.counters[0] = 1025;
    club().trainingPlan->efforts.Add(effort);
    PrepareFor(league);
    // The attribute goes from 60 to 62 while the counter falls by 24, from 1025 to 1001; what is
    // not used stays for later.
    EXPECT_EQ(trained.attributes[3], 62);
    EXPECT_EQ(club().trainingPlan->FindEffort(41)->counters[0], 1001u);

    // A player who leaves the club leaves the plan.
    team.RemovePlayer(41);
    // The test still owns the player, so his address is good to ask about after he has left the
    // club.
    EXPECT_FALSE(club().trainingPlan->HasPlayer(&trained, kTrainingAnySlot));
}

TEST_F(TeamStepsTest, WeeklyPassKeepsItsLookUpsForThatPassOnly)
{
    auto* friendlies = new CTestCompetition(8000, "Friendlies");
    gRegistry->Adopt(friendlies);
    AddLeague(1000, 6);
    team.inLeague = 1;
    team.leagueId = 1000;
    SetMatchDay(9);
    {
        // The answers are kept while this object lives, so each question is put twice to cover
        // both the first look-up and the kept one.
        const club_steps::CWeekPass pass;
        EXPECT_EQ(club_steps::FriendlyCompetition(), friendlies);
        EXPECT_EQ(club_steps::FriendlyCompetition(), friendlies);
        EXPECT_EQ(club_steps::LeagueMatchDay(team), 9);
        EXPECT_EQ(club_steps::LeagueMatchDay(team), 9);
    }
    // A week on; the next season's registry has no friendlies: its last
    // competition stands in.
    SetMatchDay(10);
    // The pass has closed, so the new day must show. An answer kept beyond it would still say 9.
    EXPECT_EQ(club_steps::LeagueMatchDay(team), 10);
    gRegistry->DestroyAll();
    auto* cup = new CTestCompetition(5000, "Cup");
    gRegistry->Adopt(cup);
    EXPECT_EQ(club_steps::FriendlyCompetition(), cup);
    // A new pass has to look again: the friendlies found by the earlier one were destroyed with
    // the registry, and a kept pointer would lead to freed memory.
    const club_steps::CWeekPass pass;
    EXPECT_EQ(club_steps::FriendlyCompetition(), cup);
    EXPECT_EQ(club_steps::LeagueMatchDay(team), 10);
}

TEST_F(TeamStepsTest, StartSeason_ManagerLevelFollowsARecordedLeagueChangeOnly)
{
    gCurrentDate = CGameDate(5, 8, 2000);
    optKeepDismissedManagers = 1;
    LevelLeague* top = AddLeague(1000, 3);
    // This is the division's rank. The number given to AddLeague is the club level, and that is
    // the one the manager's level is worked out from.
    top->type.level = 1;
    auto* second = new LevelLeague(1001, 6);
    second->type.level = 2;
    second->teams = {9};
    gRegistry->Adopt(second);

    manager().levelValue = 0;
    team.StartSeason();
    EXPECT_EQ(team.leagueId, 1000u);
    EXPECT_EQ(manager().levelValue, 0u); // no earlier league on record

    team.listD.Add(1001); // promoted from the second division
    team.StartSeason();
    EXPECT_EQ(manager().levelValue, RemainingOfTwelve(3));

    // Moving club 77 from one list to the other is what relegates it; StartSeason finds the league
    // by these lists.
    top->teams = {1, 2, 3};
    second->teams = {9, 77};
    team.listD.Add(1000); // relegated from the top division
    manager().levelValue = 12;
    team.StartSeason();
    EXPECT_EQ(team.leagueId, 1001u);
    EXPECT_EQ(manager().levelValue, RemainingOfTwelve(6));
}

TEST_F(TeamStepsTest, PrepareMatch_CompetitionNoticeOfALaterMatch)
{
    LoadTemplates({{1063, 8, 0, 1}, {1138, 8, 0, 1}, {1139, 8, 0, 1}, {1140, 8, 0, 1}, {1141, 8, 0, 1},
                   {1143, 8, 0, 1}, {1144, 8, 0, 1}, {1145, 8, 0, 1}, {9005, 8, 0, 1}, {9006, 8, 0, 1}});
    struct Case {
        uint32_t competition;
        uint32_t context;
        uint32_t notice;
    };
    // The same competition 3001 gives 1139 with no context bits and 1138 with context 4, so the
    // match record matters as well as the id. Competition 4003 has no notice, shown as 0.
    const Case cases[] = {{3001, 0, 1139}, {4001, 0, 1140}, {3003, 0, 9005}, {4002, 0, 9006}, {5000, 0, 1143},
                          {5003, 0, 1144},  {6001, 0, 1145}, {3001, 4, 1138}, {4003, 0, 0}};
    CMatchRecord match;
    gCurrentMatch = &match;
    for (const Case& c : cases) {
        auto* competition = new CTestCompetition(c.competition, "Cup");
        gRegistry->Adopt(competition);
        // Counted beforehand so that PrepareMatch treats this as a later match and does not send
        // the first-match notice.
        club().CountCompetitionMatch(c.competition);
        match.contextBits = c.context;
        // Set to 0 in each round, so a turn that finds empty inboxes reports no notice and not the
        // id from the round before.
        uint32_t filed = 0;
        screens.onTurn = [&](CTeam*, uint32_t) {
            for (const CInbox& inbox : club().inboxes.inboxes)
                for (int i = 0; i < inbox.messages.count; ++i)
                    filed = inbox.messages.items[i].id;
        };
        PrepareFor(competition);
        EXPECT_EQ(filed, c.notice) << c.competition << " context " << c.context;
    }
}

TEST_F(TeamStepsTest, PrepareMatch_ValdoriaCupNoticeInItsSecondLastWeek)
{
    LoadTemplates({{1063, 8, 0, 1}});
    auto* cup = new CTestCompetition(5002, "Valdoria Cup");
    cup->last = CGameDate(31, 5, 2000);
    gRegistry->Adopt(cup);
    auto* league = AddLeague(1000, 6);
    team.inLeague = 1;
    team.leagueId = 1000;
    club().CountCompetitionMatch(1000);
    struct Case {
        CGameDate today;
        uint32_t notices;
    };
    // The cup ends on 31 May. The notice appears from 13 days before, the 18th, to 7 days before,
    // the 24th; 14 and 6 days are just outside.
    const Case cases[] = {{CGameDate(17, 5, 2000), 0}, {CGameDate(18, 5, 2000), 1}, {CGameDate(24, 5, 2000), 1},
                          {CGameDate(25, 5, 2000), 0}};
    for (const Case& c : cases) {
        gCurrentDate = c.today;
        uint32_t seen = 0;
        screens.onTurn = [&](CTeam*, uint32_t) { seen = CountFiled(club(), 1063); };
        // The match being prepared is a league match, so the notice depends on the date and not on
        // playing in the cup.
        PrepareFor(league);
        EXPECT_EQ(seen, c.notices) << int(c.today.day);
    }
}

} // namespace
