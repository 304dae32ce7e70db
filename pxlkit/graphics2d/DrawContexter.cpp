/*
 * Lends a dialog's drawing surface to one window for the life of an object. Set moves the origin,
 * clip and drawing settings to the window; painting code may then narrow the clip or ask whether
 * anything needs drawing. The destructor turns the final clip into the dialog's pending update and
 * resets origin and clip. A null context_ means there is nothing to paint on, and the methods here
 * then do nothing.
 */
#include "pxlkit/graphics2d/DrawContexter.h"

#include <algorithm>

#include "pxlkit/gui/Dialog.h"

namespace {

CRectangulo Union(const CRectangulo& a, const CRectangulo& b) {
    return CRectangulo(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                       std::max(a.bottom, b.bottom));
}

bool Empty(const CRectangulo& r) { return r.left >= r.right || r.top >= r.bottom; }

} // namespace

void CPxlDrawContexter::Set(CPxlWindow* window) {
    dialog_ = nullptr;
    window_ = nullptr;
    context_ = nullptr;
    if (!window) return;
    window_ = window;
    dialog_ = window->SurfOwner();
    if (!dialog_ || !dialog_->buffer) return;
    context_ = dialog_->buffer;
    CPxlDrawContext& dc = *context_;

    // The shared screen needs absolute coordinates, while a dialog with a buffer of its own needs
    // them relative to that buffer.
    CRectangulo r = window->rect;
    if (context_ == &CPxlWindow::screen) window->RelToAbs(r);
    else r = window->SurfOwnerRect();
    dc.SetArea(CRectangulo(0, 0, window->Width(), window->Height()));
    dc.SetOffs(CPunto(r.left, r.top));
    dc.SetRelClipBox(r);
    dc.SetColorFG(window->ColorFG());
    dc.SetColorBG(window->ColorBG());
    dc.SetStepShadow(window->stepShadow);
    dc.SetStepShadowText(window->stepShadowText);
    dc.SetMaxShadow(window->maxShadow);
    dc.SetMaxShadowText(window->maxShadowText);
    dc.SetTextDir(window->textDir);
    dc.SetFont(window->Font());
    dc.SetStyle(window->Style());

    // The parent, grandparent and great-grandparent, each in the window's
    // coordinates; no further ancestor is looked at.
    int dx = window->rect.left, dy = window->rect.top;
    const CPxlWindow* a = window->Parent();
    for (int level = 0; a && level < 3; ++level) {
        // For a window at (10, 5) in a parent of 100 by 80, the parent's area is (-10, -5, 90, 75)
        // in the window's coordinates. Adding the parent's own position then prepares the next
        // level.
        dc.IntersectClipRect(CRectangulo(-dx, -dy, a->Width() - dx, a->Height() - dy));
        dx += a->rect.left;
        dy += a->rect.top;
        a = a->Parent();
    }
    dc.MarkWholeClip(r);
}

void CPxlDrawContexter::ClipToInvRect() {
    if (!context_) return;
    CRectangulo r = dialog_->paintRect;
    dialog_->CliToAbs(r);
    window_->AbsToCli(r);
    context_->IntersectClipRect(r);
}

bool CPxlDrawContexter::NeedDrawing() const {
    if (!context_) return false;
    CRectangulo r = context_->RelClipBox() - context_->Offs();
    window_->CliToAbs(r);
    dialog_->AbsToCli(r);
    const CRectangulo& inv = dialog_->paintRect;
    // The comparisons are strict, so rectangles that merely touch do not count, and neither does
    // an empty clip.
    return std::max(r.left, inv.left) < std::min(r.right, inv.right) &&
           std::max(r.top, inv.top) < std::min(r.bottom, inv.bottom);
}

CPxlDrawContexter::~CPxlDrawContexter() {
    if (!context_) return;
    CPxlDrawContext& dc = *context_;
    dc.ClearWholeClip();
    // The clip has to be read before the branches below replace it.
    const CRectangulo clip = dc.RelClipBox();
    if (context_ == &CPxlWindow::screen) {
        // On the screen the clip is in absolute coordinates, so the dialog's corner is subtracted
        // before it joins the update rectangle.
        const CPunto at(dialog_->rect.left, dialog_->rect.top);
        dialog_->updateRect = Union(dialog_->updateRect, clip - at);
        if (!Empty(clip)) dialog_->updatePending = 1;
        dc.SetOffs(at);
        dc.SetRelClipBox(dialog_->rect);
    } else {
        dialog_->updateRect = Union(dialog_->updateRect, clip);
        if (!Empty(clip)) dialog_->updatePending = 1;
        dc.SetOffs(CPunto(0, 0));
        dc.SetRelClipBox(CRectangulo(0, 0, dc.Width(), dc.Height()));
    }
}
