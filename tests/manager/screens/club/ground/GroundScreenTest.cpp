// The ground screen (931) of a sample-world club reached from the manager
// menu: its buttons and sub-windows, the view of the stadium, the summary,
// works and graph windows, the match-day prices and the advertising boards.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "manager/app/frame/SharedPictures.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/SponsorBoards.h"
#include "manager/club/StadiumWorks.h"
#include "support/Contrast.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ClubScreenFixture.h"
#include "manager/screens/club/ground/GroundScreen.h"
#include "manager/screens/club/ground/GroundWindows.h"
#include "manager/screens/club/ground/MatchDayWindow.h"
#include "manager/screens/club/ground/SponsorshipWindow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

// A league whose clubs have all played the same number of matches.
class PlayedLeague : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    // The club id is ignored, so every club reads the same count. Tests set played to put the
    // match-day window on either side of its season-ticket limit.
    int GetPlayed(uint16_t) override { return played; }
    int played = 0;
};

class GroundScreenTest : public ClubScreenFixture<CGroundScreen> {
protected:
    void SetUp() override
    {
        // The base has to run first, because the club and the registry used below are inherited
        // from it.
        ClubScreenFixture::SetUp();
        // This is a global and some tests set it to 0, so each test starts by putting it back to
        // the detailed stadium model. The tests of the plain model switch it off themselves,
        // before they open the screen.
        optStadiumWorks = 1;
        ASSERT_NE(club->stadiumWorks, nullptr);
        // The fixture keeps a plain pointer to change the match count later and never deletes the
        // league itself.
        league = new PlayedLeague(kLeague, "Premier");
        registry.Adopt(league);
    }

    // Returns the club's own record, not a copy, so what a test writes here is what the screen and
    // the free functions read. SetUp has already asserted that the pointer is not null.
    CStadiumWorks& Works() { return *club->stadiumWorks; }
    CSponsorBoards& Boards() { return *club->humanClub->sponsorBoards; }

    // Today's match of the club, at home or away.
    void MatchToday(bool home)
    {
        // The venue follows the home side. The record is a member of the fixture because
        // gCurrentMatch keeps its address and the screens read it after this method has returned.
        match.homeTeam = static_cast<uint16_t>(home ? kClub : kOther);
        match.awayTeam = static_cast<uint16_t>(home ? kOther : kClub);
        match.venue = match.homeTeam;
        gCurrentMatch = &match;
    }

    // A stadium of the sections given (tier, section, kind), and nothing else.
    void Stands(std::initializer_list<std::array<uint32_t, 3>> sections)
    {
        // Every stand is initialised again first, so a second call in one test starts from
        // nothing: the sections of an earlier call do not linger.
        for (uint32_t t = 0; t < kStands; ++t)
            Works().stands[t].Init(t);
        // An entry {2, 1, 2} puts kind 2 on section 1 of stand 2. The first number indexes the
        // array directly and must stay below kStands.
        for (const auto& s : sections)
            Works().stands[s[0]].SetSection(s[1], s[2]);
    }

    // Adds an offer to the club's board deals and hands back the same pointer, so that tests can
    // compare it with what a row shows or accept it at once. The list keeps the deal; callers do
    // not delete it.
    CSponsorBoardDeal* Offer(uint32_t side, uint32_t boards, uint32_t total, uint32_t duration, uint8_t logo)
    {
        auto* deal = new CSponsorBoardDeal;
        deal->side = side;
        deal->boards = boards;
        deal->totalAmount = total;
        // A new deal has all its matches still to come, so both counts start equal.
        deal->duration = deal->matchesLeft = duration;
        deal->slot = logo;
        Boards().deals.Add(deal);
        return deal;
    }

    // The sub-windows alive under the screen.
    static int SubWindows(CGroundScreen& s)
    {
        // Walks the direct children only. The cast skips the buttons and other controls, which
        // leaves the windows that a button click is meant to replace.
        int n = 0;
        for (CPxlWindow* w = s.FirstChild(); w; w = w->NextWnd())
            n += dynamic_cast<CGroundSubWindow*>(w) != nullptr;
        return n;
    }

    PlayedLeague* league = nullptr;
    CMatchRecord match;
};

