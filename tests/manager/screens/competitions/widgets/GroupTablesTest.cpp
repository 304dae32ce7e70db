// The group-stage widgets on a framed results screen over the sample world:
// the table's rows and leader badge, its header, a row's figures, the match
// line, and the ranking the group views hand them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "manager/screens/competitions/widgets/GroupTables.h"
#include "manager/screens/competitions/widgets/KnockoutFixture.h"

namespace {

using GroupTables = KnockoutFixture;

// Counts direct children only: it walks the sibling chain from the first child and never descends.
// An empty window gives 0. Compared before and after a call, the count shows whether that call
// left an extra window behind.
int Children(const CPxlWindow& w)
{
    int n = 0;
    for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd())
        ++n;
    return n;
}

TEST_F(GroupTables, APanelsRowsOverlapTheirNeighboursAndCloseWithoutARowArray)
{
    CGroupTablePanel panel;
    ASSERT_TRUE(panel.Create(host, CPunto(63, 139), 0, 4));
    // The frame is placed in the host's coordinates. The header and rows below are placed from the
    // frame's own corner, so their rectangles stay the same wherever the panel goes.
    EXPECT_EQ(panel.frame.rect, CRectangulo(63, 139, 303, 222));
    EXPECT_EQ(panel.header.rect, CRectangulo(0, 0, 240, 23));
    // Each row is 18 px high but starts 14 px below the one before, so neighbours share 4 px: row
    // 0 ends at 38 while row 1 starts at 34. Row 0 also reaches 3 px up under the header's foot at
    // 23.
    const CRectangulo expected[4] = {CRectangulo(1, 20, 239, 38), CRectangulo(1, 34, 239, 52),
                                     CRectangulo(1, 48, 239, 66), CRectangulo(1, 62, 239, 80)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(panel.rows[static_cast<size_t>(i)].rect, expected[i]) << i;
    // The hovered row comes in front of the bands it overlaps.
    panel.rows[1].PxlEvMouseIn(CPunto(5, 5), 0);
    EXPECT_EQ(panel.frame.LastChild(), &panel.rows[1]);
    panel.Close();
    EXPECT_EQ(panel.rows, nullptr);
    EXPECT_FALSE(panel.frame.Created());

    // The closed panel is created again, this time with no rows. That still succeeds, with a frame
    // and header but a null row array.
    ASSERT_TRUE(panel.Create(host, CPunto(63, 250), 2, 0));
    EXPECT_EQ(panel.rows, nullptr);
    EXPECT_EQ(panel.rowCount, 0);
    // The club is a real one, so it is the missing row that must stop this call: it may neither
    // index the null array nor make a badge.
    panel.SetRow(0, CGroupTableEntry{ClubId(0)});
    EXPECT_FALSE(panel.leaderBadge.Created());
    panel.Close();
    EXPECT_FALSE(panel.header.Created());
}

TEST_F(GroupTables, TheHeaderNamesItsGroupByLetter)
{
    CGroupTablePanel panel;
    ASSERT_TRUE(panel.Create(host, CPunto(63, 139), 4, 4));
    EXPECT_STREQ(panel.header.Title().text, "GROUP E");
    EXPECT_EQ(panel.header.Title().box, CRectangulo(15, 2, 120, 21));
    const uint32_t groupE = PaintChecksum(panel.header);
    // Only the field is written, with no second Create. Title and painting must both follow it, so
    // neither may keep the letter worked out for group 4.
    panel.header.group = 0;
    EXPECT_STREQ(panel.header.Title().text, "GROUP A");
    EXPECT_NE(PaintChecksum(panel.header), groupE);
    const char* captions[CGroupTableHeader::kCaptions] = {"PTS.", "P", "W", "D", "L", "GF", "GA"};
    for (int i = 0; i < CGroupTableHeader::kCaptions; ++i)
        EXPECT_STREQ(panel.header.captions[i].GetText(), captions[i]);
    EXPECT_EQ(panel.header.captions[6].rect, CRectangulo(221, 3, 241, 20));
    EXPECT_EQ(panel.header.captions[0].Margin(), 4);
}

TEST_F(GroupTables, ARowWritesItsFiguresTheLeadersBadgeIsRebuiltNotAdded)
{
    CGroupTablePanel panel;
    ASSERT_TRUE(panel.Create(host, CPunto(63, 139), 0, 4));
    CTeam& human = Club(1);
    const HumanManaged managed(human);
    // After the club, the figures stand in the order of the header's captions: -3 points, 6
    // played, 0 won, 0 drawn, 6 lost, 2 for, 11 against. The negative points check that the sign
    // is written.
    const CGroupTableEntry entry{ClubId(1), -3, 6, 0, 0, 6, 2, 11};
    const int before = Children(*host);
    panel.SetRow(0, entry);
    panel.SetRow(0, entry);
    // The badge is a child of the host, not of the frame, since it sticks out past the table. Two
    // calls for the leader must therefore add one child, not two.
    EXPECT_EQ(Children(*host), before + 1);
    CPxlSurface* nano = human.GetNanoBadge();
    ASSERT_NE(nano, nullptr);
    // 4 px left of the table and 8 px above it, or higher for a badge taller
    // than those 8 px: its foot on the header's top, clear of its black.
    const int top = 139 - std::max(8, nano->Height());
    // A badge 12 px high runs from 127 to 139; one only 6 px high takes the fixed 8 px and runs
    // from 131 to 137.
    EXPECT_EQ(panel.leaderBadge.rect, CRectangulo(59, top, 59 + nano->Width(), top + nano->Height()));

    const auto texts = panel.rows[0].RowTexts();
    const std::vector<std::string> words = {"1", "-3", "6", "0", "0", "6", "2", "11", human.name};
    for (size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(texts[i].text, words[i]) << i;
    EXPECT_EQ(texts[1].box, CRectangulo(123, 2, 141, 16));
    EXPECT_EQ(texts[8].colour, CColor(3, 30, 133));
    EXPECT_EQ(texts[8].style & 0x60u, 0x20u);
    EXPECT_EQ(texts[0].style & 0x60u, 0u);
    EXPECT_TRUE(panel.rows[0].flag.Created());
    panel.SetRow(3, CGroupTableEntry{ClubId(2)});
    // The place comes from the row's index plus one; the entry carries no place of its own.
    EXPECT_EQ(std::string(panel.rows[3].RowTexts()[0].text), "4");
    EXPECT_EQ(panel.rows[3].RowTexts()[8].colour, CColor(60, 60, 100));
    // A club the team table lacks: no name, no flag, no badge.
    panel.SetRow(0, CGroupTableEntry{65000});
    // The name keeps its slot at index 8 even when empty, so the other texts do not shift.
    EXPECT_STREQ(panel.rows[0].RowTexts()[8].text, "");
    EXPECT_FALSE(panel.rows[0].flag.Created());
    EXPECT_FALSE(panel.leaderBadge.Created());
}

TEST_F(GroupTables, AMatchLineShowsBothSidesAndARecordWithoutClubsShowsNothing)
{
    CGroupMatchLine line;
    ASSERT_TRUE(line.Create(host, CPunto(328, 139), false));
    EXPECT_EQ(line.rect, CRectangulo(328, 139, 471, 185));
    EXPECT_EQ(line.awayName.rect, CRectangulo(21, 24, 115, 46));
    line.SetMatch(Match(ClubId(3), ClubId(4), 2, 0, true));
    EXPECT_STREQ(line.homeName.GetText(), Club(3).name);
    EXPECT_STREQ(line.awayName.GetText(), Club(4).name);
    EXPECT_STREQ(line.homeGoalsLabel.GetText(), "2");
    EXPECT_STREQ(line.awayGoalsLabel.GetText(), "0");
    EXPECT_TRUE(line.homeBadge.HaveImage(0));

    // The line still holds the last match here, so this checks that old names, goals and badges
    // are cleared. The record is a temporary that dies with this statement.
    line.SetMatch(CMatchRecord());
    for (CPxlStaticControl* label : {&line.homeName, &line.awayName, &line.homeGoalsLabel, &line.awayGoalsLabel})
        EXPECT_STREQ(label->GetText(), "");
    EXPECT_FALSE(line.homeBadge.HaveImage(0));
    EXPECT_FALSE(line.awayBadge.HaveImage(0));
    // One side the table lacks: that side alone is empty.
    line.SetMatch(Match(ClubId(3), 65000, 1, 1, true));
    EXPECT_STREQ(line.homeGoalsLabel.GetText(), "1");
    EXPECT_STREQ(line.awayName.GetText(), "");
    // The record gives the away side 1 goal, yet the figure is left out along with the unknown
    // club.
    EXPECT_STREQ(line.awayGoalsLabel.GetText(), "");
    line.Close();
    EXPECT_FALSE(line.homeBadge.Created());
    EXPECT_FALSE(line.Created());
}

// Each case parts two clubs by one rule of the group order; with that rule
// gone the listed order would win.
TEST_F(GroupTables, TheGroupOrderRuleByRule)
{
    const uint16_t a = ClubId(0), b = ClubId(1), c = ClubId(2), d = ClubId(3);
    // keys runs parallel to list: keys[i] belongs to the club at list[i]. expected holds the clubs
    // from first to last.
    struct Case {
        const char* name;
        std::vector<uint16_t> list;
        std::vector<uint16_t> keys;
        std::vector<CMatchRecord> matches;
        std::vector<uint16_t> expected;
    };
    // Each case keeps the other figures level where its rule must decide. In "away goals" a and b
    // have each won once and stand at 3-3 in goals, but a scored 3 away and b 1. In "head to head
    // before goals" b has the better difference, +2 to +1, yet a leads by having beaten b. In
    // "larger key" the draw lifts c and d to a point each; then 5 beats 1 and, below them, 9 beats
    // 2.
    const std::vector<Case> cases = {
        {"points", {b, a, c, d}, {0, 0, 0, 0}, {Match(a, b, 1, 0, true)}, {a, c, d, b}},
        {"head to head before goals", {b, a, c, d}, {0, 0, 0, 0},
         {Match(a, b, 1, 0, true), Match(b, c, 3, 0, true)}, {a, b, d, c}},
        {"goals scored", {b, a, c, d}, {0, 0, 0, 0},
         {Match(a, b, 1, 1, true), Match(a, c, 3, 3, true), Match(b, d, 0, 0, true)}, {a, b, c, d}},
        {"goal difference", {b, a, c, d}, {0, 0, 0, 0},
         {Match(a, b, 0, 0, true), Match(a, c, 3, 0, true), Match(b, d, 3, 2, true)}, {a, b, d, c}},
        {"away goals", {b, a, c, d}, {0, 0, 0, 0}, {Match(a, b, 0, 1, true), Match(b, a, 2, 3, true)}, {a, b, c, d}},
        {"larger key", {a, b, c, d}, {2, 9, 1, 5}, {Match(c, d, 0, 0, true)}, {d, c, b, a}},
        {"equal keys keep the list", {a, b, c, d}, {0, 0, 0, 0}, {Match(c, d, 0, 0, true)}, {c, d, a, b}},
        {"unplayed records count nothing", {b, a, c, d}, {0, 0, 0, 0}, {Match(a, b, 5, 0, false)}, {b, a, c, d}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The case is const and RankGroup takes pointers to mutable records, so it works on a
        // copy. The copy must not grow once its addresses are taken, or they would dangle.
        std::vector<CMatchRecord> matches = k.matches;
        std::vector<CMatchRecord*> pointers;
        for (CMatchRecord& m : matches)
            pointers.push_back(&m);
        CGroupTableEntry rows[4];
        ASSERT_TRUE(RankGroup(k.list.data(), k.keys.data(), 4, pointers.data(), static_cast<int>(pointers.size()),
                              rows));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(rows[i].team, k.expected[static_cast<size_t>(i)]) << i;
    }
    // The figures of a row, and no record: the list with zeros.
    CMatchRecord win = Match(a, b, 4, 0, true);
    CMatchRecord* one = &win;
    const uint16_t list[4] = {b, a, c, d}, keys[4] = {};
    CGroupTableEntry rows[4];
    ASSERT_TRUE(RankGroup(list, keys, 4, &one, 1, rows));
    EXPECT_EQ(rows[0].team, a);
    EXPECT_EQ(rows[0].points, 3);
    EXPECT_EQ(rows[0].goalsFor, 4);
    // b is listed first but ends last: c and d have no points either, but b's 0-4 defeat leaves it
    // at -4 against their 0.
    EXPECT_EQ(rows[3].team, b);
    EXPECT_EQ(rows[3].lost, 1);
    EXPECT_EQ(rows[3].goalsAgainst, 4);
    // With a count of 0 the null record array is accepted. rows still holds the previous ranking,
    // so the checks below also show that every entry is overwritten.
    ASSERT_TRUE(RankGroup(list, keys, 4, nullptr, 0, rows));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].team, list[i]);
        EXPECT_EQ(rows[i].played, 0);
    }
}

} // namespace
