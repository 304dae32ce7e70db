/*
 * Builds the screen on which the board and the public judge a club's manager, and paints its three
 * round gauges. Setup makes the frame first, then loads the pictures, then creates the gauges and
 * the bonus and loan panels. Each gauge keeps a pointer back to the screen and reads its figure
 * through it at every paint, so a repaint is enough to show a changed figure. The headings are
 * drawn once, into the background.
 */
#include "manager/screens/club/BoardScreen.h"

#include <algorithm>
#include <cstdio>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanManager.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "manager/screens/OverlayTitle.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {


// Has to stay a plain literal ending in a backslash, because the compiler joins it to the file
// name or format written right after it.
#define DIRECTIVA "Graficos\\directiva\\"

// The top-left corner of each segment inside a gauge, clockwise from the top.
const CPunto kSegmentPlaces[CBoardGauge::kSegments] = {
    {75, 4},    {85, 5},    {94, 7},    {103, 9},   {111, 13},  {118, 18},  {125, 24},  {131, 30},  {136, 37},
    {141, 45},  {145, 53},  {147, 63},  {148, 72},  {148, 81},  {147, 91},  {144, 100}, {141, 108}, {136, 116},
    {131, 123}, {125, 130}, {118, 135}, {111, 140}, {102, 144}, {94, 147},  {85, 149},  {75, 149},  {66, 149},
    {57, 147},  {48, 144},  {40, 140},  {32, 135},  {25, 130},  {19, 123},  {14, 116},  {9, 108},   {6, 100},
    {4, 91},    {2, 81},    {2, 72},    {4, 63},    {6, 53},    {9, 45},    {14, 37},   {19, 30},   {25, 24},
    {32, 18},   {40, 13},   {48, 9},    {57, 7},    {66, 5},
};

struct GaugeKind {
    int left;
    const char* lines[3];
};
// Indexed by a gauge's Value(), so the rows must keep the order kRating, kPublicSupport,
// kBoardSupport.
const GaugeKind kGaugeKinds[CBoardGauge::kKinds] = {
    {28, {"MANAGER", "RATING", ""}},
    {249, {"LEVEL OF", "PUBLIC", "SUPPORT"}},
    {469, {"BOARD LEVEL", "SUPPORT", ""}},
};
constexpr int kGaugeTop = 162, kGaugeSize = 159;
const CRectangulo kLabelLines[3] = {CRectangulo(32, 36, 129, 50), CRectangulo(32, 51, 129, 65),
                                    CRectangulo(32, 65, 129, 79)};

struct Heading {
    const char* text;
    int width;
    uint32_t style;
    CPunto at;
};
const Heading kHeadings[] = {
    {"MANAGER", 74, 0, CPunto(297, 35)},
    {"APPLY FOR LOAN", 150, 0x20, CPunto(25, 292)},
    {"BONUS", 150, 0x20, CPunto(25, 430)},
};

} // namespace

// ---- shared pictures ----------------------------------------------------------------------

void CBoardPictures::Load()
{
    LoadPicture(buttonOff, "Graficos\\botones\\General\\bot07_off.bmp");
    LoadMask(buttonOffMask, "Graficos\\botones\\General\\bot07_off_alpha.bmp");
    LoadPicture(buttonOn, "Graficos\\botones\\General\\bot07_on.bmp");
    LoadMask(buttonOnMask, "Graficos\\botones\\General\\bot07_on_alpha.bmp");
    LoadPicture(rightOn, "Graficos\\botones\\Flechas\\fle_der_on.bmp");
    LoadMask(rightOnMask, "Graficos\\botones\\Flechas\\fle_der_on_alpha.bmp");
    LoadPicture(rightOff, "Graficos\\botones\\Flechas\\fle_der_off.bmp");
    LoadMask(rightOffMask, "Graficos\\botones\\Flechas\\fle_der_off_alpha.bmp");
    LoadPicture(leftOn, "Graficos\\botones\\Flechas\\fle_izq_on.bmp");
    LoadMask(leftOnMask, "Graficos\\botones\\Flechas\\fle_izq_on_alpha.bmp");
    LoadPicture(leftOff, "Graficos\\botones\\Flechas\\fle_izq_off.bmp");
    LoadMask(leftOffMask, "Graficos\\botones\\Flechas\\fle_izq_off_alpha.bmp");
}

void CBoardPictures::DressButton(CPxlWindow& button)
{
    button.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
    button.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
}

void CBoardPictures::DressArrow(CPxlWindow& arrow, bool right)
{
    arrow.SetImage(right ? rightOn : leftOn, right ? rightOnMask : leftOnMask, 2, 0, 50, 0);
    arrow.SetImage(right ? rightOff : leftOff, right ? rightOffMask : leftOffMask, 0, 0, 50, 0);
}

// ---- the gauges ---------------------------------------------------------------------------

int CBoardGauge::LitSegments(int value) { return std::clamp(value, 0, 2 * kSegments) / 2; }

