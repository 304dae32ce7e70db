#pragma once
#include <cstdint>
#include <string>

#include "pxlkit/graphics2d/DrawContext.h"

// One series of week-by-week figures drawn into a rectangle: a rounded value
// scale, its labels and unit tag when the series is emphasised, and the line
// through the values. Several series share a rectangle by one call each.
class CLineChart {
public:
    // 1 centred on zero, 3 growing downwards (a league position), else upwards.
    enum : int32_t { kCentred = 1, kDownwards = 3 };
    enum : int32_t { kEmphasised = 1 };

    void Draw(CColor colour, CPxlDrawContext& ctx, uint32_t count, uint32_t slots, const float* values,
              uint32_t divisionsWanted, int32_t chartMode, int32_t chartEmphasis, const CRectangulo& rect,
              float rangeTop, float rangeBottom);

    void FindRange(float rangeTop, float rangeBottom);
    void ChooseScale(uint32_t n);
    void Layout(const CPxlDrawContext& ctx, uint32_t slots);
    // The text of label index i ("%d." in units of a tenth of the power of
    // ten) and of the unit tag ("x%g").
    std::string Label(int32_t i) const;
    std::string Tag() const;

    int32_t mode = 0;
    int32_t emphasis = 0;
    CRectangulo rect;
    uint32_t count = 0;
    const float* values = nullptr;
    float top = 0, bottom = 0;
    float step = 0;
    float power = 0;
    int32_t origin = 0;
    int32_t firstX = 0;
    uint32_t divisions = 0;
    float labelSpacing = 0;
    float xStep = 0;
    float yScale = 0;
    int32_t walkFirst = 0, walkEnd = 0, walkStep = 1;

private:
    void DrawLabels(CColor colour, CPxlDrawContext& ctx) const;
    void DrawSeries(CColor colour, CPxlDrawContext& ctx) const;
    void DrawScaleTag(CColor colour, CPxlDrawContext& ctx) const;
};

// Draws one series (slots 0: one x position per value; top and bottom both 0:
// the range of the values). Divisions of 0 count as 1.
void DrawLineChart(CColor colour, CPxlDrawContext& ctx, uint32_t count, uint32_t slots, const float* values,
                   uint32_t divisions, int32_t mode, int32_t emphasis, const CRectangulo& rect, float top,
                   float bottom);
