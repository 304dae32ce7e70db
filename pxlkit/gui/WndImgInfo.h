#pragma once
#include <cstdint>
#include <cstring>

#include "pxlkit/graphics2d/Surface.h"

// An owning-or-borrowed reference: letting go deletes the object only when
// it is owned.
template <class T>
class CRef {
public:
    CRef() = default;
    CRef(const CRef&) = delete;
    CRef& operator=(const CRef&) = delete;
    ~CRef() { Release(); }

    void Release() {
        if (owned && object) delete object;
        object = nullptr;
    }
    void Set(T* value, bool own) {
        Release();
        object = value;
        owned = own ? 1 : 0;
    }
    T* Get() const { return object; }

    T* object = nullptr;
    uint32_t owned = 1;
};

// One frame of a window image row: a picture named by a file for loading on
// first use, the picture and its mask, draw flags and a duration.
struct CPxlWndImgInfo {
    static constexpr uint16_t kHasAlphaFile = 0x40;

    CPxlWndImgInfo() = default;
    CPxlWndImgInfo(const CPxlWndImgInfo&) = delete;
    CPxlWndImgInfo& operator=(const CPxlWndImgInfo&) = delete;
    ~CPxlWndImgInfo() {
        mask.Release();
        image.Release();
    }

    char fileName[128] = {};
    CRef<CPxlSurface> image;
    CRef<CPxlSurface> mask;
    uint16_t flags = 0;
    int16_t duration = 0;
};
