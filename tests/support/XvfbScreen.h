#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Process.h"
#include "platform/Time.h"

// What checks on a private Xvfb share: running the X tools, letting SDL and
// the server work, and comparing a window's picture with 5-6-5 pixels.
namespace xvfb {

inline std::string Shell(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
    return out;
}

// Lets SDL and the X server work for a while, handing events on.
inline void Pump(uint32_t ms) {
    const uint32_t end = plat::TimeGetTime() + ms;
    while (static_cast<int32_t>(end - plat::TimeGetTime()) > 0) {
        while (plat::PumpEvent()) {
            plat::Event e;
            if (!plat::PeekEvent(e)) break;
        }
        plat::WaitIdle(5);
    }
}

inline unsigned long WindowId(const char* title) {
    const std::string ids = Shell(std::string("xdotool search --name '") + title + "' 2>/dev/null");
    return std::strtoul(ids.c_str(), nullptr, 10);
}

// The window's picture as the X server holds it, 8-bit RGB.
inline std::string ReadBack(unsigned long id) {
    return Shell("import -window " + std::to_string(id) + " -depth 8 rgb:- 2>/dev/null");
}

// Compares against 5-6-5 pixels, allowing for how each channel was widened.
inline int Mismatches(const std::string& rgb, const std::vector<uint16_t>& frame) {
    int bad = 0;
    for (size_t i = 0; i < frame.size(); ++i) {
        const uint16_t p = frame[i];
        const int want[3] = {(p >> 11) * 255 / 31, ((p >> 5) & 63) * 255 / 63, (p & 31) * 255 / 31};
        for (int c = 0; c < 3; ++c) {
            const int got = static_cast<uint8_t>(rgb[i * 3 + static_cast<size_t>(c)]);
            if (std::abs(got - want[c]) > (c == 1 ? 4 : 8)) ++bad;
        }
    }
    return bad;
}

} // namespace xvfb
