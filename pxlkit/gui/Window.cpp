#include "pxlkit/gui/Window.h"

#include "pxlkit/graphics2d/DrawContext.h"

CPxlDrawContext CPxlWindow::screen;
CPxlDrawContext CPxlWindow::screenBack;

namespace {

// The screen position of the window's client origin.
CPunto ClientOrigin(const CPxlWindow* w) {
    CPunto p(0, 0);
    for (; w; w = w->parent) p += CPunto(w->rect.left, w->rect.top);
    return p;
}

} // namespace

void CPxlWindow::RelToAbs(CRectangulo& r) const { r = r + ClientOrigin(parent); }

CRectangulo CPxlWindow::SurfOwnerRect() const {
    CRectangulo r = rect;
    for (const CPxlWindow* w = parent; w && w != topDialog; w = w->parent) r = r + CPunto(w->rect.left, w->rect.top);
    if (this == topDialog) r = CRectangulo(0, 0, Width(), Height());
    return r;
}

void CPxlWindow::CliToAbs(CRectangulo& r) const { r = r + ClientOrigin(this); }

void CPxlWindow::AbsToCli(CRectangulo& r) const { r = r - ClientOrigin(this); }
