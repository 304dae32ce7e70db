/*
 * Builds and runs a remodelling window of four pages, where a choice on the stands page is stored
 * in the club's works record as a pending order. Create loads the pictures first and then calls
 * BuildPage, which replaces the page container and hands over to the builder of the page in use.
 * Clicks arrive by control id; on the stands page they toggle the order in works, and the cost
 * strip and the buttons are then refreshed from it. That page has two forms, picked by
 * optStadiumWorks: tiers, sides and seat classes, or three fixed enlargements. Both write the same
 * seatingOrder field, each in its own coding.
 */
#include "manager/screens/club/ground/ImproveWindow.h"

#include <cstdio>
#include <iterator>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ground/GroundStyle.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

using namespace ground;

const CColor kImproveWindowNone(kNoColour);

struct PagePlace {
    int x, y;
    uint32_t style;
};
// Indexed by page number: entry i goes with pageButtons[i] and control id kFirstPageId + i, so the
// order has to follow the page enum. The four places form a grid of two by two.
constexpr PagePlace kPageButtons[CGroundImproveWindow::kPages] = {
    {24, 75, 0x70800}, {163, 75, 0x60800}, {24, 111, 0x60800}, {163, 111, 0x60800}};

// The tier buttons: a tier and, on odd buttons, its corners.
const char* const kTierNames[6] = {"1st Tier",         "1st Tier Corners", "2nd Tier",
                                   "2nd Tier Corners", "3rd Tier",         "3rd Tier Corners"};
// The index is also the section number inside a stand, since SelectTier reads sections[s] for side
// button s; reordering the names alone would mislabel the sections.
const char* const kSideNames[4] = {"North", "South", "East", "West"};
const char* const kClassNames[kSeatCategories] = {"Basic", "Normal", "Expensive", "Executive"};

// Indexes into classStates, so the order must match the one in which LoadPictures fills that
// array.
enum : int { kAvailable, kUnderWorks, kUnavailable };

// Top edges of the enlargement buttons, 93 pixels apart. Index i is also the row of kExpansions
// that the button offers.
constexpr int kEnlargeTops[3] = {188, 281, 374};

} // namespace

// ---- helpers shared by the pages -------------------------------------------------------------

CRectangulo CGroundImproveWindow::PlaceOf(int x, int y, const CPxlSurface& size)
{
    // The far edges are derived from the picture: a surface of 120 by 18 at (9, 146) gives (9,
    // 146, 129, 164).
    return CRectangulo(x, y, x + size.Width(), y + size.Height());
}

uint32_t CGroundImproveWindow::Places() const { return works ? works->capacity + works->additionalCapacity : 0; }

uint32_t CGroundImproveWindow::PictureCode(uint32_t kind)
{
    // Kinds 1 to 12 are built sections. 0 and anything above 12 yield 0, which UpdateSeatClass
    // takes as an empty section; the + 1 below keeps seat class 0 apart from that.
    if (kind == 0 || kind > 12)
        return 0;
    return CategoryOfKind(kind) + 1;
}

// Asked by both forms of the stands page; while it holds, neither offers a new choice.
bool CGroundImproveWindow::StandWorksRunning() const { return works && works->underWay[kUnderWaySeating]; }

void CGroundImproveWindow::NewPanel()
{
    // The panel starts at the container's origin and has its size, so controls placed in either
    // use the same coordinates.
    panel.Create(&pageContainer, CRectangulo(0, 0, 309, 512), "", 0x800, 0, kImproveWindowNone, kImproveWindowNone);
}

void CGroundImproveWindow::MakeMarkButton(CPxlButtonControl& b, CPxlWindow& parent, CPunto at, const char* text,
                                          uint32_t style, uint32_t id, CPxlSurface& mark, CPxlSurface& mask,
                                          int margin)
{
    // The button takes its size from the mark, so the mark has to be loaded before the button is
    // made.
    b.Create(&parent, PlaceOf(at.x, at.y, mark), text, style, id, kBlack, kImproveWindowNone);
    b.SetImage(mark, mask, 2, 0, 50, 0);
    b.SetFont("helncb12");
    b.SetMargin(margin);
    b.SetColorCheckedTx(kWhite, kImproveWindowNone);
}

