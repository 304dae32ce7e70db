// The squad numbers screen over the sample world's club: rows and scroll bar
// by squad size, the numbers worn, giving a number, the caption and the
// order of a list sorted by number.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "TeamScreenFixture.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/screens/team/SquadNumbersScreen.h"

namespace {

class SquadNumbers : public TeamScreens {
protected:
    CSquadNumbersScreen& OpenNumbers() { return Open<CSquadNumbersScreen>(962); }

    // Shirts 1 to n in squad order, none beyond.
    void NumberSquad(int n)
    {
        for (int i = 0; i < team->squad.count; ++i)
            team->squad.items[i]->shirtNumber = static_cast<uint8_t>(i < n ? i + 1 : 0);
    }
    static CSquadNumberRow* RowOf(CSquadNumbersScreen& s, const CPlayer* p)
    {
        for (int i = 0; i < s.rowCount; ++i)
            if (s.rows[i].Value() == reinterpret_cast<uintptr_t>(p))
                return &s.rows[i];
        return nullptr;
    }
    static int RowIndex(CSquadNumbersScreen& s, const CPlayer* p)
    {
        CSquadNumberRow* row = RowOf(s, p);
        return row ? static_cast<int>(row - s.rows) : -1;
    }
};

TEST_F(SquadNumbers, UpToTwentyFiveRowsAndABarBeyond)
{
    struct Case {
        int squad, rows;
        bool bar;
    };
    for (const Case& c : {Case{3, 3, false}, Case{25, 25, false}, Case{26, 25, true}}) {
        SquadOf(c.squad);
        CSquadNumbersScreen& s = OpenNumbers();
        EXPECT_EQ(s.rowCount, c.rows) << c.squad;
        EXPECT_TRUE(s.rows[c.rows - 1].Created());
        EXPECT_EQ(s.rows[c.rows - 1].Value() != 0, true) << c.squad;
        if (c.rows < CSquadNumbersScreen::kMaxRows) {
            EXPECT_FALSE(s.rows[c.rows].Created());
        }
        EXPECT_EQ(s.scrollBar.Created(), c.bar) << c.squad;
        if (c.bar) {
            EXPECT_EQ(s.scrollBar.CtlId(), 1550u);
            EXPECT_EQ(s.scrollBar.Range(), 26);
        }
    }
}

TEST_F(SquadNumbers, AGivenNumberFreesTheOldOneAndIsTakenAtOnce)
{
    SquadOf(20);
    NumberSquad(18); // players 19 and 20 wear nothing
    CPlayer* twelve = team->squad.items[11];
    team->squad.items[18]->shirtNumber = 60; // no button for that
    CSquadNumbersScreen& s = OpenNumbers();
    for (uint32_t n = 1; n <= 50; ++n)
        EXPECT_EQ(s.NumberButton(n)->Enabled(), n > 18) << n;
    EXPECT_STREQ(s.caption.GetText(), "AVAILABLE NUMBERS");

    // Without a player chosen a number does nothing.
    Click(*s.NumberButton(30));
    EXPECT_TRUE(s.NumberButton(30)->Enabled());

    team->squad.items[6]->shirtNumber = 0; // 7 is free again, as if sold
    s.NumberButton(7)->Enable(true, false);
    Click(*RowOf(s, twelve));
    EXPECT_EQ(s.selectedPlayer, twelve);
    EXPECT_TRUE(RowOf(s, twelve)->Checked());
    std::string name = twelve->firstName;
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(std::string(s.caption.GetText()), "SELECT NUMBER FOR " + name);

    Click(*s.NumberButton(7));
    EXPECT_EQ(twelve->shirtNumber, 7);
    EXPECT_FALSE(s.NumberButton(7)->Enabled());
    EXPECT_TRUE(s.NumberButton(12)->Enabled());
    // Still chosen: a second number follows at once; 50 is the last.
    Click(*s.NumberButton(50));
    EXPECT_EQ(twelve->shirtNumber, 50);
    EXPECT_TRUE(s.NumberButton(7)->Enabled());
    EXPECT_EQ(s.NumberButton(51), nullptr);
    EXPECT_EQ(s.NumberButton(0), nullptr);

    // A player wearing a number without a button gives nothing back.
    CPlayer* sixty = team->squad.items[18];
    Click(*RowOf(s, sixty));
    Click(*s.NumberButton(7));
    EXPECT_EQ(sixty->shirtNumber, 7);
    EXPECT_FALSE(s.NumberButton(7)->Enabled());

    // A second click on the row lets him go.
    Click(*RowOf(s, sixty));
    EXPECT_EQ(s.selectedPlayer, nullptr);
    EXPECT_FALSE(RowOf(s, sixty)->Checked());
    EXPECT_STREQ(s.caption.GetText(), "AVAILABLE NUMBERS");
}

TEST_F(SquadNumbers, SortedByNumberThePlayerMovesToHisNewPlace)
{
    SquadOf(10);
    NumberSquad(10);
    CSquadNumbersScreen& s = OpenNumbers();
    CPlayerList* list = s.lists.items[0];
    if (list->GetSortKey() != kKeySquadNumber)
        list->SortByColumn(kKeySquadNumber);
    if (list->sortReverse != false && list->RowPlayer(0)->shirtNumber != 1)
        list->SortByColumn(kKeySquadNumber);
    s.RefreshList(0);
    CPlayer* first = team->squad.items[0];
    ASSERT_EQ(list->RowPlayer(0)->shirtNumber, 1);
    ASSERT_EQ(RowIndex(s, first), 0);
    Click(*RowOf(s, first));
    Click(*s.NumberButton(45));
    EXPECT_EQ(RowIndex(s, first), 9);
    EXPECT_TRUE(s.rows[9].Checked());
    EXPECT_FALSE(s.rows[0].Checked());

    // Sorted by name instead, his row stays where it is.
    list->SortByColumn(kKeyName);
    s.RefreshList(0);
    const int at = RowIndex(s, first);
    Click(*s.NumberButton(11));
    EXPECT_EQ(RowIndex(s, first), at);
}

// The taken numbers are written in black, the free ones in white: the
// background under the grid must leave both readable.
TEST_F(SquadNumbers, TheGridsBackgroundLetsBlackAndWhiteNumbersRead)
{
    CSquadNumbersScreen& s = OpenNumbers();
    ASSERT_TRUE(s.background.Created());
    for (const CSquadNumberButton& b : s.numbers) {
        const CRectangulo r = b.AbsRect();
        long sum = 0, n = 0;
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x, ++n) {
                const uint32_t c = s.background.GetPixel(x, y - 52);
                sum += (299 * ((c >> 16) & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * (c & 0xFF)) / 1000;
            }
        const long mean = sum / n;
        EXPECT_GE(mean, 80) << "black on the number " << b.GetText();
        EXPECT_LE(mean, 175) << "white on the number " << b.GetText();
    }
}

} // namespace
