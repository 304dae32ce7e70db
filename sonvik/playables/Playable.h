#pragma once

#include "sonvik/device/Sound3D.h"

// What every playable sound offers: wave sounds, streamed sounds, wave boxes,
// disk wave sounds and the songs. Volumes are percentages 0..100.
class CSonvikPlayable {
public:
    virtual ~CSonvikPlayable() = default;
    // Whether the next buffer made may be mixed in hardware.
    virtual void UseHardware(bool use) { hardware_ = use; }
    // The wish here; buffer-backed sounds answer where their buffer lives.
    virtual bool UsingHardware() { return hardware_; }
    virtual bool Loopable() = 0;
    virtual bool Play(bool loop) = 0;
    virtual bool IsPlaying() = 0;
    virtual void Stop() = 0;
    virtual void SetVol(int volume) = 0;
    virtual int GetVol() = 0;

protected:
    bool HardwareWish() const { return hardware_; }

private:
    bool hardware_ = true;
};

// The buffer of a playable, with its 3D wishes: with the hardware wish first
// static in hardware, then static alone; then (also without the wish)
// neither. False, with no buffer, when none can be made.
bool _Sonvik_CreatePlayableBuffer(SonvikBuffer& out, int frames, const CSonvikSampleInfo& format, bool hardwareWish,
                                  const CSonvikSound3D& control);
