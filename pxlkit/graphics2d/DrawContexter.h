#pragma once
#include "pxlkit/graphics2d/DrawContext.h"

class CPxlWindow;
class CPxlDialog;

// Prepares a top-level dialog's draw context for painting one window: the
// origin at the window, clipped to it, its first three ancestors and the
// surface, with the window's colours, font and text settings. Going out of
// scope adds the painted area to the dialog's update rectangle and gives the
// context back whole.
class CPxlDrawContexter {
public:
    CPxlDrawContexter() { Set(nullptr); }
    explicit CPxlDrawContexter(CPxlWindow* window) { Set(window); }
    explicit CPxlDrawContexter(CPxlWindow& window) { Set(&window); }
    ~CPxlDrawContexter();
    CPxlDrawContexter(const CPxlDrawContexter&) = delete;
    CPxlDrawContexter& operator=(const CPxlDrawContexter&) = delete;

    operator CPxlDrawContext&() { return *context_; }
    CPxlDrawContext& operator()() { return *context_; }
    CPxlDrawContext* Context() const { return context_; }

    // Narrows the clip to the dialog's invalid rectangle.
    void ClipToInvRect();
    // Whether the clip, taken back to the dialog, meets its invalid rectangle.
    bool NeedDrawing() const;

protected:
    void Set(CPxlWindow* window);

private:
    CPxlDialog* dialog_ = nullptr;
    CPxlWindow* window_ = nullptr;
    CPxlDrawContext* context_ = nullptr;
};
