/*
 * Checks the comparison rules that order the player lists, and the insertion sort that puts them
 * to use. Most rules sit in one table of cases: a case prepares two fresh players and a match
 * record, Ask wraps the players in two rows of the right class, and both answers, whether the
 * first row precedes and whether the rows differ, are held against the table. Rows that read match
 * figures find them through the global gCurrentMatch, which Ask sets and clears around the
 * questions. Smaller tests cover names from the loaded tables, rows without a player, the grouping
 * of the keys and the number of questions the sort asks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "manager/app/playerlist/PlayerListRows.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "support/WorldSuite.h"

namespace {

// Season and Match both ask a CStatsListRow and differ only in its seasonTotals flag; Plain and
// Medical have row classes of their own.
enum class Kind { Plain, Season, Match, Medical };

struct KeyCase {
    const char* what;
    Kind kind;
    uint32_t key;
    bool reverse;
    // Runs before the rows are compared. The players arrive with just an id and a first name set
    // by the test, ADAMS for a and BAKER for b, and the match arrives without entries.
    std::function<void(CPlayer& a, CPlayer& b, CMatchRecord& match)> setUp;
    bool precedes; // a before b
    // Kept apart from precedes because one answer does not give the other: reversed rows with
    // equal names precede each other and still do not differ.
    bool differs;
};

void Injure(CPlayer& p, uint8_t weeks, uint8_t group)
{
    p.injury.weeksLeft = p.injury.weeksTotal = weeks;
    p.SetInsuranceGroup(group);
}

// The entry is filed under the low 16 bits of the id. The test's ids 70001 and 70002 become 4465
// and 4466, so the two players' entries stay distinct. The player counts as having taken part even
// with 0 minutes.
void AddEntry(CMatchRecord& match, const CPlayer& p, int minutes, int possession)
{
    int32_t counters[kMatchStatCounters] = {};
    counters[kStatTookPart] = 1;
    counters[kStatMinutes] = minutes;
    counters[2] = possession;
    match.HomePlayerEntry(counters, static_cast<uint16_t>(p.id));
}

// Asks row a (of the case's kind, over player a) about row b, with the
// current match holding the case's entries.
bool Ask(const KeyCase& c, CPlayer& a, CPlayer& b, bool* differs)
{
    CMatchRecord match;
    c.setUp(a, b, match);
    // The rows take no match as an argument, so the local record has to be published through the
    // global before they are asked.
    gCurrentMatch = &match;
    // Generic over the row class: the rows come by value and the two questions as member pointers,
    // so the same steps serve all three classes. Key and direction are set on both rows before
    // either question is put.
    auto ask = [&](auto ra, auto rb, auto precedes, auto differ) {
        ra.player = &a;
        rb.player = &b;
        ra.sortKey = rb.sortKey = c.key;
        ra.reverse = rb.reverse = c.reverse;
        *differs = (ra.*differ)(rb);
        return (ra.*precedes)(rb);
    };
    bool result = false;
    switch (c.kind) {
    case Kind::Plain:
        result = ask(CPlayerListRow{}, CPlayerListRow{}, &CPlayerListRow::Precedes, &CPlayerListRow::Differs);
        break;
    case Kind::Season:
    case Kind::Match: {
        CStatsListRow ra, rb;
        ra.seasonTotals = rb.seasonTotals = c.kind == Kind::Season;
        result = ask(ra, rb, &CStatsListRow::PrecedesByStats, &CStatsListRow::DiffersByStats);
        break;
    }
    case Kind::Medical:
        result = ask(CMedicalListRow{}, CMedicalListRow{}, &CMedicalListRow::PrecedesByInjury,
                     &CMedicalListRow::DiffersByInjury);
        break;
    }
    // The record dies when this function returns, so the global must not go on pointing at it.
    gCurrentMatch = nullptr;
    return result;
}

using PlayerListRowsTest = WorldSuite;

TEST_F(PlayerListRowsTest, KeysOrderRowsAsTheirColumnsSay)
{
    const std::vector<KeyCase> cases = {
        {"tackles 3/1 against 6/2: equal ratios, the smaller total first", Kind::Season, kKeyTackles, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord&) {
             // 3/1 and 6/2 are the same ratio, so the totals decide: 4 goes before 8.
             a.seasonStats.counters[9] = 3, a.seasonStats.counters[10] = 1;
             b.seasonStats.counters[9] = 6, b.seasonStats.counters[10] = 2;
         },
         true, true},
        {"the total cost of 4 weeks in group 2 is 600,000, as 2 weeks uninsured", Kind::Medical, kKeyTotalCost, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord&) {
             // Two uninsured weeks at 600,000 make 300,000 a week, and group 2 leaves half of
             // that: 4 x 150,000 is again 600,000. The rows are therefore equal, neither preceding
             // nor differing.
             Injure(a, 4, 2);
             Injure(b, 2, 0);
         },
         false, false},
        {"4 weeks in group 2 cost more than 1 week uninsured", Kind::Medical, kKeyTotalCost, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord&) {
             Injure(a, 1, 0);
             Injure(b, 4, 2);
         },
         true, true},
        {"group 3 covers the whole cost", Kind::Medical, kKeyTotalCost, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord&) {
             // Group 3 leaves nothing to pay, so four weeks at 0 go before one uninsured week at
             // 300,000.
             Injure(a, 4, 3);
             Injure(b, 1, 0);
         },
         true, true},
        {"an injured player's energy goes before a fit one's", Kind::Plain, kKeyEnergy, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord&) {
             // The smaller energy is b's, yet a goes first: the injury is looked at before the
             // figures.
             Injure(a, 3, 0);
             a.byteC = 99, b.byteC = 10;
         },
         true, true},
        {"reversed, the fit player goes first", Kind::Plain, kKeyEnergy, true,
         [](CPlayer& a, CPlayer&, CMatchRecord&) { Injure(a, 3, 0); }, false, true},
        {"two players with a status are equal by energy", Kind::Plain, kKeyEnergy, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord&) {
             Injure(a, 3, 0);
             Injure(b, 1, 0);
             a.byteC = 10, b.byteC = 90;
         },
         false, false},
        {"0 minutes go before 90 minutes with 40 possession", Kind::Match, kKeyPossession, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord& m) {
             // Possession is compared per minute, and 0 minutes give no quotient. Such an entry
             // ranks below one that has a ratio.
             AddEntry(m, a, 0, 0);
             AddEntry(m, b, 90, 40);
         },
         true, true},
        {"possession per minute: 40 in 90 against 30 in 45", Kind::Match, kKeyPossession, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord& m) {
             // 40 / 90 is about 0.44 and 30 / 45 about 0.67, so a goes first although its plain
             // count is the higher one.
             AddEntry(m, a, 90, 40);
             AddEntry(m, b, 45, 30);
         },
         true, true},
        {"equal names reversed precede each other and do not differ", Kind::Plain, kKeyName, true,
         [](CPlayer& a, CPlayer& b, CMatchRecord&) { std::strcpy(a.firstName, b.firstName); }, true, false},
        {"names: the greater text goes first before reversing", Kind::Plain, kKeyName, false,
         [](CPlayer&, CPlayer&, CMatchRecord&) {}, false, true},
        {"no entry in the current match goes before an entry", Kind::Match, kKeyMinutes, false,
         [](CPlayer&, CPlayer& b, CMatchRecord& m) { AddEntry(m, b, 0, 0); }, true, true},
        {"an entry does not go before no entry, yet they differ", Kind::Match, kKeyGoals, false,
         [](CPlayer& a, CPlayer&, CMatchRecord& m) { AddEntry(m, a, 0, 0); }, false, true},
        {"no entry on either side: equal", Kind::Match, kKeyGoals, false, [](CPlayer&, CPlayer&, CMatchRecord&) {},
         false, false},
        {"season injuries count the season's injury byte", Kind::Season, kKeyMatchInjuries, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord&) {
             a.injuryCounter = 1, b.injuryCounter = 2;
             // A decoy: if the season's counter 15 were read instead of injuryCounter, 9 against 0
             // would put a behind b.
             a.seasonStats.counters[15] = 9;
         },
         true, true},
        {"a statistics key asked of a plain row always differs", Kind::Plain, kKeyGoals, false,
         [](CPlayer&, CPlayer&, CMatchRecord&) {}, false, true},
        {"reversed, a key the row does not handle goes first", Kind::Medical, kKeyInsurance, true,
         [](CPlayer&, CPlayer&, CMatchRecord&) {}, true, true},
        {"statistics rows sort squad numbers as plain rows, lowest first", Kind::Season, kKeySquadNumber, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord&) { a.shirtNumber = 3, b.shirtNumber = 12; }, true, true},
        {"position: the higher group first", Kind::Medical, kKeyPosition, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord&) { a.positionGroup = 3, b.positionGroup = 1; }, true, true},
        {"stamina is the second attribute, aggression the third", Kind::Plain, kKeyStamina, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord&) {
             a.attributes[1] = 40, b.attributes[1] = 50;
             // The third attribute points the other way, 90 against 10, so reading the wrong slot
             // would turn the result round.
             a.attributes[2] = 90, b.attributes[2] = 10;
         },
         true, true},
        {"left free kick is the fourth set-piece skill", Kind::Plain, kKeyLeftFreeKick, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord&) {
             a.setPieceSkills[3] = 10, b.setPieceSkills[3] = 20;
             a.setPieceSkills[1] = 90;
         },
         true, true},
        {"the premium of a monthly wage: group 2 takes at least 100,000", Kind::Plain, kKeyPremium, false,
         [](CPlayer& a, CPlayer& b, CMatchRecord&) {
             a.SetInsuranceGroup(1);
             a.contract.yearlyWage = 120000000.0f; // 10,000,000 a month: 66,000, at least 40,000
             // 12,000 a year is 1,000 a month, which leaves b at the floor of 100,000 for group 2;
             // a's 66,000 is smaller and goes first.
             b.SetInsuranceGroup(2);
             b.contract.yearlyWage = 12000.0f;
         },
         true, true},
    };
    for (const KeyCase& c : cases) {
        // The players point at these buffers, and one case writes through that pointer. They must
        // therefore be writable, with room for the other name, and made anew for each case.
        char nameA[16] = "ADAMS", nameB[16] = "BAKER";
        CPlayer a, b;
        a.id = 70001, b.id = 70002;
        a.firstName = nameA, b.firstName = nameB;
        bool differs = false;
        EXPECT_EQ(Ask(c, a, b, &differs), c.precedes) << c.what;
        EXPECT_EQ(differs, c.differs) << c.what;
    }
}

TEST_F(PlayerListRowsTest, TeamAndNationalityCompareTheirNames)
{
    CPlayer a, b;
    const CTeam& first = gTeamTable.records[0];
    const CTeam& second = gTeamTable.records[1];
    a.teamId = static_cast<uint16_t>(first.id);
    b.teamId = static_cast<uint16_t>(second.id);
    CPlayerListRow ra, rb;
    ra.player = &a, rb.player = &b;
    ra.sortKey = rb.sortKey = kKeyTeam;
    // Only the asked row is reversed, since its own flag sets the direction. Reversed rows with
    // equal names precede each other, hence the <= in the expectation.
    ra.reverse = true; // A to Z
    EXPECT_EQ(ra.Precedes(rb), std::strcmp(first.name, second.name) <= 0);
    EXPECT_EQ(ra.Differs(rb), std::strcmp(first.name, second.name) != 0);

    a.nationality = 1, b.nationality = 2;
    ra.sortKey = rb.sortKey = kKeyNationality;
    EXPECT_EQ(ra.Precedes(rb), std::strcmp(gCountryTable.GetName(1), gCountryTable.GetName(2)) <= 0);
}

TEST(PlayerListRows, NullPlayersNeverPrecedeAndAlwaysDiffer)
{
    CPlayer a;
    CPlayerListRow empty, full;
    full.player = &a;
    // Without reverse a row that has no player goes behind one that has; reverse swaps both
    // answers. Differs stays true either way, even for an empty row asked about itself.
    for (bool reverse : {false, true}) {
        empty.reverse = full.reverse = reverse;
        EXPECT_EQ(empty.Precedes(full), reverse);
        EXPECT_EQ(full.Precedes(empty), !reverse);
        EXPECT_TRUE(empty.Differs(full));
        EXPECT_TRUE(full.Differs(empty));
        EXPECT_TRUE(empty.Differs(empty));
    }
}

TEST(PlayerListKeys, StatisticsAndInjuryKeys)
{
    std::vector<uint32_t> stats, injuries;
    // Trying all keys from 0 to 51 catches a key too many as well as one missing. Key 42 lies
    // within the run of injury keys but is not one of them.
    for (uint32_t key = 0; key <= 51; ++key) {
        if (IsStatsKey(key))
            stats.push_back(key);
        if (IsInjuryKey(key))
            injuries.push_back(key);
    }
    EXPECT_EQ(stats, (std::vector<uint32_t>{16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}));
    EXPECT_EQ(injuries, (std::vector<uint32_t>{38, 39, 40, 41, 43, 44, 45}));
}

// A row that counts the questions the sort asks.
struct CountedRow {
    int value = 0;
    int tag = 0;
    // Shared by all rows, because the sort may ask any of them; it has to be set back to 0 before
    // a count.
    static inline int asked = 0;
    bool Before(const CountedRow& o) const { return ++asked, value < o.value; }
    bool Unequal(const CountedRow& o) const { return ++asked, value != o.value; }
};

TEST(PlayerListSort, SortedRowsCostOneQuestionEachAndMisplacedOnesMoveInPlace)
{
    CLista<CountedRow> rows;
    for (int v : {1, 2, 3, 4, 5, 6, 7, 8})
        rows.Add({v, 0});
    CountedRow::asked = 0;
    InsertionSort(rows, &CountedRow::Before, &CountedRow::Unequal);
    // Eight rows already in order cost seven questions: one for each row after the first.
    EXPECT_EQ(CountedRow::asked, 7);

    rows.RemoveAll();
    // Holds a repeated 3 and ends with the smallest value, which has to travel the whole way to
    // the front.
    for (int v : {5, 3, 9, 1, 7, 3, 0})
        rows.Add({v, 0});
    InsertionSort(rows, &CountedRow::Before, &CountedRow::Unequal);
    std::vector<int> order;
    for (int i = 0; i < rows.count; ++i)
        order.push_back(rows.items[i].value);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 3, 3, 5, 7, 9}));
}

} // namespace
