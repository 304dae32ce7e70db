/*
 * Builds and paints the small controls of the offer pages: picture buttons, labels on a bar, tick
 * boxes and a panel that steps a number with two arrows. Pictures follow one convention, row 0 for
 * the normal face or bar and row 2 for the lit face or cross. The panel keeps its number in its
 * spinner, where the arrow handlers read it, test the stepped result against the panel's limits
 * and write it back. Setup supplies limits and step and also resets the number.
 */
#include "manager/screens/transfers/offers/OfferControls.h"

#include <algorithm>

#include "manager/app/frame/SharedPictures.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

// Disabled pictures let most of what is behind them through.
constexpr uint16_t kDarkLevel = 90;
const CColor kGreyText(180, 180, 180);
const CColor kArrowFace(222, 223, 222);
constexpr int kArrowWidth = 29, kArrowHeight = 23;
// The toggle style and the caption's style bits of a check box.
constexpr uint32_t kToggleStyle = 0x10000;
constexpr uint32_t kCheckBoxStyle = 0x820;
constexpr uint16_t kImageValue = 50;

struct PanelKind {
    int width;
    const char* bar; // null: none
    const char* mask;
};
// The panel's width and bar by kind; any other kind is wide and bare.
constexpr PanelKind kPanelKinds[] = {
    {122, "Graficos\\fichaj\\barra2m.bmp", "Graficos\\fichaj\\barra2m_alpha.bmp"},
    {182, "Graficos\\fichaj\\barra1m.bmp", "Graficos\\fichaj\\barra1m_alpha.bmp"},
    {182, "Graficos\\fichaj\\linea_v_2.bmp", "Graficos\\fichaj\\linea_v_2_alpha.bmp"},
};
// With no bar to load, the spinner takes a computed size: 182 less two arrows of 29 leaves 124.
constexpr PanelKind kBarePanel = {182, nullptr, nullptr};

// Out-of-range kinds, negative ones included, get the bare panel: 2 gives the third row, 3 and -1
// the bare one. The reference stays valid because both tables have static lifetime.
const PanelKind& KindOf(int kind)
{
    return kind >= 0 && kind < static_cast<int>(std::size(kPanelKinds)) ? kPanelKinds[kind] : kBarePanel;
}

} // namespace

void DrawCentredPicture(CPxlDrawContext& ctx, const CPxlWindow& window, CPxlSurface& picture, CPxlSurface& mask,
                        bool dark)
{
    if (!picture.Created())
        return;
    // A picture larger than the window gets a negative offset and sticks out on both sides: 31
    // wide in a window of 29 starts at -1.
    const int x = (window.Width() - picture.Width()) / 2, y = (window.Height() - picture.Height()) / 2;
    if (!mask.Created()) {
        ctx.DrawBitmap(CRectangulo(x, y, x + picture.Width(), y + picture.Height()), picture, CPunto(0, 0),
                       dark ? kDarkLevel : 256);
        return;
    }
    if (dark)
        ctx.DrawBitmapEx(16, 0, 0, CPunto(x, y), picture, mask, kDarkLevel);
    else
        BlendPicture(ctx, picture, mask, x, y);
}

// ---- CPictureButton -----------------------------------------------------------------------

bool CPictureButton::Create(CPxlWindow* parent, int x, int y, const char* t, uint32_t id, CPxlSurface& off,
                            CPxlSurface& offMask, CPxlSurface& on, CPxlSurface& onMask)
{
    // The button takes its size from the normal picture, so that has to be loaded first; the lower
    // bound of 1 keeps a missing picture from giving an empty rectangle.
    const int w = std::max(off.Width(), 1), h = std::max(off.Height(), 1);
    // Lit under the pointer too (its paint shows the lit face then): the
    // pointer's coming and going repaints it.
    if (!CPxlButtonControl::Create(parent, CRectangulo(x, y, x + w, y + h), t, 0x800 | kBsHiColours, id, kWhite,
                                   CColor(0, 0, 0)))
        return false;
    SetImage(off, offMask, 0, 0, kImageValue, 0);
    SetImage(on, onMask, 2, 0, kImageValue, 0);
    return true;
}

