/*
 * Gives the library's buttons their sounds, pictures and hit shapes. A mouse event first goes
 * through PlaySound, which passes that event's code to the sound director, and then to the
 * library's handler; without a director the button is silent. Create sets the codes, by area for
 * icon buttons and fixed for label buttons. Painting picks a picture from the hover, checked,
 * selected and enabled states, while shaped buttons pass presses on only where HitTest accepts the
 * point. CAutoRepeat turns timer ticks into clicks while a button is held.
 */
#include "manager/app/frame/GameButtons.h"

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kLabelStyle = 0x200000;
constexpr uint32_t kLabelPictureStyle = 0x200800;
// Takes the place of the 256 that enabled pictures are drawn with.
constexpr uint16_t kDisabledLevel = 100;

// Area bands of the icon buttons' two sound codes: left down, mouse in.
struct AreaSound {
    // The area must be greater than this, not equal to it.
    int32_t above;
    int32_t leftDown, mouseIn;
};
// Ordered from largest to smallest, because the search stops at the first match. A 150 by 150
// button has area 22500, which is not above the first limit, so it gets 33 and 27. The -1 lets an
// area of 0 match the last band.
constexpr AreaSound kAreaSounds[] = {{22500, 35, 29}, {10000, 33, 27}, {2500, 31, 25}, {-1, 74, 73}};

// The label buttons' codes.
constexpr int32_t kLabelLeftDown = 74;
constexpr int32_t kLabelMouseIn = 73;

// The picture of a row at (0, 0): through its mask when it has one, dimmed
// when the button is disabled.
void DrawRowPicture(CPxlWindow& w, CPxlDrawContext& ctx, int row)
{
    CPxlSurface* picture = w.Image(row);
    if (!picture || !picture->Created())
        return;
    const CRectangulo at(0, 0, picture->Width(), picture->Height());
    CPxlSurface* mask = w.ImageMask(row);
    if (mask && mask->Created()) {
        if (w.Enabled())
            ctx.DrawMix(at, *mask, CPunto(0, 0), *picture, CPunto(0, 0));
        else
            ctx.DrawBitmapEx(16, 0, 0, CPunto(0, 0), *picture, *mask, kDisabledLevel);
        return;
    }
    ctx.DrawBitmap(at, *picture, CPunto(0, 0), w.Enabled() ? 256 : kDisabledLevel);
}

} // namespace

CMenuSoundDirector* MainSoundDirector()
{
    // The cast gives null both when there is no main window and when it is of another type, so
    // callers need only one test.
    auto* main = dynamic_cast<CManagerMainWindow*>(CPxlMainWindow::MainWnd());
    return main ? main->soundDirector : nullptr;
}

void PlayMenuEffect(int32_t code)
{
    if (CMenuSoundDirector* director = MainSoundDirector())
        director->PlayEffect(code);
}

// ---- CIconButtonBase ---------------------------------------------------------------------

CIconButtonBase::CIconButtonBase()
{
    // Minus one stands for an event without a sound. PlaySound does not filter it: the director is
    // called with -1 too.
    for (int32_t& code : soundCodes)
        code = -1;
}

void CIconButtonBase::SetSoundCodes(int32_t leftDown, int32_t mouseIn)
{
    // Clears the codes of all events, so one set earlier for another event does not survive a new
    // pair.
    for (int32_t& code : soundCodes)
        code = -1;
    soundCodes[kLeftDown] = leftDown;
    soundCodes[kMouseIn] = mouseIn;
}

void CIconButtonBase::PlaySound(SoundEvent event)
{
    if (CMenuSoundDirector* director = GetSoundDirector())
        director->PlayEffect(soundCodes[event]);
}

void CIconButtonBase::PxlEvMouseLUp(CPunto point, uint16_t keys)
{
    // In these handlers the sound comes before the library's handler, so nothing of the button is
    // touched after that handler returns.
    PlaySound(kLeftUp);
    CPxlButtonControl::PxlEvMouseLUp(point, keys);
}

