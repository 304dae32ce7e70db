#pragma once
#include <cstdint>

#include "platform/NativeHandles.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/DeviceTypes.h"

class CPxl_API;
class CPxl_AppWindow;
class CDevice;
enum TIdAPI : int;

// The single top-level window of an application: a dialog of kind 0 that
// fills the host frame window and owns the screen. Its static part starts
// and ends the graphics on a device plug-in; its object part sets the screen
// modes and follows what the host window goes through.
class CPxlMainWindow : public CPxlDialog {
public:
    // A second main window throws CPxlException -65536.
    CPxlMainWindow();
    ~CPxlMainWindow() override;

    static CPxlMainWindow* MainWnd() { return pMainWnd; }

    // ---- virtual operations after the dialog's ----
    void SetText(const char* text, bool paint) override;
    virtual int Initialize();
    virtual int Go();
    // Idle work between modal passes; 0 when there is nothing more to do.
    virtual int ProcessIdle(long) { return 0; }
    virtual bool DoENTER();
    virtual bool DoRestore() { return true; }
    virtual void DoClose();
    virtual void EvFullScreen(bool) {}

    // ---- graphics start and end ----
    static bool PxlStart();
    static void PxlEnd();
    static bool PxlStarted() { return started; }
    static bool Start();
    static void End();
    static void RecalcMaxDepths();

    // ---- modes ----
    bool SetMode(int device, int width, int height, uint32_t depth);
    bool ResetMode(int device, bool full);
    bool Reset(int width, int height, uint32_t depth) { return SetMode(-1, width, height, depth); }
    bool Reset(bool full) { return ResetMode(-1, full); }
    void CalcRcJuego();
    // The device presents the whole back buffer, or one rectangle of it.
    bool SwapScreens();
    bool SwapScreens(const CRectangulo& r);
    void Activate(bool active, bool minimised);
    void DisplayChange(uint32_t depth);
    void Pause();
    static void Unpause() { paused = false; }
    bool SetPalette();
    static bool HaveScreen();

    static bool ValidMode(int width, int height, uint32_t depth) { return ValidDevMode(-1, width, height, depth); }
    static bool ValidDevMode(int device, int width, int height, uint32_t depth);
    static const CLista<TModeInfo>* Modes(int device);
    const CLista<TModeInfo>& Modos2D(int device);
    uint32_t GetMaxDepth() const { return m_maxDepth; }
    uint32_t GetDepth16() const { return m_depth16bits; }

    // ---- devices ----
    static bool ValidAPI();
    static bool ValidDevice(int device);
    int GetNumDevices();
    const char* GetDescDevice(int device);
    void SetActDevice(int device);
    static CDevice* GetDevice(int device);
    static CDevice* GetDevice();
    static CPxl_API* GetAPIActual() { return m_pApiActual; }
    static CPxl_API* GetAPI2D() { return m_lstAPIs[0]; }
    static CPxl_API* GetAPI(TIdAPI id);
    static int NumAPIs() { return m_lstAPIs.count; }
    static const char* DescAPI(int listIndex);
    static const char* DescAPIById(TIdAPI id);
    static bool Is3DOK();
    static void ValidDevices() {}

    // ---- 3D mode and the rendering surface ----
    static int NumAPIs3D();
    bool EscogeAPI3D(int listIndex);
    bool EscogeAPI3DById(TIdAPI id);
    static CPxl_API* GetAPI3D() { return m_pApi3D; }
    static bool Modo3D() { return m_bModo3D; }
    const CLista<TModeInfo>& Modos3D(int device, int listIndex);
    static bool ValidMode(TIdAPI id, int device, int width, int height, uint32_t depth, bool want3D);
    bool SetModo3D(bool on, bool reset);
    static CPxlSurface* SetRenderingSurface(const plat::SIZE& size);
    static void SetNormalRendering();
    static void SetPtRender(const CPunto& p) { m_ptRender = p; }
    static CPxlSurface* GetRenderingSurface() { return m_psurfRender; }
    void UpdateRender();

