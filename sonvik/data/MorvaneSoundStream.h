#pragma once
#include <cstdint>
#include <memory>

#include "sonvik/data/DiscreteFourier.h"
#include "sonvik/data/SoundStreams.h"
#include "sonvik/data/ZCompress.h"

// The library's compressed sound format, KW1. Layout (little-endian):
//   'K' 'W' '1' 0x0A (a reader also takes 'k' and 'w'), u16 rate,
//   u8 channels (1, 2), u8 bits (8, 16), u32 PCM data length (0 until the
//   writer closes), then a block file with block size 4096.
// The block file's bytes are frames, each one fixed-size piece of every
// channel in channel order:
//   8 bits: 512 delta codes of the samples taken as unsigned minus 128;
//   16 bits up to 11025 Hz: u16 length and a packed 256-sample transform block;
//   16 bits above: the same for 4096 samples, then a second length and block,
//   the residual of the first layer.
// The last frame is padded with silence; the data length says where the sound ends.
class CSonvikMorvaneSoundStream : public CSonvikStreamBase, public CBuffIOBase {
public:
    enum TCompressLevel : int { kLevel0 = 0, kLevel1 = 1, kLevel2 = 2, kLevel3 = 3 };

    static constexpr int kBlockSize = 4096;
    static constexpr int kHeaderBytes = 12;

    CSonvikMorvaneSoundStream() = default;
    ~CSonvikMorvaneSoundStream() override { CSonvikMorvaneSoundStream::Close(); }

    using CSonvikStreamBase::Open;
    using CSonvikStreamBase::Reading;
    // Reading ignores info and level. Writing appends a new stream at the end
    // of the file and refuses what the header cannot describe.
    bool Open(const CSonvikFile& file, bool write, const CSonvikSampleInfo& info, TCompressLevel level);
    // A written stream gets its data length stored in its header.
    void Close() override;
    bool IsOpen() const override { return zfile_.IsOpen() && CBuffIOBase::IsOpen(); }
    int GetDataLength() const override;
    int Stream(void* data, int n) override { return CBuffIOBase::Stream(data, n); }
    bool GetSampleInfo(CSonvikSampleInfo& info) const override;

private:
    struct Geometry;

    bool Flush() override;
    bool FlushWrite();
    bool FlushRead();
    bool Prepare(const CSonvikFile& file, bool write, int32_t blockOffset, int32_t length);
    bool WriteBlock(const uint8_t* bytes, int length);
    bool ReadBlock(CDiscreteFourier::CTransformData& block);
    void FreeBuffers();

    CSonvikFile inner_; // offset: the block file; length: the PCM data length
    CSonvikSampleInfo info_;
    TCompressLevel level_ = kLevel1;
    int64_t counter_ = 0;
    bool headerPending_ = false;
    int frameSamples_ = 0; // per channel
    bool residual_ = false;
    CZCompress zfile_;
    CDiscreteFourier codec_;
    CDiscreteFourier::CTransformData block_;
    CDiscreteFourier::CTransformData layer_;  // the second layer's block
    CDiscreteFourier::CTransformData decoded_; // writing: the first layer as a reader sees it
    int packedMax_ = 0;
    std::unique_ptr<uint8_t[]> packed_;
    std::unique_ptr<uint8_t[]> work_;
    std::unique_ptr<uint8_t[]> delta_;
};
