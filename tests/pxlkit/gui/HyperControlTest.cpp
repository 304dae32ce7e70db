#include <gtest/gtest.h>

#include <string>

#include "HyperFixture.h"
#include "platform/Cursors.h"
#include "pxlkit/gui/HyperControl.h"
#include "pxlkit/gui/HyperDialog.h"
#include "pxlkit/gui/ScrollBar.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "tools/world/PictureFiles.h"

namespace {

using HyperControlTest = HyperFixture;

enum : uint16_t { kPageDown = 34, kEnd = 35, kHome = 36, kRight = 39, kDelete = 46 };

std::string Lines(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + (i < n ? "\n" : "");
    return s;
}

void Type(CPxlHyperControl& c, const std::string& keys) {
    for (char k : keys) c.PxlEvChar(static_cast<uint8_t>(k), 1);
}

std::string Text(CPxlHyperControl& c) {
    char buffer[256];
    const long n = c.GetText(buffer, sizeof buffer);
    return std::string(buffer, static_cast<size_t>(n));
}

void* CursorOf(const char* name) { return PxlGetCursorInfo(name).handle; }

} // namespace

TEST_F(HyperControlTest, EmptyTextIsOneLineFeed) {
    CPxlHyperControl& c = Make();
    c.SetText("", htmlLeft, false, false, CColor(0u), CColor(0xFFFFFFu));
    EXPECT_EQ(c.Block().Text(), "\n");
    EXPECT_EQ(c.TextLen(), 0);
    char buffer[8] = "zzz";
    EXPECT_EQ(c.GetText(buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    c.SetText("ab\r\ncd", htmlLeft, false, false, CColor(0u), CColor(0xFFFFFFu));
    EXPECT_EQ(Text(c), "ab\ncd");
    EXPECT_EQ(c.GetText(buffer, 3), 2);
    EXPECT_STREQ(buffer, "ab");
}

// Four lines of 10 pixels show between the margins of a 46-pixel window.
TEST_F(HyperControlTest, PageDownMovesByThePageStepWithinTheRange) {
    CPxlHyperControl& c = Make(CRectangulo(0, 0, 200, 46));
    c.SetText(Lines(10).c_str(), htmlLeft, false, false, CColor(0u), CColor(0xFFFFFFu));
    EXPECT_EQ(c.GetLen(), 100u);
    EXPECT_EQ(c.ScrollBar().Range(), 100);
    c.PxlEvKeyDown(0, 1, kPageDown);
    EXPECT_EQ(c.Top(), 100 - 40);  // the scroll bar clamps
    c.SetText(Lines(60).c_str(), htmlLeft, false, false, CColor(0u), CColor(0xFFFFFFu));
    EXPECT_EQ(c.Top(), 0);
    c.PxlEvKeyDown(0, 1, kPageDown);
    EXPECT_EQ(c.Top(), 350);
    c.PxlEvKeyDown(0, 1, 38);  // up a line step
    EXPECT_EQ(c.Top(), 345);
}

TEST_F(HyperControlTest, MarginsReLayTheText) {
    CPxlHyperControl& c = Make(CRectangulo(0, 0, 115, 100));  // 100 wide without the scroll bar
    c.SetText("aa aa aa", htmlLeft, false, false, CColor(0u), CColor(0xFFFFFFu));
    EXPECT_EQ(c.Block().NLines(), 1);  // 94 available, the text is 68
    c.SetLeftMargin(40);
    EXPECT_EQ(c.Block().NLines(), 2);
}

TEST_F(HyperControlTest, PaintingPutsTheFirstLineBelowTheTopMargin) {
    CPxlHyperControl& c = Make(CRectangulo(100, 100, 300, 200));
    c.SetText("W", htmlLeft, false, false, CColor(255, 0, 0), CColor(0, 0, 255));
    Update();
    // The glyph is a solid block from the cell's second column, at the text's
    // origin (3, 3) inside the control.
    EXPECT_EQ(Back(100 + 3 + 5, 100 + 3 + 5), 0xFF0000u);
    EXPECT_EQ(Back(100 + 3 + 5, 100 + 1), 0x0000FFu);
    EXPECT_EQ(Back(100 + 150, 100 + 50), 0x0000FFu);
}

TEST_F(HyperControlTest, MaxTextCountsTheFinalLineFeed) {
    CPxlHyperControl& c = Make();
    c.SetText("", htmlLeft, true, false, CColor(0u), CColor(0xFFFFFFu));
    c.SetMaxText(5);
    Type(c, "abcdefg");
    EXPECT_EQ(Text(c), "abcde");
    Type(c, "\b");
    Type(c, "xy");
    EXPECT_EQ(Text(c), "abcdx");
    EXPECT_TRUE(c.TextChanged());
    c.SetMaxText(2);
    EXPECT_EQ(c.Block().Text(), "abc");  // the final line feed goes first
}

TEST_F(HyperControlTest, EditingKeys) {
    CPxlHyperControl& c = Make();
    c.SetText("ab", htmlLeft, true, false, CColor(0u), CColor(0xFFFFFFu));
    c.PxlEvKeyDown(0, 1, kEnd);
    EXPECT_EQ(c.CaretPos(), 2);
    c.PxlEvKeyDown(0, 1, kRight);
    EXPECT_EQ(c.CaretPos(), 2);  // the caret stops before the final line feed
    c.PxlEvKeyDown(0, 1, kDelete);
    EXPECT_EQ(c.Block().Text(), "ab\n");  // Delete on the final line feed does nothing
    Type(c, "\t");
    EXPECT_EQ(c.Block().Text(), "ab\n");  // a tab is ignored
    Type(c, "\r");
    EXPECT_EQ(c.Block().Text(), "ab\n\n");  // Enter inserts a line feed
    EXPECT_EQ(c.Block().NLines(), 2);
    Type(c, "c");
    c.PxlEvKeyDown(0, 1, kHome);
    EXPECT_EQ(c.CaretPos(), 3);
    c.PxlEvKeyDown(0, 1, 38);  // up keeps the x
    EXPECT_EQ(c.CaretPos(), 0);
    c.PxlEvKeyDown(0, 1, kDelete);
    EXPECT_EQ(Text(c), "b\nc");
}

TEST_F(HyperControlTest, ClickInEditModeMovesTheCaret) {
    CPxlHyperControl& c = Make();
    c.SetText("aa\naa", htmlLeft, true, false, CColor(0u), CColor(0xFFFFFFu));
    c.Pxl_OnLButtonDown(CPunto(3 + 11, 3 + 15), kMkLButton);
    EXPECT_EQ(c.CaretPos(), 4);
    EXPECT_TRUE(c.HaveKeyboardFocus());
}

TEST_F(HyperControlTest, CaretBlinksOnItsLine) {
    CPxlHyperControl& c = Make();
    c.SetText("ab", htmlLeft, true, false, CColor(0, 0, 0), CColor(0xFFFFFFu));
    Update();
    const int x = 3 + 0, y = 3 + 9;  // the caret's column at position 0, low in the line
    c.PxlEvKeyDown(0, 1, kRight);
    c.PxlEvKeyDown(0, 1, 37);
    c.PxlEvKeyUp(37);
    bool seenOn = false, seenOff = false;
    for (int i = 0; i < 8; ++i) {
        plat::AdvanceVirtualClock(250);
        CPxlWindow::StepTimers();
        Update();
        (Back(x, y) == 0 ? seenOn : seenOff) = true;
    }
    EXPECT_TRUE(seenOn);
    EXPECT_TRUE(seenOff);
}

TEST_F(HyperControlTest, LinkCursorAndClickWithoutParen) {
    CPxlHyperControl& c = Make();
    ASSERT_TRUE(c.SetHTML("text <a href=\"next.htm\">link</a>", true, ""));
    c.Pxl_OnMouseMove(CPunto(3 + 2, 3 + 5), 0);
    EXPECT_EQ(plat::GetCursor(), CursorOf("normal"));
    const CPunto onLink(3 + 6 * 4 + 4 + 3, 3 + 5);
    c.Pxl_OnMouseMove(onLink, 0);
    EXPECT_EQ(plat::GetCursor(), CursorOf("curbot1"));
    const std::string before = c.Block().Text();
    c.Pxl_OnLButtonDown(onLink, kMkLButton);
    EXPECT_EQ(plat::GetCursor(), CursorOf("Online"));
    EXPECT_EQ(c.Block().Text(), before);
    EXPECT_EQ(c.GetAnteriorLink(), "");
}

TEST_F(HyperControlTest, LinksFollowedInTheDialogsControl) {
    std::string page = "<a href=\"#END\">go</a><a href=\"other.htm\">other</a>";
    for (int i = 0; i < 60; ++i) page += "<BR>line";
    page += "<a name=\"end\">end</a>";
    TempWorkDir::Write("help/start.htm", page);
    TempWorkDir::Write("help/other.htm", "second <b>page</b>");
    CPxlHyperDialog first, dialog;
    ASSERT_EQ(first.Create(main, CRectangulo(0, 0, 200, 100), "", 0, 0, CColor(0u), CColor(0xFFFFFFu), false), 1);
    ASSERT_EQ(dialog.Create(main, CRectangulo(0, 0, 300, 150), "", 0, 0, CColor(0u), CColor(0xFFFFFFu), false), 1);
    EXPECT_EQ(CPxlHyperControl::paren, &dialog.Html());
    CPxlHyperControl& c = dialog.Html();
    ASSERT_TRUE(c.SetHTML("help\\start.htm", false, nullptr));
    const int endLine = c.Block().LineFromPos(c.Block().GetLink(2)->anchorPos);

    c.Pxl_OnLButtonDown(CPunto(3 + 3, 3 + 5), kMkLButton);  // "go": an anchor of the same document
    EXPECT_EQ(c.Top(), c.Block().LineTop(endLine));
    EXPECT_GT(c.Top(), 0);
    EXPECT_EQ(c.GetDirHome(), std::string("help\\start.htm"));

    c.SetTop(0, true);
    c.Pxl_OnLButtonDown(CPunto(3 + 14 + 5, 3 + 5), kMkLButton);  // "other": found beside the first page
    EXPECT_EQ(c.Block().Text(), "second page");
    EXPECT_EQ(c.GetAnteriorLink(), "help\\start.htm");
    EXPECT_EQ(c.Top(), 0);
}

TEST_F(HyperControlTest, DestroyedDialogNoLongerTakesLinks) {
    {
        CPxlHyperDialog dialog;
        ASSERT_EQ(dialog.Create(main, CRectangulo(0, 0, 300, 150), "", 0, 0, CColor(0u), CColor(0xFFFFFFu), true), 1);
        // The scroll bar on the left: the text starts right of it.
        EXPECT_EQ(dialog.Html().rect.left, 15);
        EXPECT_EQ(dialog.Html().rect.right, 300);
        EXPECT_EQ(dialog.ScrollBar().rect, CRectangulo(0, 0, 15, 150));
    }
    EXPECT_EQ(CPxlHyperControl::paren, nullptr);
}

TEST_F(HyperControlTest, LastAnchorOfANameDecides) {
    std::string page = "<a href=\"#twice\">go</a>";
    for (int i = 0; i < 30; ++i) page += "<BR>line";
    page += "<a name=\"twice\">first</a>";
    for (int i = 0; i < 30; ++i) page += "<BR>line";
    page += "<a name=\"twice\">second</a>";
    for (int i = 0; i < 30; ++i) page += "<BR>line";
    CPxlHyperDialog dialog;
    ASSERT_EQ(dialog.Create(main, CRectangulo(0, 0, 300, 150), "", 0, 0, CColor(0u), CColor(0xFFFFFFu), false), 1);
    CPxlHyperControl& c = dialog.Html();
    ASSERT_TRUE(c.SetHTML(page.c_str(), true, ""));
    c.Pxl_OnLButtonDown(CPunto(3 + 3, 3 + 5), kMkLButton);
    CHtmlBlock& b = c.Block();
    EXPECT_EQ(c.Top(), b.LineTop(b.LineFromPos(b.GetLink(2)->anchorPos)));
    EXPECT_GT(b.GetLink(2)->anchorPos, b.GetLink(1)->anchorPos);
}

TEST_F(HyperControlTest, LinkedPictureClickReachesTheControlThroughTheDialog) {
    const world::pic::Bytes bmp = world::pic::Bmp(8, 8, 24, std::vector<uint32_t>(64, 0x112233));
    TempWorkDir::Write("p.bmp", std::string(bmp.begin(), bmp.end()));
    std::string page = "<a href=\"#far\"><img src=\"p.bmp\"></a>";
    for (int i = 0; i < 40; ++i) page += "<BR>line";
    page += "<a name=\"far\">far</a>";
    CPxlHyperDialog dialog;
    ASSERT_EQ(dialog.Create(main, CRectangulo(0, 0, 300, 150), "", 0, 0, CColor(0u), CColor(0xFFFFFFu), false), 1);
    CPxlHyperControl& c = dialog.Html();
    ASSERT_TRUE(c.SetHTML(page.c_str(), true, ""));
    auto* button = dynamic_cast<CHtmlLinkButton*>(c.Block().GetImage(0)->Img());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->linkIndex, 0);
    Update();  // painting puts the picture in place
    EXPECT_EQ(button->Width(), 8);
    button->Pxl_OnLButtonDown(CPunto(0, 0), kMkLButton);
    button->Pxl_OnLButtonUp(CPunto(0, 0), kMkLButton);
    EXPECT_GT(c.Top(), 0);
    EXPECT_EQ(c.Top(), c.Block().LineTop(c.Block().LineFromPos(c.Block().GetLink(1)->anchorPos)));
    EXPECT_EQ(plat::GetCursor(), CursorOf("Online"));
}

// A word longer than the run buffer is drawn whole.
TEST_F(HyperControlTest, LongWordIsPaintedPastTheRunBuffer) {
    CHtmlBlock b(CRectangulo(0, 0, 2000, 20), htmlLeft);
    b.SetColorTexto(CColor(255, 0, 0));
    b.AddText(std::string(300, 'x').c_str());
    ASSERT_EQ(b.NLines(), 1);
    CPxlDrawContext ctx;
    ASSERT_TRUE(ctx.Create(2000, 20, kDepth32, 0, kNoColorKey));
    ctx.FillRect(CColor(0, 0, 255));
    b.PaintLine(ctx, 0, CRectangulo(0, 0, 2000, 20), CPunto(0, 0), -1, false, false, false);
    EXPECT_EQ(ctx.GetPixel(6 * 299 + 3, 5) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(ctx.GetPixel(6 * 300 + 10, 5) & 0xFFFFFF, 0x0000FFu);
}
