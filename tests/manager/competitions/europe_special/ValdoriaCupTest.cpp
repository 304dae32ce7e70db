/*
 * Tests the rules of CValdoriaCup step by step: entrants, calendar, draws, neutral final, bans,
 * texts, statistics and the change of season. The fixture puts a fake draw screen behind the
 * global gCompetitionScreens, seeds the random numbers and starts a cup, so each test begins with
 * chosen entrants and no match drawn. Tests of later rounds skip the earlier ones by writing the
 * cup's stage and team lists directly and then calling the draw step. Random draws are repeated
 * hundreds of times and judged by the set of results they gave. The season tests rebuild the
 * entrant lists through ExchangeParticipants.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "pxlkit/core/PxlException.h"
#include "support/WorldSuite.h"

namespace {

// Draw screens that answer a scripted code and remember their captions.
struct FakeScreens : CCompetitionScreens {
    uint32_t result = kDrawScreenNotShown;
    std::vector<std::string> captions;
    uint32_t RunDrawScreen(const CDrawScreenRequest& request) override
    {
        captions.emplace_back(request.caption);
        return result;
    }
    void ShowCompetitionHome(uint32_t, uint16_t) override {}
    void PostQualifiedNotice(uint32_t, uint16_t) override {}
    void PostEliminatedNotice(uint32_t, uint16_t) override {}
};

class ValdoriaCupTest : public WorldSuite {
protected:
    void SetUp() override
    {
        // The pointer is global while the screens belong to this fixture, so TearDown clears it
        // before they are destroyed.
        gCompetitionScreens = &screens;
        plat::SRand(5);
        ASSERT_TRUE(cup.Start());
    }
    void TearDown() override { gCompetitionScreens = nullptr; }

    // A cup about to draw the stage after s, its list given.
    void ReadyToDraw(int s, std::initializer_list<uint16_t> teams)
    {
        // A draw step takes the cup from stage s - 1 to s: for s = 5 the stage is set to 4, and
        // DrawSemiFinals leaves it at 5.
        cup.stage = uint32_t(s - 1);
        int i = 0;
        for (uint16_t t : teams)
            cup.stageTeams[s].items[i++] = t;
        // A stage whose matches are filled in counts as drawn and its step does nothing, so loops
        // that draw again need blank records first.
        for (int r = 0; r < cup.stageMatches[s].count; ++r)
            cup.stageMatches[s].items[r] = CMatchRecord();
    }

    FakeScreens screens;
    CValdoriaCup cup;
};

TEST_F(ValdoriaCupTest, StartChoosesTheFirstSeasonEntrantsAndCalendar)
{
    EXPECT_EQ(cup.GetStage(), kValdoriaNotStarted);
    const CLista<uint16_t>& first = cup.stageTeams[0];
    ASSERT_EQ(first.count, 28);
    const std::vector<uint16_t> head(first.items, first.items + 4);
    EXPECT_EQ(head, (std::vector<uint16_t>{1406, 4000, 1152, 2151}));
    EXPECT_EQ(first.items[26], 703);
    EXPECT_EQ(first.items[27], 906);
    // GetTeam runs through the 18 second-round entrants first and then the 16 of the group stage.
    // Index 18 is therefore the first group stage club, and 34 lies past the end and gives 0.
    EXPECT_EQ(cup.secondRoundEntrants.count, 18);
    EXPECT_EQ(cup.groupStageEntrants.count, 16);
    EXPECT_EQ(cup.GetTeamCount(), 34);
    EXPECT_EQ(cup.GetTeam(18), 201);
    EXPECT_EQ(cup.GetTeam(34), 0);

    std::set<uint16_t> entrants(first.items, first.items + first.count);
    for (int i = 0; i < cup.GetTeamCount(); ++i)
        entrants.insert(cup.GetTeam(uint32_t(i)));
    // 28 first-round clubs and 34 later ones make 62 different ids, so no club is entered twice.
    EXPECT_EQ(entrants.size(), 62u);
    for (uint16_t team : entrants)
        EXPECT_TRUE(cup.TakesPart(team)) << team;
    EXPECT_FALSE(cup.TakesPart(302));
    EXPECT_EQ(cup.GetChampion(), 303);

    EXPECT_EQ(cup.GetFirstDate(), CGameDate(28, 7, 1999));
    EXPECT_EQ(cup.GetLastDate(), CGameDate(24, 5, 2000));
    // Dates are numbered 0 to 20, and an index just outside that on either side gives null instead
    // of a date.
    EXPECT_EQ(cup.GetRoundDateCount(), 21);
    ASSERT_NE(cup.GetRoundDate(20), nullptr);
    EXPECT_EQ(*cup.GetRoundDate(20), CGameDate(24, 5, 2000));
    EXPECT_EQ(*cup.GetRoundDate(4), CGameDate(15, 9, 1999));
    EXPECT_EQ(*cup.GetRoundDate(17), CGameDate(19, 4, 2000));
    EXPECT_EQ(cup.GetRoundDate(21), nullptr);
    EXPECT_EQ(cup.GetRoundDate(-1), nullptr);
}

TEST_F(ValdoriaCupTest, DatesCanBeSetAgainWithoutTouchingEntrantsOrResults)
{
    cup.StartFirstRound(CGameDate(28, 7, 1999));
    // A goal entered by hand marks the record: had SetDates drawn the round again, it would be
    // lost.
    cup.stageMatches[0].items[3].homeGoals = 2;
    cup.SetDates();
    EXPECT_EQ(cup.stageMatches[0].items[0].homeTeam, 1406);
    EXPECT_EQ(cup.stageMatches[0].items[3].homeGoals, 2);
    EXPECT_EQ(cup.groupStageEntrants.count, 16);
    EXPECT_EQ(cup.secondLegDates[1], CGameDate(25, 8, 1999));
}

TEST_F(ValdoriaCupTest, TheFirstRoundPairsTheListInOrderWithoutADrawScreen)
{
    const CGameDate before(27, 7, 1999);
    EXPECT_FALSE(cup.PlayDay(&before, true));
    EXPECT_FALSE(cup.PlayDay(&before, false));
    EXPECT_EQ(cup.GetStage(), kValdoriaNotStarted);
    const CGameDate day(28, 7, 1999);
    cup.PlayDay(&day, true);
    EXPECT_EQ(cup.GetStage(), 0u);
    const CLista<CMatchRecord>& m = cup.stageMatches[0];
    const std::pair<int, int> expected[] = {{1406, 4000}, {1152, 2151}};
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(m.items[t].homeTeam, expected[t].first);
        EXPECT_EQ(m.items[t].awayTeam, expected[t].second);
        EXPECT_EQ(m.items[t].venue, expected[t].first);
    }
    // Return legs stand behind the 14 first legs: the return of tie t is record 14 + t, with the
    // sides changed over.
    EXPECT_EQ(m.items[14].homeTeam, 4000);
    EXPECT_EQ(m.items[14].awayTeam, 1406);
    EXPECT_TRUE(screens.captions.empty());
    // The second round's entrants take places 15-32 on every first pass.
    EXPECT_EQ(cup.stageTeams[1].items[14], 1459);
    // Places count from one, so these are indices 14 to 31; 0 to 13 are left for the winners of
    // the 14 ties.
    EXPECT_EQ(cup.stageTeams[1].items[31], 1108);
}

TEST_F(ValdoriaCupTest, QuarterFinalDrawKeepsPlacesSevenAndEightApartAndAtHome)
{
    const uint16_t clubs[8] = {1, 4, 201, 204, 401, 406, 501, 508};
    std::set<std::pair<uint16_t, uint16_t>> pairings;
    // The counter is not used as a seed: the generator runs on from the SRand(5) of SetUp, so the
    // thousand draws can differ while the whole run repeats.
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        ReadyToDraw(4, {1, 4, 201, 204, 401, 406, 501, 508});
        cup.DrawQuarterFinals(CGameDate(5, 4, 2000));
        ASSERT_EQ(cup.GetStage(), 4u);
        const CLista<CMatchRecord>& m = cup.stageMatches[4];
        std::multiset<uint16_t> seen;
        for (int t = 0; t < 4; ++t) {
            const CMatchRecord& tie = m.items[t];
            seen.insert(tie.homeTeam);
            seen.insert(tie.awayTeam);
            // Indices 6 and 7 are 501 and 508. Neither may be away in a first leg, and since a tie
            // between them would need one of them away, they cannot meet.
            EXPECT_NE(tie.awayTeam, clubs[6]) << seed;
            EXPECT_NE(tie.awayTeam, clubs[7]) << seed;
            EXPECT_EQ(tie.venue, tie.homeTeam);
            EXPECT_EQ(m.items[4 + t].homeTeam, tie.awayTeam);
            EXPECT_EQ(m.items[4 + t].awayTeam, tie.homeTeam);
            // minmax puts the smaller id first, so 1 at home to 201 and 201 at home to 1 count as
            // one pairing.
            pairings.insert(std::minmax(tie.homeTeam, tie.awayTeam));
        }
        EXPECT_EQ(seen, std::multiset<uint16_t>(clubs, clubs + 8)) << seed;
    }
    EXPECT_EQ(pairings.count(std::minmax(clubs[6], clubs[7])), 0u);
    // Any other of the 28 pairings comes out.
    EXPECT_EQ(pairings.size(), 27u);
    EXPECT_EQ(screens.captions.back(), "QTR. FINALS");
}

TEST_F(ValdoriaCupTest, SemiFinalDrawGivesEveryPairingAndTheFirstClubDrawnPlaysAtHome)
{
    std::set<std::pair<uint16_t, uint16_t>> ties;
    for (uint32_t draw = 0; draw < 300; ++draw) {
        ReadyToDraw(5, {1, 201, 401, 501});
        cup.DrawSemiFinals(CGameDate(3, 5, 2000));
        ASSERT_EQ(cup.GetStage(), 5u);
        const CLista<CMatchRecord>& m = cup.stageMatches[5];
        std::set<uint16_t> seen;
        for (int t = 0; t < 2; ++t) {
            seen.insert(m.items[t].homeTeam);
            seen.insert(m.items[t].awayTeam);
            // Home and away are kept in order here, unlike in the quarter-final test, so four
            // clubs give 4 x 3 = 12 possible ties and each club must turn up at home to each of
            // the others.
            ties.insert({m.items[t].homeTeam, m.items[t].awayTeam});
            EXPECT_EQ(m.items[2 + t].homeTeam, m.items[t].awayTeam);
        }
        EXPECT_EQ(seen, (std::set<uint16_t>{1, 201, 401, 501})) << draw;
    }
    EXPECT_EQ(ties.size(), 12u);
}

TEST_F(ValdoriaCupTest, TheFinalIsPlayedOnANeutralGroundOfSixtyThousand)
{
    for (uint32_t seed = 0; seed < 300; ++seed) {
        ReadyToDraw(6, {1, 201});
        cup.stageMatches[6].items[0] = CMatchRecord();
        // The step waits for its day: on 10 May it leaves the stage at 5, and on 11 May it picks
        // the ground and moves on to 6.
        cup.PrepareFinal(CGameDate(10, 5, 2000));
        EXPECT_EQ(cup.GetStage(), 5u);
        cup.PrepareFinal(CGameDate(11, 5, 2000));
        ASSERT_EQ(cup.GetStage(), 6u);
        const CMatchRecord& final = cup.stageMatches[6].items[0];
        EXPECT_EQ(std::set<uint16_t>({final.homeTeam, final.awayTeam}), (std::set<uint16_t>{1, 201}));
        EXPECT_NE(final.venue, 1);
        EXPECT_NE(final.venue, 201);
        const CTeam* ground = gTeamTable.FindById(final.venue);
        ASSERT_NE(ground, nullptr);
        EXPECT_GE(ground->GetStadiumCapacity(), 60000u);
        EXPECT_TRUE(IsCountryInGroupB(ground->country));
    }
}

// A world without a ground of 60,000: the final is still played, at the
// ground of a club that is neither finalist.
TEST_F(ValdoriaCupTest, WithoutAGroundOfSixtyThousandTheFinalIsStillOnANeutralGround)
{
    std::vector<std::pair<CTeam*, CStadium*>> hidden;
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        CTeam& team = gTeamTable.records[i];
        if (team.GetStadiumCapacity() >= 60000u) {
            // Clubs with a big ground lose their stadium for the length of the draw; each pointer
            // is kept beside its club so it can be put back.
            hidden.emplace_back(&team, team.stadium);
            team.stadium = nullptr;
        }
    }
    ASSERT_FALSE(hidden.empty());
    ReadyToDraw(6, {1, 201});
    cup.stageMatches[6].items[0] = CMatchRecord();
    cup.PrepareFinal(CGameDate(10, 5, 2000));
    cup.PrepareFinal(CGameDate(11, 5, 2000));
    // The team table is global, so it is restored before the checks: a failed ASSERT leaves the
    // function at once and would skip a later repair.
    for (auto& [team, stadium] : hidden)
        team->stadium = stadium;
    ASSERT_EQ(cup.GetStage(), 6u);
    const CMatchRecord& final = cup.stageMatches[6].items[0];
    EXPECT_NE(final.venue, 0);
    EXPECT_NE(final.venue, 1);
    EXPECT_NE(final.venue, 201);
}

TEST_F(ValdoriaCupTest, ADrawStepOnAnAlreadyDrawnStageChangesNothing)
{
    ReadyToDraw(5, {1, 201, 401, 501});
    cup.DrawSemiFinals(CGameDate(3, 5, 2000));
    const uint16_t home = cup.stageMatches[5].items[0].homeTeam;
    // The stage goes back by hand while the drawn matches stay, so it is the filled records that
    // must hold off a second draw. One caption in all shows that no second screen was opened.
    cup.stage = 4;
    cup.DrawSemiFinals(CGameDate(3, 5, 2000));
    EXPECT_EQ(cup.stageMatches[5].items[0].homeTeam, home);
    EXPECT_EQ(cup.GetStage(), 4u);
    EXPECT_EQ(screens.captions.size(), 1u);
}

TEST_F(ValdoriaCupTest, QuittingFromADrawScreenLeavesTheDrawAndTheStage)
{
    for (uint32_t code : {20030u, 20027u}) {
        screens.result = code;
        // Blank records matter on the second pass: with the first draw still in place the step
        // would return without opening a screen, and nothing would be thrown.
        ReadyToDraw(5, {1, 201, 401, 501});
        try {
            cup.DrawSemiFinals(CGameDate(3, 5, 2000));
            ADD_FAILURE() << "no exception";
        } catch (const CPxlException& e) {
            EXPECT_EQ(uint32_t(e.code), code);
        }
        // The draw is written down before the screen runs and the stage is raised after it, so
        // quitting in between leaves the ties drawn and the stage at 4.
        EXPECT_NE(cup.stageMatches[5].items[0].homeTeam, 0);
        EXPECT_EQ(cup.GetStage(), 4u);
    }
}

TEST_F(ValdoriaCupTest, EverySecondBookingCostsATwoMatchBan)
{
    CPlayer* player = gTeamTable.FindById(1)->squad.items[0];
    const auto statusIn = [player](uint16_t competition) -> const CStatusEntry* {
        for (int i = 0; i < player->statuses.count; ++i)
            if (player->statuses.items[i].competitionId == competition)
                return &player->statuses.items[i];
        return nullptr;
    };
    player->SetCardCount(5002, 0);
    cup.OnCardsAfterMatch(player, 1, 0);
    EXPECT_EQ(player->GetCardCount(5002), 1);
    EXPECT_EQ(statusIn(5002), nullptr);
    cup.OnCardsAfterMatch(player, 2, 0); // a second booking in one match is a sending-off
    // Neither this nor the line before may move the count from 1. The next single booking is then
    // the second, which sets the count back to 0 and leaves an entry with count 2; the one after
    // that starts again at 1.
    cup.OnCardsAfterMatch(player, 0, 1);
    EXPECT_EQ(player->GetCardCount(5002), 1);
    cup.OnCardsAfterMatch(player, 1, 0);
    EXPECT_EQ(player->GetCardCount(5002), 0);
    ASSERT_NE(statusIn(5002), nullptr);
    EXPECT_EQ(statusIn(5002)->status, 4);
    EXPECT_EQ(statusIn(5002)->count, 2);
    cup.OnCardsAfterMatch(player, 1, 0);
    EXPECT_EQ(player->GetCardCount(5002), 1);
}

TEST_F(ValdoriaCupTest, NamesStatusTextsAndStatusTags)
{
    char buffer[32];
    EXPECT_STREQ(cup.GetShortName(buffer, sizeof buffer), "Valdoria Cup");
    EXPECT_STREQ(cup.GetName(buffer, sizeof buffer), "Valdoria Cup");
    // The name has 12 characters and needs a thirteenth byte for its end, so a buffer of 12 is
    // refused with null rather than given a shortened name.
    EXPECT_EQ(cup.GetName(buffer, 12), nullptr);
    EXPECT_STREQ(cup.GetGroupName(0, buffer, sizeof buffer), "Valdoria Cup");
    EXPECT_EQ(cup.GetGroupName(1, buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(cup.GetStatusText(0), "Champion");
    EXPECT_STREQ(cup.GetStatusText(6), "1st Round");
    EXPECT_EQ(cup.GetStatusText(7), nullptr);
    EXPECT_EQ(cup.GetTeamStatus(1406), 4);

    // Rounds count from 0 and the tags from 1, and the group stages are numbered afresh: round 3
    // is LIGUILLA 2. Round 6 adds nothing to the text.
    const struct {
        uint32_t round, matchday;
        const char* tag;
    } cases[] = {{0, 0, " RONDA_PREVIA = 1"},
                 {1, 0, " RONDA_PREVIA = 2"},
                 {3, 4, " LIGUILLA = 2 JORNADA = 4"},
                 {6, 0, ""}};
    for (const auto& c : cases) {
        char text[64] = "";
        cup.statusRound = c.round;
        cup.statusMatchday = c.matchday;
        cup.AppendStatus(text, 0, 0);
        EXPECT_STREQ(text, c.tag) << c.round;
    }
    CCompetitionColours colours;
    EXPECT_EQ(cup.GetColours(&colours)->rgb[2], 0x115A22u);
}

TEST_F(ValdoriaCupTest, RoundNamesOfTheCalendar)
{
    // One matchday of the group stage can cover two dates, here 29 and 30 September; 1 October is
    // no match date and has no name.
    const struct {
        CGameDate date;
        const char* name;
    } cases[] = {{CGameDate(28, 7, 1999), "1st Round 1st Leg"}, {CGameDate(25, 8, 1999), "2nd Round 2nd Leg"},
                 {CGameDate(29, 9, 1999), "Grp.Stage"},         {CGameDate(30, 9, 1999), "Grp.Stage"},
                 {CGameDate(9, 12, 1999), "2nd Grp.Stg."},      {CGameDate(19, 4, 2000), "Qtr Finals 2nd Leg"},
                 {CGameDate(24, 5, 2000), "Final"},             {CGameDate(1, 10, 1999), nullptr}};
    for (const auto& c : cases) {
        char buffer[32];
        const char* name = cup.GetRoundName(0, &c.date, buffer, sizeof buffer);
        if (c.name)
            EXPECT_STREQ(name, c.name);
        else
            EXPECT_EQ(name, nullptr);
    }
    const CGameDate final(24, 5, 2000);
    char buffer[32];
    EXPECT_EQ(cup.GetRoundName(1, &final, buffer, sizeof buffer), nullptr);
    EXPECT_TRUE(cup.IsMatchDate(CGameDate(16, 9, 1999)));
    EXPECT_TRUE(cup.IsMatchDate(CGameDate(10, 5, 2000)));
    EXPECT_FALSE(cup.IsMatchDate(CGameDate(17, 9, 1999)));
}

TEST_F(ValdoriaCupTest, BeforeTheStartEntrantsHaveAPlaceholderMatch)
{
    // Pointed at a real record first, so the null found after the call must have been written by
    // it.
    CMatchRecord* match = &cup.stageMatches[0].items[0];
    char name[20] = "";
    const CGameDate groupDay(15, 9, 1999), secondRound(11, 8, 1999);
    EXPECT_TRUE(cup.FindTeamMatch(&match, &groupDay, 201, name, sizeof name));
    EXPECT_EQ(match, nullptr);
    EXPECT_STREQ(name, "Grp.Stage");
    EXPECT_TRUE(cup.FindTeamMatch(&match, &secondRound, 1459, name, sizeof name));
    EXPECT_STREQ(name, "2nd Round");
    EXPECT_FALSE(cup.FindTeamMatch(&match, &secondRound, 201, name, sizeof name));
    EXPECT_TRUE(cup.PlaysOnDate(&groupDay, 201));
    EXPECT_FALSE(cup.PlaysOnDate(&groupDay, 1459));
}

} // namespace

namespace {

TEST_F(ValdoriaCupTest, BothLegsOfALostTieCountAsDefeats)
{
    cup.StartFirstRound(CGameDate(28, 7, 1999));
    CLista<CMatchRecord>& m = cup.stageMatches[0];
    m.items[0].homeGoals = 2; // 1406 v 4000
    // The first leg counts on its day, before the round's other matches.
    m.items[0].played = true;
    cup.stage = 0;
    // With the cup still in this stage, a leg counts as soon as it is played: 4000 has one defeat
    // while 1152, whose match is not yet marked, has none played.
    EXPECT_EQ(cup.GetPlayed(4000), 1);
    EXPECT_EQ(cup.GetLost(4000), 1);
    EXPECT_EQ(cup.GetWon(1406), 1);
    EXPECT_EQ(cup.GetPlayed(1152), 0);
    for (int i = 0; i < m.count; ++i)
        m.items[i].played = true;
    // 4000 wins this leg 1-0 but goes out 1-2 over both legs: firstLegHome holds the 0 goals it
    // scored in the first match and firstLegAway the 2 of 1406. The whole tie decides, so the won
    // leg is still a defeat for 4000 and a win for 1406.
    CMatchRecord& second = m.items[14]; // 4000 v 1406
    second.homeGoals = 1;
    second.decidingMatch = true;
    second.extraTimeAllowed = true;
    second.firstLegHome = 0;
    second.firstLegAway = 2;
    cup.stage = 1;
    EXPECT_EQ(cup.GetPlayed(4000), 2);
    EXPECT_EQ(cup.GetLost(4000), 2);
    EXPECT_EQ(cup.GetWon(4000), 0);
    EXPECT_EQ(cup.GetDrawn(4000), 0);
    EXPECT_EQ(cup.GetGoalsFor(4000), 1);
    EXPECT_EQ(cup.GetGoalsAgainst(4000), 2);
    EXPECT_EQ(cup.GetWon(1406), 2);
    // The two matches of 1152 stay at 0-0 without the deciding flag, and both count as draws.
    EXPECT_EQ(cup.GetDrawn(1152), 2);
}

// Each stage a club reaches reads a status of its own rank, the second group
// stage above the first.
TEST_F(ValdoriaCupTest, EachStageReachedRanksHigher)
{
    cup.StartFirstRound(CGameDate(28, 7, 1999));
    // A lower status is a higher rank. Stages 1 and 2 share status 5, and the second group stage,
    // at 3, moves up to 4.
    const struct {
        int furthest, status;
        const char* text;
    } reached[] = {{0, 6, "1st Round"},   {1, 5, "2nd Round"},    {2, 5, "2nd Round"}, {3, 4, "5th Round"},
                   {4, 3, "Qtr. Finals"}, {5, 2, "Semifinalist"}, {6, 1, "Runner-up"}};
    for (const auto& r : reached) {
        // 4000 is already in the list of stage 0. The lists it was put in on earlier passes are
        // left alone, so the furthest one has to win.
        if (r.furthest > 0)
            cup.stageTeams[r.furthest].items[0] = 4000;
        cup.stage = uint32_t(r.furthest);
        EXPECT_EQ(cup.GetTeamStatus(4000), r.status) << r.furthest;
        EXPECT_STREQ(cup.GetStatusText(cup.GetTeamStatus(4000)), r.text) << r.furthest;
    }
}

} // namespace

namespace {

class ValdoriaSeasonChange : public ValdoriaCupTest {
protected:
    // The next season's change as the career makes it, with the lists as
    // the final left them and what the leagues appended.
    void ChangeSeason(uint16_t holder, uint8_t fullLeagues, std::initializer_list<uint16_t> leagueSecondRound)
    {
        cup.secondRoundEntrants.RemoveAll();
        cup.groupStageEntrants.RemoveAll();
        for (uint16_t club : leagueSecondRound)
            cup.secondRoundEntrants.Add(club);
        cup.champion = holder;
        const uint8_t saved = optFullLeagues;
        optFullLeagues = fullLeagues;
        void* token = nullptr;
        // The change takes two calls joined by the token. Asking for the second half without a
        // token fails; the first half hands one out, and the second half uses it up and sets it to
        // null.
        EXPECT_FALSE(cup.ExchangeParticipants(0, false, &token));
        ASSERT_TRUE(cup.ExchangeParticipants(0, true, &token));
        ASSERT_NE(token, nullptr);
        EXPECT_TRUE(cup.ExchangeParticipants(0, false, &token));
        EXPECT_EQ(token, nullptr);
        optFullLeagues = saved;
        EXPECT_EQ(cup.GetStage(), kValdoriaNotStarted);
        EXPECT_EQ(cup.entrantsReady, 1);
        EXPECT_EQ(cup.QualifiedTeams().Holder(), holder);
    }
};

TEST_F(ValdoriaSeasonChange, AnEnglishHolderThatQualifiedAnywayTakesNoExtraPlace)
{
    ChangeSeason(312, 1, {312});
    // 312 is both the holder and among the league's second-round clubs, and holderPlace ends at
    // 10; in the two tests below, whose league lists leave the holder out, it ends at 11.
    EXPECT_EQ(cup.holderPlace, 10u);
    EXPECT_EQ(cup.secondRoundEntrants.count, 11);
    EXPECT_EQ(cup.groupStageEntrants.count, 5);
    EXPECT_EQ(cup.foreignFirstRound.count, 28);
    for (int i = 0; i < 28; ++i) {
        const uint16_t club = cup.stageTeams[0].items[i];
        EXPECT_NE(club, 0) << i;
        EXPECT_TRUE(cup.TakesPart(club)) << club;
        EXPECT_EQ(club, cup.foreignFirstRound.items[i]);
    }
    EXPECT_FALSE(cup.TakesPart(201)); // last season's entrants are gone
}

TEST_F(ValdoriaSeasonChange, ASmallCountryHolderEntersTheGroupsWithOneMoreClubOfItsPool)
{
    ChangeSeason(4000, 1, {});
    EXPECT_EQ(cup.holderPlace, 11u);
    // Two more than the five of the test above: the holder, put first, and one further club.
    ASSERT_EQ(cup.groupStageEntrants.count, 7);
    EXPECT_EQ(cup.groupStageEntrants.items[0], 4000);
    EXPECT_TRUE(cup.TakesPart(4000));
}

TEST_F(ValdoriaSeasonChange, SimplifiedLeaguesNameTheirClubsBySlot)
{
    const CQualifiedTeams& q = cup.QualifiedTeams();
    ChangeSeason(312, 0, {});
    EXPECT_EQ(cup.holderPlace, 11u);
    // With full leagues off, the entrants come from set places in the qualification table; their
    // order matters, as each is compared at its own index.
    const uint16_t second[] = {q.Get(2, 3), q.Get(2, 2), q.Get(24, 2), q.Get(22, 2), q.Get(22, 3), q.Get(36, 2)};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(cup.secondRoundEntrants.items[i], second[i]) << i;
    const uint16_t group[] = {q.Get(2, 0), q.Get(2, 1), q.Get(24, 1), q.Get(24, 0), q.Get(2, 4)};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cup.groupStageEntrants.items[i], group[i]) << i;
    EXPECT_EQ(cup.groupStageEntrants.items[9], 312); // the holder, after the leagues' nine clubs
}

} // namespace
