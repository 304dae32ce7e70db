/*
 * Runs the program's single main window and switches it between devices, sizes, depths, and
 * windowed or full-screen display. Initialize tries the devices through SetMode, which settles
 * size and depth and leaves the rest to ResetMode: preparing the device, setting the mode, placing
 * the host window and making the back buffers. Activate, CalcRcJuego and DisplayChange respond to
 * changes from outside, and the shared intchg flag keeps them from disturbing a switch under way.
 * Most device queries go through the API object in m_pApiActual.
 */
#include "pxlkit/gui/MainWindow.h"

#include <algorithm>
#include <cmath>

#include "platform/Cursors.h"
#include "platform/HostWindow.h"
#include "platform/Process.h"
#include "platform/Palette.h"
#include "platform/Time.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/Random.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/PxlPaleta.h"
#include "pxlkit/gui/AppWindow.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/ScreenDepth.h"

CPxlMainWindow* CPxlMainWindow::pMainWnd = nullptr;
uint32_t CPxlMainWindow::desktopDepth = 0;
uint32_t CPxlMainWindow::m_maxDepth = 0;
uint32_t CPxlMainWindow::m_depth16bits = 0;
bool CPxlMainWindow::wantFullScreen = true;
bool CPxlMainWindow::fullHideCursor = false;
// Raised while a mode switch is under way. ResetMode refuses to start again meanwhile, and
// CalcRcJuego and DisplayChange leave the sizes and depth alone.
bool CPxlMainWindow::intchg = false;
// Chooses SetMode over ChangeMode for the next switch; ResetMode clears it once a mode has been
// tried.
bool CPxlMainWindow::m_bPrimerModo = true;
bool CPxlMainWindow::m_bCursorOn = true;
bool CPxlMainWindow::m_bSysCursorShown = true;
bool CPxlMainWindow::started = false;
CLista<CPxl_API*> CPxlMainWindow::m_lstAPIs;
CPxl_API* CPxlMainWindow::m_pApiActual = nullptr;
CPxl_API* CPxlMainWindow::m_pApi3D = nullptr;
// The API whose device ResetMode last tried to initialise. When it differs from m_pApiActual, a
// full Init is needed.
CPxl_API* CPxlMainWindow::m_pApiInit = nullptr;
CPxl_AppWindow* CPxlMainWindow::m_pAppWnd = nullptr;

namespace {

// Depth 0 accepts any mode, while 33 and 34 stand for groups of bit counts and not for one pixel
// format. Other values must match the format exactly.
bool DepthFits(const TModeInfo& m, uint32_t depth) {
    switch (depth) {
    case 0: return true;
    case 33: return m.pixel.bits == 16 || m.pixel.bits == 24 || m.pixel.bits == 32;
    case 34: return m.pixel.bits == 16;
    default: return Desc2Depth(m.pixel) == depth;
    }
}

} // namespace

bool DeviceHasMode(CPxl_API* api, int device, int width, int height, uint32_t depth, bool want3D) {
    CDevice* d = api ? api->GetDevice(device) : nullptr;
    if (!d) return false;
    const CLista<TModeInfo>& modes = want3D ? d->GetModes3D() : d->GetModes();
    for (int i = 0; i < modes.count; ++i) {
        const TModeInfo& m = modes.items[i];
        if (m.width == width && m.height == height && DepthFits(m, depth)) return true;
    }
    return false;
}

// ---- object life ---------------------------------------------------------------------------

CPxlMainWindow::CPxlMainWindow() {
    wndType = kWndMain;
    // Thrown before pMainWnd is changed, so the first window stays registered. The destructor does
    // not run for an object whose constructor throws.
    if (pMainWnd) throw CPxlException("Se han creado dos ventanas principales.", kPxlErrorGeneral);
    pMainWnd = this;
    const plat::FrameMetrics frame = plat::WindowFrameMetrics();
    // Leaves room for the border and caption, so that the client area, which rect describes,
    // starts inside the frame.
    windowedOrigin = CPunto(frame.sizingX, frame.sizingY + frame.caption);
    rect = NormalisedRect(windowedOrigin.x, windowedOrigin.y, windowedOrigin.x + PxlGetWidth(),
                      windowedOrigin.y + PxlGetHeight());
}

