/*
 * Builds the bars that step through rounds, weeks or days, and keeps their value, arrows and owner
 * in step. Each Create calls Build with a fixed layout, stores the owner and ends in Start, which
 * shows the first value through the virtual ShowValue. That leads to the class's own setter, which
 * stores the value, writes the label, tells the owner and refreshes the arrows. An arrow click
 * takes the same path with the value one lower or higher, so the setters are the one place where
 * the current value changes.
 */
#include "manager/screens/competitions/widgets/SelectorBars.h"

#include <cstdio>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/database/Country.h"
#include "manager/screens/competitions/widgets/LeagueViews.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"

// One label of a bar: place, style, colour (unset: the bar's), font,
// anti-aliasing and whether its text indent goes to 0.
struct SelectorLabel {
    bool present;
    int x, y, width, height;
    uint32_t style;
    uint32_t colour;
    const char* font;
    bool antiAlias;
    bool noIndent;
    const char* text;
};

// Label and arrow places count from the bar's own corner, because the bar is their parent; only dx
// and dy count from the point given to Create.
struct SelectorBarLayout {
    int dx, dy, width, height; // the bar's place from the owner's point
    const char* barPicture;
    const char* barMask;
    SelectorLabel title, caption, value;
    int leftX, rightX, arrowWidth, arrowHeight;
};

