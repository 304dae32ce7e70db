#pragma once
#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Locks.h"
#include "sonvik/device/DirectMusic.h"
#include "sonvik/device/Sound3D.h"
#include "sonvik/playables/Playable.h"

// A MIDI file played on a performance of its own on a MIDI port, with the
// instrument collections its caller names. With 3D or EAX wanted, the
// performance renders into a buffer of the port that the song places in 3D.
class CSonvikMIDISong : public CSonvikPlayable, public CSonvikSound3D {
public:
    CSonvikMIDISong();
    ~CSonvikMIDISong() override;
    CSonvikMIDISong(const CSonvikMIDISong&) = delete;
    CSonvikMIDISong& operator=(const CSonvikMIDISong&) = delete;

    bool Create(const CSonvikFile& file, const CLista<CSonvikFile>& dls, const CLista<void*>& blocks,
                const CLista<long>& sizes, int device);
    bool Create(const CSonvikFile& file, const CSonvikFile& dls, int device);
    bool Created();
    void Destroy();

    bool UsingHardware() override;
    bool Loopable() override { return true; }
    bool Play(bool loop) override;
    bool IsPlaying() override;
    void Stop() override;
    void SetVol(int volume) override;
    int GetVol() override { return volume_; }

    void SetReverb(bool on) { reverb_ = on; }
    bool GetReverb() const { return reverb_; }
    void SetReverbParams(const _Sonvik_TReverbParams& params) { reverbParams_ = params; }
    _Sonvik_TReverbParams GetReverbParams() const { return reverbParams_; }

    // Music time: 768 a quarter note.
    long GetCurrentPosition();
    void SetCurrentPosition(long musicTime);

    // What the song holds, for tests.
    int Device() const { return device_; }
    const SonvikPerformance& Performance() const { return performance_; }
    const SonvikSegment& Segment() const { return segment_; }
    const SonvikBuffer& PortBuffer() const { return portBuffer_; }
    // Performance attempts made by the last Create.
    int Attempts() const { return attempts_; }

private:
    bool Attempt(SonvikBuffer* buffer, bool hardware);

    CMvMutex lock_;
    SonvikPerformance performance_;
    SonvikSegment segment_;
    bool started_ = false;   // the segment state of the last start
    SonvikBuffer portBuffer_;
    int device_ = -1;
    int volume_ = 100;
    _Sonvik_TReverbParams reverbParams_;
    bool reverb_ = false;
    int attempts_ = 0;
};
