/*
 * Codes PCM bytes from the CBuffIOBase buffer into KW1 frames in zfile_ and decodes them back, one
 * frame per Flush. Open handles the header, and Prepare derives the frame geometry from info_ and
 * sizes the buffers to it. counter_ holds PCM bytes, coded when writing and delivered when
 * reading: a reader ends when it reaches the data length, a writer stores it as that length. Close
 * still needs the inner_ and counter_ of the old stream, so Open calls it before anything else.
 */
#include "sonvik/data/MorvaneSoundStream.h"

#include <algorithm>
#include <cstring>
#include <sys/types.h>

#include "platform/FileSystem.h"
#include "sonvik/data/DeltaCoding.h"
#include "sonvik/data/LittleEndian.h"
#include "sonvik/data/OutOfMemory.h"

namespace {

// How one compression level codes each kind of frame: codec drives the transform of 16-bit sound,
// deltaBits goes to Sonvik_DeltaPack for 8-bit sound.
struct LevelCoding {
    CDiscreteFourier::TCompressLevel codec;
    int deltaBits;
};

// Indexed by the stream's compression level; any other level codes as level 1.
constexpr LevelCoding kLevelCodings[] = {
    {CDiscreteFourier::kLevel0, 8},
    {CDiscreteFourier::kLevel1, 5},
    {CDiscreteFourier::kLevel2, 4},
    {CDiscreteFourier::kLevel3, 3},
};

const LevelCoding& CodingOf(int level)
{
    return level >= 0 && level <= 3 ? kLevelCodings[level] : kLevelCodings[1];
}

constexpr int kDeltaFrame = 512;        // samples per channel of an 8-bit frame
constexpr int kShortTransform = 256;    // 16-bit up to kShortRate, and the 8-bit block size
constexpr int kLongTransform = 4096;    // 16-bit above kShortRate: two layers
constexpr int kShortRate = 11025;

// K and W match in either case; the digit and the newline must match exactly.
bool MagicOk(const uint8_t* m)
{
    return (m[0] == 'K' || m[0] == 'k') && (m[1] == 'W' || m[1] == 'w') && m[2] == '1' && m[3] == 0x0A;
}

} // namespace

bool CSonvikMorvaneSoundStream::Open(const CSonvikFile& file, bool write, const CSonvikSampleInfo& info,
                                     TCompressLevel level)
{
    Close();
    if (!write) {
        FILE* f = plat::OpenStream(file.Name(), "rb");
        if (!f)
            return false;
        uint8_t magic[4];
        uint16_t rate = 0;
        uint8_t channels = 0;
        uint8_t bits = 0;
        uint32_t length = 0;
        // The fields are read in header order, 4 + 2 + 1 + 1 + 4 = 12 bytes, and the first failure
        // ends the chain. The position reached is the start of the block file.
        const bool read = file.Offset() >= 0 && fseeko(f, file.Offset(), SEEK_SET) == 0 &&
                          std::fread(magic, 4, 1, f) == 1 && sonvik_le::Read16(f, rate) &&
                          std::fread(&channels, 1, 1, f) == 1 && std::fread(&bits, 1, 1, f) == 1 &&
                          sonvik_le::Read32(f, length);
        const off_t after = read ? ftello(f) : -1;
        std::fclose(f);
        // Outside input: only what the frame geometry can describe is read.
        if (!read || !MagicOk(magic) || rate == 0 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) ||
            length > INT32_MAX || after < 0 || after > INT32_MAX)
            return false;
        info_ = CSonvikSampleInfo(rate, channels, bits);
        return Prepare(file, false, static_cast<int32_t>(after), static_cast<int32_t>(length));
    }
    // The header has 16 bits for the rate, so 65535 is the highest it can store.
    if (info.rate < 1 || info.rate > 65535 || info.channels < 1 || info.channels > 2 ||
        (info.bits != 8 && info.bits != 16))
        return false;
    info_ = info;
    level_ = level;
    FILE* f = plat::OpenStream(file.Name(), "ab");
    if (!f)
        return false;
    const uint8_t magic[4] = {'K', 'W', '1', 0x0A};
    const uint8_t format[2] = {static_cast<uint8_t>(info.channels), static_cast<uint8_t>(info.bits)};
    // Append mode: the header lands at the end of the file whatever the offset.
    bool ok = std::fwrite(magic, 4, 1, f) == 1 && sonvik_le::Write16(f, static_cast<uint32_t>(info.rate)) &&
              std::fwrite(format, 2, 1, f) == 1 && sonvik_le::Write32(f, 0);
    // The block file starts right after the header; Close later steps back from here to the
    // length, which is 0 until then.
    const off_t after = ok ? ftello(f) : -1;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || after < 0 || after > INT32_MAX)
        return false;
    return Prepare(file, true, static_cast<int32_t>(after), 0);
}

