/*
 * Deflates a byte stream to a file in blocks and inflates it back, one block per Flush. The base
 * class holds the raw bytes and the position in them, while packed_ holds the compressed form of
 * the same block. Open has to succeed first, as it sizes both buffers. A block that cannot be
 * written or read closes the object, so IsOpen then turns false.
 */
#include "sonvik/data/ZCompress.h"

#include <sys/types.h>
#include <zlib.h>

#include "platform/FileSystem.h"
#include "sonvik/data/LittleEndian.h"
#include "sonvik/data/OutOfMemory.h"

int CZCompress::PackedMaximum(int blockSize)
{
    // The result must fit a 16-bit length: 64238 x 1.02 + 12 = 65534.76 gives 65535, while 64239
    // would give 65536.
    return static_cast<int>(static_cast<double>(blockSize) * 1.02 + 12.0) + 1;
}

bool CZCompress::Open(const char* path, bool write, int32_t offset, int blockSize)
{
    Close();
    if (blockSize < 1 || blockSize > kMaxBlockSize)
        return false;
    offset_ = offset;
    if (write) {
        file_ = plat::OpenStream(path, "ab");
        if (!file_ || !sonvik_le::Write16(file_, static_cast<uint32_t>(blockSize))) {
            Close();
            return false;
        }
    } else {
        uint16_t stored = 0;
        file_ = plat::OpenStream(path, "rb");
        // setvbuf has to precede any other operation on the stream, hence its place before the
        // seek and the first read.
        if (!file_ || std::setvbuf(file_, readCache_, _IOFBF, kReadCacheSize) != 0 || offset < 0 ||
            fseeko(file_, offset, SEEK_SET) != 0 || !sonvik_le::Read16(file_, stored)) {
            Close();
            return false;
        }
        blockSize = stored;
    }
    // A stored block size of 0 is refused here.
    if (!CBuffIOBase::Open(write, blockSize)) {
        Close();
        return false;
    }
    packedMax_ = PackedMaximum(blockSize);
    packed_ = _Sonvik_NewBytes(static_cast<size_t>(packedMax_));
    return IsOpen();
}

void CZCompress::Close()
{
    // The base closes first, while file_ and packed_ still exist for a flush of pending bytes.
    CBuffIOBase::Close();
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
    packed_.reset();
    packedMax_ = 0;
}

bool CZCompress::Flush()
{
    if (!IsOpen())
        return false;
    return Reading() ? FlushRead() : FlushWrite();
}

bool CZCompress::FlushWrite()
{
    const int raw = ValidSize();
    if (raw < 1)
        return true;
    z_stream z{};
    bool ok = deflateInit2(&z, 9, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) == Z_OK;
    if (ok) {
        z.next_in = Buff();
        z.avail_in = static_cast<uInt>(raw);
        z.next_out = packed_.get();
        z.avail_out = static_cast<uInt>(packedMax_);
        // The whole block goes through in one call, so any result but Z_STREAM_END is a failure,
        // and nothing has reached the file yet.
        ok = deflate(&z, Z_FINISH) == Z_STREAM_END;
        deflateEnd(&z);
    }
    ok = ok && sonvik_le::Write16(file_, static_cast<uint32_t>(z.total_out)) &&
         sonvik_le::Write16(file_, static_cast<uint32_t>(raw)) && std::fwrite(packed_.get(), z.total_out, 1, file_) == 1;
    if (!ok) {
        // The block is lost; dropping it first keeps Close from trying again.
        SetValidSize(0);
        SetPos(0);
        Close();
        return false;
    }
    SetValidSize(0);
    SetPos(0);
    return true;
}

bool CZCompress::FlushRead()
{
    uint16_t packedLength = 0;
    uint16_t rawLength = 0;
    // At the end of the data this read fails and closes the object, just as a damaged block does.
    bool ok = sonvik_le::Read16(file_, packedLength) && sonvik_le::Read16(file_, rawLength);
    // Lengths come from the file: a block must fit both buffers.
    ok = ok && packedLength > 0 && packedLength <= packedMax_ && rawLength > 0 && rawLength <= Size();
    ok = ok && std::fread(packed_.get(), packedLength, 1, file_) == 1;
    uLong inflated = 0;
    if (ok) {
        z_stream z{};
        ok = inflateInit2(&z, 15) == Z_OK;
        if (ok) {
            z.next_in = packed_.get();
            z.avail_in = packedLength;
            z.next_out = Buff();
            z.avail_out = rawLength;
            ok = inflate(&z, Z_FINISH) == Z_STREAM_END;
            inflated = z.total_out;
            inflateEnd(&z);
        }
    }
    if (!ok || inflated == 0) {
        Close();
        return false;
    }
    // The size is what came out, not R: 80 bytes under R = 100 give 80, while a stream longer than
    // R has failed above.
    SetValidSize(static_cast<int>(inflated));
    SetPos(0);
    return true;
}
