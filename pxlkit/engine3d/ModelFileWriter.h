#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Point3D.h"

// A little-endian 3D data file gathered in memory and written at once.
class CModelFileWriter {
public:
    void Byte(uint8_t v) { bytes_.push_back(v); }
    void Word(uint16_t v) {
        Byte(static_cast<uint8_t>(v));
        Byte(static_cast<uint8_t>(v >> 8));
    }
    void Long(int32_t v) {
        for (int k = 0; k < 4; ++k) Byte(static_cast<uint8_t>(uint32_t(v) >> (8 * k)));
    }
    void Float(float v) {
        int32_t bits;
        std::memcpy(&bits, &v, 4);
        Long(bits);
    }
    void Point(const C3DPoint& p) {
        Float(p.x);
        Float(p.y);
        Float(p.z);
    }
    void Bytes(const void* data, size_t n) {
        const auto* b = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), b, b + n);
    }
    // The list's first n entries, zeros past its end: the file holds what
    // its counts say.
    template <class T, class Put>
    void List(const CLista<T>& list, int n, Put put) {
        for (int i = 0; i < n; ++i) put(i < list.count ? list.items[i] : T{});
    }
    void WriteTo(FILE* file) const { std::fwrite(bytes_.data(), 1, bytes_.size(), file); }
    const std::vector<uint8_t>& Data() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};
