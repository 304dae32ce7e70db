#pragma once
#include <cstdint>
#include <initializer_list>

#include "pxlkit/core/Punto.h"
#include "pxlkit/core/Rectangulo.h"

class CPxlSurface;

// Shared steps of the drawing operations of CPxlSurface.
namespace pxldraw {

// The 5-6-5 index table of the current palette as the image library takes it.
const uint8_t* IndexTable();

// The common preparation of the mixes, masks and blend modes: the rectangle
// moved by the target's origin and cut to its clip box, each source point
// moved by the cut and by its own surface's origin. False when the rectangle
// is empty or a point lies outside its surface's clip box.
bool Prepare(CPxlSurface& target, CRectangulo& rect, CPxlSurface* a, CPunto* atA, CPxlSurface* b = nullptr,
             CPunto* atB = nullptr);

// Locks the surfaces in order; when one refuses, those already locked are
// released, last first, and the answer is false.
bool LockInOrder(std::initializer_list<CPxlSurface*> surfaces);
// Releases every surface, last first, whatever one of them answers; true
// when each did.
bool UnlockInReverse(std::initializer_list<CPxlSurface*> surfaces);

// The rectangle spanned by p and p + (dx, dy), corners ordered.
CRectangulo Span(const CPunto& p, int dx, int dy);

// The stretch when the device refuses it: both device surfaces locked
// through the current device and scaled by the image library.
bool SoftwareStretch(CPxlSurface& dst, const CRectangulo& dstRect, CPxlSurface& src, const CRectangulo& srcRect);

} // namespace pxldraw
