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

// The fields of a vertex, as flags. A vertex holds only the fields whose flags
// are set, in the order position, reserved word, normal, screen position,
// diffuse, specular, texture pairs; bits 5 and 6 count pairs beyond the first.
enum TVertexFormat : uint32_t {
    VF_XYZ = 0x1,         // x, y, z floats, model space
    VF_XYZRHW = 0x2,      // screen x, y, z and rhw
    VF_NORMAL = 0x4,      // three floats
    VF_DIFFUSE = 0x8,     // colour word
    VF_SPECULAR = 0x10,   // colour word
    VF_TEX1 = 0x100,      // u, v floats; 1.0 is the texture's width or height
    VF_RESERVED = 0x200,  // one word
};
// The lit vertex the models draw with (0x319).
inline constexpr uint32_t kLitVertexFormat = VF_XYZ | VF_RESERVED | VF_DIFFUSE | VF_SPECULAR | VF_TEX1;
// The diffuse word that leaves a texture as it is, and the specular word that adds nothing.
inline constexpr uint32_t kVertexWhite = 0xFFFFFFFF;
inline constexpr uint32_t kNoSpecular = 0xFF000000;

// A vertex buffer's description: usage 1 and 2 make locks read-only; the data
// pointer is set while the buffer is locked.
struct TVertexBufferDesc {
    uint32_t size = 20;
    uint32_t usage = 0;
    uint32_t count = 0;
    void* data = nullptr;
    uint32_t format = 0;  // TVertexFormat flags
};

// Twelve words: the rectangle, four floats the device does not read, the
// depth range, and the near and far distances the device recorded.
struct TViewPort {
    int32_t top = 0, left = 0, width = 0, height = 0;
    float extent[4] = {-1.0f, 1.0f, -1.0f, 1.0f};
    float minZ = 0.0f, maxZ = 1.0f;
    float nearDistance = 1.0f, farDistance = 400.0f;
};

// A plane: a point p is inside when a p.x + b p.y + c p.z >= d.
struct TEcuacionPlano {
    float a = 0, b = 0, c = 0, d = 0;
};

struct TColor {
    float red = 0, green = 0, blue = 0;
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
struct TMaterial;
