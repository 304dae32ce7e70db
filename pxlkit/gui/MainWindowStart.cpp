/*
 * Brings the graphics up on a device plug-in, takes them down again, and moves drawing between the
 * 2D and the 3D side. PxlStart runs Start, which loads the 2D plug-in, checks that one of its
 * devices offers the configured mode and puts it first in m_lstAPIs; with want3D the other
 * plug-ins found follow it. EscogeAPI3D picks the plug-in that SetModo3D switches to, and that
 * switch moves m_pApiActual and gDeviceActual together. A rendering surface, once set, takes the
 * device's output until UpdateRender copies it to the back screen. PxlEnd deletes the plug-ins, so
 * pointers into them end there.
 */
#include <strings.h>

#include <iterator>
#include <new>

#include "platform/FileSystem.h"
#include "platform/SharedLibrary.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/InputDevice.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/ScreenDepth.h"

bool CPxlMainWindow::m_bModo3D = false;
CPxlSurface* CPxlMainWindow::m_psurfRender = nullptr;
CPunto CPxlMainWindow::m_ptRender{0, 0};

namespace {

CPxl_API* NewAPI() {
    auto* api = new (std::nothrow) CPxl_API;
    if (!api) throw CPxlException("", kPxlErrorOutOfMemory);
    return api;
}

bool PluginFileExists(const char* name) { return plat::FileExists(plat::ModulePath(name).c_str()); }

// Whether the device offers the requested mode. A plain depth code above
// every mode of that size counts as offered when the size is there: the
// start lowers it to the device's best.
bool OffersMode(CPxl_API* api, int device, int width, int height, uint32_t depth, bool want3D) {
    // Say 640x480 exists in 16 bits only: a request for 32 fails here, passes the size check below
    // (depth 0 is any) and meets no mode of 32 bits or more, so it counts as offered. If the size
    // also had a 32-bit mode, an unmatched request for 24 would be refused.
    if (DeviceHasMode(api, device, width, height, depth, want3D)) return true;
    if (depth > 32 || !DeviceHasMode(api, device, width, height, 0, want3D)) return false;
    CDevice* d = api->GetDevice(device);
    const CLista<TModeInfo>& modes = want3D ? d->GetModes3D() : d->GetModes();
    for (int i = 0; i < modes.count; ++i)
        if (modes.items[i].width == width && modes.items[i].height == height && static_cast<uint32_t>(modes.items[i].pixel.bits) >= depth)
            return false;
    return true;
}

} // namespace

// ---- graphics start and end ----------------------------------------------------------------

bool CPxlMainWindow::Start() {
    paused = false;
    CPxl_API::fullScreen = fullScreen;
    CPxl_API* api = NewAPI();
    bool loaded = api->Load(NombresDLL[IdAPI_2D], want3D);
    // A plug-in named on the command line that is not there: the shipped one.
    if (!loaded && IdAPI_2D != kApiSoftwareMMX && !PluginFileExists(NombresDLL[IdAPI_2D])) {
        // IdAPI_2D has to follow the plug-in in use, because the want3D loop below skips that
        // entry to avoid loading it twice.
        IdAPI_2D = kApiSoftwareMMX;
        loaded = api->Load(NombresDLL[IdAPI_2D], want3D);
    }
    if (!loaded) {
        delete api;
        return false;
    }
    bool offered = false;
    for (int i = 0; i < api->GetNumDevices() && !offered; ++i)
        offered = OffersMode(api, i, PxlGetWidth(), PxlGetHeight(), PxlGetDepth(), want3D);
    if (!offered) {
        // This call still fails, but the choice now rests on the shipped plug-in, so a further
        // Start tries that one.
        IdAPI_2D = kApiSoftwareMMX;
        delete api;
        return false;
    }
    gDeviceActual = api->GetDevice(-1);
    RecalcMaxDepths();
    // Codes such as 33 and 34 pass through untouched; a plain 32 becomes 16 when m_maxDepth is 16.
    if (PxlGetDepth() <= 32 && PxlGetDepth() > m_maxDepth) PxlSetDepth(m_maxDepth);
    // The device that offered the mode may not be device 0; with one device
    // per plug-in they are the same.
    m_pApiActual = api;
    api->SetActDevice(0, false);
    gDeviceActual = api->GetDevice(0);
    TModeInfo desktop;
    const bool known = gDeviceActual->GetDisplayFormat(&desktop);
    desktopDepth = Desc2Depth(desktop.pixel);
    // Must be added before the others, since GetAPI2D returns entry 0.
    m_lstAPIs.Add(api);
    if (!want3D) return known;
    // A plug-in that is absent or does not load is passed over without failing the start. Those
    // added belong to the list until End deletes them.
    for (int k = 0; k < 4; ++k) {
        if (k == IdAPI_2D || !PluginFileExists(NombresDLL[k])) continue;
        CPxl_API* other = NewAPI();
        if (other->Load(NombresDLL[k], true)) m_lstAPIs.Add(other);
        else delete other;
    }
    return true;
}

