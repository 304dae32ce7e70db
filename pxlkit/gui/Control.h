#pragma once
#include <cstdint>

#include "pxlkit/gui/Window.h"

// The base of the library's controls: a state word (held, mouse over,
// checked), a text margin and frame and highlight colours derived from the
// window's own.
// Button style bits.
inline constexpr uint32_t kBsToggle = 0x10000;
inline constexpr uint32_t kBsRadio = 0x20000;
inline constexpr uint32_t kBsRadioUncheck = 0x40000;
inline constexpr uint32_t kBs3D = 0x80000;
inline constexpr uint32_t kBsHiColours = 0x200000;
inline constexpr uint32_t kBsInset = 0x400000;
// Text alignment bits of the style word.
inline constexpr uint32_t kAlignLeft = 0x20;
inline constexpr uint32_t kAlignRight = 0x40;
inline constexpr uint32_t kAlignTop = 0x100;
inline constexpr uint32_t kAlignBottom = 0x200;
inline constexpr uint32_t kAlignHorizontal = kAlignLeft | kAlignRight;

class CPxlControl : public CPxlWindow {
public:
    // State bits.
    static constexpr uint32_t kHeld = 0x01;
    static constexpr uint32_t kOver = 0x02;
    static constexpr uint32_t kChecked = 0x10;

    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
    void PxlEvMouseIn(CPunto point, uint16_t keys) override;
    void PxlEvMouseOut(CPunto point, uint16_t keys) override;
    virtual void SetCheck(bool check);

    bool Checked() const { return (state & kChecked) != 0; }
    bool Selected() const { return (state & kHeld) != 0; }
    bool Pressed() const { return Selected() != Checked(); }
    uint32_t State() const { return state; }
    uint32_t State(uint32_t mask) const { return state & mask; }
    long Margin() const { return margin; }
    void SetMargin(long m) { margin = static_cast<int32_t>(m); }
    void SetHiBorderWidth(int w) { hiBorderWidth = w; }

    const CColor& ColorShD() const { return colorShD; }
    const CColor& ColorShL() const { return colorShL; }
    const CColor& ColorBrD() const { return colorBrD; }
    const CColor& ColorBrL() const { return colorBrL; }
    const CColor& ColorHi() const { return colorHi; }
    const CColor& ColorHiTx() const { return colorHiTx; }
    const CColor& ColorCheckedTx() const { return colorCheckedTx; }
    void SetColorShD(CColor c) { colorShD = c; }
    void SetColorShL(CColor c) { colorShL = c; }
    void SetColorBrD(CColor c) { colorBrD = c; }
    void SetColorBrL(CColor c) { colorBrL = c; }
    void SetColorHi(CColor c) { colorHi = c; }
    void SetColorHiTx(CColor text, CColor background);
    void SetColorCheckedTx(CColor text, CColor background);

    int32_t hiBorderWidth = 0;
    uint32_t state = 0;
    uint32_t prevState = 0;
    int32_t margin = 0;
    CColor colorShD{0u};
    CColor colorShL{0u};
    CColor colorBrD{0u};
    CColor colorBrL{0u};
    CColor colorHi{0u};
    CColor colorHiTx{0u};
    CColor colorHiBg{0xFFFFFFFFu};
    CColor colorCheckedTx{0u};
    CColor colorCheckedBg{0xFFFFFFFFu};

protected:
    // Invalidates the control and hands its state on to its dependents.
    void DoInvalidate();
    // Whether mouse-in and mouse-out change what the control shows.
    bool RepaintsOnHover();
    // A dependent control's owner, or null when the control is its own.
    CPxlWindow* Owner();
};

// The push, toggle and radio button: pictures from the image rows, an
// optional 3D frame with a gradient face, and a text with the accelerator
// underlined. Clicks reach the nearest dialog's message map.
class CPxlButtonControl : public CPxlControl {
public:
    CPxlButtonControl();

    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseLUp(CPunto point, uint16_t keys) override;
    void PxlEvMouseLDblClick(CPunto point, uint16_t keys) override;
    void PxlEvMouseRDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseRUp(CPunto point, uint16_t keys) override;
    void PxlEvMouseRDblClick(CPunto point, uint16_t keys) override;
    void PxlEvMouseIn(CPunto point, uint16_t keys) override;
    void PxlEvMouseOut(CPunto point, uint16_t keys) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    void SetCheck(bool check) override;

    virtual int Clicked();
    virtual int DblClicked();
    virtual int RClicked();
    virtual int RDblClicked();

private:
    CPxlButtonControl* OwnerButton();
    int NotifyAs(int (CPxlButtonControl::*self)(), uint32_t code);
    void PaintUnderline(CPxlDrawContext& ctx, CRectangulo r);
};

// A label: the window's pictures and background with its text kept a margin
// away from the edges.
class CPxlStaticControl : public CPxlControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};
