// The scorer and keeper tables: completed matchdays form the pages, each
// page tallies every goal up to it, and the tally's order follows the
// halving insertion of the tables.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/screens/competitions/scorers/ScorerTables.h"

namespace {

// A calendar of matchdays written as strings: "P" a played match, "U" an
// unplayed one, "" an empty matchday.
struct Calendar {
    std::deque<CMatchRecord> records;
    std::vector<std::vector<CMatchRecord*>> days;

    explicit Calendar(const std::vector<std::string>& matchdays)
    {
        for (const std::string& day : matchdays) {
            days.emplace_back();
            for (char c : day) {
                CMatchRecord& m = records.emplace_back();
                m.played = c == 'P';
                days.back().push_back(&m);
            }
        }
    }
    int Pages() const
    {
        return static_cast<int>(CompletedMatchdays(static_cast<int>(days.size()), [&](int d) {
                                    return days[static_cast<size_t>(d < 0 ? 0 : d)];
                                }).size());
    }
};

TEST(ScorerTables, CompletedMatchdaysFormThePages)
{
    struct Case {
        std::vector<std::string> days;
        int pages;
    } cases[] = {
        {{"PP", "PU", "PP"}, 1},      // an unplayed match ends the pages
        {{"PP", "PP", "PP"}, 3},
        {{"PP", "", "PP"}, 2},        // an empty matchday between played ones forms no page
        {{"", "PP"}, 0},              // an empty first matchday ends the list
        {{"PP", "", "", "PP"}, 1},    // two empty ones in a row end it
        {{"PP", ""}, 1},              // an empty last one ends it
        {{"UP", "PP"}, 0},
    };
    for (const Case& c : cases) {
        Calendar calendar(c.days);
        EXPECT_EQ(calendar.Pages(), c.pages) << ::testing::PrintToString(c.days);
    }
}

std::vector<uint32_t> Order(std::vector<CPlayerCount> tally, CTallyKind kind)
{
    SortTally(tally, kind);
    std::vector<uint32_t> players;
    for (const CPlayerCount& c : tally)
        players.push_back(c.player);
    return players;
}

TEST(ScorerTables, TallyOrder)
{
    constexpr uint32_t A = 1, B = 2, C = 3;
    struct Case {
        CTallyKind kind;
        std::vector<CPlayerCount> firstSeen;
        std::vector<uint32_t> order;
    } cases[] = {
        {CTallyKind::kScorers, {{A, 2}, {B, 1}, {C, 2}}, {C, A, B}},
        {CTallyKind::kScorers, {{A, 3}, {B, 3}}, {A, B}},
        {CTallyKind::kKeepers, {{A, 1}, {B, 1}}, {B, A}},
        {CTallyKind::kKeepers, {{A, 2}, {B, 1}}, {B, A}},
        {CTallyKind::kScorers, {{A, 1}, {B, 2}, {C, 3}}, {C, B, A}},
        {CTallyKind::kKeepers, {{A, 3}, {B, 2}, {C, 1}}, {C, B, A}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Order(c.firstSeen, c.kind), c.order);
}

CMatchEvent Goal(uint16_t scorer, uint16_t keeper, int32_t period = 1, bool own = false, uint8_t minute = 10)
{
    return CMatchEvent{scorer, 0, keeper, period, minute, own};
}

TEST(ScorerTables, OwnGoalsCountForTheKeeperAndShootOutsForNoTable)
{
    constexpr uint16_t kScorer = 10, kKeeper = 20;
    Calendar calendar({"P", "P"});
    const CMatchEvent first[] = {Goal(kScorer, kKeeper), Goal(kScorer, kKeeper, 1, true, 30)};
    const CMatchEvent second[] = {Goal(kScorer, kKeeper, 5, false, 120)};
    calendar.days[0][0]->AppendEvents(first, 2);
    calendar.days[1][0]->AppendEvents(second, 1);

    CScorerTables scorers;
    scorers.matchdays = calendar.days;
    scorers.kind = CTallyKind::kScorers;
    scorers.tables = BuildTallies(scorers.matchdays, scorers.kind);
    ASSERT_EQ(scorers.tables.size(), 2u);
    EXPECT_EQ(scorers.tables[1].size(), 1u);
    EXPECT_EQ(scorers.tables[1][0].count, 1); // neither the own goal nor the shoot-out
    EXPECT_EQ(scorers.Series(kScorer, 2), (std::vector<int32_t>{1, 1}));
    // The goal list holds all three, with their pages and minutes.
    const auto goals = scorers.Goals(kScorer);
    ASSERT_EQ(goals.size(), 3u);
    EXPECT_EQ(goals[2].page, 2);
    EXPECT_EQ(goals[2].minute, 120);

    const std::vector<CTally> keepers = BuildTallies(calendar.days, CTallyKind::kKeepers);
    ASSERT_EQ(keepers[1].size(), 1u);
    EXPECT_EQ(keepers[1][0].player, kKeeper);
    EXPECT_EQ(keepers[1][0].count, 2); // the own goal counts against him, the shoot-out does not
}

// A match's events as stored (a half's goals side by side, minutes in draw
// order): the player's list runs period by period, the shoot-out last.
TEST(ScorerTables, AMatchsGoalsListAsTheMatchWent)
{
    constexpr uint16_t kScorer = 10, kKeeper = 20;
    Calendar calendar({"P", "P"});
    const CMatchEvent first[] = {Goal(kScorer, kKeeper, 1, false, 30), Goal(kScorer, kKeeper, 2, false, 71),
                                 Goal(kScorer, kKeeper, 2, true, 50), Goal(kScorer, kKeeper, 1, false, 12),
                                 Goal(kScorer, kKeeper, 5, false, 0), Goal(kScorer, kKeeper, 3, false, 98)};
    const CMatchEvent second[] = {Goal(kScorer, kKeeper, 1, false, 5)};
    calendar.days[0][0]->AppendEvents(first, 6);
    calendar.days[1][0]->AppendEvents(second, 1);
    CScorerTables tables;
    tables.matchdays = calendar.days;
    for (CTallyKind kind : {CTallyKind::kScorers, CTallyKind::kKeepers}) {
        tables.kind = kind;
        const uint16_t player = kind == CTallyKind::kScorers ? kScorer : kKeeper;
        std::vector<int32_t> minutes, pages;
        for (const CScorerTables::Goal& g : tables.Goals(player)) {
            minutes.push_back(g.minute);
            pages.push_back(g.page);
        }
        EXPECT_EQ(minutes, (std::vector<int32_t>{12, 30, 50, 71, 98, 0, 5}));
        EXPECT_EQ(pages, (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 2}));
    }
}

TEST(ScorerTables, SeriesReadsZeroWhereThePlayerHasNoEntry)
{
    Calendar calendar({"P", "P", "P"});
    const CMatchEvent goal[] = {Goal(7, 8)};
    calendar.days[2][0]->AppendEvents(goal, 1);
    CScorerTables tables;
    tables.matchdays = calendar.days;
    tables.tables = BuildTallies(tables.matchdays, CTallyKind::kScorers);
    EXPECT_EQ(tables.Series(7, 3), (std::vector<int32_t>{0, 0, 1}));
    EXPECT_TRUE(tables.Series(7, 0).empty());
    EXPECT_EQ(tables.Table(4), nullptr);
}

} // namespace
