#pragma once
#include <cstdint>

// Where the fields of a vertex of the library's format flags lie. A vertex
// holds only the fields whose flags are set, in the order position, reserved
// word, normal, screen position, diffuse, specular, texture pairs; bits 5 and 6
// count texture pairs beyond the first.
namespace blitvane {

struct VertexLayout {
    int32_t xyz = -1, xyzrhw = -1, diffuse = -1, tex1 = -1;  // byte offsets, -1 when absent
    uint32_t size = 0;  // bytes a vertex
    uint32_t fvf = 0;   // the Direct3D flexible vertex format
};

VertexLayout LayoutOf(uint32_t flags);

} // namespace blitvane