// Answers -1 for a gauge without a screen, a screen without a club, a club without a human manager
// and a kind outside the three. The casts drop any fraction, so a confidence of 57.9 would read as
// 57.
int CBoardGauge::Reading() const
{
    const CTeam* club = screen ? screen->team : nullptr;
    const CHumanManager* manager = club ? club->GetHumanManager() : nullptr;
    if (!manager)
        return -1;
    switch (Value()) {
    case kRating:
        return club->rating.GetScore();
    case kPublicSupport:
        return static_cast<int>(manager->supportersConfidence);
    case kBoardSupport:
        return static_cast<int>(manager->directorsConfidence);
    default:
        return -1;
    }
}

void CBoardGauge::PaintWindow(CPxlDrawContext& ctx)
{
    // Value() indexes kGaugeKinds below, so a kind past the end of the table has to stop here.
    if (Value() >= kKinds)
        return;
    ctx.SetColorFG(kWhite);
    ctx.SetFont("helneb10");
    for (int line = 0; line < 3; ++line)
        ctx.Text(kGaugeKinds[Value()].lines[line], kLabelLines[line], 256, 0);
    // The caption is drawn by now, so a gauge without a reading shows its caption alone. The test
    // also keeps a negative number out of the unsigned conversion.
    const int value = Reading();
    if (value < 0 || !screen)
        return;
    char text[16];
    ctx.SetColorFG(CColor(239, 160, 85));
    ctx.Text(UIntToText(text, static_cast<uint32_t>(value)), CRectangulo(68, 99, 93, 112), 256, 0);
    // A value of 57 lights 57 / 2 = 28 segments, 1 lights none, and 100 or more lights all 50. The
    // printed number is not limited: 120 would read 120 beside a full ring.
    const int lit = LitSegments(value);
    for (int i = 0; i < lit; ++i)
        BlendPicture(ctx, screen->segments[i], screen->segmentMask, kSegmentPlaces[i].x, kSegmentPlaces[i].y);
    // Comes after the loop so that it lies over the last lit segment: with 28 lit, that is place
    // 27. With none lit the index would be -1, hence the test.
    if (lit > 0)
        BlendPicture(ctx, screen->segmentHighlight, screen->segmentMask, kSegmentPlaces[lit - 1].x,
                     kSegmentPlaces[lit - 1].y);
}

// ---- the screen ---------------------------------------------------------------------------

const PXLW_MSGENTRY CBoardScreen::pxlwMsgEntry[] = {
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CBoardScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CBoardScreen::pxlwMsgEntry};

CManagerScreen* CreateBoardScreen() { return NewOrThrow<CBoardScreen>(); }

bool CBoardScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!screenTeam || !CreateFrame(main, kScreenId, screenTeam))
        return false;
    helpPage = "ayuda\\junta_directiva.htm";
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);
    SetTitle("BOARD OF DIRECTORS");

    // The files count from 1 and the array from 0: segments[0] comes from circ_col1.bmp,
    // segments[49] from circ_col50.bmp. The longest path has 33 characters, so it fits the buffer
    // with its final zero.
    for (int i = 0; i < CBoardGauge::kSegments; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, DIRECTIVA "circ_col%d.bmp", i + 1);
        LoadPicture(segments[i], name);
    }
    LoadMask(segmentMask, DIRECTIVA "circ_col_alpha.bmp");
    LoadPicture(segmentHighlight, DIRECTIVA "circ_col_on.bmp");
    // Has to precede bonusPanel.Create, which is handed these pictures.
    pictures.Load();

    const CHumanManager* manager = gHumanManagers.Get(screenTeam->GetManagerIndex());
    managerName.Create(this, CRectangulo(210, 109, 210 + 248, 109 + 15), manager ? manager->name() : "", 0x800, 0,
                       kBlack, CColor(kNoColour));
    managerName.SetFont("helneb11");

    // The loop index is the gauge's kind: it selects the left edge here, and SetValue hands it to
    // the gauge, whose Value() later selects caption and reading. Kind 1 covers 249 to 408 across
    // and 162 to 321 down.
    for (uint32_t kind = 0; kind < CBoardGauge::kKinds; ++kind) {
        CBoardGauge& gauge = gauges[kind];
        const int left = kGaugeKinds[kind].left;
        gauge.screen = this;
        gauge.Create(this, CRectangulo(left, kGaugeTop, left + kGaugeSize, kGaugeTop + kGaugeSize), "", 0x800, 0,
                     CColor(kNoColour), CColor(kNoColour));
        gauge.SetValue(kind);
    }
    bonusPanel.Create(this, CRectangulo(20, 496, 425, 546), screenTeam, pictures);
    loansPanel.Create(this, CRectangulo(20, 362, 486, 463), screenTeam);
    DrawHeadings();
    return true;
}

void CBoardScreen::DrawHeadings()
{
    SetFont("helneb11");
    for (const Heading& h : kHeadings)
        OverlayTitle(background, "helneb11", h.text, h.at, h.width, 14, h.style);
}

#undef DIRECTIVA