namespace {

constexpr const char* kSelectorBarsArrows = "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\";
constexpr uint32_t kSelectorBarsLabelColour = 0xC8DCF0; // (200, 220, 240)
constexpr uint32_t kLabelWhite = 0xFFFFFF;
constexpr uint16_t kDisabledLevel = 128;
constexpr int kSelectorBarsDisabledState = 4;
constexpr uint8_t kSelectorBarsOpeningEffect = 4;
constexpr int kItalianShift = 8;

// The offsets move the bar up and left: for a point of (100, 50) it covers 90 to 682 across and 36
// to 55 down.
constexpr SelectorBarLayout kRoundBar = {
    -10, -14, 592, 19,
    "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\barra_arriba.bmp",
    "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\barra_arriba_alpha.bmp",
    {true, 0, 3, 226, 13, 0x800, kSelectorBarsLabelColour, "helneb11", true, false, nullptr},
    {true, 274, 3, 95, 13, 0x800, kUnsetColour, "helcb11", false, true, "Round"},
    {true, 336, 3, 33, 13, 0x820, kUnsetColour, "helneb11", true, false, ""},
    282, 365, 19, 19,
};

// Shares the round bar's pictures and title. It has no caption, so the value label takes the
// middle, wide enough for a date.
constexpr SelectorBarLayout kWeekBar = {
    -10, -14, 592, 19,
    kRoundBar.barPicture,
    kRoundBar.barMask,
    kRoundBar.title,
    {false, 0, 0, 0, 0, 0, 0, nullptr, false, false, nullptr},
    {true, 286, 3, 90, 13, 0x800, kUnsetColour, "helcb11", true, true, ""},
    289, 356, 19, 18,
};

constexpr SelectorBarLayout kTableRoundBar = {
    0, 0, 333, 19,
    "Graficos\\comps\\clasificacion primera division\\barra_arriba04.bmp",
    "Graficos\\comps\\clasificacion primera division\\barra_arriba04_alpha.bmp",
    {true, 8, 1, 170, 17, 0x820, kSelectorBarsLabelColour, "helneb11", true, false, nullptr},
    {true, 156, 0, 76, 17, 0x840, kSelectorBarsLabelColour, "helneb11", false, false, "Round"},
    {true, 252, 0, 23, 17, 0x800, kLabelWhite, "helneb11", true, true, ""},
    233, 275, 21, 19,
};

constexpr SelectorBarLayout kTableDayBar = {
    0, 0, 333, 19,
    "Graficos\\barras_arriba\\barra_arriba10.bmp",
    "Graficos\\barras_arriba\\barra_arriba10_alpha.bmp",
    {true, 8, 1, 147, 17, 0x820, kSelectorBarsLabelColour, "helneb11", true, false, nullptr},
    {true, 130, 1, 76, 17, 0x800, kSelectorBarsLabelColour, "helneb11", false, false, "Day"},
    {true, 212, 1, 66, 17, 0x800, kLabelWhite, "helncb10", true, false, ""},
    197, 273, 21, 19,
};

CColor ColourOf(uint32_t rgb)
{
    // The unset value must be passed on whole: split into bytes, 0xFFFFFFFF would turn into plain
    // white. Other values split as red, green, blue, so 0xC8DCF0 gives (200, 220, 240).
    return rgb == kUnsetColour ? CColor(kUnsetColour) : CColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

bool MakeLabel(CPxlStaticControl& label, CPxlWindow* bar, const SelectorLabel& l, const char* text)
{
    // Font, anti-aliasing and margin are set only after the window exists; a refused label is
    // reported so that Build can stop.
    if (!label.Create(bar, CRectangulo(l.x, l.y, l.x + l.width, l.y + l.height), text, l.style, 0,
                      ColourOf(l.colour), CColor(kUnsetColour)))
        return false;
    label.SetFont(l.font);
    if (l.antiAlias)
        label.SetAntiAlias(true);
    if (l.noIndent)
        label.SetMargin(0);
    return true;
}

// The emblem of the owner's competition, centred on the point; none without
// a competition.
void PlaceEmblem(CPictureWindow& emblem, CPxlWindow* parent, CPunto pos, CCompetition* competition)
{
    // The emblem is a child of the bar's parent, not of the bar, and its centre lies 10 pixels
    // above the point. Its result isn't passed on, so the bar's Create goes on without it.
    if (competition)
        emblem.CreateCentered(parent, pos.x, pos.y - 10, competition->GetResultsPicturePath(0));
}

} // namespace

void LoadRoundBarPicture(CPxlSurface& picture, const char* name)
{
    char path[160];
    // A path longer than 159 characters would be cut here, not written past the buffer.
    std::snprintf(path, sizeof path, "%s%s", kSelectorBarsArrows, name);
    picture.Create(path, 0, kUnsetColour, PxlGetDepth());
}

void LoadRoundBarMask(CPxlSurface& mask, const char* name)
{
    char path[160];
    std::snprintf(path, sizeof path, "%s%s", kSelectorBarsArrows, name);
    mask.CreateAlpha(path, 0, kUnsetColour);
}

// Ties the click of each arrow to its handler by the ids that Build gives the buttons, so the two
// places must use the same ids.
const PXLW_MSGENTRY CSelectorBar::pxlwMsgEntry[] = {
    {kNcClick, kLeftId, kLeftId, PxlwOn(&CSelectorBar::OnPrevious)},
    {kNcClick, kRightId, kRightId, PxlwOn(&CSelectorBar::OnNext)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CSelectorBar::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CSelectorBar::pxlwMsgEntry};

// Creates the window, then the labels, pictures and arrows inside it. It stops at the first
// refused window and leaves those already made in place, so a caller must not go on to Start after
// false.
bool CSelectorBar::Build(CPxlWindow* parent, CPunto at, const SelectorBarLayout& layout, const char* titleText)
{
    const CRectangulo place(at.x + layout.dx, at.y + layout.dy, at.x + layout.dx + layout.width,
                            at.y + layout.dy + layout.height);
    if (!CPxlDialog::Create(parent, place, "", kWsTransparent, 0, CColor(kUnsetColour), CColor(kUnsetColour)))
        return false;
    if (!MakeLabel(title, this, layout.title, titleText))
        return false;
    // A layout without a caption, such as the week bar's, leaves the caption control uncreated; it
    // must not be used as a window there.
    if (layout.caption.present && !MakeLabel(caption, this, layout.caption, layout.caption.text))
        return false;
    if (!MakeLabel(value, this, layout.value, ""))
        return false;
    bar.Create(layout.barPicture, 0, kUnsetColour, PxlGetDepth());
    barMask.CreateAlpha(layout.barMask, 0, kUnsetColour);
    LoadRoundBarPicture(leftOff, "fle_izq_off.bmp");
    LoadRoundBarPicture(leftOn, "fle_izq_on.bmp");
    LoadRoundBarMask(leftOnMask, "fle_izq_on_alpha.bmp");
    LoadRoundBarMask(leftOffMask, "fle_izq_off_alpha.bmp");
    LoadRoundBarPicture(rightOff, "fle_der_off.bmp");
    LoadRoundBarPicture(rightOn, "fle_der_on.bmp");
    LoadRoundBarMask(rightOnMask, "fle_der_on_alpha.bmp");
    LoadRoundBarMask(rightOffMask, "fle_der_off_alpha.bmp");
    auto arrowPlace = [&](int x) { return CRectangulo(x, 0, x + layout.arrowWidth, layout.arrowHeight); };
    if (!left.Create(this, arrowPlace(layout.leftX), "", kWsTransparent, kLeftId, CColor(kUnsetColour),
                     CColor(kUnsetColour)))
        return false;
    if (!right.Create(this, arrowPlace(layout.rightX), "", kWsTransparent, kRightId, CColor(kUnsetColour),
                      CColor(kUnsetColour)))
        return false;
    // The label boxes reach into the arrows: in the round bar the caption runs from 274 to 369 and
    // the left arrow from 282 to 301. Raising both arrows keeps them above the labels.
    right.MoveToTop(true);
    left.MoveToTop(true);
    SetImage(bar, barMask, 0, 0, 50, 0);
    left.SetTranspFactor(kDisabledLevel, kSelectorBarsDisabledState);
    right.SetTranspFactor(kDisabledLevel, kSelectorBarsDisabledState);
    // Image 0 is the picture for the idle arrow and image 1 the lit one, each with its own mask.
    left.SetImage(leftOff, leftOffMask, 0, 0, 50, 0);
    left.SetImage(leftOn, leftOnMask, 1, 0, 50, 0);
    right.SetImage(rightOff, rightOffMask, 0, 0, 50, 0);
    right.SetImage(rightOn, rightOnMask, 1, 0, 50, 0);
    return true;
}

void CSelectorBar::UpdateArrows()
{
    // With values 1 to 38, showing 1 enables only the right arrow and showing 38 only the left;
    // when the last value is 1, both are disabled.
    left.EnableIfNecessary(current != 1);
    right.EnableIfNecessary(current != last);
}

int CSelectorBar::OnPrevious(CPxlWindow&)
{
    // Tested here as well as through the arrow's state: at 1 nothing changes, so the unsigned
    // value doesn't step down to 0. ShowValue stores the new value; the handler itself doesn't
    // touch it.
    if (current > 1) {
        ShowValue(current - 1);
        // The opening effect is asked for only after a real change, and only when there is a main
        // window.
        if (CPxlMainWindow::pMainWnd)
            CPxlMainWindow::pMainWnd->SetOpenMode(kSelectorBarsOpeningEffect);
    }
    return 1;
}

int CSelectorBar::OnNext(CPxlWindow&)
{
    // The mirror of OnPrevious: at the last value a click changes nothing, yet still returns 1.
    if (current < last) {
        ShowValue(current + 1);
        if (CPxlMainWindow::pMainWnd)
            CPxlMainWindow::pMainWnd->SetOpenMode(kSelectorBarsOpeningEffect);
    }
    return 1;
}

void CSelectorBar::LowerLast(uint32_t n)
{
    // ShowValue still sees the old last value here, so the arrows it sets can be wrong for a
    // moment. With 10 shown of 38 and n = 5, it shows 5 and enables the right arrow; the
    // UpdateArrows below then disables it, since 5 is now the last. A shown value not above n
    // stays as it is.
    if (current > n)
        ShowValue(n);
    last = n;
    UpdateArrows();
}

bool CSelectorBar::Start(uint32_t first, uint32_t lastValue)
{
    // The last value must be stored before anything is shown, because the setter ends in
    // UpdateArrows, which compares with it. The owner must be set by then too, or it would miss
    // the first value.
    last = lastValue;
    ShowValue(first);
    return true;
}

void CSelectorBar::SetNumberText(uint32_t n)
{
    char text[16];
    // The longest 32-bit number has 10 digits, so it fits with room to spare.
    std::snprintf(text, sizeof text, "%u", n);
    value.SetText(text, false);
}

void CSelectorBar::SetDateText(const CGameDate& date)
{
    // Not zero-padded: 5/9/1999.
    char text[32];
    std::snprintf(text, sizeof text, "%u/%u/%u", static_cast<unsigned>(date.day), static_cast<unsigned>(date.month),
                  static_cast<unsigned>(date.year));
    value.SetText(text, false);
}

// ---- the four bars --------------------------------------------------------------------

bool CRoundSelectorBar::Create(CPxlWindow* parent, CPunto pos, CLeagueMenuView* menu, uint32_t first,
                               uint32_t lastRound, const char* titleText)
{
    if (!Build(parent, pos, kRoundBar, titleText))
        return false;
    // A null menu is accepted: the bar then has no emblem and no one to tell of changes.
    PlaceEmblem(emblem, parent, pos, menu ? menu->GetCompetition() : nullptr);
    owner = menu;
    return Start(first, lastRound);
}

void CRoundSelectorBar::SetRound(uint32_t n)
{
    // Stored before the owner is told, so a call back into this setter already finds the new
    // value. UpdateArrows comes last and reads the member, so the arrows follow whatever value the
    // exchange ends on.
    current = n;
    SetNumberText(n);
    if (owner)
        owner->SetRound(current);
    UpdateArrows();
}

bool CWeekSelector::Create(CPxlWindow* parent, CPunto pos, CLeagueMenuView* menu, uint32_t first, uint32_t lastWeek,
                           const char* titleText)
{
    if (!Build(parent, pos, kWeekBar, titleText))
        return false;
    PlaceEmblem(emblem, parent, pos, menu ? menu->GetCompetition() : nullptr);
    owner = menu;
    return Start(first, lastWeek);
}

void CWeekSelector::SetWeek(uint32_t n)
{
    current = n;
    // The date comes from the owner, so without one the label keeps its old text, while the week
    // number and the arrows still change.
    if (owner) {
        SetDateText(owner->GetWeekDate(n));
        owner->SetWeek(current);
    }
    UpdateArrows();
}

namespace {

// The table bars sit 8 pixels further right in the Italian leagues; without
// a competition the bar sits at the point.
CPunto TableBarPlace(CPunto pos, CLeagueTablesView* tables)
{
    // Each step allows for a null before it: no view, no competition or no type record all leave
    // the point as it is. For an Italian competition a point at x 100 becomes 108.
    CCompetition* competition = tables ? tables->GetCompetition() : nullptr;
    const CCompetitionTypeRecord* type = competition ? competition->GetTypeRecord() : nullptr;
    return type && type->country == kCountryItaly ? CPunto(pos.x + kItalianShift, pos.y) : pos;
}

} // namespace

bool CTableRoundSelector::Create(CPxlWindow* parent, CPunto pos, const char* titleText, CLeagueTablesView* tables,
                                 uint32_t first, uint32_t lastRound)
{
    // The table layouts have offsets of 0, so the bar's corner is exactly the point that
    // TableBarPlace returns.
    if (!Build(parent, TableBarPlace(pos, tables), kTableRoundBar, titleText))
        return false;
    owner = tables;
    return Start(first, lastRound);
}

void CTableRoundSelector::SetRound(uint32_t n)
{
    current = n;
    // The number needs no owner, so it is written even when there is none, unlike the date of the
    // day bar.
    SetNumberText(n);
    if (owner)
        owner->ShowTableAt(current);
    UpdateArrows();
}

bool CTableDaySelector::Create(CPxlWindow* parent, CPunto pos, const char* titleText, CLeagueTablesView* tables,
                               uint32_t first, uint32_t lastDay)
{
    if (!Build(parent, TableBarPlace(pos, tables), kTableDayBar, titleText))
        return false;
    owner = tables;
    return Start(first, lastDay);
}

void CTableDaySelector::SetDay(uint32_t n)
{
    // The day number is what is stored and stepped; the label shows only the date the owner gives
    // for it.
    current = n;
    if (owner) {
        SetDateText(owner->GetDayDate(n));
        owner->ShowTableAtDay(current);
    }
    UpdateArrows();
}