void CIconButtonBase::PxlEvMouseLDown(CPunto point, uint16_t keys)
{
    PlaySound(kLeftDown);
    CPxlButtonControl::PxlEvMouseLDown(point, keys);
}

void CIconButtonBase::PxlEvMouseLDblClick(CPunto point, uint16_t keys)
{
    PlaySound(kLeftDouble);
    CPxlButtonControl::PxlEvMouseLDblClick(point, keys);
}

void CIconButtonBase::PxlEvMouseRUp(CPunto point, uint16_t keys)
{
    PlaySound(kRightUp);
    CPxlButtonControl::PxlEvMouseRUp(point, keys);
}

void CIconButtonBase::PxlEvMouseRDown(CPunto point, uint16_t keys)
{
    PlaySound(kRightDown);
    CPxlButtonControl::PxlEvMouseRDown(point, keys);
}

void CIconButtonBase::PxlEvMouseRDblClick(CPunto point, uint16_t keys)
{
    PlaySound(kRightDouble);
    CPxlButtonControl::PxlEvMouseRDblClick(point, keys);
}

void CIconButtonBase::PxlEvMouseIn(CPunto point, uint16_t keys)
{
    PlaySound(kMouseIn);
    CPxlButtonControl::PxlEvMouseIn(point, keys);
}

void CIconButtonBase::PxlEvMouseOut(CPunto point, uint16_t keys)
{
    PlaySound(kMouseOut);
    CPxlButtonControl::PxlEvMouseOut(point, keys);
}

// ---- CIconButton -------------------------------------------------------------------------

int CIconButton::Create(CPxlWindow* parent, const CRectangulo& r, const char* t, uint32_t st, uint32_t id, CColor fg,
                        CColor bg)
{
    // Overwrites the left-down and mouse-in codes when a band matches, so a button wanting its own
    // must call SetSoundCodes after Create.
    const int32_t area = (r.right - r.left) * (r.bottom - r.top);
    for (const AreaSound& band : kAreaSounds)
        if (area > band.above) {
            soundCodes[kLeftDown] = band.leftDown;
            soundCodes[kMouseIn] = band.mouseIn;
            break;
        }
    return CPxlButtonControl::Create(parent, r, t, st, id, fg, bg);
}

// ---- auto-repeat -------------------------------------------------------------------------

void CAutoRepeat::Start(CPxlWindow& button)
{
    countdown = 30;
    button.SetTimer(kTimer, kPeriod);
}

void CAutoRepeat::Stop(CPxlWindow& button) { button.KillTimer(kTimer); }

void CAutoRepeat::Tick(CPxlButtonControl& button)
{
    // Ticks at 30 down to 19 return without a click. At 18, 17 % 2 is 1, so the first click comes
    // on the thirteenth tick, then at 16, 14 and so on. At 0, -1 % 2 is -1 in C++, not 0, so that
    // tick clicks too. The countdown then stays at -1 and every tick clicks.
    const int16_t c = countdown;
    if (c >= 0) {
        countdown = static_cast<int16_t>(c - 1);
        if (c >= 20 || (c - 1) % 2 == 0)
            return;
    }
    // The countdown runs whether or not the button is held; only the click depends on it.
    if (button.State(CPxlControl::kHeld))
        button.Clicked();
}

// ---- label buttons -----------------------------------------------------------------------

int CLabelButton::Create(CPxlWindow* parent, const CRectangulo& r, const char* t, uint32_t st, uint32_t id, CColor fg,
                         CColor bg)
{
    // Calls the library's Create directly, so the area bands of CIconButton play no part and the
    // fixed codes below apply.
    const int result = CPxlButtonControl::Create(parent, r, t, st | LabelStyle(), id, fg, bg);
    SetFont("helcb11");
    SetSoundCodes(kLabelLeftDown, kLabelMouseIn);
    return result;
}

uint32_t CLabelButton::LabelStyle() const { return kLabelStyle; }

