#pragma once
// A screen's picture as its own repaints left it, against the picture it
// shows painted whole from its ground in the same state, as a fresh opening
// paints it: a text drawn over the one it replaced without its ground, or a
// picture left standing under what took its place, shows as pixels apart.
// What is compared is what the player sees, the presented screen, and the
// picture it is composed in: a repaint composed right but presented only in
// part leaves the old pixels on the screen.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "pxlkit/core/Rectangulo.h"

class CPxlDialog;
class CPxlWindow;

namespace sweep {

struct Repainted {
    size_t apart = 0;      // pixels that differ
    CRectangulo box;       // round them, in the window's picture
    uint32_t was = 0, fresh = 0;  // the first one, as 0xRRGGBB, before and after
    // Where they differ: on the presented screen (a repaint not presented
    // whole, or composed wrong), or only in the picture not yet presented.
    bool shown = false;
};

// The dialog whose picture holds the window (the window itself when it is
// one), or null.
CPxlDialog* PictureOwner(CPxlWindow& shown);

// Paints the window's picture whole, at once, from its ground: the dialog
// that holds it and every control under it, each in its present state, and
// presents it whole (the window keeps that picture). What the loop would
// present next is presented first. Null `shot` names for the two pictures
// keep none; otherwise, when they differ, both are kept as "<shot>" and
// "<shot>-fresh".
Repainted RepaintWhole(CPxlWindow& shown, const std::string& shot = "");

// The dialog shown against a fresh one of its class in the same state, which
// `open` makes over the same parent (null when it cannot): both as the screen
// presents them, in the dialog's place, the fresh one shown at once, without
// its opening effect. A control the dialog left stale after a press (a
// choice lit that no longer holds) shows as pixels apart. The fresh dialog is
// closed again; the shown one keeps its whole picture. Null `shot` names keep
// no pictures; otherwise, when they differ, both as "<shot>" and
// "<shot>-fresh".
Repainted AgainstFresh(CPxlWindow& shown, const std::function<std::unique_ptr<CPxlDialog>()>& open,
                       const std::string& shot = "");

// "<n> pixels <on the screen|in the picture> in <l>,<t>-<r>,<b> (<was> for
// <fresh>)".
std::string Describe(const Repainted& r);

} // namespace sweep
