#include "pxlkit/gui/MainWindow.h"

#include "pxlkit/core/PxlException.h"
#include "pxlkit/gui/Device.h"

CPxlMainWindow* CPxlMainWindow::pMainWnd = nullptr;
bool CPxlMainWindow::m_bCursorOn = true;

CPxlMainWindow::CPxlMainWindow() {
    wndType = kWndMain;
    if (pMainWnd) throw CPxlException("Se han creado dos ventanas principales.", kPxlErrorGeneral);
    pMainWnd = this;
}

CPxlMainWindow::~CPxlMainWindow() {
    Close();
    if (pMainWnd == this) pMainWnd = nullptr;
}

bool CPxlMainWindow::SwapScreens() { return gDeviceActual && gDeviceActual->Present(); }

bool CPxlMainWindow::SwapScreens(const CRectangulo& r) { return gDeviceActual && gDeviceActual->BlitRect(&r); }

bool CPxlMainWindow::ValidAPI() { return gDeviceActual != nullptr; }
