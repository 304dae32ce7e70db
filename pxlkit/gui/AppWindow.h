#pragma once
#include <cstdint>

#include "platform/HostWindow.h"
#include "pxlkit/core/Rectangulo.h"

// The host frame window: the one system window the library draws into. Its
// creation starts the graphics; its events become calls on the main window.
class CPxl_AppWindow : public plat::EventSink {
public:
    CPxl_AppWindow() = default;
    // Closes its system window.
    ~CPxl_AppWindow() override;
    CPxl_AppWindow(const CPxl_AppWindow&) = delete;
    CPxl_AppWindow& operator=(const CPxl_AppWindow&) = delete;

    // The system window over the rectangle with the title; false when the
    // system refuses it.
    virtual bool Create(const CRectangulo& rect, const char* title, uint32_t libraryStyle);
    HWND Handle() const { return window_; }

    void OnCreate(HWND window) override;
    void OnEvent(const plat::Event& event) override;

private:
    void Paint();
    void CloseMessage();
    void DestroyWindow();
    HWND window_ = nullptr;
};
