/*
 * Draws one series of numbers as a line chart with a rounded scale. Draw stores its arguments in
 * the chart, then FindRange settles the range, ChooseScale turns it into a step and a number of
 * divisions, and Layout turns those into pixel factors. Labels, line and tag read these stored
 * results, so the order must be kept. The values are borrowed, not copied, and must last until
 * Draw returns.
 */
#include "manager/screens/club/LineChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Step sizes as parts of a power of ten. They must rise, because ChooseScale moves one entry at a
// time to get a coarser or finer step.
constexpr float kFactors[4] = {0.1f, 0.2f, 0.25f, 0.5f};
constexpr uint16_t kLineChartOpaque = 256;

// The fewest steps (at least one) that reach a.
uint32_t StepsToReach(float a, float step)
{
    // Division may round to the wrong side, so the result is checked by multiplying back. For a =
    // 37 and step = 10, ceil(3.7) gives 4; 30 falls short and 40 reaches it, so 4 stands.
    uint32_t k = std::max<uint32_t>(1, static_cast<uint32_t>(std::ceil(a / step)));
    while (k > 1 && static_cast<float>(k - 1) * step >= a)
        --k;
    while (static_cast<float>(k) * step < a)
        ++k;
    return k;
}

} // namespace

void CLineChart::FindRange(float rangeTop, float rangeBottom)
{
    top = rangeTop;
    bottom = rangeBottom;
    if (top != 0 || bottom != 0)
        return;
    if (!values || count == 0)
        return;
    top = *std::max_element(values, values + count);
    bottom = *std::min_element(values, values + count);
}

void CLineChart::ChooseScale(uint32_t n)
{
    const float a = std::max(std::fabs(top), std::fabs(bottom));
    // A range of zero has no magnitude to scale by, so the step and the wanted divisions are set
    // directly.
    if (a == 0) {
        top = bottom = 0;
        step = 1;
        power = 1;
        divisions = n;
        return;
    }
    float p = 1;
    if (a > 1)
        while (p < a)
            p *= 10;
    else if (a < 1)
        while (p > a)
            p *= 0.1f;
    int factor = 0;
    uint32_t k = StepsToReach(a, p * kFactors[factor]);
    bool wentDown = false;
    // For a = 37 and n = 2, step 10 gives 4 divisions and the coarser step 20 gives 2. For n = 5,
    // step 10 gives 4 and the finer step 5 gives 8; having gone finer, the loop accepts 8, or it
    // would swing between the two for ever.
    while (k != n) {
        if (k < n) {
            if (--factor < 0) {
                p *= 0.1f;
                factor = 3;
            }
            wentDown = true;
        } else if (wentDown) {
            break;
        } else if (++factor > 3) {
            p *= 10;
            factor = 0;
        }
        k = StepsToReach(a, p * kFactors[factor]);
    }
    divisions = k;
    power = p;
    step = p * kFactors[factor];
    top = static_cast<float>(k) * step;
}

void CLineChart::Layout(const CPxlDrawContext& ctx, uint32_t slots)
{
    const int32_t h = static_cast<int32_t>(ctx.FontHeight());
    const int32_t l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const float m = top != 0 ? top : 1;
    // slots may exceed count, so a series that is still short ends well before the right edge.
    const uint32_t across = slots ? slots : count;
    xStep = across ? static_cast<float>(r - l) / static_cast<float>(across) : 0;
    firstX = l;
    const float n = static_cast<float>(divisions);
    if (mode == kCentred) {
        const int32_t half = (b - h - t) / 2;
        yScale = static_cast<float>(half) / m;
        origin = (t + b) / 2;
        labelSpacing = static_cast<float>(b - h - t) / (2 * n);
        walkFirst = static_cast<int32_t>(divisions);
        walkEnd = -static_cast<int32_t>(divisions) - 1;
        walkStep = -1;
        bottom = -top;
    } else if (mode == kDownwards) {
        // Negative, so that DrawSeries, which subtracts, moves larger values down.
        yScale = static_cast<float>(h + t - b) / m;
        origin = t + h / 2;
        labelSpacing = static_cast<float>(b - t - h) / n;
        walkFirst = 0;
        walkEnd = static_cast<int32_t>(divisions) + 1;
        walkStep = 1;
        bottom = 0;
    } else {
        // Half a text height stays free at each end. From 0 to 110 with height 10 and top 40, this
        // is 100 / 40 = 2.5 pixels a unit from origin 105, so 40 lands on 5, the middle of the top
        // label.
        yScale = static_cast<float>(b - h - t) / m;
        origin = b - h / 2;
        labelSpacing = static_cast<float>(b - h - t) / n;
        walkFirst = static_cast<int32_t>(divisions);
        walkEnd = -1;
        walkStep = -1;
        bottom = 0;
    }
}

