/*
 * Stores decoded rows in a surface, either converted to its pixel format or reduced to grey for a
 * mask. The constructor decides once whether the surface can be written; IndexRow and ColorRow
 * then go through Row, which refuses rows outside the surface and shortens long ones. They return
 * nothing, so a decoder should ask Ready first.
 */
#include "platform/rastrel/DecodeSink.h"

#include <cstring>

#include "platform/rastrel/Rastrel.h"

namespace plat::rastrel {

namespace {
constexpr uint32_t kKnownDepths[] = {kDepth8, kDepth565, kDepth555, kDepth1555, kDepth4444, kDepth24, kDepth32};
} // namespace

DecodeSink::DecodeSink(TSurfDesc& desc, bool alpha) : desc_(desc), alpha_(alpha) {
    depth_ = alpha ? kDepth8 : Desc2Depth(desc.pixel);
    bool known = false;
    for (uint32_t d : kKnownDepths) known |= d == depth_;
    if (alpha && desc.pixel.bits != 8) known = false;
    // The known test comes first, so BytesPerPixel is asked about listed depths only.
    ready_ = known && desc.pixels && desc.width > 0 && desc.height > 0 &&
             desc.pitch >= desc.width * BytesPerPixel(depth_);
    // One surface width is enough, because Row cuts n to it before scratch_ is used.
    if (ready_) scratch_.resize(static_cast<size_t>(desc.width));
    // Only 8-bit targets look colours up in the shared palette.
    if (ready_ && depth_ == kDepth8 && !alpha) matcher_.emplace(lu_gPaleta);
}

// Lowers n in the caller as well, so the loops that follow stay within the row.
uint8_t* DecodeSink::Row(int y, int& n) {
    if (!ready_ || y < 0 || y >= desc_.height) return nullptr;
    if (n > desc_.width) n = desc_.width;
    return desc_.pixels + static_cast<ptrdiff_t>(y) * desc_.pitch;
}

void DecodeSink::IndexRow(int y, const uint8_t* indices, int n, const TRGBA* palette) {
    uint8_t* row = Row(y, n);
    if (!row) return;
    if (alpha_) {
        for (int x = 0; x < n; ++x) {
            const TRGBA& e = palette[indices[x]];
            row[x] = GreyLevel(static_cast<uint32_t>(e.r) << 16 | e.g << 8 | e.b);
        }
        return;
    }
    if (depth_ == kDepth8) {
        // The picture's palette is not applied here; the indices keep their meaning only if the
        // surface is shown with that palette.
        std::memcpy(row, indices, static_cast<size_t>(n));
        return;
    }
    UnpackRow(indices, kDepth8, n, palette, scratch_.data());
    PackRow(scratch_.data(), n, depth_, row, matcher_ ? &*matcher_ : nullptr);
}

void DecodeSink::ColorRow(int y, const uint32_t* colors, int n) {
    uint8_t* row = Row(y, n);
    if (!row) return;
    if (alpha_) {
        for (int x = 0; x < n; ++x) row[x] = GreyLevel(colors[x]);
        return;
    }
    PackRow(colors, n, depth_, row, matcher_ ? &*matcher_ : nullptr);
}

} // namespace plat::rastrel
