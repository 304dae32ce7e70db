/*
 * Paints a window and its children on the surface of the dialog that owns them. The owner's
 * paintRect and updateRect, both in the owner's coordinates, carry the state: Invalidate either
 * adds an area to them for later or paints it at once. RecursivePaint walks from a window down its
 * child list, leaving out branches that paintRect does not touch, and PaintWindow draws one
 * window. SetOpenMode prepares a window that is being opened, whose whole branch is then painted
 * into openingBuffer instead of the owner's surface.
 */
#include <algorithm>
#include <new>

#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/DrawContexter.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "pxlkit/gui/Window.h"

namespace {

bool Meets(const CRectangulo& a, const CRectangulo& b) { return static_cast<bool>(a & b); }


} // namespace

void CPxlWindow::Invalidate(bool paint) {
    if (created && surfOwner) Invalidate(SurfOwnerRect(), paint);
}

void CPxlWindow::Invalidate(const CRectangulo& area, bool paint) {
    if (!created || !surfOwner) return;
    const CRectangulo r = area & SurfOwnerRect();
    // An area off the window invalidates nothing: its corners would stretch
    // the owner's rectangles.
    if (!r) return;
    CPxlDialog& owner = *surfOwner;

    // A valid own buffer holds what lies under this window, so the background is put back from
    // there and no parent has to be repainted. A stale buffer falls through to the general path,
    // where RecursivePaint captures it again.
    if ((style & kWsOwnBuffer) && ownBuffer && ownBuffer->Created() && !ownBufferStale) {
        owner.updateRect |= r;
        {
            // What lay under the window comes back only where it is
            // repainted: elsewhere the window keeps what it shows.
            CPxlDrawContexter scope(this);
            // Turns owner coordinates into window coordinates, which the own buffer uses: with the
            // window at (40, 30), an area starting at (50, 35) starts at (10, 5) here.
            const CRectangulo area = r - SurfOwnerRect().TopLeft();
            if (scope.Context()) scope().DrawBitmap(area, *ownBuffer, area.TopLeft(), 256);
        }
        if (!paint) return;
        owner.paintRect |= r;
        RecursivePaint(false);
        return;
    }

    // While the first paint is outstanding even a request to paint at once is only recorded.
    if (!paint || paintPending) {
        owner.updateRect |= r;
        owner.paintRect |= r;
        owner.updatePending = 1;
        return;
    }

    CRectangulo savedPaint, savedUpdate;
    // An overlap with the pending area merges the two, and the saved rectangles stay empty, so the
    // restore below clears what has now been painted. Without overlap the pending area is set
    // aside, only r is painted, and the restore brings the older work back untouched.
    if (Meets(r, owner.paintRect)) {
        owner.paintRect |= r;
        owner.updateRect |= r;
    } else {
        savedPaint = owner.paintRect;
        savedUpdate = owner.updateRect;
        owner.updateRect = r;
        owner.paintRect = r;
    }
    // Painting must start at the nearest window that is opaque and covers the whole area, because
    // a transparent one shows what its parent draws. If no window qualifies, the owner paints
    // itself.
    CPxlWindow* base = this;
    while (base && ((base->style & kWsTransparent) || !(owner.paintRect <= base->SurfOwnerRect()))) base = base->parent;
    if (base) {
        base->RecursivePaint(false);
        // The tooltip is painted after the base so that it ends up on top again.
        if (!m_bToolTipFijo && toolTipCtrl && toolTipCtrl->created) toolTipCtrl->RecursivePaint(false);
    } else {
        owner.RecursivePaint(false);
    }
    owner.paintRect = CRectangulo();
    owner.DoUpdate();
    owner.paintRect = savedPaint;
    owner.updateRect = savedUpdate;
}