std::string CLineChart::Label(int32_t i) const
{
    char text[32];
    // Index 2 with step 20 and power 100 gives 4, which the tag x10 turns into 40.
    std::snprintf(text, sizeof text, "%d.", static_cast<int>(static_cast<float>(i) * step / power * 10));
    return text;
}

std::string CLineChart::Tag() const
{
    char text[32];
    std::snprintf(text, sizeof text, "x%g", static_cast<double>(power * 0.1f));
    return text;
}

void CLineChart::DrawLabels(CColor colour, CPxlDrawContext& ctx) const
{
    ctx.SetFont("Micro8");
    ctx.SetColorFG(colour);
    float y = static_cast<float>(rect.top);
    // y stays a float, so fractions of the spacing are not lost from label to label.
    for (int32_t i = walkFirst; i != walkEnd; i += walkStep, y += labelSpacing) {
        const std::string text = Label(i);
        const plat::SIZE size = ctx.TextSize(text.c_str());
        const int32_t ty = static_cast<int32_t>(y);
        ctx.Text(text.c_str(), CRectangulo(rect.left - size.cx, ty, rect.left, ty + size.cy), kLineChartOpaque, 0);
    }
}

void CLineChart::DrawSeries(CColor colour, CPxlDrawContext& ctx) const
{
    if (!values || count < 2)
        return;
    const auto at = [&](uint32_t j) {
        // Values off the scale are pinned to its edge.
        const float v = std::clamp(values[j], std::min(bottom, top), std::max(bottom, top));
        return CPunto(static_cast<int>(static_cast<float>(firstX) + static_cast<float>(j) * xStep),
                      static_cast<int>(static_cast<float>(origin) - v * yScale));
    };
    const int width = emphasis == kEmphasised ? 2 : 1;
    for (uint32_t i = 0; i + 1 < count; ++i)
        ctx.Line(at(i), at(i + 1), colour, 255, true, width);
}

void CLineChart::DrawScaleTag(CColor colour, CPxlDrawContext& ctx) const
{
    ctx.SetFont("Micro8");
    const std::string text = Tag();
    const plat::SIZE size = ctx.TextSize(text.c_str());
    const CRectangulo box(rect.left, rect.top, rect.left + size.cx + 4, rect.top + size.cy);
    ctx.FillRect(box, colour);
    // The channels add up to 765 at most; above about half of that the box counts as light and
    // gets black text.
    const bool light = colour.R() + colour.G() + colour.B() > 384;
    ctx.SetColorFG(light ? CColor(0, 0, 0) : CColor(255, 255, 255));
    ctx.Text(text.c_str(), box, kLineChartOpaque, 0);
}

void CLineChart::Draw(CColor colour, CPxlDrawContext& ctx, uint32_t valueCount, uint32_t slots, const float* points,
                      uint32_t divisionsWanted, int32_t chartMode, int32_t chartEmphasis, const CRectangulo& area,
                      float rangeTop, float rangeBottom)
{
    mode = chartMode;
    emphasis = chartEmphasis;
    rect = area;
    count = valueCount;
    values = points;
    FindRange(rangeTop, rangeBottom);
    // No division would never end the scale search.
    ChooseScale(std::max<uint32_t>(1, divisionsWanted));
    Layout(ctx, slots);
    if (emphasis == kEmphasised)
        DrawLabels(colour, ctx);
    DrawSeries(colour, ctx);
    if (emphasis == kEmphasised)
        DrawScaleTag(colour, ctx);
}

void DrawLineChart(CColor colour, CPxlDrawContext& ctx, uint32_t count, uint32_t slots, const float* values,
                   uint32_t divisions, int32_t mode, int32_t emphasis, const CRectangulo& rect, float top,
                   float bottom)
{
    // Each call has its own chart, so series in one rectangle match in scale only if the caller
    // passes the same range and divisions.
    CLineChart chart;
    chart.Draw(colour, ctx, count, slots, values, divisions, mode, emphasis, rect, top, bottom);
}
