#pragma once
#include <cstdint>
#include <cstdio>

#include "platform/Riff.h"
#include "sonvik/data/BuffIOBase.h"
#include "sonvik/data/SonvikFile.h"

// A sound stream delivers the PCM bytes of one sound in order, in pieces of
// any size, with its sample format and data length; it can also write one.
// Every stream is closed after construction; a reading stream that reaches
// the end of its data closes itself. Opening first closes a stream still open.
class CSonvikStreamBase {
public:
    CSonvikStreamBase() = default;
    virtual ~CSonvikStreamBase() = default;
    CSonvikStreamBase(const CSonvikStreamBase&) = delete;
    CSonvikStreamBase& operator=(const CSonvikStreamBase&) = delete;

    // Records the file and the direction; opens nothing.
    virtual bool Open(const CSonvikFile& file, bool write);
    virtual bool Reading() const { return reading_; }
    // Reading: the length of the file reference; writing: 0.
    virtual int GetDataLength() const;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual int Stream(void* data, int n) = 0;
    virtual bool GetSampleInfo(CSonvikSampleInfo& info) const = 0;

protected:
    const CSonvikFile& File() const { return file_; }

private:
    CSonvikFile file_;
    bool reading_ = false;
};

// Headerless PCM bytes: a whole file or a slice of a pack. Writing appends,
// so the slice offset of a written file must be its current end.
class CSonvikRAWStream : public CSonvikStreamBase, public CBuffIOBase {
public:
    static constexpr int kBufferSize = 16384;
    static constexpr int kReadCacheSize = 32767;

    CSonvikRAWStream() = default;
    ~CSonvikRAWStream() override { CSonvikRAWStream::Close(); }

    using CSonvikStreamBase::Open;
    using CSonvikStreamBase::Reading;
    virtual bool Open(const CSonvikFile& file, bool write, const CSonvikSampleInfo& info);
    void Close() override;
    bool IsOpen() const override { return CBuffIOBase::IsOpen() && file_ != nullptr; }
    int Stream(void* data, int n) override { return CBuffIOBase::Stream(data, n); }
    bool GetSampleInfo(CSonvikSampleInfo& info) const override;

private:
    bool Flush() override;

    FILE* file_ = nullptr;
    int32_t remaining_ = 0; // reading: bytes of the slice not yet buffered; writing: bytes written
    CSonvikSampleInfo info_;
    char readCache_[kReadCacheSize];
};

// A RIFF WAVE file of PCM data: 8 or 16 bits, 1 or 2 channels. The header is
// parsed at opening; the sample bytes then go through the raw stream.
class CSonvikPCMWAVStream : public CSonvikRAWStream {
public:
    CSonvikPCMWAVStream() = default;
    ~CSonvikPCMWAVStream() override { CSonvikPCMWAVStream::Close(); }

    using CSonvikRAWStream::Open;
    // Reading takes the format from the file; writing writes it from info.
    bool Open(const CSonvikFile& file, bool write, const CSonvikSampleInfo& info) override;
    // A written file gets its chunk sizes here.
    void Close() override;
    int Stream(void* data, int n) override;

private:
    bool OpenRead(const CSonvikFile& file);
    bool OpenWrite(const CSonvikFile& file, const CSonvikSampleInfo& info);

    plat::RiffChunk riff_;
    plat::RiffChunk data_;
    int64_t byteCount_ = 0;
    CSonvikFile written_; // offset: the first sample byte
    bool sizesPending_ = false;
};