void CGroundImproveWindow::BringListToTop(uint32_t count)
{
    // The count may not exceed the 32 entries of listButtons. Buttons are raised in turn, so a
    // later one ends above an earlier one.
    for (uint32_t i = 0; i < count; ++i)
        listButtons[i].MoveToTop(true);
}

// ---- the frame -----------------------------------------------------------------------------

int CGroundImproveWindow::Create(CPxlWindow* parent, CTeam* team)
{
    const int made = CreateFor(parent, team, CRectangulo(0, 57, 309, 569), 0x800);
    // Without a works record the window stays bare and the creation result is still returned,
    // because the stands builders read works without testing it.
    if (!made || !works)
        return made;
    page = kStandsPage;
    selected = 0;
    chosenSlot = -1;
    // The pictures come before BuildPage, since PlaceOf sizes the controls from them.
    LoadPictures();
    // Costs from an earlier opening must not enter the total. Refresh fills an entry when its page
    // is shown.
    for (uint32_t& c : pageCosts)
        c = 0;
    BuildPage();
    return made;
}

void CGroundImproveWindow::LoadPictures()
{
    // File numbers start at 1 and the arrays at 0, hence the + 1 in the numbered names. One mask
    // can serve several pictures: stepMask, for instance, also covers the seat-class states.
    char name[96];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof name, "Graficos\\estadio\\ingles\\mainb%d.bmp", i + 1);
        LoadPicture(pageButtons[i], name);
        std::snprintf(name, sizeof name, "Graficos\\estadio\\ingles\\mainb%d_alpha.bmp", i + 1);
        LoadMask(pageButtonMasks[i], name);
    }
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "Graficos\\estadio\\piso_%d.bmp", i + 1);
        LoadPicture(floors[i], name);
    }
    LoadMask(floorMask, "Graficos\\estadio\\piso_alpha.bmp");
    LoadPicture(itemMark, "Graficos\\estadio\\selec_bot.bmp");
    LoadMask(itemMarkMask, "Graficos\\estadio\\selec_bot_alpha.bmp");
    LoadPicture(sideMark, "Graficos\\estadio\\selec_bot2.bmp");
    LoadMask(sideMarkMask, "Graficos\\estadio\\selec_bot2_alpha.bmp");
    LoadPicture(tierMark, "Graficos\\estadio\\selec_bot3.bmp");
    LoadMask(tierMarkMask, "Graficos\\estadio\\selec_bot3_alpha.bmp");
    LoadPicture(enlargeMark, "Graficos\\estadio\\sel_gradas.bmp");
    LoadMask(enlargeMarkMask, "Graficos\\estadio\\sel_gradas_alpha.bmp");
    LoadPicture(equipmentBackdrop, "Graficos\\estadio\\remodelar_fondo5.jpg");
    LoadPicture(cateringBackdrop, "Graficos\\estadio\\remodelar_fondo4.jpg");
    LoadPicture(floorMark, "Graficos\\estadio\\sel_piso.bmp");
    LoadMask(floorMarkMask, "Graficos\\estadio\\sel_piso_alpha.bmp");
    for (int i = 0; i < 6; ++i) {
        std::snprintf(name, sizeof name, "Graficos\\estadio\\ico_equip%d.bmp", i + 1);
        LoadPicture(equipmentIcons[i], name);
    }
    LoadMask(iconMask, "Graficos\\estadio\\ico_alpha.bmp");
    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof name, "Graficos\\estadio\\ico_serv%d.bmp", i + 1);
        LoadPicture(serviceIcons[i], name);
    }
    LoadPicture(stadiumIcon, "Graficos\\estadio\\ico_estadio.bmp");
    // The same files as equipmentSteps[3], where e + 1 is 4 too; the seat classes use them as
    // their state icons.
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "Graficos\\estadio\\ico_eq4_pas%d.bmp", i + 1);
        LoadPicture(classStates[i], name);
    }
    // The first number is the service and the second the step: s = 1 with step = 2 loads
    // ico_serv2_pas3.bmp.
    for (int s = 0; s < 3; ++s)
        for (int step = 0; step < 3; ++step) {
            std::snprintf(name, sizeof name, "Graficos\\estadio\\ico_serv%d_pas%d.bmp", s + 1, step + 1);
            LoadPicture(serviceSteps[s][step], name);
        }
    for (int e = 0; e < 6; ++e)
        for (int step = 0; step < 3; ++step) {
            std::snprintf(name, sizeof name, "Graficos\\estadio\\ico_eq%d_pas%d.bmp", e + 1, step + 1);
            LoadPicture(equipmentSteps[e][step], name);
        }
    LoadMask(stepMask, "Graficos\\estadio\\ico_eq_alpha.bmp");
    LoadPicture(mouseRing, "Graficos\\estadio\\circ_mouse.bmp");
    LoadMask(mouseRingMask, "Graficos\\estadio\\circ_mouse_alpha.bmp");
    LoadPicture(outletMarkers[0], "Graficos\\estadio\\circ_bare.bmp");
    LoadPicture(outletMarkers[1], "Graficos\\estadio\\circ_cafe.bmp");
    LoadPicture(outletMarkers[2], "Graficos\\estadio\\circ_rest.bmp");
    LoadMask(outletMarkerMask, "Graficos\\estadio\\circ_alpha.bmp");
    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
}

