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

// A button with a picture and its mask of its own, loaded by Create (a
// missing file leaves the library's placeholder); it grows to the picture,
// upwards and to the right. Its kinds differ in their pictures and painting.
class CPictureMarkButton : public CPxlButtonControl {
public:
    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;

    CPxlSurface picture, mask;

protected:
    CPictureMarkButton(const char* pictureName, const char* maskName) : pictureName_(pictureName), maskName_(maskName)
    {
    }

private:
    const char* pictureName_;
    const char* maskName_;
};

// A check box that shows a cross while checked and nothing otherwise.
class CCrossCheckBox : public CPictureMarkButton {
public:
    static constexpr const char* kPicture = "Graficos\\botones\\otros\\cruz.bmp";
    static constexpr const char* kMask = "Graficos\\botones\\otros\\cruz_alpha.bmp";

    CCrossCheckBox() : CPictureMarkButton(kPicture, kMask) {}
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// The "OFF" switch of a sound channel: "OFF" always, and under it the
// picture while the switch is not checked (the channel is off).
class COffSwitch : public CPictureMarkButton {
public:
    static constexpr const char* kPicture = "Graficos\\vent_opciones\\crunom.bmp";
    static constexpr const char* kMask = "Graficos\\vent_opciones\\crunom_alpha.bmp";

    COffSwitch() : CPictureMarkButton(kPicture, kMask) {}
    void PaintWindow(CPxlDrawContext& ctx) override;
};
