#pragma once
#include <cstdint>
#include <cstring>

#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/graphics2d/Color.h"

class CPxlDrawContext;

// The part of the library window that painting needs: the rectangle in the
// parent's client coordinates, the tree links upwards, the paint settings
// and, for a top-level dialog, the draw context it is painted on with its
// invalid and update rectangles. The window system grows this class.
class CPxlWindow {
public:
    CPxlWindow() = default;
    virtual ~CPxlWindow() = default;
    CPxlWindow(const CPxlWindow&) = delete;
    CPxlWindow& operator=(const CPxlWindow&) = delete;

    // The main window's front and back draw contexts.
    static CPxlDrawContext screen;
    static CPxlDrawContext screenBack;

    CPxlWindow* Parent() const { return parent; }
    CPxlWindow* TopDialog() const { return topDialog; }
    const CColor& ColorFG() const { return colorFG; }
    const CColor& ColorBG() const { return colorBG; }
    const char* Font() const { return font; }
    void SetFontName(const char* name) {
        std::strncpy(font, name ? name : "", sizeof font - 1);
        font[sizeof font - 1] = 0;
    }
    uint32_t Style() const { return style; }
    int Width() const { return rect.right - rect.left; }
    int Height() const { return rect.bottom - rect.top; }

    // The window's rectangle in screen coordinates.
    void RelToAbs(CRectangulo& r) const;
    // The window's rectangle in the pixels of the surface that owns it (its
    // top-level dialog's buffer).
    CRectangulo SurfOwnerRect() const;
    void CliToAbs(CRectangulo& r) const;
    void AbsToCli(CRectangulo& r) const;

    CRectangulo rect{0, 0, 0, 0};
    CPxlWindow* parent = nullptr;
    CPxlWindow* topDialog = nullptr;
    CColor colorFG{0u}, colorBG{0xC0C0C0u};
    char font[32] = {};
    uint32_t style = 0;
    uint8_t stepShadow = 0, stepShadowText = 0, maxShadow = 0, maxShadowText = 0, textDir = 0;

    // Of a top-level dialog.
    CPxlDrawContext* drawContext = nullptr;
    CRectangulo invalidRect;  // client coordinates
    CRectangulo updateRect;
    bool update = false;
};
