// IMPROVE on the ground screen (931): the stand editor and the enlargements,
// the parking, equipment and services pages, the catering plan and the cost
// box, each reached by clicks as a player makes them; a floor chosen here
// becomes works on the next Saturdays of the club's week.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "manager/club/FinanceWeek.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ClubScreenFixture.h"
#include "manager/screens/club/ground/GroundScreen.h"
#include "manager/screens/club/ground/GroundWindows.h"
#include "manager/screens/club/ground/ImproveWindow.h"

namespace {

using Window = CGroundImproveWindow;

// The club's CStadiumWorks is the state shared by the tests and the window. A test sets levels and
// orders there, opens the window by clicks, and reads back both the controls and the order codes
// that the clicks store.
class ImproveWindowTest : public ClubScreenFixture<CGroundScreen> {
protected:
    // The base set-up has to run first, since the club is checked here. The ASSERT stops a test
    // early when the club has no works, because Works() dereferences that pointer unchecked.
    void SetUp() override
    {
        ClubScreenFixture::SetUp();
        // The option is a global, and some tests switch it to 0. It is saved here and put back in
        // TearDown so that no other test inherits the change.
        savedStadiumWorks = optStadiumWorks;
        optStadiumWorks = 1;
        ASSERT_NE(club->stadiumWorks, nullptr);
    }
    void TearDown() override
    {
        optStadiumWorks = savedStadiumWorks;
        ClubScreenFixture::TearDown();
    }

    // Returns the live object, not a copy. A change made through it while a window is open reaches
    // the controls when the page or entry is built again, which is why several tests click away
    // and back.
    CStadiumWorks& Works() { return *club->stadiumWorks; }

    // A stadium of the sections given (tier, section, kind), and nothing else.
    void Stands(std::initializer_list<std::array<uint32_t, 3>> sections)
    {
        // Every tier is initialised before any section is set, so a second call within one test
        // keeps nothing from the first. An empty list gives a ground without stands.
        for (uint32_t t = 0; t < kStands; ++t)
            Works().stands[t].Init(t);
        for (const auto& s : sections)
            Works().stands[s[0]].SetSection(s[1], s[2]);
    }

