/*
 * Turns presses, held buttons and thumb drags into a clamped position and lays the bar out around
 * it. A child button passes its press, timer tick or drag to the parent bar; the bar changes pos
 * through SetPos, which recomputes the rectangles, moves the arrows, page areas and thumb and
 * repaints, and the bar then tells the dialog. SetPos by itself notifies nobody. The layout must
 * exist before the children are created and must run again once they exist, and after a change of
 * size or thumb picture.
 */
#include "pxlkit/gui/ScrollBar.h"

#include <algorithm>
#include <cstdint>

#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kCapStyle = 0x800;
const CColor kInherit(0xFFFFFFFFu);

void EnableAs(CPxlWindow& w, bool enable) {
    if (w.Enabled() != enable) w.Enable(enable, true);
}

int PictureHeight(CPxlWindow& w) {
    CPxlSurface* p = w.Image(-1);
    return p ? p->Height() : 0;
}

// A picture centred across r, with its top at y.
CRectangulo CentredAt(const CRectangulo& r, int y, const CPxlSurface& p) {
    const int x = r.left + (r.right - p.Width() - r.left) / 2;
    return CRectangulo(x, y, x + p.Width(), y + p.Height());
}

} // namespace

// ---- CPxlSBButton ------------------------------------------------------------------------

CPxlScrollBarControl* CPxlSBButton::Bar() const { return dynamic_cast<CPxlScrollBarControl*>(parent); }

// The thumb (5) records where the drag began and starts no timer. The others hand their press to
// the bar at once, then again from PxlEvTimer.
void CPxlSBButton::PxlEvMouseLDown(CPunto point, uint16_t keys) {
    CPxlButtonControl::PxlEvMouseLDown(point, keys);
    repeat = 40;
    CPxlScrollBarControl* bar = Bar();
    if (!bar) return;
    if (number == 5) {
        // The point is relative to the button, and the thumb moves during a drag; adding the
        // button's own corner gives bar coordinates, which stay put.
        bar->SBDragStart(point + CPunto(rect.left, rect.top));
        return;
    }
    bar->SBPressed(*this);
    SetTimer(kTimerScrollRepeat, 26);
}

void CPxlSBButton::PxlEvMouseMove(CPunto point, uint16_t keys) {
    CPxlWindow::PxlEvMouseMove(point, keys);
    // Without the capture test, passing over the thumb with no press would scroll from an old drag
    // start.
    if (number == 5 && CapturingMouse())
        if (CPxlScrollBarControl* bar = Bar()) bar->SBDrag(point + CPunto(rect.left, rect.top));
}

void CPxlSBButton::PxlEvMouseLUp(CPunto point, uint16_t keys) {
    CPxlButtonControl::PxlEvMouseLUp(point, keys);
    KillTimer(kTimerScrollRepeat);
}

void CPxlSBButton::PxlEvTimer(uint32_t id, long count) {
    if (id != kTimerScrollRepeat) return CPxlButtonControl::PxlEvTimer(id, count);
    // One step at once, the next after a pause, then every second tick for a
    // while, then every tick.
    const int c = repeat;
    // Traced from 40: the counts 40 down to 19 are skipped, 18 gives the first repeat on the 23rd
    // tick, then 16, 14 and so on to 0. There repeat becomes -1 and each later tick steps.
    if (c >= 0) {
        repeat = static_cast<int16_t>(c - 1);
        if (c >= 20 || (c - 1) % 2 == 0) return;
    }
    if (state & kHeld)
        if (CPxlScrollBarControl* bar = Bar()) bar->SBPressed(*this);
}

void CPxlSBButton::PaintWindow(CPxlDrawContext& ctx) {
    // Arrows and a framed thumb are painted as ordinary buttons. Page areas, caps and a frameless
    // thumb get a flat fill, or nothing when transparent.
    if (number == 1 || number == 2 || (number == 5 && (style & kBs3D))) return CPxlButtonControl::PaintWindow(ctx);
    if (style & kWsTransparent) return;
    const CColor c = (state & kOver) && (style & kBsHiColours) ? colorHi : colorBG;
    ctx.FillRect(CliRect(), c, TranspFactor(Enabled() ? 0 : 4));
}

