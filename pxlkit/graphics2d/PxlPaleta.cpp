/*
 * Holds a palette of 256 colours, searches it for the nearest one and manages the host palette
 * made from it. Loading fills the object's own entries, and Refresca then copies them to one array
 * shared by the whole program, so the last palette refreshed is the one GetPaleta shows. The host
 * handle is made by Create, or on first use by the conversion operator, and loading does not
 * update it: new colours reach it through another Create. DarkenLighten works the other way,
 * changing the host's palette and leaving the entries alone.
 */
#include "pxlkit/graphics2d/PxlPaleta.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/Palette.h"
#include "platform/rastrel/Rastrel.h"
#include "pxlkit/graphics2d/GraphicsFiles.h"

CPxlPaleta gPaleta;

namespace {

constexpr uint8_t kReservedFlags = 0x40;
constexpr uint8_t kFreeFlags = 0x44;
constexpr uint8_t kAnimatedFlags = 1;

// The 20 colours the host keeps: entries 0-9 and 246-255.
constexpr uint8_t kSystemLow[10][3] = {{0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},
                                       {0, 0, 128},   {128, 0, 128},   {0, 128, 128},   {192, 192, 192},
                                       {192, 220, 192}, {166, 202, 240}};
constexpr uint8_t kSystemHigh[10][3] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                                        {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                                        {0, 255, 255},   {255, 255, 255}};

// Entry i starts at 24 + 4 * i, so a file holding all 256 entries has at least 1,048 bytes.
constexpr size_t kFileFirstEntry = 24;

// Plain sum of squares, at most 195,075; it serves only to rank entries against each other.
int Lum(const tagPALETTEENTRY& e) { return e.peRed * e.peRed + e.peGreen * e.peGreen + e.peBlue * e.peBlue; }

} // namespace

// Black answers 0 without a search, which relies on entry 0 being black, as Create makes it. A
// negative hint means the middle entry; otherwise it must be below count, as it is used unchecked.
int GetColorIndex(tagPALETTEENTRY colour, const tagPALETTEENTRY* entries, int count, int hint) {
    if (colour.peRed == 0 && colour.peGreen == 0 && colour.peBlue == 0) return 0;
    if (hint < 0) hint = count / 2;
    int best = hint;
    int br = std::abs(entries[hint].peRed - colour.peRed);
    int bg = std::abs(entries[hint].peGreen - colour.peGreen);
    int bb = std::abs(entries[hint].peBlue - colour.peBlue);
    int bestDist = br * br + bg * bg + bb * bb;
    for (int i = count - 1; i >= 0; --i) {
        const int dr = std::abs(entries[i].peRed - colour.peRed);
        const int dg = std::abs(entries[i].peGreen - colour.peGreen);
        const int db = std::abs(entries[i].peBlue - colour.peBlue);
        // An entry at least as far off on all three channels cannot be nearer, so its squares are
        // not computed: with a best of (10, 10, 10), (12, 10, 10) is passed over but (0, 0, 20) is
        // measured.
        if (dr >= br && dg >= bg && db >= bb) continue;
        const int dist = dr * dr + dg * dg + db * db;
        // Being strict, this keeps the hint on a tie; among other equals the highest index wins,
        // since the loop runs downward.
        if (dist < bestDist) {
            best = i;
            bestDist = dist;
            br = dr, bg = dg, bb = db;
        }
    }
    return best;
}

// The handle's value is copied, so both objects then refer to one host palette. The shared array
// is not refreshed.
CPxlPaleta& CPxlPaleta::operator=(const CPxlPaleta& other) {
    version_ = other.version_;
    count_ = other.count_;
    std::memcpy(entries_, other.entries_, sizeof entries_);
    handle_ = other.handle_;
    return *this;
}

// Zeroes the flags too; the shared array keeps the old colours until the next Refresca.
void CPxlPaleta::Clear() {
    for (auto& e : entries_) e = {};
}

// Entries 10 to 245 keep their colours but lose their loaded flags, while the ten at either end
// are overwritten with the host's colours.
HPALETTE CPxlPaleta::Create(bool freeReserved) {
    for (int i = 10; i < 246; ++i) entries_[i].peFlags = kFreeFlags;
    for (int i = 0; i < 10; ++i) {
        entries_[i] = {kSystemLow[i][0], kSystemLow[i][1], kSystemLow[i][2], kReservedFlags};
        entries_[246 + i] = {kSystemHigh[i][0], kSystemHigh[i][1], kSystemHigh[i][2], kReservedFlags};
    }
    if (freeReserved) {
        for (int i = 1; i < 10; ++i) entries_[i].peFlags = kFreeFlags;
        for (int i = 247; i < 256; ++i) entries_[i].peFlags = kFreeFlags;
    }
    // Must precede the assignment below, or the previous host palette would be lost without being
    // deleted.
    Destroy();
    handle_ = plat::CreatePalette(entries_, count_);
    Refresca();
    return handle_;
}

void CPxlPaleta::Destroy() {
    if (handle_) plat::DeletePalette(handle_);
    handle_ = nullptr;
}