void CGroundImproveWindow::BuildPage()
{
    if (pageContainer.Created())
        pageContainer.Close();
    pageContainer.Create(this, CRectangulo(0, 0, 309, 512), "", 0x800, 0, kImproveWindowNone, kImproveWindowNone);
    for (uint32_t i = 0; i < kPages; ++i) {
        const PagePlace& p = kPageButtons[i];
        pageButtonControls[i].Create(this, PlaceOf(p.x, p.y, pageButtons[i]), "", p.style, kFirstPageId + i,
                                     kImproveWindowNone, kImproveWindowNone);
    }
    if (page < kPages)
        pageButtonControls[page].SetCheck(true);
    // The container spans the whole window, page buttons included, so the buttons are raised above
    // it.
    for (uint32_t i = 0; i < kPages; ++i) {
        pageButtonControls[i].MoveToTop(true);
        pageButtonControls[i].SetImage(pageButtons[i], pageButtonMasks[i], 2, 0, 50, 0);
    }
    switch (page) {
    // The flag also decides which coding seatingOrder is read in, so this choice and the one in
    // StandTerms have to test the same option.
    case kStandsPage: optStadiumWorks ? BuildStandsPage() : BuildEnlargementPage(); break;
    case kParkingPage: BuildParkingPage(); break;
    case kEquipmentPage: BuildEquipmentPage(); break;
    case kServicesPage: BuildServicesPage(); break;
    default: break;
    }
}

void CGroundImproveWindow::PaintWindow(CPxlDrawContext& ctx)
{
    switch (page) {
    case kStandsPage:
        DrawBackground(*this, ctx);
        if (!optStadiumWorks) {
            ctx.SetFont("helneb9");
            ctx.SetColorFG(kWhite);
        }
        break;
    case kParkingPage:
        // A missing picture skips only this drawing; the rest of the page is still painted.
        if (CPxlSurface* picture = Image(1))
            ctx.DrawBitmap(CRectangulo(0, 0, picture->Width(), picture->Height()), *picture, CPunto(0, 0));
        PaintParkingPage(ctx);
        break;
    case kEquipmentPage:
    case kServicesPage:
        if (CPxlSurface* picture = Image(3))
            ctx.DrawBitmap(CRectangulo(0, 0, picture->Width(), picture->Height()), *picture, CPunto(0, 0));
        // The backdrops lie on top of the general picture, so they are drawn after it.
        if (page == kEquipmentPage && equipmentBackdrop.Created())
            ctx.DrawBitmap(PlaceOf(0, 173, equipmentBackdrop), equipmentBackdrop, CPunto(0, 0));
        // selected counts entries of the page in use and means something else on another page,
        // which is why the page is tested along with it.
        if (page == kServicesPage && selected == kCateringEntry && cateringBackdrop.Created())
            ctx.DrawBitmap(PlaceOf(0, 263, cateringBackdrop), cateringBackdrop, CPunto(0, 0));
        break;
    default: break;
    }
}

void CGroundImproveWindow::ClickPage(uint32_t id)
{
    // The cost box is a child of the window, not of pageContainer, so BuildPage would not close
    // it.
    costBox.Close();
    // Ids start at 50, so 52 gives page 2, the equipment. An id below 50 wraps to a huge number,
    // for which BuildPage checks no button and builds no content.
    page = id - kFirstPageId;
    BuildPage();
    Invalidate(false);
}

// ---- stands with stadium works on ----------------------------------------------------------

