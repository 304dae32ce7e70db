#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/Surface.h"

class CPxlWindow;

// The faces of one shape of list row (the first row of a section, a middle
// one or the last): the plain face shows through a copy of the mask faded to
// 192 of 255, the lit one through the mask as loaded, the grey one (bench and
// reserve rows only) through the mask as loaded; lists without a grey face
// show a disabled row plain through the mask faded to 100.
struct CRowFaces {
    enum Shape { kUp, kCenter, kDown };
    static constexpr uint16_t kPlainMaskLevel = 192;
    static constexpr uint16_t kDimMaskLevel = 100;

    // A shape without a mask name draws its faces without one.
    void Load(const char* off, const char* on, const char* mask, const char* grey);
    // Rows 0 (plain), 2 (lit) and, with the grey face, 4 (disabled).
    void Apply(CPxlWindow& row, bool withGrey);
    // Rows 0 (plain), 2 (lit) and 4 (disabled: plain, dimmed); without a mask
    // the row fades the plain pictures itself.
    void ApplyDimmed(CPxlWindow& row);
    // The shape of row i of a section of n rows.
    static Shape Of(uint32_t i, uint32_t n) { return i == 0 ? kUp : i + 1 == n ? kDown : kCenter; }

    CPxlSurface off, on, mask, fadedMask, dimMask, grey;
};
