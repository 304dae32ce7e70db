#pragma once
#include "platform/NativeHandles.h"
#include "pxlkit/gui/Dialog.h"

// The single top-level window of an application: a dialog of kind 0 that
// fills the host window and owns the screen. This is the part the window core
// relies on: the one instance, presentation, the host window, the last press
// and the idle hook.
class CPxlMainWindow : public CPxlDialog {
public:
    // A second main window throws CPxlException -65536.
    CPxlMainWindow();
    ~CPxlMainWindow() override;

    static CPxlMainWindow* MainWnd() { return pMainWnd; }

    // Idle work between modal passes; 0 when there is nothing more to do.
    virtual int ProcessIdle(long) { return 0; }

    // The device presents the whole back buffer, or one rectangle of it.
    bool SwapScreens();
    bool SwapScreens(const CRectangulo& r);

    static bool ValidAPI();
    static bool CursorOn() { return m_bCursorOn; }
    HWND MFCWnd() const { return hostWindow; }
    const CPunto& LastMouseDown() const { return lastMouseDown; }

    static CPxlMainWindow* pMainWnd;
    static bool m_bCursorOn;

    HWND hostWindow = nullptr;
    CPunto lastMouseDown{0, 0};
};
