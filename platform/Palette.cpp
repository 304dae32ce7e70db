/*
 * Keeps each palette as a heap block of 256 entries behind the opaque handle. Writes and reads
 * share one range check and copy nothing at all when it fails.
 */
#include "platform/Palette.h"

struct HPALETTE__ {
    tagPALETTEENTRY entries[256];
};

namespace plat {

namespace {
bool InRange(int first, int count) { return first >= 0 && count >= 0 && first + count <= 256; }
} // namespace

HPALETTE CreatePalette(const tagPALETTEENTRY* entries, int count) {
    auto* p = new HPALETTE__{};
    // Entries past 256 are dropped, and a short count leaves the rest zero: 16 entries given means
    // 240 zeroed ones.
    for (int i = 0; i < count && i < 256; ++i) p->entries[i] = entries[i];
    return p;
}

void DeletePalette(HPALETTE palette) { delete palette; }

void SetPaletteEntries(HPALETTE palette, int first, int count, const tagPALETTEENTRY* entries) {
    if (!palette || !InRange(first, count)) return;
    for (int i = 0; i < count; ++i) palette->entries[first + i] = entries[i];
}

void AnimatePalette(HPALETTE palette, int first, int count, const tagPALETTEENTRY* entries) {
    SetPaletteEntries(palette, first, count, entries);
}

bool GetPaletteEntries(HPALETTE palette, int first, int count, tagPALETTEENTRY* out) {
    if (!palette || !InRange(first, count)) return false;
    for (int i = 0; i < count; ++i) out[i] = palette->entries[first + i];
    return true;
}

} // namespace plat
