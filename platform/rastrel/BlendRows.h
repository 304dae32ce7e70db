#pragma once
#include <cstdint>
#include <optional>

#include "platform/rastrel/PixelRows.h"
#include "platform/rastrel/SurfDesc.h"
#include "platform/Geometry.h"

// Row kernels of the image library's blending work. Pixels of any format are
// unpacked into 0x00RRGGBB words, combined there, and packed back; 8-bit
// targets pack through the 5-6-5 index table when one is given.
namespace plat::rastrel {

// Reads and writes the rows of one locked surface as colour words.
class RowCodec {
public:
    RowCodec(const TSurfDesc& desc, const uint8_t* table565);
    uint32_t Depth() const { return depth_; }
    int Bpp() const { return bpp_; }
    uint8_t* At(int x, int y) const { return desc_.pixels + static_cast<ptrdiff_t>(y) * desc_.pitch + x * bpp_; }
    void Unpack(int x, int y, int n, uint32_t* out) const;
    void Pack(const uint32_t* in, int x, int y, int n);

private:
    const TSurfDesc& desc_;
    uint32_t depth_;
    int bpp_;
    const TRGBA* palette_;
    const uint8_t* table565_;
    std::optional<PaletteMatcher> matcher_;  // 8-bit targets without a table
};

// A locked surface whose pixel pointer, size, pitch and format are usable.
bool Usable(const TSurfDesc& d);
uint8_t* RowOf(const TSurfDesc& d, int y);

// The part of a target rectangle that every source (each at its point) can
// supply: the rectangle and points are moved together so that nothing is
// read or written outside a surface. False when nothing is left.
struct Area {
    int x = 0, y = 0, w = 0, h = 0;  // in the target
    POINT from[2] = {{0, 0}, {0, 0}};  // in each source
};
bool FitArea(const TSurfDesc& dst, const RECT& rect, const TSurfDesc* const* srcs, const POINT* points,
             int count, Area& out);

// One 0x00RRGGBB word mixed toward another, level 0 .. 256.
inline uint32_t MixWord(uint32_t d, uint32_t s, uint32_t level) {
    constexpr uint32_t kRB = 0xFF00FF, kG = 0x00FF00;
    const uint32_t inv = 256 - level;
    const uint32_t rb = (((d & kRB) * inv + (s & kRB) * level) >> 8) & kRB;
    const uint32_t g = (((d & kG) * inv + (s & kG) * level) >> 8) & kG;
    return rb | g;
}

// d = d + (s - d) * level / 256 per channel, level 0 .. 256.
void MixRow(uint32_t* d, const uint32_t* s, int n, uint32_t level);
// The same towards one colour.
void MixColourRow(uint32_t* d, uint32_t colour, int n, uint32_t level);
// Per pixel level m * level / 256 from coverage bytes (255 counts as 256).
void CoverRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t level);
void CoverColourRow(uint32_t* d, uint32_t colour, const uint8_t* m, int n, uint32_t level);

// The seven blend modes, in the order of their mode bits 0x100 .. 0x4000.
enum class BlendMode { Add, Subtract, Multiply, Screen, Lighten, Darken, Overlay };
// out = mode(d, s) per channel.
void BlendRow(BlendMode mode, const uint32_t* d, const uint32_t* s, uint32_t* out, int n);

// n pixels of bytesPerPixel bytes set to the value.
void FillPixels(uint8_t* p, int bytesPerPixel, int n, uint32_t value);

// Byte rows: every byte scaled by level / 256.
void ScaleBytes(uint8_t* p, int n, uint32_t level);

} // namespace plat::rastrel
