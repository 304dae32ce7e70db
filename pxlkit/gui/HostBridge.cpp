#include "pxlkit/gui/HostBridge.h"

#include <string>
#include <vector>

#include "platform/Cursors.h"
#include "platform/Events.h"
#include "platform/HostWindow.h"
#include "platform/headless/Headless.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/InputDevice.h"
#include "pxlkit/gui/MainWindow.h"

namespace pxlhost {
namespace {

HWND Host() {
    const CPxlMainWindow* main = CPxlMainWindow::MainWnd();
    return main ? main->MFCWnd() : nullptr;
}

// The controls a headless script's pick step chooses among: every enabled
// button of the window that takes presses now (a dialog in front, or the main
// window), in the tree's order, each with the area where a press reaches it
// and not a window above it.
struct Pressable {
    CPxlWindow* control;
    CRectangulo area; // main-window client points
};

// Where presses start: the modal window when it sits in the tree, as the
// main window's pointer handling has it.
CPxlWindow* Front(CPxlMainWindow& main) {
    CPxlWindow* modal = CPxlWindow::ModalWindow();
    return modal && modal->Parent() ? modal : &main;
}

// True when a press at the main-window point reaches the control itself.
bool Reaches(CPxlWindow& front, const CPxlWindow& control, CPunto at) {
    front.MainToCli(at);
    return front.PointWindow(at) == &control;
}

// The control's hot box within every window's up to the front one, in
// main-window points.
CRectangulo ReachableArea(const CPxlWindow& control, const CPxlWindow& front, const CPxlMainWindow& main) {
    CRectangulo area = main.CliRect();
    for (const CPxlWindow* w = &control; w; w = w->Parent()) {
        CRectangulo hot = w->HotBox();
        w->CliToMain(hot);
        area &= hot;
        if (w == &front)
            break;
    }
    return area;
}

// A point of the area the press reaches the control at: the asked one, else
// the middle, else one of a few across the area; false when none does.
bool PointOn(CPxlWindow& front, const Pressable& p, uint32_t across, uint32_t down, CPunto& at) {
    const CRectangulo& a = p.area;
    const int64_t width = int64_t{a.right} - a.left, height = int64_t{a.bottom} - a.top;
    const auto point = [&](int64_t x, int64_t y) {
        return CPunto(static_cast<int32_t>(a.left + x * width / 1000), static_cast<int32_t>(a.top + y * height / 1000));
    };
    for (const CPunto& c : {point(across, down), point(500, 500), point(250, 250), point(750, 250), point(250, 750),
                            point(750, 750)})
        if (Reaches(front, *p.control, c)) {
            at = c;
            return true;
        }
    return false;
}

bool MiddleIn(const Pressable& p, const plat::RECT& r) {
    const int32_t x = p.area.left + (p.area.right - p.area.left) / 2, y = p.area.top + (p.area.bottom - p.area.top) / 2;
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool Avoided(const Pressable& p, const plat::headless::PickRules& rules) {
    for (const plat::RECT& r : rules.areas)
        if (MiddleIn(p, r))
            return true;
    for (const std::string& text : rules.texts)
        if (text == p.control->GetText())
            return true;
    return false;
}

void Collect(CPxlWindow& w, const CPxlWindow& front, const CPxlMainWindow& main, std::vector<Pressable>& out) {
    if (!w.Enabled())
        return;
    if (dynamic_cast<CPxlButtonControl*>(&w) && !w.DisabledForModal())
        if (const CRectangulo area = ReachableArea(w, front, main))
            out.push_back({&w, area});
    for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd())
        Collect(*c, front, main, out);
}

bool Pick(uint32_t choice, uint32_t across, uint32_t down, const plat::RECT& within,
          const plat::headless::PickRules& rules, int32_t& x, int32_t& y, std::string& name) {
    CPxlMainWindow* main = CPxlMainWindow::MainWnd();
    if (!main)
        return false;
    CPxlWindow& front = *Front(*main);
    std::vector<Pressable> all;
    Collect(front, front, *main, all);
    std::vector<Pressable> offered;
    for (const Pressable& p : all) {
        CPunto at(0, 0);
        if (!Avoided(p, rules) && PointOn(front, p, 500, 500, at))
            offered.push_back(p);
    }
    std::vector<Pressable> inside;
    for (const Pressable& p : offered)
        if (MiddleIn(p, within))
            inside.push_back(p);
    if (!inside.empty())
        offered.swap(inside);
    if (offered.empty())
        return false;
    const Pressable& p = offered[choice % offered.size()];
    CPunto at(0, 0);
    PointOn(front, p, across, down, at);
    x = at.x;
    y = at.y;
    const std::string text = p.control->GetText();
    name = std::to_string(p.control->CtlId()) + (text.empty() ? "" : " " + text);
    return true;
}

} // namespace

bool CursorPos(CPunto& p) {
    plat::POINT at{0, 0};
    if (!plat::GetCursorPos(at)) return false;
    p = CPunto(at.x, at.y);
    return true;
}

void ClientToScreen(CPunto& p) {
    if (HWND host = Host()) {
        plat::POINT at{p.x, p.y};
        plat::ClientToScreen(host, at);
        p = CPunto(at.x, at.y);
    }
}

void ScreenToClient(CPunto& p) {
    if (HWND host = Host()) {
        plat::POINT at{p.x, p.y};
        plat::ScreenToClient(host, at);
        p = CPunto(at.x, at.y);
    }
}

bool HostVisibleRect(CRectangulo& r) {
    HWND host = Host();
    if (!host) return false;
    if (plat::IsMinimised(host)) {
        r = CRectangulo(0, 0, 0, 0);
        return true;
    }
    const plat::RECT c = plat::ClientRect(host);
    r = CRectangulo(c.left, c.top, c.right, c.bottom);
    return true;
}

void ShowCursor(void* handle) {
    if (handle) plat::SetCursor(handle);
}

bool EventWaiting() {
    plat::Event event;
    return plat::PeekEvent(event);
}

bool DispatchNext(bool& restartsIdle) {
    plat::Event event;
    restartsIdle = false;
    if (!plat::PeekEvent(event)) return true;
    if (event.kind == plat::EventKind::Quit) return false;
    // The input devices watch every event before its window sees it.
    for (int i = 0; i < pxlInputDevices.count; ++i) pxlInputDevices[i].ProcessMessage(&event);
    restartsIdle = plat::RestartsIdle(event);
    return plat::PumpEvent();
}

void PostQuit() { plat::PostQuit(); }

void WaitIdle(uint32_t untilNextTimer) { plat::WaitIdle(untilNextTimer); }

bool ScriptOverdue() { return plat::headless::ScriptOverdue(); }

void EndUsedUpScript(const std::string& where) { plat::headless::EndUsedUpScript(where); }

void OfferControlsToScript() { plat::headless::SetControlPicker(Pick); }

} // namespace pxlhost