// Needs info_ set and the previous stream closed. Both lower streams must open; if either fails,
// both are closed and the buffers freed.
bool CSonvikMorvaneSoundStream::Prepare(const CSonvikFile& file, bool write, int32_t blockOffset, int32_t length)
{
    counter_ = 0;
    // At 16 bits, 11025 Hz still gets the 256-sample transform, while 11026 Hz gets 4096 samples
    // and the second layer.
    const int transform = info_.bits == 16 && info_.rate > kShortRate ? kLongTransform : kShortTransform;
    frameSamples_ = info_.bits == 8 ? kDeltaFrame : transform;
    residual_ = transform == kLongTransform;
    // 512 bytes hold one channel as 512 8-bit samples or as 256 16-bit ones. A long frame needs 2
    // * 4096 = 8192, so in stereo the buffer takes 16384.
    const int channelBytes = transform == kLongTransform ? 2 * kLongTransform : kDeltaFrame;
    packedMax_ = codec_.GetPackMaxBytes(transform, block_);
    if (residual_) {
        layer_.Reset(transform);
        decoded_.Reset(transform);
    }
    packed_ = _Sonvik_NewBytes(static_cast<size_t>(packedMax_));
    work_ = _Sonvik_NewBytes(static_cast<size_t>(channelBytes));
    delta_ = _Sonvik_NewBytes(static_cast<size_t>(channelBytes));
    inner_ = CSonvikFile(file.Name(), length, blockOffset);
    CSonvikStreamBase::Open(inner_, write);
    const bool ok = CBuffIOBase::Open(write, info_.channels * channelBytes) &&
                    zfile_.Open(inner_.Name(), write, blockOffset, kBlockSize);
    if (!ok) {
        CBuffIOBase::Close();
        zfile_.Close();
        FreeBuffers();
        return false;
    }
    // Set last, so that a stream that failed to open does not make Close write into its file.
    headerPending_ = write;
    return IsOpen();
}

void CSonvikMorvaneSoundStream::FreeBuffers()
{
    packed_.reset();
    work_.reset();
    delta_.reset();
    block_.Clear();
    layer_.Clear();
    decoded_.Clear();
}

// The order matters: the final frame goes through zfile_ and the work buffers, so these are closed
// and freed after it, and counter_ is final only then. headerPending_ is cleared before the header
// is touched, so a repeated or nested Close does not store the length twice.
void CSonvikMorvaneSoundStream::Close()
{
    // A writing stream codes its last, partial frame here.
    CBuffIOBase::Close();
    zfile_.Close();
    if (headerPending_) {
        headerPending_ = false;
        // The length is the last header field, 4 bytes before the block file. Append mode would
        // put it at the end of the file, hence r+b.
        if (FILE* f = plat::OpenStream(inner_.Name(), "r+b")) {
            if (fseeko(f, static_cast<off_t>(inner_.Offset()) - 4, SEEK_SET) == 0 && std::fflush(f) == 0)
                sonvik_le::Write32(f, static_cast<uint32_t>(counter_)) && std::fflush(f) == 0;
            std::fclose(f);
        }
    }
    FreeBuffers();
}

