#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// The buttons of the match option screens. Each changes only how it is
// created and painted; clicks reach the screens through their message maps.

// A button whose picture (row 0, or row 3 while held under the pointer) is
// drawn centred on its background, with the text over it.
class COptionPictureButton : public CPxlButtonControl {
public:
    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// A button whose text turns to the background colour while it is held.
class COptionTextButton : public CPxlButtonControl {
public:
    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// A check box that shows a cross while checked and nothing otherwise; it
// grows to the cross's size, upwards and to the right.
class CCrossCheckBox : public CPxlButtonControl {
public:
    static constexpr const char* kPicture = "Graficos\\botones\\otros\\cruz.bmp";
    static constexpr const char* kMask = "Graficos\\botones\\otros\\cruz_alpha.bmp";

    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface picture, mask;
};

// The "OFF" switch of a sound channel: "OFF" always, and under it the
// picture while the switch is not checked (the channel is off).
class COffSwitch : public CPxlButtonControl {
public:
    static constexpr const char* kPicture = "Graficos\\vent_opciones\\crunom.bmp";
    static constexpr const char* kMask = "Graficos\\vent_opciones\\crunom_alpha.bmp";

    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface picture, mask;
};