    // ---- cursor and brightness ----
    static void PxlShowCursor(bool show);
    static void SetFullHideCursorMode(bool on);
    static bool CursorOn() { return m_bCursorOn; }
    bool PonBrillo(uint32_t level);
    static bool SoportaCambioBrillo();
    uint32_t BrilloActual() const { return brilloActual; }

    // ---- the host frame window and its messages ----
    bool CreateAppWindow();
    static CPxl_AppWindow* AppWnd() { return m_pAppWnd; }
    // The host window's handle; null before it exists.
    HWND MFCWnd() const { return hostWindow; }
    // Hosted extra frame windows are not made here: null with index 0xFFFF.
    void* CreateMFCWindow(const CRectangulo&, const char*, uint32_t, uint16_t& index, uint32_t, uint32_t) {
        index = 0xFFFF;
        return nullptr;
    }
    bool DestroyMFCWindow(uint16_t) { return false; }
    void* GetMFCWindow(uint16_t) { return nullptr; }
    void DoPaint(const CRectangulo& r);
    // A key goes to the focus window, which lies within the modal window: a
    // focus outside it (none yet, or a window made behind a box, which took
    // the focus as it was made) passes to the modal window first.
    void DoChar(uint16_t character, uint16_t repeat);
    void DoKeyDown(uint16_t scanCode, uint16_t repeat, uint16_t virtualKey);
    void DoKeyUp(uint16_t scanCode);
    void DoKillFocus();
    void DoLButtonDown(CPunto p, uint16_t keys);
    void DoLButtonUp(CPunto p, uint16_t keys);
    void DoLButtonDblClk(CPunto p, uint16_t keys);
    void DoRButtonDown(CPunto p, uint16_t keys);
    void DoRButtonUp(CPunto p, uint16_t keys);
    void DoRButtonDblClk(CPunto p, uint16_t keys);

    // ---- accessors ----
    bool Initialized() const { return initialized; }
    const CPunto& LastMouseDown() const { return lastMouseDown; }
    const CPunto& WindowedOrigin() const { return windowedOrigin; }
    static bool GetChg() { return intchg; }
    bool WantZBufferClear() const { return wantZBufferClear; }
    void SetWantZBufferClear(bool on) { wantZBufferClear = on; }
    void ResetVolc() { updateRect = CRectangulo(0, 0, Width(), Height()); }
    void UpdateAll() { DoUpdate(); }
    static const char* CommandLine();

    static CPxlMainWindow* pMainWnd;
    static uint32_t desktopDepth;
    static uint32_t m_maxDepth;
    static uint32_t m_depth16bits;
    static bool wantFullScreen;
    static bool fullHideCursor;
    static bool intchg;
    static bool m_bPrimerModo;
    static bool m_bCursorOn;
    static bool m_bSysCursorShown;
    static bool started;
    static CLista<CPxl_API*> m_lstAPIs;
    static CPxl_API* m_pApiActual;
    static CPxl_API* m_pApi3D;
    static CPxl_API* m_pApiInit;
    static CPxl_AppWindow* m_pAppWnd;
    static bool m_bModo3D;
    static CPxlSurface* m_psurfRender;
    static CPunto m_ptRender;

    HWND hostWindow = nullptr;
    bool initialized = false;
    CPunto lastMouseDown{0, 0};
    bool wantZBufferClear = true;
    CPunto windowedOrigin{0, 0};
    uint32_t brilloActual = 0;

protected:
    static int IndexAPI3D(TIdAPI id);

private:
    void PlaceWindowed();
};

// Whether that device of the API lists a mode of that size whose depth fits
// the code (0 any, 33 any of 16, 24 or 32 bits, 34 any of 16 bits).
bool DeviceHasMode(CPxl_API* api, int device, int width, int height, uint32_t depth, bool want3D);
