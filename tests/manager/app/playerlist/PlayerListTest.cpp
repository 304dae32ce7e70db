/*
 * Drives the player list, its row buttons and the list selector as real windows in a dialog over a
 * loaded world. A test creates the list in some view, hangs row buttons under it and adds players;
 * a refresh sorts the rows and hands them to the buttons, whose value is then the address of the
 * player shown. What a widget draws is tested by painting it alone on white and comparing pixels,
 * often with a reference drawn through the same library. The display option and the current match
 * are globals that change what a row paints, so the fixture restores the one and clears the other
 * after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "manager/app/playerlist/ListFixture.h"
#include "manager/app/frame/ListRowButton.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/app/playerlist/PlayerRowButton.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "tools/world/ListPictures.h"

namespace {

// The row writes its figures in the font the name left in the context.
constexpr const char* kCellFont = "helncb12";

// Adds the shared pictures, a list and a set of row buttons to the base fixture's dialog. Fonts
// are reset around the whole suite, while pictures and windows are made and released around each
// test.
class PlayerListTest : public ListFixture {
protected:
    // A font asked for before its file existed stays registered empty: start
    // and end the suite with no fonts, so that the rows write in this world's.
    static void SetUpTestSuite()
    {
        PxlFreeFontCursor();
        ListFixture::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        ListFixture::TearDownTestSuite();
        PxlFreeFontCursor();
    }
    void SetUp() override
    {
        ListFixture::SetUp();
        // The start-up's shared pictures bring the list's header bars.
        LoadSharedPictures();
        // A global option: at 1 a row writes its column set as numbers, at 0 it draws one star bar
        // instead. Several tests change it, so the value found here is put back in TearDown.
        savedDisplay = optListDisplay;
        optListDisplay = 1;
    }
    void TearDown() override
    {
        optListDisplay = savedDisplay;
        // A test that stops early may have left this pointing at a match record of its own.
        gCurrentMatch = nullptr;
        // The buttons and the list stand in the dialog and draw with the shared pictures, so they
        // close before the pictures are freed and before the base fixture closes the dialog.
        for (CPlayerRowButton& b : rows)
            b.Close();
        list.Close();
        FreeSharedPictures();
        ListFixture::TearDown();
    }
    // The list with `buttons` row buttons under it.
    void Make(int32_t view, int32_t mode, int buttons)
    {
        // The list stands at (10, 20) and is 17 pixels high, so the buttons start at y 40, with
        // three pixels between. At most 12 buttons can be asked for, the size of the rows array.
        ASSERT_TRUE(list.Create(&dialog, 10, 20, view, mode, 1));
        for (int k = 0; k < buttons; ++k) {
            ASSERT_TRUE(rows[k].Create(&dialog, CRectangulo(10, 40 + 17 * k, 388, 57 + 17 * k), "", 0x20000,
                                       4500 + k, CColor(0u), CColor(0u)));
            // Registering the button is what lets the list fill it: a refresh gives the k-th
            // registered button the k-th row from the first one shown.
            list.AddRowButton(&rows[k]);
        }
    }
    int Headers() const
    {
        int n = 0;
        // A view uses just some of the header slots, so the ones whose window exists are counted.
        // This also shows up headers left over from an earlier view.
        for (const CListHeaderButton& h : list.headers)
            n += h.Created() ? 1 : 0;
        return n;
    }
    int Captions() const
    {
        int n = 0;
        for (const CPxlStaticControl& c : list.captions)
            n += c.Created() ? 1 : 0;
        return n;
    }
    // The rows' players by their squad numbers.
    std::vector<int> Numbers() const
    {
        std::vector<int> out;
        for (int r = 0; r < list.RowCount(); ++r)
            out.push_back(list.RowPlayer(r)->shirtNumber);
        return out;
    }
    // A button's value is its player's address as an integer. A button without a row has the value
    // 0, which comes back as a null pointer.
    static CPlayer* RowOf(const CPxlWindow& w) { return reinterpret_cast<CPlayer*>(w.Value()); }
    // A row button on its own, showing the player.
    void MakeRow(CPlayerRowButton& row, CPlayer* player, int32_t group)
    {
        ASSERT_TRUE(row.Create(&dialog, CRectangulo(0, 0, 378, 17), "", 0x20000, 4500, CColor(0u), CColor(0u)));
        // Does by hand what the list does in a refresh: the value names the player and viewGroup
        // chooses the column set, so a row can be painted without any list.
        row.SetValue(reinterpret_cast<uintptr_t>(player));
        row.viewGroup = group;
    }
    // Whether the box of the painted row holds exactly the number written
    // alone in that box, in that font and colour. Neighbouring boxes of a
    // column set overlap by up to three pixels, where their figures may meet.
    static bool ShowsNumber(CPxlDrawContext& row, uint32_t n, CRectangulo box, const char* font, CColor colour)
    {
        // The reference has the size of the row and is written at the same place on the same white
        // ground, so the two can be compared at equal coordinates.
        CPxlDrawContext alone;
        if (!alone.Create(row.Width(), row.Height(), PxlGetDepth(), 0, kNoColorKey))
            return false;
        alone.FillRect(CColor(255, 255, 255));
        alone.SetFont(font);
        alone.SetColorFG(colour);
        alone.Text(std::to_string(n).c_str(), box, 256, 0);
        bool inked = false;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left + 3; x < box.right - 3; ++x) {
                if (Pixel(row, x, y) != Pixel(alone, x, y))
                    return false;
                // An empty box would match an empty reference. At least one pixel of the figure
                // must therefore have been seen before the match counts.
                inked = inked || Pixel(alone, x, y) != 0xFFFFFF;
            }
        return inked;
    }
    // Whether the picture lies at (x, y) of the painted row, pixel for pixel.
    static bool ShowsPicture(CPxlDrawContext& row, CPxlSurface& picture, int x, int y)
    {
        // A picture that failed to load has no pixels to disagree on, so it has to count as not
        // shown.
        if (!picture.Created())
            return false;
        for (int py = 0; py < picture.Height(); ++py)
            for (int px = 0; px < picture.Width(); ++px)
                if (Pixel(row, x + px, y + py) != (picture.GetPixel(px, py) & 0xFFFFFF))
                    return false;
        return true;
    }
    // Whether anything but the white ground was painted in the box.
    static bool Inked(CPxlDrawContext& ctx, const CRectangulo& box)
    {
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (Pixel(ctx, x, y) != 0xFFFFFF)
                    return true;
        return false;
    }
    // Whether the star bar's star k, from (170, 3) and 14 apart, is a full
    // black star: only a full star covers the right of its middle.
    static bool FullStar(CPxlDrawContext& ctx, int k) { return Pixel(ctx, 170 + 14 * k + 7, 9) == 0x181818; }

    CPlayerList list;
    CPlayerRowButton rows[12];
    // Holds optListDisplay as it was before the test.
    uint8_t savedDisplay = 0;
};

// ---- the views -------------------------------------------------------------------------------

TEST_F(PlayerListTest, ViewsLayTheirHeaderStripsAndStartTheirOrder)
{
    struct Case {
        int32_t view, mode;
        int headers, width;
        uint32_t key;
        bool reverse;
    };
    // View 0 shows what the mode does to a strip: 16 headers in 593 pixels in mode 0, 14 in 474 in
    // mode 1, 11 in 387 in mode 2, and 12 in 378 in both 3 and 7. Mode 2 also starts views 0 to 2
    // by name instead of squad number. View 9 comes out the same in modes 0 and 2.
    const Case cases[] = {
        {0, 0, 16, 593, kKeySquadNumber, false}, {0, 1, 14, 474, kKeySquadNumber, false},
        {0, 2, 11, 387, kKeyName, false},        {0, 3, 12, 378, kKeySquadNumber, false},
        {0, 7, 12, 378, kKeySquadNumber, false}, {1, 0, 16, 593, kKeySquadNumber, false},
        {1, 2, 11, 387, kKeyName, false},        {2, 0, 15, 593, kKeySquadNumber, false},
        {2, 2, 10, 387, kKeyName, false},        {2, 3, 11, 378, kKeySquadNumber, false},
        {3, 0, 15, 603, kKeySquadNumber, false}, {4, 0, 15, 603, kKeyMinutes, true},
        {5, 0, 10, 581, kKeyName, true},         {6, 0, 5, 229, kKeySquadNumber, false},
        {7, 0, 9, 403, kKeySquadNumber, false},  {8, 0, 4, 210, kKeySquadNumber, false},
        {9, 0, 9, 579, 3, false},                {9, 2, 9, 579, 3, false},
        {10, 0, 5, 376, kKeyName, true},         {11, 0, 3, 158, kKeyName, true},
        {12, 0, 8, 460, kKeyName, true},         {13, 0, 5, 282, kKeyName, true},
        {14, 0, 4, 210, kKeyName, true},
    };
    for (const Case& c : cases) {
        // The same list object is created anew for each case, so the window of the case before has
        // to go first.
        list.Close();
        ASSERT_TRUE(list.Create(&dialog, 10, 20, c.view, c.mode, 1));
        EXPECT_EQ(Headers(), c.headers) << c.view << "/" << c.mode;
        // The strip keeps the position it was given and takes its width from the view: 593 wide at
        // x 10 ends at 603, and 17 high at y 20 ends at 37.
        EXPECT_EQ(list.rect, CRectangulo(10, 20, 10 + c.width, 37)) << c.view << "/" << c.mode;
        EXPECT_EQ(list.sortKey, c.key) << c.view << "/" << c.mode;
        EXPECT_EQ(list.sortReverse, c.reverse) << c.view << "/" << c.mode;
        // The columns follow one another from the left; where they have
        // fixed widths they fill the strip exactly (the picture-sized views
        // follow their pictures).
        int x = 0;
        for (int h = 0; h < c.headers; ++h) {
            EXPECT_EQ(list.headers[h].rect.left, x) << c.view << " header " << h;
            x = list.headers[h].rect.right;
        }
        // View 14 must still have its headers joined edge to edge; only the total of their widths
        // is left out.
        if (c.view != 14) {
            EXPECT_EQ(x, c.width) << c.view << "/" << c.mode;
        }
    }
}

TEST_F(PlayerListTest, HeadersCarryTheirCaptionsTooltipsIdsKeysAndStyles)
{
    struct Case {
        int32_t view, mode;
        int header;
        const char* caption;
        const char* tooltip;
        uint32_t id, key, style;
    };
    // The id does not identify a column: 4009 belongs to both the position and the transfer date,
    // and 4037 to both the match injuries and the hospital treatment. The key kept as the header's
    // value does, and it is what a click sorts by. Keys need not follow the columns either: left
    // corner is 37 and right corner 36.
    const Case cases[] = {
        {0, 0, 0, "N.", "Player's squad number", 4001, 0, 0x70800},
        {0, 0, 2, "EN", "Player energy", 4013, 14, 0x60000},
        {0, 0, 12, "AGE", "Player's age", 4045, 46, 0x60000},
        {0, 0, 15, "COST", "Insurance premium", 4040, 47, 0x60800},
        {0, 1, 12, "WAGE", "ANNUAL WAGE", 4043, 10, 0x60000},
        {0, 2, 0, "PLAYER", "Player name", 4002, 1, 0x60800},
        {0, 3, 11, "POS", "Player position", 4009, 8, 0x60800},
        {1, 0, 3, "HA", "Handling", 4020, 18, 0x60000},
        {1, 0, 7, "HE", "Heading", 4022, 50, 0x60000},
        {1, 0, 8, "SH", "Shooting", 4049, 13, 0x60000},
        {2, 0, 4, "LFK", "Left free kick", 4016, 34, 0x60000},
        {2, 0, 6, "LC", "Left corner", 4018, 37, 0x60000},
        {2, 0, 7, "RC", "Right corner", 4019, 36, 0x60000},
        {2, 0, 8, "AV", "Player average", 4007, 6, 0x60000},
        {3, 0, 11, "", "Yellow cards", 4029, 29, 0x60000},
        {4, 0, 14, "", "Injuries during match", 4037, 32, 0x60800},
        {5, 0, 0, "M S", "Medical services", 4038, 39, 0x70800},
        {5, 0, 3, "POS", "Player position", 4009, 8, 0x60800},
        {5, 0, 6, "", "Hospital treatment", 4037, 38, 0x60000},
        {7, 0, 6, "PRICE", "Club fee", 4048, 11, 0x60000},
        {9, 0, 3, "DATE", "DATE OF TRANSFER", 4009, 3, 0x60000},
        {10, 0, 2, "NATIONALITY", "Nationality of the player", 4046, 49, 0x60000},
        {12, 0, 3, "ROL.", "ROLE DURING THE MATCH", 4042, 9, 0x60000},
        {13, 0, 4, "AGE", "Player's age", 4045, 46, 0x60000},
        {14, 0, 1, "PLAYER", "Player name", 4002, 1, 0x60800},
        {14, 0, 3, "POS", "Player position", 4009, 8, 0x60000},
    };
    for (const Case& c : cases) {
        list.Close();
        ASSERT_TRUE(list.Create(&dialog, 0, 0, c.view, c.mode, 1));
        const CListHeaderButton& h = list.headers[c.header];
        EXPECT_STREQ(h.GetText(), c.caption) << c.view << " " << c.header;
        EXPECT_STREQ(h.ToolTipText(), c.tooltip) << c.view << " " << c.header;
        EXPECT_EQ(h.CtlId(), c.id) << c.view << " " << c.header;
        EXPECT_EQ(h.Value(), c.key) << c.view << " " << c.header;
        // The mask keeps just the style bits that the cases spell out; other bits of the window's
        // style do not matter here.
        EXPECT_EQ(h.Style() & 0x70800, c.style) << c.view << " " << c.header;
        EXPECT_STRCASEEQ(h.Font(), "helneb9");
    }
}

// Header slots are used again from view to view. The fourth goes from SP to HA and back, and going
// from 16 headers to 5 must close the other eleven, or they would still be counted.
TEST_F(PlayerListTest, SwitchingViewsRebuildsTheStripFromScratch)
{
    Make(0, 0, 0);
    list.SetView(1, false);
    EXPECT_EQ(Headers(), 16);
    EXPECT_STREQ(list.headers[3].GetText(), "HA");
    list.SetView(6, false);
    EXPECT_EQ(Headers(), 5);
    EXPECT_EQ(list.Width(), 229);
    list.SetView(0, false);
    EXPECT_EQ(Headers(), 16);
    EXPECT_STREQ(list.headers[3].GetText(), "SP");
    EXPECT_EQ(list.headers[3].CtlId(), 4003u);
    // The sort key has to come back together with the caption, or the header would sort by the
    // column of the view before.
    EXPECT_EQ(list.headers[3].Value(), uintptr_t{kKeySpeed});
}

// Views 15 to 17 are the compact forms of views 0 to 2. They use static captions in place of
// header buttons, so the two are counted apart and the headers must be 0.
TEST_F(PlayerListTest, CompactViewsPlaceStaticCaptionsOverOneBar)
{
    ASSERT_TRUE(list.Create(&dialog, 0, 0, 16, 0, 1));
    EXPECT_EQ(list.Width(), 378);
    EXPECT_EQ(Headers(), 0);
    EXPECT_EQ(Captions(), 12);
    EXPECT_EQ(list.captions[2].rect, CRectangulo(145, 0, 166, 17));
    EXPECT_STREQ(list.captions[3].GetText(), "HA");
    EXPECT_STREQ(list.captions[3].ToolTipText(), "Handling");
    // No header id: a click on a caption sorts nothing.
    EXPECT_EQ(list.captions[3].CtlId(), 0u);
    EXPECT_EQ(list.captions[3].Margin(), 0);
    EXPECT_EQ(list.captions[3].Style() & 0x70800, 0x800u);
    ASSERT_NE(list.Image(0), nullptr);
    EXPECT_EQ(list.Image(0)->Width(), 378);
    // The captions share one picture 378 pixels wide, the width of the strip, and it is drawn
    // through a mask.
    EXPECT_NE(list.ImageMask(0), nullptr);

    list.SetView(15, false);
    EXPECT_EQ(list.captions[2].rect.left, 144); // energy overlaps the name's caption by a pixel
    list.SetView(17, false);
    EXPECT_EQ(Captions(), 11);
    EXPECT_EQ(list.captions[8].rect, CRectangulo(293, 0, 314, 17));
    EXPECT_STREQ(list.captions[3].GetText(), "PEN");
}

TEST_F(PlayerListTest, AnUnknownViewBuildsNothingAndShowsThePlayerRows)
{
    ASSERT_TRUE(list.Create(&dialog, 0, 0, 40, 0, 1));
    // A number that stands for no view is replaced by kNoView, both on creation and on a later
    // switch, so the stored view is never 40.
    EXPECT_EQ(list.view, CPlayerList::kNoView);
    EXPECT_EQ(Headers(), 0);
    EXPECT_EQ(list.Width(), 0);
    Make(0, 0, 2);
    list.SetView(40, false);
    EXPECT_EQ(list.view, CPlayerList::kNoView);
    // No builder: the strip stays as it was.
    EXPECT_EQ(Headers(), 16);
    CPlayer p;
    list.AddPlayer(&p);
    // With no view to say otherwise, a new player goes to the plain rows.
    EXPECT_EQ(list.playerRows.count, 1);
    // View 18 counts among the compact views for the buttons: no column set.
    EXPECT_EQ(rows[0].viewGroup, 3);
}

// The rows live in separate collections, and the view picks the one in use. Views 0 and 2 share
// the plain rows, views 3 and 4 the statistics rows, and view 5 has its own. A player added in one
// view is therefore not counted in a view of another collection, and is back when the view
// returns.
TEST_F(PlayerListTest, ViewsKeepTheirOwnRowsAndTellTheButtonsTheirColumnSet)
{
    Make(0, 0, 2);
    CPlayer players[4];
    list.AddPlayer(&players[0]);
    list.SetView(3, false);
    list.AddPlayer(&players[1]);
    CPlayer* two[] = {&players[2]};
    list.AddPlayers(two, 1);
    // Both ways of adding, singly and from an array, must mark the row with what the view counts:
    // season totals in view 3, the current match in view 4.
    EXPECT_TRUE(list.statsRows.items[0].seasonTotals);
    EXPECT_TRUE(list.statsRows.items[1].seasonTotals);
    EXPECT_EQ(list.RowCount(), 2);
    list.SetView(4, false);
    list.AddPlayer(&players[3]);
    EXPECT_FALSE(list.statsRows.items[2].seasonTotals);
    // This row was added in view 3. Switching to view 4 must also hand the new key and direction
    // to rows already there, since each row compares by its own copy of them.
    EXPECT_EQ(list.statsRows.items[0].sortKey, uint32_t{kKeyMinutes});
    EXPECT_TRUE(list.statsRows.items[0].reverse);
    list.SetView(2, false);
    EXPECT_EQ(list.RowCount(), 1);
    EXPECT_EQ(rows[0].viewGroup, 2);
    list.SetView(5, false);
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(rows[1].viewGroup, 5);
    list.SetView(16, false);
    // Compact view 16 uses the same column set as view 1, so the button is told 1, not 16.
    EXPECT_EQ(rows[1].viewGroup, 1);
}

TEST_F(PlayerListTest, TheActiveHeaderShowsItsOnPictureAndMovesItsCaptionByAPixel)
{
    ASSERT_TRUE(list.Create(&dialog, 0, 0, 0, 0, 1));
    CListHeaderButton& name = list.headers[1];
    // The white caption's top-left pixel.
    auto captionAt = [](CPxlDrawContext& ctx) {
        // Scans line by line, so the first hit is the leftmost white pixel of the topmost line
        // that has one. The outermost pixels are passed over because the ground painted on is
        // white as well.
        for (int y = 0; y < ctx.Height(); ++y)
            for (int x = 0; x < ctx.Width(); ++x)
                if (Pixel(ctx, x, y) == 0xFFFFFF && x > 0 && y > 0 && x < ctx.Width() - 1 && y < ctx.Height() - 1)
                    return CPunto(x, y);
        return CPunto(-1, -1);
    };
    CPxlDrawContext off;
    Paint(name, off);
    EXPECT_EQ(Pixel(off, 5, 8), world::lists::kHeaderOff);
    // Setting the key is enough to light the header: the list is neither sorted nor refreshed
    // here.
    list.SetSortKey(kKeyName);
    CPxlDrawContext on;
    Paint(name, on);
    EXPECT_EQ(Pixel(on, 5, 8), world::lists::kHeaderOn);
    const CPunto before = captionAt(off), after = captionAt(on);
    ASSERT_NE(before.x, -1);
    EXPECT_EQ(after.x, before.x + 1);
    EXPECT_EQ(after.y, before.y + 1);
    // The squad number's header goes through the list's own bar and mask.
    CPxlDrawContext number;
    Paint(list.headers[0], number);
    EXPECT_EQ(Pixel(number, 10, 8), world::lists::kHeaderOff);
}

// ---- sorting and the header clicks -----------------------------------------------------------

TEST_F(PlayerListTest, HeaderClicksPickTheColumnInItsNaturalOrderThenInvert)
{
    Make(0, 0, 4);
    CPlayer p[4];
    // By number the speeds are 7: 50, 3: 90, 9: 20 and 1: 70. Fastest first gives 3, 1, 7, 9, and
    // the inverted order gives 9, 7, 1, 3. Neither is the order by number, so a sort that did
    // nothing would show.
    const uint8_t numbers[4] = {7, 3, 9, 1}, speeds[4] = {50, 90, 20, 70};
    for (int i = 0; i < 4; ++i) {
        p[i].shirtNumber = numbers[i];
        p[i].attributes[AttrSpeed] = speeds[i];
        list.AddPlayer(&p[i]);
    }
    list.Refresh(true);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 3, 7, 9})); // key 0 without reverse: lowest number first
    list.SortByColumn(static_cast<uint32_t>(list.headers[3].Value())); // "SP"
    EXPECT_EQ(list.sortKey, uint32_t{kKeySpeed});
    EXPECT_TRUE(list.sortReverse);
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 1, 7, 9})); // fastest first
    EXPECT_EQ(RowOf(rows[0]), &p[1]);
    // The same key again turns the direction round; a key other than the current one starts in
    // that column's own direction instead.
    list.SortByColumn(static_cast<uint32_t>(list.headers[3].Value()));
    EXPECT_FALSE(list.sortReverse);
    EXPECT_EQ(Numbers(), (std::vector<int>{9, 7, 1, 3}));
    EXPECT_EQ(RowOf(rows[0]), &p[2]);
}

TEST_F(PlayerListTest, ALayoutMode2ListRunsZToAUntilItsNameIsClicked)
{
    // Mode 2 starts with the name key and no reverse, and an unreversed name puts the greater text
    // first. The list is already on this column, so the first click inverts it and gives A to Z.
    Make(0, 2, 3);
    CPlayer p[3];
    char names[3][8] = {"MARK", "ALAN", "ZACK"};
    for (int i = 0; i < 3; ++i) {
        p[i].firstName = names[i];
        list.AddPlayer(&p[i]);
    }
    list.Refresh(true);
    EXPECT_STREQ(RowOf(rows[0])->firstName, "ZACK");
    EXPECT_STREQ(RowOf(rows[2])->firstName, "ALAN");
    ASSERT_EQ(list.headers[0].Value(), uintptr_t{kKeyName});
    list.SortByColumn(kKeyName);
    EXPECT_STREQ(RowOf(rows[0])->firstName, "ALAN");
    EXPECT_STREQ(RowOf(rows[2])->firstName, "ZACK");
}

TEST_F(PlayerListTest, AClickOnTheTransferDateHeaderSetsKey3)
{
    Make(9, 0, 0);
    ASSERT_STREQ(list.headers[3].GetText(), "DATE");
    // View 9 already starts with key 3, so the key is moved away first; otherwise the click could
    // do nothing and the test would still pass.
    list.SortByColumn(kKeySquadNumber);
    list.SortByColumn(static_cast<uint32_t>(list.headers[3].Value()));
    EXPECT_EQ(list.GetSortKey(), 3u);
}

TEST_F(PlayerListTest, EqualRowsAreOrderedByTheBinaryInsertion)
{
    // Under `reverse` equal rows precede one another: no strict order, so a
    // library sort would be undefined. The insertion stops at the first equal
    // row it meets and goes before it.
    Make(0, 0, 4);
    CPlayer p[4];
    char same[] = "SAME";
    for (int i = 0; i < 4; ++i) {
        p[i].firstName = same;
        p[i].shirtNumber = static_cast<uint8_t>(i + 1);
        list.AddPlayer(&p[i]);
    }
    list.SetSortKey(kKeyName);
    list.SetSortReverse(true);
    list.Refresh(true);
    // 2 goes before 1, giving {2, 1}. 3 meets the 1 and goes before it, giving {2, 3, 1}, and 4
    // meets the 3 in the middle and goes before that. The result depends on where the search looks
    // first, so a change to the probing changes the order of equal rows.
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 4, 3, 1}));
}

TEST_F(PlayerListTest, TheCheckFollowsThePlayerThroughSortingAndScrolling)
{
    Make(0, 0, 10);
    CPlayer squad[10];
    std::vector<CPlayer*> all;
    const uint8_t numbers[10] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 99};
    for (int i = 0; i < 10; ++i) {
        squad[i].shirtNumber = numbers[i];
        all.push_back(&squad[i]);
    }
    CPlayer* p = &squad[2];
    list.AddPlayers(all.data(), 10);
    list.Refresh(true);
    ASSERT_EQ(RowOf(rows[2]), p);
    rows[2].SetCheck(true);
    // The new number moves him from row 2 to row 6: 10, 20, 40, 50, 60, 70, 75. The check belongs
    // to the player and not to the button, so the refresh has to take it off button 2 and set it
    // on button 6.
    p->shirtNumber = 75;
    list.Refresh(true);
    EXPECT_EQ(RowOf(rows[6]), p);
    EXPECT_TRUE(rows[6].Checked());
    EXPECT_FALSE(rows[2].Checked());
    // Scrolled out of the window, no button is checked; back in, its button is.
    list.SetFirstRow(8);
    list.Refresh(false);
    for (CPlayerRowButton& b : rows)
        EXPECT_FALSE(b.Checked());
}

TEST_F(PlayerListTest, ButtonsPastTheLastRowAreDisabledWithEmptyTooltips)
{
    Make(0, 0, 10);
    CPlayer p[5];
    for (int i = 0; i < 5; ++i) {
        p[i].shirtNumber = static_cast<uint8_t>(i + 1);
        list.AddPlayer(&p[i]);
    }
    // The one player with a status, so button 1 is the only one whose tooltip should have text.
    p[1].injury.weeksLeft = p[1].injury.weeksTotal = 2;
    p[1].injury.type = 3;
    // Old text is planted on the buttons without a row, so that the refresh has to clear it and
    // cannot pass by leaving them alone.
    for (int k = 5; k < 10; ++k)
        rows[k].SetToolTipText("stale");
    list.Refresh(true);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(rows[k].Enabled(), k < 5) << k;
        EXPECT_EQ(rows[k].Value() != 0, k < 5) << k;
        if (k != 1) {
            EXPECT_STREQ(rows[k].ToolTipText(), "") << k;
        }
    }
    char status[256];
    EXPECT_STREQ(rows[1].ToolTipText(), p[1].FormatStatus(status, sizeof status));
    // Makes sure that the comparison above was not between two empty texts.
    EXPECT_NE(status[0], 0);
    // Fewer players later: the freed buttons go dark, the rest come back.
    list.RemovePlayer(&p[4]);
    list.RemovePlayer(&p[3]);
    list.Refresh(false);
    EXPECT_TRUE(rows[2].Enabled());
    EXPECT_FALSE(rows[3].Enabled());
    EXPECT_EQ(rows[3].Value(), 0u);
    // A first row before the first shows nothing there rather than reading
    // before the rows.
    list.SetFirstRow(-2);
    list.Refresh(false);
    EXPECT_FALSE(rows[1].Enabled());
    EXPECT_EQ(rows[1].Value(), 0u);
    // Button k shows row k - 2 here: buttons 0 and 1 fall on rows -2 and -1 and stay empty, and
    // button 2 has row 0.
    EXPECT_EQ(RowOf(rows[2]), &p[0]);
}

TEST_F(PlayerListTest, AddingRemovingAndFindingALetterInAShortList)
{
    Make(0, 0, 8);
    CPlayer p[3];
    char names[3][8] = {"CARL", "ANDY", "BERT"};
    for (int i = 0; i < 3; ++i)
        p[i].firstName = names[i];
    // Null entries are skipped but still count towards the length passed in: six entries give
    // three rows, in the order of the array.
    CPlayer* some[6] = {&p[0], nullptr, &p[1], nullptr, nullptr, &p[2]};
    list.AddPlayers(some, 6);
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.playerRows.count, 3);
    EXPECT_EQ(list.RowPlayer(0), &p[0]);
    EXPECT_EQ(list.RowPlayer(1), &p[1]);
    EXPECT_EQ(list.RowPlayer(2), &p[2]);
    // An empty array, a null array with a count, and a null player each add nothing.
    list.AddPlayers(some, 0);
    list.AddPlayers(nullptr, 3);
    list.AddPlayer(nullptr);
    EXPECT_EQ(list.RowCount(), 3);

    // Fewer rows than buttons: the first row stays the first shown.
    list.SetSortKey(kKeyName);
    list.SetSortReverse(true);
    list.Refresh(true);
    // All three rows fit on the eight buttons, so there is nothing to scroll to and the answer is
    // held at 0 whatever the letter.
    EXPECT_EQ(list.FindLetterRow('C'), 0);
    EXPECT_EQ(list.FindLetterRow('Z'), 0);

    list.RemovePlayer(&p[1]);
    EXPECT_EQ(list.RowCount(), 2);
    // Removing a player who is no longer in the list changes nothing.
    list.RemovePlayer(&p[1]);
    EXPECT_EQ(list.RowCount(), 2);
    list.ClearRows();
    EXPECT_EQ(list.RowCount(), 0);
}

TEST_F(PlayerListTest, FindLetterRowBringsTheLetterIntoView)
{
    Make(0, 0, 3);
    CPlayer p[8];
    char names[8][8] = {"ADAM", "BOB", "CARL", "DAN", "ED", "FRED", "GUS", "\xC9MILE"};
    for (int i = 0; i < 8; ++i) {
        p[i].firstName = names[i];
        // Adds the players in backward order, so the sort has work to do. Some go in before their
        // name is set, which is fine because the row keeps the player's address and the name is
        // read at the refresh.
        list.AddPlayer(&p[7 - i]);
    }
    list.SetSortKey(kKeyName);
    list.SetSortReverse(true);
    list.Refresh(true);
    EXPECT_STREQ(list.RowPlayer(0)->firstName, "ADAM");
    EXPECT_STREQ(list.RowPlayer(7)->firstName, "\xC9MILE"); // past Z by its unsigned byte
    EXPECT_EQ(list.FindLetterRow('C'), 2);
    EXPECT_EQ(list.FindLetterRow('A'), 0);
    // GUS is in row 6, but with eight rows and three buttons the last first row is 8 - 3 = 5,
    // which keeps the buttons full.
    EXPECT_EQ(list.FindLetterRow('G'), 5); // three buttons: the last three rows
    // The accented initial counts below 'Z' as a signed byte, so every row is
    // below and the count falls back to 0.
    EXPECT_EQ(list.FindLetterRow('Z'), 0);
    // The search works on initials, so it has no meaning when the list is not ordered by name, and
    // gives 0.
    list.SetSortKey(kKeyAge);
    EXPECT_EQ(list.FindLetterRow('C'), 0);
}

TEST_F(PlayerListTest, SettingAViewWithRefreshSortsAndHandsTheRowsOut)
{
    Make(0, 0, 3);
    CPlayer p[3];
    const uint8_t numbers[3] = {4, 8, 6};
    for (int i = 0; i < 3; ++i) {
        p[i].shirtNumber = numbers[i];
        list.AddPlayer(&p[i]);
    }
    // With true the switch does the sorting and the handing out itself, with no Refresh call after
    // it: 4, 6, 8 are players 0, 2 and 1.
    list.SetView(1, true);
    EXPECT_EQ(RowOf(rows[0]), &p[0]);
    EXPECT_EQ(RowOf(rows[1]), &p[2]);
    EXPECT_EQ(RowOf(rows[2]), &p[1]);
    EXPECT_EQ(rows[0].viewGroup, 1);
}

// ---- the row button --------------------------------------------------------------------------

TEST_F(PlayerListTest, RowSetPiecesFollowTheirHeadersAndBarTheirMean)
{
    CPlayer p;
    const uint8_t skills[5] = {80, 60, 70, 50, 40}; // penalty, left and right corner, left and right free kick
    std::copy(std::begin(skills), std::end(skills), p.setPieceSkills);
    CPlayerRowButton row;
    MakeRow(row, &p, 2);
    CPxlDrawContext ctx;
    Paint(row, ctx);
    // The columns run penalty, free kicks, corners, while the skills are stored as penalty,
    // corners, free kicks. The third and second pair therefore change places: 80, then 50 and 40,
    // then 60 and 70.
    const uint32_t shown[5] = {80, 50, 40, 60, 70};
    const int left[5] = {167, 194, 218, 242, 266};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(ShowsNumber(ctx, shown[i], CRectangulo(left[i], 1, left[i] + 24, 17), kCellFont, CColor(0, 0, 0)))
            << i;

    // The bar stands for the mean of the five skills: (80 + 60 + 70 + 50 + 40) / 5 = 60.
    optListDisplay = 0;
    CPxlDrawContext bar;
    Paint(row, bar);
    // 60 is three full stars.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(FullStar(bar, k), k < 3) << k;
    // The bar replaces the figures and is not drawn beside them.
    EXPECT_FALSE(ShowsNumber(bar, 80, CRectangulo(167, 1, 191, 17), kCellFont, CColor(0, 0, 0)));
    row.Close();
}

TEST_F(PlayerListTest, RowColumnSetsAsNumbersOrOneStarBar)
{
    CPlayer p;
    // The first four add up to 250, and 250 / 4 loses its fraction to show as 62. The other six
    // add up to 200, and 200 / 6 shows as 33. The two sets lie far apart, so a bar fed from the
    // wrong one would have the wrong number of stars.
    const uint8_t attributes[10] = {61, 62, 63, 64, 30, 31, 32, 33, 34, 40};
    std::copy(std::begin(attributes), std::end(attributes), p.attributes);
    p.fitness = 77;
    const CColor black(0, 0, 0);
    struct Case {
        int32_t group;
        uint32_t first; // the first cell's value
        int firstLeft;
        uint32_t last;
        int lastLeft;
        int fullStars; // with the bar instead
    };
    const Case cases[] = {
        {0, 61, 164, p.GetMorale(), 270, 3}, // the average 62: three stars
        {1, 30, 164, 40, 271, 1},            // (30 + 31 + 32 + 33 + 34 + 40) / 6 = 33
    };
    for (const Case& c : cases) {
        CPlayerRowButton row;
        MakeRow(row, &p, c.group);
        // Set again for each case, because the second half of the loop leaves the option at 0.
        optListDisplay = 1;
        CPxlDrawContext numbers;
        Paint(row, numbers);
        EXPECT_TRUE(ShowsNumber(numbers, c.first, CRectangulo(c.firstLeft, 1, c.firstLeft + 24, 17), kCellFont,
                                black))
            << c.group;
        EXPECT_TRUE(
            ShowsNumber(numbers, c.last, CRectangulo(c.lastLeft, 1, c.lastLeft + 24, 17), kCellFont, black))
            << c.group;
        optListDisplay = 0;
        CPxlDrawContext bar;
        Paint(row, bar);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(FullStar(bar, k), k < c.fullStars) << c.group << " star " << k;
        // The average stays a number at (292, 1).
        EXPECT_TRUE(ShowsNumber(bar, 62, CRectangulo(292, 1, 312, 17), kCellFont, CColor(0, 27, 132))) << c.group;
        row.Close();
    }
}

TEST_F(PlayerListTest, RowNameColoursByTheSituation)
{
    CPlayer p;
    char name[] = "WWWWW";
    p.firstName = name;
    CMatchRecord match;
    // Starters go up to slot 11, so five substitutes reach as far as slot 16. Slot 14 is on the
    // bench of this match, and slot 17 is a reserve.
    match.substitutes = 5;
    struct Case {
        const char* what;
        uint8_t slot, weeksLeft, status;
        bool matchOn, colourNames;
        CColor colour;
    };
    // An injury and a ban both go before the starter's colour. Without a match a substitute gets
    // the same colour as a reserve, since the size of the bench comes from the match. With
    // colouring off even an injured player is written in black.
    const Case cases[] = {
        {"injured starter", 3, 2, 0, false, true, CColor(106, 20, 41)},
        {"banned starter", 3, 0, 2, false, true, CColor(0, 0, 0)},
        {"starter", 11, 0, 0, false, true, CColor(18, 29, 78)},
        {"substitute, no match", 14, 0, 0, false, true, CColor(107, 62, 4)},
        {"substitute of a match of 5", 14, 0, 0, true, true, CColor(0, 68, 19)},
        {"reserve of a match of 5", 17, 0, 0, true, true, CColor(107, 62, 4)},
        {"injured, colouring off", 3, 2, 0, false, false, CColor(0, 0, 0)},
    };
    for (const Case& c : cases) {
        p.lineupSlot = c.slot;
        p.injury.weeksLeft = p.injury.weeksTotal = c.weeksLeft;
        p.status = c.status;
        gCurrentMatch = c.matchOn ? &match : nullptr;
        CPlayerRowButton row;
        MakeRow(row, &p, 0);
        row.colourNames = c.colourNames ? 1 : 0;
        CPxlDrawContext ctx;
        Paint(row, ctx);
        // The box covers the name cell alone, so a figure or icon of the same colour elsewhere in
        // the row cannot satisfy the test.
        EXPECT_TRUE(HasColour(ctx, CRectangulo(50, 1, 144, 17), c.colour.Value() & 0xFFFFFF)) << c.what;
        row.Close();
    }
}

TEST_F(PlayerListTest, RowStatusIconTakesTheEnergysPlace)
{
    CPlayer p;
    p.byteC = 87; // the energy
    p.lineupSlot = 2;
    CPlayerRowButton row;
    MakeRow(row, &p, 0);
    CPxlDrawContext fit;
    Paint(row, fit);
    EXPECT_TRUE(ShowsNumber(fit, 87, CRectangulo(145, 1, 165, 17), kCellFont, CColor(110, 0, 0)));

    p.injury.weeksLeft = p.injury.weeksTotal = 3;
    CPxlDrawContext injured;
    Paint(row, injured);
    EXPECT_TRUE(ShowsPicture(injured, gStatusIcons[0], 143, 0));
    // 0x6E is 110, so this is the colour the energy was written in above. None of it may be left
    // in the cell once the icon has taken its place.
    EXPECT_FALSE(HasColour(injured, CRectangulo(145, 1, 165, 17), 0x6E0000));
    row.Close();
}

TEST_F(PlayerListTest, RowOutsideTheColumnSetsShowsOnlyTheSharedCells)
{
    CPlayer p;
    for (uint8_t& a : p.attributes)
        a = 88;
    for (uint8_t& s : p.setPieceSkills)
        s = 88;
    p.fitness = 88;
    // The role picture is of the role he plays now, not his first position.
    p.positions[0] = 9;
    p.currentPosition = 4;
    p.positionGroup = 2;
    CPlayerRowButton row;
    // Column sets are 0, 1 and 2. Group 7 matches none of them, so the middle of the row stays
    // empty with figures and with the bar, while the average, the role and the position group are
    // still drawn.
    MakeRow(row, &p, 7);
    CPxlDrawContext ctx;
    Paint(row, ctx);
    EXPECT_FALSE(Inked(ctx, CRectangulo(166, 0, 292, 17)));
    optListDisplay = 0;
    CPxlDrawContext bar;
    Paint(row, bar);
    EXPECT_FALSE(Inked(bar, CRectangulo(166, 0, 292, 17)));
    EXPECT_TRUE(ShowsNumber(bar, 88, CRectangulo(292, 1, 312, 17), kCellFont, CColor(0, 27, 132)));
    EXPECT_TRUE(ShowsPicture(bar, gRoleIcons[4], 315, 1));
    // The first position was set to a different role on purpose, so a row that read it would show
    // picture 9 here.
    EXPECT_FALSE(ShowsPicture(bar, gRoleIcons[9], 315, 1));
    EXPECT_TRUE(Inked(bar, CRectangulo(340, 1, 370, 17))); // "MID"
    row.Close();
}

TEST_F(PlayerListTest, RowValuesOutsideTheirTablesDrawNothingForTheirCell)
{
    CPlayer p;
    p.currentPosition = kPositionNone; // no role
    p.positionGroup = 4;
    p.status = 12; // no such status
    p.extraByte = 3; // no such foot
    CPlayerRowButton row;
    MakeRow(row, &p, 0);
    CPxlDrawContext ctx;
    Paint(row, ctx);
    EXPECT_FALSE(Inked(ctx, CRectangulo(0, 0, 4, 17)));     // no foot mark
    // A status that is not 0 takes the place of the energy even when it has no icon, so the cell
    // ends up empty.
    EXPECT_FALSE(Inked(ctx, CRectangulo(143, 0, 165, 17))); // neither icon nor energy
    EXPECT_FALSE(Inked(ctx, CRectangulo(313, 0, 378, 17))); // neither role icon nor group
    p.extraByte = 1;
    CPxlDrawContext left;
    Paint(row, left);
    // The left foot's print, its red two fifths of the way to white.
    EXPECT_TRUE(HasColour(left, CRectangulo(2, 1, 14, 15), 0xD98C79));
    row.Close();
}

TEST_F(PlayerListTest, RowFacesByState)
{
    // Faces without masks: translucent at rest, plain when lit, the disabled
    // one faded only when asked.
    CPxlSurface off, on, grey, offMask;
    ASSERT_TRUE(LoadPicture(off, "Graficos\\alineacion\\linea_center_a_off.bmp"));
    ASSERT_TRUE(LoadPicture(on, "Graficos\\alineacion\\linea_center_a_on.bmp"));
    ASSERT_TRUE(LoadPicture(grey, "graficos\\tiradores\\linea_center_gris.bmp"));
    ASSERT_TRUE(LoadMask(offMask, "Graficos\\alineacion\\linea_center_a_alpha.bmp"));
    // Finds the expected colour by drawing a small square on white at the given level, through the
    // same library call a face would need. The test thus does not depend on a blending formula of
    // its own.
    auto faded = [](uint32_t colour, uint16_t level) {
        CPxlDrawContext ref;
        EXPECT_TRUE(ref.Create(4, 4, PxlGetDepth(), 0, kNoColorKey));
        ref.FillRect(CColor(255, 255, 255));
        CPxlSurface dot;
        EXPECT_TRUE(dot.Create(4, 4, PxlGetDepth(), 0, kNoColorKey));
        dot.IdxFillRect(colour);
        ref.DrawBitmap(CRectangulo(0, 0, 4, 4), dot, CPunto(0, 0), level);
        return Pixel(ref, 1, 1);
    };
    CPlayerRowButton row;
    // Without a player the row draws no cells, so the pixel tested further down shows nothing but
    // the face.
    MakeRow(row, nullptr, 0);
    // Picture 0 is the face at rest, 2 the lit one and 4 the disabled one.
    row.SetImage(off, 0, 0, 50, 0);
    row.SetImage(on, 2, 0, 50, 0);
    struct Case {
        const char* what;
        bool over, checked, disabled, dim, greyFace;
        uint32_t colour;
    };
    const Case cases[] = {
        {"at rest", false, false, false, false, false, faded(world::lists::kRowOff, 192)},
        {"under the mouse", true, false, false, false, false, world::lists::kRowOn},
        {"checked", false, true, false, false, false, world::lists::kRowOn},
        {"disabled", false, false, true, false, true, world::lists::kRowGrey},
        {"disabled and dimmed", false, false, true, true, true, faded(world::lists::kRowGrey, 100)},
        {"disabled without a grey face", false, false, true, false, false, world::lists::kRowOff},
    };
    for (const Case& c : cases) {
        // One row serves all the cases, so each starts by undoing the last: enabled, unchecked, no
        // mouse over it and no disabled face.
        row.EnableIfNecessary(true);
        row.SetCheck(false);
        row.state &= ~CPxlControl::kOver;
        // Without picture 4 a disabled row falls back to the resting face, drawn plain and not at
        // the level it has at rest.
        row.FreeImage(4, -1);
        if (c.greyFace)
            row.SetImage(grey, 4, 0, 50, 0);
        if (c.over)
            row.PxlEvMouseIn(CPunto(5, 5), 0);
        if (c.checked)
            row.SetCheck(true);
        if (c.disabled)
            row.EnableIfNecessary(false);
        row.dimWhenDisabled = c.dim ? 1 : 0;
        CPxlDrawContext ctx;
        Paint(row, ctx);
        EXPECT_EQ(Pixel(ctx, 100, 8), c.colour) << c.what;
    }
    // With a mask the face is mixed through it over the whole row.
    row.EnableIfNecessary(true);
    row.SetImage(off, offMask, 0, 0, 50, 0);
    CPxlDrawContext masked;
    Paint(row, masked);
    // Drawn through the mask, the resting face comes out in its full colour here, where the one
    // without a mask was mixed with the ground.
    EXPECT_EQ(Pixel(masked, 100, 8), world::lists::kRowOff);
    row.Close();
}

// ---- the list selector ------------------------------------------------------------------------

TEST_F(PlayerListTest, SelectorItemsOpenJustAboveTheButtonUnlessGivenTheirPlace)
{
    CListRowButton selector;
    ASSERT_TRUE(selector.CreatePopup(&dialog, CRectangulo(100, 200, 260, 214), "", CRectangulo(0, 0, 0, 0)));
    // An empty rectangle asks for the default place: the button's width, 13 pixels high, with its
    // bottom at 201, so it covers the top line of the button at 200.
    EXPECT_EQ(selector.itemRect, CRectangulo(100, 188, 260, 201));
    EXPECT_EQ(selector.Style() & 0x210000, 0x210000u);
    EXPECT_EQ(selector.CtlId(), 0u);
    EXPECT_FALSE(selector.IsOpen());
    selector.AddItem(250, "AVAILABLE TO BUY", 7, 1);
    selector.AddItem(251, "AVAILABLE FOR LOAN", 8, 0);
    ASSERT_EQ(selector.ItemCount(), 2);
    EXPECT_NE(dynamic_cast<CListRowItem*>(selector.Item(0)), nullptr);
    EXPECT_EQ(selector.Item(0)->itemId, 250u);
    EXPECT_EQ(selector.Item(1)->data, 8u);
    EXPECT_EQ(selector.Item(0)->flag, 1);
    EXPECT_EQ(selector.Item(1)->enabled, 1);
    // A click opens the items upwards from the button.
    selector.Clicked();
    ASSERT_TRUE(selector.IsOpen());
    EXPECT_EQ(selector.Item(0)->rect, CRectangulo(100, 188, 260, 201));
    // Each further item opens 12 pixels higher although it is 13 high, so neighbours share one
    // line: 176 to 189 and 188 to 201.
    EXPECT_EQ(selector.Item(1)->rect, CRectangulo(100, 176, 260, 189));
    selector.Close();

    // A rectangle that is not empty is taken as it stands, even below the button and wider than
    // it.
    ASSERT_TRUE(selector.CreatePopup(&dialog, CRectangulo(100, 200, 260, 214), "", CRectangulo(90, 220, 300, 236)));
    EXPECT_EQ(selector.itemRect, CRectangulo(90, 220, 300, 236));
    selector.Close();
}

TEST_F(PlayerListTest, SelectorItemsAreDarkRowsMarkingTheCurrentChoice)
{
    const uint32_t white = 0xFFFFFF, green = 0xC0FFCF, grey = 0x909090, idleMarker = 0xB6B5B6, fill = 0x000048;
    struct Case {
        const char* what;
        uint8_t flag, enabled;
        bool over;
        uint32_t marker; // 0: none
        uint32_t text;
    };
    // The current item is green whether or not the mouse is over it, and the mouse just turns its
    // marker from grey to white. Another item is white and turns green under the mouse, but gets
    // no marker.
    const Case cases[] = {
        {"current", 1, 1, false, idleMarker, green},
        {"current under the mouse", 1, 1, true, white, green},
        {"other", 0, 1, false, 0, white},
        {"other under the mouse", 0, 1, true, 0, green},
        {"disabled", 0, 0, false, 0, grey},
    };
    for (const Case& c : cases) {
        CListRowButton selector;
        ASSERT_TRUE(selector.CreatePopup(&dialog, CRectangulo(100, 200, 260, 214), "", CRectangulo()));
        selector.AddItem(250, "WWWW", 0, c.flag);
        // Set before the items open, so the item is already disabled when it is painted.
        selector.Item(0)->enabled = c.enabled;
        selector.Open();
        CPopupItem& item = *selector.Item(0);
        if (c.over)
            item.PxlEvMouseIn(CPunto(20, 5), 0);
        CPxlDrawContext ctx;
        Paint(item, ctx);
        EXPECT_EQ(Pixel(ctx, 0, 0), 0u) << c.what;         // the black frame
        EXPECT_EQ(Pixel(ctx, 2, 1), fill) << c.what;       // the fill inside it
        EXPECT_EQ(Pixel(ctx, 4, 6), c.marker ? c.marker : fill) << c.what; // the triangle's first bar
        EXPECT_EQ(Pixel(ctx, 8, 6), c.marker ? c.marker : fill) << c.what; // and its tip
        EXPECT_TRUE(HasColour(ctx, CRectangulo(12, 1, item.Width() - 1, item.Height() - 1), c.text)) << c.what;
        EXPECT_FALSE(HasColour(ctx, CRectangulo(1, 1, 12, item.Height() - 1), c.text) && c.text != c.marker)
            << c.what; // the text starts 11 pixels in
        selector.Close();
    }
}

TEST_F(PlayerListTest, SelectorButtonPicksItsPictureByState)
{
    CPxlSurface pictures[5];
    // Each picture is one plain grey of its own, so a single pixel tells which of them was drawn.
    const uint32_t colours[5] = {0x101010, 0x202020, 0x303030, 0x404040, 0x505050};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(pictures[i].Create(20, 10, PxlGetDepth(), 0, kNoColorKey));
        pictures[i].IdxFillRect(colours[i]);
    }
    CListRowButton selector;
    ASSERT_TRUE(selector.CreatePopup(&dialog, CRectangulo(100, 200, 140, 220), "", CRectangulo()));
    selector.SetImage(pictures[0], 0, 0, 50, 0);
    selector.SetImage(pictures[1], 1, 0, 50, 0);
    // Pictures 2 and 4, for the checked and the disabled button, are left out at first, so that
    // the fallbacks can be seen before the pictures are supplied.
    selector.SetImage(pictures[3], 3, 0, 50, 0);
    // The picture sits in the middle of the button: (10, 5) - (30, 15).
    auto shown = [&] {
        CPxlDrawContext ctx;
        Paint(selector, ctx);
        // White just left of the picture and just above it, with its colour at (10, 5), pins the
        // top-left corner exactly.
        EXPECT_EQ(Pixel(ctx, 9, 10), 0xFFFFFFu);
        EXPECT_EQ(Pixel(ctx, 20, 4), 0xFFFFFFu);
        return Pixel(ctx, 10, 5);
    };
    EXPECT_EQ(shown(), colours[0]);
    selector.PxlEvMouseIn(CPunto(1, 1), 0);
    EXPECT_EQ(shown(), colours[1]);
    // The mouse is still over the button from here on, so the steps also show the order of the
    // states: checked goes before the mouse, and disabled goes before both.
    selector.SetCheck(true);
    EXPECT_EQ(shown(), colours[3]); // no row 2: row 3
    selector.SetImage(pictures[2], 2, 0, 50, 0);
    EXPECT_EQ(shown(), colours[2]);
    selector.Enable(false, false);
    // The fallback for a disabled button is the resting picture, although the button is still
    // checked and pictures 1, 2 and 3 are there to choose from.
    EXPECT_EQ(shown(), colours[0]); // no row 4: row 0
    selector.SetImage(pictures[4], 4, 0, 50, 0);
    EXPECT_EQ(shown(), colours[4]);
    selector.Close();
}

} // namespace