void CPxlWindow::RecursivePaint(bool intoOpening) {
    // State 2 is set by SetOpenMode while another window handles its mouse-out; a paint triggered
    // from there must not reach this window yet.
    if (paintPending == 2) return;
    CPxlDialog* owner = surfOwner;
    bool meets = false;
    if (owner) {
        // Both rectangles are brought to absolute coordinates before they are compared.
        CRectangulo dirty = owner->paintRect;
        owner->CliToAbs(dirty);
        meets = Meets(dirty, AbsRect());
    }
    if (meets) {
        // Only the first paint darkens or lightens the owner's buffer; repeating it on later
        // paints would add up. The effect reaches beyond this window, so updateRect grows to the
        // owner's full client area.
        if (paintPending == 1) {
            if ((style & (kWsDarken | kWsLighten)) && owner->buffer) {
                if (style & kWsDarken) owner->buffer->DarkenRect(owner->CliRect());
                else owner->buffer->LightenRect(owner->CliRect());
                owner->updateRect = owner->CliRect();
            } else if (openMode == 5 || openMode == 6) {
                owner->updateRect = owner->CliRect();
            }
        }
        CPxlDrawContexter scope(this);
        if (CPxlDrawContext* ctx = scope.Context()) {
            scope.ClipToInvRect();
            if (style & kWsOwnBuffer) {
                bool fresh = false;
                if (!ownBuffer) {
                    ownBuffer = NewOrThrow<CPxlSurface>();
                    fresh = true;
                }
                // A resized window needs a buffer of the new size. If creation fails the pointer
                // goes back to null, and the tests on ownBuffer make the window carry on without
                // one.
                if (fresh || ownBuffer->Width() != Width() || ownBuffer->Height() != Height()) {
                    if (!ownBuffer->Create(Width(), Height(), PxlGetDepth(), 0, kNoColorKey)) {
                        delete ownBuffer;
                        ownBuffer = nullptr;
                    }
                }
            }
            // The capture has to come before PaintWindow, while the surface still shows only what
            // is underneath.
            if (ownBufferStale && ownBuffer) {
                ownBuffer->SetRelClipBox(CRectangulo(0, 0, ownBuffer->Width(), ownBuffer->Height()));
                const CRectangulo under = ctx->RelClipBox() - ctx->Offs();
                if (under) ownBuffer->DrawBitmap(under, *ctx, under.TopLeft());
                ownBufferStale = false;
            }
            if (this != openingWindow && !intoOpening) {
                PaintWindow(*ctx);
            } else {
                // The opening window arrives with intoOpening false and gets a new buffer; its
                // children arrive with true and reuse it. The pointer is nulled before the
                // allocation so that a throw does not leave it pointing at the deleted buffer.
                if (!openingBuffer || !intoOpening) {
                    delete openingBuffer;
                    openingBuffer = nullptr;
                    openingBuffer = NewOrThrow<CPxlDrawContext>();
                    openingBuffer->CreateBuffer(*ctx, false);
                }
                if (this == openingWindow) {
                    PaintWindow(*openingBuffer);
                } else if (openingWindow) {
                    CPxlDrawContext& ob = *openingBuffer;
                    // Offset and clip are read before Copy and put back after painting, so that
                    // each child starts from the opening window's own values.
                    const CPunto origin = ob.Offs();
                    const CRectangulo clip = ob.RelClipBox();
                    ob.Copy(*ctx, false);
                    // Moves the child's client rectangle through main coordinates into those of
                    // the opening window, to which the buffer's offset and clip are then set.
                    CRectangulo r = CliRect();
                    CliToMain(r);
                    openingWindow->MainToCli(r);
                    ob.SetRelClipBox((r + origin) & CRectangulo(0, 0, ob.Width(), ob.Height()));
                    ob.SetOffs(origin + r.TopLeft());
                    PaintWindow(ob);
                    ob.SetOffs(origin);
                    ob.SetRelClipBox(clip);
                }
            }
        }
    }
    // Cleared even when nothing was drawn, so the first-paint effects are not kept for a later
    // visit.
    paintPending = 0;
    if (!meets) return;
    const bool childrenIntoOpening = this == openingWindow || intoOpening;
    // Children follow their parent and so lie over it; in list order, later siblings cover earlier
    // ones.
    for (CPxlWindow* c = firstChild; c; c = c->nextWnd) c->RecursivePaint(childrenIntoOpening);
}

