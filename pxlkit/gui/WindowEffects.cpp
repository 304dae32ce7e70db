#include <algorithm>
#include <new>

#include "pxlkit/core/CpuId.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "pxlkit/gui/WindowEffects.h"

// The closing effects that Close plays before the window's area is repainted.

void CPxlWindow::RunClosingEffect() {
    const int mode = openMode;
    if (mode != 6 && mode != 7 && mode != 11 && mode != 12 && mode != 14 && mode != 15) return;
    if (!surfOwner || !surfOwner->buffer) return;
    CPxlDrawContext& owner = *surfOwner->buffer;
    CPxlMainWindow* main = CPxlMainWindow::MainWnd();
    const auto present = [main] {
        if (main) main->SwapScreens();
    };
    const CRectangulo box = SurfOwnerRect();
    const int l = box.left, t = box.top, w = box.right - box.left, h = box.bottom - box.top;
    const int hw = w / 2, hh = h / 2;
    const CRectangulo whole(0, 0, w, h);

    if (!ownBuffer) {
        ownBuffer = new (std::nothrow) CPxlSurface;
        if (!ownBuffer) throw CPxlException("", kPxlErrorOutOfMemory);
    }
    if (!ownBuffer->Created()) {
        if (!ownBuffer->Create(w, h, PxlGetDepth(), 0, kNoColorKey)) return;
        ownBuffer->DrawBitmap(whole, owner, CPunto(l, t));
    }
    CPxlSurface& saved = *ownBuffer;

    if (mode == 6 || mode == 7) {
        for (int k = 0; k < (hw - 8) / 6; ++k) {
            if ((hw - 12 - 6 * k) * hh / hw > 0) {
                screenBack.DrawBitmap(box, saved, CPunto(0, 0));
                present();
            }
        }
        owner.DrawBitmap(box, saved, CPunto(0, 0));
        present();
        return;
    }

    if (mode == 11 || mode == 12) {
        CPxlSurface s, f;
        if (!s.Create(owner, true) || !f.Create(w, h, PxlGetDepth(), 0, kNoColorKey)) return;
        f.DrawBitmap(whole, saved, CPunto(0, 0));
        const int v = std::min(hh, 6), cx = w / 2, cy = h / 2;
        pxlfx::Pacer pace(16);
        CRectangulo previous = whole;
        const auto frame = [&](const CRectangulo& band) {
            f.StretchBitmap(band, s, box, false, true);
            screenBack.DrawBitmap(previous + CPunto(l, t), f, previous.TopLeft());
            present();
            pace.Next();
            previous = band;
            f.DrawBitmap(band, saved, band.TopLeft());
        };
        if (hh >= v) {
            const int step = std::max(hh / 20, 1);
            for (int c = hh; c >= v; c -= step) frame(CRectangulo(0, cy - c, w, cy + c));
        }
        if (hw > 1) {
            const int step = std::max(hw / 20, 1);
            for (int c = hw; c > 1; c -= step) frame(CRectangulo(cx - c, cy - v, cx + c, cy + v));
        }
        screenBack.DrawBitmap(previous + CPunto(l, t), saved, previous.TopLeft());
        present();
        return;
    }

    // 14 and 15: fade.
    const int d = cpuID.IsPentium() ? 16 : 32;
    CPxlSurface z;
    if (!z.Create(w, h, PxlGetDepth(), 0, kNoColorKey)) return;
    for (int level = 256 - d; level >= 0; level -= d) {
        z.DrawBitmap(whole, saved, CPunto(0, 0));
        z.DrawMix(whole, static_cast<uint16_t>(level), owner, CPunto(l, t));
        screenBack.DrawBitmap(box, z, CPunto(0, 0));
        present();
    }
    screenBack.DrawBitmap(box, saved, CPunto(0, 0));
    present();
    owner.DrawBitmap(box, saved, CPunto(0, 0));
}
