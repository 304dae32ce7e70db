#pragma once
#include <cstddef>
#include <cstdint>

namespace plat::rastrel {

// Little-endian reads from a picture file held in memory. Every read is checked
// against the length; a read past the end answers 0 and clears ok.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t length) : data_(data), length_(data ? length : 0) {}

    bool Has(size_t offset, size_t count) const { return offset <= length_ && count <= length_ - offset; }
    uint8_t U8(size_t offset) {
        if (!Has(offset, 1)) return Fail();
        return data_[offset];
    }
    uint16_t U16(size_t offset) {
        if (!Has(offset, 2)) return Fail();
        return static_cast<uint16_t>(data_[offset] | data_[offset + 1] << 8);
    }
    uint32_t U32(size_t offset) {
        if (!Has(offset, 4)) return Fail();
        return data_[offset] | data_[offset + 1] << 8 | data_[offset + 2] << 16 |
               static_cast<uint32_t>(data_[offset + 3]) << 24;
    }
    int32_t I32(size_t offset) { return static_cast<int32_t>(U32(offset)); }
    // Pointer to count bytes at offset, or null when they are not all there.
    const uint8_t* Span(size_t offset, size_t count) {
        if (!Has(offset, count)) {
            Fail();
            return nullptr;
        }
        return data_ + offset;
    }
    size_t Length() const { return length_; }
    bool ok = true;

private:
    uint8_t Fail() {
        ok = false;
        return 0;
    }
    const uint8_t* data_;
    size_t length_;
};

} // namespace plat::rastrel
