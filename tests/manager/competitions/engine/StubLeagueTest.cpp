/*
 * Checks the stub leagues, which hold club lists by group but play no matches. Each test empties
 * the global registry, creates leagues through the factory, hands them to the registry and starts
 * them, which fills their lists. The season-change tests reseed the random generator so that they
 * can work out the final table beforehand, then compare the club lists of two divisions. Qualified
 * clubs travel through a reader function into one shared object. The last test writes leagues to a
 * memory buffer and reads them into fresh copies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "TestCompetition.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/EuropeanEntrants.h"
#include "manager/competitions/engine/StubLeague.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "platform/Random.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

// Lives for the whole test program and is not reset between tests, so a test reads back just the
// slots that its own exchange has filled.
CQualifiedTeams gQualified;
// Ignores the competition passed in: whichever cup asks, the qualifiers land in gQualified.
CQualifiedTeams* QualifiedOf(CCompetition*) { return &gQualified; }

class StubLeagues : public ::testing::Test {
protected:
    // The registry and the qualified-teams reader are global, so both are put back to empty before
    // a test as well as after it.
    void SetUp() override
    {
        optFullLeagues = 0;
        gRegistry->DestroyAll();
        SetValdoriaCupQualifiedTeamsReader(nullptr);
    }
    void TearDown() override
    {
        gRegistry->DestroyAll();
        SetValdoriaCupQualifiedTeamsReader(nullptr);
        ResetGameConfig();
    }
    // Creates, registers and starts one league. The checks here are EXPECT because ASSERT returns
    // without a value and cannot be used in a function that returns a pointer; callers get nullptr
    // when the id does not give a stub league.
    CStubLeague* Started(uint32_t id)
    {
        auto* league = dynamic_cast<CStubLeague*>(CreateCompetition(id));
        EXPECT_NE(league, nullptr) << id;
        if (!league)
            return nullptr;
        // Adopted before Start, so the league is already in the registry if starting it looks up
        // other competitions, and DestroyAll covers it even when Start fails.
        gRegistry->Adopt(league);
        EXPECT_TRUE(league->Start());
        return league;
    }
    static std::vector<uint16_t> Teams(const CStubLeague& league)
    {
        return std::vector<uint16_t>(league.teams.items, league.teams.items + league.teams.count);
    }
};

} // namespace

TEST_F(StubLeagues, StartFillsTheFirstSeason)
{
    // teams is the size of one group, not of the whole league: 1002 has 20 in each of 4 groups, 80
    // clubs in all. first and last are the ends of group 0.
    struct Case { uint32_t id; int teams, groups; uint16_t first, last; };
    const Case cases[] = {
        {1000, 20, 1, 1, 21},   {1001, 22, 1, 133, 55}, {1002, 20, 4, 94, 157}, {1007, 18, 1, 201, 246},
        {1008, 20, 1, 250, 275}, {1009, 18, 2, 210, 289}, {1010, 18, 1, 503, 513}, {1011, 20, 1, 533, 516},
        {1012, 18, 1, 406, 436}, {1013, 18, 1, 442, 417},
    };
    for (const Case& c : cases) {
        CStubLeague* league = Started(c.id);
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(league->GetTeamCount(), c.teams) << c.id;
        EXPECT_EQ(league->GetGroupCount(), c.groups) << c.id;
        EXPECT_EQ(league->GetGroupTeam(0, 0), c.first) << c.id;
        EXPECT_EQ(league->GetGroupTeam(0, uint32_t(c.teams - 1)), c.last) << c.id;
        // One place past the end answers 0 instead of reading beyond the list.
        EXPECT_EQ(league->GetGroupTeam(0, uint32_t(c.teams)), 0) << c.id;
        // A club on the list still does not count as taking part, since a stub league has no
        // matches for it.
        EXPECT_FALSE(league->TakesPart(c.first)) << c.id;
        // Compares addresses: the league must hand out the catalogue's own record, not a copy with
        // equal values.
        EXPECT_EQ(league->GetTypeRecord(), &FindCatalogueEntry(c.id)->type) << c.id;
    }
    const CCompetition* b = gRegistry->Find(1002u);
    // Groups and places count from 0, so (3, 19) is the last club of the fourth group.
    EXPECT_EQ(b->GetGroupTeam(3, 19), 71);
    EXPECT_EQ(b->GetGroupTeam(1, 0), 177);
    EXPECT_EQ(b->GetGroupTeam(2, 19), 70);
    // GetTeam answers 0 even though the group lists are filled; the clubs of a stub league are
    // reached through GetGroupTeam.
    EXPECT_EQ(b->GetTeam(0), 0);
    EXPECT_STREQ(b->GetNameText(), "Segunda Division B");
}

TEST_F(StubLeagues, GroupNames)
{
    Started(1000);
    Started(1002);
    Started(1009);
    char buffer[16];
    // A null name means that GetGroupName must answer nullptr, either because there is no such
    // group name or because the buffer is too small.
    struct Case { uint32_t id; uint16_t group; uint32_t size; const char* name; };
    // The size must leave room for the closing zero: group 3 of 1002 is "2ndB IV", 7 characters,
    // so 7 bytes are refused. Out of range, the leagues differ: 1002 answers null for group 4,
    // while 1009 has two groups and still answers "Serie C1-B" for group 3.
    const Case cases[] = {
        {1002, 2, 16, "2ndB III"}, {1002, 0, 16, "2ndB I"}, {1002, 4, 16, nullptr}, {1002, 3, 7, nullptr},
        {1009, 1, 16, "Serie C1-B"}, {1009, 3, 16, "Serie C1-B"}, {1009, 0, 16, "Serie C1-A"},
        {1000, 0, 16, nullptr /* "Primera Division" needs 17 bytes */}, {1000, 1, 16, nullptr},
    };
    for (const Case& c : cases) {
        const char* got = gRegistry->Find(c.id)->GetGroupName(c.group, buffer, c.size);
        if (c.name)
            EXPECT_STREQ(got, c.name) << c.id << "/" << c.group;
        else
            EXPECT_EQ(got, nullptr) << c.id << "/" << c.group;
    }
    // The same name that 16 bytes could not hold comes back whole from a larger buffer.
    char wide[32];
    EXPECT_STREQ(gRegistry->Find(1000u)->GetGroupName(0, wide, 32), "Primera Division");
}

