/*
 * Creates and paints the buttons of the match option screens on top of the library's button
 * control. The two plain kinds add the transparent style in Create and run the base painting
 * first, then lay picture and text over it. The mark buttons load a picture and mask of their own
 * in Create, because the size of the picture decides the size of the control. Their PaintWindow
 * leaves the base painting out, so Checked() decides whether the picture appears at all.
 */
#include "manager/screens/matchday/OptionWidgets.h"

#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kLitColours = 0x200000;
constexpr uint16_t kGivenMask = 16;
constexpr int kPressedRow = 3;

uint16_t Intensity(const CPxlWindow& w) { return w.Style(kWsDisabled) ? 128 : 256; }

// The picture and its mask, loaded as the library loads any picture (a
// missing file leaves its placeholder); the rectangle grows to the picture,
// upwards and to the right.
CRectangulo LoadAndFit(CPxlSurface& picture, CPxlSurface& mask, const char* name, const char* maskName,
                       CRectangulo rect)
{
    // The bottom and left edges stay fixed. A 20 by 30 picture in a rectangle from (100, 200) to
    // (116, 216) gives top 216 - 30 = 186 and right 100 + 20 = 120; a rectangle already large
    // enough is returned unchanged.
    picture.Create(name, 0, kNoColorKey, PxlGetDepth());
    mask.CreateAlpha(maskName, 0, kNoColorKey);
    if (rect.bottom - rect.top < picture.Height())
        rect.top = rect.bottom - picture.Height();
    if (rect.right - rect.left < picture.Width())
        rect.right = rect.left + picture.Width();
    return rect;
}

void DrawMasked(CPxlDrawContext& ctx, CPxlSurface& picture, CPxlSurface& mask, int left, int top, uint16_t level)
{
    if (!picture.Created())
        return;
    ctx.DrawBitmapEx(kGivenMask, 0, 255, CRectangulo(left, top, left + picture.Width(), top + picture.Height()),
                     picture, mask.Created() ? &mask : nullptr, CPunto(0, 0), level);
}

// The window's text over the whole window at its intensity, in the
// background colour while pressed. A foreground of none writes white; a
// background of none writes nothing, so a blinking key shows a blank phase.
void PaintText(CPxlDrawContext& ctx, const CPxlWindow& w, bool inBackground)
{
    CColor colour = inBackground ? w.ColorBG() : w.ColorFG();
    if (colour.Uninitialized()) {
        if (inBackground)
            return;
        colour = CColor(255, 255, 255);
    }
    ctx.SetColorFG(colour);
    ctx.Text(w.GetText(), CRectangulo(0, 0, w.Width(), w.Height()), Intensity(w), 0);
}

} // namespace

int COptionPictureButton::Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style,
                                 uint32_t id, CColor fg, CColor bg)
{
    return CPxlButtonControl::Create(parent, rect, text, style | kWsTransparent, id, fg, bg);
}

void COptionPictureButton::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlButtonControl::PaintWindow(ctx);
    const int w = Width(), h = Height();
    bool pictured = false;
    // Both the active row and the pressed row need an image; otherwise the button counts as
    // unpictured, and PaintText shows the press by its colour instead. A button held with the
    // pointer dragged off it goes back to row 0.
    if (HaveImage(actRow) && HaveImage(kPressedRow)) {
        const int row = Pressed() && State(kOver) ? kPressedRow : 0;
        if (CPxlSurface* picture = Image(row)) {
            // A button without a background colour keeps what lies behind it.
            if (!ColorBG().Uninitialized())
                ctx.FillRect(CRectangulo(0, 0, w, h), ColorBG());
            // The halves are taken separately: a picture 41 wide on a button 100 wide starts at 50
            // - 20 = 30 and ends at 71.
            const int left = w / 2 - picture->Width() / 2, top = h / 2 - picture->Height() / 2;
            ctx.DrawBitmapEx(kGivenMask, 0, 255, CRectangulo(left, top, left + picture->Width(), top + picture->Height()),
                             *picture, ImageMask(row), CPunto(0, 0), 256);
            pictured = true;
        }
    }
    PaintText(ctx, *this, !pictured && Pressed());
}

int COptionTextButton::Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style,
                              uint32_t id, CColor fg, CColor bg)
{
    return CPxlButtonControl::Create(parent, rect, text, style | kWsTransparent, id, fg, bg);
}

void COptionTextButton::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlButtonControl::PaintWindow(ctx);
    PaintText(ctx, *this, Pressed());
}

int CPictureMarkButton::Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style,
                               uint32_t id, CColor fg, CColor bg)
{
    // Loading must come before the base Create, which needs the fitted rectangle.
    const CRectangulo fitted = LoadAndFit(picture, mask, pictureName_, maskName_, rect);
    return CPxlButtonControl::Create(parent, fitted, text, style | kLitColours | kWsTransparent, id, fg, bg);
}

void CCrossCheckBox::PaintWindow(CPxlDrawContext& ctx)
{
    if (!Checked())
        return;
    DrawMasked(ctx, picture, mask, Width() / 2 - picture.Width() / 2, Height() / 2 - picture.Height() / 2,
               Intensity(*this));
}

void COffSwitch::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.Text("OFF", CRectangulo(0, 0, picture.Width(), 12), 256, 0);
    // The added 14 lowers the centre by 7 to clear the 12 high strip of text: with height 40 and a
    // picture 26 high, the top is 27 - 13 = 14. The text keeps intensity 256 even when the switch
    // is disabled, while the picture drops to 128.
    if (!Checked())
        DrawMasked(ctx, picture, mask, Width() / 2 - picture.Width() / 2, (Height() + 14) / 2 - picture.Height() / 2,
                   Intensity(*this));
}
