/*
 * Checks the record book of a club: attendances, biggest wins and defeats, transfer fees and the
 * best eleven. Match records are read through the global gCurrentMatch, which the fixture points
 * at its own CMatchRecord before UpdateAfterMatch runs. A season's book is filled first and then
 * folded into a career book, which keeps the better entry record by record. Teams are found by id
 * in the shared team table, so tests that name opponents fill it first and clear it at the end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "manager/club/ClubRecords.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "support/TeamTableFill.h"

namespace {

TEST(ClubRecords, ResetGivesTheStartingValues)
{
    CClubRecords r;
    r.homeMatches = 5;
    r.highestHomeAttendance.value = 9;
    r.Reset();
    // Reset puts the records back to their starting values but leaves the match count alone, so
    // whoever starts a new season must not rely on it for that.
    EXPECT_EQ(r.homeMatches, 5u); // kept
    EXPECT_EQ(r.highestHomeAttendance.value, 0u);
    // The lowest attendance starts far above any real crowd, so that the first home match always
    // replaces it.
    EXPECT_EQ(r.lowestHomeAttendance.value, 100000000u);
    EXPECT_EQ(r.balance.value, 0xFF7FFFFFu);
    EXPECT_EQ(r.leastLeaguePoints.value, 200u);
    EXPECT_EQ(r.biggestHomeWin.team, nullptr);
}

// Plays matches between teams 3, 4 and 5 by writing one shared match record and passing it to the
// book of a chosen club.
class RecordsAfterMatch : public ::testing::Test {
protected:
    CClubRecords records;
    CMatchRecord match;

    void SetUp() override
    {
        FillTeamTable({{3, 30, 0}, {4, 30, 0}, {5, 30, 0}});
        gCurrentMatch = &match;
    }
    void TearDown() override
    {
        // The global points at a member of this fixture, so it has to be cleared before the
        // fixture is destroyed.
        gCurrentMatch = nullptr;
        ClearTeamTable();
    }
    // The lookup is dereferenced unchecked; only the ids filled in SetUp, 3, 4 and 5, may be asked
    // for.
    CTeam& Team(uint32_t id) { return *gTeamTable.FindById(id); }
    void Play(uint16_t home, uint16_t away, uint16_t venue, uint8_t hg, uint8_t ag, uint32_t team,
              int32_t attendance = 0)
    {
        match.homeTeam = home;
        match.awayTeam = away;
        match.venue = venue;
        match.homeGoals = hg;
        // Attendance goes in as the capacity at 100 percent occupancy, so the number given is the
        // crowd recorded. A match counts as a home match when the venue is the club's own id.
        match.awayGoals = ag;
        match.capacity = attendance;
        match.occupancy = 100;
        records.UpdateAfterMatch(Team(team));
    }
};

TEST_F(RecordsAfterMatch, FirstHomeMatchSetsHighestAndLowestGate)
{
    Play(3, 4, 3, 1, 1, 3, 20000);
    EXPECT_EQ(records.highestHomeAttendance.value, 20000u);
    EXPECT_EQ(records.lowestHomeAttendance.value, 20000u);
    EXPECT_EQ(records.lowestHomeAttendance.opponent, &Team(4));
    Play(3, 5, 3, 1, 1, 3, 30000);
    EXPECT_EQ(records.highestHomeAttendance.value, 30000u);
    EXPECT_EQ(records.lowestHomeAttendance.value, 20000u);
    // The average is taken over the counted home matches: (20,000 + 30,000) / 2.
    EXPECT_EQ(records.averageHomeAttendance.value, 25000u);
    EXPECT_EQ(records.homeMatches, 2u);
}

TEST_F(RecordsAfterMatch, EqualHomeWinsGoToMoreHomeGoalsElseTheEarlierStays)
{
    Play(3, 4, 3, 2, 0, 3);
    // 2-0 and 3-1 have the same margin of two, so the three home goals decide. The second 3-1 ties
    // on both counts and must not replace the opponent already stored.
    Play(3, 5, 3, 3, 1, 3);
    EXPECT_EQ(records.biggestHomeWin.GetScore().first, 3);
    EXPECT_EQ(records.biggestHomeWin.opponent, &Team(5));
    Play(3, 4, 3, 3, 1, 3);
    EXPECT_EQ(records.biggestHomeWin.opponent, &Team(5));
}

TEST_F(RecordsAfterMatch, NeutralGroundCountsForTheAwayRecordsWhicheverSide)
{
    struct Case {
        uint16_t home, away;
        uint8_t hg, ag;
        uint32_t team;
        CClubRecordEntry CClubRecords::*record;
        uint32_t opponent;
    };
    // On neutral ground the score alone picks the record: an away side's win goes to
    // biggestAwayWin even if the club was the home side and lost. The member pointer lets one loop
    // check either record.
    const Case cases[] = {
        {3, 4, 0, 2, 3, &CClubRecords::biggestAwayWin, 4}, // the away side won: the club lost
        {3, 4, 2, 0, 3, &CClubRecords::biggestAwayDefeat, 4},
        {4, 3, 0, 2, 3, &CClubRecords::biggestAwayWin, 4},
        {4, 3, 2, 0, 3, &CClubRecords::biggestAwayDefeat, 4},
    };
    for (const Case& c : cases) {
        records.Reset();
        match.homeTeam = c.home;
        match.awayTeam = c.away;
        // No team in the table has this id, so the ground belongs to neither side.
        match.venue = 9956;
        match.homeGoals = c.hg;
        match.awayGoals = c.ag;
        records.UpdateAfterMatch(Team(c.team));
        const CClubRecordEntry& e = records.*c.record;
        // The stored score keeps the order of the match, home goals first, also when the club
        // played as the away side.
        EXPECT_EQ(e.GetScore().first, c.hg);
        EXPECT_EQ(e.GetScore().second, c.ag);
        EXPECT_EQ(e.opponent, &Team(c.opponent));
        // Since Reset keeps the match count, a 0 here also shows that none of the earlier rows was
        // counted as a home match.
        EXPECT_EQ(records.homeMatches, 0u);
        EXPECT_EQ(records.biggestHomeWin.GetScore().GetMargin() + records.biggestHomeDefeat.GetScore().GetMargin(), 0);
    }
}

// Two seasons played into the season book, each folded into the career's at
// its close: every record keeps the better of the two with its opponent, a
// record the second season never wrote stays the first's, and folding a
// season again changes nothing.
TEST_F(RecordsAfterMatch, EachSeasonFoldsIntoTheCareerRecordByRecord)
{
    CClubRecords career;
    Play(3, 4, 3, 2, 0, 3, 20000); // home win 2-0 over 4
    Play(5, 3, 5, 1, 0, 3);        // away defeat 1-0 at 5
    career.Fold(records);
    records.Reset();
    // The book is used again for the second season: Reset clears the records, and InitFromTeam
    // then sets it up for the club before its first match.
    records.InitFromTeam(Team(3));
    Play(3, 5, 3, 3, 1, 3, 15000); // the same margin with more home goals
    Play(3, 4, 3, 1, 1, 3, 30000);
    career.Fold(records);
    // The copy is taken between two folds of the same season. Checking both objects against the
    // same values shows that the second fold added nothing.
    const CClubRecords once = career;
    career.Fold(records);

    // The cast gives both pointers one type; otherwise the list would mix a const and a non-const
    // pointer and its type could not be deduced.
    for (const CClubRecords* r : {static_cast<const CClubRecords*>(&career), &once}) {
        EXPECT_EQ(r->highestHomeAttendance.value, 30000u);
        EXPECT_EQ(r->lowestHomeAttendance.value, 15000u);
        EXPECT_EQ(r->lowestHomeAttendance.opponent, &Team(5));
        // The career holds the better of the two season averages, (15,000 + 30,000) / 2 = 22,500
        // against 20,000, and not the mean of the three crowds, which would be 21,667.
        EXPECT_EQ(r->averageHomeAttendance.value, 22500u);
        EXPECT_EQ(r->biggestHomeWin.GetScore().first, 3);
        EXPECT_EQ(r->biggestHomeWin.opponent, &Team(5));
        EXPECT_EQ(r->biggestAwayDefeat.GetScore().first, 1);
        EXPECT_EQ(r->biggestAwayDefeat.opponent, &Team(5));
        EXPECT_EQ(r->biggestAwayWin.team, nullptr);
        EXPECT_EQ(r->leastLeaguePoints.value, 200u);
    }
    EXPECT_EQ(std::memcmp(&career.biggestHomeWin, &once.biggestHomeWin, sizeof once.biggestHomeWin), 0);
}

// Builds a player with the given position codes and keeps him alive in the owner list, since the
// squads take plain pointers. The four attributes are equal, so his mean is simply the quality.
CPlayer* MakePlayer(std::vector<std::unique_ptr<CPlayer>>& owner, const char* name, std::vector<uint8_t> codes,
                    uint8_t quality)
{
    auto p = std::make_unique<CPlayer>();
    // The name points at the caller's literal and not at memory of the player's own, so the tests
    // set it to null again before the player is destroyed.
    p->firstName = const_cast<char*>(name);
    // Unused places must say "none"; a leftover 0 would be read as the code that leads to slot 1.
    std::fill(std::begin(p->positions), std::end(p->positions), kPositionNone);
    std::copy(codes.begin(), codes.end(), p->positions);
    for (int i = 0; i < 4; ++i)
        p->attributes[i] = quality;
    owner.push_back(std::move(p));
    return owner.back().get();
}

TEST(ClubRecords, BestElevenTakesTheBetterPlayerFallsBackToSlotSixAndFillsByFit)
{
    std::vector<std::unique_ptr<CPlayer>> players;
    CTeam team(3);
    team.squad.Add(MakePlayer(players, "Keeper B", {0}, 60));
    team.squad.Add(MakePlayer(players, "Keeper A", {0}, 70));
    team.squad.Add(MakePlayer(players, "Winger", {7}, 80));
    team.squad.Add(MakePlayer(players, "Inside", {6}, 75)); // slot 8 is taken by better: slot 6
    team.squad.Add(MakePlayer(players, "Back B", {4}, 50));
    team.squad.Add(MakePlayer(players, "Back A", {4}, 60)); // takes slot 5; Back B fits slot 3
    // The highest quality of the squad does not help him: none of his codes leads to a slot, so he
    // stays out although several are empty.
    team.squad.Add(MakePlayer(players, "Nowhere", {98, 98, 98, 98, 98, 98}, 99));
    CClubRecords r;
    r.UpdateBestEleven(team);
    // Keeper A beats Keeper B to slot 1, and Keeper B fits no other place. Back B held slot 5
    // until the better Back A came, then moved on to slot 3.
    const std::vector<std::string> expected = {"Keeper A", "", "Back B", "", "Back A", "Inside", "", "Winger",
                                               "", "", ""};
    for (int s = 0; s < kBestElevenSlots; ++s)
        EXPECT_EQ(std::string(r.bestNames[s]), expected[s]) << "slot " << s + 1;
    EXPECT_EQ(r.bestMeans[0], 70u);
    EXPECT_EQ(r.bestMeans[2], 50u);
    for (int i = 0; i < team.squad.count; ++i)
        team.squad.items[i]->firstName = nullptr;
    team.squad.RemoveAll();
}

// The career's dream team keeps the better average at each place, and a
// player once: the back who moves to another place goes there only when his
// old place has gone to a better one.
TEST(ClubRecords, TheCareersDreamTeamKeepsTheBetterAverageAndEachPlayerOnce)
{
    std::vector<std::unique_ptr<CPlayer>> players;
    CTeam first(3), second(3);
    first.squad.Add(MakePlayer(players, "Keeper A", {0}, 70));
    first.squad.Add(MakePlayer(players, "Back A", {4}, 60));
    first.squad.Add(MakePlayer(players, "Forward", {11}, 80));
    second.squad.Add(MakePlayer(players, "Keeper B", {0}, 65));
    // Back A and Forward are new objects in the second squad and match the first season's players
    // by name only, so it is the stored name that keeps a player from appearing twice.
    second.squad.Add(MakePlayer(players, "Back A", {3}, 66));
    second.squad.Add(MakePlayer(players, "Back C", {4}, 62));
    second.squad.Add(MakePlayer(players, "Forward", {11}, 85));
    CClubRecords career, season;
    season.UpdateBestEleven(first);
    career.Fold(season);
    season.Reset();
    season.UpdateBestEleven(second);
    career.Fold(season);
    // Back C's 62 beats the 60 of Back A in slot 5, which frees Back A to enter slot 4 with 66.
    // Keeper A's 70 holds against 65, and Forward rises from 80 to 85 in his own place.
    const std::vector<std::string> expected = {"Keeper A", "", "", "Back A", "Back C", "", "", "", "", "", "Forward"};
    const uint32_t means[] = {70, 0, 0, 66, 62, 0, 0, 0, 0, 0, 85};
    for (int s = 0; s < kBestElevenSlots; ++s) {
        EXPECT_EQ(std::string(career.bestNames[s]), expected[size_t(s)]) << "slot " << s + 1;
        EXPECT_EQ(career.bestMeans[s], means[s]) << "slot " << s + 1;
    }
    for (CTeam* t : {&first, &second}) {
        for (int i = 0; i < t->squad.count; ++i)
            t->squad.items[i]->firstName = nullptr;
        t->squad.RemoveAll();
    }
}

TEST(ClubRecords, PositionTablesGiveSlotAndFit)
{
    EXPECT_EQ(CClubRecords::SlotOfPosition(0), 1);
    EXPECT_EQ(CClubRecords::SlotOfPosition(17), 7);
    // Slots count from 1, so 0 is free to mean that a code has no slot.
    EXPECT_EQ(CClubRecords::SlotOfPosition(18), 0);
    CPlayer p;
    std::fill(std::begin(p.positions), std::end(p.positions), kPositionNone);
    // The code stands in the fourth place, so the fit looks beyond a player's first position. The
    // same code has 7 as its own slot, yet does not fit it here: the two tables are separate.
    p.positions[3] = 17; // fits slots 3 and 6 through value 18
    std::vector<int> fits;
    for (int s = 1; s <= kBestElevenSlots; ++s)
        if (CClubRecords::FitsSlot(p, s))
            fits.push_back(s);
    EXPECT_EQ(fits, (std::vector<int>{3, 6}));
}

TEST(ClubRecords, RecordFeesKeepOnlyALargerFeeWithBuyerAndSeller)
{
    FillTeamTable({{3, 30, 0}, {4, 30, 0}});
    CPlayer p;
    p.teamId = 3;
    CTransferOffer offer = {};
    // The player's own team is the seller and the team in the offer's contract the buyer. The paid
    // record names the buyer as team, the received record the seller.
    offer.contract.teamId = 4;
    offer.fee = 5e6f;
    p.pendingOffer = &offer;
    CClubRecords r;
    r.UpdateRecordFeePaid(p);
    r.UpdateRecordFeeReceived(p);
    offer.fee = 4e6f;
    r.UpdateRecordFeePaid(p);
    EXPECT_EQ(r.recordFeePaid.GetAmount(), 5e6f);
    EXPECT_EQ(r.recordFeePaid.team, gTeamTable.FindById(4));
    EXPECT_EQ(r.recordFeePaid.opponent, gTeamTable.FindById(3));
    EXPECT_EQ(r.recordFeeReceived.team, gTeamTable.FindById(3));
    EXPECT_EQ(r.recordFeeReceived.opponent, gTeamTable.FindById(4));
    // The offer is a local variable, so the player must let go of it before he is destroyed.
    p.pendingOffer = nullptr;
    ClearTeamTable();
}

} // namespace

#include "manager/club/HumanManager.h"

namespace {

TEST(ClubRecords, ManagerEntryOwnsTwoFreshBooksAndLosesThemWithItsHistory)
{
    CHumanManager m;
    m.Init();
    ASSERT_NE(m.seasonRecords, nullptr);
    ASSERT_NE(m.careerRecords, nullptr);
    EXPECT_NE(m.seasonRecords, m.careerRecords);
    EXPECT_EQ(m.seasonRecords->lowestHomeAttendance.value, 100000000u);
    CHumanManager moved(std::move(m));
    EXPECT_NE(moved.careerRecords, nullptr);
    // The move takes the books over and leaves null behind, so only one manager entry is left to
    // free them.
    EXPECT_EQ(m.careerRecords, nullptr);
    moved.FreeHistory();
    EXPECT_EQ(moved.seasonRecords, nullptr);
}

} // namespace