CPxlMainWindow::~CPxlMainWindow() {
    Close();
    End();
    fullScreen = false;
    paused = true;
    // Done before the application window is deleted, so code that runs during the deletion no
    // longer finds this object through pMainWnd.
    if (pMainWnd == this) pMainWnd = nullptr;
    if (m_pAppWnd) {
        delete m_pAppWnd;  // closes its system window
        m_pAppWnd = nullptr;
    }
    // The host window closed together with the application window, so the pointer must not be used
    // again.
    hostWindow = nullptr;
    brilloActual = 0;
}

int CPxlMainWindow::Initialize() {
    rect = NormalisedRect(windowedOrigin.x, windowedOrigin.y, windowedOrigin.x + Width(), windowedOrigin.y + Height());
    wantFullScreen = startFull;
    bool ok = false;
    if (Create(nullptr, rect, text.c_str(), 0x4004, 0, CColor(0u), CColor(0u)) == 1) {
        // Devices are tried in order with depth 0, which accepts any depth, and the first that
        // works at the configured size is kept.
        for (int i = 0; i < GetNumDevices() && !ok; ++i) ok = SetMode(i, PxlGetWidth(), PxlGetHeight(), 0);
        if (ok) {
            // The fader pictures are loaded only once a mode is set.
            gfxFdr.CreateAlpha("dat\\fader.bmp", 0, 0xFFFFFFFFu);
            gfxFdrP.CreateAlpha("dat\\faderp.bmp", 0, 0xFFFFFFFFu);
        }
    }
    SetRandomSeed(static_cast<int32_t>(plat::TimeGetTime()));
    initialized = ok;
    return ok ? 1 : 0;
}

int CPxlMainWindow::Go() {
    RunModal(0);
    return 1;
}

void CPxlMainWindow::SetText(const char* t, bool paint) {
    text = t ? t : "";
    if (hostWindow) plat::SetWindowTitle(hostWindow, text.c_str());
    Invalidate(paint);
}

const char* CPxlMainWindow::CommandLine() { return plat::CommandLine().c_str(); }

// ---- modes ---------------------------------------------------------------------------------

void CPxlMainWindow::RecalcMaxDepths() {
    // Without a current device the previous limits stay in force.
    if (!gDeviceActual) return;
    const CLista<TModeInfo>& modes = Modo3D() ? gDeviceActual->GetModes3D() : gDeviceActual->GetModes();
    m_maxDepth = 0;
    for (int i = 0; i < modes.count; ++i) {
        const TModeInfo& m = modes.items[i];
        // Only modes of the current size count towards the maximum, so the width and height must
        // be set before this method is called.
        if (static_cast<uint32_t>(m.pixel.bits) > m_maxDepth && m.width == PxlGetWidth() && m.height == PxlGetHeight())
            m_maxDepth = m.pixel.bits;
        // Taken from the first 16-bit mode of any size and then kept, because the test requires it
        // to be still 0.
        if (m_depth16bits == 0 && m.pixel.bits == 16) m_depth16bits = Desc2Depth(m.pixel);
    }
}

bool CPxlMainWindow::SetMode(int device, int width, int height, uint32_t depth) {
    CPxlWindow* first = firstChild;
    // Noted before rect changes: a first child that filled the old area is resized to fill the new
    // one at the end.
    const bool covered = first && first->rect == CRectangulo(0, 0, Width(), Height());
    // The checks come before anything is altered, so a refused mode leaves the buffer, size and
    // depth as they were.
    if (!ValidAPI() || !ValidDevMode(device, width, height, depth) || !m_pApiActual->GetDevice(device)) return false;
    if (buffer) buffer->Destroy();
    rect = CRectangulo(rect.left, rect.top, rect.left + width, rect.top + height);
    PxlSetWidth(width);
    PxlSetHeight(height);
    RecalcMaxDepths();

    uint32_t d = depth;
    // Depth 0 means the current depth or, if none is set, the desktop's.
    if (d == 0) d = PxlGetDepth();
    if (d == 0) d = desktopDepth;
    if (d != 0) {
        const uint32_t m = m_maxDepth, d16 = m_depth16bits;
        // Replaces the group values with a real depth: 33 becomes 32 if the deepest mode has 32
        // bits, or the 16-bit format found earlier if it has 16.
        if (d == 33) d = m == 16 ? d16 : (m > 16 ? m : d);
        else if (d == 34) d = d16;
        // A depth beyond the device's best is lowered to it: 32 becomes 24 where 24 is the most. A
        // 16-bit maximum needs the exact format in d16, not the plain bit count.
        if (d > m) d = m == 16 ? d16 : m;
        PxlSetDepth(d);
    }
    const bool ok = ResetMode(device, wantFullScreen);
    if (ok && covered) first->Move(CRectangulo(0, 0, width, height), 1);
    return ok;
}

