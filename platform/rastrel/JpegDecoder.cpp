#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/rastrel/DecodeSink.h"
#include "platform/rastrel/Rastrel.h"

namespace plat::rastrel {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}
void OnMessage(j_common_ptr) {}

constexpr JDIMENSION kMaxSide = 32767;

// Decodes the header and, when sink is given, every row into it. libjpeg
// reports errors by longjmp, so nothing with a destructor lives in here
// between setjmp and the end; the row buffer belongs to the caller.
bool Run(const uint8_t* data, size_t length, TSurfDesc* info, DecodeSink* sink, std::vector<uint32_t>* colors,
         std::vector<uint8_t>* rgb) {
    if (!data || length == 0) return false;
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.output_message = OnMessage;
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
    if (sink) {
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        const int n = static_cast<int>(cinfo.output_width);
        rgb->resize(static_cast<size_t>(n) * 3);
        colors->resize(static_cast<size_t>(n));
        while (cinfo.output_scanline < cinfo.output_height) {
            const int y = static_cast<int>(cinfo.output_scanline);
            JSAMPROW row = rgb->data();
            jpeg_read_scanlines(&cinfo, &row, 1);
            const uint8_t* p = rgb->data();
            for (int x = 0; x < n; ++x, p += 3) (*colors)[x] = uint32_t{p[0]} << 16 | p[1] << 8 | p[2];
            sink->ColorRow(y, colors->data(), n);
        }
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

bool LoadInfoJPG(TSurfDesc& desc, const uint8_t* data, size_t length) {
    return Run(data, length, &desc, nullptr, nullptr, nullptr);
}

bool LoadJPG(TSurfDesc& desc, const uint8_t* data, size_t length) {
    DecodeSink sink(desc, false);
    if (!sink.Ready()) return false;
    std::vector<uint32_t> colors;
    std::vector<uint8_t> rgb;
    return Run(data, length, nullptr, &sink, &colors, &rgb);
}

} // namespace plat::rastrel