void CPictureButton::PaintWindow(CPxlDrawContext& ctx)
{
    const bool enabled = Enabled();
    // The lit row needs an enabled button, the pointer over it or the button held, and a picture
    // in row 2. Otherwise row 0 is drawn, darkened while disabled.
    const int row = enabled && (state & (kOver | kHeld)) && HaveImage(2) ? 2 : 0;
    if (CPxlSurface* picture = Image(row)) {
        CPxlSurface none;
        CPxlSurface* mask = ImageMask(row);
        DrawCentredPicture(ctx, *this, *picture, mask ? *mask : none, !enabled);
    }
    if (!text.empty())
        ctx.Text(text.c_str(), CliRect(), 256, 0);
}

// ---- CBarLabel ----------------------------------------------------------------------------

bool CBarLabel::Create(CPxlWindow* parent, int x, int y, const char* t, CPxlSurface* picture, CPxlSurface* mask,
                       CColor colour)
{
    // The label keeps the pointers and paints from them, so both surfaces must outlive it. A null
    // or unloaded picture leaves a window of 1 by 1.
    bar = picture;
    barMask = mask;
    const int w = picture && picture->Created() ? picture->Width() : 1;
    const int h = picture && picture->Created() ? picture->Height() : 1;
    return Create(parent, CRectangulo(x, y, x + w, y + h), t, colour);
}

bool CBarLabel::Create(CPxlWindow* parent, const CRectangulo& r, const char* t, CColor colour)
{
    if (!CPxlWindow::Create(parent, r, t, 0x800, 0, colour, CColor(kNoColour)))
        return false;
    SetFont("helcb11");
    return true;
}

void CBarLabel::PaintWindow(CPxlDrawContext& ctx)
{
    if (bar && barMask)
        BlendPicture(ctx, *bar, *barMask, 0, 0);
    if (!text.empty())
        ctx.Text(text.c_str(), CliRect(), 256, 0);
}

// ---- CValuePanel --------------------------------------------------------------------------