// The host frame window as a framed window at the windowed origin.
void CPxlMainWindow::PlaceWindowed() {
    rect = NormalisedRect(windowedOrigin.x, windowedOrigin.y, windowedOrigin.x + PxlGetWidth(),
                      windowedOrigin.y + PxlGetHeight());
    // The flag is lowered around SetWindowed so that a CalcRcJuego call arriving meanwhile can
    // measure the placed window. It is raised again because ResetMode, which calls this, is still
    // at work.
    intchg = false;
    if (hostWindow) plat::SetWindowed(hostWindow, plat::RECT{rect.left, rect.top, rect.right, rect.bottom});
    intchg = true;
}

bool CPxlMainWindow::ResetMode(int device, bool full) {
    if (intchg) return false;
    // Fetched before m_pApiInit is overwritten, since the old device has to be released below.
    CDevice* previous = m_pApiInit ? m_pApiInit->GetDevice(-1) : nullptr;
    intchg = true;
    // A window has to share the desktop's depth, so a different one forces full screen even when
    // full is false.
    const bool m = full || PxlGetDepth() != desktopDepth;
    CDevice* dev = m_pApiActual ? m_pApiActual->GetDevice(device) : nullptr;
    bool ok = dev != nullptr;
    if (ok) {
        // The same API and device need only a change of the full-screen state. Otherwise the
        // previous device gives up its mode before the new one is initialised.
        if (m_pApiInit == m_pApiActual && (device == -1 || device == m_pApiActual->GetActDevice())) {
            ok = dev->SetFullScreen(m);
        } else {
            m_pApiInit = m_pApiActual;
            if (previous) previous->ReleaseMode();
            ok = dev->Init(want3D, 2, m, hostWindow);
            if (ok) {
                // Also updates gDeviceActual, which RecalcMaxDepths and the brightness calls below
                // rely on.
                SetActDevice(device);
                m_bPrimerModo = !dev->IsModeSet();
            }
        }
    }
    if (ok) {
        RecalcMaxDepths();
        TModeInfo info;
        Depth2Desc(PxlGetDepth(), info.pixel);
        info.width = PxlGetWidth();
        info.height = PxlGetHeight();
        // The outcome is stored in wantFullScreen too, so a forced full screen is kept by later
        // resets that pass that flag on.
        fullScreen = wantFullScreen = m;
        const CRectangulo all(0, 0, info.width, info.height);
        if (m) {
            if (hostWindow) plat::SetFullScreen(hostWindow, info.width, info.height);
            ok = m_bPrimerModo ? dev->SetMode(&info) : dev->ChangeMode(hostWindow, 1, &info);
            // Level 50 is neutral: PonBrillo then computes an exponent of 1.
            if (ok && SoportaCambioBrillo()) PonBrillo(50);
            m_bPrimerModo = false;
            if (hostWindow) plat::ShowHostWindow(hostWindow, true);
            if (ok) {
                if (fullHideCursor) PxlShowCursor(false);
                // The second buffer is not attempted if the first fails, and either failure makes
                // the whole switch fail.
                ok = screenBack.CreateBackBuffer() && screen.CreateBackBuffer();
                rect = all;
                screen.SetOffs(CPunto(0, 0));
                screen.SetRelClipBox(rect & CRectangulo(0, 0, screen.Width(), screen.Height()));
            }
        } else {
            // Places the frame before the device sets its mode, so the window already has its
            // final size by then.
            PlaceWindowed();
            ok = m_bPrimerModo ? dev->SetMode(&info) : dev->ChangeMode(hostWindow, 0, &info);
            m_bPrimerModo = false;
            if (hostWindow) plat::ShowHostWindow(hostWindow, true);
            if (ok) {
                PxlShowCursor(true);
                ok = screenBack.CreateBackBuffer() && screen.CreateBackBuffer();
                // The picture is the client area: the library draws it from (0, 0).
                screen.SetOffs(CPunto(0, 0));
                screen.SetRelClipBox(all & CRectangulo(0, 0, screen.Width(), screen.Height()));
            }
        }
    }
    // Lowered on failure as well; otherwise no later switch could start.
    intchg = false;
    if (!ok) return false;
    if (hostWindow) plat::SetWindowTitle(hostWindow, text.c_str());
    Invalidate(false);
    if (buffer != &screenBack) {
        // A separately allocated buffer is owned here and deleted. screen and screenBack are
        // members and must not be.
        if (buffer && buffer != &screen) delete buffer;
        buffer = &screenBack;
    }
    return true;
}

