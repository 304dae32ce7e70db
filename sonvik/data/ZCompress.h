#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>

#include "sonvik/data/BuffIOBase.h"

// A buffered file of zlib-compressed blocks. Layout (little-endian):
//   u16 block size B, then blocks up to the end of the data:
//   u16 packed length P, u16 raw length R (1..B), P bytes of one zlib stream.
// Every block but the last holds B raw bytes; there is no count and no end mark.
// Writing appends to the file; reading starts at an offset, so a block file
// may sit inside a larger file.
class CZCompress : public CBuffIOBase {
public:
    // The largest block size whose packed maximum fits a 16-bit length.
    static constexpr int kMaxBlockSize = 64238;
    static constexpr int kReadCacheSize = 32767;

    CZCompress() = default;
    ~CZCompress() { Close(); }

    // Reading takes the block size stored in the file; the caller's only has
    // to be valid (1..kMaxBlockSize).
    bool Open(const char* path, bool write, int32_t offset, int blockSize);
    void Close() override;
    bool IsOpen() const override { return CBuffIOBase::IsOpen() && file_ != nullptr; }

    // Room for one compressed block of blockSize raw bytes: trunc(B x 1.02 + 12) + 1.
    static int PackedMaximum(int blockSize);

private:
    bool Flush() override;
    bool FlushWrite();
    bool FlushRead();

    FILE* file_ = nullptr;
    int32_t offset_ = 0;
    int packedMax_ = 0;
    std::unique_ptr<uint8_t[]> packed_;
    char readCache_[kReadCacheSize];
};
