#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CompetitionWidgetsFixture.h"
#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/screens/competitions/widgets/CountryFlagButton.h"
#include "manager/screens/competitions/widgets/MatchdayResults.h"
#include "manager/screens/competitions/widgets/RoundResultsHeader.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/ShellPictures.h"

namespace {

using ResultsWidgets = CompetitionWidgetsFixture;

// Each format places " MATCHES" and its three captions; the title keeps
// the default indent, the captions none; a format outside 0-6 leaves the bar
// bare and still succeeds.
TEST_F(ResultsWidgets, TheRoundHeaderPlacesTheCaptionsOfItsFormat)
{
    struct Case {
        int format;
        int titleX, titleWidth;
        const char* texts[3];
        int xs[3];
    };
    const Case cases[] = {
        {0, 0, 262, {"1ST LEG", "2ND LEG", "AGGR."}, {255, 324, 388}},
        {3, 15, 262, {"1ST LEG", "2ND LEG", "AGGR."}, {285, 332, 388}},
        {6, 0, 270, {"RES.", "REPLAY", "AGGR."}, {290, 331, 392}},
    };
    const int widths[3] = {55, 55, 57};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        CCupRoundLabels header;
        ASSERT_TRUE(header.CreateRoundHeader(host, CRectangulo(8, 150, 480, 169), c.format));
        EXPECT_STREQ(header.title.GetText(), " MATCHES");
        EXPECT_EQ(header.title.rect, CRectangulo(c.titleX, 2, c.titleX + c.titleWidth, 14));
        EXPECT_EQ(header.title.Margin(), 6);
        for (int i = 0; i < 3; ++i) {
            EXPECT_STREQ(header.columns[i].GetText(), c.texts[i]);
            EXPECT_EQ(header.columns[i].rect, CRectangulo(c.xs[i], 2, c.xs[i] + widths[i], 14));
            EXPECT_EQ(header.columns[i].Margin(), 0);
        }
        EXPECT_EQ(header.bar.Width(), 472);
    }
    CCupRoundLabels bare;
    EXPECT_TRUE(bare.CreateRoundHeader(host, CRectangulo(8, 150, 480, 169), 7));
    EXPECT_FALSE(bare.title.Created());
    EXPECT_TRUE(bare.HaveImage(0));
}

// The window is twice the picture, placed so the picture starts at x and is
// centred on y; an odd width rounds toward zero.
TEST_F(ResultsWidgets, ACentredPictureStartsAtXAndCentresOnY)
{
    struct Case {
        int w, h;
        CRectangulo window;
    };
    for (const Case& c : {Case{50, 40, CRectangulo(5, 70, 105, 150)}, Case{51, 40, CRectangulo(5, 70, 107, 150)}}) {
        SCOPED_TRACE(c.w);
        const std::string file = "emblem" + std::to_string(c.w) + ".bmp";
        ASSERT_TRUE(world::WriteShellFile(
            file.c_str(), world::pic::Bmp(c.w, c.h, 24, std::vector<uint32_t>(c.w * c.h, 0xC0A040))));
        CPictureWindow emblem;
        ASSERT_TRUE(emblem.CreateCentered(host, 30, 90, file.c_str()));
        EXPECT_EQ(emblem.rect, c.window);
        EXPECT_EQ(emblem.picture.Width(), c.w);
    }
}

class ResultsPanel : public CompetitionWidgetsFixture {
protected:
    void SetUp() override
    {
        CompetitionWidgetsFixture::SetUp();
        for (int i = 0; i < 13; ++i)
            colours.colours[i] = CColor(10 + i, 20 + i, 30 + i);
    }
    uint32_t Colour(int index) const { return colours.colours[index].Value(); }

    CResultLineColours colours;
};

// n matches make a panel 33 pixels taller per line, lines 31 apart and 33
// high: the first of the up picture, the last of the down picture.
TEST_F(ResultsPanel, ThePanelGrowsALinePerMatch)
{
    std::vector<CMatchRecord> matches(10);
    std::vector<CMatchRecord*> records;
    for (int i = 0; i < 10; ++i) {
        matches[i] = Match(ClubId(2 * i), ClubId(2 * i + 1), 1, 0, true);
        records.push_back(&matches[i]);
    }
    CMatchdayResults panel;
    ASSERT_TRUE(panel.Create(host, nullptr, 0, 0, &colours, records.data(), 10, 1));
    EXPECT_EQ(panel.rect, CRectangulo(44, 159, 434, 515));
    EXPECT_STREQ(panel.matchesCaption.GetText(), "MATCHES");
    EXPECT_STREQ(panel.resultCaption.GetText(), "RESULT.");
    // The pictures' corners tell the kinds apart: rounded at the top of the
    // first line, at the bottom of the last.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const CResultLine& line = panel.lines[i];
        EXPECT_EQ(line.rect, CRectangulo(0, 19 + 31 * i, 389, 52 + 31 * i));
        CPxlSurface& mask = const_cast<CPxlSurface&>(line.pictureMask);
        const bool roundTop = (mask.GetPixel(0, 0) & 0xFF) == 0, roundBottom = (mask.GetPixel(0, 32) & 0xFF) == 0;
        EXPECT_EQ(roundTop, i == 0);
        EXPECT_EQ(roundBottom, i == 9);
        EXPECT_EQ(line.GetIndex(), static_cast<uint32_t>(i));
    }

    CMatchdayResults empty;
    ASSERT_TRUE(empty.Create(host, nullptr, 0, 0, &colours, nullptr, 0, 1));
    EXPECT_EQ(empty.rect, CRectangulo(44, 159, 434, 185));
    EXPECT_EQ(empty.lines, nullptr);
    empty.SetMatches(nullptr, true);
}

