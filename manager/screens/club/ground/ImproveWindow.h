#pragma once
#include <cstdint>

#include "manager/screens/club/ground/GroundWindows.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CGroundImproveWindow;

// The seat-class buttons with their state icons, and the level options of the
// equipment and services panels with their step marks, stand at these places.
struct COptionPlace {
    int buttonX, buttonY, markX, markY;
};
inline constexpr COptionPlace kImproveOptionPlaces[4] = {
    {104, 352, 83, 353}, {108, 372, 88, 378}, {126, 394, 106, 400}, {156, 414, 133, 417}};

// One of the three fixed enlargements (stadium works off): its mark while
// checked, then its seats, cost and weeks, grey while it cannot be chosen.
class CEnlargeOptionButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// The strip at the foot of the remodelling window: what the choice pending on
// the shown page costs and takes, and all pending improvements together.
class CImprovementCostBox : public CPxlWindow {
public:
    using CPxlWindow::Create;
    // Spaces are shown on the parking page only.
    int Create(CGroundImproveWindow* parent, bool showSpaces);
    void Clear();
    void SetPrice(float pesetas);
    void SetWeeks(uint32_t weeks);
    void SetSpaces(uint32_t spaces);
    // Recomputes the shown page's price, weeks, spaces and cost, and the total.
    void Refresh();

    CPxlStaticControl priceHeader, weeksHeader, spacesHeader, totalHeader;
    CPxlStaticControl price, weeks, spaces, total;
    CGroundImproveWindow* window = nullptr;
};

// IMPROVE: four pages (stands, parking, equipment, services) on which the
// manager picks the next job of works. A choice only becomes the club's
// pending choice; the weekly works step starts it. The controls notify the
// ground screen, whose handlers call the Click members below.
class CGroundImproveWindow : public CGroundSubWindow {
public:
    enum : uint32_t { kStandsPage, kParkingPage, kEquipmentPage, kServicesPage, kPages };
    enum : uint32_t {
        kFirstPageId = 50,
        kFirstEnlargeId = 111,
        kFirstFloorId = 141,
        kFirstEquipmentId = 161,
        kFirstServiceId = 191,
        kFirstTierId = 311,
        kFirstSideId = 317,
        kFirstClassId = 352,
        kFirstEquipmentOptionId = 451,
        kFirstServiceOptionId = 511,
        kFirstSlotId = 611,
        kFirstOutletTypeId = 633,
        kAcceptId = 637,
    };
    static constexpr uint32_t kCateringEntry = 2;
    static constexpr uint32_t kCapacityLimit = 150000;

    using CPxlWindow::Create;
    int Create(CPxlWindow* parent, CTeam* team);
    void PaintWindow(CPxlDrawContext& ctx) override;

    void BuildPage();
    void RefreshCostBox() { costBox.Refresh(); }

    // Stands with stadium works on: tiers, sides and seat classes.
    void BuildStandsPage();
    void BuildStandPanel();
    void SelectTier(uint32_t button);
    void UpdateStandPicture();
    void UpdateSeatClass(uint32_t seatClass);
    // The stand work code of a seat-class control; -1 past the four classes.
    int32_t StandWorkCode(uint32_t id) const;
    // Stands with stadium works off: the three enlargements.
    void BuildEnlargementPage();
    void BuildParkingPage();
    void PaintParkingPage(CPxlDrawContext& ctx);
    void BuildEquipmentPage();
    void BuildServicesPage();
    void BuildEquipmentPanel();
    void BuildServicesPanel();
    void BuildCateringPanel();

    // The handlers' work, by the clicked control's id.
    void ClickPage(uint32_t id);
    void ClickTierOrSide(uint32_t id);
    void ClickSeatClass(uint32_t id);
    void ClickEnlargeOption(uint32_t id);
    void ClickParkingFloor(uint32_t id);
    void ClickEquipmentItem(uint32_t id);
    void ClickEquipmentOption(uint32_t id);
    void ClickServiceItem(uint32_t id);
    void ClickServiceOption(uint32_t id);
    void ClickCateringSlot(uint32_t id);
    void ClickOutletType(uint32_t id);
    void ClickAccept();

    // The stadium's places: seats and standing.
    uint32_t Places() const;
    // A control at (x, y) in the size of a picture.
    static CRectangulo PlaceOf(int x, int y, const CPxlSurface& size);
    // The picture code of a section: 0 no stand, else its seat class + 1.
    static uint32_t PictureCode(uint32_t kind);

    CPxlSurface pageButtons[4], pageButtonMasks[4];
    CPxlSurface floors[3], floorMask; // built, under works or chosen, empty
    CPxlSurface itemMark, itemMarkMask, sideMark, sideMarkMask, tierMark, tierMarkMask;
    CPxlSurface enlargeMark, enlargeMarkMask;
    CPxlSurface equipmentBackdrop, cateringBackdrop;
    CPxlWindow pageContainer;
    CPxlWindow panel;
    CPxlButtonControl pageButtonControls[4];
    CPxlButtonControl listButtons[32];
    CPxlButtonControl optionButtons[32];
    CPxlButtonControl stepMarks[4];
    CPxlSurface equipmentIcons[6], serviceIcons[4], iconMask;
    CPxlSurface serviceSteps[3][3], equipmentSteps[6][3], stepMask;
    CPxlStaticControl nameLabel, itemPicture;
    CEnlargeOptionButton enlargeOptions[3];
    CPxlStaticControl standPictureWindow;
    CPxlSurface stadiumIcon;
    CPxlSurface classStates[3]; // available, under works, unavailable
    CPxlSurface standPicture, standPictureMask;
    CPxlSurface floorMark, floorMarkMask;
    CPxlButtonControl outletTypes[3];
    CPxlButtonControl acceptButton;
    CPxlSurface buttonOn, buttonOnMask, buttonOff, buttonOffMask;
    int32_t chosenSlot = -1;
    // Starts on the first outlet type, as the page would make of a value past them.
    uint32_t chosenOutletType = 0;
    CImprovementCostBox costBox;
    uint32_t page = kStandsPage;
    uint32_t selected = 0;
    uint32_t tier = 0;
    uint32_t side = 0;
    uint32_t standPictureCode = 0;
    bool sideMode = true;
    // Whole pesetas of each page's pending choice, as last shown.
    uint32_t pageCosts[kPages] = {};
    CPxlSurface mouseRing, mouseRingMask;
    CPxlSurface outletMarkers[3], outletMarkerMask; // bar, cafe, restaurant

private:
    void LoadPictures();
    void NewPanel();
    void BringListToTop(uint32_t count);
    // A button in black text whose checked look is the mark, in its size,
    // with white text.
    void MakeMarkButton(CPxlButtonControl& b, CPxlWindow& parent, CPunto at, const char* text, uint32_t style,
                        uint32_t id, CPxlSurface& mark, CPxlSurface& mask, int margin);
    void BuildItemsPage(bool equipment);
    void BuildLevelPanel(bool equipment);
    bool StandWorksRunning() const;
};
