#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/rastrel/SurfDesc.h"
#include "platform/Geometry.h"

// Our image library: picture decoding and pixel work on the descriptions of
// locked surfaces. Every operation answers true on success. The decoders take
// the length of the file data beside the data and never read past it.
namespace plat::rastrel {

// The palette of all 8-bit work; the library's palette copies itself here.
extern TRGBA lu_gPaleta[256];

// BMP: 1, 4, 8, 16, 24 and 32 bits, bottom-up and top-down. The info readers
// fill width, height and the pixel format the picture decodes to best (8 for
// palette pictures); the decoders convert into the description's format.
bool LoadInfoBMP(TSurfDesc& desc, const uint8_t* data, size_t length);
bool LoadBMP(TSurfDesc& desc, const uint8_t* data, size_t length);
// Alpha forms: an 8-bit mask of the picture's grey level.
bool LoadInfoBMPAlpha(TSurfDesc& desc, const uint8_t* data, size_t length);
bool LoadBMPAlpha(TSurfDesc& desc, const uint8_t* data, size_t length);

bool LoadInfoJPG(TSurfDesc& desc, const uint8_t* data, size_t length);
bool LoadJPG(TSurfDesc& desc, const uint8_t* data, size_t length);

// Progress of a GIF load: the read position and the stage, both 0 at the
// start; the code reader's state of the frame scanner follows.
struct CMvGIF {
    uint32_t position = 0;
    uint32_t stage = 0;
    uint32_t block = 0;       // next unread byte of the current sub-block
    int32_t codeSize = 0;
    int32_t eoiCode = 0;
    int32_t blockLeft = 0;
    int32_t bitCount = 0;
    int32_t bitBuffer = 0;

    // Skips extension blocks up to the next image separator: 0 with the
    // position just past it, 3 at the trailer, 7 without data or when the
    // data ends first.
    int FindNextImage(const uint8_t* data, size_t length);
    // From just past a separator, passes the descriptor, its colour table and
    // every LZW code up to the end code: 0 with the position just past the
    // last sub-block read, 5 for a bad minimum code size, 7 when data runs out.
    int SkipImageData(const uint8_t* data, size_t length);
    // The next code of codeSize bits; the end code at an empty sub-block,
    // -1 when the data ends.
    int ReadCode(const uint8_t* data, size_t length);
};

// What the GIF steps learn about the picture and its current frame.
struct RAW {
    int32_t screenWidth = 0, screenHeight = 0;
    int32_t left = 0, top = 0, width = 0, height = 0;
    int32_t interlaced = 0;
    int32_t transparent = -1;     // index of the graphic control block, -1 none
    uint32_t dataOffset = 0;      // the LZW minimum code size byte of the frame
    TRGBA globalPalette[256];
    TRGBA palette[256];           // the frame's colours
};

bool LoadInfoGIF(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw);
bool LoadGIFNext(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw);
bool LoadGIF(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw);
bool LoadGIFEnd(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw);
bool LoadInfoGIFAlpha(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw);
bool LoadGIFAlphaNext(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw);
bool LoadGIFAlpha(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw);
bool LoadGIFAlphaEnd(TSurfDesc& desc, const uint8_t* data, size_t length, CMvGIF& gif, RAW& raw);

// Copies. Rectangles arrive translated and clipped; the source area is the
// destination rectangle's size at the source point.
bool DrawBitmap(TSurfDesc& dst, const RECT& rect, const TSurfDesc& src, const POINT& from);
bool Convert(TSurfDesc& dst, const TSurfDesc& src, int flags);
// The standard palette of 8-bit conversions: a 6 x 6 x 6 colour cube, then
// 40 greys from black to white.
void CreateModelPal(TRGBA* palette);
bool BltStrech(TSurfDesc& dst, const RECT& dstRect, const TSurfDesc& src, const RECT& srcRect,
               bool smooth);
// The raw pixel value; 0 for a point outside the surface.
uint32_t GetPixel(const TSurfDesc& desc, const POINT& at);
bool FlipX(TSurfDesc& desc);

} // namespace plat::rastrel
