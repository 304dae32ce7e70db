#include <gtest/gtest.h>

#include "HyperFixture.h"
#include "pxlkit/gui/HtmlBlock.h"

namespace {

using HtmlBlockTest = FontFolder;

CHtmlBlock Laid(const char* text, int width, THtmlParaAlign align) {
    CHtmlBlock b(CRectangulo(0, 0, width, 100), align);
    b.AddText(text);
    return b;
}

} // namespace

TEST_F(HtmlBlockTest, EmptyBlockHasNoLines) {
    CHtmlBlock b(CRectangulo(0, 0, 100, 100), htmlLeft);
    b.Recalc();
    EXPECT_EQ(b.NLines(), 0);
    EXPECT_EQ(b.LineFromPos(0), -1);
    EXPECT_EQ(b.RealSize().cx, 10);
    EXPECT_EQ(b.RealSize().cy, 0);
    EXPECT_EQ(b.MaxLineWidth(), 0);
    EXPECT_EQ(b.XFromPos(0), 0);
    EXPECT_EQ(b.PosFromPt(0, CPunto(0, 0), CPunto(0, 0)), -1);
}

// "aa aa aa c " is 90 wide with a trailing space of 4 and three inner spaces;
// the next word does not fit in 100. Each inner space gets (14 * 65536) / 3.
TEST_F(HtmlBlockTest, WrappedJustifiedLineSpreadsTheRestOverInnerSpaces) {
    CHtmlBlock b = Laid("aa aa aa c cccccccc", 100, htmlJustify);
    ASSERT_GE(b.NLines(), 2);
    const CHtmlLineInfo& l = *b.Line(0);
    EXPECT_TRUE(l.wrapped);
    EXPECT_EQ(l.last, 10);
    EXPECT_EQ(l.lineWidth, 90);
    EXPECT_EQ(l.trailingWidth, 4);
    EXPECT_EQ(l.spaces - l.trailingSpaces - l.leadingSpaces, 3);
    const int64_t extra = (14 * 65536) / 3;
    EXPECT_EQ(b.XFromPos(3), static_cast<int>(((24 << 16) + extra) >> 16));      // 28
    EXPECT_EQ(b.XFromPos(9), static_cast<int>(((72 << 16) + 3 * extra) >> 16));  // 85: the fraction is floored
    // The same text flush left: no extra.
    EXPECT_EQ(Laid("aa aa aa c cccccccc", 100, htmlLeft).XFromPos(9), 72);
    // The last line of a paragraph is not stretched.
    EXPECT_EQ(Laid("aa aa", 100, htmlJustify).XFromPos(3), 24);
}

TEST_F(HtmlBlockTest, AlignmentPlacesTheLineContent) {
    // Eight c's are 112 wide, 7 more than 105: centring halves -7 toward zero.
    EXPECT_EQ(Laid("cccccccc", 105, htmlCenter).XFromPos(0), -3);
    // Right alignment ignores the trailing spaces of a wrapped line.
    CHtmlBlock right = Laid("aa aa aaaaaaaaaaa", 100, htmlRight);
    EXPECT_EQ(right.LineLastPos(0), 5);
    EXPECT_EQ(right.XFromPos(0), 100 - 44);
}

TEST_F(HtmlBlockTest, LineBreaks) {
    const struct {
        const char* text;
        int width;
        std::vector<long> lastPositions;
    } cases[] = {
        {"cccccccc", 105, {7}},            // the text's last character stays on the line it overflows
        {"ccccccccc", 105, {6, 8}},        // a word longer than the line is cut between characters
        {"ab\ncd", 100, {2, 4}},           // a line feed ends its line
        {"aa aa aa", 50, {5, 7}},          // wrapped after the spaces that precede the word that does not fit
        {"\n\n", 100, {0, 1}},             // empty paragraph lines
    };
    for (const auto& c : cases) {
        CHtmlBlock b = Laid(c.text, c.width, htmlLeft);
        std::vector<long> lasts;
        for (int i = 0; i < b.NLines(); ++i) lasts.push_back(b.LineLastPos(i));
        EXPECT_EQ(lasts, c.lastPositions) << c.text;
    }
    CHtmlBlock b = Laid("ab\ncd", 100, htmlLeft);
    EXPECT_EQ(b.Line(0)->lineWidth, 16);  // the line feed's advance is not counted
    EXPECT_EQ(b.LineHeight(1), 10);
    EXPECT_EQ(b.LineTop(1), 10);
    EXPECT_EQ(b.RealSize().cx, 10 + 16 + 20);  // widths added, not their maximum
    EXPECT_EQ(b.RealSize().cy, 20);
}

