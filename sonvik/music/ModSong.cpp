// The song's life, its public playback operations and its two threads.
#include "sonvik/music/ModSong.h"

#include <algorithm>
#include <cstring>

#include "platform/Time.h"
#include "sonvik/device/Hold.h"

CSonvikMODSong::CSonvikMODSong()
    : streamThread_(kStreamPeriodMs, [this] { StreamPass(); }), fadeThread_(kFadePeriodMs, [this] { FadePass(); }),
      work_(kPartFrames * 2, 0)
{
    VolumeRow(0);   // the first song builds the shared table
}

// Playback is marked over first, and the hold ends before the threads are stopped, because
// StreamPass and FadePass take lock_ themselves. Destroy comes last, after both threads have been
// told to stop.
CSonvikMODSong::~CSonvikMODSong()
{
    {
        CSonvikHold hold(lock_);
        playing_ = false;
    }
    streamThread_.Stop();
    fadeThread_.Stop();
    Destroy();
}

void CSonvikMODSong::Destroy()
{
    CSonvikHold hold(lock_);
    DestroyLocked();
}

// The caller holds lock_. The channels let go of their data pointers before sample memory is
// freed, and the reset buffer_ makes later thread passes return early.
void CSonvikMODSong::DestroyLocked()
{
    for (TModChannel& c : channels_)
        c.data = nullptr;
    xmSamples_.clear();
    xmPatterns_.clear();
    image_.reset();
    imageSize_ = 0;
    instruments_.clear();
    patterns_.clear();
    orders_ = nullptr;
    orderCount_ = 0;
    playing_ = false;
    loaded_ = false;
    ReleaseDS3DB();
    if (buffer_)
        buffer_->Stop();
    buffer_.reset();
}

bool CSonvikMODSong::Created()
{
    CSonvikHold hold(lock_);
    return buffer_ && loaded_;
}

bool CSonvikMODSong::UsingHardware()
{
    CSonvikHold hold(lock_);
    return buffer_ && _Sonvik_DSB_UsingHardware(buffer_);
}

bool CSonvikMODSong::Play(bool loop)
{
    CSonvikHold hold(lock_);
    if (!buffer_ || !loaded_)
        return false;
    StartOfPlay();
    tickMixed_ = 0;
    std::fill(work_.begin(), work_.end(), 0);
    // With primed_ false the next StreamPass skips its cursor test and its copy and only mixes the
    // first part.
    primed_ = false;
    nextPart_ = 0;
    loop_ = loop;
    playing_ = true;
    _Sonvik_PlayDirectSoundBuffer(buffer_, true, HardwareWish());
    // A buffer that did not start leaves the song stopped, and the caller gets false.
    if (!_Sonvik_DirectSoundBufferIsPlaying(buffer_))
        playing_ = false;
    return playing_;
}

bool CSonvikMODSong::IsPlaying()
{
    CSonvikHold hold(lock_);
    return playing_;
}

void CSonvikMODSong::Stop()
{
    CSonvikHold hold(lock_);
    if (!buffer_)
        return;
    playing_ = false;
    buffer_->Stop();
}

void CSonvikMODSong::SetVol(int volume)
{
    CSonvikHold hold(lock_);
    // Current, start and target move together, which also ends a fade under way: Between then
    // gives the same value whatever the time. volChanged_ is needed because FadePass would
    // otherwise see nothing to do.
    leftVol_ = leftStart_ = leftTarget_ = static_cast<uint8_t>(volume);
    rightVol_ = rightStart_ = rightTarget_ = static_cast<uint8_t>(volume);
    volChanged_ = true;
}

int CSonvikMODSong::GetVol()
{
    CSonvikHold hold(lock_);
    return (leftVol_ + rightVol_) / 2;
}

bool CSonvikMODSong::ToVol(uint16_t volume, uint32_t ms) { return ToVol(volume, volume, ms); }

bool CSonvikMODSong::ToVol(uint16_t left, uint16_t right, uint32_t ms)
{
    CSonvikHold hold(lock_);
    // The fade starts from the volume reached so far, so replacing one midway makes no jump: at 60
    // on the way from 100 to 0, a new target of 80 climbs from 60.
    leftStart_ = leftVol_;
    rightStart_ = rightVol_;
    leftTarget_ = static_cast<uint8_t>(left);
    rightTarget_ = static_cast<uint8_t>(right);
    volStartMs_ = plat::TimeGetTime();
    volDurationMs_ = ms;
    return true;
}

bool CSonvikMODSong::ToFreqScale(uint16_t percent, uint32_t ms)
{
    CSonvikHold hold(lock_);
    freqStart_ = freqScale_;
    freqTarget_ = percent;
    freqStartMs_ = plat::TimeGetTime();
    freqDurationMs_ = ms;
    return true;
}

bool CSonvikMODSong::SetLeftVol(uint16_t volume)
{
    CSonvikHold hold(lock_);
    leftVol_ = leftStart_ = leftTarget_ = static_cast<uint8_t>(volume);
    volChanged_ = true;
    return true;
}

