/*
 * Exercises the global registry that owns the competitions: look-ups by index or id, the start
 * passes, the day drivers, selection by type and the season queries, together with the factory
 * that makes competitions from ids. Tests fill the registry mostly through Add, and the order of
 * those calls is the index order that many expected values rest on. The registry and the
 * current-competition globals outlive a test, so the fixture resets them. The last test skips the
 * registry and asks factory-made leagues directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "TestCompetition.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameConfig.h"
#include "pxlkit/core/PxlException.h"

namespace {

class Registry : public ::testing::Test {
protected:
    // Emptied before as well as after, because tests outside this fixture fill the same global
    // registry.
    void SetUp() override { gRegistry->DestroyAll(); }
    void TearDown() override
    {
        gRegistry->DestroyAll();
        // The current pointer could still refer to a competition that was just destroyed, so it is
        // cleared together with the id.
        gCurrentCompetition = nullptr;
        *gCurrentCompetitionId = kNoCompetition;
    }

    // Adopt takes over the new object. The returned pointer is for setting up fields and is good
    // until DestroyAll.
    CTestCompetition* Add(uint32_t id, const char* name = "Test Cup")
    {
        auto* c = new CTestCompetition(id, name);
        gRegistry->Adopt(c);
        return c;
    }
};

TEST_F(Registry, FindAndGetAtTakeSmallKeysAsIndexes)
{
    Add(1003);
    Add(1001);
    Add(3001);
    // Key 0 is a position and gives the first competition added, whatever its id. Key 1001 is an
    // id and is found at position 1.
    EXPECT_EQ(gRegistry->Find(0u)->id, 1003u);
    EXPECT_EQ(gRegistry->GetAt(2)->id, 3001u);
    EXPECT_EQ(gRegistry->Find(1001u)->id, 1001u);
    EXPECT_EQ(gRegistry->GetAt(1001)->id, 1001u);
    EXPECT_EQ(gRegistry->GetAt(500), nullptr);
    EXPECT_EQ(gRegistry->Find(500u), nullptr);
    // As an unsigned key, -1 becomes the largest 32-bit value, which matches no id and must not
    // wrap round to an entry.
    EXPECT_EQ(gRegistry->Find(static_cast<uint32_t>(-1)), nullptr);
    EXPECT_EQ(gRegistry->GetAt(1999), nullptr);
    EXPECT_EQ(gRegistry->IndexOfId(3001u), 2);
    EXPECT_FALSE(gRegistry->Exists(1002u));
}

TEST_F(Registry, IdLookUpsFollowEveryRegistrationAndRemoval)
{
    Add(1003);
    // A second competition with the same id is still registered and takes index 1, which is why
    // 3001 lands on index 2 below.
    Add(1003, "Second of the id");
    EXPECT_EQ(gRegistry->IndexOfId(1003u), 0); // the first of two equal ids
    // Asked before 3001 is added, so that a remembered miss would show up in the next look-up.
    EXPECT_FALSE(gRegistry->Exists(3001u));
    Add(3001);
    EXPECT_EQ(gRegistry->IndexOfId(3001u), 2);
    gRegistry->DestroyAll();
    EXPECT_EQ(gRegistry->Find(1003u), nullptr);
    // Positions start again from 0 after DestroyAll: 3001 was at index 2 and is now at 0.
    Add(3001);
    Add(1002);
    Add(5002);
    EXPECT_EQ(gRegistry->IndexOfId(3001u), 0);
    EXPECT_EQ(gRegistry->Find(5002u)->id, 5002u);
    EXPECT_FALSE(gRegistry->Exists(1003u));
    // AddById makes the competition through the factory and appends it, here as the fourth entry.
    EXPECT_TRUE(gRegistry->AddById(1001));
    EXPECT_EQ(gRegistry->IndexOfId(1001u), 3);
}

TEST_F(Registry, IdLookUpsFollowTheListChangedInPlace)
{
    Add(1003);
    Add(3001);
    Add(1002);
    // This look-up before the swap makes sure that a table built on first use already exists.
    // Without it the table could be built from the swapped list and the test would show nothing.
    ASSERT_EQ(gRegistry->IndexOfId(3001u), 1);
    // Same storage, same count, other order: the table's places no longer hold.
    std::swap(gRegistry->items.items[0], gRegistry->items.items[1]);
    for (int i = 0; i < gRegistry->items.count; ++i) {
        const uint32_t id = gRegistry->items.items[i]->id;
        EXPECT_EQ(gRegistry->IndexOfId(id), i) << id;
        EXPECT_EQ(gRegistry->Find(id), gRegistry->items.items[i]) << id;
    }
    // An id that was not registered must still give -1 when the table's places are out of date.
    EXPECT_EQ(gRegistry->IndexOfId(1001u), -1);
}

struct IdCase {
    int key;
    uint32_t expected;
};

class SetCurrentId : public Registry, public ::testing::WithParamInterface<IdCase> {};

// With three entries, keys 0 to 2 are positions and store the id found there. Key 3 is one past
// the end and gives 65533, as does 999, which still counts as a position. A negative key gives
// 65534. Key 1003 is taken as an id and stored as it stands, although no such competition is
// registered.
TEST_P(SetCurrentId, StoresTheConvertedKey)
{
    Add(1001);
    Add(1000);
    Add(1002);
    uint32_t holder = 0;
    EXPECT_EQ(SetCurrentCompetitionId(&holder, GetParam().key), &holder);
    EXPECT_EQ(holder, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, SetCurrentId,
                         ::testing::Values(IdCase{0, 1001}, IdCase{2, 1002}, IdCase{3, 65533}, IdCase{40, 65533},
                                           IdCase{-1, 65534}, IdCase{1003, 1003}, IdCase{999, 65533}));

TEST_F(Registry, SetCurrentIdOnEmptyRegistryIsTooHigh)
{
    uint32_t holder = 0;
    // In an empty registry even position 0 is past the end, so it gets the same value as any key
    // that is too high.
    SetCurrentCompetitionId(&holder, 0);
    EXPECT_EQ(holder, 65533u);
}

TEST_F(Registry, CreateCompetitionOfUnknownIdIsNull)
{
    for (uint32_t id : {2000u, 6002u, 9000u, 0u, 65535u})
        EXPECT_EQ(CreateCompetition(id), nullptr) << id;
    // A failed creation must not leave a null entry behind, hence the count of 0.
    EXPECT_FALSE(gRegistry->AddById(2000u));
    EXPECT_EQ(gRegistry->Count(), 0);
}

TEST_F(Registry, StartAllStartsAWaitingCompetitionInTheSecondPass)
{
    CTestCompetition* supercup = Add(4001);
    Add(1003);
    // The supercup was added first but waits for 1003. In the first pass it refuses and 1003
    // starts; in the second it starts too, which makes two calls.
    supercup->startRule = [] { return gRegistry->IsStarted(1003); };
    EXPECT_FALSE(gRegistry->IsStarted(1003));

    EXPECT_TRUE(gRegistry->StartAll());
    EXPECT_TRUE(gRegistry->IsStarted(4001));
    // Key 1 is the position of 1003, as in the other look-ups.
    EXPECT_TRUE(gRegistry->IsStarted(1));
    EXPECT_EQ(supercup->startCalls, 2);
}

TEST_F(Registry, StartAllThrowsForACompetitionThatNeverStarts)
{
    Add(1003);
    CTestCompetition* never = Add(3002, "English League Trophy");
    never->startRule = [] { return false; };
    try {
        gRegistry->StartAll();
        FAIL() << "no exception";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, 0);
        EXPECT_STREQ(static_cast<const char*>(e.text),
                     "The competition 'English League Trophy' has not started correctly.");
    }
    // StartAll gives up after the second refusal. The exception removes nothing: both competitions
    // stay registered and 1003 stays started.
    EXPECT_EQ(never->startCalls, 2);
    EXPECT_EQ(gRegistry->Count(), 2);
    EXPECT_TRUE(gRegistry->IsStarted(1003));
    EXPECT_FALSE(gRegistry->IsStarted(3002));
}

TEST_F(Registry, AllEndedIsTrueWhenEmptyAndFalseWhileOneRuns)
{
    const CGameDate day(31, 5, 2000);
    EXPECT_TRUE(gRegistry->AllEnded(&day));
    Add(1003)->last = CGameDate(30, 5, 2000);
    EXPECT_TRUE(gRegistry->AllEnded(&day));
    // A competition whose last date is the day asked about is still running, so 31 May is not yet
    // past the end for 3001.
    Add(3001)->last = day;
    EXPECT_FALSE(gRegistry->AllEnded(&day));
}

TEST_F(Registry, DayDriversRunEveryCompetitionInOrderAndResetTheCurrent)
{
    CTestCompetition* league = Add(1003);
    CTestCompetition* cup = Add(3001);
    cup->hasFixtures = true;
    const CGameDate day(14, 8, 1999);

    EXPECT_TRUE(gRegistry->PrepareDay(&day));
    // With both flags off the answer is false, yet the cup's played list gets the day. Having no
    // fixtures does not keep a competition from being driven.
    league->hasFixtures = false;
    cup->hasFixtures = false;
    EXPECT_FALSE(gRegistry->PlayDay(&day));

    ASSERT_EQ(league->prepared.size(), 1u);
    ASSERT_EQ(cup->played.size(), 1u);
    EXPECT_EQ(cup->played[0], day);
    EXPECT_EQ(gCurrentCompetition, nullptr);
    // The current id returns to the first competition's, not to that of 3001, which was driven
    // last, while the pointer becomes null.
    EXPECT_EQ(*gCurrentCompetitionId, 1003u);
}

TEST_F(Registry, SelectByTypeOrdersLeaguesByLevelKeepingCreationOrder)
{
    const auto add = [&](uint32_t id, CCompetitionTypeRecord type) { Add(id)->type = type; };
    add(1001, {8, 16, 22, 1, 0, 2});
    add(1000, {8, 16, 22, 1, 0, 1});
    add(1002, {8, 16, 22, 1, 0, 3});
    add(1003, {8, 16, 30, 1, 0, 1});
    add(1004, {8, 16, 30, 1, 0, 2});
    add(3001, {8, 16, 30, 0, 1, 1});
    add(7000, {0, 0, 0, 0, 0, 0});

    CLista<uint32_t> ids;
    // In a pattern 65535 leaves a field open. The last field, the level, is 0 here and still lets
    // levels 1 to 3 through.
    const CCompetitionTypeRecord allLeagues = {65535, 65535, 65535, 1, 0, 0};
    ASSERT_EQ(gRegistry->SelectByType(ids, &allLeagues), 5);
    // Level 1 comes first with 1000 before 1003, as they were added, then 1001 and 1004 at level
    // 2, then 1002. The cup 3001 and the all-zero 7000 are left out.
    const uint32_t expected[] = {1000, 1003, 1001, 1004, 1002};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ids.items[i], expected[i]) << i;

    const CCompetitionTypeRecord english = {65535, 65535, 30, 1, 0, 0};
    EXPECT_EQ(gRegistry->SelectByType(ids, &english), 2);
    const CCompetitionTypeRecord cups = {8, 65535, 65535, 0, 1, 0};
    // The same list is used for a third time. One entry, 3001, shows that a selection replaces the
    // old contents instead of adding to them.
    ASSERT_EQ(gRegistry->SelectByType(ids, &cups), 1);
    EXPECT_EQ(ids.items[0], 3001u);
}

TEST_F(Registry, LevelZeroEntriesNeverMoveForward)
{
    const auto add = [&](uint32_t id, uint8_t level) { Add(id)->type = {8, 16, 30, 0, 0, level}; };
    add(4001, 0);
    add(4000, 2);
    add(4003, 1);
    add(4002, 0);
    CLista<uint32_t> ids;
    const CCompetitionTypeRecord neither = {8, 65535, 65535, 0, 0, 0};
    ASSERT_EQ(gRegistry->SelectByType(ids, &neither), 4);
    // 4003 at level 1 moves ahead of 4000 at level 2 and stops behind 4001. 4002 has level 0 and
    // stays last, where a plain sort by level would put it second.
    const uint32_t expected[] = {4001, 4003, 4000, 4002};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ids.items[i], expected[i]) << i;
}

struct PatternCase {
    CCompetitionTypeRecord record;
    CCompetitionTypeRecord pattern;
    bool matches;
};

class Pattern : public ::testing::TestWithParam<PatternCase> {};

// The first field is compared by bits: a record with 10 meets a pattern of 8 because it contains
// that bit, and one with 2 does not. A record with no bits fails even the open pattern. The fourth
// and fifth fields have to agree, while a pattern level of 0 accepts level 3.
TEST_P(Pattern, Matches)
{
    EXPECT_EQ(MatchesPattern(GetParam().record, GetParam().pattern), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pattern,
    ::testing::Values(PatternCase{{8, 16, 30, 1, 0, 1}, {65535, 65535, 65535, 1, 0, 0}, true},
                      PatternCase{{0, 0, 0, 0, 0, 0}, {65535, 65535, 65535, 0, 0, 0}, false},
                      PatternCase{{10, 65535, 65535, 0, 0, 0}, {8, 65535, 65535, 0, 0, 0}, true},
                      PatternCase{{65535, 65535, 65535, 0, 1, 0}, {8, 65535, 65535, 0, 1, 0}, true},
                      PatternCase{{8, 16, 22, 1, 0, 1}, {65535, 65535, 30, 1, 0, 0}, false},
                      PatternCase{{8, 65535, 65535, 0, 1, 3}, {65535, 65535, 65535, 0, 1, 0}, true},
                      PatternCase{{8, 16, 30, 0, 1, 1}, {65535, 65535, 65535, 1, 0, 0}, false},
                      PatternCase{{2, 16, 30, 0, 1, 1}, {8, 65535, 65535, 0, 1, 0}, false}));

TEST_F(Registry, SeasonAwardsSkipTheLowerSpanishDivisions)
{
    Add(1001)->type = {8, 16, 22, 1, 0, 2};
    Add(1004)->type = {8, 16, 30, 1, 0, 2};
    Add(1000)->type = {8, 16, 22, 1, 0, 1};
    Add(5000)->type = {8, 65535, 65535, 0, 1, 3};
    // Three things must come together for the refusal: a league, country 22 and a level below the
    // first. 1004 differs in country, 1000 in level, and 5000 is no league.
    EXPECT_FALSE(gRegistry->HasSeasonAwards(1001, 0));
    EXPECT_TRUE(gRegistry->HasSeasonAwards(1004, 0));
    EXPECT_TRUE(gRegistry->HasSeasonAwards(1000, 0));
    EXPECT_TRUE(gRegistry->HasSeasonAwards(5000, 0));
    EXPECT_FALSE(gRegistry->HasSeasonAwards(1000, 1));
    EXPECT_FALSE(gRegistry->HasSeasonAwards(1009, 0));
}

TEST_F(Registry, DateQueriesPreferTheEarlierCompetitionOnTies)
{
    // An empty registry answers with the default date, which the comparison in the next test also
    // relies on.
    EXPECT_EQ(gRegistry->GetEarliestStartDate(), CGameDate());
    CTestCompetition* a = Add(1003);
    CTestCompetition* b = Add(3001);
    a->first = CGameDate(8, 8, 1999);
    b->first = CGameDate(1, 8, 1999);
    a->last = CGameDate(20, 5, 2000);
    b->last = CGameDate(27, 5, 2000);
    EXPECT_EQ(gRegistry->GetEarliestStartDate(), CGameDate(1, 8, 1999));
    EXPECT_EQ(gRegistry->GetLatestEndDate(), CGameDate(27, 5, 2000));
}

TEST_F(Registry, AnyStartedByAnswersAsTheEarliestStartDate)
{
    const CGameDate days[] = {CGameDate(), CGameDate(31, 7, 1999), CGameDate(1, 8, 1999), CGameDate(2, 8, 1999),
                              CGameDate(8, 8, 1999), CGameDate(1, 1, 2000)};
    // Compares the quick answer with its definition: some competition has started unless the day
    // lies before the earliest start. The days include both start dates and the days around 1
    // August. The expected value is worked out anew on each call, because an added competition can
    // move the earliest date.
    const auto agree = [&](const char* what) {
        for (const CGameDate& d : days)
            EXPECT_EQ(gRegistry->AnyStartedBy(d), !(d < gRegistry->GetEarliestStartDate()))
                << what << " " << int(d.day) << "/" << int(d.month) << "/" << d.year;
    };
    agree("empty");
    CTestCompetition* a = Add(1003);
    a->first = CGameDate(8, 8, 1999);
    agree("one");
    CTestCompetition* b = Add(3001);
    b->first = CGameDate(1, 8, 1999);
    agree("earlier second");
    Add(1002)->first = CGameDate(); // no dates yet: started for any day
    agree("undated third");
}

TEST_F(Registry, IsTeamBusyAsksUntilOneSaysYes)
{
    CTestCompetition* league = Add(1003);
    league->teams = {5, 6};
    league->hasFixtures = true;
    EXPECT_TRUE(gRegistry->IsTeamBusy(&league->first, 6));
    EXPECT_FALSE(gRegistry->IsTeamBusy(&league->first, 7));
    // Team 6 plays in this league, so the false comes from the date alone.
    const CGameDate other(2, 8, 1999);
    EXPECT_FALSE(gRegistry->IsTeamBusy(&other, 6));
}

TEST_F(Registry, SwapInAllRecordsEachAnswerAsTheStartFlag)
{
    Add(1003);
    EXPECT_TRUE(gRegistry->SwapInAll());
    // StartAll was not called here; the flag comes from the answer that SwapInAll stored.
    EXPECT_TRUE(gRegistry->IsStarted(0));
}

} // namespace

// Whether a league's clubs keep their squad numbers: the full leagues answer
// their own, the simplified ones the base's false.
TEST_F(Registry, EveryLeagueSaysWhetherItsClubsKeepTheirSquadNumbers)
{
    struct Case {
        uint32_t id;
        bool full;
        bool fixed;
    };
    // 1003 answers true in its simplified form as well, while 1000, 1001 and 1007 change to false.
    const Case cases[] = {
        {1000, true, true},   {1001, true, true},   {1002, true, false},  {1003, true, true},
        {1004, true, true},   {1005, true, true},   {1006, true, true},   {1007, true, true},
        {1008, true, false},  {1009, true, false},  {1010, true, false},  {1011, true, false},
        {1012, true, false},  {1013, true, false},  {1000, false, false}, {1001, false, false},
        {1007, false, false}, {1003, false, true},
    };
    const uint8_t saved = optFullLeagues;
    for (const Case& c : cases) {
        // Has to be set before the factory call, which chooses between the full and the simplified
        // league.
        optFullLeagues = c.full ? 1 : 0;
        // These leagues are not adopted by the registry, so the pointer here owns them and frees
        // each one at the end of its round.
        std::unique_ptr<CCompetition> league(CreateCompetition(c.id));
        ASSERT_NE(league, nullptr) << c.id;
        EXPECT_EQ(league->HasFixedSquadNumbers(), c.fixed) << c.id << (c.full ? " full" : " simplified");
    }
    optFullLeagues = saved;
}
