// The player's value steps, each as a table of cases worked by hand from the
// rules: form, happiness, morale and rating, match values, box penalty and
// misfit, the after-match happiness, the season start and the youth career
// start.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "manager/club/HumanManager.h"
#include "manager/club/MarketList.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "support/TeamTableFill.h"
#include "tests/manager/competitions/engine/TestCompetition.h"

namespace {

// Arbitrary ids, different from each other and not 0, since cases use team 0 for a player without
// a club.
constexpr uint16_t kComputerTeam = 5;
constexpr uint16_t kHumanTeam = 77;

// A computer team and a human-managed one in the team table, the human one
// with one tactic; the players belong to the fixture.
class PlayerSteps : public ::testing::Test {
protected:
    // Held by pointer, so the CPlayer& that Make returns stays valid when later calls grow the
    // vector.
    std::vector<std::unique_ptr<CPlayer>> players;

    // The order matters: the team table must be filled before Human() or Computer() is called,
    // because both dereference the look-up result. The manager entry is made before the human team
    // is tied to manager 0. The date fixes ages: the default birth date of 1 January 1975 makes a
    // player 24.
    void SetUp() override
    {
        ResetGameConfig();
        optInitialStaff = 0;
        gCurrentDate = CGameDate(1, 9, 1999);
        FillTeamTable({{kComputerTeam, 30, 0}, {kHumanTeam, 30, 0}});
        gHumanManagers.Resize(1);
        gHumanManagers.entries.items[0].teamId = kHumanTeam;
        Human().SetHumanManaged(0);
        // Both teams get a tactic, not just the human one, because the box penalty cases also move
        // anchors in the computer team's slot 5. The index 0 is the tactic just added.
        for (CTeam* t : {&Human(), &Computer()}) {
            t->tactics.Add(CTactic());
            t->currentTactic = 0;
        }
    }
    void TearDown() override
    {
        // Squads keep plain pointers to the fixture's players, so they are emptied while those
        // players still exist. The team table goes after that, since Human() and Computer() need
        // it here.
        for (CTeam* t : {&Human(), &Computer()})
            t->squad.RemoveAll();
        Human().SetHumanManaged(kComputerManaged);
        gHumanManagers.Clear();
        players.clear();
        ClearTeamTable();
        ResetGameConfig();
    }

    static CTeam& Computer() { return *gTeamTable.FindById(kComputerTeam); }
    static CTeam& Human() { return *gTeamTable.FindById(kHumanTeam); }
    // Slots count from 1 and the positions array from 0, so slot 5 is positions[4]. Only 1 to 11
    // are valid; a bench slot such as 12 would index past the eleven positions.
    static CTacticPosition& Slot(uint8_t slot, CTeam& team = Human())
    {
        return team.tactics.items[0].positions[slot - 1];
    }

