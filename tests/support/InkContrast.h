#pragma once
// The texts laid while an InkWatch lives, each with its contrast against the
// ground it was laid on: the median over its fully inked pixels of the ratio
// of each pixel after to the same pixel before.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "pxlkit/graphics2d/TextWatch.h"
#include "support/Contrast.h"

namespace contrast {

// The median over a laid text's fully inked pixels of the ratio of each
// pixel after to the same pixel before; 0 when nothing was inked. With
// `shown16`, of the pixels as a 16-bit screen shows them.
inline double InkRatio(const CTextInk& ink, bool shown16 = false)
{
    const auto shown = [shown16](CColor c) { return shown16 ? As565(c.Value() & 0xFFFFFF) : c.Value() & 0xFFFFFF; };
    const size_t n = ink.before.size();
    if (n == 0 || ink.after.size() != n)
        return 0;
    std::vector<double> ratios(n);
    for (size_t i = 0; i < n; ++i)
        ratios[i] = Ratio(shown(ink.before[i]), shown(ink.after[i]));
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(n / 2), ratios.end());
    return ratios[n / 2];
}

// The ground of middle brightness under a laid text's glyphs, 0xRRGGBB.
inline uint32_t InkGround(const CTextInk& ink)
{
    std::vector<uint32_t> ground;
    for (CColor c : ink.before)
        ground.push_back(c.Value() & 0xFFFFFF);
    if (ground.empty())
        return 0;
    std::nth_element(ground.begin(), ground.begin() + static_cast<long>(ground.size() / 2), ground.end(),
                     [](uint32_t a, uint32_t b) { return Luminance(a) < Luminance(b); });
    return ground[ground.size() / 2];
}

struct LaidInk {
    std::string text;
    uint32_t colour;  // 0xRRGGBB
    double ratio;
    uint32_t ground;  // the ground of middle brightness under the glyphs
};

inline std::vector<LaidInk>& WatchedInks()
{
    static std::vector<LaidInk> inks;
    return inks;
}

class InkWatch {
public:
    InkWatch()
    {
        WatchedInks().clear();
        PxlSetTextWatcher(Keep);
    }
    ~InkWatch() { PxlSetTextWatcher(nullptr); }
    InkWatch(const InkWatch&) = delete;
    InkWatch& operator=(const InkWatch&) = delete;

    const std::vector<LaidInk>& Laid() const { return WatchedInks(); }

private:
    static void Keep(const CTextInk& ink)
    {
        if (const double ratio = InkRatio(ink); ratio > 0)
            WatchedInks().push_back({ink.text ? ink.text : "", ink.colour.Value() & 0xFFFFFF, ratio, InkGround(ink)});
    }
};

} // namespace contrast
