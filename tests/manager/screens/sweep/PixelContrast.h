#pragma once
// How a text reads from a picture's pixels alone, for the texts a screen
// lays by another path than the text call (a strip blended into its
// background, a caption painted in a picture): the box's pixels split at the
// luminance that best parts them in two groups (Otsu's threshold), the
// smaller one the ink, and the ratio of the ink's median luminance to its
// ground's, the other group's pixels beside the glyphs.
#include <algorithm>
#include <array>
#include <vector>

#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/graphics2d/Surface.h"
#include "support/Contrast.h"
#include "support/ScreenShot.h"

namespace pixels {

// The ratio of the ink to its ground in the box (clipped to the picture);
// 0 when the box holds one tone only.
inline double TextRatio(CPxlSurface& picture, const CRectangulo& box)
{
    std::vector<double> lum;
    for (int y = std::max(0, box.top); y < std::min(box.bottom, picture.Height()); ++y)
        for (int x = std::max(0, box.left); x < std::min(box.right, picture.Width()); ++x)
            lum.push_back(contrast::Luminance(contrast::As565(shots::Rgb(picture, x, y))));
    if (lum.size() < 2)
        return 0;
    constexpr int kBins = 256;
    std::array<double, kBins> histogram{};
    for (double l : lum)
        histogram[std::min(kBins - 1, static_cast<int>(l * kBins))] += 1;
    double total = 0;
    for (int i = 0; i < kBins; ++i)
        total += i * histogram[i];
    // The threshold that gives the two groups the widest spread between them.
    double below = 0, belowSum = 0, best = -1;
    int threshold = -1;
    for (int i = 0; i < kBins - 1; ++i) {
        below += histogram[i];
        belowSum += i * histogram[i];
        const double above = static_cast<double>(lum.size()) - below;
        if (below == 0 || above == 0)
            continue;
        const double d = belowSum / below - (total - belowSum) / above;
        if (const double spread = below * above * d * d; spread > best) {
            best = spread;
            threshold = i;
        }
    }
    if (threshold < 0)
        return 0;
    // The smaller group is the ink; its ground, the other group's pixels
    // within two of a glyph's (a box wider than its text, or a face shaded
    // away from it, does not count).
    const int w = std::min(box.right, picture.Width()) - std::max(0, box.left);
    const int h = static_cast<int>(lum.size()) / std::max(w, 1);
    std::vector<char> inked(lum.size());
    size_t darkCount = 0;
    for (size_t i = 0; i < lum.size(); ++i)
        darkCount += static_cast<int>(lum[i] * kBins) <= threshold;
    const bool inkIsDark = darkCount * 2 < lum.size();
    for (size_t i = 0; i < lum.size(); ++i)
        inked[i] = (static_cast<int>(lum[i] * kBins) <= threshold) == inkIsDark;
    std::vector<double> ink, ground;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            if (inked[i]) {
                ink.push_back(lum[i]);
                continue;
            }
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < w && ny < h && inked[static_cast<size_t>(ny) * w + nx];
                }
            if (near)
                ground.push_back(lum[i]);
        }
    if (ink.empty() || ground.empty())
        return 0;
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double a = median(ink), b = median(ground);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace pixels
