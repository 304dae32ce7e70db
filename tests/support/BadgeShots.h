#pragma once
// Whether a club's badge shows in its own colours on a drawn screen: the
// share of the badge's pixels (those that are not its key colour) that the
// screen shows unchanged, at the best placement of the badge over a box.
// A badge drawn dimmed, greyed or as a dark outline scores near 0.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "pxlkit/graphics2d/Surface.h"
#include "support/ScreenShot.h"

namespace shots {

inline double BadgeShown(CPxlSurface& screen, const CRectangulo& box, CPxlSurface& badge)
{
    const int bw = badge.Width(), bh = badge.Height();
    // The badge in the screen's pixel format, and which of its pixels count.
    CPxlSurface like, mask;
    if (!like.Create(bw, bh, screen.Depth(), 0, 0xFFFFFFFF) || !mask.CreateMask(badge, 256))
        return 0;
    like.DrawBitmap(CRectangulo(0, 0, bw, bh), badge, CPunto(0, 0));
    std::vector<int64_t> colour(static_cast<size_t>(bw) * bh, -1);
    int counted = 0;
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x)
            if (mask.GetPixel(x, y) & 0xFF) {
                colour[static_cast<size_t>(y) * bw + x] = Rgb(like, x, y);
                ++counted;
            }
    const int w = box.right - box.left, h = box.bottom - box.top;
    if (counted == 0 || w <= 0 || h <= 0)
        return 0;
    std::vector<uint32_t> shown(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            shown[static_cast<size_t>(y) * w + x] = Rgb(screen, box.left + x, box.top + y);
    int best = 0;
    for (int oy = -bh + 1; oy < h; ++oy)
        for (int ox = -bw + 1; ox < w; ++ox) {
            int same = 0;
            for (int y = std::max(0, -oy); y < bh && oy + y < h; ++y)
                for (int x = std::max(0, -ox); x < bw && ox + x < w; ++x) {
                    const int64_t c = colour[static_cast<size_t>(y) * bw + x];
                    same += c >= 0 && shown[static_cast<size_t>(oy + y) * w + ox + x] == static_cast<uint32_t>(c);
                }
            best = std::max(best, same);
        }
    return static_cast<double>(best) / counted;
}

} // namespace shots