TEST_F(StubLeagues, NothingIsEverPlayed)
{
    CStubLeague* league = Started(1001);
    const CGameDate day(1, 9, 1999);
    EXPECT_TRUE(league->IsAfterEnd(&day));
    EXPECT_TRUE(league->PlayDay(&day, false));
    // Club 133 heads this league's list, so the answer is false for a member too, not just for a
    // stranger.
    EXPECT_FALSE(league->PlaysOnDate(&day, 133));
    EXPECT_TRUE(league->SwapIn());
    EXPECT_FALSE(league->SwapOut());
    // The second call also answers 0, not 5: a stub league does not remember a file number.
    EXPECT_EQ(league->SetFileNumber(5), 0);
    EXPECT_EQ(league->SetFileNumber(6), 0);
    EXPECT_EQ(league->GetChampion(), 0);
    EXPECT_EQ(league->GetFirstDate(), CGameDate()); // no Premier League registered
}

TEST_F(StubLeagues, SeasonChangeExchangesFourClubsWithTheSecondDivision)
{
    CStubLeague* first = Started(1000);
    CStubLeague* second = Started(1001);
    // Copies, because the exchange rewrites both lists in place.
    const std::vector<uint16_t> before = Teams(*first);
    const std::vector<uint16_t> lowerBefore = Teams(*second);

    // With an empty team table every quality is 0: the random margins alone
    // make the final table.
    plat::SRand(77);
    // Replays the draws that the exchange will make: one RandomBelow(20) per club, in list order.
    // If the exchange drew in another order, or drew anything else first, these margins would no
    // longer match its table.
    std::vector<uint32_t> margins;
    for (size_t i = 0; i < before.size(); ++i)
        margins.push_back(RandomBelow(20));
    // The same seed again, so the exchange starts from the first number of the sequence just
    // recorded.
    plat::SRand(77);
    EXPECT_TRUE(first->ExchangeParticipants(0, true, nullptr));

    const std::vector<uint16_t> after = Teams(*first);
    const std::vector<uint16_t> lower = Teams(*second);
    // The size is asserted first because the checks below index up to 19. The promoted clubs come
    // in mirrored: k = 0 puts the second division's first club at place 19, k = 3 its fourth club
    // at place 16.
    ASSERT_EQ(after.size(), 20u);
    // The promoted four at the bottom, the first promoted last.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(after[size_t(19 - k)], lowerBefore[size_t(k)]) << k;
    // The relegated four head the second division; the rest of it stays.
    EXPECT_TRUE(std::equal(lower.begin() + 4, lower.end(), lowerBefore.begin() + 4));
    // The 16 clubs that stayed and the 4 now heading the second division must together be the 20
    // of before, so none was lost or doubled.
    std::set<uint16_t> all(after.begin(), after.begin() + 16);
    all.insert(lower.begin(), lower.begin() + 4);
    EXPECT_EQ(all, std::set<uint16_t>(before.begin(), before.end()));
    // They were the lowest of the final table.
    auto margin = [&](uint16_t team) {
        // Margins were drawn in the old order, so a club's margin is found through its place in
        // before. This holds just for clubs that were in the first division, not for the promoted
        // four.
        return margins[size_t(std::find(before.begin(), before.end(), team) - before.begin())];
    };
    // Equal margins are allowed: twenty draws from 0 to 19 can repeat, and the test does not fix
    // how a tie is settled.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 16; ++i)
            EXPECT_LE(margin(lower[size_t(k)]), margin(after[size_t(i)]));
    // The table is in order, highest first.
    for (int i = 0; i + 1 < 16; ++i)
        EXPECT_GE(margin(after[size_t(i)]), margin(after[size_t(i + 1)])) << i;

    // Without collect nothing happens; nor for a second division.
    EXPECT_TRUE(first->ExchangeParticipants(0, false, nullptr));
    EXPECT_EQ(Teams(*first), after);
    // The second division changes through the first division's exchange; its own call answers true
    // and leaves the list alone.
    EXPECT_TRUE(second->ExchangeParticipants(0, true, nullptr));
    EXPECT_EQ(Teams(*second), lower);
}

