/*
 * Checks the group list of a cup: finding a team's group, dealing the rows again so that clubs of
 * one country are kept apart, and copying and resizing the nested lists. Small helpers build the
 * groups from literal rows and turn them back into team ids for comparison. ReDeal rearranges the
 * rows in place and fills the flat table, so the tests read both after the call. One test takes
 * real clubs from the team table and therefore runs on a loaded world.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "manager/competitions/engine/CupGroupList.h"
#include "manager/database/Team.h"
#include "support/WorldSuite.h"
#include "tools/world/Load.h"

namespace {

// Rows made without a key are ordered by country when they are dealt again; rows with keys go by
// key.
CGroupEntry Row(uint16_t team, uint16_t country, uint32_t key = kNoGroupKey)
{
    CGroupEntry e;
    e.team = team;
    e.country = country;
    e.key = key;
    return e;
}

void Fill(CCupGroups& groups, const std::vector<std::vector<CGroupEntry>>& rows)
{
    groups.Groups().RemoveAll();
    for (const auto& group : rows) {
        // AddNew returns the list stored inside the groups, so the rows land there and not in a
        // copy.
        CLista<CGroupEntry>* list = groups.Groups().AddNew();
        for (const CGroupEntry& e : group)
            list->Add(e);
    }
}

std::vector<std::vector<uint16_t>> Teams(const CCupGroups& groups)
{
    std::vector<std::vector<uint16_t>> out;
    for (int g = 0; g < groups.Groups().count; ++g) {
        out.emplace_back();
        const CLista<CGroupEntry>& rows = groups.Groups().items[g];
        for (int r = 0; r < rows.count; ++r)
            out.back().push_back(rows.items[r].Team());
    }
    return out;
}

} // namespace

TEST(CupGroups, FindTeamGroupCountsFromOne)
{
    CCupGroups groups;
    EXPECT_EQ(groups.FindTeamGroup(5), -1);
    Fill(groups, {{Row(1, 1), Row(2, 1)}, {Row(3, 1)}, {Row(4, 1), Row(5, 1)}});
    // Team 5 is in the list at index 2, which gives 3. A caller has to subtract one before
    // indexing Groups(), and -1 means not found.
    EXPECT_EQ(groups.FindTeamGroup(5), 3);
    EXPECT_EQ(groups.FindTeamGroup(1), 1);
    EXPECT_EQ(groups.FindTeamGroup(6), -1);
}

TEST(CupGroups, ReDealSpreadsEachCountryOverTheGroups)
{
    // Eight countries with two clubs each, drawn so that both clubs of a country
    // start in the same group.
    CCupGroups groups;
    std::vector<std::vector<CGroupEntry>> rows(4);
    const uint16_t countries[] = {47, 12, 26, 31, 27, 5, 18, 1};
    // Country number c gets clubs 100 + 2c and 101 + 2c, both in group c / 2. Country 12, for
    // example, has 102 and 103 in group 0.
    for (int c = 0; c < 8; ++c)
        for (int k = 0; k < 2; ++k)
            rows[size_t(c / 2)].push_back(Row(uint16_t(100 + c * 2 + k), countries[c]));
    Fill(groups, rows);

    ASSERT_TRUE(groups.ReDeal());
    for (int g = 0; g < 4; ++g) {
        const CLista<CGroupEntry>& group = groups.Groups().items[g];
        ASSERT_EQ(group.count, 4);
        std::set<uint16_t> seen;
        // Inserting a country that the set already holds reports false, so a second club of one
        // country fails here.
        for (int r = 0; r < 4; ++r)
            EXPECT_TRUE(seen.insert(group.items[r].country).second) << "group " << g;
    }
    // Rows ordered by country (1, 5, 12, 18, 26, 27, 31, 47; an equal row is
    // inserted where the halving search meets its first equal), dealt across.
    const std::vector<std::vector<uint16_t>> expected = {
        {115, 103, 105, 107}, {114, 102, 104, 106}, {111, 113, 109, 100}, {110, 112, 108, 101}};
    // Reading the first places of the four groups, then the second ones, gives the sorted order:
    // 115 and 114 of country 1, 111 and 110 of country 5, 103 and 102 of country 12. Two clubs of
    // one country are neighbours there and so go to different groups.
    EXPECT_EQ(Teams(groups), expected);
    const CLista<uint16_t>& flat = groups.FlatTable();
    ASSERT_EQ(flat.count, 16);
    // The flat table lists group after group, four places each: team 110, first in group 3, is at
    // index 12.
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(flat.items[g * 4 + k], expected[size_t(g)][size_t(k)]);
}

TEST(CupGroups, KeyedRowsKeepTheirOrderAndNeighboursOfOneCountrySplit)
{
    // Keys 0..7 in list order; 1 and 2 share a country, so do 4 and 7.
    CCupGroups groups;
    Fill(groups, {{Row(10, 3, 0), Row(11, 9, 1), Row(12, 9, 2), Row(13, 4, 3)},
                  {Row(14, 6, 4), Row(15, 7, 5), Row(16, 8, 6), Row(17, 6, 7)}});
    ASSERT_TRUE(groups.ReDeal());
    // Order after spreading: 10 11 12 13 14 17 16 15, dealt over two groups.
    const std::vector<std::vector<uint16_t>> expected = {{10, 12, 14, 16}, {11, 13, 17, 15}};
    // Neighbours in the order go to different groups. Teams 11 and 12 already stand side by side,
    // but 14 and 17 do not, so 17 changes places with 15.
    EXPECT_EQ(Teams(groups), expected);
}

TEST(CupGroups, ReDealOfUnequalGroupsChangesNothing)
{
    CCupGroups groups;
    std::vector<std::vector<CGroupEntry>> rows = {
        {Row(1, 5), Row(2, 5), Row(3, 6), Row(4, 6)},
        {Row(5, 7), Row(6, 7), Row(7, 8), Row(8, 8)},
        {Row(9, 9), Row(10, 9), Row(11, 1)}};
    Fill(groups, rows);
    const auto before = Teams(groups);
    // The third group is one row short. The sizes must be checked before a row moves, because the
    // old arrangement has to survive and the flat table has to stay empty.
    EXPECT_FALSE(groups.ReDeal());
    EXPECT_EQ(Teams(groups), before);
    EXPECT_EQ(groups.FlatTable().count, 0);

    CCupGroups none;
    EXPECT_FALSE(none.ReDeal());
}

class CupGroupsOnAWorld : public WorldSuite {};

TEST_F(CupGroupsOnAWorld, SetTeamTakesTheCountryFromTheTeamTable)
{
    uint32_t i = 0;
    // Skips countries 0 and 99. The row below starts with 99, and 0 is what an unknown team gets,
    // so with either one a failed look-up could pass as a good one.
    while (i < gTeamTable.count && (gTeamTable.records[i].country == 0 || gTeamTable.records[i].country == 99))
        ++i;
    ASSERT_LT(i, gTeamTable.count);
    const CTeam& club = gTeamTable.records[i];
    CGroupEntry row = Row(1, 99, 5);
    row.value = 7;
    // Changes the team and its country but leaves the key and the value alone.
    row.SetTeam(uint16_t(club.id));
    EXPECT_EQ(row.Team(), club.id);
    EXPECT_EQ(row.country, club.country);
    EXPECT_EQ(row.key, 5u);
    EXPECT_EQ(row.value, 7u);
    // No club is found for this id, so the country becomes 0 instead of staying that of the
    // previous club.
    row.SetTeam(65000);
    EXPECT_EQ(row.country, 0);
}

namespace {

// Gathers a row's four fields so that one comparison covers them. The order differs from Row:
// {301, 7, 9, 30} is team, key, value, country.
struct RowFields {
    uint32_t team, key, value;
    uint16_t country;
    bool operator==(const RowFields&) const = default;
};

RowFields Fields(const CGroupEntry& e) { return {e.team, e.key, e.value, e.country}; }

} // namespace

// Sizing keeps the rows it has and adds fresh ones (no team, no key, value
// 0, no country), never the rows it dropped; a copy is independent and a
// group of no rows is still a group.
TEST(CupGroups, RowListsSizeCopyAndAppendByValue)
{
    const RowFields fresh{0, kNoGroupKey, 0, 0};
    CLista<CGroupEntry> rows;
    CGroupEntry first = Row(301, 30, 7);
    first.value = 9;
    rows.Add(first);
    rows.SetSize(1);
    EXPECT_EQ(Fields(rows.items[0]), (RowFields{301, 7, 9, 30}));
    rows.SetSize(3);
    // Fills the row that the next call drops. If growing again reused the old contents, 302 would
    // reappear in place of a fresh row.
    rows.items[2] = Row(302, 22, 5);
    rows.SetSize(2);
    rows.SetSize(3);
    EXPECT_EQ(Fields(rows.items[0]), (RowFields{301, 7, 9, 30}));
    EXPECT_EQ(Fields(rows.items[1]), fresh);
    EXPECT_EQ(Fields(rows.items[2]), fresh);

    CLista<CGroupEntry> copy(rows);
    // Changes the copy alone; the original must keep 301, so the two lists may not share their
    // rows.
    copy.items[0].team = 999;
    EXPECT_EQ(rows.items[0].team, 301u);

    CCupGroups groups;
    groups.Groups().Add(CLista<CGroupEntry>());
    groups.Groups().Add(copy);
    ASSERT_EQ(groups.Groups().count, 2);
    EXPECT_EQ(groups.Groups().items[0].count, 0);
    EXPECT_EQ(groups.Groups().items[1].items[0].team, 999u);
    // The empty first group keeps its number, so the team in the one behind it is in group 2.
    EXPECT_EQ(groups.FindTeamGroup(999), 2);
}
