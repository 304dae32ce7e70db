/*
 * Paints shaded windows out of one-pixel DrawMask strips, each taking its strength from a linear
 * ramp over the strip's index.
 */
#include "manager/screens/competitions/season/AwardPanel.h"

#include "pxlkit/graphics2d/DrawContext.h"

uint16_t FadedStrength(uint32_t strength, int i, int n)
{
    if (n <= 0 || i < 0 || i >= n)
        return 0;
    // Strengths above 256 count as 256; with 256 and n = 4 the lines get 256, 192, 128 and 64.
    const uint32_t capped = strength > 256 ? 256 : strength;
    return static_cast<uint16_t>(capped * static_cast<uint32_t>(n - i) / static_cast<uint32_t>(n));
}

void CCompetitionPanel::PaintWindow(CPxlDrawContext& ctx)
{
    const int w = Width(), bottom = Height() - static_cast<int>(margin);
    for (int x = 0; x < w && bottom > 0; ++x)
        ctx.DrawMask(CRectangulo(x, 0, x + 1, bottom), FadedStrength(strength, x, w));
}

void CAwardPanel::PaintWindow(CPxlDrawContext& ctx)
{
    const int h = Height(), right = Width() - static_cast<int>(margin);
    for (int y = 0; y < h && right > 0; ++y)
        ctx.DrawMask(CRectangulo(0, y, right, y + 1), FadedStrength(strength, y, h));
}
