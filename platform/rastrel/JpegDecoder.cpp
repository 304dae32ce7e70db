/*
 * Decodes JPEG pictures through libjpeg onto a surface and keeps recent results for reuse.
 * LoadInfoJPG lets Run read just the header, for the size and a 24-bit format. LoadJPG first looks
 * for a kept picture with the same bytes, size and depth; failing that, Run decodes into 0xRRGGBB
 * values, DecodeSink writes them in the surface's format, and Keep copies the finished rows back
 * from the surface. The kept list and its byte total are shared between calls under one mutex.
 */
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <list>
#include <mutex>
#include <vector>

#include <jpeglib.h>

#include "platform/rastrel/DecodeSink.h"
#include "platform/rastrel/PixelRows.h"
#include "platform/rastrel/Rastrel.h"

namespace plat::rastrel {

namespace {

// base has to stay the first member: OnError receives a pointer to it and casts that to the whole
// struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg's own handler ends the process, and this callback must not return. Jumping back into Run
// turns an error into a plain false.
[[noreturn]] void OnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}
void OnMessage(j_common_ptr) {}

constexpr JDIMENSION kMaxSide = 32767;

// Decodes the header and, when colors is given, the whole picture into it. libjpeg
// reports errors by longjmp, so nothing with a destructor lives in here
// between setjmp and the end; the row buffer belongs to the caller.
bool Run(const uint8_t* data, size_t length, TSurfDesc* info, std::vector<uint32_t>* colors,
         std::vector<uint8_t>* rgb) {
    if (!data || length == 0) return false;
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.output_message = OnMessage;
    // Set before the decompressor is created, because creating it can already report an error
    // through this jump.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(length));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.image_width > kMaxSide ||
        cinfo.image_height > kMaxSide) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (info) {
        info->width = static_cast<int32_t>(cinfo.image_width);
        info->height = static_cast<int32_t>(cinfo.image_height);
        Depth2Desc(kDepth24, info->pixel);
    }
    if (colors) {
        // Has to come after the header, which sets the default output space, and before the start,
        // which fixes it. Grey pictures then also arrive as three bytes per pixel.
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        const size_t n = cinfo.output_width;
        rgb->resize(n * 3);
        colors->resize(n * cinfo.output_height);
        while (cinfo.output_scanline < cinfo.output_height) {
            // Taken before the read, since jpeg_read_scanlines advances output_scanline. In a
            // picture 4 wide, row 2 starts at element 8.
            uint32_t* out = colors->data() + n * cinfo.output_scanline;
            JSAMPROW row = rgb->data();
            jpeg_read_scanlines(&cinfo, &row, 1);
            const uint8_t* p = rgb->data();
            for (size_t x = 0; x < n; ++x, p += 3) out[x] = uint32_t{p[0]} << 16 | p[1] << 8 | p[2];
        }
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// The screens load the same backgrounds at every opening: the last pictures
// loaded are kept, as the surface rows they gave, with their file's bytes;
// the same bytes again for a surface of the same format are copied, not
// decoded. 8-bit surfaces are not kept: their indices follow the palette of
// the moment.
struct Decoded {
    std::vector<uint8_t> file;
    uint32_t depth = 0;
    int width = 0, height = 0;
    // Pixel bytes of a row without the surface's padding, so a kept picture fits surfaces of
    // another pitch.
    size_t rowBytes = 0;
    std::vector<uint8_t> rows;
    size_t Bytes() const { return file.size() + rows.size(); }
};
// The limit of 48 MiB covers the file bytes and the rows together.
constexpr size_t kKeptBytes = size_t{48} << 20;
std::mutex gKeptLock;
std::list<Decoded> gKept;  // the last used first
// Must stay the sum of Bytes() over the list, so every insertion and removal adjusts it under the
// lock.
size_t gKeptSize = 0;

bool Keepable(const TSurfDesc& desc, uint32_t depth) {
    return depth != kDepth8 && desc.pixels && desc.width > 0 && desc.height > 0;
}

bool FindKept(const uint8_t* data, size_t length, TSurfDesc& desc, uint32_t depth) {
    if (!Keepable(desc, depth)) return false;
    std::lock_guard<std::mutex> hold(gKeptLock);
    for (auto it = gKept.begin(); it != gKept.end(); ++it) {
        // The cheap fields are compared first, and the file bytes only when all of them agree.
        // Comparing the full contents means no two different files can be confused.
        if (it->depth != depth || it->width != desc.width || it->height != desc.height ||
            it->file.size() != length || std::memcmp(it->file.data(), data, length) != 0)
            continue;
        // Moves the entry to the front without copying it, which keeps the least recently used
        // picture at the back, where Keep removes.
        gKept.splice(gKept.begin(), gKept, it);
        const Decoded& d = gKept.front();
        for (int y = 0; y < d.height; ++y)
            std::memcpy(desc.pixels + static_cast<ptrdiff_t>(y) * desc.pitch, d.rows.data() + y * d.rowBytes, d.rowBytes);
        return true;
    }
    return false;
}

void Keep(const uint8_t* data, size_t length, const TSurfDesc& desc, uint32_t depth) {
    if (!Keepable(desc, depth)) return;
    Decoded d;
    d.depth = depth;
    d.width = desc.width;
    d.height = desc.height;
    d.rowBytes = static_cast<size_t>(desc.width) * BytesPerPixel(depth);
    // One picture may take a quarter of the limit, 12 MiB, so it cannot push out all others. 1024
    // x 768 at 16 bits needs 1.5 MiB and fits; 2048 x 2048 at 32 bits needs 16 MiB and is not
    // kept.
    if (d.rowBytes * static_cast<size_t>(d.height) + length > kKeptBytes / 4) return;
    d.rows.resize(d.rowBytes * static_cast<size_t>(d.height));
    for (int y = 0; y < d.height; ++y)
        std::memcpy(d.rows.data() + y * d.rowBytes, desc.pixels + static_cast<ptrdiff_t>(y) * desc.pitch, d.rowBytes);
    d.file.assign(data, data + length);
    std::lock_guard<std::mutex> hold(gKeptLock);
    // Counted before the move, which empties d.
    gKeptSize += d.Bytes();
    gKept.push_front(std::move(d));
    while (gKeptSize > kKeptBytes) {
        gKeptSize -= gKept.back().Bytes();
        gKept.pop_back();
    }
}

} // namespace

bool LoadInfoJPG(TSurfDesc& desc, const uint8_t* data, size_t length) {
    return Run(data, length, &desc, nullptr, nullptr);
}

bool LoadJPG(TSurfDesc& desc, const uint8_t* data, size_t length) {
    DecodeSink sink(desc, false);
    if (!sink.Ready()) return false;
    if (data && length && FindKept(data, length, desc, sink.Depth())) return true;
    TSurfDesc info;
    std::vector<uint32_t> colors;
    std::vector<uint8_t> rgb;
    if (!Run(data, length, &info, &colors, &rgb) ||
        colors.size() != static_cast<size_t>(info.width) * static_cast<size_t>(info.height))
        return false;
    for (int y = 0; y < info.height; ++y)
        sink.ColorRow(y, colors.data() + static_cast<size_t>(y) * static_cast<size_t>(info.width), info.width);
    // The rows are read back from the surface, so they are the whole picture and nothing else only
    // when both sizes agree.
    if (info.width == desc.width && info.height == desc.height) Keep(data, length, desc, sink.Depth());
    return true;
}

} // namespace plat::rastrel