bool CSonvikMODSong::SetRightVol(uint16_t volume)
{
    CSonvikHold hold(lock_);
    rightVol_ = rightStart_ = rightTarget_ = static_cast<uint8_t>(volume);
    volChanged_ = true;
    return true;
}

bool CSonvikMODSong::SetFreqScale(uint16_t percent)
{
    CSonvikHold hold(lock_);
    freqScale_ = freqStart_ = freqTarget_ = percent;
    freqChanged_ = true;
    return true;
}

bool CSonvikMODSong::ToVolFinished()
{
    CSonvikHold hold(lock_);
    // The current volumes follow a fade only when FadePass runs, so the answer can lag behind the
    // end of the time span.
    return leftVol_ == leftTarget_ && rightVol_ == rightTarget_;
}

bool CSonvikMODSong::ToFreqScaleFinished()
{
    CSonvikHold hold(lock_);
    return freqScale_ == freqTarget_;
}

void CSonvikMODSong::StreamPass()
{
    CSonvikHold hold(lock_);
    if (!buffer_)
        return;
    if (!playing_) {
        buffer_->Stop();
        return;
    }
    if (ended_)
        playing_ = false;
    const uint32_t partBytes = kPartFrames * 4;
    const uint32_t cursor = buffer_->PlayCursor();
    uint32_t q = nextPart_;
    const uint32_t p = q == 0 ? 3 : q - 1;
    // Part q is overwritten only while the cursor is in the part before it. With q 2, p is 1 and
    // the cursor must lie in bytes 44100 to 88199; with q 0, p wraps to 3.
    if (primed_ && !(cursor >= p * partBytes && cursor < (p + 1) * partBytes))
        return;
    if (primed_) {
        uint8_t* first = nullptr;
        uint8_t* second = nullptr;
        uint32_t firstBytes = 0;
        uint32_t secondBytes = 0;
        if (buffer_->Lock(q * partBytes, partBytes, first, firstBytes, second, secondBytes) && first) {
            // work_ holds the part mixed by an earlier pass, so it must be copied out before
            // TrackerLocked fills it again below.
            std::memcpy(first, work_.data(), std::min(firstBytes, partBytes));
            if (firstCopy_)
                buffer_->SetPlayCursor(0);
            buffer_->Unlock(first, firstBytes, second, secondBytes);
        }
    }
    if (ended_) {
        buffer_->Stop();
        return;
    }
    TrackerLocked();
    firstCopy_ = false;
    // The first pass after Play leaves part 0 as the next to be written; later ones step round 1,
    // 2, 3, 0.
    if (!primed_) {
        q = 0;
        firstCopy_ = true;
    } else {
        q = (q + 1) % 4;
    }
    primed_ = true;
    nextPart_ = q;
}

namespace {

// Where a timed change stands after e of d milliseconds (d 0: at its end).
int Between(int start, int target, uint32_t elapsed, uint32_t duration)
{
    if (duration == 0)
        return target;
    // Clamping e holds a finished change at its target. The signed 64-bit product keeps falling
    // fades right: from 100 to 40, at 250 of 1000 ms, gives 100 - 15000 / 1000 = 85.
    const uint32_t e = std::min(elapsed, duration);
    return start + static_cast<int>((static_cast<int64_t>(target - start) * e) / duration);
}

} // namespace

void CSonvikMODSong::FadePass()
{
    CSonvikHold hold(lock_);
    if (!buffer_)
        return;
    const uint32_t now = plat::TimeGetTime();
    if (leftVol_ != leftTarget_ || rightVol_ != rightTarget_ || volChanged_) {
        volChanged_ = false;
        // Unsigned subtraction gives the right elapsed time even when the millisecond clock wraps
        // past zero.
        leftVol_ = static_cast<uint8_t>(Between(leftStart_, leftTarget_, now - volStartMs_, volDurationMs_));
        rightVol_ = static_cast<uint8_t>(Between(rightStart_, rightTarget_, now - volStartMs_, volDurationMs_));
        const int larger = std::max(leftVol_, rightVol_);
        const int smaller = std::min(leftVol_, rightVol_);
        int pan = 0;
        if (leftVol_ != rightVol_) {
            // The louder side sets the buffer's volume and the pan carries the difference: left 80
            // and right 40 give volume 80 and r 50. Sides that differ cannot both be 0, so larger
            // is at least 1 here.
            const int r = 100 * smaller / larger;
            pan = leftVol_ > rightVol_ ? _Sonvik_DSVolume(r) : -_Sonvik_DSVolume(r);
        }
        buffer_->SetVolume(_Sonvik_DSVolume(larger));
        buffer_->SetPan(pan);
    }
    if (freqScale_ != freqTarget_ || freqChanged_) {
        freqChanged_ = false;
        freqScale_ = static_cast<uint16_t>(Between(freqStart_, freqTarget_, now - freqStartMs_, freqDurationMs_));
        // 150 percent gives 150 * 44100 / 100 = 66150 Hz. Even the largest uint16_t percentage
        // keeps the product within 32 bits.
        buffer_->SetFrequency(static_cast<uint32_t>(freqScale_) * kOutputRate / 100);
    }
}