    // IMPROVE clicked on the screen.
    static Window& Improve(CGroundScreen& s)
    {
        ClickMiddle(s.buttons[CGroundScreen::kImprove]);
        auto* w = dynamic_cast<Window*>(s.subWindow);
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static std::string Text(const CPxlWindow& label) { return label.GetText(); }
    static std::string Millions(double pesetas)
    {
        char text[kFormatBufferSize];
        // The result becomes a std::string before the local buffer goes out of scope. Expected
        // prices pass through the same formatter as the labels, so the tests don't depend on its
        // exact layout.
        return FormatMoneyMillions(text, pesetas);
    }

    uint8_t savedStadiumWorks = 1;
};

TEST_F(ImproveWindowTest, ImproveOpensOnTheStandsPageAndAPageButtonRebuildsItsPage)
{
    FromTheMenu([&](CGroundScreen& s) {
        Window& w = Improve(s);
        EXPECT_EQ(w.page, Window::kStandsPage);
        for (uint32_t p = 0; p < Window::kPages; ++p)
            EXPECT_EQ(w.pageButtonControls[p].Checked(), p == 0) << p;
        EXPECT_TRUE(w.costBox.Created());

        ClickMiddle(w.pageButtonControls[Window::kServicesPage]);
        EXPECT_EQ(w.page, Window::kServicesPage);
        EXPECT_FALSE(w.pageButtonControls[0].Checked());
        ClickMiddle(w.listButtons[Window::kCateringEntry]);
        EXPECT_EQ(w.selected, Window::kCateringEntry);
        // The plan under the catering page only while CATERING is shown.
        Painted catering(w);
        // Clicking the button of the page already shown is not ignored: it builds the page afresh
        // and returns the selection from CATERING to the first entry.
        ClickMiddle(w.pageButtonControls[Window::kServicesPage]);
        EXPECT_EQ(w.selected, 0u);
        EXPECT_TRUE(w.pageButtonControls[Window::kServicesPage].Checked());
        EXPECT_TRUE(w.listButtons[0].Checked());
        Painted medical(w);
        // The mask drops the top byte, so only the colour is compared.
        const uint32_t plan = w.cateringBackdrop.GetPixel(150, 120) & 0xFFFFFF;
        // The plan lies 263 pixels down the window, so its own pixel (150, 120) is expected at
        // (150, 383). The first picture was taken before the page was rebuilt and still shows
        // CATERING.
        EXPECT_EQ(catering.At(150, 263 + 120), plan);
        EXPECT_NE(medical.At(150, 263 + 120), plan);
    });
}

// Entries 0, 2 and 4 are the sides of the three tiers, and 1, 3 and 5 their corners. One built
// side opens the sides of the tier above, while corners need all four sides of their own tier.
TEST_F(ImproveWindowTest, TiersOpenAsTheStandsBelowThemAreBuilt)
{
    using Sections = std::initializer_list<std::array<uint32_t, 3>>;
    const struct {
        Sections sections;
        // In the third case tier 0 has three sides, so its corners (1) stay shut, but tier 1 is
        // open (2). The single side on tier 1 opens the third tier (4), though not the corners of
        // the second (3).
        std::array<bool, 6> open;
    } cases[] = {
        {{}, {true, false, false, false, false, false}},
        {{{0, 0, 11}, {0, 1, 11}, {0, 2, 10}, {0, 3, 10}}, {true, true, true, false, false, false}},
        {{{0, 0, 11}, {0, 1, 11}, {0, 2, 10}, {1, 0, 11}}, {true, false, true, false, true, false}},
    };
    for (const auto& c : cases) {
        // The sections are set before the window is opened, because the buttons' states are worked
        // out when the window is built.
        Stands(c.sections);
        Window& w = Improve(Open());
        for (uint32_t b = 0; b < 6; ++b)
            EXPECT_EQ(w.listButtons[b].Enabled(), c.open[b]) << b;
        EXPECT_TRUE(w.listButtons[0].Checked());
        EXPECT_TRUE(w.listButtons[6].Checked()); // North
    }

    // On the second tier only the sides built below can be chosen; the first is shown.
    Stands({{0, 1, 11}, {0, 3, 10}});
    Window& w = Improve(Open());
    ClickMiddle(w.listButtons[2]);
    EXPECT_EQ(w.tier, 1u);
    // Sections 1 and 3 stand on tier 0, so above them only sides 1 and 3 are open. Button 6 + 1 =
    // 7 is then the first that can be checked.
    const bool sides[4] = {false, true, false, true};
    for (uint32_t s = 0; s < 4; ++s)
        EXPECT_EQ(w.listButtons[6 + s].Enabled(), sides[s]) << s;
    EXPECT_TRUE(w.listButtons[7].Checked());
    EXPECT_EQ(w.side, 1u);
    EXPECT_STREQ(w.nameLabel.GetText(), "2nd Tier");
}

TEST_F(ImproveWindowTest, SeatClassesFollowTheShownSectionAndStoreTheirStandWorkCode)
{
    // Tier 0: South and East in Normal seats, West in Basic, the corners;
    // tier 1: four sides, so its corners may be built.
    Stands({{0, 1, 8}, {0, 2, 7}, {0, 3, 10}, {0, 4, 12}, {1, 0, 11}, {1, 1, 11}, {1, 2, 10}, {1, 3, 10}});
    CGroundScreen& s = Open();
    Window& w = Improve(s);
    // Collects the enabled state of the four class buttons, so one comparison covers the whole row
    // and also catches a class offered by mistake.
    const auto offered = [](const Window& shown) {
        std::array<bool, 4> on{};
        for (uint32_t c = 0; c < 4; ++c)
            on[c] = shown.optionButtons[c].Enabled();
        return on;
    };
    // North is empty: every class; no stand picture.
    EXPECT_EQ(offered(w), (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(w.standPictureWindow.Image(0), nullptr);
    // A built section may only be raised to a better class. South has class 1 (Normal), so classes
    // 0 and 1 are closed and 2 and 3 are open.
    ClickMiddle(w.listButtons[7]); // South, Normal
    EXPECT_EQ(w.standPictureCode, 2u);
    EXPECT_NE(w.standPictureWindow.Image(0), nullptr);
    EXPECT_EQ(offered(w), (std::array<bool, 4>{false, false, true, true}));
    // The mark pictures are 0 for a class that may be chosen, 1 for the class under works and 2
    // for a class that is closed.
    EXPECT_EQ(w.stepMarks[0].Image(0), &w.classStates[2]);
    EXPECT_EQ(w.stepMarks[2].Image(0), &w.classStates[0]);

    // 2nd Tier Corners, Expensive: 25 x 1 + 5 x 4 + 2.
    ClickMiddle(w.listButtons[3]);
    for (uint32_t side = 0; side < 4; ++side)
        EXPECT_FALSE(w.listButtons[6 + side].Enabled());
    EXPECT_EQ(w.standPictureWindow.Image(0), nullptr);
    ClickMiddle(w.optionButtons[2]);
    EXPECT_EQ(Works().seatingOrder, 47);
    EXPECT_TRUE(w.optionButtons[2].Checked());

    // 1st Tier, North, Basic replaces it; the same class again clears it.
    ClickMiddle(w.listButtons[0]);
    ClickMiddle(w.listButtons[6]);
    // The pending order belongs to the corners of the second tier, so the same class must not
    // appear checked when another section is shown.
    EXPECT_FALSE(w.optionButtons[2].Checked());
    ClickMiddle(w.optionButtons[0]);
    // Tier 0, section 0, class 0 gives code 0, which is a real order. An absent order must
    // therefore be tested against kNoOrder and never against zero.
    EXPECT_EQ(Works().seatingOrder, 0);
    ClickMiddle(w.optionButtons[0]);
    EXPECT_EQ(Works().seatingOrder, kNoOrder);
    EXPECT_FALSE(w.optionButtons[0].Checked());

    // Works on South, Expensive: nothing may be chosen, the class under works is marked.
    Works().underWay[kUnderWaySeating] = 1;
    // 5 x 1 + 2 = 7 stands for tier 0, South, class 2. The order code stays in place while the
    // works run, and the window reads from it which class to mark.
    Works().seatingOrder = 5 * 1 + 2;
    Window& running = Improve(Open());
    // North is empty and would otherwise offer every class. Seating works on one section close the
    // choice on all of them.
    EXPECT_EQ(offered(running), (std::array<bool, 4>{false, false, false, false}));
    ClickMiddle(running.listButtons[7]);
    for (uint32_t c = 0; c < 4; ++c)
        EXPECT_FALSE(running.optionButtons[c].Enabled()) << c;
    EXPECT_TRUE(running.optionButtons[2].Checked());
    EXPECT_EQ(running.stepMarks[2].Image(0), &running.classStates[1]);
    EXPECT_EQ(running.stepMarks[3].Image(0), &running.classStates[2]);
}

TEST_F(ImproveWindowTest, EnlargementsStopAt150000PlacesAndShowTheOneUnderWorks)
{
    // With the option at 0 the stands page offers three whole enlargements instead of the section
    // editor.
    optStadiumWorks = 0;
    const struct {
        uint32_t places;
        // The places left below 150,000 decide: 4,000 admit only the first enlargement, 8,000 the
        // first two and 12,000 all three.
        std::array<bool, 3> open;
    } cases[] = {{146000, {true, false, false}}, {142000, {true, true, false}}, {138000, {true, true, true}}};
    for (const auto& c : cases) {
        // The total is split over both fields, for example 145,000 + 1,000 = 146,000, because the
        // additional places count towards the limit too.
        Works().capacity = c.places - 1000;
        Works().additionalCapacity = 1000;
        Window& w = Improve(Open());
        for (uint32_t i = 0; i < 3; ++i)
            EXPECT_EQ(w.enlargeOptions[i].Enabled(), c.open[i]) << c.places << " " << i;
    }

    // The last case left 137,000 + 1,000 places, so all three enlargements are open for the clicks
    // below.
    Window& w = Improve(Open());
    ClickMiddle(w.enlargeOptions[1]);
    // Enlargement i is stored as 111 + i in the same field as the section orders. Choosing another
    // replaces it, and choosing the same one again clears it.
    EXPECT_EQ(Works().seatingOrder, 112);
    ClickMiddle(w.enlargeOptions[0]);
    EXPECT_EQ(Works().seatingOrder, 111);
    ClickMiddle(w.enlargeOptions[0]);
    EXPECT_EQ(Works().seatingOrder, kNoOrder);
    // Painted while the option is still enabled, as the counterpart of the grey picture taken once
    // works are running.
    Painted idle(w.enlargeOptions[2]);

    Works().seatingOrder = 112;
    Works().underWay[kUnderWaySeating] = 1;
    Works().expansionUnderWay = 1;
    Window& running = Improve(Open());
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(running.enlargeOptions[i].Enabled()) << i;
        EXPECT_EQ(running.enlargeOptions[i].Checked(), i == 1) << i;
    }
    // A disabled option is drawn in grey.
    Painted grey(running.enlargeOptions[2]);
    bool anyGrey = false, anyWhite = false;
    // The whole 190 x 44 area is searched for one pixel of each colour, so the check doesn't
    // depend on where the text falls.
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < 190; ++x) {
            anyGrey = anyGrey || grey.At(x, y) == 0x808080;
            anyWhite = anyWhite || idle.At(x, y) == 0xFFFFFF;
        }
    EXPECT_TRUE(anyGrey);
    EXPECT_TRUE(anyWhite);
}

TEST_F(ImproveWindowTest, TheCostBoxShowsEachPagesChoiceAndTheTotalPast32Bits)
{
    Stands({});
    Works().carParks[0] = 0;
    Works().scoreboard = 0;
    CGroundScreen& s = Open();
    Window& w = Improve(s);
    CImprovementCostBox& box = w.costBox;
    EXPECT_EQ(Text(box.price), "");

    // North, Basic: 1500 x 0.85 millions in single precision, 35 x 0.85 weeks.
    ClickMiddle(w.optionButtons[0]);
    // Floats between 2^30 and 2^31 lie 128 apart. 1,275,000,000 falls between two of them and
    // rounds to 1,275,000,064, so the expected value must carry the extra 64.
    EXPECT_EQ(w.pageCosts[Window::kStandsPage], 1275000064u);
    EXPECT_EQ(Text(box.price), Millions(1275000064.0));
    // 35 x 0.85 is 29.75, and the fraction is cut off rather than rounded up to 30.
    EXPECT_EQ(Text(box.weeks), "29 WEEKS");

    ClickMiddle(w.pageButtonControls[Window::kParkingPage]);
    EXPECT_FALSE(box.spaces.Created() && Text(box.spaces) != "");
    ClickMiddle(w.listButtons[0]);
    EXPECT_EQ(Text(box.spaces), "500 SPACES");
    EXPECT_EQ(Text(box.price), Millions(500000000.0));
    EXPECT_EQ(Text(box.weeks), "7 WEEKS");
    // The stands order stays pending when the page changes: 1,275,000,064 + 500,000,000 =
    // 1,775,000,064.
    EXPECT_EQ(Text(box.total), Millions(1775000064.0));

    ClickMiddle(w.pageButtonControls[Window::kEquipmentPage]);
    ClickMiddle(w.listButtons[3]); // SCOREBOARD
    ClickMiddle(w.optionButtons[1]);
    EXPECT_EQ(Text(box.price), Millions(20000000.0));
    EXPECT_EQ(Text(box.weeks), "1 WEEK");
    Works().scoreboard = 1;
    // The level was raised behind the open window. Going to another entry and back rebuilds the
    // options, and only then is level 2 the next one on offer.
    ClickMiddle(w.listButtons[0]);
    ClickMiddle(w.listButtons[3]);
    ClickMiddle(w.optionButtons[2]);
    // A facilities order is the base + 4 x entry + level, here the base + 14.
    EXPECT_EQ(Works().facilitiesOrder, kFacilitiesOrderBase + 4 * 3 + 2);
    EXPECT_EQ(Text(box.price), Millions(80000000.0));
    EXPECT_EQ(w.pageCosts[Window::kEquipmentPage], 80000000u);

    // CATERING shows the chosen outlet type's price; the page's cost stays.
    ClickMiddle(w.pageButtonControls[Window::kServicesPage]);
    ClickMiddle(w.listButtons[Window::kCateringEntry]);
    ClickMiddle(w.outletTypes[1]);
    EXPECT_STREQ(w.outletTypes[1].GetText(), "CAFES");
    EXPECT_EQ(Text(box.price), Millions(2500000.0));
    EXPECT_EQ(Text(box.weeks), "3 WEEKS");
    // Picking an outlet type only shows its price. Nothing is ordered until the accept button is
    // clicked, so the page's own cost is still 0.
    EXPECT_EQ(w.pageCosts[Window::kServicesPage], 0u);

    // The dearest enlargement and a floor: 4,750,000,000, not wrapped at 32 bits.
    optStadiumWorks = 0;
    Works().capacity = 20000;
    Works().seatingOrder = kNoOrder;
    // The first floor of car park 0 is still on order from above. Left there, the click below
    // would cancel it instead of choosing it.
    Works().parkingOrder = kNoOrder;
    Window& plain = Improve(Open());
    ClickMiddle(plain.enlargeOptions[2]);
    // This cost alone still fits in 32 unsigned bits, whose maximum is 4,294,967,295. Adding the
    // floor's 500,000,000 passes that, and a wrapped total would read 455,032,704.
    EXPECT_EQ(plain.pageCosts[Window::kStandsPage], 4250000000u);
    EXPECT_EQ(Text(plain.costBox.weeks), "50 WEEKS");
    ClickMiddle(plain.pageButtonControls[Window::kParkingPage]);
    ClickMiddle(plain.listButtons[0]);
    EXPECT_EQ(Text(plain.costBox.total), Millions(4750000000.0));
    EXPECT_NE(Text(plain.costBox.total), Millions(4750000000.0 - 4294967296.0));
    // The floor clicked again: nothing pending on the page.
    ClickMiddle(plain.listButtons[0]);
    EXPECT_EQ(Works().parkingOrder, kNoOrder);
    EXPECT_EQ(Text(plain.costBox.price), "");
    EXPECT_EQ(Text(plain.costBox.spaces), "");
    EXPECT_EQ(Text(plain.costBox.total), Millions(4250000000.0));
}

// Levels are built strictly in order: a count of n built floors or levels leaves index n as the
// only choice, and a full car park offers none.
TEST_F(ImproveWindowTest, OnlyTheNextFloorOrLevelMayBeChosenAndNotWhileWorksRun)
{
    Works().carParks[0] = 0;
    Works().carParks[1] = 4;
    Works().carParks[2] = 2;
    Works().floodlights = 0;
    CGroundScreen& s = Open();
    Window& w = Improve(s);
    ClickMiddle(w.pageButtonControls[Window::kParkingPage]);
    for (uint32_t k = 0; k < 3; ++k)
        for (uint32_t f = 0; f < 4; ++f) {
            // Car park 0 has no floor, so floor 0 is next. Car park 1 has all four and offers
            // nothing. Car park 2 has two, so index 2 is next.
            const bool next = (k == 0 && f == 0) || (k == 2 && f == 2);
            EXPECT_EQ(w.listButtons[4 * k + f].Enabled(), next) << k << " " << f;
        }
    EXPECT_EQ(w.listButtons[8 + 1].Image(0), &w.floors[0]); // built
    EXPECT_EQ(w.listButtons[8 + 2].Image(0), &w.floors[2]); // empty
    ClickMiddle(w.listButtons[8 + 2]);
    EXPECT_EQ(Works().parkingOrder, kParkingOrderBase + 4 * 2 + 2);
    ClickMiddle(w.listButtons[0]);
    // There is one parking order for all the car parks, so a floor chosen in car park 0 replaces
    // the one pending in car park 2 and unchecks its button.
    EXPECT_EQ(Works().parkingOrder, kParkingOrderBase);
    EXPECT_FALSE(w.listButtons[8 + 2].Checked());
    ClickMiddle(w.listButtons[0]);
    EXPECT_EQ(Works().parkingOrder, kNoOrder);
    EXPECT_FALSE(w.listButtons[0].Checked());

    // FLOODLIGHTS at level 0: NONE built, the next level the only choice.
    ClickMiddle(w.pageButtonControls[Window::kEquipmentPage]);
    EXPECT_STREQ(w.nameLabel.GetText(), "FLOODLIGHTS");
    const char* texts[4] = {"NONE", "500.000 K.W.", "1.000.000 K.W.", "1.500.000 K.W."};
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_STREQ(w.optionButtons[i].GetText(), texts[i]);
        EXPECT_EQ(w.optionButtons[i].Enabled(), i == 1) << i;
        // At level 0 the marks are picture 0 for the level already built, 1 for the next one and 2
        // for those further on.
        EXPECT_EQ(w.stepMarks[i].Image(0), &w.equipmentSteps[0][i == 0 ? 0 : i == 1 ? 1 : 2]) << i;
    }
    ClickMiddle(w.listButtons[1]); // UNDER-SOIL HEATING: two options
    EXPECT_TRUE(w.optionButtons[1].Created());
    // Entries with fewer options leave the remaining buttons uncreated, so later checks ask
    // Created() before Enabled().
    EXPECT_FALSE(w.optionButtons[2].Created());
    ClickMiddle(w.optionButtons[1]);
    EXPECT_EQ(Works().facilitiesOrder, kFacilitiesOrderBase + 4 * 1 + 1);