// ---- CPxlScrollBarControl ----------------------------------------------------------------

CPxlScrollBarControl::CPxlScrollBarControl() { SetRangeStep(256, 32, 1, 32); }

CPxlScrollBarControl::~CPxlScrollBarControl() = default;

// An arrow length of 0 asks CalcRects for arrows as long as the bar is thick. If a child cannot be
// created, the bar closes itself and returns 0, so no half-built bar remains.
int CPxlScrollBarControl::Create(CPxlWindow* par, const CRectangulo& r, const char* t, uint32_t st, uint32_t id,
                                 CColor fg, CColor bg, int arrow) {
    if (!CPxlControl::Create(par, r, t, st, id, fg, bg)) return 0;
    arrowLength = arrow;
    // Runs the layout now, since the rectangles in the table below are what the children are
    // created with.
    SetRangeStep(range, page, step, pageStep);
    btnTL.number = 1;
    btnBR.number = 2;
    btnITL.number = 3;
    btnIBR.number = 4;
    btnC.number = 5;
    const uint32_t plain = st & ~kBs3D, framed = st | kBs3D;
    const struct {
        CPxlSBButton& button;
        const CRectangulo& at;
        uint32_t style;
    } parts[] = {{btnTL, rcTL, plain}, {btnBR, rcBR, plain}, {btnITL, rcITL, framed}, {btnIBR, rcIBR, framed},
                 {btnC, rcC, framed}};
    for (const auto& p : parts) {
        if (!p.button.Create(this, p.at, "", p.style, 0, fg, bg)) {
            Close();
            return 0;
        }
    }
    // The layout above ran before the buttons existed: their creation reset
    // the arrows' enabled states and every hot box.
    SetPos(pos);
    return 1;
}

void CPxlScrollBarControl::Move(const CRectangulo& r, int paint) {
    CPxlWindow::Move(r, paint);
    SetPos(pos);
}

void CPxlScrollBarControl::SetRangeStep(long newRange, long newPage, long newStep, long newPageStep) {
    // CalcRects divides by range, so it is kept at 1 or more here.
    range = static_cast<int32_t>(std::max(newRange, 1L));
    page = static_cast<int32_t>(newPage);
    step = static_cast<int32_t>(newStep);
    pageStep = static_cast<int32_t>(newPageStep);
    SetPos(pos);
    EnableAs(*this, range > page);
}

// Limits p to 0 through range minus page and returns 1 only if pos changed. With range 256 and
// page 32, a call with 300 stores 224; a page larger than the range leaves 0. The layout runs even
// for an unchanged position, which Create, Move and SetCenter depend on.
int CPxlScrollBarControl::SetPos(long p) {
    const int32_t old = pos;
    const int64_t max = static_cast<int64_t>(range) - page;
    pos = static_cast<int32_t>(p < 0 || max < 0 ? 0 : p > max ? max : p);
    if (created) {
        CalcRects();
        const struct {
            CPxlSBButton& button;
            const CRectangulo& at;
        } parts[] = {{btnTL, rcTL}, {btnBR, rcBR}, {btnITL, rcITL}, {btnIBR, rcIBR}, {btnC, rcC}};
        // The caps are absent here because the bar's PaintWindow draws them straight from rcCTop
        // and rcCBottom.
        for (const auto& part : parts) {
            part.button.Move(part.at, 0);
            if (&part.button == &btnTL) EnableAs(btnTL, pos > 0);
            if (&part.button == &btnBR) EnableAs(btnBR, pos < max);
            part.button.SetHotBox(part.button.CliRect());
        }
        Invalidate(true);
    }
    return pos != old ? 1 : 0;
}

