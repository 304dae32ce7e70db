/*
 * Reads and writes PCM bytes, either headerless or inside a WAVE file. The WAVE stream uses a RIFF
 * handle only for the headers, then passes the name and offset of the sample bytes to its raw
 * base, which opens the file again for itself. Flush fills or empties the CBuffIOBase buffer
 * between the caller and that file. A WAVE writer learns its chunk sizes only at Close, so riff_,
 * data_, written_ and byteCount_ must last until then.
 */
#include "sonvik/data/SoundStreams.h"

#include <algorithm>
#include <sys/types.h>

#include "platform/FileSystem.h"
#include "sonvik/data/LittleEndian.h"

namespace {

constexpr uint32_t kWave = plat::RiffId('W', 'A', 'V', 'E');
constexpr uint32_t kFormat = plat::RiffId('f', 'm', 't', ' ');
constexpr uint32_t kData = plat::RiffId('d', 'a', 't', 'a');
constexpr int kFormatBytes = 16;
constexpr uint16_t kTagPcm = 1;

} // namespace

bool CSonvikStreamBase::Open(const CSonvikFile& file, bool write)
{
    file_ = file;
    reading_ = !write;
    return true;
}

// For a WAVE file being read this is the size of the data chunk, since OpenRead passes on that
// slice.
int CSonvikStreamBase::GetDataLength() const
{
    return Reading() ? file_.Length() : 0;
}

// --- raw stream ---------------------------------------------------------------

bool CSonvikRAWStream::Open(const CSonvikFile& file, bool write, const CSonvikSampleInfo& info)
{
    Close();
    info_ = info;
    CBuffIOBase::Open(write, kBufferSize);
    CSonvikStreamBase::Open(file, write);
    file_ = plat::OpenStream(file.Name(), write ? "ab" : "rb");
    bool ok = file_ != nullptr && file.Offset() >= 0;
    // setvbuf has to come before any other operation on the stream, hence before the seek. The
    // cache is a member because it must stay alive until fclose.
    if (ok && !write)
        ok = std::setvbuf(file_, readCache_, _IOFBF, kReadCacheSize) == 0;
    ok = ok && fseeko(file_, file.Offset(), SEEK_SET) == 0;
    if (!ok) {
        CBuffIOBase::Close();
        if (file_)
            std::fclose(file_);
        file_ = nullptr;
        return false;
    }
    // A negative slice length reads as an empty slice.
    remaining_ = write ? 0 : std::max<int32_t>(file.Length(), 0);
    return true;
}

