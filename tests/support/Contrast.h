#pragma once
// How far two colours (0xRRGGBB) stand apart to the eye: the WCAG relative
// luminance and contrast ratio, 1 (the same) to 21 (black on white).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace contrast {

inline double Linear(uint32_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double Luminance(uint32_t rgb)
{
    return 0.2126 * Linear((rgb >> 16) & 0xFF) + 0.7152 * Linear((rgb >> 8) & 0xFF) + 0.0722 * Linear(rgb & 0xFF);
}

// The colour as a 16-bit (5-6-5) screen shows it: each channel cut to its
// bits and spread back over 0-255. The game runs in 16 bits, the tests in 32.
inline uint32_t As565(uint32_t rgb)
{
    const uint32_t r = (rgb >> 19) & 0x1F, g = (rgb >> 10) & 0x3F, b = (rgb >> 3) & 0x1F;
    return (r * 255 / 31) << 16 | (g * 255 / 63) << 8 | (b * 255 / 31);
}

inline double Ratio(uint32_t a, uint32_t b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace contrast
