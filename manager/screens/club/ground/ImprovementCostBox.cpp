/*
 * Fills a strip with the price and duration of the choice on the shown page and with the sum over
 * all pages. Create places the labels from one of two tables and ends in Refresh, which can be
 * called again after a choice changes. Refresh reads the pending order that belongs to the
 * window's current page, turns its code into a price and weeks, and stores the price in the
 * window's pageCosts. The total is added up from that shared array plus the ordered catering site,
 * so it carries the prices of pages shown before.
 */
#include <cstdio>

#include "manager/club/Catering.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/club/ground/GroundStyle.h"
#include "manager/screens/club/ground/ImproveWindow.h"

namespace {


const CColor kHeaderColour(17, 178, 187);
const CColor kValueColour(165, 223, 255);
const CColor kPlainValueColour(0, 14, 69);

// One label of the box: the member, its rectangle in the box, text, colour and style.
struct LabelPlace {
    // A pointer to member lets a table name a label before any box exists; Create binds it to the
    // object with this->*.
    CPxlStaticControl CImprovementCostBox::* label;
    CRectangulo rect;
    const char* text;
    CColor colour;
    uint32_t style;
    // Rows that give no margin get 0.
    int margin = 0;
};

const LabelPlace kWithSpaces[] = {
    {&CImprovementCostBox::spacesHeader, CRectangulo(25, 0, 113, 13), "SPACES", kHeaderColour, 0x800},
    {&CImprovementCostBox::priceHeader, CRectangulo(118, 0, 206, 13), "PRICE", kHeaderColour, 0x800},
    {&CImprovementCostBox::weeksHeader, CRectangulo(210, 0, 298, 13), "WEEKS", kHeaderColour, 0x800},
    {&CImprovementCostBox::spaces, CRectangulo(25, 19, 113, 32), "", kValueColour, 0x800},
    {&CImprovementCostBox::price, CRectangulo(118, 19, 206, 32), "", kValueColour, 0x800},
    {&CImprovementCostBox::weeks, CRectangulo(210, 19, 298, 32), "", kValueColour, 0x800},
    {&CImprovementCostBox::totalHeader, CRectangulo(20, 38, 180, 54), "TOTAL IMPROVEMENTS", kWhite, 0x820},
    {&CImprovementCostBox::total, CRectangulo(200, 38, 300, 54), "", kWhite, 0x800},
};
// The two spaces labels are not placed by this table, which is why SetSpaces tests Created before
// it writes.
const LabelPlace kWithoutSpaces[] = {
    {&CImprovementCostBox::priceHeader, CRectangulo(23, 0, 101, 13), "PRICE:", kBlack, 0x840},
    {&CImprovementCostBox::weeksHeader, CRectangulo(23, 16, 101, 29), "WEEKS:", kBlack, 0x840},
    // The values start where their headers end: a little air between.
    {&CImprovementCostBox::price, CRectangulo(98, 0, 202, 13), "", kPlainValueColour, 0x820, 6},
    {&CImprovementCostBox::weeks, CRectangulo(98, 16, 202, 29), "", kPlainValueColour, 0x820, 6},
    {&CImprovementCostBox::totalHeader, CRectangulo(20, 32, 180, 48), "TOTAL IMPROVEMENTS", kWhite, 0x820},
    {&CImprovementCostBox::total, CRectangulo(200, 32, 300, 48), "", kWhite, 0x800},
};

// What a pending choice costs and takes; nothing for no choice or one the
// tables do not hold.
struct Terms {
    double price = 0;
    uint32_t weeks = 0;
};

// The meaning of the number depends on optStadiumWorks: an enlargement's order base plus its row,
// or a section code as packed by StandWorkCode. Negative values are no order in either coding.
Terms StandTerms(int32_t choice)
{
    if (choice < 0)
        return {};
    if (!optStadiumWorks) {
        const int32_t n = choice - kExpansionOrderBase;
        if (n < 0 || n >= 3)
            return {};
        return {kExpansions[n].cost, kExpansions[n].weeks};
    }
    const CStandWork w = DecodeStandWork(choice);
    // Tier and class are checked before the cost functions are asked, so a code outside the ground
    // yields empty terms.
    if (w.tier >= kStands || w.category >= kSeatCategories)
        return {};
    return {SectionWorkCost(w.side, w.sideOrCorner, w.category), SectionWorkWeeks(w.side, w.sideOrCorner, w.category)};
}

// An option control id of equipment or services: its item and option.
Terms OptionTerms(uint32_t set, int32_t id, int32_t base, int32_t items)
{
    // Each item owns four consecutive ids: base + 9 is item 2, option 1. The lower bound is tested
    // first because division rounds toward zero, so base - 1 would otherwise pass as item 0.
    if (id < base || (id - base) / 4 >= items)
        return {};
    const CWorksTerms t =
        WorksCostAndWeeks(set, static_cast<uint32_t>((id - base) / 4), static_cast<uint32_t>((id - base) % 4));
    return {t.cost, t.weeks};
}

} // namespace