    // A player of the team in the slot, playing his one position.
    CPlayer& Make(uint16_t teamId, uint8_t slot, uint8_t group, uint8_t position)
    {
        players.push_back(std::make_unique<CPlayer>());
        CPlayer& p = *players.back();
        p.id = 100 + static_cast<uint32_t>(players.size());
        p.teamId = teamId;
        p.lineupSlot = p.secondSlot = slot;
        p.positionGroup = group;
        for (uint8_t& code : p.positions)
            code = kPositionNone;
        p.positions[0] = p.currentPosition = position;
        p.fitness = 80;
        p.birthDate = CGameDate(1, 1, 1975);
        return p;
    }
};

// Each row starts from the mean of formA and formB: (60 + 41) / 2 = 50, rounded down. The injury
// counter adds 2 a step, so 3 gives 56. The computer club's row ends 18 higher at 68, and 90 with
// 90 stops at 99. The human starter whose current position 12 is not his own 8 gets 50 - 15 = 35
// inside the box and 35 - 15 = 20 outside it. On the bench the same mismatch costs nothing.
TEST_F(PlayerSteps, FormByTeamSlotPositionAndInjuries)
{
    struct Case {
        const char* name;
        uint16_t team;
        uint8_t slot;
        uint8_t own, current;
        // Only the x of slot 5 varies: 300 lies inside 272-393 and 400 outside. Bench rows carry a
        // value too, but it must not affect them.
        int16_t anchorX; // attack anchor of the slot (the central striker's box is x 272-393)
        bool inSquad;
        // The last row pairs a bonus of 10000000 with membership of the squad and expects 4 points
        // more, 50 + 4 = 54.
        uint32_t winBonus;
        uint8_t injuryCounter;
        uint8_t formA, formB;
        uint32_t form;
    };
    const Case cases[] = {
        {"no team", 0, 5, 8, 8, 300, false, 0, 0, 60, 41, 50},
        {"no team, 3 weeks injured", 0, 5, 8, 8, 300, false, 0, 3, 60, 41, 56},
        {"computer club", kComputerTeam, 5, 8, 8, 300, false, 0, 0, 60, 41, 68},
        {"computer club, injured twice", kComputerTeam, 5, 8, 8, 300, false, 0, 2, 60, 41, 72},
        {"computer club, capped", kComputerTeam, 5, 8, 8, 300, false, 0, 0, 90, 90, 99},
        {"human, bench", kHumanTeam, 12, 8, 12, 400, false, 0, 0, 60, 41, 50},
        {"human, striker's box", kHumanTeam, 5, 8, 12, 300, false, 0, 0, 60, 41, 35},
        {"human, outside the box", kHumanTeam, 5, 8, 12, 400, false, 0, 0, 60, 41, 20},
        {"human, keeper up front", kHumanTeam, 5, 0, 12, 300, false, 0, 0, 60, 41, 0},
        {"human, bench, money bonus", kHumanTeam, 12, 8, 8, 300, true, 10000000, 0, 60, 41, 54},
    };
    for (const Case& c : cases) {
        Human().winBonus = c.winBonus;
        Slot(5).MoveAttackAnchor(c.anchorX, 100);
        CPlayer& p = Make(c.team, c.slot, 3, c.own);
        p.currentPosition = c.current;
        p.injuryCounter = c.injuryCounter;
        p.formA = c.formA;
        p.formB = c.formB;
        if (c.inSquad)
            Human().squad.Add(&p);
        EXPECT_EQ(p.GetForm(), c.form) << c.name;
        // The squad is emptied after each row, so that a player added for the bonus case is not
        // still there for a later one.
        Human().squad.RemoveAll();
    }
}

// Happiness is (base x 30 + happiness x 50) / 100 + 20: 15 + 25 + 20 = 60 in the first row, less
// 15 when transfer listed and less 5 when loan listed. Morale weighs form by 30 and that result by
// 70: (50 x 30 + 60 x 70) / 100 = 57. Rating is the mean of the four attributes, fitness and
// morale: (4 x 60 + 80 + 57) / 6 = 62.
TEST_F(PlayerSteps, HappinessMoraleAndRating)
{
    struct Case {
        uint8_t formA, formB, happinessBase, happiness;
        bool transferListed, loanListed;
        uint8_t quality4, fitness;
        uint32_t shownHappiness, morale, rating;
    };
    // The sixth row holds both lower limits: happiness is 20 - 15 - 5 = 0, and morale is 40
    // although form and happiness are both 0. In the last row all three results reach 99.
    const Case cases[] = {
        {50, 50, 50, 50, false, false, 60, 80, 60, 57, 62},
        {50, 50, 50, 50, true, false, 60, 80, 45, 46, 61},
        {50, 50, 50, 50, false, true, 60, 80, 55, 53, 62},
        {40, 40, 0, 40, false, false, 70, 75, 40, 40, 65},
        {20, 20, 40, 40, false, false, 70, 75, 52, 42, 66},
        {0, 0, 0, 0, true, true, 40, 40, 0, 40, 40},
        {99, 99, 99, 99, false, false, 99, 99, 99, 99, 99},
    };
    for (const Case& c : cases) {
        CPlayer& p = Make(0, 5, 2, 9);
        p.formA = c.formA;
        p.formB = c.formB;
        p.happinessBase = c.happinessBase;
        p.happiness = c.happiness;
        p.SetTransferListed(c.transferListed);
        p.SetLoanListed(c.loanListed);
        for (int a = 0; a < 4; ++a)
            p.attributes[a] = c.quality4;
        p.fitness = c.fitness;
        const int row = static_cast<int>(&c - cases);
        EXPECT_EQ(p.GetHappiness(), c.shownHappiness) << row;
        EXPECT_EQ(p.GetMorale(), c.morale) << row;
        EXPECT_EQ(p.GetRating(), c.rating) << row;
        // The market lists are global and ids start again at 101 in the next test, so each player
        // is taken off both lists before the fixture destroys him.
        p.SetTransferListed(false);
        p.SetLoanListed(false);
    }
}

// The fifth value is the mean of the other four after their changes, rounded down: 60 + 80 + 79 +
// 70 = 289, and 289 / 4 = 72.
TEST_F(PlayerSteps, MatchValuesByFitnessAndMood)
{
    // A player of no team: form (A + B) / 2, happiness (base x 30 + h x 50) / 100 + 20.
    struct Case {
        uint8_t speed, stamina, aggression, quality;
        uint8_t fitness, form, happiness; // form A = form B; happiness base 0 unless 99
        uint32_t out[5];
    };
    // The factors in the rows follow a pattern: stamina takes 30 + m percent at m 39 to 45, and
    // aggression 60 + m percent at m 45 and 99. At fitness 45 and 49 stamina is first cut to 40 +
    // fitness percent and quality to 50 + fitness percent. Each step rounds down by itself: 80 x
    // 85 / 100 = 68, then 68 x 69 / 100 = 46.
    const Case cases[] = {
        // m 99: aggression x 159 / 100; nothing else moves at fitness 80.
        {60, 80, 50, 70, 80, 99, 99, {60, 80, 79, 70, 72}},
        // m 40: stamina x 70 / 100, aggression as it is.
        {60, 80, 50, 70, 80, 40, 40, {60, 56, 50, 70, 59}},
        // m 45: stamina x 75 / 100, aggression x 105 / 100.
        {60, 80, 50, 70, 80, 48, 40, {60, 60, 52, 70, 60}},
        // Fitness 45, m 39: speed - 10, stamina x 85 then x 69, quality x 95.
        {60, 80, 50, 70, 45, 39, 40, {50, 46, 50, 66, 53}},
        // Fitness 49 with speed 10 keeps the speed; m 99.
        {10, 80, 50, 70, 49, 99, 99, {10, 71, 79, 69, 57}},
        // Every value at most 99.
        {99, 99, 90, 99, 99, 99, 99, {99, 99, 99, 99, 99}},
    };
    for (const Case& c : cases) {
        CPlayer& p = Make(0, 5, 2, 9);
        const uint8_t values[4] = {c.speed, c.stamina, c.aggression, c.quality};
        for (int a = 0; a < 4; ++a)
            p.attributes[a] = values[a];
        p.fitness = c.fitness;
        p.formA = p.formB = c.form;
        // With base 0 a happiness of 40 comes out as 40 x 50 / 100 + 20 = 40, so the column can be
        // read as the shown value. For 99 the base must be 99 as well, or the result would be only
        // 69.
        p.happinessBase = c.happiness == 99 ? 99 : 0;
        p.happiness = c.happiness;
        uint32_t out[5];
        p.GetMatchAttributes(out);
        const int row = static_cast<int>(&c - cases);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(out[i], c.out[i]) << row << " value " << i;
    }
}

// Only the fifth value is checked. A goalkeeper in the field or a field player in goal keeps half,
// 55 x 50 / 100 = 27; a player whose line does not fit his group keeps three quarters, 55 x 75 /
// 100 = 41. Bench players and the computer club's players keep the full 55.
TEST_F(PlayerSteps, MatchValuesOfAHumanClubsStarterOutOfPlace)
{
    // Form and happiness 99 and aggression 0: the first four are 60, 80, 0,
    // 80 and the mean 55 before the starter's cuts.
    struct Case {
        const char* name;
        uint16_t team;
        uint8_t slot, group, position;
        int16_t defenceX, attackX;
        uint32_t fifth;
    };
    // The anchor pairs close in on the line limits. A defender is in place at defence x 100 but
    // not at 160, a midfielder at 140 but not at 125. A forward is judged by the attack anchor:
    // with defence x 140 in both rows, 300 is too deep and 310 is not.
    const Case cases[] = {
        {"keeper in goal", kHumanTeam, 1, 0, 0, 10, 10, 55},
        {"defender in goal", kHumanTeam, 1, 1, 0, 10, 10, 27},
        {"keeper in the field", kHumanTeam, 5, 0, 0, 10, 10, 27},
        {"defender at the back", kHumanTeam, 5, 1, 4, 100, 100, 55},
        {"defender pushed up", kHumanTeam, 5, 1, 4, 160, 160, 41},
        {"midfielder in the middle", kHumanTeam, 5, 2, 9, 140, 140, 55},
        {"midfielder too deep", kHumanTeam, 5, 2, 9, 125, 125, 41},
        {"forward too deep", kHumanTeam, 5, 3, 12, 140, 300, 41},
        {"forward up front", kHumanTeam, 5, 3, 12, 140, 310, 55},
        {"defender in goal, bench", kHumanTeam, 12, 1, 0, 10, 10, 55},
        {"defender in goal, computer club", kComputerTeam, 1, 1, 0, 10, 10, 55},
    };
    for (const Case& c : cases) {
        // Bench slot 12 has no place in the tactic, so its row moves slot 1 instead, which keeps
        // the index valid. Both anchors are set in every row because the tactic is shared by all
        // of them.
        Slot(c.slot <= 11 ? c.slot : 1).MoveDefenceAnchor(c.defenceX, 130);
        Slot(c.slot <= 11 ? c.slot : 1).MoveAttackAnchor(c.attackX, 130);
        CPlayer& p = Make(c.team, c.slot, c.group, c.position);
        const uint8_t values[4] = {60, 80, 0, 80};
        for (int a = 0; a < 4; ++a)
            p.attributes[a] = values[a];
        p.formA = p.formB = p.happinessBase = p.happiness = 99;
        uint32_t out[5];
        p.GetMatchAttributes(out);
        EXPECT_EQ(out[4], c.fifth) << c.name;
    }
}

// The penalty is a flat -15 outside the box, while the misfit grows with the straight-line
// distance to it. From x 121, 19 units out at 140 is still 1 and 20 units at 141 is 2. The limit
// near 70 shows diagonally: 50 and 48 units out give about 69.3 and misfit 2, 50 and 49 give just
// over 70 and misfit 3.
TEST_F(PlayerSteps, BoxPenaltyAndMisfitByTheAnchorsDistance)
{
    // Left centre back (box x 0-121, y 61-152, defence anchor) in slot 5;
    // a centre forward (box x 332-454, y 61-213) is tested with the attack anchor.
    struct Case {
        uint16_t team;
        uint8_t slot, position;
        int16_t x, y;
        int penalty;
        uint32_t misfit;
    };
    // The edges belong to the box, so (121, 152) costs nothing. The last two rows separate the
    // results: a bench player gets neither, while the computer club's starter gets the penalty but
    // misfit 0.
    const Case cases[] = {
        {kHumanTeam, 5, 4, 100, 100, 0, 0},   {kHumanTeam, 5, 4, 121, 152, 0, 0},
        {kHumanTeam, 5, 4, 122, 152, -15, 1}, {kHumanTeam, 5, 4, 140, 152, -15, 1},
        {kHumanTeam, 5, 4, 141, 152, -15, 2}, {kHumanTeam, 5, 4, 171, 200, -15, 2},
        {kHumanTeam, 5, 4, 171, 201, -15, 3}, {kHumanTeam, 5, 4, 100, 40, -15, 2},
        {kHumanTeam, 5, 8, 300, 100, -15, 2}, {kHumanTeam, 5, 8, 340, 100, 0, 0},
        {kHumanTeam, 12, 4, 300, 100, 0, 0},  {kComputerTeam, 5, 4, 300, 100, -15, 0},
    };
    // Keeping the unused anchor outside the box means a method that read the wrong one would fail
    // the rows inside the box.
    for (const Case& c : cases) {
        // The defence anchor for the centre back, the attack anchor for the forward;
        // the other one stays far from the box.
        const bool attack = c.position == 8;
        CTeam& team = *gTeamTable.FindById(c.team);
        Slot(5, team).MoveDefenceAnchor(attack ? 50 : c.x, attack ? 100 : c.y);
        Slot(5, team).MoveAttackAnchor(attack ? c.x : 400, attack ? c.y : 250);
        CPlayer& p = Make(c.team, c.slot, 1, c.position);
        const int row = static_cast<int>(&c - cases);
        EXPECT_EQ(p.GetBoxPenalty(team), c.penalty) << row;
        EXPECT_EQ(p.GetPositionMisfit(team), c.misfit) << row;
    }
}

// The loss starts at 33 for the star and is scaled in steps that round down. A keeper halves it, a
// match outside the league divides it by three, fitness above 80 and a place outside the
// substitutes each multiply it by 1.5, and coming on halves it. The "everything" row runs 33, 16,
// 5, 7, 10, so 50 becomes 40.
TEST_F(PlayerSteps, AfterMatchHappinessOfAPlayerLeftOut)
{
    CTestCompetition league(1000, "League");
    CMatchRecord match;
    // With five substitutes the bench is slots 12 to 16, so slot 14 is among them and slot 17 is
    // not.
    match.substitutes = 5;
    gCurrentMatch = &match;
    CTeam& team = Computer();
    team.leagueId = 1000;
    enum Status { None, Injured, Banned, CalledUp };
    struct Case {
        const char* name;
        uint8_t quality4, clubLevel, group;
        bool inLeague;
        uint8_t fitness, slot;
        int minutes;
        Status status;
        uint8_t before, after;
    };
    // The club level matters for the weaker player: with attributes of 70 the loss is 5 at level
    // 2, 7 at level 3 and the full 33 at level 4. The last four rows expect 99, since a player who
    // played the whole match or could not be picked has no complaint.
    const Case cases[] = {
        {"star on the bench", 90, 0, 2, true, 80, 14, 0, None, 50, 17},
        {"82-84 at his level", 83, 0, 2, true, 80, 14, 0, None, 50, 39},
        {"below his level", 70, 2, 2, true, 80, 14, 0, None, 50, 45},
        {"at his level", 70, 3, 2, true, 80, 14, 0, None, 50, 43},
        {"above his level", 70, 4, 2, true, 80, 14, 0, None, 50, 17},
        {"keeper", 90, 0, 0, true, 80, 14, 0, None, 50, 34},
        {"outside the league", 90, 0, 2, false, 80, 14, 0, None, 50, 39},
        {"fit", 90, 0, 2, true, 81, 14, 0, None, 50, 1},
        {"not among the substitutes", 90, 0, 2, true, 80, 17, 0, None, 50, 1},
        {"substitute", 90, 0, 2, true, 80, 14, 45, None, 50, 34},
        {"everything", 90, 0, 0, false, 90, 17, 0, None, 50, 40},
        {"fit keeper coming on outside the league", 90, 0, 0, false, 90, 14, 45, None, 50, 47},
        {"never below none", 90, 0, 2, true, 80, 14, 0, None, 10, 0},
        {"full match", 90, 0, 2, true, 80, 5, 90, None, 50, 99},
        {"injured", 90, 0, 2, true, 80, 14, 0, Injured, 50, 99},
        {"banned", 90, 0, 2, true, 80, 14, 0, Banned, 50, 99},
        {"called up", 90, 0, 2, true, 80, 14, 0, CalledUp, 50, 99},
    };
    for (const Case& c : cases) {
        // The competition pointer and its id are set together in each row, so that both give the
        // same answer on whether the match is in the league.
        gCurrentCompetition = c.inLeague ? &league : nullptr;
        *gCurrentCompetitionId = c.inLeague ? 1000 : kNoCompetition;
        team.clubLevel = c.clubLevel;
        CPlayer& p = Make(kComputerTeam, c.slot, c.group, 9);
        for (int a = 0; a < 4; ++a)
            p.attributes[a] = c.quality4;
        p.fitness = c.fitness;
        p.happiness = c.before;
        if (c.status == Injured)
            p.SetInjured(true);
        if (c.status == Banned)
            p.SetCompetitionStatus(StatusRedCard, 2, league);
        if (c.status == CalledUp) {
            // The call-up ends three days after the current date, so it is still running when
            // AfterMatch looks at the player.
            CGameDate due = gCurrentDate;
            due.AddDays(3);
            p.SetCallUp(new CCallUp{due, 1});
        }
        CPlayerMatchStats entry = {};
        entry.playerId = static_cast<uint16_t>(p.id);
        entry.counters[kStatMinutes] = c.minutes;
        // A player with no minutes is passed as a null entry, which is how AfterMatch learns that
        // he did not play.
        p.AfterMatch(team, c.minutes ? &entry : nullptr, 0);
        EXPECT_EQ(p.happiness, c.after) << c.name;
    }
    // The match and the league are locals of this test, so the globals must stop pointing at them
    // before it returns. Only EXPECT checks are used above, so a failed row cannot skip this.
    gCurrentMatch = nullptr;
    gCurrentCompetition = nullptr;
    *gCurrentCompetitionId = kNoCompetition;
}

// Half of the fitness above 40, rounded down, is taken off: 99 - 59 / 2 = 70 and 80 - 40 / 2 = 60,
// while 41 - 1 / 2 stays 41. An injured player keeps his value.
TEST_F(PlayerSteps, SeasonStartRestsTheFitnessAndTakesThePlayerOffTheMarket)
{
    struct Case {
        uint8_t fitness;
        bool injured;
        uint8_t after;
    };
    const Case cases[] = {{99, false, 70}, {80, false, 60}, {60, false, 50},
                          {41, false, 41}, {40, false, 40}, {80, true, 80}};
    for (const Case& c : cases) {
        CPlayer& p = Make(kComputerTeam, 5, 2, 9);
        // Last week's fitness starts equal, so the check further down shows that StartSeason
        // changes both together, or neither for an injured player.
        p.fitness = p.fitnessLastWeek = c.fitness;
        if (c.injured)
            p.injury.Start(3);
        p.formA = p.formB = p.happinessBase = p.happiness = 10;
        p.SetTransferListed(true);
        p.SetLoanListed(true);
        p.StartSeason();
        EXPECT_EQ(p.fitness, c.after) << int(c.fitness);
        EXPECT_EQ(p.fitnessLastWeek, c.injured ? c.fitness : c.after) << int(c.fitness);
        EXPECT_EQ(p.formA + p.formB + p.happinessBase + p.happiness, 4 * 99);
        EXPECT_FALSE(p.IsTransferListed());
        EXPECT_FALSE(p.IsLoanListed());
        EXPECT_FALSE(gTransferList.Contains(p.id));
        EXPECT_FALSE(gLoanList.Contains(p.id));
    }
}

// The random numbers are replayed: the test seeds the generator, draws the expected loss and year
// itself, then seeds it again for StartCareer. It passes only if StartCareer draws the loss first,
// from 11 values, and the year second, from 100.
TEST_F(PlayerSteps, YouthCareerStartLosesAttributesAndMovesTheBirthYear)
{
    CTeam youth(kYouthTeamId);
    youth.leagueCountry = 30;
    bool saw1982 = false, saw1983 = false;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        // Born 1980: 19 at the career start, older than 17.
        plat::SRand(seed);
        // The loss runs from 35 to 45. An attribute of 80 therefore ends between 35 and 45 too,
        // and attribute 9 at 20 would fall below zero, so it must stop at 0.
        const int loss = 35 + static_cast<int>(RandomBelow(11));
        const int year = RandomBelow(100) < 50 ? 1983 : 1982;
        saw1982 = saw1982 || year == 1982;
        saw1983 = saw1983 || year == 1983;
        CPlayer& p = Make(0, 20, 2, 9);
        p.birthDate = CGameDate(14, 6, 1980);
        for (uint8_t& a : p.attributes)
            a = 80;
        p.attributes[9] = 20;
        plat::SRand(seed);
        p.StartCareer(youth);
        EXPECT_EQ(p.attributes[0], 80 - loss) << seed;
        EXPECT_EQ(p.attributes[9], 0) << seed;
        EXPECT_EQ(p.birthDate, CGameDate(14, 6, year)) << seed;
        EXPECT_EQ(p.leagueCountry, 30);
        EXPECT_EQ(p.fitness, 99);
    }
    // The eight seeds have to reach both birth years, otherwise one branch would go unchecked. A
    // different random generator could fail here even with StartCareer unchanged.
    EXPECT_TRUE(saw1982 && saw1983);

    // Seventeen keeps his year and draws once; a club's player loses nothing.
    plat::SRand(5);
    const int loss = 35 + static_cast<int>(RandomBelow(11));
    // The draw that follows the loss is kept as a marker. If StartCareer also drew a year for the
    // seventeen-year-old, the generator would be one step further and the comparison below would
    // fail. Making the player comes after the second seeding, so it must not draw either.
    const uint32_t next = plat::Rand();
    plat::SRand(5);
    CPlayer& young = Make(0, 20, 2, 9);
    young.birthDate = CGameDate(14, 6, 1982);
    young.attributes[0] = 70;
    young.StartCareer(youth);
    EXPECT_EQ(young.birthDate.year, 1982);
    EXPECT_EQ(young.attributes[0], 70 - loss);
    EXPECT_EQ(plat::Rand(), next);
    CPlayer& senior = Make(kComputerTeam, 5, 2, 9);
    senior.attributes[0] = 70;
    senior.StartCareer(Computer());
    EXPECT_EQ(senior.attributes[0], 70);
}

} // namespace
