/*
 * Runs one host window through its life on a real X server: create, present a frame, present part
 * of one, receive a double click, receive a close request. The pixels are read back from the
 * server and the input is sent by outside tools, so the check covers the whole path and not just
 * the window's own bookkeeping. Without SDL2 or X11 the test is compiled out and only main
 * remains.
 */
#include <gtest/gtest.h>

#include "support/SdlWindowMain.h"

#if defined(PXL_HAVE_SDL2) && defined(PXL_HAVE_X11)
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DisplayModes.h"
#include "platform/HostWindow.h"
#include "platform/Process.h"
#include "platform/Time.h"
#include "support/XvfbScreen.h"

// Last: X11 defines names such as None as macros.
#include <X11/Xlib.h>

namespace {

using plat::Event;
using plat::EventKind;
using xvfb::Mismatches;
using xvfb::Pump;
using xvfb::ReadBack;
using xvfb::Shell;

// The title is also the search key by which xdotool finds the window, so it should match no other
// window on the screen.
constexpr const char* kTitle = "pxlkit xvfb check";

struct Recorder : plat::EventSink {
    void OnCreate(HWND) override { ++creates; }
    void OnEvent(const Event& e) override { seen.push_back(e); }
    int creates = 0;
    std::vector<Event> seen;
};

// Red grows with x, green with y and blue along the diagonal, so shifted, swapped or wrongly
// strided rows show up as mismatches. At (799, 599) with shift 0 the channels are 31, 63 and 349 &
// 31 = 29, which gives 0xFFFD.
uint16_t Pattern(int x, int y, int shift) {
    const int r = (x * 31 / 799 + shift) & 31, g = (y * 63 / 599) & 63, b = ((x + y) / 4 + shift) & 31;
    return static_cast<uint16_t>(r << 11 | g << 5 | b);
}

// Sends the message a window manager sends when the user closes a window, over a connection of its
// own. A failed ASSERT here leaves this function only, not the calling test.
void SendClose(unsigned long id) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = id;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, id, False, NoEventMask, &e);
    XFlush(d);
    XCloseDisplay(d);
}

TEST(XvfbWindow, OpensPresentsReadsBackAndCloses) {
    Recorder sink;
    HWND window = plat::CreateHostWindow(plat::RECT{0, 0, 800, 600}, kTitle, &sink);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(sink.creates, 1);
    plat::PresentTarget* target = plat::PresentTargetOf(window);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->Configure(800, 600, plat::kPixel565, false));
    EXPECT_FALSE(target->CanSetGamma());
    EXPECT_EQ(target->DesktopMode().pixel.bits, 16);

    std::vector<uint16_t> frame(800 * 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) frame[static_cast<size_t>(y * 800 + x)] = Pattern(x, y, 0);
    Pump(200);
    ASSERT_TRUE(target->Present(frame.data(), 1600, nullptr));
    Pump(100);

    // Output without a window id parses as 0, which the assertion below catches.
    const std::string ids = Shell(std::string("xdotool search --name '") + kTitle + "' 2>/dev/null");
    const unsigned long id = std::strtoul(ids.c_str(), nullptr, 10);
    ASSERT_NE(id, 0u) << "the window was not found";
    std::string rgb = ReadBack(id);
    ASSERT_EQ(rgb.size(), 800u * 600u * 3u) << "the client area is not 800 x 600";
    EXPECT_EQ(Mismatches(rgb, frame), 0);

    // A partial present changes that rectangle alone.
    for (int y = 300; y < 320; ++y)
        for (int x = 200; x < 300; ++x) frame[static_cast<size_t>(y * 800 + x)] = 0xFFFF;
    // The frame handed over differs from the expected one in row 0. If more than the dirty
    // rectangle were copied, that black row would appear in the read-back.
    std::vector<uint16_t> sent = frame;
    for (size_t i = 0; i < 800; ++i) sent[i] = 0;   // outside the dirty rectangle: must not show
    // Right and bottom are exclusive, as in the loops above: columns 200 to 299 and rows 300 to
    // 319.
    const plat::RECT dirty{200, 300, 300, 320};
    ASSERT_TRUE(target->Present(sent.data(), 1600, &dirty));
    Pump(100);
    rgb = ReadBack(id);
    ASSERT_EQ(rgb.size(), 800u * 600u * 3u);
    EXPECT_EQ(Mismatches(rgb, frame), 0);

    // A double click on the real server.
    sink.seen.clear();
    Shell("xdotool mousemove --window " + std::to_string(id) + " 120 80 click --repeat 2 --delay 60 1");
    Pump(300);
    std::vector<EventKind> clicks;
    // The range test relies on the left button kinds standing together in the enumeration; it
    // leaves out pointer moves caused by xdotool.
    for (const Event& e : sink.seen)
        if (e.kind >= EventKind::LButtonDown && e.kind <= EventKind::LButtonDblClk) {
            clicks.push_back(e.kind);
            EXPECT_EQ(e.x, 120);
            EXPECT_EQ(e.y, 80);
        }
    EXPECT_EQ(clicks, (std::vector<EventKind>{EventKind::LButtonDown, EventKind::LButtonUp, EventKind::LButtonDblClk,
                                              EventKind::LButtonUp}));

    sink.seen.clear();
    SendClose(id);
    Pump(300);
    bool closed = false;
    for (const Event& e : sink.seen) closed |= e.kind == EventKind::Close;
    EXPECT_TRUE(closed);
    plat::DestroyHostWindow(window);
}

} // namespace
#endif

int main(int argc, char** argv) { return SdlWindowTestMain(argc, argv); }