TEST_F(HtmlBlockTest, TabsAndControlCharacters) {
    EXPECT_EQ(Laid("\tc", 100, htmlLeft).XFromPos(1), 20);                 // five spaces
    EXPECT_EQ(Laid("a\x08" "c", 100, htmlLeft).XFromPos(2), 10);           // code 8 takes no room
    CHtmlBlock hidden(CRectangulo(0, 0, 100, 100), htmlLeft);
    hidden.SetPassword(true);
    hidden.AddText("a a");
    EXPECT_EQ(hidden.XFromPos(2), 12);  // every character measured as '#'
}

TEST_F(HtmlBlockTest, PosFromXTakesTheEarlierPositionOnATie) {
    CHtmlBlock b = Laid("cc", 100, htmlLeft);
    EXPECT_EQ(b.PosFromX(0, 7), 0);
    EXPECT_EQ(b.PosFromX(0, 8), 1);
    EXPECT_EQ(b.PosFromX(5, 8), 0);
}

TEST_F(HtmlBlockTest, HitTestNeverAnswersTheLineEnd) {
    CHtmlBlock b = Laid("ab\ncd", 100, htmlLeft);
    EXPECT_EQ(b.PosFromPt(0, CPunto(0, 0), CPunto(7, 5)), 0);
    EXPECT_EQ(b.PosFromPt(0, CPunto(0, 0), CPunto(12, 5)), 1);
    EXPECT_EQ(b.PosFromPt(0, CPunto(0, 0), CPunto(17, 5)), -1);  // the line feed
    EXPECT_EQ(b.PosFromPt(1, CPunto(0, 10), CPunto(2, 15)), 3);
    EXPECT_EQ(b.PosFromPt(1, CPunto(0, 10), CPunto(2, 5)), -1);
}

TEST_F(HtmlBlockTest, EditsMovePicturesButNotStyles) {
    CHtmlBlock b(CRectangulo(0, 0, 100, 100), htmlLeft);
    b.AddText("abc");
    CHtmlStyle bold;
    bold.bold = true;
    b.AddStyle(bold);
    b.AddText("de");
    CHtmlImgElem picture;
    b.InsertImageAfterChar(3, &picture);
    ASSERT_EQ(b.ImagePos(0), 4);
    b.InsertCharBefore(0, 'x');
    EXPECT_EQ(b.ImagePos(0), 5);
    b.DelChar(1);
    b.DelChar(1);
    EXPECT_EQ(b.ImagePos(0), 3);
    b.InsertCharAfter(b.NChars() - 1, 'z');  // appends
    EXPECT_EQ(b.Text(), "xcdez");
    b.InsertCharBefore(b.NChars(), 'q');
    b.DelChar(b.NChars());
    EXPECT_EQ(b.Text(), "xcdez");
    b.Recalc();
    EXPECT_TRUE(b.Line(0)->bold);  // the style entry stayed at position 3
}

TEST_F(HtmlBlockTest, RuleFillsTheRestOfTheLine) {
    CHtmlBlock b(CRectangulo(0, 0, 100, 100), htmlLeft);
    b.AddText("ab\n\ncd");
    b.InsertHRBeforeChar(3);
    b.Recalc();
    ASSERT_EQ(b.NLines(), 3);
    EXPECT_EQ(b.LineLastPos(1), 3);
    EXPECT_EQ(b.Line(1)->lineWidth, 101);
    EXPECT_EQ(b.LineLastPos(2), 5);
}

TEST_F(HtmlBlockTest, WithoutAnyFontNothingIsLaidOut) {
    PxlFreeFontCursor();
    std::filesystem::remove("WinFonts/avenil10.fnt");
    CHtmlBlock b = Laid("abc", 100, htmlLeft);
    EXPECT_EQ(b.NLines(), 0);
    EXPECT_EQ(b.XFromPos(1), 0);
}

TEST_F(HtmlBlockTest, MissingFontFallsBackToTheFirstRegistered) {
    PxlFreeFontCursor();
    std::filesystem::remove("WinFonts/avenil10.fnt");
    hyper::WriteFont("other");
    ASSERT_NE(PxlGetFontInfo("other"), nullptr);
    CHtmlBlock b(CRectangulo(0, 0, 100, 100), htmlLeft);
    b.SetFont("nosuch", nullptr, nullptr, nullptr);
    b.AddText("ac");
    EXPECT_EQ(b.XFromPos(1), 10);
}