TEST_F(StubLeagues, EuropeanChampionHeadsTheListAndTheQualifiers)
{
    CStubLeague* first = Started(1000);
    Started(1001);
    // The pointer is kept after the registry has adopted the cup, so that the champion can be set
    // before each exchange.
    auto* cup = new CTestCompetition(kValdoriaCupId);
    gRegistry->Adopt(cup);
    SetValdoriaCupQualifiedTeamsReader(QualifiedOf);

    struct Case { const char* what; bool fromBottom; };
    // The second case carries on from the league that the first one left, which is why the club
    // list is read anew on each pass.
    for (const Case& c : {Case{"anywhere", false}, Case{"in the last four", true}}) {
        // Qualities are all 0, so the margins drawn from the seed make the
        // table: crown the club with the lowest one, or the sixth club.
        const std::vector<uint16_t> teams = Teams(*first);
        plat::SRand(5);
        std::vector<uint32_t> margins;
        for (size_t i = 0; i < teams.size(); ++i)
            margins.push_back(RandomBelow(20));
        // The index of the lowest margin is also the index into teams, as one margin was drawn per
        // club in list order.
        const size_t lowest = size_t(std::min_element(margins.begin(), margins.end()) - margins.begin());
        // By the table alone the lowest club would go down. As champion it must head the list
        // instead and be missing from the second division.
        cup->champion = c.fromBottom ? teams[lowest] : teams[5];
        plat::SRand(5);
        first->ExchangeParticipants(0, true, nullptr);
        const std::vector<uint16_t> after = Teams(*first);
        EXPECT_EQ(after[0], cup->champion) << c.what;
        // Twenty different clubs: moving the champion to the top must not leave it in its old
        // place as well.
        EXPECT_EQ(std::set<uint16_t>(after.begin(), after.end()).size(), 20u) << c.what;
        const std::vector<uint16_t> lower = Teams(*dynamic_cast<CStubLeague*>(gRegistry->Find(1001u)));
        EXPECT_EQ(std::count(lower.begin(), lower.end(), cup->champion), 0) << c.what;
        // Sets are compared, so the test fixes which nine clubs qualify but not the slot each one
        // gets. Slot 9, the first beyond them, must be 0.
        std::set<uint16_t> qualified;
        for (uint32_t slot = 0; slot < 9; ++slot)
            qualified.insert(gQualified.Get(22, slot));
        EXPECT_EQ(qualified, std::set<uint16_t>(after.begin(), after.begin() + 9)) << c.what;
        EXPECT_EQ(gQualified.Get(22, 9), 0) << c.what;
    }
}

