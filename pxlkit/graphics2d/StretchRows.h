#pragma once
#include <cstdint>

#include "platform/rastrel/SurfDesc.h"
#include "pxlkit/core/Punto.h"

// Pixel loops of the smooth stretch and the textured quadrilateral. The
// stretch loops read and write the first three bytes of each pixel.
namespace pxlrows {

// Bilinear enlarging in 16.16 steps; the last column and row repeat.
void Zoom(const uint8_t* src, int srcPitch, int sw, int sh, int srcBpp, uint8_t* dst, int dstPitch, int dw, int dh,
          int dstBpp);
// Box average of the source pixels that fall on each destination pixel.
void Reduce(const uint8_t* src, int srcPitch, int sw, int sh, int srcBpp, uint8_t* dst, int dstPitch, int dw,
            int dh, int dstBpp);
// The quadrilateral filled row by row with texels interpolated from the
// texture corners; rows and texels outside their surfaces are left out.
void TexturedQuad(const TSurfDesc& dst, const CPunto (&corners)[4], const TSurfDesc& texture, const CPunto (&uv)[4]);

} // namespace pxlrows
