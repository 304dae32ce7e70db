/*
 * Shared helpers for drawing between surfaces: they clip and offset the coordinates, lock and
 * unlock groups of surfaces, and stretch in software through the current device.
 */
#include "pxlkit/graphics2d/DrawSupport.h"

#include "pxlkit/graphics2d/ColorTables.h"
#include "platform/rastrel/Rastrel.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Device.h"

namespace pxldraw {

const uint8_t* IndexTable() { return &hiCol565ToInd[0][0]; }

namespace {

// The right and bottom edges are outside, so an empty box contains no point.
bool Inside(const CPunto& p, const CRectangulo& box) {
    return box.left <= p.x && p.x < box.right && box.top <= p.y && p.y < box.bottom;
}

} // namespace

// Works in place: the source points come back with their surface's offset added, possibly even
// when the result is false. Only the starting points are tested, not the far corners.
bool Prepare(CPxlSurface& target, CRectangulo& rect, CPxlSurface* a, CPunto* atA, CPxlSurface* b, CPunto* atB) {
    CPunto none(0, 0);
    const bool inside = target.Tr(rect, atA ? *atA : none, atB ? *atB : none);
    if (!inside) return false;
    if (a && atA) {
        *atA += a->Offs();
        if (!Inside(*atA, a->RelClipBox())) return false;
    }
    if (b && atB) {
        *atB += b->Offs();
        if (!Inside(*atB, b->RelClipBox())) return false;
    }
    return true;
}

bool UnlockInReverse(std::initializer_list<CPxlSurface*> surfaces) {
    bool all = true;
    for (auto it = surfaces.end(); it != surfaces.begin();) {
        --it;
        // Unlock stands before the && so that it still runs after an earlier failure.
        all = (*it)->Unlock() && all;
    }
    return all;
}

bool LockInOrder(std::initializer_list<CPxlSurface*> surfaces) {
    for (auto it = surfaces.begin(); it != surfaces.end(); ++it) {
        // On a failure the surfaces already locked are released in reverse, so the caller must
        // unlock only after true.
        if ((*it)->Lock()) continue;
        while (it != surfaces.begin()) (*--it)->Unlock();
        return false;
    }
    return true;
}

CRectangulo Span(const CPunto& p, int dx, int dy) { return CRectangulo(p, CPunto(p.x + dx, p.y + dy)); }

bool SoftwareStretch(CPxlSurface& dst, const CRectangulo& dstRect, CPxlSurface& src, const CRectangulo& srcRect) {
    CDevice* device = gDeviceActual;
    if (!device) return false;
    TSurfDesc dd = dst.GetDesc(), sd = src.GetDesc();
    if (!device->LockSurface(dst.Handle(), &dd) || !device->LockSurface(src.Handle(), &sd)) return false;
    // The result is kept so that both surfaces are unlocked, last locked first, even if the
    // stretch fails.
    const bool done = plat::rastrel::BltStrech(dd, dstRect, sd, srcRect, false);
    device->UnlockSurface(src.Handle());
    device->UnlockSurface(dst.Handle());
    return done;
}

} // namespace pxldraw