bool CPxlMainWindow::PxlStart() {
    // Repeated calls do nothing once started. After a failed Start the flag stays false, so the
    // file support is not set up and the call can be made again.
    if (started) return true;
    if (Start()) {
        started = true;
        CPxlFile::InitFiles();
    }
    return started;
}

void CPxlMainWindow::End() {
    if (!m_bToolTipFijo) {
        delete toolTipCtrl;
        toolTipCtrl = nullptr;
    }
    intchg = true;
    // Surfaces and fonts go while the plug-ins still exist; the loop below deletes those, and
    // their devices can't be used afterwards.
    screenBack.Destroy();
    if (HaveScreen()) screen.Destroy();
    delete openingBuffer;
    openingBuffer = nullptr;
    gfxFdr.Destroy();
    gfxFdrP.Destroy();
    delete m_psurfRender;
    m_psurfRender = nullptr;
    for (int i = 0; i < m_lstAPIs.count; ++i) delete m_lstAPIs[i];
    m_lstAPIs.RemoveAll();
    if (m_pApiActual) gDeviceActual = nullptr;
    m_pApiActual = m_pApi3D = m_pApiInit = nullptr;
    m_bModo3D = false;
}

void CPxlMainWindow::PxlEnd() {
    if (!started) return;
    End();
    PxlFreeFontCursor();
    CPxlFile::EndFiles();
    ClearTimers();
    while (pxlInputDevices.count > 0) pxlInputDevices.SetSize(pxlInputDevices.count - 1);
    pxlInputDevices.RemoveAll();
    started = false;
}

// ---- 3D mode and the rendering surface -----------------------------------------------------

int CPxlMainWindow::NumAPIs3D() {
    int n = 0;
    for (int i = 0; i < m_lstAPIs.count; ++i)
        if (m_lstAPIs[i] && m_lstAPIs[i]->Can3D()) ++n;
    return n;
}

// Finds a plug-in's place in m_lstAPIs by comparing descriptions, ignoring case, with the name at
// NombresDLL[id]. An id is therefore not a list index: with ids 1 and 3 loaded in that order, id 3
// gives 1. The answer is -1 for an id out of range or not loaded.
int CPxlMainWindow::IndexAPI3D(TIdAPI id) {
    if (id < 0 || static_cast<size_t>(id) >= std::size(NombresDLL)) return -1;
    for (int i = 0; i < m_lstAPIs.count; ++i)
        if (m_lstAPIs[i] && strcasecmp(m_lstAPIs[i]->GetDescripcion(), NombresDLL[id]) == 0) return i;
    return -1;
}

bool CPxlMainWindow::EscogeAPI3D(int listIndex) {
    if (listIndex < 0 || listIndex >= NumAPIs() || !m_lstAPIs[listIndex] || !m_lstAPIs[listIndex]->Valid())
        return false;
    m_pApi3D = m_lstAPIs[listIndex];
    return true;
}

bool CPxlMainWindow::EscogeAPI3DById(TIdAPI id) {
    const int at = IndexAPI3D(id);
    if (at < 0) return false;
    EscogeAPI3D(at);
    return true;
}

const CLista<TModeInfo>& CPxlMainWindow::Modos3D(int device, int listIndex) {
    // With -1, a 3D plug-in must have been chosen before; other values must be valid list indexes.
    CPxl_API* api = listIndex == -1 ? m_pApi3D : m_lstAPIs[listIndex];
    return api->GetDevice(device)->GetModes();
}