void CLabelButton::PaintWindow(CPxlDrawContext& ctx)
{
    // The picture goes first so that the text lies over it.
    DrawRowPicture(*this, ctx, PictureRow());
    if (!text.empty())
        ctx.Text(text.c_str(), ctx.Area(), 256, 0);
}

uint32_t CToggleButton::LabelStyle() const { return kLabelPictureStyle; }

int CToggleButton::PictureRow()
{
    // Lit under the mouse, or when exactly one of checked and selected holds; both together cancel
    // out and give row 0.
    const bool lit = (state & kOver) || (Checked() != Selected());
    return lit ? 2 : 0;
}

uint32_t CHotspotWindow::LabelStyle() const { return kLabelPictureStyle; }

// ---- CShapedButton -----------------------------------------------------------------------

bool CShapedButton::IsOpaqueAt(CPunto p)
{
    // The mask decides the shape when there is one; otherwise the picture itself serves.
    CPxlSurface* surface = ImageMask(0);
    if (!surface || !surface->Created())
        surface = Image(0);
    if (!surface || !surface->Created())
        return false;
    // Outside the picture nothing is opaque.
    if (p.x < 0 || p.y < 0 || p.x >= surface->Width() || p.y >= surface->Height())
        return false;
    // A surface that was already locked stays locked: only a lock taken here is released below.
    const bool locked = surface->Locked();
    if (!locked && !surface->Lock())
        return false;
    // Reads one byte per pixel, with ScanWidth as the distance between rows. Only 255 counts as
    // opaque, so 254 is a miss. The bounds test above must come first, as a negative coordinate
    // would index outside the surface.
    const bool opaque = surface->Bytes()[static_cast<size_t>(p.y) * surface->ScanWidth() + p.x] == 255;
    if (!locked)
        surface->Unlock();
    return opaque;
}

void CShapedButton::PxlEvMouseMove(CPunto point, uint16_t keys)
{
    // The pointer can cross the edge of the shape while staying inside the window's rectangle,
    // with no in or out event, so the cursor is chosen anew on each move.
    const bool hit = HitTest(point);
    if (hit)
        CPxlButtonControl::PxlEvMouseMove(point, keys);
    const char* name = hit ? "curbot1" : "";
    SetCursor(name);
    ChangeCursor(name);
}

void CShapedButton::PxlEvMouseLDown(CPunto point, uint16_t keys)
{
    // A press outside the shape is dropped, and the library's button never sees it.
    if (HitTest(point))
        CPxlButtonControl::PxlEvMouseLDown(point, keys);
}

void CShapedButton::PxlEvMouseLDblClick(CPunto point, uint16_t keys)
{
    if (HitTest(point))
        CPxlButtonControl::PxlEvMouseLDblClick(point, keys);
}

void CShapedButton::PxlEvMouseIn(CPunto point, uint16_t keys)
{
    if (HitTest(point))
        CPxlButtonControl::PxlEvMouseIn(point, keys);
}

// ---- CTeamBadgeButton --------------------------------------------------------------------

void CTeamBadgeButton::PaintWindow(CPxlDrawContext& ctx)
{
    if (state & kOver)
        if (CPxlSurface* light = Image(0); light && light->Created())
            ctx.DrawBitmap(CRectangulo(0, 0, light->Width(), light->Height()), *light, CPunto(0, 0), 256);
    // The button's value is the team id, looked up at each paint, so a changed value shows at the
    // next one. An unknown team leaves just the hover light.
    CTeam* club = gTeamTable.FindById(static_cast<uint32_t>(Value()));
    CPxlSurface* badge = club ? club->GetNanoBadge() : nullptr;
    if (!badge || !badge->Created())
        return;
    // A pressed badge moves one pixel right and two down.
    const CPunto at = Pressed() ? CPunto(2, 4) : CPunto(1, 2);
    ctx.DrawBitmap(CRectangulo(at.x, at.y, at.x + badge->Width(), at.y + badge->Height()), *badge, CPunto(0, 0),
                   Enabled() ? 256 : kDisabledLevel);
}

// ---- CAwardButton ------------------------------------------------------------------------