// Closing the buffer can flush pending bytes, so the file must still be open then. A write that
// fails there enters Close again and clears file_, which is why it is tested only afterwards.
void CSonvikRAWStream::Close()
{
    CBuffIOBase::Close();
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

bool CSonvikRAWStream::GetSampleInfo(CSonvikSampleInfo& info) const
{
    info = info_;
    return IsOpen();
}

bool CSonvikRAWStream::Flush()
{
    if (!IsOpen())
        return false;
    if (!CBuffIOBase::Reading()) {
        const int valid = ValidSize();
        if (valid < 1)
            return true;
        if (std::fwrite(Buff(), static_cast<size_t>(valid), 1, file_) != 1) {
            // The buffer is lost; dropping it first keeps Close from writing it again.
            SetValidSize(0);
            SetPos(0);
            Close();
            return false;
        }
        remaining_ += valid;
        SetValidSize(0);
        SetPos(0);
        return true;
    }
    // The read may run past the slice. For a slice of 20000 bytes inside a larger file, the first
    // call keeps 16384 bytes, the second 3616, and the third keeps none and closes the stream.
    const size_t got = std::fread(Buff(), 1, static_cast<size_t>(Size()), file_);
    if (got == 0) {
        Close();
        return false;
    }
    // Bytes past the slice belong to the next sound of a pack: they are dropped.
    const int count = static_cast<int>(std::min<size_t>(got, static_cast<size_t>(remaining_)));
    remaining_ -= count;
    SetPos(0);
    SetValidSize(count);
    if (count == 0) {
        Close();
        return false;
    }
    return true;
}

// --- WAVE stream ----------------------------------------------------------------

bool CSonvikPCMWAVStream::Open(const CSonvikFile& file, bool write, const CSonvikSampleInfo& info)
{
    // Closing a file still being written uses byteCount_, so the count is cleared only after it.
    Close();
    byteCount_ = 0;
    return write ? OpenWrite(file, info) : OpenRead(file);
}

bool CSonvikPCMWAVStream::OpenRead(const CSonvikFile& file)
{
    plat::RiffFile riff;
    if (!riff.Open(file.Name(), plat::RiffMode::Read) || !riff.Seek(file.Offset()))
        return false;
    plat::RiffChunk wave;
    wave.formType = kWave;
    plat::RiffChunk format;
    format.id = kFormat;
    uint8_t f[kFormatBytes];
    if (!riff.Descend(wave, nullptr, plat::RiffKind::Riff) || !riff.Descend(format, &wave, plat::RiffKind::Chunk) ||
        format.size < kFormatBytes || !riff.Read(f, kFormatBytes))
        return false;
    // Only the basic record is used; the rest of a longer format chunk is skipped.
    const uint16_t tag = sonvik_le::U16(f);
    const uint16_t channels = sonvik_le::U16(f + 2);
    const uint32_t rate = sonvik_le::U32(f + 4);
    // The byte rate at offset 8 and the block size at 12 are not read; rate, channels and bits
    // describe the samples fully.
    const uint16_t bits = sonvik_le::U16(f + 14);
    if (tag != kTagPcm || (bits != 8 && bits != 16) || (channels != 1 && channels != 2) || rate == 0 ||
        rate > INT32_MAX)
        return false;
    plat::RiffChunk data;
    data.id = kData;
    // The slice takes a 32-bit signed offset and length, so a larger chunk is refused, and so is
    // an empty one.
    if (!riff.Ascend(format) || !riff.Descend(data, &wave, plat::RiffKind::Chunk) || data.size == 0 ||
        data.size > INT32_MAX || data.dataOffset > INT32_MAX)
        return false;
    riff.Close();
    const CSonvikFile samples(file.Name(), static_cast<int32_t>(data.size), static_cast<int32_t>(data.dataOffset));
    return CSonvikRAWStream::Open(samples, false,
                                  CSonvikSampleInfo(static_cast<int>(rate), channels, bits));
}

bool CSonvikPCMWAVStream::OpenWrite(const CSonvikFile& file, const CSonvikSampleInfo& info)
{
    plat::RiffFile riff;
    // An existing file is opened as it is; one is created only when that fails.
    if (!riff.Open(file.Name(), plat::RiffMode::Write) && !riff.Open(file.Name(), plat::RiffMode::Create))
        return false;
    const uint32_t bytes = static_cast<uint32_t>(info.bits / 8);
    uint8_t f[kFormatBytes];
    sonvik_le::Put16(f, kTagPcm);
    sonvik_le::Put16(f + 2, static_cast<uint32_t>(info.channels));
    sonvik_le::Put32(f + 4, static_cast<uint32_t>(info.rate));
    // 16-bit stereo at 22050 Hz gives 2 * 2 * 22050 = 88200 bytes per second, and 4 bytes per
    // sample frame below.
    sonvik_le::Put32(f + 8, static_cast<uint32_t>(info.channels) * bytes * static_cast<uint32_t>(info.rate));
    sonvik_le::Put16(f + 12, static_cast<uint32_t>(info.channels) * bytes);
    sonvik_le::Put16(f + 14, static_cast<uint32_t>(info.bits));
    riff_ = plat::RiffChunk();
    riff_.formType = kWave;
    plat::RiffChunk format;
    format.id = kFormat;
    data_ = plat::RiffChunk();
    data_.id = kData;
    if (!riff.Seek(file.Offset()) || !riff.CreateChunk(riff_, plat::RiffKind::Riff) ||
        !riff.CreateChunk(format, plat::RiffKind::Chunk) || !riff.Write(f, kFormatBytes) || !riff.Ascend(format) ||
        !riff.CreateChunk(data_, plat::RiffKind::Chunk))
        return false;
    // The first sample byte: 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk
    // header put it 44 bytes after the start.
    const int64_t start = riff.Tell();
    riff.Close();
    if (start < 0 || start > INT32_MAX)
        return false;
    written_ = CSonvikFile(file.Name(), 0, static_cast<int32_t>(start));
    if (!CSonvikRAWStream::Open(written_, true, info))
        return false;
    // Set only after the raw Open, which calls the virtual Close: set earlier, it would make that
    // call store sizes before a sample is written.
    sizesPending_ = true;
    return true;
}

// Reading is counted too, but only the Close of a written file uses the count.
int CSonvikPCMWAVStream::Stream(void* data, int n)
{
    const int moved = CSonvikRAWStream::Stream(data, n);
    byteCount_ += moved;
    return moved;
}

void CSonvikPCMWAVStream::Close()
{
    CSonvikRAWStream::Close();
    if (!sizesPending_)
        return;
    sizesPending_ = false;
    // Sizes from the end of the sample data; a failure here is not reported.
    plat::RiffFile riff;
    // With samples from byte 44 and 1000 bytes streamed, the seek goes to 1044. The data chunk is
    // ascended first because it lies inside the RIFF chunk.
    if (riff.Open(written_.Name(), plat::RiffMode::Write) && riff.Seek(written_.Offset() + byteCount_))
        riff.Ascend(data_) && riff.Ascend(riff_);
}
