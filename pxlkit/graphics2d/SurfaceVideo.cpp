/*
 * Routes creation by file name: an existing video file goes to CreateVideo, which always answers
 * false, and anything else to the base class.
 */
#include "pxlkit/graphics2d/SurfaceVideo.h"

#include <string>

#include "pxlkit/graphics2d/GraphicsFiles.h"

namespace {

bool IsVideoName(const char* fileName) {
    const std::string ext = gfxfiles::Extension(fileName);
    // The match is exact, so it relies on Extension keeping the dot and giving capitals.
    return ext == ".AVI" || ext == ".MPG";
}

} // namespace

bool CPxlSurfaceVideo::Create(const char* fileName, int flags, uint32_t colorKey, uint32_t depth) {
    // Pictures and missing files take the surface's own path.
    if (!IsVideoName(fileName) || !gfxfiles::Exists(fileName))
        return CPxlSurface::Create(fileName, flags, colorKey, depth);
    const bool result = CreateVideo(fileName, flags, colorKey, depth);
    // The converted key is set even after a failed CreateVideo; the caller still gets that
    // failure.
    SetColorKeyValue(CovertCK(colorKey, depth));
    return result;
}

bool CPxlSurfaceVideo::CreateVideo(const char*, int, uint32_t, uint32_t) { return false; }
