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
        const size_t n = ink.before.size();
        if (n == 0 || ink.after.size() != n)
            return;
        std::vector<double> ratios(n);
        std::vector<uint32_t> ground(n);
        for (size_t i = 0; i < n; ++i) {
            ground[i] = ink.before[i].Value() & 0xFFFFFF;
            ratios[i] = Ratio(ground[i], ink.after[i].Value() & 0xFFFFFF);
        }
        std::nth_element(ratios.begin(), ratios.begin() + n / 2, ratios.end());
        std::nth_element(ground.begin(), ground.begin() + n / 2, ground.end(),
                         [](uint32_t a, uint32_t b) { return Luminance(a) < Luminance(b); });
        WatchedInks().push_back({ink.text ? ink.text : "", ink.colour.Value() & 0xFFFFFF, ratios[n / 2], ground[n / 2]});
    }
};

} // namespace contrast