int CSonvikMorvaneSoundStream::GetDataLength() const
{
    return Reading() ? inner_.Length() : 0;
}

// info is filled even when the stream is closed; the result tells whether it is open.
bool CSonvikMorvaneSoundStream::GetSampleInfo(CSonvikSampleInfo& info) const
{
    info = info_;
    return IsOpen();
}

bool CSonvikMorvaneSoundStream::Flush()
{
    if (!IsOpen())
        return false;
    return CBuffIOBase::Reading() ? FlushRead() : FlushWrite();
}

// The prefix lets ReadBlock find the end of a block, as packed blocks vary in size with their form
// and peak count. The length must fit 16 bits.
bool CSonvikMorvaneSoundStream::WriteBlock(const uint8_t* bytes, int length)
{
    uint8_t size[2];
    sonvik_le::Put16(size, static_cast<uint32_t>(length));
    return zfile_.Stream(size, 2) == 2 && zfile_.Stream(const_cast<uint8_t*>(bytes), length) == length;
}

// Codes the buffered bytes as one frame, channel after channel, and pads a short one with zeros.
// An empty buffer writes nothing, which is what Close meets after a failed frame.
bool CSonvikMorvaneSoundStream::FlushWrite()
{
    const int valid = ValidSize();
    if (valid < 1)
        return true;
    const LevelCoding& coding = CodingOf(level_);
    const int channels = info_.channels;
    const uint8_t* frame = Buff();
    bool ok = true;
    int consumed = 0;
    if (info_.bits == 16) {
        // Whole samples per channel: 1023 bytes of 16-bit stereo give 255, which uses up 1020
        // bytes and leaves 3 at the front of the buffer.
        const int m = valid / 2 / channels;
        auto* samples = reinterpret_cast<short*>(work_.get());
        for (int c = 0; c < channels && ok; ++c) {
            for (int i = 0; i < frameSamples_; ++i)
                samples[i] = i < m ? static_cast<short>(sonvik_le::U16(frame + 2 * (i * channels + c))) : 0;
            // Goes in as the room in packed_ and is then used as the size of the packed block.
            int length = packedMax_;
            ok = codec_.Inverse(frameSamples_, samples, packed_.get(), length, block_, coding.codec) &&
                 WriteBlock(packed_.get(), length);
            if (!ok || !residual_)
                continue;
            // The second layer codes what the first lost, as a reader will decode it.
            decoded_.Unpack(packed_.get(), length);
            decoded_.DoDediscrete();
            int32_t *re, *im, *decodedRe, *decodedIm, *layerRe, *layerIm;
            block_.GetSpectrum(re, im);
            decoded_.GetSpectrum(decodedRe, decodedIm);
            layer_.GetSpectrum(layerRe, layerIm);
            for (int h = 0; h < frameSamples_; ++h) {
                // Unsigned arithmetic wraps instead of overflowing, and the reader's unsigned
                // addition wraps back the same way.
                layerRe[h] = static_cast<int32_t>(static_cast<uint32_t>(re[h]) - static_cast<uint32_t>(decodedRe[h]));
                layerIm[h] = static_cast<int32_t>(static_cast<uint32_t>(im[h]) - static_cast<uint32_t>(decodedIm[h]));
            }
            layer_.DoDiscrete(CDiscreteFourier::kLevel3);
            length = packedMax_;
            // Pack does not change length, so the size to write comes from GetPackedLength.
            ok = layer_.Pack(packed_.get(), length) && WriteBlock(packed_.get(), layer_.GetPackedLength());
        }
        consumed = m * channels * 2;
    } else {
        const int m = valid / channels;
        uint8_t* samples = work_.get();
        for (int c = 0; c < channels && ok; ++c) {
            // Taking off 128 centres the samples on 0, which makes the zero padding silent. 144
            // becomes 16; 100 becomes 228, which the reader's + 128 wraps back to 100.
            for (int i = 0; i < kDeltaFrame; ++i)
                samples[i] = i < m ? static_cast<uint8_t>(frame[i * channels + c] - 128) : 0;
            ok = Sonvik_DeltaPack(delta_.get(), kDeltaFrame, samples, kDeltaFrame, coding.deltaBits) == kDeltaFrame &&
                 zfile_.Stream(delta_.get(), kDeltaFrame) == kDeltaFrame;
        }
        consumed = m * channels;
    }
    const int rest = valid - consumed;
    std::memmove(Buff(), Buff() + consumed, static_cast<size_t>(rest));
    counter_ += consumed;
    SetPos(0);
    SetValidSize(rest);
    if (ok)
        return true;
    // The frame is lost; dropping the tail keeps Close from coding it again.
    SetValidSize(0);
    Close();
    return false;
}

