#include "pxlkit/gui/Video.h"

int32_t CPxlVideo::GetCurrentPosition(int64_t& current) const {
    current = current_;
    return StreamOpen() ? kVideoOk : kVideoNoStream;
}

int32_t CPxlVideo::GetPositions(int64_t& current, int64_t& stop) const {
    current = current_;
    stop = stop_;
    return StreamOpen() ? kVideoOk : kVideoNoStream;
}

bool CPxlVideo::IsPlaying(int64_t* position) {
    if (position) GetCurrentPosition(*position);
    // Only an open stream has a next frame to put on the surface.
    return StreamOpen();
}

int32_t CPxlVideo::ResetDefaults() {
    rate_ = 1.0;
    current_ = 0;
    stop_ = 0;
    return kVideoOk;
}