void CPxlMainWindow::CalcRcJuego() {
    if (hostWindow && plat::IsMinimised(hostWindow)) {
        paused = true;
        return;
    }
    // In full screen, or during a switch, the client area does not describe a window the user has
    // placed, so rect and windowedOrigin are left alone.
    if (intchg || fullScreen || wantFullScreen || !hostWindow) return;
    plat::POINT at{0, 0};
    plat::ClientToScreen(hostWindow, at);
    const plat::RECT client = plat::ClientRect(hostWindow);
    rect = CRectangulo(at.x, at.y, at.x + client.right, at.y + client.bottom);
    if (gDeviceActual) gDeviceActual->SetWindow(hostWindow);
    // Remembers where the window was moved, so PlaceWindowed puts it back there after a spell in
    // full screen.
    windowedOrigin = CPunto(at.x, at.y);
}

bool CPxlMainWindow::SwapScreens() { return gDeviceActual && gDeviceActual->Present(); }

bool CPxlMainWindow::SwapScreens(const CRectangulo& r) { return gDeviceActual && gDeviceActual->BlitRect(&r); }

void CPxlMainWindow::Activate(bool active, bool minimised) {
    if (active && !minimised) {
        if (paused) {
            // Device -1 means the current one. If the reset fails, paused stays set and the next
            // activation tries again.
            if (ResetMode(-1, wantFullScreen)) paused = false;
            else fullScreen = wantFullScreen;
        } else {
            fullScreen = wantFullScreen;
        }
    } else {
        fullScreen = false;
        if (minimised) screenBack.MarkSurfacesLost();
    }
}

void CPxlMainWindow::DisplayChange(uint32_t depth) {
    if (!ValidAPI() || fullScreen || intchg) return;
    desktopDepth = depth;
    // A window whose depth no longer matches the desktop cannot stay windowed. It is minimised,
    // and full screen is requested for the next reset.
    if (PxlGetDepth() != depth && hostWindow && !plat::IsMinimised(hostWindow) && !wantFullScreen) {
        plat::MinimiseWindow(hostWindow);
        wantFullScreen = true;
    }
}

void CPxlMainWindow::Pause() {
    paused = true;
    if (hostWindow) plat::FillBlack(hostWindow);
}

bool CPxlMainWindow::SetPalette() {
    // Only the 8-bit depth uses a palette, and a back buffer must exist to receive it. In other
    // cases nothing is done and the result is still true.
    if (PxlGetDepth() == kDepth8 && started && gDeviceActual && gDeviceActual->GetBackBuffer())
        gDeviceActual->SetSurfacePalette(gDeviceActual->GetBackBuffer(), CPxlPaleta::GetPaleta());
    return true;
}

bool CPxlMainWindow::HaveScreen() { return screen.Created(); }

// ---- mode queries and devices --------------------------------------------------------------

bool CPxlMainWindow::ValidAPI() { return m_pApiActual && m_pApiActual->Valid(); }

bool CPxlMainWindow::ValidDevice(int device) { return ValidAPI() && m_pApiActual->ValidDevice(device); }

bool CPxlMainWindow::ValidDevMode(int device, int width, int height, uint32_t depth) {
    return DeviceHasMode(m_pApiActual, device, width, height, depth, Modo3D());
}

const CLista<TModeInfo>* CPxlMainWindow::Modes(int device) {
    CDevice* d = m_pApiActual ? m_pApiActual->GetDevice(device) : nullptr;
    if (!d) return nullptr;
    return Modo3D() ? &d->GetModes3D() : &d->GetModes();
}