// Whether two pictures hold the same pixels.
bool SamePixels(CPxlSurface& a, CPxlSurface& b)
{
    // A picture that was not created, or one of another size, counts as different.
    if (!a.Created() || !b.Created() || a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    // Samples every third pixel both ways to keep the comparison short. A difference that falls
    // wholly between the sampled points is not noticed, which is enough for whole pieces of a
    // stand appearing or going.
    for (int y = 0; y < a.Height(); y += 3)
        for (int x = 0; x < a.Width(); x += 3)
            if (a.GetPixel(x, y) != b.GetPixel(x, y))
                return false;
    return true;
}

// Gives the value of the first line with this label. The text for an absent line differs from an
// empty value on purpose: the summary test needs to tell "no such line" from "a line that shows
// nothing".
std::string ValueOf(const std::vector<CSummaryLine>& lines, const char* label)
{
    for (const CSummaryLine& l : lines)
        if (std::string(l.label) == label)
            return l.value;
    return "(no line)";
}

TEST_F(GroundScreenTest, TheButtonsKeepOneSubWindowAndTheCheckedOneChangesNothing)
{
    FromTheMenu([&](CGroundScreen& s) {
        EXPECT_TRUE(s.buttons[CGroundScreen::kBrief].Checked());
        EXPECT_NE(dynamic_cast<CStadiumSummaryWindow*>(s.subWindow), nullptr);
        // No match today: no match-day window.
        EXPECT_FALSE(s.buttons[CGroundScreen::kMatchDay].Enabled());
        // A click on the disabled button must leave the summary in place.
        ClickMiddle(s.buttons[CGroundScreen::kMatchDay]);
        EXPECT_NE(dynamic_cast<CStadiumSummaryWindow*>(s.subWindow), nullptr);

        // Five changes in a row, passing through BRIEF again and ending on WORK. If a change left
        // the previous window alive, the count below would be above 1.
        for (int b : {CGroundScreen::kWork, CGroundScreen::kGraph, CGroundScreen::kSponsorship,
                      CGroundScreen::kBrief, CGroundScreen::kWork})
            ClickMiddle(s.buttons[b]);
        EXPECT_EQ(SubWindows(s), 1);
        CPxlWindow* works = s.subWindow;
        EXPECT_NE(dynamic_cast<CGroundWorksWindow*>(works), nullptr);
        EXPECT_TRUE(s.buttons[CGroundScreen::kWork].Checked());
        EXPECT_FALSE(s.buttons[CGroundScreen::kBrief].Checked());
        // The button is already checked, so the window must stay the same object and not be built
        // afresh.
        ClickMiddle(s.buttons[CGroundScreen::kWork]);
        EXPECT_EQ(s.subWindow, works);
        EXPECT_EQ(SubWindows(s), 1);
    });
}

TEST_F(GroundScreenTest, AClubWithoutAGroundRecordHasNoGroundScreen)
{
    CTeam* other = gTeamTable.FindById(kOther);
    // The test rests on this club having no ground record; Setup then has to refuse by returning
    // false.
    ASSERT_EQ(other->stadiumWorks, nullptr);
    CGroundScreen s;
    EXPECT_FALSE(s.Setup(main, other, 0));
}

TEST_F(GroundScreenTest, WithoutStadiumWorksTheViewIsOnePictureByCapacity)
{
    optStadiumWorks = 0;
    // The capacities sit on the edges of the steps. They fit capacity * 11 / 130000, rounded down:
    // 11818 gives 129998 / 130000, so picture 0, and 11819 gives 130009 / 130000, so picture 1.
    // From 130000 upwards the last picture, 11, is kept however large the ground.
    const struct {
        uint32_t seats;
        const char* picture;
    } cases[] = {{11818, "estadio0.bmp"}, {11819, "estadio1.bmp"}, {129999, "estadio10.bmp"},
                 {130000, "estadio11.bmp"}, {400000000, "estadio11.bmp"}};
    for (const auto& c : cases) {
        Works().capacity = c.seats;
        // The picture is chosen from the capacity at opening, so each case sets the capacity first
        // and then opens the screen again.
        CGroundScreen& s = Open();
        EXPECT_EQ(s.shownPicture, std::string("graficos\\estadio\\") + c.picture) << c.seats;
        EXPECT_FALSE(s.roofToggle.Created());
        EXPECT_TRUE(s.view.Created());
    }
}

TEST_F(GroundScreenTest, TheViewIsBuiltFromTheStandsAndTheRoofSwitchSwapsTheTopTier)
{
    // The colour falls as the kind rises, but not evenly: kind 5 gives 2 and kind 8 gives 1, while
    // kind 6 between them already gives 0.
    EXPECT_EQ(CGroundScreen::SectionPictureColour(1), 3u);
    EXPECT_EQ(CGroundScreen::SectionPictureColour(5), 2u);
    EXPECT_EQ(CGroundScreen::SectionPictureColour(8), 1u);
    EXPECT_EQ(CGroundScreen::SectionPictureColour(12), 0u);
    EXPECT_EQ(CGroundScreen::SectionPictureColour(6), 0u);

    // Pitch at its best; no tier 2: the switch rests.
    Works().pitchCountdown = Works().pitchCycle;
    // Sections and view positions are numbered differently. Sections run North, South, East, West,
    // corners, while positions run North, East, South, West. So section 2 here is East, which is
    // position 1 in the pieces below.
    Stands({{0, 0, 11}, {0, 2, 10}});
    CGroundScreen& s = Open();
    EXPECT_EQ(s.shownPitch, "Graficos\\ESTADIO\\PIEZAS_ESTADIO\\CAMPO.BMP");
    ASSERT_TRUE(s.roofToggle.Created());
    EXPECT_TRUE(s.roofToggle.Checked());
    EXPECT_FALSE(s.roofToggle.Enabled());
    // North (position 0) in Basic: colour 0; East (position 1) Basic: colour 0.
    EXPECT_TRUE(s.sidePieces[0 + 4 * (0 + 4 * 0)].Created());
    // The pieces are indexed as colour + 4 * (tier + 4 * position), so this is colour 0, tier 0,
    // East. The file names count the same three from 1: piso for the tier, late for the position,
    // C for the colour.
    EXPECT_TRUE(s.sidePieces[0 + 4 * (0 + 4 * 1)].Created());
    EXPECT_FALSE(s.sidePieces[0 + 4 * (0 + 4 * 3)].Created()); // West not built, no corners

    // A bare pitch; corners built and West empty: West drawn in colour 0.
    Works().pitchCountdown = 0;
    // Corners of kind 8, North of kind 5, and South on the top tier of kind 2. The last one is
    // what wakes the roof switch, which rested above when tier 2 was empty.
    Stands({{0, 4, 8}, {0, 0, 5}, {2, 1, 2}});
    CGroundScreen& t = Open();
    EXPECT_EQ(t.shownPitch, "Graficos\\ESTADIO\\PIEZAS_ESTADIO\\CAMPO3.BMP");
    // West has no section of its own here, yet it gets a piece because the corners are built. In
    // the first layout, without corners, the same index stayed empty.
    EXPECT_EQ(t.sideNames[0 + 4 * (0 + 4 * 3)], "Graficos\\ESTADIO\\PIEZAS_ESTADIO\\piso1_late4_C1.bmp");
    EXPECT_TRUE(t.sidePieces[0 + 4 * (0 + 4 * 3)].Created());
    EXPECT_TRUE(t.cornerPieces[1 + 4 * (0 + 4 * 0)].Created()); // the corners in the colour of kind 8
    EXPECT_TRUE(t.sidePieces[2 + 4 * (0 + 4 * 0)].Created());   // North, kind 5
    // The top tier's South (position 2) with its roof, kind 2: colour 3.
    EXPECT_TRUE(t.sidePieces[3 + 4 * (2 + 4 * 2)].Created());
    EXPECT_FALSE(t.sidePieces[3 + 4 * (3 + 4 * 2)].Created());

    // The roof off: tier 2 from set 3, and the view drawn again.
    ASSERT_TRUE(t.roofToggle.Enabled());
    CPxlSurface before;
    // The view is redrawn into t.background itself, so the comparison needs its own copy taken
    // before the click.
    before.Create(t.background, true);
    ClickMiddle(t.roofToggle);
    EXPECT_FALSE(t.roofShown);
    EXPECT_FALSE(t.roofToggle.Checked());
    EXPECT_TRUE(t.sidePieces[3 + 4 * (3 + 4 * 2)].Created());
    // Index 3 + 4 * (3 + 4 * 2) = 47 is colour 3, set 3, position 2, hence piso4, late3 and C4. It
    // was not created while the roof was shown.
    EXPECT_EQ(t.sideNames[3 + 4 * (3 + 4 * 2)], "Graficos\\ESTADIO\\PIEZAS_ESTADIO\\piso4_late3_C4.bmp");
    EXPECT_FALSE(SamePixels(before, t.background));
    // A second click must bring back the same view as before, not only the flag.
    ClickMiddle(t.roofToggle);
    EXPECT_TRUE(t.roofShown);
    EXPECT_TRUE(SamePixels(before, t.background));
}

TEST_F(GroundScreenTest, ThePanelReadsTheStadiumAndThePitch)
{
    // Levels 0 to 4 each have a text; 5 is the first past the end and gives an empty one.
    for (uint32_t level = 0; level < 5; ++level)
        EXPECT_STRNE(PitchLevelText(level), "");
    EXPECT_STREQ(PitchLevelText(4), "SUPERB");
    EXPECT_STREQ(PitchLevelText(0), "UNPLAYABLE");
    EXPECT_STREQ(PitchLevelText(5), "");
}

TEST_F(GroundScreenTest, TheSummaryFollowsTheLayoutOfTheGroundsModel)
{
    Works().carParks[0] = 0;
    Works().carParks[1] = 4;
    Works().carParks[2] = 9; // past the table
    Works().underSoilHeating = 2;
    // Three accepted boards give 50 % and six give 100 %, so a side is measured against six
    // boards. East has no deal and shows 0 %.
    Offer(0, 3, 1000000, 5, 0)->SetAccepted(true);
    Offer(2, 6, 1000000, 5, 1)->SetAccepted(true);

    optStadiumWorks = 0;
    const std::vector<CSummaryLine> plain = SummaryLines(*club, false);
    char text[kFormatBufferSize];
    // In the plain model the one price comes from club->valueK and there are no lines by class.
    // The full layout below is the reverse: prices by class and no general one.
    EXPECT_EQ(ValueOf(plain, "Ticket price"), FormatMoneyValue(text, club->valueK));
    EXPECT_EQ(ValueOf(plain, "Basic"), "(no line)");
    EXPECT_EQ(ValueOf(plain, "South - East"), "No Parking");
    EXPECT_EQ(ValueOf(plain, "South - West"), "4\xBA Level");
    // A car park value past the table shows an empty text, as does the undersoil heating value of
    // 2 set above. The lines themselves still exist.
    EXPECT_EQ(ValueOf(plain, "North - East"), "");
    EXPECT_EQ(ValueOf(plain, "Undersoil heating"), "");
    EXPECT_EQ(ValueOf(plain, "North"), "50 %");
    EXPECT_EQ(ValueOf(plain, "South"), "100 %");
    EXPECT_EQ(ValueOf(plain, "East"), "0 %");

    // Without stadium works the summary's background is the plain one.
    CGroundScreen& s = Open();
    auto* summary = dynamic_cast<CStadiumSummaryWindow*>(s.subWindow);
    ASSERT_NE(summary, nullptr);
    CPxlSurface plainBackground;
    ASSERT_TRUE(LoadPicture(plainBackground, "Graficos\\estadio\\ingles\\estadio_resumen_fondo2.jpg"));
    EXPECT_TRUE(SamePixels(*summary->Image(0), plainBackground));

    Works().ticketPrices[3] = 6000;
    Works().seasonTicketPrices[3] = 0;
    const std::vector<CSummaryLine> full = SummaryLines(*club, true);
    EXPECT_EQ(ValueOf(full, "Ticket price"), "(no line)");
    // The first price is copied into the string before the next call formats into the same buffer.
    // The line joins ticket and season ticket with a slash, and a season price of 0 is still
    // written out.
    std::string executive = FormatMoneyPlain(text, 6000);
    executive += "/";
    executive += FormatMoneyValue(text, 0);
    EXPECT_EQ(ValueOf(full, "Executive"), executive);
    for (const CSummaryLine& l : full)
        if (std::string(l.label) == "North") {
            EXPECT_EQ(l.y, 440);
        }
}

TEST_F(GroundScreenTest, TheGraphScalesTheWeeksAttendanceToTheCapacity)
{
    // The counts fit 1 + spectators * 29 / capacity, rounded down. With 1034 of 30000 the quotient
    // is just under 1, so one block; 1035 takes it just over, so two; a full ground gives 30. A
    // capacity of 0 gives no blocks, with no division by zero.
    EXPECT_EQ(CGroundGraphWindow::BlocksOf(1034, 30000), 1u);
    EXPECT_EQ(CGroundGraphWindow::BlocksOf(1035, 30000), 2u);
    EXPECT_EQ(CGroundGraphWindow::BlocksOf(30000, 30000), 30u);
    EXPECT_EQ(CGroundGraphWindow::BlocksOf(500, 0), 0u);
    for (const auto& [capacity, top, middle, bottom] :
         std::vector<std::array<uint32_t, 4>>{{30000, 30000, 20000, 10000}, {29999, 29999, 19998, 9999}}) {
        const CGroundGraphWindow::Scale scale = CGroundGraphWindow::ScaleOf(capacity);
        EXPECT_EQ(scale.labels[0], top);
        // The middle label is twice the rounded third, not two thirds rounded: 29999 / 3 is 9999,
        // so the middle is 19998 and not 19999.
        EXPECT_EQ(scale.labels[1], middle);
        EXPECT_EQ(scale.labels[2], bottom);
    }

    Works().capacity = 30000;
    Works().additionalCapacity = 0;
    club->GetFinanceWeek(0)->homeSpectators = 1035;
    club->GetFinanceWeek(1)->homeSpectators = 30000;
    gWeekCounter = 0;
    CGroundScreen& s = Open();
    ClickMiddle(s.buttons[CGroundScreen::kGraph]);
    auto* graph = dynamic_cast<CGroundGraphWindow*>(s.subWindow);
    ASSERT_NE(graph, nullptr);
    // With the week counter at 0 no week has been played, so this painting has no bars and serves
    // as the background to compare with.
    Painted none(*graph);
    // The open window is painted again without being rebuilt, so the bars have to follow the
    // counter as it stands at painting. Weeks 0 and 1 now count as played.
    gWeekCounter = 2;
    Painted bars(*graph);
    CPxlSurface& block = graph->block;
    ASSERT_TRUE(block.Created());
    const uint32_t blockColour = block.GetPixel(0, 0) & 0xFFFFFF;
    // Week 0: two blocks; week 1: thirty, the top one at y 109.
    EXPECT_NE(none.At(42, 254), blockColour);
    // Blocks are 5 pixels apart going up from y 254, and weeks are 5 pixels apart across. Two
    // blocks fill 254 and 249 and leave 244 bare; thirty end at 254 - 29 * 5 = 109, with 104 bare
    // above.
    EXPECT_EQ(bars.At(42, 254), blockColour);
    EXPECT_EQ(bars.At(42, 249), blockColour);
    EXPECT_EQ(bars.At(42, 244), none.At(42, 244));
    EXPECT_EQ(bars.At(47, 109), blockColour);
    EXPECT_EQ(bars.At(47, 104), none.At(47, 104));

    // Nothing of a ground without places is drawn as bars.
    Works().capacity = 0;
    Painted empty(*graph);
    EXPECT_EQ(empty.At(42, 254), none.At(42, 254));
}

TEST_F(GroundScreenTest, TheWorksWindowListsWhatRemainsToPay)
{
    CStadiumWorks& w = Works();
    w.underWay[kUnderWaySeating] = 1;
    w.seatingWork = {85000000.0f, 3};
    // The order packs tier, section and kind as 25 * tier + 5 * section + kind, which makes 10
    // here.
    w.seatingOrder = 25 * 0 + 5 * 2 + 0; // East, Basic
    w.underWay[kUnderWayFacilities] = 1;
    w.facilitiesWork = {2000000.0f, 4};
    w.facilitiesKind = 5;
    w.cateringOrder = 3;
    w.catering.sites[3].weeksLeft = 7;
    w.catering.sites[3].buildCost = 2500000.0f;
    // The weekly cost is the seating and facilities amounts, 85 and 2 million. The catering build
    // under way is not part of it.
    EXPECT_DOUBLE_EQ(w.GetWeeklyWorksCost(), 87000000.0);

    char seats[kFormatBufferSize];
    std::vector<CWorksRow> rows = WorksRows(w);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].y, 112);
    EXPECT_EQ(rows[0].what, FormatSeats(seats, 15000));
    // What remains is the weekly amount times the weeks left: 85 million * 3 here, and 2 million *
    // 4 for the facilities below.
    EXPECT_DOUBLE_EQ(rows[0].amount, 255000000.0);
    EXPECT_EQ(rows[0].weeks, "3");
    EXPECT_EQ(rows[1].y, 333);
    EXPECT_DOUBLE_EQ(rows[1].amount, 8000000.0);
    // A catering entry of 7 weeks shows 1 and keeps its 7.
    EXPECT_EQ(rows[2].y, 434);
    EXPECT_EQ(rows[2].weeks, "1");
    // Catering shows its build cost once, not multiplied by its weeks.
    EXPECT_DOUBLE_EQ(rows[2].amount, 2500000.0);
    // Listing the rows must not write the shown week back to the record.
    EXPECT_EQ(w.catering.sites[3].weeksLeft, 7u);

    // This packs to 25 + 20 + 0 = 45. Corners bring 5000 seats where the side above brought 15000.
    w.seatingOrder = 25 * 1 + 5 * 4 + 0; // the corners of tier 1, Basic
    EXPECT_EQ(WorksRows(w)[0].what, FormatSeats(seats, 5000));
    optStadiumWorks = 0;
    w.expansionUnderWay = 1;
    // Without stadium works the first row is the general expansion, even though the seating order
    // is still set.
    EXPECT_EQ(WorksRows(w)[0].what, FormatSeats(seats, 8000));

    // The window reached from WORK paints the same record.
    optStadiumWorks = 1;
    CGroundScreen& s = Open();
    ClickMiddle(s.buttons[CGroundScreen::kWork]);
    auto* window = dynamic_cast<CGroundWorksWindow*>(s.subWindow);
    ASSERT_NE(window, nullptr);
    Painted painted(*window);
    // Painting has to leave the record alone too, since a window may be painted many times in a
    // week.
    EXPECT_EQ(w.catering.sites[3].weeksLeft, 7u);
}