TEST_F(StubLeagues, GermanyNamesTenQualifiersFromThirdPlace)
{
    CStubLeague* first = Started(1012);
    Started(1013);
    gRegistry->Adopt(new CTestCompetition(kValdoriaCupId));
    SetValdoriaCupQualifiedTeamsReader(QualifiedOf);
    plat::SRand(8);
    first->ExchangeParticipants(0, true, nullptr);
    const std::vector<uint16_t> after = Teams(*first);
    std::set<uint16_t> qualified;
    for (uint32_t slot = 0; slot < 10; ++slot)
        qualified.insert(gQualified.Get(2, slot));
    // Offsets 2 up to but not including 12 are the third to the twelfth club, ten in all; the
    // first two must not be among them.
    EXPECT_EQ(qualified, std::set<uint16_t>(after.begin() + 2, after.begin() + 12));
}

TEST_F(StubLeagues, SectionsRoundTrip)
{
    for (uint32_t id : {1000u, 1002u, 1009u}) {
        CStubLeague* league = Started(id);
        std::vector<char> buffer(4096);
        CMvWriteBinaryFile file;
        file.stream = fmemopen(buffer.data(), buffer.size(), "w+b");
        file.flags = kMvOpen;
        ASSERT_TRUE(league->WriteSection(&file)) << id;
        // The size is taken while the stream is open. Closing it flushes what is still buffered,
        // so the bytes are examined only after fclose.
        const long size = file.Tell();
        std::fclose(file.stream);
        file.Clear();

        const char* tag = id == 1002 ? "2BTUB\x1A" : "CSTUB\x1A";
        EXPECT_EQ(std::string(buffer.data(), 6), tag) << id;
        // Three lists per group, each with a 2-byte count, then 2 bytes per club, after a 6-byte
        // tag. League 1000 gives 6 + 6 + 40 = 52, 1002 gives 6 + 24 + 160 = 190 and 1009 gives 6 +
        // 12 + 72 = 90.
        const int lists = id == 1000 ? 3 : id == 1002 ? 12 : 6;
        EXPECT_EQ(size, 6 + 2 * lists + 2 * (id == 1002 ? 80 : id == 1009 ? 36 : 20)) << id;

        CStubLeague* copy = dynamic_cast<CStubLeague*>(CreateCompetition(id));
        CMvReadBinaryFile reader;
        ASSERT_TRUE(reader.OpenMemory(buffer.data(), uint32_t(size)));
        ASSERT_TRUE(copy->ReadSection(&reader)) << id;
        // Runs past the groups and places that these leagues have, so the answers outside the
        // lists are compared too.
        for (uint16_t g = 0; g < 4; ++g)
            for (uint32_t i = 0; i < 22; ++i)
                EXPECT_EQ(copy->GetGroupTeam(g, i), league->GetGroupTeam(g, i)) << id;
        // One byte short must make the read fail, with the reader back at the start of the
        // section.
        ASSERT_TRUE(reader.OpenMemory(buffer.data(), uint32_t(size - 1)));
        EXPECT_FALSE(copy->ReadSection(&reader)) << id;
        EXPECT_EQ(reader.Tell(), 0u) << id;
        // The copy was never adopted by the registry, so it is deleted here.
        delete copy;
    }
}