// Splits the track into page area, thumb and page area. A vertical bar 16 wide and 160 high with
// arrows of 16 has a track of 128; range 256, page 32 and position 112 give a thumb of 16 with 56
// before and after it.
void CPxlScrollBarControl::CalcRects() {
    const int w = Width(), h = Height();
    thickness = std::min(w, h);
    if (arrowLength == 0) arrowLength = thickness;
    const int t = thickness, a = arrowLength;
    vertical = t == w;
    rcTrack = vertical ? CRectangulo(0, a, w, h - a) : CRectangulo(t, 0, w - t, h);
    const int length = std::max(0, vertical ? rcTrack.bottom - rcTrack.top : rcTrack.right - rcTrack.left);
    trackLength = length;
    // 64-bit products: a large range times the track must not overflow.
    const int thumb = static_cast<int>(std::min<int64_t>(length, std::max<int64_t>(7, int64_t(page) * length / range)));
    const int offset = static_cast<int>(std::min<int64_t>(int64_t(pos) * length / range, length - thumb));
    // At the last position the thumb is stretched to the track's end, as rounding could leave a
    // gap: track 55, range 100, page 30 and position 70 give thumb 16 and offset 38, together only
    // 54.
    const int rest = pos == range - page ? 0 : length - offset - thumb;
    rcTL = NormalisedRect(0, 0, t, a);
    rcBR = NormalisedRect(w - t, h - a, w, h);
    const CRectangulo& k = rcTrack;
    if (vertical) {
        rcITL = NormalisedRect(k.left, k.top, k.left + t, k.top + offset);
        rcIBR = NormalisedRect(k.right - t, k.bottom - rest, k.right, k.bottom);
        rcC = CRectangulo(k.left, k.top + offset, k.right, k.bottom - rest);
    } else {
        rcITL = NormalisedRect(k.left, k.top, k.left + offset, k.top + a);
        rcIBR = NormalisedRect(k.right - rest, k.bottom - a, k.right, k.bottom);
        rcC = CRectangulo(k.left + offset, k.top, k.right - rest, k.bottom);
    }
    if (btnC.HaveImage(-1)) {
        rcCTop = CRectangulo(rcC.left, rcC.top, rcC.right, rcC.top + PictureHeight(btnCTop));
        rcCBottom = CRectangulo(rcC.left, rcC.bottom - PictureHeight(btnCBottom), rcC.right, rcC.bottom);
    }
}

// Notifies only when the position moved, so an arrow pressed at the end of the range sends
// nothing. Codes run from 12 for button 1 to 15 for button 4.
void CPxlScrollBarControl::SBPressed(CPxlSBButton& button) {
    int32_t delta = 0;
    switch (button.number) {
    case 1: delta = -step; break;
    case 2: delta = step; break;
    case 3: delta = -pageStep; break;
    case 4: delta = pageStep; break;
    default: return;  // the thumb and its caps step nothing
    }
    if (SetPos(static_cast<long>(pos) + delta)) Notify(static_cast<uint32_t>(11 + button.number));
}

void CPxlScrollBarControl::SBDragStart(CPunto point) {
    dragStart = point;
    dragStartPos = pos;
}

void CPxlScrollBarControl::SBDrag(CPunto point) {
    // A track without length has no scale to drag along.
    if (trackLength <= 0) return;
    // Measures from the drag's start, not from the previous move, so rounding does not add up.
    // With range 256 on a track of 128, a drag of 10 moves the position by 20.
    const int d = vertical ? point.y - dragStart.y : point.x - dragStart.x;
    const int64_t target = int64_t(range) * d / trackLength + dragStartPos;
    const int32_t old = pos;
    if (!SetPos(static_cast<long>(std::clamp<int64_t>(target, INT32_MIN, INT32_MAX)))) return;
    CPxlDialog* dialog = NotifyDialog();
    if (!dialog || dialog->CallMap(kNcScrollDrag, *this)) return;
    // Unhandled: the dialog hears the move as unit steps.
    const int32_t target32 = pos;
    // Puts the old value back and counts to the new one, so that Pos reads each value in between
    // during the calls. A move from 5 to 8 sends kNcScrollForward three times, while the buttons
    // already stand at the final place.
    pos = old;
    while (pos > target32) {
        --pos;
        dialog->CallMap(kNcScrollBack, *this);
    }
    while (pos < target32) {
        ++pos;
        dialog->CallMap(kNcScrollForward, *this);
    }
}