void CGroundImproveWindow::BuildStandsPage()
{
    NewPanel();
    selected = 0;
    for (uint32_t b = 0; b < 6; ++b) {
        // Rows are 18 pixels apart, with tops from 146 to 236, and the side buttons follow from
        // 259.
        MakeMarkButton(listButtons[b], pageContainer, CPunto(9, 146 + 18 * static_cast<int>(b)), kTierNames[b],
                       b == 0 ? 0x30820 : 0x20820, kFirstTierId + b, tierMark, tierMarkMask, 5);
        listButtons[b].Enable(false, true);
    }
    listButtons[0].SetCheck(true);
    // A tier's corners once four of its five sections stand; a tier once
    // the one below has a section.
    const uint32_t used[kStands] = {works->stands[0].CountSections(), works->stands[1].CountSections(),
                                    works->stands[2].CountSections()};
    // With 4, 1 and 0 sections standing, this opens the 1st tier, its corners, the 2nd tier and
    // the 3rd tier, but neither the 2nd nor the 3rd tier's corners.
    const bool open[6] = {true, used[0] > 3, used[0] >= 1, used[1] > 3, used[1] >= 1, used[2] > 3};
    for (uint32_t b = 0; b < 6; ++b)
        listButtons[b].EnableIfNecessary(open[b]);
    for (uint32_t s = 0; s < 4; ++s)
        MakeMarkButton(listButtons[6 + s], pageContainer, CPunto(9, 259 + 18 * static_cast<int>(s)), kSideNames[s],
                       s == 0 ? 0x30800 : 0x20800, kFirstSideId + s, sideMark, sideMarkMask, 2);
    listButtons[6].SetCheck(true);
    // Mode, tier and side must be set before the panel is built, as UpdateStandPicture picks the
    // section from them.
    sideMode = true;
    tier = 0;
    side = 0;
    standPictureCode = 0;
    BuildStandPanel();
}

void CGroundImproveWindow::BuildStandPanel()
{
    // The loop relies on Close taking the child off the panel, so that FirstChild moves on to the
    // next one.
    while (CPxlWindow* c = panel.FirstChild())
        c->Close();
    nameLabel.Create(&panel, CRectangulo(134, 314, 294, 326), selected < 6 ? kTierNames[selected] : "", 0x840, 0,
                     kBlack, kImproveWindowNone);
    nameLabel.SetFont("helncb12");
    nameLabel.SetMargin(0);
    itemPicture.Create(&panel, PlaceOf(87, 292, stadiumIcon), "", 0x800, 0, kImproveWindowNone, kImproveWindowNone);
    itemPicture.SetImage(stadiumIcon, iconMask, 0, 0, 50, 0);
    // The box hangs under the window, so the loop above does not reach it. Creating it also
    // refreshes its values.
    costBox.Create(this, false);
    standPictureWindow.Create(&panel, CRectangulo(166, 189, 295, 304), "", 0x800, 0, kImproveWindowNone, kImproveWindowNone);
    for (uint32_t c = 0; c < kSeatCategories; ++c) {
        const COptionPlace& p = kImproveOptionPlaces[c];
        CPxlButtonControl& b = optionButtons[c];
        MakeMarkButton(b, panel, CPunto(p.buttonX, p.buttonY), kClassNames[c], c == 0 ? 0x70820 : 0x60820,
                       kFirstClassId + c, sideMark, sideMarkMask, 2);
        // The icon carries the same id as its button, so ClickSeatClass derives the same seat
        // class from either.
        stepMarks[c].Create(&panel, PlaceOf(p.markX, p.markY, classStates[0]), "", 0x60810, kFirstClassId + c,
                            kImproveWindowNone, kImproveWindowNone);
        // After its icon: a dependent icon follows its button's state.
        b.Enable(false, true);
    }
    UpdateStandPicture();
}

void CGroundImproveWindow::SelectTier(uint32_t button)
{
    // Buttons come in pairs, a tier and then its corners: buttons 4 and 5 both give tier 2, the
    // 3rd.
    tier = button / 2;
    if (button % 2) {
        sideMode = false;
        // The corners are a single section per tier, so there is no side to pick. side keeps its
        // value meanwhile.
        for (uint32_t s = 0; s < 4; ++s)
            listButtons[6 + s].EnableIfNecessary(false);
        return;
    }
    sideMode = true;
    bool first = true;
    for (uint32_t s = 0; s < 4; ++s) {
        CPxlButtonControl& b = listButtons[6 + s];
        // A side of an upper tier can be chosen only if the same side of the tier beneath has a
        // section; the 1st tier needs nothing under it.
        const bool below = tier == 0 || works->stands[tier - 1].sections[s].kind != 0;
        b.EnableIfNecessary(below);
        // The first usable side becomes the chosen one: if only South and West stand below, side
        // becomes 1. On the 1st tier the earlier side is kept.
        if (below && first && tier > 0) {
            b.SetCheck(true);
            side = s;
            first = false;
        }
    }
}

