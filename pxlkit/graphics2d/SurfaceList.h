#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"

class CPxlSurface;

// The frames of an image: surfaces the list owns, filled from picture files by
// extension (a still picture, every frame of an animated GIF or FLC, or 8-bit
// alpha masks) and written back as one list file of the library's format.
// Copies share the surfaces; only one of them may destroy them.
class CPxlSurfaceList : public CLista<CPxlSurface*> {
public:
    CPxlSurfaceList() = default;
    CPxlSurfaceList(const CPxlSurfaceList&) = default;
    CPxlSurfaceList& operator=(const CPxlSurfaceList&) = default;
    ~CPxlSurfaceList() { Destroy(); }

    using CLista<CPxlSurface*>::Add;

    bool Destroy();
    bool Add(const char* name, int flags, uint32_t colorKey);
    bool AddBMP(const char* name, int flags, uint32_t colorKey);
    bool AddJPG(const char* name, int flags, uint32_t colorKey);
    bool AddGIF(const char* name, int flags, uint32_t colorKey);
    bool AddGIFALPHA(const char* name, int flags, uint32_t colorKey);
    bool AddFLC(const char* name, int flags, uint32_t colorKey);
    bool AddQIM(const char* name, int flags, uint32_t colorKey);
    bool AddAlpha(const char* name, int flags, uint32_t colorKey);
    bool AddBMPAlpha(const char* name, int flags, uint32_t colorKey);
    // False when the file cannot be written whole.
    bool SaveQIM(const char* path);

private:
    CPxlSurface* Append();
};
