#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Video.h"

// A surface that carries the video player that would feed it. Video files
// cannot back a surface in this library, so only pictures ever load.
class CPxlSurfaceVideo : public CPxlSurface {
public:
    CPxlSurfaceVideo() = default;
    // Two objects would release the same device surface.
    CPxlSurfaceVideo(const CPxlSurfaceVideo&) = delete;
    // Surfaces are not assignable: only the player's state is copied.
    CPxlSurfaceVideo& operator=(const CPxlSurfaceVideo& other) {
        video_ = other.video_;
        return *this;
    }

    using CPxlSurface::Create;
    // A picture by its ending, or a video (".AVI", ".MPG"), which fails.
    bool Create(const char* fileName, int flags, uint32_t colorKey, uint32_t depth);
    bool CreateVideo(const char* fileName, int flags, uint32_t colorKey, uint32_t depth);

    CPxlVideo& Video() { return video_; }
    const CPxlVideo& Video() const { return video_; }

private:
    CPxlVideo video_;
};