bool CPxlMainWindow::ValidMode(TIdAPI id, int device, int width, int height, uint32_t depth, bool with3D) {
    const int at = IndexAPI3D(id);
    if (at < 0 || !m_lstAPIs[at]) return false;
    return DeviceHasMode(m_lstAPIs[at], device, width, height, depth, with3D);
}

bool CPxlMainWindow::SetModo3D(bool on, bool reset) {
    // With no 3D plug-in chosen, both sides are the 2D one, so from equals to and nothing is
    // switched. The answer then hangs on want3D and, if asked for, on the reset.
    CPxl_API* api3D = m_pApi3D ? m_pApi3D : GetAPI2D();
    CPxl_API* from = on ? GetAPI2D() : api3D;
    CPxl_API* to = on ? api3D : GetAPI2D();
    if (on == Modo3D() || from == to) {
        if (!reset) return want3D;
        return want3D && Reset(PxlGetWidth(), PxlGetHeight(), 0);
    }
    // The old device lets go of its mode before the new one is initialised on the same host
    // window.
    if (CDevice* leaving = from->GetDevice(-1)) leaving->ReleaseMode();
    if (to->GetActDevice() < 0) to->SetActDevice(0, false);
    bool ok = true;
    CDevice* entered = to->GetDevice(-1);
    if (entered && !entered->IsModeSet()) ok = entered->Init(true, 2, fullScreen, hostWindow);
    if (ok && entered) {
        m_pApiActual = to;
        gDeviceActual = entered;
        m_bPrimerModo = !entered->IsModeSet();
        m_bModo3D = on;
        if (reset && !Reset(PxlGetWidth(), PxlGetHeight(), 0)) {
            m_bModo3D = !on;
            ok = false;
        }
    } else {
        ok = false;
    }
    openingWindow = nullptr;
    delete openingBuffer;
    openingBuffer = nullptr;
    return ok;
}

// The class keeps ownership of the result: the pointer ends with the next call here, with
// SetNormalRendering or with End. Null comes back when the surface can't be created or there is no
// current device.
CPxlSurface* CPxlMainWindow::SetRenderingSurface(const plat::SIZE& size) {
    const int32_t w = size.cx % 2 != 0 ? size.cx + 2 : size.cx;
    delete m_psurfRender;
    m_psurfRender = new (std::nothrow) CPxlSurface;
    if (!m_psurfRender) throw CPxlException("", kPxlErrorOutOfMemory);
    if (m_psurfRender->Create(w, size.cy, m_depth16bits, 0, 0xFF00FF) && gDeviceActual) {
        gDeviceActual->SetRenderTarget(m_psurfRender->Handle());
    } else {
        delete m_psurfRender;
        m_psurfRender = nullptr;
    }
    return m_psurfRender;
}

void CPxlMainWindow::SetNormalRendering() {
    delete m_psurfRender;
    m_psurfRender = nullptr;
    // Without this the device would keep the deleted surface as its target.
    if (gDeviceActual) gDeviceActual->SetRenderTarget(gDeviceActual->GetBackBuffer());
}

void CPxlMainWindow::UpdateRender() {
    if (!m_psurfRender) return;
    // The surface has the m_depth16bits format and the screen may have another, hence the
    // converted copy. With m_ptRender at (100, 50), a 320x240 surface lands on (100, 50)-(420,
    // 290), and that same area is invalidated.
    CPxlSurface temp;
    const int32_t w = m_psurfRender->Width(), h = m_psurfRender->Height();
    if (temp.Create(w, h, PxlGetDepth(), 0, 0xFF00FF) && temp.Convert(*m_psurfRender, 4))
        screenBack.DrawBitmap(CRectangulo(m_ptRender.x, m_ptRender.y, m_ptRender.x + w, m_ptRender.y + h), temp,
                              CPunto(0, 0));
    const CRectangulo area(m_ptRender.x, m_ptRender.y, m_ptRender.x + w, m_ptRender.y + h);
    Invalidate(CRectangulo(std::min(area.left, area.right), std::min(area.top, area.bottom),
                           std::max(area.left, area.right), std::max(area.top, area.bottom)),
               false);
}
