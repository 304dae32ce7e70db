#pragma once
#include <cstdint>

#include "platform/NativeHandles.h"
#include "platform/rastrel/SurfDesc.h"

// Records that cross the rendering-device boundary. Handles of device
// surfaces, textures and vertex buffers are 32-bit values the device gives
// meaning to (0 = none); on 64-bit builds they are table indices, not pointers.
using TSurfHandle = uint32_t;
using TVertexBufferHandle = uint32_t;

// One display mode.
struct TModeInfo {
    TPixelDesc pixel;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t reserved = 0;
};

// Red, green and blue ramps of 256 entries each.
struct TGammaRamp {
    uint16_t red[256];
    uint16_t green[256];
    uint16_t blue[256];
};

// Five words the 3D engine fills for a vertex buffer; the device keeps them and
// hands them back with the vertex data pointer when the buffer is locked.
struct TVertexBufferDesc {
    uint32_t words[5] = {};
    void* data = nullptr;
};

// Five values a device reports as its depth range defaults.
struct TRangeDefaults {
    float nearLimit = 1.0f;
    float farLimit = 100.0f;
    uint32_t reserved[3] = {};
};

// 3D records the device receives and passes on unchanged.
class ANGLE;
class C3DMatrix;
class C3DPoint;
class CRectangulo;
struct TLuz;
struct TViewPort;
struct TMaterial;
struct TColor;
struct TEcuacionPlano;