// Merely using the object as a handle can therefore change its entries, since Create puts the
// host's colours at both ends.
CPxlPaleta::operator HPALETTE() {
    if (!handle_) Create(true);
    return handle_;
}

// The caller takes over deleting the palette; the next conversion makes a new one.
HPALETTE CPxlPaleta::Detach() {
    HPALETTE h = handle_;
    handle_ = nullptr;
    return h;
}

void CPxlPaleta::LoadFromFileBytes(const char* fileName, int first, int count) {
    const std::vector<uint8_t> data = gfxfiles::Read(fileName);
    // A file too short for an entry leaves that entry as it was.
    for (int i = first; i < first + count && i < 256; ++i) {
        const size_t at = kFileFirstEntry + 4 * static_cast<size_t>(i);
        if (i < 0 || at + 4 > data.size()) continue;
        // The file stores blue first, so the first and third bytes change places.
        entries_[i] = {data[at + 2], data[at + 1], data[at], data[at + 3]};
    }
}

void CPxlPaleta::LoadPal(const char* fileName) {
    LoadFromFileBytes(fileName, 0, 256);
    Refresca();
}

// A count of zero or less skips reading the file but still refreshes the shared array.
void CPxlPaleta::LoadPalSection(const char* fileName, int first, int count) {
    if (count > 0) LoadFromFileBytes(fileName, first, count);
    Refresca();
}

void CPxlPaleta::LoadPal(const tagPALETTEENTRY* entries) { LoadPalSection(entries, 0, 256); }

void CPxlPaleta::LoadPalSection(const tagPALETTEENTRY* entries, int first, int count) {
    // The array holds blue, green, red, flags in the fields red, green, blue, flags.
    for (int i = first; i < first + count && i < 256; ++i) {
        if (i < 0) continue;
        // The same index serves both arrays: first = 100 reads the source from its entry 100, not
        // from its start.
        const tagPALETTEENTRY& e = entries[i];
        entries_[i] = {e.peBlue, e.peGreen, e.peRed, e.peFlags};
    }
    Refresca();
}

// Unlike the palette-entry versions, this one takes the channels as named, and it clears the
// flags.
void CPxlPaleta::LoadPal(const TRGBA* entries) {
    for (int i = 0; i < 256; ++i) entries_[i] = {entries[i].r, entries[i].g, entries[i].b, 0};
    Refresca();
}

void CPxlPaleta::GetRGBQUADs(tagRGBQUAD* out) const {
    for (int i = 0; i < count_; ++i) out[i] = {entries_[i].peBlue, entries_[i].peGreen, entries_[i].peRed, 0};
}

// The colour is 0x00RRGGBB with the top byte ignored: 0xFF8000 is red 255, green 128, blue 0.
int CPxlPaleta::GetIndex(uint32_t colour, int hint) const {
    const tagPALETTEENTRY c{static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                            static_cast<uint8_t>(colour), 0};
    return GetColorIndex(c, entries_, 256, hint);
}

// The lowest index wins among equals. The search also refreshes the shared array, so it is not a
// pure query.
uint8_t CPxlPaleta::Darkest() {
    int best = 0;
    for (int i = 1; i < 256; ++i)
        if (Lum(entries_[i]) < Lum(entries_[best])) best = i;
    Refresca();
    return static_cast<uint8_t>(best);
}

uint8_t CPxlPaleta::Brightest() {
    int best = 0;
    for (int i = 1; i < 256; ++i)
        if (Lum(entries_[i]) > Lum(entries_[best])) best = i;
    Refresca();
    return static_cast<uint8_t>(best);
}

// Level 256 shows the colour as stored and 128 halves it, 200 becoming 100; up to 256 the results
// fit a byte. Scaling starts from the stored entry, so repeated calls do not add up. Without a
// handle nothing happens.
void CPxlPaleta::DarkenLighten(short index, uint16_t level) {
    if (index < 0 || index > 255 || !handle_) return;
    const tagPALETTEENTRY& e = entries_[index];
    const tagPALETTEENTRY shown{static_cast<uint8_t>(e.peRed * level / 256), static_cast<uint8_t>(e.peGreen * level / 256),
                                static_cast<uint8_t>(e.peBlue * level / 256), e.peFlags};
    // The whole flags byte is compared, so an entry with further bits set takes the other branch.
    if (e.peFlags == kAnimatedFlags)
        plat::AnimatePalette(handle_, index, 1, &shown);
    else
        plat::SetPaletteEntries(handle_, index, 1, &shown);
}

void CPxlPaleta::DarkenLighten(uint16_t level) {
    for (int i = 255; i >= 0; --i) DarkenLighten(static_cast<short>(i), level);
}

// A raw byte copy: TRGBA must match the palette entry in size and channel order, and its fourth
// byte receives the flags.
void CPxlPaleta::Refresca() { std::memcpy(plat::rastrel::lu_gPaleta, entries_, sizeof entries_); }

TRGBA (&CPxlPaleta::GetPaleta())[256] { return plat::rastrel::lu_gPaleta; }
