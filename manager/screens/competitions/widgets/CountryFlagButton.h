#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "pxlkit/graphics2d/Surface.h"

// A small button with the flag of one of the five countries whose
// competitions the game runs; a row of them in one radio group picks a
// country. It paints its checked state itself: the plain flag through the
// "on" mask.
class CCountryFlagButton : public CIconButton {
public:
    // Creates the control (the caller's style with 0x800) and loads the masks.
    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
    bool Create(CPxlWindow* parent, const CRectangulo& rect, uint32_t style, uint32_t id);
    // A code without a flag loads nothing and keeps what the button had.
    void SetCountry(uint16_t country);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface flag;
    CPxlSurface flagLit;
    CPxlSurface offMask;
    CPxlSurface onMask;
};

// A country's name over the big flag, painted by the label itself.
class CCountryNameLabel : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};