// A line the panel does not hold, on the heap or beside it, is at no place:
// it answers the panel's count and writes nothing.
TEST_F(ResultsPanel, ALineOutsideThePanelsArrayAnswersTheCount)
{
    CMatchRecord matches[3] = {Match(ClubId(0), ClubId(1), 1, 0, true), Match(ClubId(2), ClubId(3), 0, 2, true),
                               Match(ClubId(4), ClubId(5), 0, 0, true)};
    CMatchRecord* records[3] = {&matches[0], &matches[1], &matches[2]};
    CMatchdayResults panel;
    ASSERT_TRUE(panel.Create(host, nullptr, 0, 0, &colours, records, 3, 1));
    const CRectangulo r(0, 0, 389, 33);
    CResultLine beside;
    auto onHeap = std::make_unique<CResultLine>();
    for (CResultLine* line : {&beside, onHeap.get()}) {
        ASSERT_TRUE(line->Create(&panel, &r, 28, 33, 1, 1));
        EXPECT_EQ(line->GetIndex(), 3u);
        EXPECT_STREQ(line->LineTexts()[0].text, "");
    }
}

// Names and goals by line and highlight: even lines 5 and 3, odd 6 and 4,
// the highlighted club's side 8 and its opponent's 9; goals only for a
// played match while scores are shown.
TEST_F(ResultsPanel, ALineWritesItsNamesAndGoalsInTheirColours)
{
    const uint16_t a = ClubId(0), b = ClubId(1), c = ClubId(2), d = ClubId(3), e = ClubId(4), f = ClubId(5);
    CMatchRecord played = Match(a, b, 3, 1, true), second = Match(c, d, 0, 0, true), unplayed = Match(e, f, 2, 2, false);
    CMatchRecord* records[3] = {&played, &second, &unplayed};
    CMatchdayResults panel;
    ASSERT_TRUE(panel.Create(host, nullptr, 0, b, &colours, records, 3, 1));

    struct Expect {
        std::string home, away, homeGoals, awayGoals;
        uint32_t homeName, awayName, homeScore, awayScore;
    };
    const Expect expected[3] = {
        {Club(0).name, Club(1).name, "3", "1", Colour(9), Colour(8), Colour(9), Colour(8)},
        {Club(2).name, Club(3).name, "0", "0", Colour(6), Colour(6), Colour(4), Colour(4)},
        {Club(4).name, Club(5).name, "", "", Colour(5), Colour(5), Colour(3), Colour(3)},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CResultLine::Texts t = panel.lines[i].LineTexts();
        const Expect& x = expected[i];
        EXPECT_EQ(t[0].text, x.home);
        EXPECT_EQ(t[1].text, x.away);
        EXPECT_EQ(t[2].text, x.homeGoals);
        EXPECT_EQ(t[3].text, x.awayGoals);
        EXPECT_EQ(t[0].colour.Value(), x.homeName);
        EXPECT_EQ(t[1].colour.Value(), x.awayName);
        EXPECT_EQ(t[2].colour.Value(), x.homeScore);
        EXPECT_EQ(t[3].colour.Value(), x.awayScore);
        EXPECT_EQ(t[0].box, CRectangulo(29, 1, 168, 27));
        EXPECT_EQ(t[1].style, 0x40u);
        EXPECT_EQ(t[3].box, CRectangulo(356, 1, 372, 29));
    }
    panel.SetMatches(records, false);
    EXPECT_STREQ(panel.lines[0].LineTexts()[2].text, "");
    EXPECT_NE(panel.lines[0].homeBadge, nullptr);
}

// A side the team table lacks draws neither name nor badge.
TEST_F(ResultsPanel, AnUnknownClubLeavesItsSideBlank)
{
    CMatchRecord match = Match(ClubId(0), 65000, 1, 1, true);
    CMatchRecord* records[1] = {&match};
    CMatchdayResults panel;
    ASSERT_TRUE(panel.Create(host, nullptr, 0, 0, &colours, records, 1, 1));
    EXPECT_EQ(panel.lines[0].awayBadge, nullptr);
    EXPECT_NE(panel.lines[0].homeBadge, nullptr);
    EXPECT_STREQ(panel.lines[0].LineTexts()[1].text, "");
    PaintChecksum(panel.lines[0]);
}

// A flag button: invisible until a country of the five, keeping its flag
// for any other code; checked it draws the plain flag through the "on"
// mask, at half strength while disabled; it sounds 31 on a press, 25 in.
TEST_F(ResultsWidgets, AFlagButtonShowsItsCountryAndItsCheck)
{
    CCountryFlagButton button;
    ASSERT_TRUE(button.Create(host, CRectangulo(100, 100, 125, 116), 0x20000, 1));
    EXPECT_EQ(button.Style(), 0x20800u);
    EXPECT_EQ(button.soundCodes[CIconButtonBase::kLeftDown], 31);
    EXPECT_EQ(button.soundCodes[CIconButtonBase::kMouseIn], 25);
    EXPECT_EQ(button.soundCodes[CIconButtonBase::kLeftUp], -1);

    const uint32_t blank = PaintChecksum(button);
    button.SetCountry(12);
    EXPECT_EQ(PaintChecksum(button), blank);
    button.SetCountry(2);
    const uint32_t german = PaintChecksum(button);
    EXPECT_NE(german, blank);
    button.SetCountry(99);
    EXPECT_EQ(PaintChecksum(button), german);

    button.SetCheck(true);
    const uint32_t checked = PaintChecksum(button);
    EXPECT_NE(checked, german);
    button.Enable(false, false);
    EXPECT_NE(PaintChecksum(button), checked);
}

} // namespace