// Leaves the rebuilt spectrum in block. The stored length is checked against packedMax_ before the
// read, because packed_ has just that many bytes.
bool CSonvikMorvaneSoundStream::ReadBlock(CDiscreteFourier::CTransformData& block)
{
    uint8_t size[2];
    if (zfile_.Stream(size, 2) != 2)
        return false;
    const int length = sonvik_le::U16(size);
    if (length > packedMax_ || zfile_.Stream(packed_.get(), length) != length || !block.Unpack(packed_.get(), length))
        return false;
    block.DoDediscrete();
    return true;
}

// Decodes one whole frame into the buffer. The end of the data and a failed read both close the
// stream and return false.
bool CSonvikMorvaneSoundStream::FlushRead()
{
    if (counter_ >= inner_.Length()) {
        Close();
        return false;
    }
    const int channels = info_.channels;
    uint8_t* frame = Buff();
    bool ok = true;
    if (info_.bits == 16) {
        auto* samples = reinterpret_cast<short*>(work_.get());
        for (int c = 0; c < channels && ok; ++c) {
            // Both layers of a channel lie together in the file, so the second is read before the
            // next channel begins.
            ok = ReadBlock(block_) && (!residual_ || ReadBlock(layer_));
            if (!ok)
                break;
            if (residual_) {
                int32_t *re, *im, *layerRe, *layerIm;
                block_.GetSpectrum(re, im);
                layer_.GetSpectrum(layerRe, layerIm);
                for (int h = 0; h < frameSamples_; ++h) {
                    re[h] = static_cast<int32_t>(static_cast<uint32_t>(re[h]) + static_cast<uint32_t>(layerRe[h]));
                    im[h] = static_cast<int32_t>(static_cast<uint32_t>(im[h]) + static_cast<uint32_t>(layerIm[h]));
                }
            }
            // The layers were added as spectra, so a single transform gives the samples of both.
            codec_.Transform(frameSamples_, samples, block_);
            for (int i = 0; i < frameSamples_; ++i)
                sonvik_le::Put16(frame + 2 * (i * channels + c), static_cast<uint16_t>(samples[i]));
        }
    } else {
        uint8_t* samples = work_.get();
        for (int c = 0; c < channels && ok; ++c) {
            ok = zfile_.Stream(delta_.get(), kDeltaFrame) == kDeltaFrame &&
                 Sonvik_DeltaUnpack(samples, kDeltaFrame, delta_.get(), kDeltaFrame) == kDeltaFrame;
            for (int i = 0; ok && i < kDeltaFrame; ++i)
                frame[i * channels + c] = static_cast<uint8_t>(samples[i] + 128);
        }
    }
    if (!ok) {
        // The buffer is emptied before closing, so a partly decoded frame is not handed out.
        SetValidSize(0);
        SetPos(0);
        Close();
        return false;
    }
    const int64_t left = inner_.Length() - counter_;
    // Cuts the padding of the last frame: 1300 bytes of 8-bit mono arrive as 512, 512 and 276.
    const int bytes = static_cast<int>(std::min<int64_t>(Size(), left));
    counter_ += bytes;
    SetValidSize(bytes);
    SetPos(0);
    return true;
}
