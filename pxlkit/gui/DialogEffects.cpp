#include <algorithm>
#include <vector>

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/rastrel/Filters.h"
#include "pxlkit/core/CpuId.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "pxlkit/gui/WindowEffects.h"

// The opening effects: animated transitions from what the dialog showed to
// the opening window's new content, played inside one DoUpdate.

void CPxlDialog::RunOpeningEffect(int mode) {
    CPxlWindow& opening = *openingWindow;
    CPxlMainWindow* main = CPxlMainWindow::MainWnd();
    const auto swap = [main] {
        if (main) main->SwapScreens();
    };
    CPxlSurface s;
    s.Create(*buffer, true);
    const CRectangulo box = opening.SurfOwnerRect();
    const int l = box.left, t = box.top, r = box.right, b = box.bottom;
    const int w = r - l, h = b - t;
    CPxlDrawContext* n = openingBuffer;
    const auto placeN = [&] {
        if (n) screenBack.DrawBitmap(CRectangulo(l, t, l + n->Width(), t + n->Height()), *n, CPunto(0, 0));
    };
    const CRectangulo whole(0, 0, n ? n->Width() : 0, n ? n->Height() : 0);

    if (n) switch (mode) {
    case 4: {
        pxlfx::Pacer pace(15);
        for (int p = -144; p < w; p += 16) {
            CRectangulo dst(std::max(l, p), t, std::min(r, p + 144), b);
            CPunto at(std::max(0, p - l), 0);
            // The image library writes pixels directly: keep it inside both surfaces.
            const CRectangulo fit = dst & CRectangulo(0, 0, screenBack.Width(), screenBack.Height());
            at += CPunto(fit.left - dst.left, fit.top - dst.top);
            if (fit && at.x < n->Width() && at.y < n->Height() && n->Lock() && screenBack.Lock()) {
                const CRectangulo inside(fit.left, fit.top, std::min(fit.right, fit.left + n->Width() - at.x),
                                         std::min(fit.bottom, fit.top + n->Height() - at.y));
                plat::rastrel::OpenFader(screenBack.GetDesc(), inside, n->GetDesc(), at, p, 2, 16);
            }
            n->Unlock();
            screenBack.Unlock();
            swap();
            pace.Next();
        }
        break;
    }
    case 5:
    case 6: {
        CPunto press = main ? main->LastMouseDown() : CPunto(0, 0);
        AbsToCli(press);
        const int cx = (l + r) / 2, cy = (t + b) / 2, hw = w / 2, hh = h / 2;
        const int step = std::max(1, hw / 15);
        if (hw > 2) {
            for (int i = 2; i < hw; i += step) {
                const int halfHeight = hh * i / hw;
                if (halfHeight <= 0) continue;
                const CPunto c(((hw - i) * press.x + cx * i) / hw, ((hw - i) * press.y + cy * i) / hw);
                const CRectangulo frame(c.x - i, c.y - halfHeight, c.x + i, c.y + halfHeight);
                updateRect |= frame;
                screenBack.StretchBitmap(frame, *n, whole, false, true);
                if (main) main->SwapScreens(frame);
                plat::Sleep(10);
            }
        }
        screenBack.DrawBitmap(CRectangulo(0, 0, s.Width(), s.Height()), s, CPunto(0, 0));
        placeN();
        swap();
        break;
    }
    case 8:
    case 9: {
        const int step = std::max(1, h / 20);
        if (h > 1) {
            for (int c = 1; c < h; c += step) {
                if (mode == 8) {
                    screenBack.StretchBitmap(CRectangulo(l, t, r, t + c), *n, box, false, true);
                    screenBack.StretchBitmap(CRectangulo(l, t + c, r, b), s, box, false, true);
                } else {
                    screenBack.StretchBitmap(CRectangulo(l, b - c, r, b), *n, box, false, true);
                    screenBack.StretchBitmap(CRectangulo(l, t, r, b - c), s, box, false, true);
                }
                swap();
            }
        }
        placeN();
        swap();
        break;
    }
    case 10:
    case 11: {
        const int cx = (l + r) / 2, cy = (t + b) / 2, hw = w / 2, hh = h / 2;
        const int v = std::min(hh, 6);
        if (hw > 2) {
            const int step = std::max(1, hw / 25);
            for (int i = 2; i < hw; i += step) {
                const CRectangulo band(cx - i, cy - v, cx + i, cy + v);
                screenBack.StretchBitmap(band, *n, box, false, true);
                if (main) main->SwapScreens(band);
            }
        }
        if (hh > 2) {
            const int step = std::max(1, hh / 20);
            for (int i = 2; i < hh; i += step) {
                const CRectangulo band(cx - hw, cy - i, cx + hw, cy + i);
                screenBack.StretchBitmap(band, *n, box, false, true);
                if (main) main->SwapScreens(band);
            }
        }
        placeN();
        swap();
        break;
    }
    case 13:
    case 14: {
        const int step = cpuID.family < 6 ? 32 : 16;
        for (int v = step; v < 224; v += step) {
            screenBack.DrawMix(box, static_cast<uint16_t>(v / 2), *n, CPunto(0, 0));
            swap();
        }
        placeN();
        swap();
        break;
    }
    case 17: {
        const int cols = w / 16, rows = h / 16;
        struct Tile {
            int x, y;
            double speed;
        };
        std::vector<Tile> tiles;
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < cols; ++i) tiles.push_back(Tile{16 * i, 16 * j, 0.0});
        CPxlSurface z;
        if (!z.Create(w, h, Desc2Depth(buffer->GetDesc().pixel), 0, kNoColorKey)) break;
        pxlfx::Pacer pace(40);
        for (bool finished = false; !finished;) {
            finished = std::none_of(tiles.begin(), tiles.end(), [](const Tile& tile) { return tile.y > 0; });
            z.DrawBitmap(CRectangulo(0, 0, n->Width(), n->Height()), *n, CPunto(0, 0));
            for (int j = 0; j < rows; ++j) {
                for (int i = 0; i < cols; ++i) {
                    Tile& tile = tiles[static_cast<size_t>(j * cols + i)];
                    if (tile.speed == 0.0 && plat::Rand() > 10000) tile.speed = 0.001;
                    // A tile that has left the surface stays where it is: its
                    // doubling speed would overflow the position.
                    if (32 * j - tile.y < h) tile.y -= static_cast<int>(std::min(tile.speed, double(h)));
                    z.DrawBitmap(CRectangulo(16 * i, 32 * j - tile.y, 16 * i + 16, 32 * j - tile.y + 16), s,
                                 CPunto(l + tile.x, t + tile.y));
                    tile.speed *= 2;
                }
            }
            screenBack.DrawBitmap(CRectangulo(l, t, l + w, t + h), z, CPunto(0, 0));
            swap();
            pace.Next();
        }
        break;
    }
    case 18: {
        const float cf = static_cast<float>(w) * 0.05f, ff = static_cast<float>(h) / 15.0f;
        const int ci = static_cast<int>(cf), fi = static_cast<int>(ff);
        CPxlSurface z;
        if (!z.Create(w, h, Desc2Depth(buffer->GetDesc().pixel), 0, kNoColorKey)) break;
        pxlfx::Pacer pace(40);
        for (int k = 0; static_cast<float>(k) < ff; ++k) {
            z.DrawBitmap(CRectangulo(0, 0, w, h), s, CPunto(l, t));
            for (int j = 0; j <= k; ++j) {
                const int a = fi - j, bit = j % 2;
                for (int m = ci - bit, cells = (k - bit + 2) / 2; cells > 0; m -= 2, --cells)
                    z.DrawBitmap(CRectangulo(20 * m, 15 * a, 20 * (m + 1), 15 * (a + 1)), *n,
                                 CPunto(20 * (k - ci + m), 15 * (k - j)));
            }
            for (int j = 0; j <= k; ++j) {
                for (int m = 1 - (j % 2); m <= k; m += 2)
                    z.DrawBitmap(CRectangulo(20 * (k - m), 15 * (k - j), 20 * (k - m + 1), 15 * (k - j + 1)), *n,
                                 CPunto(static_cast<int>((cf - static_cast<float>(m)) * 20),
                                        static_cast<int>((ff - static_cast<float>(j)) * 15)));
            }
            screenBack.DrawBitmap(CRectangulo(l, t, l + w, t + h), z, CPunto(0, 0));
            swap();
            pace.Next();
        }
        placeN();
        swap();
        break;
    }
    case 19: {
        const uint32_t cols = static_cast<uint32_t>(PxlGetWidth()) / 64 + 1;
        const uint32_t rows = static_cast<uint32_t>(PxlGetHeight()) / 64 + 1;
        CPxlSurface m;
        m.CreateAlpha("b_alpha.gif", 0, kNoColorKey);
        std::vector<bool> done(static_cast<size_t>(cols * rows), false);
        pxlfx::Pacer pace(40);
        for (uint32_t k = 0; k < cols * rows; ++k) {
            uint32_t i = 0, j = 0;
            do {
                i = static_cast<uint32_t>(plat::Rand()) % cols;
                j = static_cast<uint32_t>(plat::Rand()) % rows;
            } while (done[j * cols + i]);
            const CPunto at(64 * static_cast<int>(i) - 63, 64 * static_cast<int>(j) - 64);
            screenBack.DrawMix(CRectangulo(at.x, at.y, at.x + 128, at.y + 128), m, CPunto(0, 0), *n, at);
            swap();
            done[j * cols + i] = true;
            pace.Next();
        }
        break;
    }
    case 20: {
        const float cf = static_cast<float>(w) * 0.05f, ff = static_cast<float>(h) / 15.0f;
        pxlfx::Pacer pace(40);
        const auto cell = [&](float c, float row) {
            const CRectangulo to(l + static_cast<int>(20 * c), t + static_cast<int>(15 * row),
                                 l + static_cast<int>(20 * (c + 1)), t + static_cast<int>(15 * (row + 1)));
            screenBack.DrawBitmap(to, *n, CPunto(static_cast<int>(20 * c), static_cast<int>(15 * row)));
        };
        for (int k = 0; static_cast<float>(k) < 2 * ff; k += 2) {
            for (int nn = 0, d = k; d >= 0; nn += 2, d -= 2) {
                for (int q = nn; q <= nn + 1; ++q) cell(static_cast<float>(d - (q % 2)), static_cast<float>(q));
                swap();
            }
            for (int nn = 0, d = k - 1; d >= 0; nn += 2, d -= 2) {
                for (int q = nn; q <= nn + 1; ++q)
                    cell(cf - static_cast<float>(d - (q % 2)), ff - static_cast<float>(q));
                swap();
            }
            pace.Next();
        }
        placeN();
        swap();
        break;
    }
    default:  // 16: no frames of its own
        break;
    }

    screenBack.DrawBitmap(updateRect, *buffer, updateRect.TopLeft());
    s.Destroy();
}
