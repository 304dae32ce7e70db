// The parking, equipment and services pages of the remodelling window, with
// the level panels and the catering plan.
#include <cstdio>
#include <iterator>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Format.h"
#include "manager/screens/club/ground/GroundStyle.h"
#include "manager/screens/club/ground/ImproveWindow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

using namespace ground;

const CColor kNone(kNoColour);

// ---- parking ----

// Floor f of car park k (South-East, South-West, North-East, North-West).
const CPunto kFloorPlaces[kCarParks][4] = {
    {CPunto(65, 224), CPunto(70, 197), CPunto(84, 173), CPunto(109, 156)},
    {CPunto(233, 224), CPunto(227, 197), CPunto(213, 173), CPunto(188, 156)},
    {CPunto(65, 318), CPunto(70, 344), CPunto(84, 368), CPunto(109, 385)},
    {CPunto(233, 318), CPunto(227, 344), CPunto(213, 368), CPunto(188, 385)},
};
// Where each floor's number stands, in the size of the floor mark.
const CPunto kFloorNumbers[kCarParks][4] = {
    {CPunto(44, 222), CPunto(50, 194), CPunto(62, 169), CPunto(87, 153)},
    {CPunto(252, 222), CPunto(246, 194), CPunto(232, 169), CPunto(206, 153)},
    {CPunto(44, 320), CPunto(50, 348), CPunto(62, 374), CPunto(87, 393)},
    {CPunto(252, 320), CPunto(246, 348), CPunto(232, 374), CPunto(206, 393)},
};
// The two southern car parks lie on the light half of the plan.
constexpr bool kDarkNumbers[kCarParks] = {true, true, false, false};
// Numbers stand left of the floors in car parks 0 and 2 and right of them in 1 and 3 (x 44 against
// 65, 252 against 233), so the alignment draws each number towards its floor.
constexpr uint32_t kNumberAlignment[kCarParks] = {kRight, kLeft, kRight, kLeft};

struct ParkingLabel {
    const char* text;
    CRectangulo rect;
    bool dark;
    // Passed to AddStyle before the text and to RemoveStyle after it, so one label's alignment
    // does not carry over to the next.
    uint32_t alignment; // 0 centred
};
// Drawn from first to last and never indexed by car park, so the order here is free, unlike in the
// tables above.
const ParkingLabel kParkingLabels[] = {
    {"SOUTH-EAST", CRectangulo(15, 150, 95, 164), true, kLeft},
    {"NORTH-EAST", CRectangulo(15, 396, 95, 410), false, kLeft},
    {"NORTH-WEST", CRectangulo(220, 396, 300, 410), false, kRight},
    {"SOUTH-WEST", CRectangulo(220, 150, 300, 164), true, kRight},
    {"Level", CRectangulo(250, 234, 290, 252), true, 0},
    {"Level", CRectangulo(24, 234, 64, 252), true, 0},
    {"Level", CRectangulo(24, 305, 64, 323), false, 0},
    {"Level", CRectangulo(250, 305, 290, 323), false, 0},
};

// The values index the floors pictures, so their order must match the order in which those
// pictures are stored.
enum : uint32_t { kBuilt, kFloorUnderWorks, kEmpty };

// The look of floor f of a car park whose state is v: 0-4 floors built, or
// 5-8 the floor v - 5 under works with those below it built.
uint32_t FloorLook(uint32_t v, uint32_t f)
{
    // State 2 shows floors 0 and 1 built and the rest empty. State 7 shows the same two built,
    // floor 2 under works and floor 3 empty.
    if (v <= 4)
        return f < v ? kBuilt : kEmpty;
    const uint32_t working = v - 5;
    return f < working ? kBuilt : f == working ? kFloorUnderWorks : kEmpty;
}

// ---- equipment and services ----

const char* const kEquipmentNames[6] = {"FLOODLIGHTS",    "UNDER-SOIL HEATING",    "CHANGING ROOMS",
                                        "SCOREBOARD",     "ACCESS TO THE STADIUM", "WHEELCHAIR ACCESS"};