bool CPxlScrollBarControl::CreateCenter() {
    return btnCTop.Create(this, rcCTop, "", kCapStyle, 0, kInherit, kInherit) &&
           btnCBottom.Create(this, rcCBottom, "", kCapStyle, 0, kInherit, kInherit) &&
           btnC.Create(this, rcC, "", kCapStyle, 0, kInherit, kInherit);
}

// Surfaces are borrowed, file names load on first use.
template <class Picture>
bool CPxlScrollBarControl::SetCenter(Picture& thumb, Picture& topCap, Picture& bottomCap) {
    const bool ok = CreateCenter();
    btnCTop.SetImage(topCap, 0, 0, 50, 0);
    btnCBottom.SetImage(bottomCap, 0, 0, 50, 0);
    btnC.SetImage(thumb, 0, 0, 50, 0);
    // Goes back to the start and works out the cap rectangles, now that the pictures can give
    // their heights.
    SetPos(0);
    return ok;
}

bool CPxlScrollBarControl::SetBtnCenter(CPxlSurface& thumb, CPxlSurface& topCap, CPxlSurface& bottomCap) {
    return SetCenter(thumb, topCap, bottomCap);
}

bool CPxlScrollBarControl::SetBtnCenter(const char* thumb, const char* topCap, const char* bottomCap) {
    return SetCenter(thumb, topCap, bottomCap);
}

void CPxlScrollBarControl::PaintWindow(CPxlDrawContext& ctx) {
    if (style == 0) return;
    // One surface serves both page areas, so it takes the larger of each side: at position 0 the
    // first area is empty and the second sets the size.
    const int w = std::max(rcITL.right - rcITL.left, rcIBR.right - rcIBR.left);
    const int h = std::max(rcITL.bottom - rcITL.top, rcIBR.bottom - rcIBR.top);
    if (w > 0 && h > 0) {
        CPxlSurface fill;
        if (fill.Create(w, h, PxlGetDepth(), 0, kNoColorKey)) {
            fill.FillRect(colorBG);
            for (const CRectangulo* r : {&rcITL, &rcIBR})
                ctx.DrawBitmapEx(static_cast<uint16_t>(style & 0xFFFF), StepShadow(), MaxShadow(), *r, fill, nullptr,
                                 CPunto(0, 0), 256);
        }
    }
    CPxlSurface* thumb = btnC.HaveImage(-1) ? btnC.Image(-1) : nullptr;
    if (!thumb) return;
    const uint16_t level = TranspFactor(Enabled() ? 0 : 4);
    // A picture without height would never fill the thumb.
    if (thumb->Height() > 0)
        for (CRectangulo at = CentredAt(rcC, rcC.top, *thumb); at.left < rcC.right && at.top < rcC.bottom;
             at += CPunto(0, thumb->Height()))
            ctx.DrawBitmap(at, *thumb, CPunto(0, 0), level);
    // The caps come after the repeated thumb picture, so they cover its ends.
    if (CPxlSurface* top = btnCTop.Image(-1)) ctx.DrawBitmap(CentredAt(rcCTop, rcCTop.top, *top), *top, CPunto(0, 0), level);
    if (CPxlSurface* bottom = btnCBottom.Image(-1)) {
        const CRectangulo at = CentredAt(rcCBottom, rcCBottom.top, *bottom);
        if (level < 256) ctx.DrawMix(at, level, *bottom, CPunto(0, 0));
        else ctx.DrawBitmap(at, *bottom, CPunto(0, 0));
    }
}
