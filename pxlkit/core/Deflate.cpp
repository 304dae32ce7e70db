#include "pxlkit/core/Deflate.h"

#include <zlib.h>

int InflateBuffer(const void* in, uint32_t inSize, void* out, uint32_t outSize, uint32_t& produced, bool zlibHeader)
{
    produced = 0;
    z_stream z{};
    int r = inflateInit2(&z, zlibHeader ? MAX_WBITS : -MAX_WBITS);
    if (r != Z_OK)
        return r;
    z.next_in = static_cast<Bytef*>(const_cast<void*>(in));
    z.avail_in = inSize;
    z.next_out = static_cast<Bytef*>(out);
    z.avail_out = outSize;
    r = inflate(&z, Z_FINISH);
    produced = static_cast<uint32_t>(z.total_out);
    inflateEnd(&z);
    return r;
}

int DeflateBuffer(const void* in, uint32_t inSize, void* out, uint32_t outCapacity, uint32_t& produced, int level,
                  bool zlibHeader)
{
    produced = 0;
    z_stream z{};
    int r = deflateInit2(&z, level, Z_DEFLATED, zlibHeader ? MAX_WBITS : -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    if (r != Z_OK)
        return r;
    z.next_in = static_cast<Bytef*>(const_cast<void*>(in));
    z.avail_in = inSize;
    z.next_out = static_cast<Bytef*>(out);
    z.avail_out = outCapacity;
    r = deflate(&z, Z_FINISH);
    produced = static_cast<uint32_t>(z.total_out);
    deflateEnd(&z);
    return r;
}

uint32_t DeflateCapacity(uint32_t n)
{
    // The old bound (n + n / 1000 + 12) is short for raw streams of small
    // incompressible data; zlib's own bound covers every level.
    uint64_t bound = compressBound(n);
    uint64_t old = uint64_t(n) + n / 1000 + 12;
    return static_cast<uint32_t>(bound > old ? bound : old);
}