int CImprovementCostBox::Create(CGroundImproveWindow* parent, bool showSpaces)
{
    // Set before anything else, since the Refresh at the end reads the page and the works through
    // it.
    window = parent;
    // Both forms end at 512, the foot of the window; the one with spaces is 8 pixels taller.
    const CRectangulo rect = showSpaces ? CRectangulo(0, 440, 309, 512) : CRectangulo(0, 448, 309, 512);
    const int made = CPxlWindow::Create(parent, rect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    if (!made)
        return made;
    SetFont("helncb12");
    const auto place = [this](const LabelPlace& p) {
        CPxlStaticControl& label = this->*p.label;
        label.Create(this, p.rect, p.text, p.style, 0, p.colour, CColor(kNoColour));
        label.SetFont("helncb12");
        label.SetMargin(p.margin);
    };
    if (showSpaces)
        for (const LabelPlace& p : kWithSpaces)
            place(p);
    else
        for (const LabelPlace& p : kWithoutSpaces)
            place(p);
    // Clear empties the value labels, and Refresh then shows an order that was already pending
    // when the box was made.
    Clear();
    Refresh();
    return made;
}

void CImprovementCostBox::Clear()
{
    SetPrice(0);
    SetWeeks(0);
    SetSpaces(0);
}

void CImprovementCostBox::SetPrice(float pesetas)
{
    char text[kFormatBufferSize];
    // A price of 0 is shown as an empty label, not as a zero amount.
    if (price.Created())
        price.SetText(pesetas == 0.0f ? "" : FormatMoneyMillions(text, pesetas), false);
}

void CImprovementCostBox::SetWeeks(uint32_t n)
{
    // Starts empty, so 0 weeks clears the label; 1 gives "1 WEEK" and 4 gives "4 WEEKS".
    char text[kFormatBufferSize] = "";
    if (n != 0)
        std::snprintf(text, sizeof text, "%u %s", n, n == 1 ? "WEEK" : "WEEKS");
    if (weeks.Created())
        weeks.SetText(text, false);
}

void CImprovementCostBox::SetSpaces(uint32_t n)
{
    char text[kFormatBufferSize] = "";
    if (n != 0)
        std::snprintf(text, sizeof text, "%u SPACES", n);
    if (spaces.Created())
        spaces.SetText(text, false);
}

void CImprovementCostBox::Refresh()
{
    // Click handlers may call this at a time when the box is not created. The page test also
    // protects the index into pageCosts on the next lines.
    if (!Created() || !window || !window->works || window->page >= CGroundImproveWindow::kPages)
        return;
    const CStadiumWorks& w = *window->works;
    uint32_t& pageCost = window->pageCosts[window->page];
    Terms terms;
    uint32_t floorSpaces = 0;
    // Set when the terms shown are those of an outlet type that is merely being looked at, so they
    // must not be stored as the page's cost.
    bool keepPageCost = false;
    switch (window->page) {
    case CGroundImproveWindow::kStandsPage: terms = StandTerms(w.seatingOrder); break;
    case CGroundImproveWindow::kParkingPage:
        if (w.parkingOrder != kNoOrder) {
            const CWorksTerms t = WorksCostAndWeeks(kWorksParking, 0, 0);
            terms = {t.cost, t.weeks};
            floorSpaces = kParkingFloorSpaces;
        }
        break;
    case CGroundImproveWindow::kEquipmentPage:
        terms = OptionTerms(kWorksFacilities, w.facilitiesOrder, kFacilitiesOrderBase, 6);
        break;
    // The page was checked above, so only the services page is left for this case.
    default:
        if (window->selected == CGroundImproveWindow::kCateringEntry) {
            // The outlet type chosen on the page, ordered or not.
            const COutletTerms t = OutletBuildTerms(window->chosenOutletType + 1);
            terms = {t.cost, t.weeks};
            keepPageCost = true;
        } else {
            terms = OptionTerms(kWorksExtras, w.extrasOrder, kExtrasOrderBase, 4);
        }
        break;
    }
    // Catering leaves the stored cost of the other services as it was; any other case overwrites
    // it, with 0 once the order is withdrawn.
    if (!keepPageCost)
        pageCost = static_cast<uint32_t>(terms.price);
    SetPrice(static_cast<float>(terms.price));
    SetWeeks(terms.weeks);
    SetSpaces(floorSpaces);

    // Past 32 bits: the dearest enlargement and a car park floor already are.
    uint64_t sum = 0;
    for (uint32_t c : window->pageCosts)
        sum += c;
    // The order is an index into the catering sites and is checked at both ends before use. Its
    // cost is added here because the catering entry is kept out of pageCosts, so nothing counts
    // twice.
    if (w.cateringOrder >= 0 && w.cateringOrder < static_cast<int32_t>(kCateringSites))
        sum += static_cast<uint64_t>(w.catering.sites[w.cateringOrder].buildCost);
    char text[kFormatBufferSize];
    // Needs no Created test of its own: both tables place this label, and Refresh has returned
    // already if the box does not exist.
    total.SetText(FormatMoneyMillions(text, static_cast<double>(sum)), false);
}