// Catering keeps its place here although ServiceLevelText has no row for it, which is why the
// toilets are item 3 but use text row 2.
const char* const kServiceNames[4] = {"MEDICAL EQUIPMENT", "CLUB SHOP", "CATERING", "TOILETS"};

// An item of a level panel: its options, the row of its option texts, the
// set of its step marks and whether its options take the side mark.
struct LevelItem {
    // At most four: the option ids of neighbouring items lie 4 apart, and a row of texts has four
    // entries.
    uint32_t options;
    uint32_t textRow;
    uint32_t stepSet;
    bool sideMark;
};
// Text row and step set equal the item number for equipment; they are separate fields because for
// services they differ.
constexpr LevelItem kEquipmentItems[6] = {{4, 0, 0, false}, {2, 1, 1, false}, {3, 2, 2, false},
                                          {3, 3, 3, false}, {3, 4, 4, false}, {4, 5, 5, false}};
// Catering (item 2) has its own page.
constexpr LevelItem kServiceItems[4] = {{3, 0, 0, false}, {4, 1, 1, true}, {0, 0, 0, false}, {4, 2, 2, false}};

// Lists the levels in the order of kEquipmentNames; an item past the end counts as level 0.
uint32_t EquipmentLevel(const CStadiumWorks& w, uint32_t item)
{
    const uint32_t levels[6] = {w.floodlights,  w.underSoilHeating, w.changingRooms,
                                w.scoreboard,   w.stadiumAccess,    w.wheelchairAccess};
    return item < 6 ? levels[item] : 0;
}

// The 0 holds catering's place so that the toilets stay at index 3.
uint32_t ServiceLevel(const CStadiumWorks& w, uint32_t item)
{
    const uint32_t levels[4] = {w.sickroom, w.clubShop, 0, w.toilets};
    return item < 4 ? levels[item] : 0;
}

// ---- catering ----

const CPunto kSlotPlaces[kCateringSites] = {
    CPunto(126, 365), CPunto(166, 338), CPunto(204, 333), CPunto(241, 338), CPunto(280, 365), CPunto(280, 396),
    CPunto(241, 422), CPunto(204, 427), CPunto(166, 422), CPunto(126, 396), CPunto(135, 380), CPunto(178, 344),
    CPunto(229, 344), CPunto(271, 380), CPunto(229, 416), CPunto(178, 416), CPunto(152, 380), CPunto(190, 351),
    CPunto(216, 351), CPunto(254, 380), CPunto(216, 409), CPunto(190, 409)};

// The outlet types by the window's chosen type 0-2: the outlet kind is the
// type + 1 (bar, cafe, restaurant).
struct OutletTypePlace {
    const char* text;
    CRectangulo rect;
    uint32_t style;
};
// The position in this table is the outlet type and is added to kFirstOutletTypeId for the
// button's id, so reordering the entries would order a different outlet from the one named.
const OutletTypePlace kOutletTypes[3] = {
    {"BARS", CRectangulo(56, 350, 126, 362), 0x30820},
    {"CAFES", CRectangulo(44, 371, 114, 383), 0x20820},
    {"RESTAURANTS", CRectangulo(41, 394, 121, 406), 0x20820},
};

} // namespace

// ---- parking -------------------------------------------------------------------------------

