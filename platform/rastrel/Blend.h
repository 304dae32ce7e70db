#pragma once
#include <cstdint>

#include "platform/rastrel/SurfDesc.h"
#include "platform/Geometry.h"

// The image library's mixes, masks and blend modes. Every surface is locked;
// rectangles arrive translated and clipped, and the source area is the
// rectangle's size at each point (cut here to what the sources hold).
// Masks are 8-bit surfaces of coverage bytes: 0 leaves the target, 255 covers
// it fully. Colours are 0x00RRGGBB words. `table` is the 5-6-5 index table of
// the palette (two 65,536-byte halves, the first used here) through which
// 8-bit targets find the index of a mixed colour; without one the nearest
// palette entry is searched.
namespace plat::rastrel {

// The rectangle blended with the colour at the level (0 .. 255).
bool MaskFillRect(TSurfDesc& dst, const RECT& rect, uint32_t colour, uint16_t level);
bool MaskFillRect_8Bits(TSurfDesc& dst, const RECT& rect, uint32_t colour, uint16_t level,
                        const uint8_t* table);

// The source drawn at the opacity level / 256; pixels equal to the
// source's colour key are left out, as in a blit.
bool DrawMix(TSurfDesc& dst, const RECT& rect, uint16_t level, const TSurfDesc& src, const POINT& at,
             const uint8_t* table);
bool DrawMix_8Bits(TSurfDesc& dst, const RECT& rect, uint16_t level, const TSurfDesc& src,
                   const POINT& at, const uint8_t* table);
// The source drawn through the mask; with a level the mask is weakened by it.
bool DrawMix(TSurfDesc& dst, const RECT& rect, const TSurfDesc& mask, const POINT& atMask,
             const TSurfDesc& src, const POINT& atSrc, const uint8_t* table);
bool DrawMix_8Bits(TSurfDesc& dst, const RECT& rect, const TSurfDesc& mask, const POINT& atMask,
                   const TSurfDesc& src, const POINT& atSrc, const uint8_t* table);
bool DrawMix(TSurfDesc& dst, const RECT& rect, const TSurfDesc& mask, const POINT& atMask,
             const TSurfDesc& src, const POINT& atSrc, uint16_t level, const uint8_t* table);

// The colour painted through the mask.
bool DrawMask(TSurfDesc& dst, const RECT& rect, const TSurfDesc& mask, const POINT& at, uint32_t colour,
              const uint8_t* table);
bool DrawMask_8Bits(TSurfDesc& dst, const RECT& rect, const TSurfDesc& mask, const POINT& at,
                    uint32_t colour, const uint8_t* table);

// Two-level mask: the source's pixels that differ from its colour key are
// drawn at the opacity `level` / 256 (256 and above opaque), the pixels
// equal to the key are left out. A source without a key covers everywhere.
// (The parameter's meaning is ours; it is the level mix's rule.)
bool DrawBiMask(TSurfDesc& dst, uint16_t level, const RECT& rect, const TSurfDesc& src, const POINT& at,
                const uint8_t* table);
bool DrawBiMask_8Bits(TSurfDesc& dst, uint16_t level, const RECT& rect, const TSurfDesc& src,
                      const POINT& at, const uint8_t* table);

// Smoothing of the target's rectangle: on an 8-bit target its bytes are
// coverage values (a mask), elsewhere the colours are smoothed. The first
// form weighs the eight neighbours (1-2-1 / 2-4-2 / 1-2-1), the second only
// the four beside the pixel. A level below 256 then scales 8-bit coverage.
// The source is not read; it only names the surface the mask will go to.
bool DoAntiAlias(TSurfDesc& dst, const RECT& rect, const TSurfDesc& src, uint16_t level);
bool DoAntiAlias2(TSurfDesc& dst, const RECT& rect, const TSurfDesc& src, uint16_t level);

// Colours of the rectangle scaled by the factor (clamped to 255); a negative
// factor translates through the table instead: the index of an 8-bit pixel,
// each channel byte of the others. Without a table a negative factor
// changes nothing.
bool TranslateRect(TSurfDesc& dst, const RECT& rect, float factor, const uint8_t* table);

// Blend modes: the target combined with a source, with a colour through a
// coverage source (an 8-bit mask), or with a source through a mask.
// Per channel: add and subtract clamp; multiply a*b/255; screen
// 255-(255-a)(255-b)/255; lighten max; darken min; overlay multiplies below
// 128 and screens above.
#define PXL_BLEND_MODE(Name)                                                                                   \
    bool Name(TSurfDesc& dst, const RECT& rect, const TSurfDesc& src, const POINT& at);               \
    bool Name(TSurfDesc& dst, const RECT& rect, uint32_t colour, const TSurfDesc& src, const POINT& at); \
    bool Name(TSurfDesc& dst, const RECT& rect, const TSurfDesc& src, const POINT& at, const TSurfDesc& mask, \
              const POINT& atMask);
PXL_BLEND_MODE(DoSuma)
PXL_BLEND_MODE(DoResta)
PXL_BLEND_MODE(DoMultiplica)
PXL_BLEND_MODE(DoScreen)
PXL_BLEND_MODE(DoLighten)
PXL_BLEND_MODE(DoDarken)
PXL_BLEND_MODE(DoSuperponer)
#undef PXL_BLEND_MODE

} // namespace plat::rastrel
