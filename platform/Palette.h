#pragma once
#include "platform/NativeHandles.h"

// Logical palettes of the host's display: a handle holding 256 entries. The
// headless backend keeps them in memory where tests can read them back.
namespace plat {

HPALETTE CreatePalette(const tagPALETTEENTRY* entries, int count);
void DeletePalette(HPALETTE palette);
// Changes entries first .. first + count - 1 (SetPaletteEntries form).
void SetPaletteEntries(HPALETTE palette, int first, int count, const tagPALETTEENTRY* entries);
// The same for entries reserved for animation (AnimatePalette form).
void AnimatePalette(HPALETTE palette, int first, int count, const tagPALETTEENTRY* entries);
// Reads entries back; false for a null handle or a range outside 0..255.
bool GetPaletteEntries(HPALETTE palette, int first, int count, tagPALETTEENTRY* out);

} // namespace plat
