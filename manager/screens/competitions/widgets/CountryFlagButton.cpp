/*
 * Draws a small country flag button through two alpha masks. Creation loads the masks, and
 * SetCountry then loads the flag pictures and hands them to the base button. Painting splits on
 * the check mark: the base class draws the unchecked button, and the checked one is drawn here
 * from the plain flag. Nothing is painted until a flag picture has been loaded.
 */
#include "manager/screens/competitions/widgets/CountryFlagButton.h"

#include <cstdio>

#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

struct CountryFlag {
    uint16_t country;
    const char* suffix;
};

constexpr CountryFlag kFlags[] = {{2, "ale"}, {22, "esp"}, {24, "fra"}, {30, "ing"}, {36, "ita"}};
constexpr const char* kOffMask = "Graficos\\comps\\bandpeq_off_alpha.bmp";
constexpr const char* kOnMask = "Graficos\\comps\\bandpeq_on_alpha.bmp";
constexpr int32_t kLeftDownSound = 31, kMouseInSound = 25;
constexpr uint16_t kMaskScaled = 16;

} // namespace

// Passes on the parent, place, style and id. The text and both colours given here are dropped,
// because the form below creates the control with an empty text and unset colours.
int CCountryFlagButton::Create(CPxlWindow* parent, const CRectangulo& rect, const char*, uint32_t style, uint32_t id,
                               CColor, CColor)
{
    return Create(parent, rect, style, id) ? 1 : 0;
}

bool CCountryFlagButton::Create(CPxlWindow* parent, const CRectangulo& rect, uint32_t style, uint32_t id)
{
    // The library control's own create: the icon button's would pick the sounds by area.
    if (!CPxlControl::Create(parent, rect, "", style | kWsTransparent, id, CColor(kUnsetColour),
                             CColor(kUnsetColour)))
        return false;
    offMask.CreateAlpha(kOffMask, 0, kUnsetColour);
    onMask.CreateAlpha(kOnMask, 0, kUnsetColour);
    SetSoundCodes(kLeftDownSound, kMouseInSound);
    return true;
}

void CCountryFlagButton::SetCountry(uint16_t country)
{
    for (const CountryFlag& f : kFlags) {
        if (f.country != country)
            continue;
        // Country 22, for instance, loads bandpeq_esp.bmp and bandpeq_esp_on.bmp. The longer path
        // has 33 characters, so it fits the buffer with its terminator.
        char path[64];
        std::snprintf(path, sizeof path, "Graficos\\comps\\bandpeq_%s.bmp", f.suffix);
        flag.Create(path, 0, kUnsetColour, PxlGetDepth());
        std::snprintf(path, sizeof path, "Graficos\\comps\\bandpeq_%s_on.bmp", f.suffix);
        flagLit.Create(path, 0, kUnsetColour, PxlGetDepth());
    }
    SetImage(flagLit, offMask, 1, 0, 50, 0);
    SetImage(flag, offMask, 0, 0, 50, 0);
}

void CCountryFlagButton::PaintWindow(CPxlDrawContext& ctx)
{
    if (!flag.Created())
        return;
    if (!Checked()) {
        CPxlButtonControl::PaintWindow(ctx);
        return;
    }
    // Centred by integer halves: a flag 20 wide in a button 27 wide starts at 13 - 10 = 3. A
    // disabled button is drawn at 128 instead of 256.
    const int left = Width() / 2 - flag.Width() / 2, top = Height() / 2 - flag.Height() / 2;
    const CRectangulo box(left, top, left + flag.Width(), top + flag.Height());
    ctx.DrawBitmapEx(kMaskScaled, 0, 0, box, flag, &onMask, CPunto(0, 0), Enabled() ? 256 : 128);
}

void CCountryNameLabel::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.SetFont(Font());
    ctx.SetColorFG(CColor(255, 255, 255));
    ctx.SetStepShadowText(16);
    ctx.SetMaxShadowText(128);
    ctx.SetAntiAlias(true);
    ctx.Text(GetText(), CliRect(), 256, 0);
}
