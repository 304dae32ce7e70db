#pragma once
#include <cstdint>

#include "platform/Palette.h"

// A colour word 0xFFRRGGBB: blue in the low byte, then green, red and a flag
// byte that no colour operation interprets. 0xFFFFFFFF means "no colour".
class CColor {
public:
    constexpr CColor() = default;
    constexpr CColor(uint32_t packed)
        : b_(static_cast<uint8_t>(packed)), g_(static_cast<uint8_t>(packed >> 8)),
          r_(static_cast<uint8_t>(packed >> 16)), f_(static_cast<uint8_t>(packed >> 24)) {}
    constexpr CColor(uint8_t red, uint8_t green, uint8_t blue) : b_(blue), g_(green), r_(red), f_(0) {}
    // The library keeps palette entries as blue, green, red, flags: the
    // entry's first byte is blue.
    constexpr explicit CColor(const tagPALETTEENTRY& e) : b_(e.peRed), g_(e.peGreen), r_(e.peBlue), f_(0) {}
    // A pixel of format 15 (5-5-5), 16 (5-6-5), 24 or 32; the dropped low
    // bits come back as ones. Other formats give black with flags 0.
    CColor(int format, uint32_t pixel);

    constexpr uint32_t Value() const {
        return static_cast<uint32_t>(f_) << 24 | static_cast<uint32_t>(r_) << 16 | static_cast<uint32_t>(g_) << 8 | b_;
    }
    constexpr bool operator==(const CColor&) const = default;

    uint8_t& Flgs() { return f_; }
    constexpr uint8_t Flgs() const { return f_; }
    uint8_t& R() { return r_; }
    uint8_t& G() { return g_; }
    uint8_t& B() { return b_; }
    constexpr uint8_t R() const { return r_; }
    constexpr uint8_t G() const { return g_; }
    constexpr uint8_t B() const { return b_; }

    // Own channels weighted w / 256 against the other's (256 - w) / 256.
    CColor Mix(const CColor& other, int w) const;
    // Brightness 0 (black) .. 128 (as is) .. 255 (white).
    CColor operator()(int level) const;

    constexpr int HiCol565() const { return (r_ & 0xF8) << 8 | (g_ & 0xFC) << 3 | b_ >> 3; }
    constexpr int HiCol555() const { return (r_ & 0xF8) << 7 | (g_ & 0xF8) << 2 | b_ >> 3; }
    constexpr int HiCol5551() const { return 0x8000 | HiCol555(); }
    constexpr int HiCol4444() const { return 0xF000 | (r_ & 0xF0) << 4 | (g_ & 0xF0) | b_ >> 4; }
    // The weights add up to 151 of 300: white gives 128.
    constexpr uint8_t Gray() const { return static_cast<uint8_t>((46 * r_ + 80 * g_ + 25 * b_) / 300); }
    constexpr bool Uninitialized() const { return Value() == 0xFFFFFFFFu; }
    bool CloseTo(const CColor& other, int tolerance) const;

private:
    // Memory order of the packed word on the little-endian machines we build for.
    uint8_t b_ = 0xFF, g_ = 0xFF, r_ = 0xFF, f_ = 0xFF;
};

static_assert(sizeof(CColor) == 4);

// The palette index nearest to a colour whose first channel sits in the low
// byte (the channel order of a CColor's memory), through the 5-6-5 table.
uint8_t ColorToPaletteIndex(uint32_t colour);

// The colours nearly every window paints with, and the "no colour" word that
// leaves a window's background or frame unpainted.
inline constexpr uint32_t kNoColour = 0xFFFFFFFFu;
inline constexpr CColor kWhite(255, 255, 255);
inline constexpr CColor kBlack(0, 0, 0);
