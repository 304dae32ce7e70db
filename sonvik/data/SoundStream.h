#pragma once

#include "sonvik/data/MorvaneSoundStream.h"
#include "sonvik/data/SoundStreams.h"

// Reads a sound in either of the library's formats: KW1 first, then WAVE;
// every call then goes to the stream that opened.
class CSonvikSoundStream : public CSonvikStreamBase {
public:
    CSonvikSoundStream() = default;
    ~CSonvikSoundStream() override { CSonvikSoundStream::Close(); }

    using CSonvikStreamBase::Open;
    // Reads only; info does not change what is read: both formats carry their own.
    virtual bool Open(const CSonvikFile& file, const CSonvikSampleInfo& info);
    int GetDataLength() const override { return active_ ? active_->GetDataLength() : 0; }
    void Close() override;
    bool IsOpen() const override { return active_ && active_->IsOpen(); }
    int Stream(void* data, int n) override { return IsOpen() ? active_->Stream(data, n) : 0; }
    bool GetSampleInfo(CSonvikSampleInfo& info) const override { return IsOpen() && active_->GetSampleInfo(info); }

private:
    CSonvikMorvaneSoundStream kw1_;
    CSonvikPCMWAVStream wav_;
    CSonvikStreamBase* active_ = nullptr;
};
