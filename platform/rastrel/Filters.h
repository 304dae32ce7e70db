#pragma once
#include <cstdint>

#include "platform/rastrel/SurfDesc.h"
#include "platform/Geometry.h"

// The image library's filters, derived surfaces and transforms. Every
// surface is locked; 8-bit surfaces are read as coverage bytes (masks) where
// an operation works on levels, and through their palette elsewhere.
namespace plat::rastrel {

// Filters with a same-size scratch surface; the result lands in `dst`.
// A kernel of size x size weights; the sum is divided by *divisor (the sum
// of the weights when null or 0) and `bias` is added; `channels` is unused.
bool DoConvolucion(TSurfDesc& dst, TSurfDesc& scratch, int size, int* const kernel, long* const divisor, int bias,
                   int channels);
bool DoSuavizado(TSurfDesc& dst, TSurfDesc& scratch);  // 1-2-1 smoothing
bool DoEmboss(TSurfDesc& dst, TSurfDesc& scratch);     // relief around mid grey
bool DoRealce(TSurfDesc& dst, TSurfDesc& scratch);     // sharpening
// Each pixel becomes the largest value within `radius` pixels (grows a mask).
bool FiltroMask(TSurfDesc& dst, TSurfDesc& scratch, int radius);

// Every channel (every byte of an 8-bit surface) scaled by level / 256.
bool DoFactor(TSurfDesc& dst, uint16_t level);
// A horizontal gradient from the first colour at the left to the second at
// the right, the same in every row.
bool DoGradient(TSurfDesc& dst, uint32_t first, uint32_t second);

// Region filters over `rect` of dst from src at `at`: a horizontal motion
// blur over `length` pixels mixed in at factor; a glow that adds the
// colour where the blurred source is bright; a motion blur of a mask.
bool FiltroMotionBlur(TSurfDesc& dst, const TSurfDesc& src, const RECT& rect, const POINT& at,
                      uint32_t colour, int length, float factor);
bool FiltroBrilloBlur(TSurfDesc& dst, const TSurfDesc& src, const RECT& rect, const POINT& at,
                      uint32_t colour, int length, float factor);
bool FiltroMotionMask(TSurfDesc& dst, const TSurfDesc& src, const RECT& rect, const POINT& at, int length);

// dst (same size as the mask) becomes the mask with a soft drop shadow down
// and to the right: the mask itself at its own strength, and the mask moved
// by (i, i) for i = 1 .. maximum / step at strength maximum - (i - 1) * step,
// the strongest kept; a level below 256 then scales it. Drawing a picture
// through it shows the picture whole and its key colour as the shadow; a
// text lays it in black under its glyphs. A step of 0, or a maximum below
// the step, gives no shadow (all 0).
bool CreateShadow(TSurfDesc& dst, const TSurfDesc& mask, uint8_t step, uint8_t maximum, uint16_t level);
// An 8-bit dst of the source's size: min(level, 255) where the source pixel
// differs from its colour key, 0 elsewhere (everything covered without a key).
bool CreateMask(TSurfDesc& dst, const TSurfDesc& src, uint16_t level);
// dst becomes src turned: code & 7 = 0 as is, 1 a quarter turn
// counter-clockwise, 2 a half turn, 3 a quarter turn clockwise, 4 mirrored
// left to right, 5 transposed, 6 mirrored top to bottom, 7 transposed
// across the other diagonal. Odd codes exchange width and height.
bool CreateRotated(TSurfDesc& dst, const TSurfDesc& src, int code);

// Nearest-pixel stretch of srcRect into dstRect; an 8-bit source with a
// table is translated through it.
bool DrawStretch(TSurfDesc& dst, const RECT& dstRect, const TSurfDesc& src, const RECT& srcRect,
                 const uint8_t* table);
// A block (w x h at sx, sy) copied to (dx, dy), cut to both surfaces.
bool DrawBlock(TSurfDesc& dst, const TSurfDesc& src, uint16_t dx, uint16_t dy, uint16_t sx, uint16_t sy, uint16_t w,
               uint16_t h);
// The whole source copied at twice its size with its top-left at the point.
bool DrawDouble(TSurfDesc& dst, const TSurfDesc& src, const POINT& at);
// The whole source copied into dst (same format), cut to both.
bool CopyImage(TSurfDesc& dst, const TSurfDesc& src);

// A line of a raw pixel value between two points, `width` pixels thick,
// blended at level / 256 below 256; anti-aliased lines weigh the two pixels
// across the line by their distance. Cut to the surface.
bool Line(TSurfDesc& dst, const POINT& a, const POINT& b, uint32_t pixel, uint16_t level, bool antiAlias,
          int width);

// One step of the opening wipe: inside rect, the columns left of
// `position` show the source, and from it to the rectangle's right side a
// band fades from the source to the target in steps `soft` columns wide,
// the first whole; `step` is how far the caller moves the position each time.
bool OpenFader(TSurfDesc& dst, const RECT& rect, const TSurfDesc& src, const POINT& at, int position,
               int step, int soft);

} // namespace plat::rastrel
