/*
 * Declares a scroll bar built from child buttons it holds by value, and the button class that
 * reports to it. The buttons find the bar through their parent window and call SBPressed,
 * SBDragStart and SBDrag; position, range and layout live in the bar, while a button adds only its
 * number and a repeat count.
 */
#pragma once
#include <cstdint>

#include "pxlkit/gui/Control.h"

class CPxlScrollBarControl;

// One of the scroll bar's seven child buttons: an arrow (1, 2), a page area
// (3, 4), the thumb (5) or one of the thumb's end caps (0, no step).
class CPxlSBButton : public CPxlButtonControl {
public:
    void PxlEvMouseMove(CPunto point, uint16_t keys) override;
    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseLUp(CPunto point, uint16_t keys) override;
    void PxlEvTimer(uint32_t id, long count) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    // Countdown of the repeat pattern: 40 on a press, -1 once each tick steps.
    int16_t repeat = 0;
    int16_t number = 0;

private:
    // Null when the parent is not a scroll bar.
    CPxlScrollBarControl* Bar() const;
};

// A position within a range, shown by arrows, page areas and a thumb; every
// change the user makes reaches the dialog as codes 12 to 16.
class CPxlScrollBarControl : public CPxlControl {
public:
    CPxlScrollBarControl();
    ~CPxlScrollBarControl() override;

    using CPxlControl::Create;
    // An arrowLength of 0 makes the arrows as long as the bar is thick.
    virtual int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id,
                       CColor fg, CColor bg, int arrowLength);
    void Move(const CRectangulo& r, int paint) override;
    void PxlEvMouseIn(CPunto point, uint16_t keys) override { CPxlControl::PxlEvMouseIn(point, keys); }
    void PxlEvMouseOut(CPunto point, uint16_t keys) override { CPxlControl::PxlEvMouseOut(point, keys); }
    void PaintWindow(CPxlDrawContext& ctx) override;

    void SetRangeStep(long range, long page, long step, long pageStep);
    // Returns 1 if the position changed, else 0; the dialog is not told.
    int SetPos(long position);
    long Pos() const { return pos; }
    long Range() const { return range; }
    CPxlButtonControl& BtnTL() { return btnTL; }
    CPxlButtonControl& BtnBR() { return btnBR; }
    CPxlButtonControl& BtnITL() { return btnITL; }
    CPxlButtonControl& BtnIBR() { return btnIBR; }
    CPxlButtonControl& BtnC() { return btnC; }
    CPxlButtonControl& BtnCTop() { return btnCTop; }
    CPxlButtonControl& BtnCBottom() { return btnCBottom; }
    bool SetBtnCenter(CPxlSurface& thumb, CPxlSurface& topCap, CPxlSurface& bottomCap);
    bool SetBtnCenter(const char* thumb, const char* topCap, const char* bottomCap);
    void SBPressed(CPxlSBButton& button);
    void SBDragStart(CPunto point);
    void SBDrag(CPunto point);
    void CalcRects();

    // Kept at 1 or more, as the layout divides by it.
    int32_t range = 1;
    int32_t page = 0;
    int32_t step = 0;
    int32_t pageStep = 0;
    // Between 0 and range minus page, or 0 when the page is the larger.
    int32_t pos = 0;
    int32_t vertical = 0;
    CPxlSBButton btnTL, btnBR, btnITL, btnIBR, btnC, btnCTop, btnCBottom;
    // In the bar's own coordinates; CalcRects fills them.
    CRectangulo rcTrack, rcTL, rcBR, rcITL, rcIBR, rcC, rcCTop, rcCBottom;
    CPunto dragStart{0, 0};
    int32_t trackLength = 0;
    int32_t thickness = 0;
    int32_t arrowLength = 0;
    int32_t dragStartPos = 0;

private:
    bool CreateCenter();
    template <class Picture>
    bool SetCenter(Picture& thumb, Picture& topCap, Picture& bottomCap);
};
