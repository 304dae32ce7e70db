#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScrollBar.h"

class CMenuSoundDirector;

// The game's buttons over the library's: picture buttons that post menu
// sound codes on mouse events, auto-repeat buttons, picture buttons with
// text, a button that answers only on the opaque pixels of its picture, the
// award button and the game's scroll bar. Image rows: 0 normal, 2 lit, 4
// disabled; state bits 0x01 pressed, 0x02 lit, 0x10 checked.

// The main window's menu sound director, or null (no main window, no director).
CMenuSoundDirector* MainSoundDirector();
// Posts a sound code to the main window's director, when there is one.
void PlayMenuEffect(int32_t code);

// A button that posts one sound code per mouse event before the library
// handles the event.
class CIconButtonBase : public CPxlButtonControl {
public:
    // The codes' order: one per mouse event.
    enum SoundEvent { kLeftUp, kLeftDown, kLeftDouble, kRightUp, kRightDown, kRightDouble, kMouseIn, kMouseOut };

    CIconButtonBase();

    void PxlEvMouseLUp(CPunto point, uint16_t keys) override;
    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseLDblClick(CPunto point, uint16_t keys) override;
    void PxlEvMouseRUp(CPunto point, uint16_t keys) override;
    void PxlEvMouseRDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseRDblClick(CPunto point, uint16_t keys) override;
    void PxlEvMouseIn(CPunto point, uint16_t keys) override;
    void PxlEvMouseOut(CPunto point, uint16_t keys) override;

    virtual CMenuSoundDirector* GetSoundDirector() { return MainSoundDirector(); }

    // Every code back to none (-1), then the left-down and mouse-in codes.
    void SetSoundCodes(int32_t leftDown, int32_t mouseIn);

    int32_t soundCodes[8];

protected:
    void PlaySound(SoundEvent event);
};

// The sound codes chosen from the button's area: bigger buttons sound deeper.
class CIconButton : public CIconButtonBase {
public:
    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
};

// The countdown of a held button: clicks from 325 ms after the press, every
// 50 ms until the countdown is spent, then every 25 ms.
class CAutoRepeat {
public:
    static constexpr uint32_t kTimer = 101;
    static constexpr uint32_t kPeriod = 25;

    void Start(CPxlWindow& button);
    void Stop(CPxlWindow& button);
    // One tick of timer 101: clicks the button when it is due and still pressed.
    void Tick(CPxlButtonControl& button);

    int16_t countdown = 0;
};

// A button of the kind given that repeats its click while the left button
// is held; the press and release themselves post no sound.
template <class Button> class CRepeating : public Button {
public:
    void PxlEvMouseLDown(CPunto point, uint16_t keys) override
    {
        this->CPxlButtonControl::PxlEvMouseLDown(point, keys);
        repeat.Start(*this);
    }
    void PxlEvMouseLUp(CPunto point, uint16_t keys) override
    {
        this->CPxlButtonControl::PxlEvMouseLUp(point, keys);
        repeat.Stop(*this);
    }
    void PxlEvTimer(uint32_t id, long count) override
    {
        if (id == CAutoRepeat::kTimer)
            return repeat.Tick(*this);
        Button::PxlEvTimer(id, count);
    }

    CAutoRepeat repeat;
};

// An icon button that repeats its click while the left button is held.
class CRepeatIconButton : public CRepeating<CIconButton> {};

// A picture of row 0 or 2 (through its mask) with the window's text over it.
class CLabelButton : public CIconButtonBase {
public:
    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

protected:
    // The image row the paint shows.
    virtual int PictureRow() { return (state & kOver) ? 2 : 0; }
    // The style bits the create adds to the ones given; the create then sets
    // the label's font and sound codes.
    virtual uint32_t LabelStyle() const;
};

// A label button that shows its lit picture while checked (or pressed).
class CToggleButton : public CLabelButton {
protected:
    int PictureRow() override;
    uint32_t LabelStyle() const override;
};

// A label button whose lit picture stands for its checked state.
class CHotspotWindow : public CLabelButton {
protected:
    int PictureRow() override { return Checked() ? 2 : 0; }
    uint32_t LabelStyle() const override;
};

// A label button that repeats its click while the left button is held.
class CRepeatButton : public CRepeating<CLabelButton> {};

// A button that hears the mouse only over the opaque pixels of its picture.
class CShapedButton : public CPxlButtonControl {
public:
    void PxlEvMouseMove(CPunto point, uint16_t keys) override;
    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseLDblClick(CPunto point, uint16_t keys) override;
    void PxlEvMouseIn(CPunto point, uint16_t keys) override;

    // Whether the mask of row 0 (or the picture itself) is 255 at the point;
    // false outside the picture.
    bool IsOpaqueAt(CPunto point);
    // Whether the point, in the button, hears the mouse; by default where
    // the picture is opaque.
    virtual bool HitTest(CPunto point) { return IsOpaqueAt(point); }
};

// A club's badge as a button: the highlight picture (image row 0) behind
// it while the pointer is over, the club's nano badge, pushed while
// pressed and dimmed while disabled. Its value is the team id.
class CTeamBadgeButton : public CIconButtonBase {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// The award screens' button: one of two pictures blended through one of the
// four shared award masks, a filled rectangle and the text.
class CAwardButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CRectangulo fillRect;
    CPxlSurface firstPicture;
    CPxlSurface secondPicture;
    uint8_t maskVariant = 0;

private:
    void PaintFace(CPxlDrawContext& ctx, CPxlSurface& picture, CPxlSurface& mask);
};

// The game's scroll bar: its colours, arrow pictures and thumb pictures.
class CScrollBar : public CPxlScrollBarControl {
public:
    using CPxlScrollBarControl::Create;
    int Create(CPxlWindow* parent, const CRectangulo& rect, uint32_t id);

    CPxlSurface downOn, downOff, downMask, upOn, upOff, upMask, thumbUp, thumbDown, thumbCentre;
};