// WORK opens on four named lists: each heading row has a light name left of
// its TO BE PAID, and no empty title band stands above the first (the window
// writes no title).
TEST_F(GroundScreenTest, TheWorksWindowNamesItsListsUnderNoEmptyBand)
{
    CGroundScreen& s = Open();
    ClickMiddle(s.buttons[CGroundScreen::kWork]);
    auto* window = dynamic_cast<CGroundWorksWindow*>(s.subWindow);
    ASSERT_NE(window, nullptr);
    Painted painted(*window);
    // Counts the light pixels of a rectangle whose right and bottom edges are left out. Tests on
    // text colour use it because they need to know that something is written, not what.
    const auto inked = [&](int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += contrast::Luminance(painted.At(x, y)) > 0.4;
        return n;
    };
    // Each value is the top of a heading row. Asking for more than 20 light pixels keeps a few
    // stray ones from passing for a name.
    for (int heading : {94, 157, 220, 377})
        EXPECT_GT(inked(12, heading, 152, heading + 16), 20) << "no name left of the headings at " << heading;
    EXPECT_EQ(inked(8, 76, 301, 92), 0) << "a band over the lists";
}

TEST_F(GroundScreenTest, TicketPricesMoveWithinTheClassBoundsOnAHomeMatchDay)
{
    // The mix goes beyond Basic so that the Executive button can be clicked later; kinds 11 and 10
    // alone leave only the Basic button enabled, as the away test shows.
    Stands({{0, 0, 11}, {0, 2, 7}, {0, 3, 4}, {1, 0, 1}});
    league->played = 3;
    Works().ticketPrices[0] = 3000;
    MatchToday(true);
    FromTheMenu([&](CGroundScreen& s) {
        ASSERT_TRUE(s.buttons[CGroundScreen::kMatchDay].Enabled());
        ClickMiddle(s.buttons[CGroundScreen::kMatchDay]);
        auto* w = dynamic_cast<CGroundMatchDayWindow*>(s.subWindow);
        ASSERT_NE(w, nullptr);
        // The stored 3,000 is past Basic's top: pulled back on opening.
        EXPECT_EQ(w->selectedClass, 0u);
        // The buttons run opposite to the classes: button 3 is class 0, Basic, and button 0 is
        // class 3, Executive.
        EXPECT_TRUE(w->classButtons[3].Checked());
        EXPECT_EQ(Works().ticketPrices[0], 2500u);
        EXPECT_FALSE(w->ticketUp.Enabled());
        EXPECT_TRUE(w->ticketDown.Enabled());
        ClickMiddle(w->ticketDown);
        // One click moves the price by 250. Leaving the top has to wake the up arrow, and
        // returning to it has to put the arrow to rest again.
        EXPECT_EQ(Works().ticketPrices[0], 2250u);
        EXPECT_TRUE(w->ticketUp.Enabled());
        ClickMiddle(w->ticketUp);
        EXPECT_EQ(Works().ticketPrices[0], 2500u);
        EXPECT_FALSE(w->ticketUp.Enabled());
        char text[kFormatBufferSize];
        EXPECT_STREQ(w->priceBox.GetText(), FormatMoneyPlain(text, 2500));

        // Season tickets before the fourth league match, by steps of 500.
        ASSERT_TRUE(w->seasonUp.Created());
        // The season price opens at its lower bound, 20000, so only the up arrow works; one step
        // of 500 makes it 20500.
        EXPECT_FALSE(w->seasonDown.Enabled());
        ClickMiddle(w->seasonUp);
        EXPECT_EQ(Works().seasonTicketPrices[0], 20500u);
        EXPECT_TRUE(w->seasonDown.Enabled());

        // Executive: its own bounds.
        ClickMiddle(w->classButtons[0]);
        EXPECT_EQ(w->selectedClass, 3u);
        ClickMiddle(w->ticketUp);
        // One step up for Executive, from 5000, while Basic keeps its 2500: the arrows act on the
        // selected class alone.
        EXPECT_EQ(Works().ticketPrices[3], 5250u);
        EXPECT_EQ(Works().ticketPrices[0], 2500u);
    });

    // With four matches played the same home match day no longer offers season tickets, and their
    // controls are not created at all. The screen is opened again because they are made with the
    // window.
    league->played = 4;
    CGroundScreen& s = Open();
    ClickMiddle(s.buttons[CGroundScreen::kMatchDay]);
    auto* w = dynamic_cast<CGroundMatchDayWindow*>(s.subWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->seasonUp.Created());
    EXPECT_FALSE(w->seasonLabel.Created());
}

