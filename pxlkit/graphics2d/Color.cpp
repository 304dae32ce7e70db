/*
 * Converts pixels of several formats to a colour and blends, brightens and compares colours one
 * channel at a time in integer arithmetic.
 */
#include "pxlkit/graphics2d/Color.h"

#include <cstdlib>

CColor::CColor(int format, uint32_t pixel) : CColor(0u) {
    switch (format) {
    case 15:
        // Five bits widen to eight: 31 becomes 255, but 0 becomes 7, so a black pixel comes back
        // as (7, 7, 7).
        r_ = static_cast<uint8_t>(((pixel >> 10) & 31) << 3 | 7);
        g_ = static_cast<uint8_t>(((pixel >> 5) & 31) << 3 | 7);
        b_ = static_cast<uint8_t>((pixel & 31) << 3 | 7);
        break;
    case 16:
        r_ = static_cast<uint8_t>(((pixel >> 11) & 31) << 3 | 7);
        g_ = static_cast<uint8_t>(((pixel >> 5) & 63) << 2 | 3);
        b_ = static_cast<uint8_t>((pixel & 31) << 3 | 7);
        break;
    case 24:
    case 32: *this = CColor(pixel); break;
    default: break;
    }
}

// At w = 256 the own colour returns unchanged, at 0 the other's; the result's flags are 0.
CColor CColor::Mix(const CColor& other, int w) const {
    const auto mix = [w](int own, int theirs) { return static_cast<uint8_t>((own * w + theirs * (256 - w)) >> 8); };
    return CColor(mix(r_, other.r_), mix(g_, other.g_), mix(b_, other.b_));
}

CColor CColor::operator()(int level) const {
    const auto scale = [level](int c) {
        if (level <= 128) return static_cast<uint8_t>((c * 2 * level) >> 8);
        // Level 255 leaves c * 0 + 255 * 256, which is 255 after the shift.
        return static_cast<uint8_t>((c * (510 - 2 * level) + 255 * (2 * level - 254)) >> 8);
    };
    return CColor(scale(r_), scale(g_), scale(b_));
}

bool CColor::CloseTo(const CColor& other, int tolerance) const {
    return std::abs(r_ - other.r_) <= tolerance && std::abs(g_ - other.g_) <= tolerance &&
           std::abs(b_ - other.b_) <= tolerance;
}
