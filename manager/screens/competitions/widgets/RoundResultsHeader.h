#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// The bar over a cup round's list of ties: " MATCHES" on the left and the
// three column captions of the round's format on the right.
class CCupRoundLabels : public CPxlWindow {
public:
    static constexpr int kFormats = 7;

    using CPxlWindow::Create;
    // False only when the header window itself is refused; a format outside
    // 0-6 gives the bar without captions.
    bool CreateRoundHeader(CPxlWindow* parent, const CRectangulo& rect, int32_t format);

    CPxlStaticControl title;
    CPxlStaticControl columns[3];
    CPxlSurface bar;
    CPxlSurface barMask;
    bool firstFlag = true;
    bool secondFlag = true;
};
