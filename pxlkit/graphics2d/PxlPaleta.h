#pragma once
#include <cstdint>

#include "platform/NativeHandles.h"
#include "platform/rastrel/SurfDesc.h"

// The nearest of count entries to a colour (red in the low byte); black
// answers 0 at once. A negative hint starts at count / 2. Ties keep the
// hint, else the highest index among equals.
int GetColorIndex(tagPALETTEENTRY colour, const tagPALETTEENTRY* entries, int count, int hint);

// The 256-colour palette of the library, laid out as a logical palette
// followed by its handle. Every load copies the entries into the image
// library's shared palette.
class CPxlPaleta {
public:
    CPxlPaleta() = default;
    ~CPxlPaleta() { Destroy(); }
    CPxlPaleta(const CPxlPaleta&) = delete;
    // Both objects then designate the same host palette.
    CPxlPaleta& operator=(const CPxlPaleta& other);

    void Clear();
    HPALETTE Create(bool freeReserved);
    void Destroy();
    operator HPALETTE();
    HPALETTE Detach();

    // Palette files: entry i at byte 24 + 4i as blue, green, red, flags.
    void LoadPal(const char* fileName);
    void LoadPalSection(const char* fileName, int first, int count);
    // Arrays in the palette file's order: blue, green, red, flags.
    void LoadPal(const tagPALETTEENTRY* entries);
    void LoadPalSection(const tagPALETTEENTRY* entries, int first, int count);
    void LoadPal(const TRGBA* entries);

    void GetRGBQUADs(tagRGBQUAD* out) const;
    int GetIndex(uint32_t colour, int hint) const;
    uint8_t Darkest();
    uint8_t Brightest();
    void DarkenLighten(short index, uint16_t level);
    void DarkenLighten(uint16_t level);
    void Darken() { DarkenLighten(static_cast<uint16_t>(0)); }
    void Lighten() { DarkenLighten(static_cast<uint16_t>(256)); }
    void Refresca();
    static TRGBA (&GetPaleta())[256];

    const tagPALETTEENTRY& Entry(int i) const { return entries_[i]; }
    tagPALETTEENTRY* Entries() { return entries_; }
    HPALETTE Handle() const { return handle_; }

private:
    void LoadFromFileBytes(const char* fileName, int first, int count);

    uint16_t version_ = 0x300;
    uint16_t count_ = 256;
    tagPALETTEENTRY entries_[256];
    HPALETTE handle_ = nullptr;
};

// The palette of the whole system.
extern CPxlPaleta gPaleta;
