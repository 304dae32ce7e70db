#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ValueSpinner.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

// The small pieces the contract pages are built from: a bar that shows one
// number or amount between two arrows, a check box drawn as a bar with a
// cross, a label on a bar and a picture button.

// A picture drawn through its mask, centred in the window; the darkened
// form of a disabled window.
void DrawCentredPicture(CPxlDrawContext& ctx, const CPxlWindow& window, CPxlSurface& picture, CPxlSurface& mask,
                        bool dark);

// A button showing its picture rows: 0 normally, 2 under the pointer, 4
// (or row 0 darkened) while disabled; the picture centred in the button.
class CPictureButton : public CIconButtonBase {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The button at (x, y) sized to its normal picture, with the text.
    bool Create(CPxlWindow* parent, int x, int y, const char* text, uint32_t id, CPxlSurface& off, CPxlSurface& offMask,
                CPxlSurface& on, CPxlSurface& onMask);
    using CIconButtonBase::Create;
};

// A window showing a bar picture through its mask with a text centred over
// it; sized to the bar unless a rectangle is given.
class CBarLabel : public CPxlWindow {
public:
    bool Create(CPxlWindow* parent, int x, int y, const char* text, CPxlSurface* bar, CPxlSurface* mask,
                CColor colour);
    bool Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, CColor colour);
    using CPxlWindow::Create;
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface* bar = nullptr;
    CPxlSurface* barMask = nullptr;
};

// A value between two arrows: the spinner holds the value, the arrows move
// it by the step within [minimum, maximum]. Kind 0 is the narrow bar, 1 the
// wide one, 2 the fee bar.
class CValuePanel : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    enum : uint32_t { kSpinnerId = 40, kRightId = 41, kLeftId = 42 };
    static constexpr int kHeight = 27;

    using CPxlDialog::Create;
    virtual bool Create(CPxlWindow* parent, int x, int y, int kind, const char* text, uint32_t style, uint32_t id,
                        CColor colour);
    void Setup(int32_t maximumValue, int32_t minimumValue, float stepValue);
    // The panel with its arrows and spinner; a disabled panel still shows
    // its value but its arrows do nothing.
    void SetEnabled(bool on);
    void SetShown(double v);
    double Number() const { return spinner.value; }
    double GetMoneyValue() const { return spinner.GetMoneyValue(); }

    int OnIncrease(CPxlWindow& sender);
    int OnDecrease(CPxlWindow& sender);

    CPxlSurface rightOn, rightOff, rightOnMask, rightOffMask;
    CPxlSurface leftOn, leftOff, leftOnMask, leftOffMask;
    CPxlSurface bar, barMask;
    int32_t maximum = 0, minimum = 0;
    float step = 1.0f;
    CValueSpinner spinner;
    CPictureButton right, left;
};

// A toggle drawn as its bar (row 0) with the cross (row 2) over the box
// while ticked, and its caption; grey while disabled.
class CClauseCheckBox : public CPxlButtonControl {
public:
    using CPxlButtonControl::Create;
    bool Create(CPxlWindow* parent, int x, int y, const char* text, uint32_t id);
    void SetImages(CPxlSurface& picture, CPxlSurface& mask, int row);
    void PaintWindow(CPxlDrawContext& ctx) override;
};
