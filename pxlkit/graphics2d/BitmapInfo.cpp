/*
 * Builds and reads a BMP file image kept in one byte block. The Set methods go through Header,
 * which replaces the block with a zeroed one and writes the header fields with Put; the size
 * readers fetch them back with U32. Numbers are stored low byte first, whatever the machine's own
 * order.
 */
#include "pxlkit/graphics2d/BitmapInfo.h"

#include <cstdlib>

uint32_t CBitmapInfo::U32(size_t at) const {
    // A field beyond the block reads as 0, so an empty block has width and height 0.
    if (at + 4 > block_.size()) return 0;
    return block_[at] | block_[at + 1] << 8 | block_[at + 2] << 16 | static_cast<uint32_t>(block_[at + 3]) << 24;
}

void CBitmapInfo::Put(size_t at, uint32_t v, int bytes) {
    // No bounds are checked here, so the block must already be sized to hold the field.
    for (int i = 0; i < bytes; ++i) block_[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

void CBitmapInfo::Header(uint32_t fileSize, uint32_t offset, int width, int height, uint16_t bits,
                         uint32_t compression, uint32_t imageSize) {
    block_.assign(fileSize, 0);
    block_[0] = 'B', block_[1] = 'M';
    Put(2, fileSize, 4);
    Put(10, offset, 4);
    Put(14, 40, 4);
    Put(18, static_cast<uint32_t>(width), 4);
    Put(22, static_cast<uint32_t>(height), 4);
    Put(26, 1, 2);
    Put(28, bits, 2);
    Put(30, compression, 4);
    Put(34, imageSize, 4);
}

void CBitmapInfo::Set8(int width, int height) {
    const uint32_t image = static_cast<uint32_t>(width) * static_cast<uint32_t>(height);
    // The offset 1078 is 54 header bytes plus 256 palette entries of 4 bytes; a 10 x 10 picture
    // takes 1178 bytes.
    Header(image + 1078, 1078, width, height, 8, 0, image);
}

void CBitmapInfo::Set24(int width, int height) {
    const uint32_t image = static_cast<uint32_t>(width) * static_cast<uint32_t>(height) * 3;
    Header(image + 54, 54, width, height, 24, 0, image);
}

void CBitmapInfo::SetRGB(int width, int height, uint16_t bits, uint32_t redMask, uint32_t greenMask,
                         uint32_t blueMask) {
    const uint32_t image = static_cast<uint32_t>(width) * bits * static_cast<uint32_t>(height) / 8;
    // Compression 3 announces the three colour masks, whose 12 bytes after the headers move the
    // pixels from 54 to 66.
    Header(image + 66, 66, width, height, bits, 3, image);
    Put(54, redMask, 4);
    Put(58, greenMask, 4);
    Put(62, blueMask, 4);
}

bool CBitmapInfo::Valid() const {
    return block_.size() >= 2 && ((block_[0] == 'B' && block_[1] == 'M') || (block_[0] == 'M' && block_[1] == 'v'));
}

int CBitmapInfo::Width() const {
    if (HaveCoreHeader()) return static_cast<int>(U32(18) & 0xFFFF);
    return static_cast<int32_t>(U32(18));
}

int CBitmapInfo::Height() const {
    // The core header packs both sizes as 16-bit halves of one word, the height in the upper half.
    if (HaveCoreHeader()) return static_cast<int>((U32(18) >> 16) & 0xFFFF);
    // A BMP marks rows stored from the top down with a negative height; only the size is returned.
    return std::abs(static_cast<int32_t>(U32(22)));
}

tagRGBQUAD* CBitmapInfo::operator[](short i) {
    // Going through uint16_t makes a negative index large, so -1 counts as 65535 instead of
    // reaching back into the headers.
    const size_t at = 54 + 4 * static_cast<size_t>(static_cast<uint16_t>(i));
    return at + 4 <= block_.size() ? reinterpret_cast<tagRGBQUAD*>(block_.data() + at) : nullptr;
}

uint8_t* CBitmapInfo::Bytes() {
    const bool own = block_.size() >= 2 && block_[0] == 'M' && block_[1] == 'v';
    const size_t at = own ? 54 : Size();
    return at < block_.size() ? block_.data() + at : nullptr;
}
