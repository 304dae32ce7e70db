/*
 * Walks and builds RIFF chunks over one stdio stream, whose file position is the state all the
 * methods share. Reading goes Descend, Read, then Ascend to step past the chunk. Writing goes
 * CreateChunk, Write, then Ascend, which goes back to fill in the size. Nested chunks have to be
 * ascended innermost first, because a created chunk's size is taken from the current position.
 */
#include "platform/Riff.h"

#include <sys/types.h>

#include "platform/FileSystem.h"

namespace plat {

namespace {

constexpr int64_t kChunkHeader = 8;

} // namespace

bool RiffFile::Open(const char* name, RiffMode mode)
{
    Close();
    switch (mode) {
    case RiffMode::Read: file_ = OpenStream(name, "rb"); break;
    case RiffMode::Write: file_ = OpenStream(name, "r+b"); break;
    case RiffMode::Create: file_ = OpenStream(name, "w+b"); break;
    }
    if (!file_)
        return false;
    reading_ = mode == RiffMode::Read;
    fileSize_ = 0;
    // The size is measured by seeking to the end, then the position returns to the start; a stream
    // that cannot seek is closed again.
    if (fseeko(file_, 0, SEEK_END) != 0 || (fileSize_ = ftello(file_)) < 0 || fseeko(file_, 0, SEEK_SET) != 0) {
        Close();
        return false;
    }
    return true;
}

void RiffFile::Close()
{
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
    fileSize_ = 0;
}

bool RiffFile::Seek(int64_t position)
{
    return file_ && position >= 0 && fseeko(file_, static_cast<off_t>(position), SEEK_SET) == 0;
}

int64_t RiffFile::Tell() const
{
    return file_ ? static_cast<int64_t>(ftello(file_)) : -1;
}

// Zero bytes is answered separately because fread returns 0 for an empty item, which would look
// like a failure.
bool RiffFile::Read(void* data, size_t n)
{
    return file_ && (n == 0 || std::fread(data, n, 1, file_) == 1);
}

bool RiffFile::Write(const void* data, size_t n)
{
    if (!file_ || reading_)
        return false;
    return n == 0 || std::fwrite(data, n, 1, file_) == 1;
}

bool RiffFile::ReadU32(uint32_t& v)
{
    uint8_t b[4];
    if (!Read(b, 4))
        return false;
    // Assembled byte by byte, lowest first, so the result does not depend on the host's byte
    // order.
    v = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
        static_cast<uint32_t>(b[3]) << 24;
    return true;
}

bool RiffFile::WriteU32(uint32_t v)
{
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                          static_cast<uint8_t>(v >> 24)};
    return Write(b, 4);
}

bool RiffFile::Descend(RiffChunk& ck, const RiffChunk* parent, RiffKind kind)
{
    if (!file_)
        return false;
    int64_t limit = fileSize_;
    if (parent && parent->dataOffset + parent->size < limit)
        limit = parent->dataOffset + parent->size;
    const uint32_t wanted = kind == RiffKind::Riff ? ck.formType : ck.id;
    int64_t at = Tell();
    while (at >= 0 && at + kChunkHeader <= limit) {
        RiffChunk found;
        if (!Seek(at) || !ReadU32(found.id) || !ReadU32(found.size))
            return false;
        found.dataOffset = at + kChunkHeader;
        // Summed in 64 bits, so a size near 0xFFFFFFFF cannot wrap round and slip under the limit.
        const int64_t end = found.dataOffset + found.size;
        // A chunk that claims more than its parent or the file holds is damaged.
        if (end > limit)
            return false;
        bool match = false;
        if (kind == RiffKind::Riff) {
            // A "RIFF" chunk shorter than 4 bytes has no room for a form type and is skipped like
            // any other mismatch.
            if (found.id == kRiffIdRiff && found.size >= 4) {
                if (!ReadU32(found.formType))
                    return false;
                match = found.formType == wanted;
            }
        } else {
            match = found.id == wanted;
        }
        if (match) {
            ck = found;
            return true;
        }
        // Odd chunks are followed by a pad byte their size leaves out: data at 20 with size 5 ends
        // at 25, and the next header is at 26.
        at = end + (found.size & 1);
    }
    return false;
}

bool RiffFile::Ascend(RiffChunk& ck)
{
    if (!file_)
        return false;
    if (ck.created) {
        // The current position counts as the end of the data, so a caller that has seeked back
        // must return to the end before ascending.
        const int64_t end = Tell();
        if (end < ck.dataOffset || end - ck.dataOffset > 0xFFFFFFFFll)
            return false;
        ck.size = static_cast<uint32_t>(end - ck.dataOffset);
        if (ck.size & 1) {
            const uint8_t pad = 0;
            if (!Write(&pad, 1))
                return false;
        }
        // The size field is the four bytes just before the data.
        if (!Seek(ck.dataOffset - 4) || !WriteU32(ck.size))
            return false;
        ck.created = false;
    }
    return Seek(ck.dataOffset + ck.size + (ck.size & 1));
}

bool RiffFile::CreateChunk(RiffChunk& ck, RiffKind kind)
{
    const int64_t at = Tell();
    if (at < 0)
        return false;
    if (kind == RiffKind::Riff)
        ck.id = kRiffIdRiff;
    // The form type counts as data, so a "RIFF" chunk starts at 4.
    ck.size = kind == RiffKind::Riff ? 4 : 0;
    ck.dataOffset = at + kChunkHeader;
    if (!WriteU32(ck.id) || !WriteU32(ck.size))
        return false;
    if (kind == RiffKind::Riff && !WriteU32(ck.formType))
        return false;
    ck.created = true;
    return true;
}

} // namespace plat