void CAwardButton::PaintFace(CPxlDrawContext& ctx, CPxlSurface& picture, CPxlSurface& mask)
{
    BlendPicture(ctx, picture, mask, 0, 0);
    // A right edge of 0 means that no fill rectangle is set.
    if (fillRect.right != 0)
        ctx.FillRect(fillRect);
    if (!text.empty())
        ctx.Text(text.c_str(), ctx.Area(), 256, 0);
}

void CAwardButton::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlSurface& firstMask = gAwardMasks[maskVariant ? kAwardMaskC : kAwardMaskD];
    if (Enabled()) {
        // Hover alone counts only with the label style bit; checked or selected buttons show the
        // second picture regardless.
        const bool second = Checked() || Selected() || ((state & kOver) && (style & kLabelStyle));
        if (second)
            PaintFace(ctx, secondPicture, gAwardMasks[maskVariant ? kAwardMaskA : kAwardMaskB]);
        else
            PaintFace(ctx, firstPicture, firstMask);
        return;
    }
    // A disabled face is painted whole into a buffer and then blended through a weakened mask, so
    // that its fill and text fade along with the picture.
    const CRectangulo client = CliRect();
    CPxlDrawContext buffer;
    if (!buffer.CreateBuffer(ctx, client, false))
        return;
    PaintFace(buffer, firstPicture, firstMask);
    CPxlSurface halved;
    // The weakened mask is a surface of its own because gAwardMasks is shared: applying the factor
    // to firstMask would change the other buttons that use it. Without a mask, a disabled button
    // draws nothing.
    if (!firstMask.Created() || !halved.Create(firstMask, true))
        return;
    halved.DoFactor(128);
    ctx.DrawMix(client, halved, CPunto(0, 0), buffer, CPunto(0, 0));
}

// ---- CScrollBar --------------------------------------------------------------------------

int CScrollBar::Create(CPxlWindow* parent, const CRectangulo& r, uint32_t id)
{
    const int result = CPxlScrollBarControl::Create(parent, r, "", 0x800, id, CColor(45, 81, 123), CColor(6, 33, 47), 30);
    // A failed window loads no pictures, and its inner buttons are not touched.
    if (!result)
        return result;
    AddStyle(0x800);
    LoadPicture(downOn, "Graficos\\botones\\Scroll\\flec_down_scroll_on.bmp");
    LoadPicture(downOff, "Graficos\\botones\\Scroll\\flec_down_scroll_off.bmp");
    LoadMask(downMask, "Graficos\\botones\\Scroll\\flec_down_scroll_alpha.bmp");
    LoadPicture(upOn, "Graficos\\botones\\Scroll\\flec_up_scroll_on.bmp");
    LoadPicture(upOff, "Graficos\\botones\\Scroll\\flec_up_scroll_off.bmp");
    LoadMask(upMask, "Graficos\\botones\\Scroll\\flec_Up_scroll_alpha.bmp");
    LoadPicture(thumbUp, "Graficos\\botones\\Scroll\\scrollbot_up.bmp");
    LoadPicture(thumbDown, "Graficos\\botones\\Scroll\\scrollbot_down.bmp");
    LoadPicture(thumbCentre, "Graficos\\botones\\Scroll\\scrollbot_center.bmp");
    // The pictures and masks must be loaded before they are handed over here, the up arrow to the
    // TL button and the down arrow to the BR one.
    BtnTL().SetImage(upOn, upMask, 0, 0, 0, 0);
    BtnBR().SetImage(downOn, downMask, 0, 0, 0, 0);
    // The off pictures go to a sixth row the library does not have: it
    // refuses them, so they stay loaded and unshown.
    BtnTL().SetImage(upOff, upMask, 5, 0, 0, 0);
    BtnBR().SetImage(downOff, downMask, 5, 0, 0, 0);
    BtnITL().SetTranspFactor(128, 0);
    BtnIBR().SetTranspFactor(128, 0);
    // Takes the centre first, then up and down, which is not the order they were loaded in.
    SetBtnCenter(thumbCentre, thumbUp, thumbDown);
    return result;
}