void CPxlWindow::PaintWindow(CPxlDrawContext& ctx) {
    const int row = Enabled() ? 0 : 4;
    const uint16_t level = transpFactors[row];
    const CRectangulo client = CliRect();
    CPxlSurface* picture = Image(row, 0, -1, -1);
    CPxlSurface* mask = ImageMask(row, 0, -1, -1);
    CRectangulo border = client;
    CPunto pictureAt(0, 0);
    bool pictureAtIcon = false;

    // The frame stops 6 pixels short of the right and bottom edges to leave room for the shadow.
    // Its rings run from the outside in and get stronger: k = 1 lies 5 pixels out with strength
    // 25, k = 6 lies on the frame with 153.
    if (style & kWsFramed) {
        const CRectangulo f(client.left, client.top, client.right - 6, client.bottom - 6);
        const CRectangulo icon(f.left, f.top, f.left + 28, f.top + 28);
        const CRectangulo caption(f.left + 26, f.top, f.right, f.top + 28);
        for (int k = 1; k <= 6; ++k) {
            const int m = 6 - k;
            ctx.FrameBR(CRectangulo(f.left + 6, f.top + 6, f.right + m, f.bottom + m), kBlack,
                        static_cast<uint16_t>(256 * k / 10));
        }
        ctx.FrameW(f, 2, kBlack);
        ctx.FrameW(icon, 2, kBlack);
        ctx.FillRect(icon - 2, CColor(255, 192, 0));
        ctx.FrameW(caption, 2, kBlack);
        ctx.FillRect(caption - 2, CColor(42, 63, 170));
        const int width = caption.right - caption.left;
        // Stripes run inwards from both ends, narrowing while the gaps widen. A caption 200 wide
        // gives a = 10 and d = 1: stripes at offsets 0, 11 and 22 with widths 10, 9 and 8. The
        // minimum of 1 for d makes the loop end; below a width of 20 no stripe is drawn.
        int a = width / 20;
        const int d = std::max(a / 8, 1);
        for (int s = 0, k = 1; a > 0; s += a + k, ++k, a -= d) {
            const CColor stripe(0, 0, 128);
            ctx.FillRect(CRectangulo(caption.left + s, caption.top + 5, caption.left + s + a, caption.bottom - 5), stripe);
            ctx.FillRect(CRectangulo(caption.right - s - a, caption.top + 5, caption.right - s, caption.bottom - 5),
                         stripe);
        }
        ctx.Text(text.c_str(), caption, 256, 0);
        const CRectangulo inside(f.left + 2, f.top + 28, f.right - 2, f.bottom - 2);
        ctx.FillRect(inside, colorBG);
        // A shadow below the caption, fading over four lines with strengths 146, 109, 73 and 36.
        for (int i = 0; i < 4; ++i)
            ctx.LineH(CPunto(inside.left, inside.top + i), inside.right - inside.left, kBlack,
                      static_cast<uint16_t>(256 * (4 - i) / 7));
        border = inside;
        pictureAt = icon.TopLeft();
        pictureAtIcon = true;
    } else {
        // Both flags together blend the background in at the window's level, and neither fills it
        // solid. Just one of them leaves the background as it is, except in a main window without
        // children, which is filled.
        const bool translucent = (style & kWsTranslucent) != 0, transparent = (style & kWsTransparent) != 0;
        if (translucent && transparent) ctx.FillRect(client, ctx.ColorBG(), level);
        else if (!translucent && !transparent) ctx.FillRect(client, ctx.ColorBG());
        else if (wndType == kWndMain && !firstChild) ctx.FillRect(client, ctx.ColorBG());
    }

    if (picture) {
        const int pw = picture->Width(), ph = picture->Height();
        if (!pictureAtIcon) {
            // Centred by default: a picture 40 wide in a window 100 wide starts 30 pixels in. The
            // right-hand flag wins if both are set.
            int x = client.left + (Width() - pw) / 2;
            if (style & kWsImageRight) x = client.right - pw;
            else if (style & kWsImageLeft) x = client.left;
            pictureAt = CPunto(x, client.top);
        }
        ctx.DrawBitmapEx(ImageFlags(actRow), stepShadow, maxShadow,
                         CRectangulo(pictureAt.x, pictureAt.y, pictureAt.x + pw, pictureAt.y + ph), *picture, mask,
                         CPunto(0, 0), level);
    }
    if (style & kWsBorder) ctx.Frame(border, ctx.ColorFG());
}

void CPxlWindow::SetOpenMode(uint8_t mode) {
    // The window under the mouse gets its mouse-out before this one opens. State 2 blocks painting
    // here during that call, and state 1 afterwards leaves the first paint still to be done.
    if (paintPending && mouseWindow && mouseWindow != this) {
        paintPending = 2;
        mouseWindow->PxlEvMouseOut(CPunto(-1, -1), 0);
        mouseWindow = nullptr;
        lastPointWindow = nullptr;
        paintPending = 1;
    }
    if (openModesOn) {
        openMode = mode;
        openingWindow = this;
    }
    if (OpenModeIsIn() || paintPending) Invalidate(false);
}