void CGroundImproveWindow::BuildParkingPage()
{
    const bool running = works->underWay[kUnderWayParking] != 0;
    // Order codes run in fours, one group for each car park, so the division gives the car park: a
    // code 6 above the base belongs to car park 1. With nothing running, -1 matches no car park.
    const int32_t working = running ? (works->parkingOrder - kParkingOrderBase) / 4 : -1;
    for (uint32_t k = 0; k < kCarParks; ++k) {
        // The cap keeps a floor count above 4 from being read by FloorLook as a floor under works.
        const uint32_t built = works->carParks[k] < 4 ? works->carParks[k] : 4;
        // Two floors built with the third running give 2 + 5 = 7. A full car park keeps 4, as it
        // has no floor left to show under works.
        const uint32_t v = static_cast<int32_t>(k) == working && built < 4 ? built + 5 : built;
        for (uint32_t f = 0; f < 4; ++f) {
            // Index and control id use the same 4 * k + f, which lets ClickParkingFloor get from
            // an id back to its button.
            CPxlButtonControl& b = listButtons[4 * k + f];
            const CPunto& at = kFloorPlaces[k][f];
            b.Create(&pageContainer, PlaceOf(at.x, at.y, floorMask), "", 0x10800, kFirstFloorId + 4 * k + f, kNone,
                     kNone);
            b.SetImage(floors[kFloorUnderWorks], floorMask, 2, 0, 50, 0);
            b.SetImage(floors[FloorLook(v, f)], floorMask, 0, 0, 50, 0);
            b.SetColorCheckedTx(kWhite, kNone);
            // Each floor starts disabled; the test after this loop enables the one that may be
            // ordered.
            b.Enable(false, true);
        }
        // Floors are built from the bottom up, so with two built the button at index 2 is the one
        // enabled. A full car park offers none, and running parking works lock all four car parks.
        if (v < 4 && !running)
            listButtons[4 * k + v].Enable(true, true);
    }
    // Restores the check from the stored order, so a choice made earlier is shown again when the
    // page is rebuilt.
    for (uint32_t i = 0; i < 4 * kCarParks; ++i)
        if (static_cast<int32_t>(listButtons[i].CtlId()) == works->parkingOrder)
            listButtons[i].SetCheck(true);
    costBox.Create(this, true);
}

void CGroundImproveWindow::PaintParkingPage(CPxlDrawContext& ctx)
{
    for (const ParkingLabel& l : kParkingLabels) {
        ctx.SetColorFG(l.dark ? kBlack : kWhite);
        ctx.AddStyle(l.alignment);
        ctx.Text(l.text, l.rect, kOpaque, 0);
        ctx.RemoveStyle(l.alignment);
    }
    char text[kFormatBufferSize];
    for (uint32_t k = 0; k < kCarParks; ++k)
        for (uint32_t f = 0; f < 4; ++f) {
            const CPunto& at = kFloorNumbers[k][f];
            // The mark is blended before the number is written, because both share the same place
            // and the number has to end up on top.
            if (works && works->parkingOrder == static_cast<int32_t>(kFirstFloorId + 4 * k + f))
                BlendPicture(ctx, floorMark, floorMarkMask, at.x, at.y);
            ctx.SetColorFG(kDarkNumbers[k] ? kBlack : kWhite);
            ctx.AddStyle(kNumberAlignment[k]);
            // Floors count from 0 in the code and from 1 on the plan.
            ctx.Text(UIntToText(text, f + 1), PlaceOf(at.x, at.y, floorMark), kOpaque, 0);
            ctx.RemoveStyle(kNumberAlignment[k]);
        }
}

// Works as a toggle: clicking the ordered floor again withdraws the order, and clicking another
// floor replaces it, so there is at most one parking order. The id must not be below
// kFirstFloorId, since the difference indexes listButtons.
void CGroundImproveWindow::ClickParkingFloor(uint32_t id)
{
    if (page != kParkingPage || id >= kFirstFloorId + 4 * kCarParks)
        return;
    // Up to four floors can be enabled, one in each car park, so the others have to be cleared by
    // hand. Disabled buttons keep the state they have.
    for (uint32_t i = 0; i < 4 * kCarParks; ++i)
        if (listButtons[i].Enabled())
            listButtons[i].SetCheck(false);
    const int32_t code = static_cast<int32_t>(id);
    works->parkingOrder = works->parkingOrder == code ? kNoOrder : code;
    if (works->parkingOrder != kNoOrder)
        listButtons[id - kFirstFloorId].SetCheck(true);
    RefreshCostBox();
    // The mark behind the floor's number is painted by PaintParkingPage from the order just
    // changed, so the page has to be drawn again.
    Invalidate(false);
}

