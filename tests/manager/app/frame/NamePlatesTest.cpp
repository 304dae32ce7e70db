/*
 * Checks the small pieces drawn on the manager's screens: name plates, the date caption, the
 * position fit widget and the rows of a player list. Each is created on a plain 800 by 600 dialog
 * and checked by its rectangle, its text or tooltip, or single pixels of the back buffer after a
 * paint. Shared pictures are filled with solid colours so that one pixel tells which picture was
 * drawn. Dates, the current match, options and those pictures are globals, so they have to be put
 * back after use.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "manager/app/frame/NamePlates.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/CallUpCalendar.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/WindowFixture.h"

namespace {

class NamePlatesTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        savedDate = gCurrentDate;
        dialog.Create(main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
    }
    void TearDown() override
    {
        // The dialog closes before the globals are reset and the base fixture takes the main
        // window down. The match pointer is cleared because a test points it at a record on its
        // own stack.
        dialog.Close();
        gCurrentDate = savedDate;
        gCurrentMatch = nullptr;
        gCallUpCalendar.Free();
        WindowFixture::TearDown();
    }
    // A solid picture with an opaque mask.
    static void Solid(CPxlSurface& picture, CPxlSurface& mask, int w, int h, uint32_t colour)
    {
        // Pixels can be compared with the colour exactly only because the picture is 32 bits deep
        // and its mask is 255 throughout.
        ASSERT_TRUE(picture.Create(w, h, 32, 0, kNoColorKey));
        picture.IdxFillRect(colour);
        ASSERT_TRUE(mask.Create(w, h, 8, 0, kNoColorKey));
        mask.IdxFillRect(255);
    }
    // Paints the dialog into the back buffer.
    void Paint()
    {
        // Invalidate marks the dialog and Update does the drawing; a pixel read without both would
        // still show the previous case.
        dialog.Invalidate(false);
        Update();
    }

    CPxlDialog dialog;
    CGameDate savedDate;
};

} // namespace

TEST_F(NamePlatesTest, PlatesNeedATeamOrAMatch)
{
    CImageWindow plate;
    // Team 0 stands for no team: Create returns 0 and leaves the window uncreated, so a caller
    // must check the result before using the plate.
    EXPECT_EQ(CManagerPlate::Create(plate, &dialog, 0), 0);
    EXPECT_FALSE(plate.Created());
    EXPECT_NE(CManagerPlate::Create(plate, &dialog, 301), 0);
    EXPECT_EQ(plate.rect, CRectangulo(240, 20, 394, 52));
    EXPECT_EQ(plate.teamId, 301u);

    CTwoImageWindow match;
    EXPECT_EQ(CManagerPlate::CreateForMatch(match, &dialog, nullptr), 0);
    EXPECT_FALSE(match.Created());
    CMatchRecord record;
    record.homeTeam = 301;
    record.awayTeam = 302;
    gCurrentMatch = &record;
    EXPECT_NE(CManagerPlate::CreateForMatch(match, &dialog, nullptr), 0);
    // Same top left corner as the single plate but 302 wide instead of 154, and it carries no team
    // id of its own.
    EXPECT_EQ(match.rect, CRectangulo(240, 20, 542, 52));
    EXPECT_EQ(match.teamId, 0u);
    Paint();  // no such teams: nothing but the shapes to draw
    // Closed before the pointer is cleared and the local record goes away, so the plate does not
    // outlive the match it was made for.
    match.Close();
    gCurrentMatch = nullptr;
}

TEST_F(NamePlatesTest, TheDateCaptionReadsWeekdayDayMonthAndYear)
{
    // 1 January 1999 was a Friday, and the day is written without a leading zero.
    gCurrentDate = CGameDate(1, 1, 1999);
    CStaticText caption;
    ASSERT_NE(CDateCaption::Create(caption, &dialog), 0);
    EXPECT_STREQ(caption.GetText(), "Friday 1 January 1999");
    EXPECT_EQ(caption.rect, CRectangulo(7, 31, 175, 48));
}

TEST_F(NamePlatesTest, TheFitWidgetShowsOneMarkerPerLevel)
{
    CPositionFitWidget fit;
    ASSERT_NE(fit.Create(&dialog, CPunto(100, 100), 0x200800, 40), 0);
    // The markers are replaced after Create, each with its own colour, so that the three can be
    // told apart by pixel.
    Solid(fit.bigMarker, fit.bigMarkerMask, 2, 2, 0xFF0000);
    Solid(fit.mediumMarker, fit.mediumMarkerMask, 2, 2, 0x00FF00);
    Solid(fit.smallMarker, fit.smallMarkerMask, 2, 2, 0x0000FF);
    // Markers add up with the level: 1 shows the small one, 2 adds the medium and 3 the big.
    // Levels outside 1 to 3, such as 7 and -1, read as a perfect position.
    struct Case {
        int32_t level;
        const char* tip;
        bool big, medium, small;
    } cases[] = {
        {0, "Perfect position", false, false, false},       {1, "Slightly out of position", false, false, true},
        {2, "Out of position", false, true, true},          {3, "Way out of position", true, true, true},
        {7, "Perfect position", false, false, false},       {-1, "Perfect position", false, false, false},
    };
    for (const Case& c : cases) {
        fit.SetFit(c.level);
        EXPECT_STREQ(fit.ToolTipText(), c.tip) << c.level;
        Paint();
        // The widget stands at (100, 100), so the sampled points are (5, 1), (5, 7) and (6, 13)
        // within it, one for each marker.
        EXPECT_EQ(Back(105, 101) == 0xFF0000, c.big) << c.level;
        EXPECT_EQ(Back(105, 107) == 0x00FF00, c.medium) << c.level;
        EXPECT_EQ(Back(106, 113) == 0x0000FF, c.small) << c.level;
    }
}

TEST_F(NamePlatesTest, ARowsTooltipIsThePlayersStatus)
{
    // A calendar of one group, read from memory.
    const uint8_t calendar[] = {1, 14, 'E', 'u', 'r', 'o', ' ', 'q', 'u', 'a', 'l', 'i', 'f', 'i', 'e', 'r',
                                0, 0, 0, 0, 0, 0};
    CMvReadBinaryFile file;
    ASSERT_TRUE(file.OpenMemory(calendar, sizeof calendar));
    ASSERT_TRUE(gCallUpCalendar.Read(file));
    gCurrentDate = CGameDate(10, 3, 2000);

    CPlayerPositionPanel panel;
    ASSERT_NE(panel.Create(&dialog, CRectangulo(0, 0, 600, 18), "", 0, 3000, 3100), 0);
    // The rows also fix the order of precedence: an injury hides a call-up and a ban, and a
    // call-up hides a ban. The third row has all three and shows the injury.
    struct Case {
        int injuryType;  // -1: none
        bool callUp;
        uint8_t status;
        const char* tip;
    } cases[] = {
        {-1, false, 0, ""},
        {0, false, 0, "INJURED: A PULLED MUSCLE"},
        {12, true, 2, "INJURED: A RUPTURE OF THE ACHILLES TENDON"},
        {-1, true, 2, "NATIONAL TEAM MEETING: EURO QUALIFIER"},
        {-1, false, 2, "BANNED DUE TO RED CARD"},
        {-1, false, 8, "BANNED DUE TO DISCIPLINARY POINTS"},
    };
    for (const Case& c : cases) {
        CPlayer player;
        player.status = c.status;
        // Type 0 is a real injury, the pulled muscle, so a healthy player is one whose injury is
        // left untouched, not one given type 0.
        if (c.injuryType >= 0) {
            player.injury.type = static_cast<uint8_t>(c.injuryType);
            player.injury.weeksLeft = 2;
        }
        if (c.callUp)
            player.SetCallUp(new CCallUp{CGameDate(14, 3, 2000), 0});
        CPlayerNameLabel::SetPlayer(panel, &player);
        EXPECT_STREQ(panel.ToolTipText(), c.tip);
        EXPECT_EQ(panel.player, &player);
        // The panel keeps the player's address, and this player ends with the loop pass, so the
        // row is emptied first.
        CPlayerNameLabel::SetPlayer(panel, nullptr);
    }
    EXPECT_NE(panel.fitWidget.Created(), false);
    EXPECT_EQ(panel.fitWidget.rect, CRectangulo(495, 0, 529, 17));
}

TEST_F(NamePlatesTest, ARowShowsItsPagesAverageAsStarsOrItsFiguresAsNumbers)
{
    Solid(gSmallBlackStars.full, gSmallBlackStars.fullMask, 3, 3, 0xFF0000);
    Solid(gSmallBlackStars.half, gSmallBlackStars.halfMask, 3, 3, 0x0000FF);
    const uint8_t savedDisplay = optListDisplay;
    CPlayer player;
    // The first four values are 99 and the other six average 245 / 6, about 40.8. Page 0 expects
    // five full stars, page 1 two, and page 2, with the set-piece skills at 9, a single half star.
    const uint8_t attributes[10] = {99, 99, 99, 99, 40, 40, 40, 40, 40, 45};
    std::copy(std::begin(attributes), std::end(attributes), player.attributes);
    for (uint8_t& s : player.setPieceSkills)
        s = 9;
    CPlayerPositionPanel panel;
    ASSERT_NE(panel.Create(&dialog, CRectangulo(0, 100, 600, 118), "", 0, 3000, 3100), 0);
    CPlayerNameLabel::SetPlayer(panel, &player);
    // Stars start at (170, 3) of the row, 14 apart.
    struct Case {
        uint8_t page;
        int full;
        bool half;
    } cases[] = {{0, 5, false}, {1, 2, false}, {2, 0, true}};
    for (const Case& c : cases) {
        panel.page = c.page;
        optListDisplay = 0;
        Paint();
        // Six places are sampled though five stars are the most expected, so a star too many is
        // noticed. A half star belongs right after the full ones: on page 2 that is place 0.
        for (int k = 0; k < 6; ++k) {
            const uint32_t colour = Back(171 + 14 * k, 104);
            EXPECT_EQ(colour == 0xFF0000, k < c.full) << "page " << int(c.page) << " star " << k;
            EXPECT_EQ(colour == 0x0000FF, c.half && k == c.full) << "page " << int(c.page) << " star " << k;
        }
        // With the option at 1 the first star's place must hold neither star colour.
        optListDisplay = 1;
        Paint();
        EXPECT_NE(Back(171, 104), 0xFF0000u);
        EXPECT_NE(Back(171, 104), 0x0000FFu);
    }
    optListDisplay = savedDisplay;
    // The panel goes before the pictures it draws with; these are shared, so they are destroyed
    // here to keep them out of later tests.
    panel.Close();
    for (CPxlSurface* s : {&gSmallBlackStars.full, &gSmallBlackStars.fullMask, &gSmallBlackStars.half,
                           &gSmallBlackStars.halfMask})
        s->Destroy();
}

TEST_F(NamePlatesTest, ARowsFootMarkIsThePlayersFoot)
{
    const uint32_t colours[kFootMarks] = {0xFF0000, 0x00FF00, 0x0000FF};
    for (int f = 0; f < kFootMarks; ++f)
        Solid(gFootMarks[f].picture, gFootMarks[f].mask, 4, 4, colours[f]);
    CPlayerPositionPanel panel;
    ASSERT_NE(panel.Create(&dialog, CRectangulo(0, 100, 600, 118), "", 0, 3000, 3100), 0);
    // The byte before the set-piece skills is the foot; the record byte that
    // old records fill with 3 is not.
    struct Case {
        // The two bytes differ in each case, so a row that read the wrong one would show another
        // mark: for foot 3 it would draw mark 0 where none is expected.
        uint8_t foot, otherByte;
        int mark;  // -1: none
    } cases[] = {{0, 1, 0}, {1, 0, 1}, {2, 3, 2}, {3, 0, -1}};
    for (const Case& c : cases) {
        CPlayer player;
        player.extraByte = c.foot;
        player.byteA = c.otherByte;
        CPlayerNameLabel::SetPlayer(panel, &player);
        Paint();
        for (int f = 0; f < kFootMarks; ++f)
            EXPECT_EQ(Back(3, 102) == colours[f], f == c.mark) << "foot " << int(c.foot) << " mark " << f;
        CPlayerNameLabel::SetPlayer(panel, nullptr);
    }
    panel.Close();
    for (CFootMark& m : gFootMarks) {
        m.picture.Destroy();
        m.mask.Destroy();
    }
}