void CGroundImproveWindow::UpdateStandPicture()
{
    const CStadiumSection& section = works->stands[tier].sections[sideMode ? side : kCornerSection];
    standPictureCode = PictureCode(section.kind);
    // The control gives up its picture before the surfaces behind it are destroyed and loaded
    // anew. For an empty section it is left without one.
    standPictureWindow.FreeImage(0, -1);
    standPicture.Destroy();
    standPictureMask.Destroy();
    if (standPictureCode != 0) {
        char name[96], mask[96];
        // A Normal section (code 2) on a side of the 1st tier loads anfi1_late_c2.bmp. The mask
        // depends on tier and shape only, so its name has no code.
        const char* shape = sideMode ? "late" : "esqui";
        std::snprintf(name, sizeof name, "Graficos\\estadio\\partes\\anfi%u_%s_c%u.bmp", tier + 1, shape,
                      standPictureCode);
        std::snprintf(mask, sizeof mask, "Graficos\\estadio\\partes\\anfi%u_%s_alpha.bmp", tier + 1, shape);
        LoadPicture(standPicture, name);
        LoadMask(standPictureMask, mask);
        standPictureWindow.SetImage(standPicture, standPictureMask, 0, 0, 50, 0);
    }
    standPictureWindow.Invalidate(true);
    // The classes come last because UpdateSeatClass compares them with the standPictureCode just
    // set.
    for (uint32_t c = 0; c < kSeatCategories; ++c)
        UpdateSeatClass(c);
}

void CGroundImproveWindow::UpdateSeatClass(uint32_t c)
{
    CPxlButtonControl& button = optionButtons[c];
    CPxlButtonControl& icon = stepMarks[c];
    const int32_t code = StandWorkCode(kFirstClassId + c);
    const bool pending = works->seatingOrder == code;
    // The qualified call runs CPxlControl's SetCheck itself, without virtual dispatch, so a
    // version belonging to CPxlButtonControl is passed over.
    button.CPxlControl::SetCheck(pending);
    int state = kUnavailable;
    // With no works running, a Normal section has code 2: classes 0 and 1 are unavailable, 2 and 3
    // available. A pending class also stays available, so a second click can withdraw it. Once
    // works run, no class button is enabled.
    if (StandWorksRunning())
        state = pending ? kUnderWorks : kUnavailable; // the class being built on the shown section
    else if (standPictureCode <= c)
        state = kAvailable; // an empty section offers every class, a built one those above its own
    icon.SetImage(classStates[state], stepMask, 0, 0, 50, 0);
    button.EnableIfNecessary(state == kAvailable);
    icon.CPxlControl::SetCheck(pending);
    button.Invalidate(true);
}

int32_t CGroundImproveWindow::StandWorkCode(uint32_t id) const
{
    const uint32_t seatClass = id - kFirstClassId;
    // The subtraction above wraps for an id below the first class, and this test turns away both
    // ends of the range.
    if (id < kFirstClassId || seatClass >= kSeatCategories)
        return kNoOrder;
    // The tier is read from the checked button, while UpdateStandPicture goes by the tier field;
    // they agree only if the button is already checked when its click is handled. With none
    // checked, button 0 counts.
    uint32_t button = 0;
    for (uint32_t b = 0; b < 6; ++b)
        if (listButtons[b].Checked())
            button = b;
    const uint32_t where = button % 2 ? kCornerSection : side;
    // Packs class, section and tier into one number: Expensive (2) on the West side (3) of the 2nd
    // tier (1) gives 2 + 5 * (3 + 5 * 1) = 42.
    return static_cast<int32_t>(seatClass + 5 * (where + 5 * (button / 2)));
}

