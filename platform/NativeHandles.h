#pragma once

// Opaque handles of the host system as the library passes them around. The
// library never looks inside; the platform backends give them meaning.
using HWND = struct HWND__*;
using HDC = struct HDC__*;
using HPALETTE = struct HPALETTE__*;

#include <cstdint>

// Palette entry in the host system's order: red, green, blue, flags.
struct tagPALETTEENTRY {
    uint8_t peRed = 0, peGreen = 0, peBlue = 0, peFlags = 0;
};

// Bitmap colour-table entry: blue, green, red, reserved.
struct tagRGBQUAD {
    uint8_t rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;
};
