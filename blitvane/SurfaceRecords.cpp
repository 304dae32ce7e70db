/*
 * Sizes and allocates the zeroed pixel memory behind surface records.
 */
#include "blitvane/SurfaceRecords.h"

namespace blitvane {

int32_t BytesPerPixelOf(const TPixelDesc& pixel) {
    switch (pixel.bits) {
    case 8: return 1;
    case 15:
    case 16: return 2;
    case 24: return 3;
    case 32: return 4;
    default: return 0;
    }
}

// Rows are packed without padding. An unknown format arrives here as 0 bytes per pixel and is
// refused, and the size limit also keeps the pitch within int32_t.
std::shared_ptr<Picture> MakePicture(int32_t width, int32_t height, int32_t bytesPerPixel) {
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0) return nullptr;
    const uint64_t pitch = static_cast<uint64_t>(width) * bytesPerPixel;
    if (pitch * static_cast<uint64_t>(height) > 0x7FFFFFFFu) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->width = width;
    picture->height = height;
    picture->bytesPerPixel = bytesPerPixel;
    picture->pitch = static_cast<int32_t>(pitch);
    picture->bytes.assign(static_cast<size_t>(pitch) * height, 0);
    return picture;
}

int32_t SideIndex(int32_t side) {
    if (side < 4) return 0;
    int32_t log = 0;
    while ((side >>= 1) != 0) ++log;
    // A side of 256 gives 8 - 1 = 7, and TexelAt then shifts u by 15 - 7 = 8.
    return log - 1;
}

} // namespace blitvane