void CGroundImproveWindow::ClickTierOrSide(uint32_t id)
{
    if (page != kStandsPage || !optStadiumWorks)
        return;
    // Tier ids run from 311 to 316 and side ids from 317: id 314 is button 3, the corners of the
    // 2nd tier.
    if (id < kFirstSideId) {
        selected = id - kFirstTierId;
        // Has to precede the panel, since it can change the side and the mode that the panel
        // shows.
        SelectTier(selected);
        BuildStandPanel();
    } else {
        side = id - kFirstSideId;
        UpdateStandPicture();
    }
    if (works->seatingOrder != kNoOrder)
        RefreshCostBox();
}

void CGroundImproveWindow::ClickSeatClass(uint32_t id)
{
    const int32_t code = StandWorkCode(id);
    if (page != kStandsPage || !optStadiumWorks || code == kNoOrder)
        return;
    // A second click on the pending class withdraws it. The order is stored first because the cost
    // box and the class buttons are both refreshed from it.
    works->seatingOrder = works->seatingOrder == code ? kNoOrder : code;
    RefreshCostBox();
    UpdateStandPicture();
    Invalidate(false);
    panel.Invalidate(true);
}

// ---- stands with stadium works off ---------------------------------------------------------

void CGroundImproveWindow::BuildEnlargementPage()
{
    const uint32_t places = Places();
    for (uint32_t i = 0; i < 3; ++i) {
        CEnlargeOptionButton& b = enlargeOptions[i];
        b.Create(&pageContainer, CRectangulo(39, kEnlargeTops[i], 229, kEnlargeTops[i] + 42), "",
                 i == 0 ? 0x70800 : 0x60800, kFirstEnlargeId + i, kImproveWindowNone, kImproveWindowNone);
        b.SetImage(enlargeMark, enlargeMarkMask, 0, 0, 50, 0);
        // The tests below can only switch this off. The capacity sum is taken in 64 bits, as a
        // 32-bit sum could wrap round and pass the limit test.
        bool enabled = true;
        if (StandWorksRunning()) {
            enabled = false;
            // During works the enlargement being built is shown checked, though no button can be
            // used.
            if (works->expansionUnderWay == i)
                b.SetCheck(true);
        } else if (works->seatingOrder == static_cast<int32_t>(kFirstEnlargeId + i)) {
            b.SetCheck(true);
        }
        // Exactly the limit is allowed.
        if (uint64_t{places} + kExpansions[i].places > kExpansionCapacityLimit)
            enabled = false;
        b.EnableIfNecessary(enabled);
    }
    costBox.Create(this, false);
}

void CGroundImproveWindow::ClickEnlargeOption(uint32_t id)
{
    if (page != kStandsPage || optStadiumWorks || id >= kFirstEnlargeId + 3)
        return;
    // The order is the control id itself. StandTerms subtracts kExpansionOrderBase to find the
    // table row, so that base has to agree with kFirstEnlargeId.
    const int32_t code = static_cast<int32_t>(id);
    works->seatingOrder = works->seatingOrder == code ? kNoOrder : code;
    RefreshCostBox();
}

void CEnlargeOptionButton::PaintWindow(CPxlDrawContext& ctx)
{
    // An id below the first enlargement wraps to a large unsigned number, so the single test that
    // follows covers both ends.
    const uint32_t option = CtlId() - CGroundImproveWindow::kFirstEnlargeId;
    if (option >= std::size(kExpansions))
        return;
    // The mark is drawn by hand, and only with its mask present; an unchecked button shows just
    // its three lines of text.
    if (Checked())
        if (CPxlSurface* mark = Image(0); mark && ImageMask(0))
            BlendPicture(ctx, *mark, *ImageMask(0), 4, 8);
    ctx.SetColorFG(Enabled() ? kWhite : CColor(128, 128, 128));
    ctx.SetFont("helneb9");
    ctx.AddStyle(kLeft);
    // One buffer serves the three lines, as each is drawn before the next is formatted into it.
    char text[kFormatBufferSize];
    const CExpansion& e = kExpansions[option];
    ctx.Text(FormatSeats(text, static_cast<int32_t>(e.places)), CRectangulo(30, 0, 190, 12), kOpaque, 0);
    ctx.Text(FormatMoneyValue(text, e.cost), CRectangulo(50, 16, 210, 28), kOpaque, 0);
    ctx.Text(FormatWeeks(text, e.weeks), CRectangulo(80, 32, 240, 44), kOpaque, 0);
    ctx.RemoveStyle(kLeft);
}