    // TOILETS: the third row of texts and of step marks.
    Works().toilets = 1;
    ClickMiddle(w.pageButtonControls[Window::kServicesPage]);
    ClickMiddle(w.listButtons[3]);
    EXPECT_STREQ(w.optionButtons[2].GetText(), "40 W.C.");
    EXPECT_TRUE(w.optionButtons[2].Enabled());
    EXPECT_EQ(w.stepMarks[2].Image(0), &w.serviceSteps[2][1]);
    ClickMiddle(w.optionButtons[2]);
    EXPECT_EQ(Works().extrasOrder, kExtrasOrderBase + 4 * 3 + 2);

    // Works of a kind running: nothing of that kind may be chosen; a pending one stays checked.
    Works().underWay[kUnderWayParking] = 1;
    Works().parkingOrder = kParkingOrderBase + 4 * 2 + 2;
    Works().underWay[kUnderWayFacilities] = 1;
    Works().facilitiesKind = 1;
    Window& running = Improve(Open());
    ClickMiddle(running.pageButtonControls[Window::kParkingPage]);
    for (uint32_t i = 0; i < 16; ++i)
        EXPECT_FALSE(running.listButtons[i].Enabled()) << i;
    EXPECT_TRUE(running.listButtons[8 + 2].Checked());
    EXPECT_EQ(running.listButtons[8 + 2].Image(0), &running.floors[1]); // under works
    ClickMiddle(running.pageButtonControls[Window::kEquipmentPage]);
    // Works on one piece of equipment block the other entries as well. Entry 0 is already selected
    // when the page opens, so it needs no click.
    for (uint32_t item : {0u, 1u, 5u}) {
        if (item)
            ClickMiddle(running.listButtons[item]);
        for (uint32_t i = 0; i < 4; ++i)
            EXPECT_FALSE(running.optionButtons[i].Created() && running.optionButtons[i].Enabled()) << item;
    }
}

TEST_F(ImproveWindowTest, ACateringOutletIsOrderedOnAFreeSiteTheGroundIsBigEnoughFor)
{
    Works().capacity = 20000;
    Works().additionalCapacity = 0;
    Works().catering.Reset();
    Works().cateringOrder = kNoOrder;
    CGroundScreen& s = Open();
    Window& w = Improve(s);
    ClickMiddle(w.pageButtonControls[Window::kServicesPage]);
    ClickMiddle(w.listButtons[Window::kCateringEntry]);
    // A ground of 20,000 places is big enough for sites 0 to 13. The sites after them stay closed
    // until it grows.
    for (uint32_t k = 0; k < kCateringSites; ++k)
        EXPECT_EQ(w.optionButtons[k].Enabled(), k <= 13) << k;
    // The accept button needs a chosen site. A type is already checked from the start, so choosing
    // the site is enough to enable it.
    EXPECT_FALSE(w.acceptButton.Enabled());
    EXPECT_STREQ(w.outletTypes[0].GetText(), "BARS");
    EXPECT_TRUE(w.outletTypes[0].Checked());

    ClickMiddle(w.optionButtons[3]);
    EXPECT_EQ(w.chosenSlot, 3);
    EXPECT_TRUE(w.acceptButton.Enabled());
    // Clicking the type that is already checked keeps it chosen, unlike floors and seat classes,
    // where a second click clears the choice. The order below is still a bar.
    ClickMiddle(w.outletTypes[0]);
    ClickMiddle(w.acceptButton);
    const CCateringSite& site = Works().catering.sites[3];
    EXPECT_EQ(site.kind, uint32_t{kOutletBar});
    EXPECT_EQ(site.ready, 0);
    EXPECT_EQ(site.weeksLeft, 1u);
    // The catering order is the plain site number without a base, so site 0 is also a valid order
    // and differs from kNoOrder.
    EXPECT_EQ(Works().cateringOrder, 3);
    EXPECT_FALSE(w.acceptButton.Enabled());
    for (const CPxlButtonControl& b : w.outletTypes)
        EXPECT_FALSE(b.Enabled());
    for (uint32_t k = 0; k < kCateringSites; ++k)
        EXPECT_FALSE(w.optionButtons[k].Enabled()) << k;
    // The bar's price counts in the total.
    EXPECT_EQ(Text(w.costBox.total), Millions(1000000.0));

    // Built again: the site under construction checked, with its bar, and nothing to choose.
    ClickMiddle(w.listButtons[0]);
    ClickMiddle(w.listButtons[Window::kCateringEntry]);
    EXPECT_TRUE(w.optionButtons[3].Checked());
    EXPECT_EQ(w.optionButtons[3].Image(0), &w.outletMarkers[0]);
    for (const CPxlButtonControl& b : w.outletTypes)
        EXPECT_FALSE(b.Enabled());
    for (uint32_t k = 0; k < kCateringSites; ++k)
        EXPECT_FALSE(w.optionButtons[k].Enabled()) << k;

    // An order the table refuses (the ground shrank since the plan was drawn) leaves no pending slot.
    Works().catering.Reset();
    Works().cateringOrder = kNoOrder;
    Window& again = Improve(Open());
    ClickMiddle(again.pageButtonControls[Window::kServicesPage]);
    ClickMiddle(again.listButtons[Window::kCateringEntry]);
    ClickMiddle(again.optionButtons[12]);
    // Site 12 was open when the plan was drawn at 20,000 places. Shrinking the ground after the
    // choice shows that accepting checks the size again instead of relying on the enabled button.
    Works().capacity = 10000;
    ClickMiddle(again.acceptButton);
    EXPECT_EQ(Works().cateringOrder, kNoOrder);
    EXPECT_EQ(Works().catering.sites[12].kind, uint32_t{kOutletNone});
    // The refusal keeps the choice open: the button remains enabled, whereas a successful order
    // disables it.
    EXPECT_TRUE(again.acceptButton.Enabled());
}

TEST_F(ImproveWindowTest, AFloorChosenInTheWindowIsBuiltOverTheNextSevenWeeks)
{
    // One floor is built, so index 1 is next, and its button is 4 x 3 + 1 = 13.
    Works().carParks[3] = 1;
    FromTheMenu([&](CGroundScreen& s) {
        Window& w = Improve(s);
        ClickMiddle(w.pageButtonControls[Window::kParkingPage]);
        ClickMiddle(w.listButtons[4 * 3 + 1]);
    });
    EXPECT_EQ(Works().parkingOrder, kParkingOrderBase + 4 * 3 + 1);

    // The Saturday starts the works; seven more Saturdays pay and finish them.
    gWeekCounter = 1;
    club->BookWeeklyFinances();
    ASSERT_EQ(Works().underWay[kUnderWayParking], 1);
    // The Saturday that starts the works does not count as a week of building, so all seven are
    // still left.
    EXPECT_EQ(Works().parkingWork.weeksLeft, 7u);
    EXPECT_FLOAT_EQ(Works().parkingWork.weeklyCost, 500000000.0f / 7);
    CGroundScreen& s = Open();
    ClickMiddle(s.buttons[CGroundScreen::kWork]);
    ASSERT_NE(dynamic_cast<CGroundWorksWindow*>(s.subWindow), nullptr);
    const std::vector<CWorksRow> rows = WorksRows(Works());
    ASSERT_EQ(rows.size(), 1u);
    // The weekly cost is held in single precision. The expected amount begins with the same
    // rounded float before multiplying in double, since plain 500,000,000 could differ by more
    // than the comparison allows.
    EXPECT_DOUBLE_EQ(rows[0].amount, double{500000000.0f / 7} * 7);
    EXPECT_EQ(rows[0].weeks, "7");

    // Weeks 2 to 7 are six Saturdays, one short of the end. The floor count and the order must not
    // change before the last one.
    for (uint32_t week = 2; week <= 7; ++week) {
        gWeekCounter = week;
        club->BookWeeklyFinances();
    }
    EXPECT_EQ(Works().carParks[3], 1u);
    EXPECT_EQ(Works().parkingOrder, kParkingOrderBase + 4 * 3 + 1);
    // The seventh Saturday after the start adds the floor, clears the order and lowers the flag
    // together, so the car park can take a new order.
    gWeekCounter = 8;
    club->BookWeeklyFinances();
    EXPECT_EQ(Works().carParks[3], 2u);
    EXPECT_EQ(Works().parkingOrder, kNoOrder);
    EXPECT_EQ(Works().underWay[kUnderWayParking], 0);
}

} // namespace
