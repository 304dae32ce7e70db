#pragma once
#include <vector>

#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/graphics2d/Color.h"

class CPxlFontInfo;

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
    std::vector<CColor> before, after;
};

// Off until a test sets one; with none set the text drawing reads nothing.
using TextWatcher = void (*)(const CTextInk&);
void PxlSetTextWatcher(TextWatcher watcher);
