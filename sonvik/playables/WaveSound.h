#pragma once
#include <memory>

#include "sonvik/device/Sound3D.h"
#include "sonvik/playables/Playable.h"

class CSonvikWaveBox;

// A whole sound in one buffer, read from a KW1 or WAVE file, or sharing
// another wave sound's samples through a duplicate buffer. No lock of its
// own: a caller using one from several threads serialises the calls.
class CSonvikWaveSound : public CSonvikPlayable, public CSonvikSound3D {
public:
    CSonvikWaveSound() = default;
    CSonvikWaveSound(const CSonvikWaveSound& other) : CSonvikPlayable(), CSonvikSound3D() { CreateShared(other); }
    CSonvikWaveSound& operator=(const CSonvikWaveSound&) = delete;
    ~CSonvikWaveSound() override { Destroy(); }

    bool Create(const CSonvikFile& file, const CSonvikSampleInfo& format);
    bool CreateShared(const CSonvikWaveSound& other);
    void Destroy();
    long GetBufferBytes();
    long GetCurrentPosition();
    void SetCurrentPosition(long position);

    bool UsingHardware() override { return _Sonvik_DSB_UsingHardware(buffer_); }
    bool Loopable() override { return true; }
    bool Play(bool loop) override;
    bool IsPlaying() override { return _Sonvik_DirectSoundBufferIsPlaying(buffer_); }
    void Stop() override;
    void SetVol(int volume) override;
    // A sound never created reports the volume a created one starts with.
    int GetVol() override { return volume_; }

    const SonvikBuffer& Buffer() const { return buffer_; }

private:
    bool Load(const CSonvikFile& file, const CSonvikSampleInfo& format);

    SonvikBuffer buffer_;
    int volume_ = 100;
};

// One sound file played from disk through a wave box of its own (sound 1,
// list 1).
class CSonvikDiskWaveSound : public CSonvikPlayable, public CSonvikSound3D {
public:
    CSonvikDiskWaveSound();
    ~CSonvikDiskWaveSound() override;
    CSonvikDiskWaveSound(const CSonvikDiskWaveSound&) = delete;
    CSonvikDiskWaveSound& operator=(const CSonvikDiskWaveSound&) = delete;

    bool Create(const CSonvikFile& file, const CSonvikSampleInfo& format);
    // Waiting returns when the sound has been read whole; a looping play is
    // never waited for, since it never ends.
    bool Play(bool loop, bool wait);

    bool Loopable() override { return true; }
    bool Play(bool loop) override { return Play(loop, false); }
    bool IsPlaying() override;
    void Stop() override;
    void SetVol(int volume) override;
    int GetVol() override;

    CSonvikWaveBox* Box() { return box_.get(); }

private:
    std::unique_ptr<CSonvikWaveBox> box_;
};
