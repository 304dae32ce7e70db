#pragma once
#include <cstddef>
#include <cstdint>

// The span fillers draw one queued triangle into a locked 16-bit render
// target, clipped to the clip rectangle; there is no depth test. All share one
// scan converter (whole-pixel vertices, 16.16 edges) and differ in what they
// carry along the edges and write per pixel. Textured fillers take 16-bit
// textures whose sides are powers of two from 2 to 256.
namespace blitvane {

// A vertex as the vertex pipeline queues it: whole-pixel position, u in
// texel << (16 - log2 W), v in 8.8, z = rhw x 65536. shadeMode, flatColor and
// flags are filled in a triangle's first record only.
struct TRasterVertex {
    int32_t x = 0, y = 0;
    int32_t u = 0, v = 0;
    int32_t z = 0;
    int32_t shadeMode = 0;
    uint32_t flatColor = 0;
    uint32_t flags = 0;
};

// Triangle flags.
inline constexpr uint32_t TF_COLORKEY = 1;
inline constexpr uint32_t TF_TRANSLUCENT = 2;
inline constexpr uint32_t TF_PERSPECTIVE = 4;
inline constexpr uint32_t TF_FILLMODE1 = 8;

struct SpanTarget {
    uint8_t* bits = nullptr;
    int32_t pitch = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;  // clip rectangle, right and bottom exclusive
    bool is565 = true;
};

struct SpanTexture {
    const uint8_t* texels = nullptr;
    int32_t pitch = 0;  // bytes a row
    int32_t width = 0, height = 0;
    int32_t widthIndex = 0;  // log2 width - 1
};

// The texel that fixed-point (u, v) addresses: u repeats every 65536, v every
// H texels.
inline uint16_t TexelAt(const SpanTexture& t, uint32_t u, uint32_t v) {
    const uint32_t column = (u & 0xFFFF) >> (15 - t.widthIndex);
    const uint32_t row = ((v & 0xFFFF) >> 8) & static_cast<uint32_t>(t.height - 1);
    const uint8_t* p = t.texels + static_cast<size_t>(row) * t.pitch + column * 2;
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// How a span of textured pixels is cut: single pixels up to an 8-byte
// boundary, groups of four (the perspective filler takes them in blocks of up
// to eight groups), then the single pixels left.
struct SpanPlan {
    int32_t lead = 0, groups = 0, tail = 0;
};
SpanPlan PlanSpan(const uint8_t* first, int32_t count);

bool FillFlat(const SpanTarget& target, int n, const TRasterVertex* v, uint32_t color);
bool FillShadow(const SpanTarget& target, int n, const TRasterVertex* v);
bool FillTextured(const SpanTarget& target, const SpanTexture& texture, int n, const TRasterVertex* v);
bool FillTexturedKeyed(const SpanTarget& target, const SpanTexture& texture, int n, const TRasterVertex* v);
bool FillTexturedTranslucent(const SpanTarget& target, const SpanTexture& texture, int n, const TRasterVertex* v);
bool FillTexturedTranslucentKeyed(const SpanTarget& target, const SpanTexture& texture, int n,
                                  const TRasterVertex* v);
// Texels that are not 0 take the first record's flat colour.
bool FillKeyedSilhouette(const SpanTarget& target, const SpanTexture& texture, int n, const TRasterVertex* v);
// Interpolates u/depth, v/depth and 1/depth and divides back exactly at the
// span's ends and every 32 pixels; a vertex of depth value 0 makes it draw as
// FillTextured.
bool FillTexturedPerspective(const SpanTarget& target, const SpanTexture& texture, int n, const TRasterVertex* v);

// (a x b) >> 16 and (a x b) >> 5 of the 64-bit product, low 32 bits.
inline int32_t FixedMul16(int32_t a, int32_t b) { return static_cast<int32_t>((int64_t(a) * b) >> 16); }
inline int32_t MulShift5(int32_t a, int32_t b) { return static_cast<int32_t>((int64_t(a) * b) >> 5); }
// trunc(a x b / c) with a 64-bit product; 0 for a zero divisor.
inline int32_t MulDiv64(int32_t a, int32_t b, int32_t c) {
    return c == 0 ? 0 : static_cast<int32_t>(int64_t(a) * b / c);
}

} // namespace blitvane