// ---- equipment and services ----------------------------------------------------------------

void CGroundImproveWindow::BuildEquipmentPage() { BuildItemsPage(true); }

void CGroundImproveWindow::BuildServicesPage() { BuildItemsPage(false); }

void CGroundImproveWindow::BuildItemsPage(bool equipment)
{
    // Equipment and services share this member, so it is reset before BuildLevelPanel reads it;
    // otherwise the panel could open on the item chosen on the other page while the list has its
    // first entry checked.
    selected = 0;
    const uint32_t items = equipment ? 6 : 4;
    for (uint32_t i = 0; i < items; ++i)
        MakeMarkButton(listButtons[i], pageContainer, CPunto(9, 174 + 18 * static_cast<int>(i)),
                       equipment ? kEquipmentNames[i] : kServiceNames[i], i == 0 ? 0x30820 : 0x20820,
                       (equipment ? kFirstEquipmentId : kFirstServiceId) + i, itemMark, itemMarkMask, 5);
    listButtons[0].SetCheck(true);
    BuildLevelPanel(equipment);
}

void CGroundImproveWindow::BuildEquipmentPanel() { BuildLevelPanel(true); }

void CGroundImproveWindow::BuildServicesPanel() { BuildLevelPanel(false); }

// Rebuilds the whole right-hand panel for the selected item, both when a page opens and at each
// click in its list. Reads the stored level and order and changes neither.
void CGroundImproveWindow::BuildLevelPanel(bool equipment)
{
    const uint32_t items = equipment ? 6 : 4;
    // An index past the page's list falls back to the first item, keeping the name and icon
    // lookups in range.
    const uint32_t item = selected < items ? selected : 0;
    // Must come first, as the label, picture and buttons below are created as children of this
    // panel.
    NewPanel();
    nameLabel.Create(&panel, CRectangulo(134, 314, 294, 326), equipment ? kEquipmentNames[item] : kServiceNames[item],
                     0x840, 0, kBlack, kNone);
    nameLabel.SetFont("helncb12");
    nameLabel.SetMargin(0);
    CPxlSurface& icon = equipment ? equipmentIcons[item] : serviceIcons[item];
    itemPicture.Create(&panel, PlaceOf(87, 292, iconMask), "", 0x800, 0, kNone, kNone);
    itemPicture.SetImage(icon, iconMask, 0, 0, 50, 0);

    if (!equipment && item == kCateringEntry) {
        BuildCateringPanel();
    } else {
        if (equipment)
            costBox.Create(this, false);
        const LevelItem& row = equipment ? kEquipmentItems[item] : kServiceItems[item];
        const uint32_t level = equipment ? EquipmentLevel(*works, item) : ServiceLevel(*works, item);
        // Equipment and services each have their own running flag, so works on one do not lock the
        // options of the other.
        const bool running = works->underWay[equipment ? kUnderWayFacilities : kUnderWayExtras] != 0;
        const int32_t pending = equipment ? works->facilitiesOrder : works->extrasOrder;
        // Each item owns four consecutive ids: option 1 of item 3 is 13 above the first. The
        // stored order is this same id, so it can be compared directly with pending.
        const uint32_t firstId = (equipment ? kFirstEquipmentOptionId : kFirstServiceOptionId) + 4 * item;
        CPxlSurface& mark = row.sideMark ? sideMark : tierMark;
        CPxlSurface& markMask = row.sideMark ? sideMarkMask : tierMarkMask;
        for (uint32_t i = 0; i < row.options; ++i) {
            CPxlButtonControl& b = optionButtons[i];
            const COptionPlace& place = kImproveOptionPlaces[i];
            const char* text =
                equipment ? EquipmentLevelText(row.textRow, i) : ServiceLevelText(row.textRow, i);
            MakeMarkButton(b, panel, CPunto(place.buttonX, place.buttonY), text, i == 0 ? 0x70820 : 0x60820, firstId + i, mark, markMask,
                           2);
            stepMarks[i].Create(&panel, PlaceOf(place.markX, place.markY, stepMask), "", 0x810, firstId + i,
                                kNone, kNone);
            // Shows an order already stored. The check is separate from enabling, so it also stays
            // visible while the works run and the options are locked.
            if (pending == static_cast<int32_t>(firstId + i))
                b.SetCheck(true);
            // Built, the next level, or not yet reachable.
            const uint32_t step = i == level + 1 ? 1 : i > level + 1 ? 2 : 0;
            // At level 1 with four options, options 0 and 1 get picture 0, option 2 gets picture 1
            // and option 3 gets picture 2.
            CPxlSurface& stepPicture =
                equipment ? equipmentSteps[row.stepSet][step] : serviceSteps[row.stepSet][step];
            stepMarks[i].SetImage(stepPicture, stepMask, 0, 0, 50, 0);
            b.Enable(false, true);
            // Levels can only be raised one at a time, so a single option is enabled. At the top
            // level no option equals level + 1 and all stay disabled.
            if (!running && i == level + 1)
                b.Enable(true, true);
        }
    }
    if (!equipment)
        costBox.Create(this, false);
    BringListToTop(items);
}

