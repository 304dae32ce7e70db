#include <gtest/gtest.h>

#include <string>

#include "HyperFixture.h"
#include "pxlkit/gui/HyperControl.h"
#include "tools/world/PictureFiles.h"

namespace {

using HtmlReaderTest = HyperFixture;

void WritePicture(const std::string& path, int w, int h) {
    const world::pic::Bytes b = world::pic::Bmp(w, h, 24, std::vector<uint32_t>(static_cast<size_t>(w * h), 0x336699));
    TempWorkDir::Write(path, std::string(b.begin(), b.end()));
}

} // namespace

TEST_F(HtmlReaderTest, TextBlanksEntitiesAndTags) {
    const struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"one  \n\ntwo", "one two"},
        {" \n\t lead", "lead"},                         // blanks before the first character are dropped
        {"&amp;lt;", "&lt;"},                           // the second ';' is plain text
        {"&AMP;", "&AMP;"},                             // entities are compared case-sensitively
        {"&uml;", "\""},
        {"&#13;", "\n"},
        {"&#9;", "&#9;"},                               // a tab written with one digit is unknown
        {"&#160;&#65;&#065;", "\x08" "A&#065;"},
        {"a&eacute;&yuml;", "a\xE9\xFF"},
        {"<OL><LI>x<LI>y", "\n1 x2 y"},
        {"<UL><LI>x</UL>", "\n\t\xB7 x\n"},
        {"<BR>\nx", "\nx"},                             // no space after a BR
        {"<p>\nx", "\n\n x"},                           // P keeps the blank
        {"a<HTML> b", "ab"},                            // unknown tags clear the blank
        {"<!-- a > b -->", "b -->"},                    // a comment holding '>' ends there
        {"<COMMENT>hidden<B>shown</B></COMMENT>", "shown"},
        {"<TITLE>Page</TITLE>body", "body"},
        {"x</CENTER>y", "x\ny"},
        {"<hr>", "\n\n"},
        {"<img src=\"missing.gif\">", ""},             // a picture whose file is missing adds nothing
        {"a<b", "a<b"},                                 // an unterminated tag is shown as text
        {"a&b", "a&b"},
        {"<TAB>x", "\tx"},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.html), c.text) << c.html;
}

TEST_F(HtmlReaderTest, LinksAndAnchorsAreStoredInUpperCase) {
    CPxlHyperControl& c = Make();
    ASSERT_TRUE(c.SetHTML("go <a href=\"page.htm\">here</a> <a name=\"end\">E</a>", true, ""));
    CHtmlBlock& b = c.Block();
    ASSERT_EQ(b.NLinks(), 2);
    EXPECT_EQ(b.GetLink(0)->target, "PAGE.HTM");
    EXPECT_FALSE(b.GetLink(0)->isAnchor);
    EXPECT_EQ(b.GetLink(1)->target, "#END");
    EXPECT_TRUE(b.GetLink(1)->isAnchor);
    EXPECT_EQ(b.GetLink(1)->anchorPos, 7);
    // The link's range starts at the character before its text.
    EXPECT_EQ(b.GetLinkFromPos(2), b.GetLink(0));
    EXPECT_EQ(b.GetLinkFromPos(6), b.GetLink(0));
    EXPECT_EQ(b.GetLinkFromPos(1), nullptr);
}

TEST_F(HtmlReaderTest, AlignmentRunsFollowTheStack) {
    CPxlHyperControl& c = Make();
    ASSERT_TRUE(c.SetHTML("a<CENTER>b<RIGHT>c</RIGHT>d</CENTER>e", true, ""));
    CHtmlBlock& b = c.Block();
    EXPECT_EQ(b.Text(), "a\nb\nc\nd\ne");
    const THtmlParaAlign expected[] = {htmlLeft, htmlCenter, htmlRight, htmlCenter, htmlLeft};
    ASSERT_EQ(b.NLines(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b.Line(i)->align, expected[i]) << i;
}

TEST_F(HtmlReaderTest, PictureTakesASlotAndSizesItsLine) {
    WritePicture("pics/p.bmp", 30, 25);
    CPxlHyperControl& c = Make();
    ASSERT_TRUE(c.SetHTML("x<img src=\"pics/p.bmp\">y", true, ""));
    CHtmlBlock& b = c.Block();
    EXPECT_EQ(b.Text(), "x y");
    ASSERT_EQ(b.NImages(), 1);
    EXPECT_EQ(b.ImagePos(0), 1);
    CPxlWindow* w = b.GetImage(0)->Img();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CtlId(), CPxlHyperControl::kPictureId);
    EXPECT_EQ(b.LineHeight(0), 25 + 2);  // the picture's height, plus the descent below the baseline
    EXPECT_EQ(b.XFromPos(2), 6 + 30 + 4);
    // Painting places the picture's window after 'x' with its foot on the baseline.
    Update();
    EXPECT_EQ(w->rect, CRectangulo(3 + 6, 3, 3 + 6 + 30, 3 + 25));
}