// Requires a 2D API and an existing device, since both pointers are used directly.
const CLista<TModeInfo>& CPxlMainWindow::Modos2D(int device) { return GetAPI2D()->GetDevice(device)->GetModes(); }

int CPxlMainWindow::GetNumDevices() { return ValidAPI() ? m_pApiActual->GetNumDevices() : 0; }

const char* CPxlMainWindow::GetDescDevice(int device) { return m_pApiActual->GetDescDevice(device); }

void CPxlMainWindow::SetActDevice(int device) {
    if (device == -1 || !m_pApiActual) return;
    // The API class gets the current full-screen state before its device changes.
    CPxl_API::fullScreen = fullScreen;
    m_pApiActual->SetActDevice(device, true);
    // Asks for the active device again, so gDeviceActual follows what the API really selected.
    gDeviceActual = m_pApiActual->GetDevice(-1);
}

CDevice* CPxlMainWindow::GetDevice(int device) { return m_pApiActual ? m_pApiActual->GetDevice(device) : nullptr; }

CDevice* CPxlMainWindow::GetDevice() { return gDeviceActual; }

CPxl_API* CPxlMainWindow::GetAPI(TIdAPI id) {
    for (int i = 0; i < m_lstAPIs.count; ++i)
        if (m_lstAPIs[i] && m_lstAPIs[i]->GetId() == id) return m_lstAPIs[i];
    return nullptr;
}

// The index must lie within the list and its entry must not be null.
const char* CPxlMainWindow::DescAPI(int listIndex) { return m_lstAPIs[listIndex]->GetDescripcion(); }

const char* CPxlMainWindow::DescAPIById(TIdAPI id) { return DescripcionesAPI[id]; }

bool CPxlMainWindow::Is3DOK() {
    for (int i = 0; i < m_lstAPIs.count; ++i)
        if (m_lstAPIs[i] && m_lstAPIs[i]->Can3D()) return true;
    return false;
}

// ---- cursor and brightness -----------------------------------------------------------------

void CPxlMainWindow::PxlShowCursor(bool show) {
    const int32_t w = PxlGetWidth(), h = PxlGetHeight();
    if (show) {
        // The system keeps a display count, and the cursor shows while it is 0 or more. The flag
        // follows the returned count, so repeated calls do not drive it further in one direction.
        if (!m_bSysCursorShown) m_bSysCursorShown = plat::ShowCursor(true) >= 0;
        plat::ClipCursor(nullptr);
        plat::SetCursorPos(w / 2, h / 2);
    } else {
        if (m_bSysCursorShown) m_bSysCursorShown = plat::ShowCursor(false) >= 0;
        if (fullScreen) {
            // An empty rectangle at the bottom right corner holds the pointer there. This is done
            // only in full screen, so a windowed program does not trap it.
            const plat::RECT corner{w, h, w, h};
            plat::ClipCursor(&corner);
            plat::SetCursorPos(w, h);
        }
    }
    m_bCursorOn = show;
}

void CPxlMainWindow::SetFullHideCursorMode(bool on) {
    fullHideCursor = on;
    // Takes effect at once in full screen; in a window the setting waits until ResetMode next
    // enters full screen.
    if (fullScreen) PxlShowCursor(!on);
}

bool CPxlMainWindow::SoportaCambioBrillo() { return gDeviceActual && gDeviceActual->CanSetGamma(); }

bool CPxlMainWindow::PonBrillo(uint32_t level) {
    if (!SoportaCambioBrillo()) return false;
    level = std::min<uint32_t>(level, 100);
    brilloActual = level;
    // Higher levels give a smaller exponent and so a brighter picture: level 0 gives about 3.16,
    // 50 gives 1 and 100 about 0.32.
    const float g = std::pow(10.0f, -(static_cast<float>(level) * 0.02f - 1.0f) * 0.5f);
    const float step = 1.0f / 255.0f;
    TGammaRamp ramp;
    for (int i = 0; i < 256; ++i) {
        // 65280 is 255 * 256, so full intensity has 255 in the high byte. With exponent 1, entry
        // 128 comes to about 32768.
        const auto v = static_cast<uint16_t>(std::pow(static_cast<float>(i) * step, g) * 65280.0f);
        ramp.red[i] = ramp.green[i] = ramp.blue[i] = v;
    }
    return gDeviceActual->SetGammaRamp(&ramp, false);
}