TEST_F(GroundScreenTest, OnlyTheClassesTheGroundHasAndNoTicketArrowsAway)
{
    Stands({{0, 0, 11}, {0, 2, 10}});
    // Away, the match-day window still opens, but both ticket arrows are disabled.
    MatchToday(false);
    CGroundScreen& s = Open();
    ASSERT_TRUE(s.buttons[CGroundScreen::kMatchDay].Enabled());
    ClickMiddle(s.buttons[CGroundScreen::kMatchDay]);
    auto* w = dynamic_cast<CGroundMatchDayWindow*>(s.subWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->classButtons[3].Checked());
    EXPECT_TRUE(w->classButtons[3].Enabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(w->classButtons[i].Enabled()) << i;
    EXPECT_FALSE(w->ticketUp.Enabled());
    EXPECT_FALSE(w->ticketDown.Enabled());
    // A click on a disabled arrow must not reach the price.
    ClickMiddle(w->ticketUp);
    EXPECT_EQ(Works().ticketPrices[0], 1000u);
    Painted painted(*w);
}

TEST_F(GroundScreenTest, WithoutStadiumWorksTheClubsPriceRunsFrom1500To5000AndTheGateReadsIt)
{
    optStadiumWorks = 0;
    MatchToday(true);
    club->valueK = 1500;
    CGroundScreen& s = Open();
    ClickMiddle(s.buttons[CGroundScreen::kMatchDay]);
    auto* w = dynamic_cast<CGroundMatchDayWindow*>(s.subWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->ticketDown.Enabled());
    EXPECT_FALSE(w->classButtons[0].Created());
    int clicks = 0;
    // The limit of 100 makes an arrow that never stops fail the count below instead of hanging the
    // test. From 1500 to 5000 by 250 takes 14 clicks.
    while (w->ticketUp.Enabled() && clicks < 100) {
        ClickMiddle(w->ticketUp);
        ++clicks;
    }
    EXPECT_EQ(clicks, 14);
    EXPECT_EQ(club->valueK, 5000u);
    EXPECT_TRUE(w->ticketDown.Enabled());
    ClickMiddle(w->ticketDown);
    EXPECT_EQ(club->valueK, 4750u);

    // A price past a bound (an older record) stops its arrow too.
    club->valueK = 100;
    // The price was written straight into the club, not through the arrows, so the window has to
    // be told to work out its arrows again.
    w->Refresh();
    EXPECT_FALSE(w->ticketDown.Enabled());
    // Puts back the price the arrows had reached, because the gate check below expects it.
    club->valueK = 4750;
    w->Refresh();

    CMatchRecord home;
    home.homeTeam = static_cast<uint16_t>(kClub);
    home.awayTeam = static_cast<uint16_t>(kOther);
    home.venue = home.homeTeam;
    // The price by match comes from club->valueK in this model, so the gate follows what the
    // arrows set.
    home.ComputeGate(0, -1, -1, -1);
    EXPECT_EQ(home.ticketPrice, 4750);
}

TEST_F(GroundScreenTest, AnOfferIsAcceptedOnlyWhileItsBoardsFit)
{
    // One of North's six boards is taken. Six more would make 7 and do not fit; five make exactly
    // 6 and do.
    Offer(0, 1, 500000, 5, 0)->SetAccepted(true);
    CSponsorBoardDeal* tooBig = Offer(0, 6, 9000000, 6, 1);
    CSponsorBoardDeal* fits = Offer(0, 5, 10000000, 7, 2);
    CGroundScreen& s = Open();
    std::vector<std::string> boxes;
    const uint32_t result = RunScript(
        s, {[&](CPxlWindow&) { ClickMiddle(s.buttons[CGroundScreen::kSponsorship]); },
            [&](CPxlWindow&) {
                auto* w = dynamic_cast<CSponsorshipWindow*>(s.subWindow);
                ASSERT_NE(w, nullptr);
                // The rows list only offers still open, in the order they were added. The accepted
                // deal is left out, so the oversized offer comes first.
                EXPECT_EQ(w->rows[0].Offer(), tooBig);
                EXPECT_EQ(w->rows[1].Offer(), fits);
                EXPECT_FALSE(w->rows[2].Enabled());
                ClickMiddle(w->rows[0]);
                EXPECT_EQ(w->selected, tooBig);
                // This click raises a message box, and the next step of the script receives that
                // box as its window.
                ClickMiddle(w->acceptButton);
            },
            [&](CPxlWindow& box) {
                // The texts are gathered now, since the box closes at the end of this step, and
                // are checked once the script has ended. Buttons are skipped so that their
                // captions do not mix with the message.
                for (CPxlWindow* c = box.FirstChild(); c; c = c->NextWnd())
                    if (c->GetWndType() != kWndButton)
                        boxes.push_back(c->GetText());
                // Character 13 is Enter, which dismisses the box.
                box.PxlEvChar(13, 1);
            },
            [&](CPxlWindow&) {
                auto* w = dynamic_cast<CSponsorshipWindow*>(s.subWindow);
                EXPECT_FALSE(tooBig->accepted);
                EXPECT_EQ(Boards().BoardsInUse(0), 1u);
                // Clicking the selected row again drops the selection.
                ClickMiddle(w->rows[0]);
                EXPECT_EQ(w->selected, nullptr);
                ClickMiddle(w->rows[1]);
                ClickMiddle(w->acceptButton);
                EXPECT_TRUE(fits->accepted);
                // The total is spread over the matches and rounded down: 10000000 / 7 is 1428571.
                EXPECT_EQ(fits->amountPerMatch, 1428571u);
                EXPECT_EQ(Boards().BoardsInUse(0), 6u);
                EXPECT_EQ(w->selected, nullptr);
                // The accepted offer has left the list, so one row remains in use and the second
                // is disabled again.
                EXPECT_EQ(w->rows[0].Offer(), tooBig);
                EXPECT_FALSE(w->rows[1].Enabled());
                // Accepting again with nothing chosen changes nothing.
                ClickMiddle(w->acceptButton);
                EXPECT_EQ(Boards().BoardsInUse(0), 6u);
                // Counts the pixels that are not 0 on North's fence. With six boards in use, the
                // limit asks for more than 20 a board on average.
                Painted fence(w->fences[0]);
                int drawn = 0;
                for (int y = 0; y < w->fences[0].Height(); ++y)
                    for (int x = 0; x < w->fences[0].Width(); ++x)
                        drawn += fence.At(x, y) != 0;
                EXPECT_GT(drawn, 6 * 20);
                // The result shows that the script got as far as its last step.
                s.EndModal(915);
            }});
    EXPECT_EQ(result, 915u);
    ASSERT_FALSE(boxes.empty());
    std::string text;
    for (const std::string& b : boxes)
        text += b;
    // The message may be broken over several lines, so line breaks become spaces before the
    // sentence is searched for.
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    EXPECT_NE(text.find("You do not have enough sponsorship boards left for this contract."), std::string::npos) << text;
}

TEST_F(GroundScreenTest, ASideOfSixOffersScrollsAndAnotherSideDropsTheBarAndTheSelection)
{
    // Six offers are one more than the rows can show, which is what calls for the scroll bar.
    // North's single offer needs none.
    std::vector<CSponsorBoardDeal*> east;
    for (uint8_t i = 0; i < 6; ++i)
        east.push_back(Offer(1, 1, 1000000 * (i + 1u), 4, i));
    CSponsorBoardDeal* north = Offer(0, 2, 3000000, 4, 9);
    CGroundScreen& s = Open();
    ClickMiddle(s.buttons[CGroundScreen::kSponsorship]);
    auto* w = dynamic_cast<CSponsorshipWindow*>(s.subWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->scrollBar.Created());
    ClickMiddle(w->rows[0]);
    EXPECT_EQ(w->selected, north);

    ClickMiddle(w->sideButtons[1]);
    EXPECT_EQ(w->sideShown, 1u);
    EXPECT_EQ(w->selected, nullptr);
    ASSERT_TRUE(w->scrollBar.Created());
    EXPECT_EQ(w->scrollBar.CtlId(), CSponsorshipWindow::kScrollId);
    // The range counts the offers and the page the rows, so there is one position to scroll.
    EXPECT_EQ(w->scrollBar.Range(), 6);
    EXPECT_EQ(w->scrollBar.page, 5);
    ClickMiddle(w->scrollBar.BtnBR());
    EXPECT_EQ(w->scrollBar.Pos(), 1);
    // Scrolled by one, row i shows offer i + 1, so the first offer has moved out at the top and
    // the sixth is in view.
    for (int i = 0; i < CSponsorshipWindow::kRows; ++i)
        EXPECT_EQ(w->rows[i].Offer(), east[static_cast<size_t>(i) + 1]) << i;

    // Accepting on another side uses that offer's own side.
    ClickMiddle(w->rows[0]);
    ClickMiddle(w->sideButtons[2]);
    EXPECT_FALSE(w->scrollBar.Created());
    EXPECT_EQ(w->selected, nullptr);
    ClickMiddle(w->acceptButton);
    // Changing side dropped the selection, so the accept click has nothing to act on and the East
    // offer stays open. Side 2 has no offers, so all its rows are disabled.
    EXPECT_FALSE(east[1]->accepted);
    for (int i = 0; i < CSponsorshipWindow::kRows; ++i)
        EXPECT_FALSE(w->rows[i].Enabled());
}

} // namespace
