#pragma once
#include <cstdint>

#include "platform/Time.h"

namespace pxlfx {

// Frame pacing of the effects: at least `ms` between frames, waiting with
// Sleep (a virtual clock moves on instead of being polled). On time, the
// reference moves by exactly ms; late, it restarts from now.
class Pacer {
public:
    explicit Pacer(uint32_t ms) : ms_(ms), ref_(plat::TimeGetTime()) {}
    void Next() {
        const uint32_t now = plat::TimeGetTime();
        if (now - ref_ < ms_) {
            plat::Sleep(ms_ - (now - ref_));
            ref_ += ms_;
        } else {
            ref_ = now;
        }
    }

private:
    uint32_t ms_;
    uint32_t ref_;
};

} // namespace pxlfx
