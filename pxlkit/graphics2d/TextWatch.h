#pragma once
#include <vector>

#include "pxlkit/core/Punto.h"
#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/graphics2d/Color.h"

class CPxlFontInfo;
class CPxlSurface;

// A text as the surface laid it on, for a test that measures how it reads:
// each pixel its glyphs cover fully, as it was before the text (its shadow
// included) and as it is after.
struct CTextInk {
    const char* text = nullptr;
    const CPxlFontInfo* font = nullptr;
    CRectangulo box;  // the placed glyphs on the surface
    CColor colour;
    uint16_t level = 0, mode = 0;
    bool shadowed = false;
    // The surface laid on, and the fully inked pixels (on it, its origin
    // added) whose colours `before` and `after` hold.
    const CPxlSurface* surface = nullptr;
    std::vector<CPunto> points;
    std::vector<CColor> before, after;
};

// Off until a test sets one; with none set the text drawing reads nothing.
using TextWatcher = void (*)(const CTextInk&);
void PxlSetTextWatcher(TextWatcher watcher);

// A picture's part copied or blended onto another while a copy watcher is
// set: the part of `from` at `fromAt` landed in `at` on `to` (both in their
// surfaces' pixels, origins added); `opaque` when it replaced what lay there.
// A text laid into a picture reaches the screen this way.
using CopyWatcher = void (*)(CPxlSurface& to, const CRectangulo& at, CPxlSurface& from, CPunto fromAt, bool opaque);
void PxlSetCopyWatcher(CopyWatcher watcher);
// Told by the copies and blends, once they drew.
void PxlWatchCopy(CPxlSurface& to, const CRectangulo& at, CPxlSurface& from, CPunto fromAt, bool opaque);
