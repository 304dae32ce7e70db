#include "platform/Time.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/HostBridge.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// The modes whose opening effect DoUpdate plays.
bool HasOpeningEffect(int mode) {
    switch (mode) {
    case 4: case 5: case 6: case 8: case 9: case 10: case 11: case 13: case 14:
        return true;
    default:
        return mode >= 16 && mode <= 20;
    }
}

} // namespace

void CPxlDialog::DoUpdate() {
    if (paused) return;
    updatePending = 0;
    const int w = Width(), h = Height();
    if (OwnsBuffer() && (buffer->Width() != w || buffer->Height() != h || !buffer->Created())) {
        if (!buffer->Create(w, h, PxlGetDepth(), 0, kNoColorKey)) ReleaseBuffer();
    }
    if (!buffer) return;

    CRectangulo clip(0, 0, w, h);
    if (surfOwner) {
        CRectangulo a = surfOwner->CliRect();
        surfOwner->CliToAbs(a);
        screen.SetRelClipBox(a & CRectangulo(0, 0, screen.Width(), screen.Height()));
        screen.SetOffs(a.TopLeft());
        screen.IntersectRelClipRect(CRectangulo(0, 0, screen.Width(), screen.Height()));
    }
    CPxlMainWindow* main = CPxlMainWindow::MainWnd();
    CRectangulo visible;
    if (constantUpdate && !fullScreen && pxlhost::HostVisibleRect(visible)) {
        clip = visible;
        if (!clip) plat::Sleep(15);  // hidden: do not spin
    }

    paintRect &= clip;
    if (paintRect) RecursivePaint(false);
    updateRect &= clip;
    if (!updateRect) return;

    if (openingWindow && HasOpeningEffect(openingWindow->openMode)) {
        RunOpeningEffect(openingWindow->openMode);
    } else {
        screen.IntersectClipRect(updateRect);
        if (buffer == &screenBack) {
            if (openingWindow && openingBuffer) {
                CRectangulo at(0, 0, openingWindow->Width(), openingWindow->Height());
                openingWindow->CliToMain(at);
                screenBack.DrawBitmap(at, *openingBuffer, CPunto(0, 0));
            }
            if (main) {
                if (updateRect.right - updateRect.left == screenBack.Width() &&
                    updateRect.bottom - updateRect.top == screenBack.Height())
                    main->SwapScreens();
                else
                    main->SwapScreens(updateRect);
            }
        } else if (OwnsBuffer()) {
            screenBack.DrawBitmap(CRectangulo(0, 0, buffer->Width(), buffer->Height()), *buffer, CPunto(0, 0), 256);
        }
    }

    isScrOff = false;
    paintRect = CRectangulo();
    updateRect = CRectangulo();
    // Lightening the palette after modes 1 and 2, or after a darkening, only
    // ends the dark state.
    openingWindow = nullptr;
    isPaletteDark = false;
}
