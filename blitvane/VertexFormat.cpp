/*
 * Turns the library's format flags into byte offsets, a vertex size and a Direct3D format by
 * walking one ordered table.
 */
#include "blitvane/VertexFormat.h"

#include "platform/Direct3DDevice.h"
#include "pxlkit/gui/DeviceTypes.h"

namespace blitvane {
namespace {

namespace d3d = plat::d3d;

// The fields in vertex order: the library's flag, its bytes and its Direct3D flag.
struct Field {
    uint32_t flag, bytes, fvf;
};
// The order fixes the offsets, so moving an entry changes the layout of every format holding it.
constexpr Field kFields[] = {
    {VF_XYZ, 12, d3d::kFvfXyz},         {VF_RESERVED, 4, d3d::kFvfReserved1}, {VF_NORMAL, 12, d3d::kFvfNormal},
    {VF_XYZRHW, 16, d3d::kFvfXyzRhw},   {VF_DIFFUSE, 4, d3d::kFvfDiffuse},    {VF_SPECULAR, 4, d3d::kFvfSpecular},
    {VF_TEX1, 8, d3d::kFvfTex1},
};

} // namespace

VertexLayout LayoutOf(uint32_t flags) {
    VertexLayout layout;
    const uint32_t pairs = ((flags >> 5) & 3) + 1;
    for (const Field& field : kFields) {
        if (!(flags & field.flag)) continue;
        // The size so far is this field's offset: position, normal and one texture pair give tex1
        // = 24 and size 32.
        const auto at = static_cast<int32_t>(layout.size);
        if (field.flag == VF_XYZ) layout.xyz = at;
        if (field.flag == VF_XYZRHW) layout.xyzrhw = at;
        if (field.flag == VF_DIFFUSE) layout.diffuse = at;
        if (field.flag == VF_TEX1) layout.tex1 = at;
        layout.size += field.flag == VF_TEX1 ? field.bytes * pairs : field.bytes;
        // Direct3D stores the texture count as a number, so TEX1 times 2 is TEX2.
        layout.fvf |= field.flag == VF_TEX1 ? field.fvf * pairs : field.fvf;
    }
    return layout;
}

} // namespace blitvane