void CGroundImproveWindow::ClickEquipmentItem(uint32_t id)
{
    if (page != kEquipmentPage || id >= kFirstEquipmentId + 6)
        return;
    // Set before the rebuild, since the panel takes its item from this member.
    selected = id - kFirstEquipmentId;
    BuildEquipmentPanel();
    Invalidate(false);
}

void CGroundImproveWindow::ClickServiceItem(uint32_t id)
{
    if (page != kServicesPage || id >= kFirstServiceId + 4)
        return;
    selected = id - kFirstServiceId;
    BuildServicesPanel();
    Invalidate(false);
}

// Stores the option's id as the facilities order, or clears the order when the same option is
// clicked twice. BuildLevelPanel later finds the option again through this id.
void CGroundImproveWindow::ClickEquipmentOption(uint32_t id)
{
    if (page != kEquipmentPage)
        return;
    const int32_t code = static_cast<int32_t>(id);
    works->facilitiesOrder = works->facilitiesOrder == code ? kNoOrder : code;
    RefreshCostBox();
}

// The same toggle for services, kept in extrasOrder so that an equipment order and a service order
// can stand side by side.
void CGroundImproveWindow::ClickServiceOption(uint32_t id)
{
    if (page != kServicesPage)
        return;
    const int32_t code = static_cast<int32_t>(id);
    works->extrasOrder = works->extrasOrder == code ? kNoOrder : code;
    RefreshCostBox();
}

// ---- catering ------------------------------------------------------------------------------

