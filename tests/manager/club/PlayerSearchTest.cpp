/*
 * Checks the scout and youth searches, first as filters on a single player and then as weekly jobs
 * that end in a list of found ids. The tests work on global tables, so SearchWorld fills them
 * before a test and empties them afterwards. A test adds players, takes a search with its league
 * already marked, and either asks Matches about one player or sets weeksLeft to 1 so that one
 * WeeklyTick completes the search. SearchWeek covers the layer above, where the team's ProcessWeek
 * drives the same countdown and turns a finished search into a message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "ClubFixture.h"
#include "manager/club/PlayerSearch.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "platform/Random.h"
#include "support/TeamTableFill.h"
#include "tests/manager/competitions/engine/TestCompetition.h"

namespace {

constexpr uint32_t kOwnClub = 40;
constexpr uint32_t kLeagueClub = 50;  // in league 1000
constexpr uint32_t kOutsideClub = 60; // its competition is not registered
constexpr uint32_t kLeague = 1000;

// A world of clubs and players for the searches; the searching club is 40.
class SearchWorld : public ::testing::Test {
protected:
    SearchWorld()
    {
        // The reset has to come before optFixedAges is set, or it could undo that choice. The
        // teams must be in gTeamTable before the FindById calls below, whose results are
        // dereferenced unchecked.
        ResetGameConfig();
        optFixedAges = 1; // age = 1999 - year of birth
        FillTeamTable({{kOwnClub, 30, 0}, {kLeagueClub, 30, 0}, {kOutsideClub, 2, 0}, {kFreeTransferTeamId, 30, 0},
                       {kYouthTeamId, 30, 0}});
        gTeamTable.FindById(kLeagueClub)->leagueId = kLeague;
        gTeamTable.FindById(kOutsideClub)->leagueId = 4444;
        gRegistry->Adopt(new CTestCompetition(kLeague, "League"));
        gCountryTable.groupA.SetSize(40);
        // Marks country 22 as belonging to group A. The "outside, EU" case relies on this, while
        // the default nationality 30 counts as non-EU.
        gCountryTable.groupA.items[22] = 1;
        // A fixed seed makes the random draw of found players the same on each run.
        plat::SRand(3);
    }
    ~SearchWorld() override
    {
        // Youth() looks the team up in gTeamTable, so its squad must be emptied before
        // ClearTeamTable. It also holds raw pointers to players, which would dangle once the
        // player table is freed.
        Youth().squad.RemoveAll();
        gPlayerTable.Free();
        gRegistry->DestroyAll();
        gCountryTable.groupA.RemoveAll();
        ClearTeamTable();
        ResetGameConfig();
    }
    static CTeam& Youth() { return *gTeamTable.FindById(kYouthTeamId); }

    // A player of 25 and quality 70 at a league club, fee 20 million, 3 years left.
    CPlayer* Add(uint32_t id, uint32_t club = kLeagueClub)
    {
        // The test does not delete the player. The table holds the pointer, and the fixture's
        // destructor frees it through gPlayerTable.Free().
        auto* p = new CPlayer;
        p->id = id;
        // The current club and the contract club are separate criteria, so both start at the same
        // club and a case can then change one of them alone.
        p->teamId = p->contract.teamId = static_cast<uint16_t>(club);
        // With fixed ages this gives 1999 - 1974 = 25.
        p->birthDate = CGameDate(1, 1, 1974);
        // Quality here works out as the average of these four values, so a case can steer it by
        // changing one of them: 50, 70, 70, 70 gives 260 / 4 = 65.
        for (int a = 0; a < 4; ++a)
            p->attributes[a] = 70;
        // The unused places must hold kPositionNone, so that the player matches a wanted position
        // only through a place that was set on purpose.
        for (uint8_t& code : p->positions)
            code = kPositionNone;
        p->positions[0] = 5;
        p->positionGroup = 1;
        p->contract.clubFee = 20e6f;
        p->contract.yearsLeft = 3;
        p->nationality = 30;
        gPlayerTable.Add(p);
        return p;
    }
    static CScoutSearch Search()
    {
        CScoutSearch s;
        s.teamId = kOwnClub;
        // Without this mark a player of the league is rejected, even with both the EU and non-EU
        // flags set, as the "league unmarked" case shows.
        s.SetMark(kLeague, 1);
        return s;
    }
};

// Starts from a player and a search that match and changes one thing per case, so a failure points
// at a single criterion. The "any" case proves that the starting point itself matches.
TEST_F(SearchWorld, ScoutCriteriaEachRejectTheirPlayers)
{
    struct Case {
        const char* what;
        // The lambdas in the table capture nothing, which is what lets them convert to plain
        // function pointers.
        void (*setPlayer)(CPlayer&);
        void (*setSearch)(CScoutSearch&);
        bool found;
    };
    // Several cases sit on the edge of a band. Born in 1966 is 33 and still in age band 3, born in
    // 1965 is 34 and belongs to band 4. Attributes 37, 50, 50, 60 add up to 197, a quality of 49,
    // just below band 0, while 54, 70, 70, 70 gives 66, the first value of band 1. A fee of 1.9
    // million is too low for price band 0, but 15.9 million is still inside it.
    const Case cases[] = {
        {"any", [](CPlayer&) {}, [](CScoutSearch&) {}, true},
        {"own club", [](CPlayer& p) { p.teamId = kOwnClub; }, [](CScoutSearch&) {}, false},
        {"own contract", [](CPlayer& p) { p.contract.teamId = kOwnClub; }, [](CScoutSearch&) {}, false},
        {"youth team", [](CPlayer& p) { p.teamId = kYouthTeamId; }, [](CScoutSearch&) {}, false},
        {"no contract club", [](CPlayer& p) { p.contract.teamId = 77; }, [](CScoutSearch&) {}, false},
        {"age 16", [](CPlayer& p) { p.birthDate = CGameDate(1, 1, 1983); }, [](CScoutSearch& s) { s.ageBand = 0; }, false},
        {"age 33 band 3", [](CPlayer& p) { p.birthDate = CGameDate(1, 1, 1966); }, [](CScoutSearch& s) { s.ageBand = 3; }, true},
        {"age 34 band 3", [](CPlayer& p) { p.birthDate = CGameDate(1, 1, 1965); }, [](CScoutSearch& s) { s.ageBand = 3; }, false},
        {"age 34 band 4", [](CPlayer& p) { p.birthDate = CGameDate(1, 1, 1965); }, [](CScoutSearch& s) { s.ageBand = 4; }, true},
        {"group", [](CPlayer&) {}, [](CScoutSearch& s) { s.positionGroup = 2; }, false},
        {"position", [](CPlayer& p) { p.positions[3] = 12; }, [](CScoutSearch& s) { s.position = 12; }, true},
        {"other position", [](CPlayer&) {}, [](CScoutSearch& s) { s.position = 12; }, false},
        {"quality 49", [](CPlayer& p) { p.attributes[0] = 37; p.attributes[1] = 50; p.attributes[2] = 50; p.attributes[3] = 60; }, [](CScoutSearch& s) { s.qualityBand = 0; }, false},
        {"quality 65 band 0", [](CPlayer& p) { p.attributes[0] = 50; }, [](CScoutSearch& s) { s.qualityBand = 0; }, true},
        {"quality 66 band 1", [](CPlayer& p) { p.attributes[0] = 54; }, [](CScoutSearch& s) { s.qualityBand = 1; }, true},
        {"quality 91 band 6", [](CPlayer& p) { std::fill(p.attributes, p.attributes + 4, 91); }, [](CScoutSearch& s) { s.qualityBand = 6; }, true},
        {"fee 1.9 M", [](CPlayer& p) { p.contract.clubFee = 1.9e6f; }, [](CScoutSearch& s) { s.priceBand = 0; }, false},
        {"fee 15.9 M", [](CPlayer& p) { p.contract.clubFee = 15.9e6f; }, [](CScoutSearch& s) { s.priceBand = 0; }, true},
        {"fee 2000.5 M", [](CPlayer& p) { p.contract.clubFee = 2000.5e6f; }, [](CScoutSearch& s) { s.priceBand = 8; }, true},
        {"final year", [](CPlayer& p) { p.contract.yearsLeft = 1; }, [](CScoutSearch&) {}, false},
        {"final year wanted", [](CPlayer& p) { p.contract.yearsLeft = 1; }, [](CScoutSearch& s) { s.includeFinalYear = 1; }, true},
        {"foot", [](CPlayer& p) { p.extraByte = 1; }, [](CScoutSearch& s) { s.foot = 0; }, false},
        {"league unmarked", [](CPlayer&) {}, [](CScoutSearch& s) { s.SetMark(kLeague, 0); s.includeEu = s.includeNonEu = 1; }, false},
        {"free transfer", [](CPlayer& p) { p.teamId = p.contract.teamId = kFreeTransferTeamId; }, [](CScoutSearch&) {}, false},
        {"free transfer wanted", [](CPlayer& p) { p.teamId = p.contract.teamId = kFreeTransferTeamId; }, [](CScoutSearch& s) { s.includeFreeTransfers = 1; }, true},
        {"outside, non-EU", [](CPlayer& p) { p.teamId = p.contract.teamId = kOutsideClub; }, [](CScoutSearch& s) { s.includeEu = 1; }, false},
        {"outside, non-EU wanted", [](CPlayer& p) { p.teamId = p.contract.teamId = kOutsideClub; }, [](CScoutSearch& s) { s.includeNonEu = 1; }, true},
        {"outside, EU", [](CPlayer& p) { p.teamId = p.contract.teamId = kOutsideClub; p.nationality = 22; }, [](CScoutSearch& s) { s.includeEu = 1; }, true},
    };
    uint32_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player is changed after being added to the table. That is fine here because Matches
        // is handed the pointer directly and the id stays the same.
        CPlayer* p = Add(id++);
        c.setPlayer(*p);
        // A fresh search per case keeps the criteria of one case out of the next.
        CScoutSearch s = Search();
        c.setSearch(s);
        EXPECT_EQ(s.Matches(p), c.found);
    }
    EXPECT_FALSE(Search().Matches(nullptr));
}

// Covers both outcomes of a completed search: more matches than the limit, where ten are drawn at
// random, and no more than the limit, where they are kept in table order.
TEST_F(SearchWorld, CompletionKeepsAllOrDrawsTheLimitOnce)
{
    for (uint32_t id = 1; id <= 12; ++id)
        Add(id);
    CScoutSearch s = Search();
    // One week left makes the next tick the one that completes the search.
    s.weeksLeft = 1;
    s.WeeklyTick(); // no scout: 10 of the 12
    EXPECT_EQ(s.weeksLeft, 0u);
    ASSERT_EQ(s.found.count, 10);
    // A set drops duplicates, so ten ids in it prove that no player was drawn twice.
    std::set<uint16_t> ids(s.found.items, s.found.items + s.found.count);
    EXPECT_EQ(ids.size(), 10u);
    // An id of 0 would mean a place in the list that was counted but not filled.
    EXPECT_TRUE(ids.count(0) == 0);

    // Players 11 and 12 now fail the filter, one by current club and one by contract club. That
    // leaves exactly ten matches, which fit the limit without a draw.
    gPlayerTable.FindById(11)->teamId = kOwnClub;
    gPlayerTable.FindById(12)->contract.teamId = kOwnClub;
    // Completing again replaces the earlier result instead of adding to it: the count is still 10.
    s.Complete();
    ASSERT_EQ(s.found.count, 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s.found.items[i], i + 1); // table order
}

// Both 255 and 0 stand still when ticked, so neither is a running countdown. A start of 3 goes to
// 2 and then 1, which is not yet complete.
TEST_F(SearchWorld, WeeklyTickCountsOnlyARunningSearch)
{
    // A matching player is present so that a search completed by mistake would show up as a found
    // count of 1.
    Add(1);
    for (uint8_t start : {uint8_t(255), uint8_t(0), uint8_t(3)}) {
        CScoutSearch s = Search();
        s.weeksLeft = start;
        s.WeeklyTick();
        s.WeeklyTick();
        EXPECT_EQ(s.weeksLeft, start == 3 ? 1 : start);
        EXPECT_EQ(s.found.count, 0);
    }
}

TEST_F(SearchWorld, PurgeDropsPlayersGoneOrComing)
{
    for (uint32_t id = 1; id <= 5; ++id)
        Add(id);
    CScoutSearch s = Search();
    // Five matches are below the limit, so the list is in table order and items[4] is player 5.
    s.weeksLeft = 1;
    s.WeeklyTick();
    ASSERT_EQ(s.found.count, 5);
    // Player 2 has arrived at the searching club, player 4 gets a pending offer from it, and
    // player 5's place is overwritten with an unknown id. The purge closes the gaps and leaves 1
    // and 3.
    gPlayerTable.FindById(2)->teamId = kOwnClub;
    CTransferOffer offer{};
    offer.contract.teamId = kOwnClub;
    gPlayerTable.FindById(4)->pendingOffer = &offer;
    s.found.items[4] = 999; // no longer in the table
    s.PurgeFound();
    EXPECT_EQ(std::vector<uint16_t>(s.found.items, s.found.items + s.found.count), (std::vector<uint16_t>{1, 3}));
    // The index counts from 0 in the purged list, so 1 gives player 3 and 2 is past the end, which
    // yields null.
    EXPECT_EQ(s.GetFoundPlayer(1)->id, 3u);
    EXPECT_EQ(s.GetFoundPlayer(2), nullptr);
    // The offer lives on this function's stack, so the player must let go of it before the fixture
    // frees the player table.
    gPlayerTable.FindById(4)->pendingOffer = nullptr;
}

// A youth search asks whether the wanted capability is among the player's best initial skills, and
// only for the young: 18 passes and 19 does not.
TEST_F(SearchWorld, YouthSearchComparesInitialSkillsOfYoungPlayers)
{
    CPlayer* p = Add(1);
    p->birthDate = CGameDate(1, 1, 1981); // 18
    // Initial handling 70 and heading 70 share the top; current values differ.
    const uint8_t initial[6] = {70, 40, 50, 60, 70, 30};
    std::copy(initial, initial + 6, p->ceilings + 4);
    // The current values get one clear top at index 9. Comparing them instead of the ceilings
    // could satisfy at most one capability, whereas the cases expect two.
    std::fill(p->attributes + 4, p->attributes + 10, 10);
    p->attributes[9] = 99;
    const struct {
        int capability;
        bool found;
    } cases[] = {{0, true}, {3, true}, {5, false}, {1, false}};
    for (const auto& c : cases) {
        CYouthSearch s;
        s.teamId = kOwnClub;
        s.capabilities[c.capability] = 1;
        EXPECT_EQ(s.Matches(p), c.found) << c.capability;
    }
    // With no capability chosen nobody matches, even though the player's age would do.
    CYouthSearch none;
    none.teamId = kOwnClub;
    EXPECT_FALSE(none.Matches(p));
    // Now 1999 - 1980 = 19. Capability 0 matched this player at 18, so age is the sole reason for
    // the rejection.
    p->birthDate = CGameDate(1, 1, 1980);
    none.capabilities[0] = 1;
    EXPECT_FALSE(none.Matches(p));
}

TEST_F(SearchWorld, YouthSearchFindsOneFromTheYouthTeamOrTheWorld)
{
    CPlayer* world = Add(1);
    CPlayer* youth = Add(2, kYouthTeamId);
    for (CPlayer* p : {world, youth}) {
        // An age of 17 is young enough, and the raised ceiling makes capability 0 match for both
        // players.
        p->birthDate = CGameDate(1, 1, 1982);
        p->ceilings[4] = 80;
    }
    // Add only writes the team id into the player. The squad is a separate list and has to be
    // filled by hand.
    Youth().squad.Add(youth);
    // The source of the player depends on chance, so several seeds are tried. The result must be a
    // single player whichever way the draw goes.
    for (uint32_t seed = 0; seed < 8; ++seed) {
        plat::SRand(seed);
        CYouthSearch s;
        s.teamId = kOwnClub;
        s.capabilities[0] = 1;
        s.weeksLeft = 1;
        s.WeeklyTick();
        ASSERT_EQ(s.found.count, 1);
    }
    CYouthSearch lost;
    lost.teamId = 77; // no such club: nothing is picked
    lost.capabilities[0] = 1;
    lost.weeksLeft = 1;
    lost.WeeklyTick();
    EXPECT_EQ(lost.found.count, 0);
}

// Needs no fixture: bands, marks and labels depend on the search object alone.
TEST(ScoutSearchCriteria, QualityBandsMarksAndLabels)
{
    CScoutSearch s;
    const struct {
        uint32_t value;
        uint8_t band;
        const char* label;
    } bands[] = {{0, 0, "50-65"}, {69, 1, "66-70"}, {90, 5, "86-90"}, {91, 6, "+90"}, {255, 6, "+90"}};
    // Values outside the bands are clamped: 0 lands in band 0 and 255 in band 6. In between, 69
    // falls in 66-70 and 90 is the last value of band 5.
    for (const auto& b : bands) {
        s.SetQualityBand(b.value);
        EXPECT_EQ(s.qualityBand, b.band) << b.value;
        char label[16];
        EXPECT_STREQ(s.GetQualityBandLabel(label, sizeof label), b.label);
    }
    // Marks are kept sorted by competition id. Here 30, 10 and 20 go in, the second mark for 10
    // overwrites its 2 with 1, a 0 for the unknown 40 adds nothing, and a 0 for 20 removes its
    // entry. What remains is 10 and 30.
    s.SetMark(30, 1);
    s.SetMark(10, 2);
    s.SetMark(20, 1);
    s.SetMark(10, 1);
    s.SetMark(40, 0);
    s.SetMark(20, 0);
    ASSERT_EQ(s.leagueMarks.entries.count, 2);
    EXPECT_EQ(s.leagueMarks.entries.items[0].competitionId, 10u);
    EXPECT_EQ(s.GetMark(10), 1u);
    EXPECT_EQ(s.GetMark(30), 1u);
    EXPECT_EQ(s.GetMark(20), 0u);
    // The copy must own its entries. Resetting the original empties its list, and the copy still
    // has the mark for 30.
    CScoutSearch copy = s;
    s.ResetCriteria();
    EXPECT_EQ(s.leagueMarks.entries.count, 0);
    EXPECT_EQ(copy.GetMark(30), 1u);
    // Growing from two entries to four fills the new ones with the id 0xFFFFFFFF instead of 0.
    copy.leagueMarks.Resize(4);
    EXPECT_EQ(copy.leagueMarks.entries.items[3].competitionId, 0xFFFFFFFFu);
    // Inserting at the front moves the others up by one, so competition 10 goes from index 0 to 1.
    copy.leagueMarks.InsertAt(0);
    EXPECT_EQ(copy.leagueMarks.entries.items[1].competitionId, 10u);
    EXPECT_STREQ(GetAgeBandLabel(4), "+33");
    EXPECT_STREQ(GetPriceBandLabel(9), "+ 10,000 K.");
    // An index past the last label gives an empty string, not null.
    EXPECT_STREQ(GetPriceBandLabel(10), "");
}

// The club's Saturday counts the searches down only while the season is on.
class SearchWeek : public ::testing::Test, public HumanTeamFixture {
protected:
    void SetUp() override { LoadTemplates({{1039, 4, 0, 0}, {1040, 6, 0, 0}, {1041, 4, 0, 0}, {1042, 6, 0, 0}}); }
    // dayContinue is a global that the test switches on, so it is put back for the tests that
    // follow.
    void TearDown() override { gTeamTable.dayContinue = 0; }
};

TEST_F(SearchWeek, FinishedSearchesAreReported)
{
    auto* scout = new CScoutSearch;
    scout->weeksLeft = 1; // finds nobody: the player table is empty
    // The club works on this very object, which is why the test can follow the countdown through
    // its own pointer.
    club().SetScoutSearch(scout);
    auto* youth = new CYouthSearch;
    youth->weeksLeft = 2;
    club().SetYouthSearch(youth);
    // dayContinue is still 0, so this week leaves the search at 1.
    team.ProcessWeek();
    EXPECT_EQ(scout->weeksLeft, 1u);
    gTeamTable.dayContinue = 1;
    team.ProcessWeek();
    EXPECT_EQ(scout->weeksLeft, 0u);
    // A search that ends without a find is reported with 1041, and the message 1039 must not
    // appear.
    EXPECT_NE(FindMessage(club(), 1041), nullptr);
    EXPECT_EQ(FindMessage(club(), 1039), nullptr);
    EXPECT_EQ(youth->weeksLeft, 1u);
    // Emptying the inboxes makes a second report visible as a new message. Without this the old
    // one would still be found.
    club().inboxes.Clear();
    team.ProcessWeek();
    EXPECT_EQ(FindMessage(club(), 1041), nullptr); // reported once
    EXPECT_EQ(youth->weeksLeft, 0u);
}

} // namespace
