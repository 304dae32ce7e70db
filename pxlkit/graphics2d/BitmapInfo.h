#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Palette.h"

// A BMP held in memory: the 14-byte file header and the 40-byte information
// header laid out as in a file, 256 colour-table entries (the first three
// are the channel masks of a bit-field header), then the pixels. The type
// is "BM", or "Mv" for the library's own headers, which have no colour
// table and keep their pixels 54 bytes after the start.
class CBitmapInfo {
public:
    CBitmapInfo() = default;
    CBitmapInfo(const CBitmapInfo&) = default;
    CBitmapInfo& operator=(const CBitmapInfo&) = default;

    void Set8(int width, int height);
    void Set24(int width, int height);
    void SetRGB(int width, int height, uint16_t bits, uint32_t redMask, uint32_t greenMask, uint32_t blueMask);
    // Takes a whole picture as it lies in a file.
    void Assign(const uint8_t* data, size_t size) { block_.assign(data, data + size); }

    uint32_t Size() const { return U32(10); }  // offset of the pixels
    bool Valid() const;
    bool HaveInfoHeader() const { return block_.size() >= 54 && U32(14) == 40; }
    bool HaveCoreHeader() const { return block_.size() >= 26 && U32(14) == 12; }
    int Width() const;
    int Height() const;
    bool TopDown() const { return HaveInfoHeader() && static_cast<int32_t>(U32(22)) < 0; }
    bool BottomUp() const { return !TopDown(); }
    uint8_t* InfoHeader() { return block_.size() >= 54 ? block_.data() + 14 : nullptr; }
    // Colour-table entry i; null past the block.
    tagRGBQUAD* operator[](short i);
    // The pixels; null when the block does not reach them.
    uint8_t* Bytes();
    bool HasPalette() const { return Size() > 1024; }

private:
    void Header(uint32_t fileSize, uint32_t offset, int width, int height, uint16_t bits, uint32_t compression,
                uint32_t imageSize);
    uint32_t U32(size_t at) const;
    void Put(size_t at, uint32_t v, int bytes);

    std::vector<uint8_t> block_;
};