TEST_F(HtmlReaderTest, PictureFoundUnderTheDirectoryOfTheFirstHomePath) {
    WritePicture("ayuda/p.bmp", 4, 4);
    TempWorkDir::Write("ayuda/page.htm", "<IMG SRC=\"p.bmp\">");
    CPxlHyperControl& c = Make();
    ASSERT_TRUE(c.SetHTML("ayuda\\page.htm", false, nullptr));
    EXPECT_EQ(c.GetDirHome(), std::string("ayuda\\page.htm"));
    EXPECT_EQ(c.Block().NImages(), 1);
    EXPECT_FALSE(c.SetHTML("ayuda\\nosuch.htm", false, nullptr));
    EXPECT_EQ(c.Block().NImages(), 1);  // a page that cannot be read changes nothing
}

TEST_F(HtmlReaderTest, TableCellsAreMeasuredAndShareColumnsAndRows) {
    CPxlHyperControl& c = Make();
    ASSERT_TRUE(c.SetHTML("<TABLE BORDER=1><TR><TD>a</TD><TD>cc</TD></TR><TR><TD>a<br>a</TD><TD>c</TD></TR></TABLE>",
                          true, ""));
    CHtmlBlock& b = c.Block();
    ASSERT_EQ(b.NImages(), 4);
    struct Cell {
        long w, h;
        int td, tr;
    };
    // Widths: the sum of the line widths + 10 (the real size's margin), the
    // widest of the column; heights: lines x 10 + 3, the highest of the row.
    const Cell expected[] = {{30, 13, 1, 0}, {38, 13, 2, 0}, {30, 23, 1, 1}, {38, 23, 2, 1}};
    Update();
    for (int i = 0; i < 4; ++i) {
        const CHtmlImgElem* e = b.GetImage(i);
        EXPECT_TRUE(e->GetIsTable());
        EXPECT_TRUE(e->GetBorderTable());
        EXPECT_EQ(e->GetnTable(), 1);
        EXPECT_EQ(e->GetnTD(), expected[i].td) << i;
        EXPECT_EQ(e->GetnTR(), expected[i].tr) << i;
        EXPECT_EQ(e->GetAltura(), expected[i].h) << i;
        EXPECT_EQ(e->GetAnchura(), expected[i].w) << i;
        // Each cell is shown by a nested control that painting puts in place.
        ASSERT_NE(e->Img(), nullptr);
        EXPECT_EQ(e->Img()->Width(), expected[i].w) << i;
        EXPECT_EQ(e->Img()->Height(), expected[i].h - 4) << i;
    }
    EXPECT_EQ(dynamic_cast<CPxlHyperControl*>(b.GetImage(3)->Img())->Block().Text(), "c");
}

TEST_F(HtmlReaderTest, HostileDocumentsEndQuickly) {
    std::string deep;
    for (int i = 0; i < 200; ++i) deep += "<TD>";
    const std::string cases[] = {
        deep,
        "<TD>" + std::string(2000, 'x'),                 // a cell without its closing tag takes the rest
        std::string(5000, '<'),
        "<a href=\"" + std::string(5000, 'x'),
        "&" + std::string(3000, '#'),
        std::string(3000, '\x01') + "<CENTER>" + std::string(20, '\x08'),
        "<IMG>",
        "<A></A></A>",
    };
    for (const std::string& html : cases) {
        CPxlHyperControl& c = Make();
        EXPECT_TRUE(c.SetHTML(html.c_str(), true, "")) << html.substr(0, 20);
    }
}

TEST_F(HtmlReaderTest, FontTagsWaitForTheFlagAndTheNextStyle) {
    CPxlHyperControl& c = Make();
    ASSERT_TRUE(c.SetHTML("<H2><FONT FACE=\"helcb11\">x", true, ""));
    EXPECT_FALSE(c.Block().GetStyle().faceSet);  // FONT is ignored after Create
    EXPECT_EQ(c.Block().GetStyle().heading, 1);
    c.SetSinFONT(false);
    ASSERT_TRUE(c.SetHTML("<H2>a<FONT>b<B>c", true, ""));
    const CHtmlStyle s = c.Block().GetStyle();
    EXPECT_TRUE(s.faceSet);   // the style B adds carries FONT's change
    EXPECT_EQ(s.heading, -1);
    EXPECT_TRUE(s.bold);
    ASSERT_TRUE(c.SetHTML("<FONT FACE=\"averylongfacename\">x", true, ""));
    EXPECT_STREQ(c.Block().GetStyle().face, "AVERYLONGF");  // cut to the field
}

TEST_F(HtmlReaderTest, NestedCellsBeyondTheDepthBoundStayEmpty) {
    CPxlHyperControl& c = Make();
    ASSERT_TRUE(c.SetHTML("<TD>a<TD>b<TD>c<TD>d", true, ""));
    CPxlHyperControl* level = &c;
    std::string texts;
    for (int depth = 0; depth < 4 && level && level->Block().NImages() > 0; ++depth) {
        level = dynamic_cast<CPxlHyperControl*>(level->Block().GetImage(0)->Img());
        texts += level ? level->Block().Text() + "|" : "none|";
    }
    EXPECT_EQ(texts, "a |b ||");  // the third level is not read
}