const PXLW_MSGENTRY CValuePanel::pxlwMsgEntry[] = {
    {kNcClick, kRightId, kRightId, PxlwOn(&CValuePanel::OnIncrease)},
    {kNcClick, kLeftId, kLeftId, PxlwOn(&CValuePanel::OnDecrease)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CValuePanel::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CValuePanel::pxlwMsgEntry};

bool CValuePanel::Create(CPxlWindow* parent, int x, int y, int kind, const char* t, uint32_t st, uint32_t id,
                         CColor colour)
{
    const PanelKind& k = KindOf(kind);
    const int w = k.width;
    if (!CPxlDialog::Create(parent, CRectangulo(x, y, x + w, y + kHeight), t, st, id, colour, CColor(kNoColour)))
        return false;
    if (k.bar) {
        LoadPicture(bar, k.bar);
        LoadMask(barMask, k.mask);
    }
    // With no bar loaded the spinner fills the gap between the arrows, 122 - 58 = 64 wide for kind
    // 0, and the height left below its offset of 7, which is 20.
    const int bw = bar.Created() ? bar.Width() : w - 2 * kArrowWidth;
    const int bh = bar.Created() ? bar.Height() : kHeight - 7;
    spinner.Create(this, CRectangulo(kArrowWidth, 7, kArrowWidth + bw, 7 + bh), "", 0, kSpinnerId,
                   CColor(kNoColour), CColor(kNoColour));
    if (bar.Created())
        spinner.SetImage(bar, barMask, 0, 0, kImageValue, 0);

    LoadPicture(rightOn, "Graficos\\botones\\Flechas\\fle_der_on.bmp");
    LoadPicture(rightOff, "Graficos\\botones\\Flechas\\fle_der_off.bmp");
    LoadMask(rightOnMask, "Graficos\\botones\\Flechas\\fle_der_on_alpha.bmp");
    LoadMask(rightOffMask, "Graficos\\botones\\Flechas\\fle_der_off_alpha.bmp");
    LoadPicture(leftOn, "Graficos\\botones\\Flechas\\fle_izq_on.bmp");
    LoadPicture(leftOff, "Graficos\\botones\\Flechas\\fle_izq_off.bmp");
    LoadMask(leftOnMask, "Graficos\\botones\\Flechas\\fle_izq_on_alpha.bmp");
    LoadMask(leftOffMask, "Graficos\\botones\\Flechas\\fle_izq_off_alpha.bmp");

    struct Arrow {
        CPictureButton& button;
        int left;
        uint32_t id;
        CPxlSurface &on, &off, &onMask, &offMask;
    };
    for (const Arrow& a : {Arrow{right, w - kArrowWidth, kRightId, rightOn, rightOff, rightOnMask, rightOffMask},
                           Arrow{left, 0, kLeftId, leftOn, leftOff, leftOnMask, leftOffMask}}) {
        // Creating through the base class with a rectangle keeps the arrow at 29 by 23 even when
        // its picture fails to load.
        a.button.CPxlButtonControl::Create(this, CRectangulo(a.left, 0, a.left + kArrowWidth, kArrowHeight), "", 0,
                                           a.id, kWhite, kArrowFace);
        a.button.SetImage(a.on, a.onMask, 2, 0, kImageValue, 0);
        a.button.SetImage(a.off, a.offMask, 0, 0, kImageValue, 0);
        a.button.SetHotBox(CRectangulo(4, 4, 24, 19));
    }
    return true;
}

void CValuePanel::Setup(int32_t maximumValue, int32_t minimumValue, float stepValue)
{
    maximum = maximumValue;
    minimum = minimumValue;
    step = stepValue;
    // The number restarts from the panel's own Value(), so anything put in by SetShown before this
    // call is lost.
    spinner.value = static_cast<double>(static_cast<intptr_t>(Value()));
    // The range is passed as unsigned: a negative bound goes in as 0 instead of wrapping to a huge
    // number, while the arrows go on using the signed limits.
    spinner.SetRange(static_cast<uint32_t>(std::max(minimum, 0)), static_cast<uint32_t>(std::max(maximum, 0)));
    spinner.SetMaxDigits(9);
}

void CValuePanel::SetEnabled(bool on)
{
    // Disabling a window disables its children with it.
    if (Created())
        EnableIfNecessary(on);
}

void CValuePanel::SetShown(double v)
{
    spinner.value = v;
    spinner.Invalidate(true);
}

int CValuePanel::OnIncrease(CPxlWindow&)
{
    // A step past the maximum is dropped whole, not cut to the limit: with a maximum of 100 and a
    // step of 30, 70 goes to 100 but 80 stays at 80. The other arrow treats the minimum the same
    // way.
    const double v = spinner.value + step;
    if (!(v > maximum))
        SetShown(v);
    return 1;
}

int CValuePanel::OnDecrease(CPxlWindow&)
{
    const double v = spinner.value - step;
    if (!(v < minimum))
        SetShown(v);
    return 1;
}

// ---- CClauseCheckBox ----------------------------------------------------------------------

bool CClauseCheckBox::Create(CPxlWindow* parent, int x, int y, const char* t, uint32_t id)
{
    if (!CPxlControl::Create(parent, CRectangulo(x, y, x + 1, y + 1), t, kToggleStyle | kCheckBoxStyle, id & 0xFFFF,
                             CColor(0, 0, 0), CColor(kNoColour)))
        return false;
    SetFont("helcb11");
    return true;
}

void CClauseCheckBox::SetImages(CPxlSurface& picture, CPxlSurface& mask, int row)
{
    // Each call resizes the window to the picture given while the top left corner stays, so the
    // last call decides the size. Painting therefore lays the caption out on the bar's size, not
    // the window's.
    Move(CRectangulo(rect.left, rect.top, rect.left + picture.Width(), rect.top + picture.Height()), 1);
    SetImage(picture, mask, row, 0, kImageValue, 0);
}

void CClauseCheckBox::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlSurface* bar = Image(0);
    CPxlSurface* barMask = ImageMask(0);
    if (bar && barMask)
        BlendPicture(ctx, *bar, *barMask, 0, 0);
    if (Checked()) {
        CPxlSurface* cross = Image(2);
        CPxlSurface* crossMask = ImageMask(2);
        if (cross && crossMask)
            BlendPicture(ctx, *cross, *crossMask, 3, 2);
    }
    const int barWidth = bar ? bar->Width() : Width();
    const int barHeight = bar ? bar->Height() : Height();
    // Starts right of the tick box and ends 5 short of the bar's edge: a bar 120 wide gives 15 to
    // 115. On a bar under 20 wide min and max swap the ends, so left never passes right: 12 wide
    // gives 7 to 15.
    const CRectangulo box(std::min(15, barWidth - 5), 0, std::max(15, barWidth - 5), barHeight);
    // The style is read here and put back at the end, so the caption's alignment does not carry
    // over into later drawing through this context.
    const uint32_t saved = ctx.Style(~0u);
    ctx.SetStyle(kAlignTop);
    if (!Enabled())
        ctx.SetColorFG(kGreyText);
    ctx.Text(text.c_str(), box, 256, 0);
    ctx.SetStyle(saved);
}
