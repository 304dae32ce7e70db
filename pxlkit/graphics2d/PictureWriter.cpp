/*
 * Saves a surface as a bitmap file or in a raw format of a 28-byte header followed by the pixel
 * rows. Headers are gathered in a FieldWriter, which fixes the byte order whatever the host's, and
 * pixels are read only between Lock and Unlock. Bitmap rows are converted one at a time and
 * written from the bottom up; raw rows go out unconverted, padding included. The raw format can go
 * to a path, to an already open stream or to a newly allocated block that passes to the caller.
 */
#include <cstring>
#include <new>
#include <vector>

#include "platform/rastrel/PixelRows.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/GraphicsFiles.h"
#include "pxlkit/graphics2d/PxlPaleta.h"
#include "pxlkit/graphics2d/Surface.h"

namespace {

constexpr uint32_t kQimMagic = 0x51494D2D;  // "-MIQ"
// Seven 32-bit fields, as QimHeader appends them; the block version copies this many bytes, so the
// two must change together.
constexpr int kQimHeaderBytes = 28;

// Little-endian fields appended one by one.
struct FieldWriter {
    std::vector<uint8_t> data;
    void U16(uint32_t v) {
        data.push_back(static_cast<uint8_t>(v));
        data.push_back(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
};

bool WriteAll(FILE* f, const void* p, size_t n) { return n == 0 || std::fwrite(p, 1, n, f) == n; }

// One row of w pixels into blue, green, red triples. Pixels past the row's
// pitch, where the rounded width reaches beyond it, are written black.
void ToBgr(const uint8_t* row, int pitch, uint32_t depth, int w, uint8_t* out) {
    const int bpp = plat::rastrel::BytesPerPixel(depth);
    for (int x = 0; x < w; ++x, out += 3) {
        // With width 5 rounded to 8 and a pitch of 12 bytes, 16-bit pixels 5 and lower are read
        // from the row, while 6 and 7 would end at bytes 14 and 16 and turn black.
        if ((x + 1) * bpp > pitch) {
            out[0] = out[1] = out[2] = 0;
            continue;
        }
        const uint8_t* p = row + x * bpp;
        const uint32_t v = p[0] | (bpp > 1 ? p[1] << 8 : 0);
        switch (depth) {
        case kDepth565:
            // The channels move to the top of their bytes with the low bits left zero, so white
            // 0xFFFF is written as 248, 252, 248.
            out[0] = static_cast<uint8_t>(v << 3), out[1] = (v >> 3) & 0xFC, out[2] = (v >> 8) & 0xF8;
            break;
        case kDepth555:
        case kDepth1555:
            out[0] = static_cast<uint8_t>(v << 3), out[1] = (v >> 2) & 0xF8, out[2] = (v >> 7) & 0xF8;
            break;
        case kDepth4444:
            out[0] = static_cast<uint8_t>(v << 4), out[1] = v & 0xF0, out[2] = (v >> 4) & 0xF0;
            break;
        default: out[0] = p[0], out[1] = p[1], out[2] = p[2]; break;
        }
    }
}

} // namespace

// Short writes and a failed close answer false: a picture cut short is not
// a saved picture.
bool CPxlSurface::SaveBMP(const char* path) {
    FILE* f = gfxfiles::OpenStream(path, "wb");
    if (!f) return false;
    const bool eight = desc_.pixel.bits == 8;
    // Bitmap rows must fill a multiple of four bytes. Rounding the width itself ensures that at
    // both depths, and the header carries the rounded width: a surface 5 wide gives a picture 8
    // wide.
    const int w = (desc_.width + 3) & ~3, h = desc_.height;
    const uint32_t image = eight ? uint32_t(h) * w : uint32_t(h) * w * 3;
    // 14 bytes of file header and 40 of picture header make 54; the 256 palette entries of four
    // bytes add 1,024.
    const uint32_t offset = eight ? 1078 : 54;
    FieldWriter head;
    head.data = {'B', 'M'};
    head.U32(image + offset);
    head.U16(0), head.U16(0);
    head.U32(offset);
    head.U32(40), head.U32(static_cast<uint32_t>(w)), head.U32(static_cast<uint32_t>(h));
    head.U16(1), head.U16(eight ? 8 : 24);
    head.U32(0), head.U32(image);
    for (int i = 0; i < 4; ++i) head.U32(0);
    // The colours come from the shared palette, not from the surface, so it must be the one the
    // picture is meant to be seen with.
    if (eight)
        for (const TRGBA& e : CPxlPaleta::GetPaleta()) head.data.insert(head.data.end(), {e.b, e.g, e.r, 0});
    bool ok = WriteAll(f, head.data.data(), head.data.size());
    if (!Lock()) {
        std::fclose(f);
        Unlock();
        return false;
    }
    const uint32_t depth = eight ? kDepth8 : Depth();
    const bool known = eight || desc_.pixel.bits != 16 || depth != 0;
    // Starts as zeros because an 8-bit row with a pitch below the rounded width fills only part of
    // it; the rest stays index 0.
    std::vector<uint8_t> row(static_cast<size_t>(eight ? w : w * 3), 0);
    // A positive height in the header means the last row comes first. The loop ends at the first
    // failed write.
    for (int y = h - 1; ok && known && y >= 0; --y) {
        const uint8_t* src = desc_.pixels + static_cast<ptrdiff_t>(y) * desc_.pitch;
        if (eight)
            std::memcpy(row.data(), src, static_cast<size_t>(std::min(w, desc_.pitch)));
        else
            ToBgr(src, desc_.pitch, depth, w, row.data());
        ok = WriteAll(f, row.data(), row.size());
    }
    // The close comes first in the expression so that it happens even after a failed write;
    // buffered data may fail only here.
    ok = std::fclose(f) == 0 && ok;
    Unlock();
    return ok;
}

bool CPxlSurface::SaveQIM(const char* path) {
    FILE* f = gfxfiles::OpenStream(path, "wb");
    if (!f) return false;
    const bool ok = SaveQIM(f);
    return std::fclose(f) == 0 && ok;
}

namespace {

// The pitch is stored because the rows follow with their padding, and a reader needs it to find
// where the next row starts.
FieldWriter QimHeader(const TSurfDesc& d, const CPunto& origin, uint32_t userWord) {
    FieldWriter head;
    head.U32(kQimMagic);
    head.U32(static_cast<uint32_t>(d.width)), head.U32(static_cast<uint32_t>(d.height));
    head.U32(static_cast<uint32_t>(origin.x)), head.U32(static_cast<uint32_t>(origin.y));
    head.U32(static_cast<uint32_t>(d.pitch)), head.U32(userWord);
    return head;
}

} // namespace

// Writes at the stream's current position and leaves it open, so a picture can be stored among
// other data.
bool CPxlSurface::SaveQIM(FILE* stream) {
    if (!Lock()) return false;
    const FieldWriter head = QimHeader(desc_, origin_, userWord_);
    bool ok = WriteAll(stream, head.data.data(), head.data.size());
    if (ok) ok = WriteAll(stream, desc_.pixels, static_cast<size_t>(desc_.pitch) * desc_.height);
    Unlock();
    return ok;
}

// *block must be null on entry, otherwise nothing is made and the answer is false. On success the
// caller owns the array and frees it with delete[].
bool CPxlSurface::SaveQIM(char** block, long* size) {
    if (!Lock()) return false;
    if (*block) {
        Unlock();
        return false;
    }
    const size_t pixels = static_cast<size_t>(desc_.pitch) * desc_.height;
    char* made = new (std::nothrow) char[pixels + kQimHeaderBytes];
    if (!made) {
        // The allocation is the non-throwing one so that the surface can be unlocked before the
        // exception leaves.
        Unlock();
        throw CPxlException("", kPxlErrorOutOfMemory);
    }
    const FieldWriter head = QimHeader(desc_, origin_, userWord_);
    std::memcpy(made, head.data.data(), kQimHeaderBytes);
    std::memcpy(made + kQimHeaderBytes, desc_.pixels, pixels);
    *block = made;
    *size = static_cast<long>(pixels + kQimHeaderBytes);
    Unlock();
    return true;
}