void CGroundImproveWindow::BuildCateringPanel()
{
    // The choice starts from the order under way, or from kNoOrder when there is none.
    chosenSlot = works->cateringOrder;
    const bool pending = works->cateringOrder != kNoOrder;
    for (uint32_t k = 0; k < kCateringSites; ++k) {
        CPxlButtonControl& b = optionButtons[k];
        b.Create(&panel, PlaceOf(kSlotPlaces[k].x, kSlotPlaces[k].y, mouseRing), "", k == 0 ? 0x70800 : 0x60800,
                 kFirstSlotId + k, kNone, kNone);
        b.SetImage(mouseRing, mouseRingMask, 2, 0, 50, 0);
        b.Enable(false, true);
        // A site with an outlet shows the marker of its kind, with kind 1 at index 0, and stays
        // disabled. An empty site is tried with a bar, whatever type is chosen, and enabled if
        // CheckSite returns 0; BuildOutlet decides on the real type later.
        const uint32_t kind = works->catering.sites[k].kind;
        if (kind >= kOutletBar && kind <= kOutletRestaurant)
            b.SetImage(outletMarkers[kind - 1], outletMarkerMask, 0, 0, 50, 0);
        else if (!pending && works->catering.CheckSite(kOutletBar, static_cast<int32_t>(k), Places()) == 0)
            b.Enable(true, true);
        if (static_cast<int32_t>(k) == works->cateringOrder)
            b.SetCheck(true);
    }
    for (uint32_t t = 0; t < 3; ++t) {
        CPxlButtonControl& b = outletTypes[t];
        b.Create(&panel, kOutletTypes[t].rect, kOutletTypes[t].text, kOutletTypes[t].style, kFirstOutletTypeId + t,
                 kWhite, kNone);
        b.SetColorCheckedTx(CColor(255, 255, 0), kNone);
        b.SetFont("helncb12");
        b.SetMargin(0);
    }
    acceptButton.Create(&panel, PlaceOf(27, 408, buttonOff), "ACCEPT", 0x800, kAcceptId, kWhite, kNone);
    acceptButton.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
    HearOverPlate(acceptButton, buttonOffMask);
    acceptButton.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
    acceptButton.SetFont("helncb12");
    // The chosen type outlives a rebuild of the panel; anything beyond the three types returns to
    // 0 because it indexes outletTypes next.
    if (chosenOutletType > 2)
        chosenOutletType = 0;
    outletTypes[chosenOutletType].SetCheck(true);
    // Nothing can be accepted until ClickCateringSlot sees a checked slot.
    acceptButton.Enable(false, true);
    // While an outlet is on order its type can no longer be changed.
    if (pending)
        for (CPxlButtonControl& b : outletTypes)
            b.Enable(false, true);
    RefreshCostBox();
}

void CGroundImproveWindow::ClickCateringSlot(uint32_t id)
{
    if (page != kServicesPage || selected != kCateringEntry || id >= kFirstSlotId + kCateringSites)
        return;
    // Reads the check instead of toggling a stored code as the parking click does, so the button
    // must have changed its state before this runs.
    const bool chosen = optionButtons[id - kFirstSlotId].Checked();
    chosenSlot = chosen ? static_cast<int32_t>(id - kFirstSlotId) : kNoOrder;
    // Unchecking the slot also takes ACCEPT away again.
    acceptButton.EnableIfNecessary(chosen);
    RefreshCostBox();
}

void CGroundImproveWindow::ClickOutletType(uint32_t id)
{
    if (page != kServicesPage || selected != kCateringEntry || id >= kFirstOutletTypeId + 3)
        return;
    // Only remembers the type and updates the cost; nothing is ordered before ACCEPT.
    chosenOutletType = id - kFirstOutletTypeId;
    RefreshCostBox();
}

// Unlike the other pages, where a click just stores an order code, this places the order with the
// catering record at once. Type 2 is passed as kind 3, a restaurant. BuildOutlet comes last in the
// condition, so it runs only with a slot chosen and no order pending.
void CGroundImproveWindow::ClickAccept()
{
    if (page != kServicesPage || selected != kCateringEntry)
        return;
    // One outlet is built at a time; a refused order leaves no pending slot.
    if (chosenSlot >= 0 && works->cateringOrder == kNoOrder &&
        works->catering.BuildOutlet(chosenOutletType + 1, chosenSlot, Places(), 1) >= 0) {
        // Stored only after BuildOutlet has accepted, as a stored order blocks any further one.
        // The types, ACCEPT and the slots are then locked, matching what BuildCateringPanel shows
        // for a pending order.
        works->cateringOrder = chosenSlot;
        for (CPxlButtonControl& b : outletTypes)
            b.EnableIfNecessary(false);
        acceptButton.EnableIfNecessary(false);
        for (uint32_t k = 0; k < kCateringSites; ++k)
            optionButtons[k].EnableIfNecessary(false);
    }
    // Also reached after a refusal, when the slot and type remain selectable for another try.
    RefreshCostBox();
}
