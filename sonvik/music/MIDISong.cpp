/*
 * Turns a MIDI file into a DirectMusic performance and segment, and plays the one through the
 * other. Create drops any earlier song, makes the performance (straight on the port, or into a
 * port buffer when 3D or EAX is wanted), then loads the segment, and destroys both again if either
 * is missing. Playing, stopping and volume do nothing until Created finds the pair. Calls that
 * start, stop or query the pair hold lock_.
 */
#include "sonvik/music/MIDISong.h"

#include <algorithm>

#include "sonvik/device/Hold.h"

CSonvikMIDISong::CSonvikMIDISong() = default;

CSonvikMIDISong::~CSonvikMIDISong()
{
    Stop();
    Destroy();
}

// Without a buffer the performance goes straight to the port, and the hardware argument plays no
// part.
bool CSonvikMIDISong::Attempt(SonvikBuffer* buffer, bool hardware)
{
    ++attempts_;
    const _Sonvik_TReverbParams* reverb = reverb_ ? &reverbParams_ : nullptr;
    if (!buffer)
        return _Sonvik_CreateDirectMusicPerformance(performance_, device_, nullptr, true, false, false, 1, reverb);
    return _Sonvik_CreateDirectMusicPerformance(performance_, device_, buffer, true, hardware, Require3D(),
                                                Algorithm3D(), reverb);
}

bool CSonvikMIDISong::Create(const CSonvikFile& file, const CLista<CSonvikFile>& dls, const CLista<void*>& blocks,
                             const CLista<long>& sizes, int device)
{
    Stop();
    Destroy();
    attempts_ = 0;
    device_ = device;
    if (!Require3D() && !UsingEAX()) {
        Attempt(nullptr, false);
    } else {
        bool made = false;
        if (HardwareWish())
            made = Attempt(&portBuffer_, true) || Attempt(&portBuffer_, false);
        if (!made)
            made = Attempt(&portBuffer_, false);
        if (made && portBuffer_)
            SetDS3DB(portBuffer_, nullptr, Require3D());
    }
    if (performance_)
        _Sonvik_LoadMIDIFile(segment_, performance_, file, dls, blocks, sizes);
    device_ = device;
    if (performance_ && segment_)
        return true;
    Destroy();
    return false;
}

bool CSonvikMIDISong::Create(const CSonvikFile& file, const CSonvikFile& dls, int device)
{
    CLista<CSonvikFile> files;
    files.Add(dls);
    return Create(file, files, CLista<void*>(), CLista<long>(), device);
}

bool CSonvikMIDISong::Created() { return performance_ && segment_; }

void CSonvikMIDISong::Destroy()
{
    Stop();
    CSonvikHold hold(lock_);
    started_ = false;
    performance_.reset();
    segment_.reset();
    portBuffer_.reset();
    ReleaseDS3DB();
    device_ = -1;
}

bool CSonvikMIDISong::UsingHardware()
{
    if (portBuffer_)
        return _Sonvik_DSB_UsingHardware(portBuffer_);
    return _Sonvik_MIDI_IsHardware(device_);
}

bool CSonvikMIDISong::Play(bool loop)
{
    if (!Created())
        return false;
    Stop();
    {
        CSonvikHold hold(lock_);
        started_ = false;
        // This value of all ones is the mark for looping that SetCurrentPosition reads back, so
        // the two must stay the same.
        segment_->SetRepeats(loop ? 0xFFFFFFFFu : 0);
        started_ = performance_->PlaySegment(segment_);
    }
    return IsPlaying();
}

bool CSonvikMIDISong::IsPlaying()
{
    if (!Created())
        return false;
    CSonvikHold hold(lock_);
    return performance_->IsPlaying(segment_.get());
}

void CSonvikMIDISong::Stop()
{
    if (!Created())
        return;
    CSonvikHold hold(lock_);
    performance_->Stop();
}

void CSonvikMIDISong::SetVol(int volume)
{
    volume_ = std::clamp(volume, 0, 100);
    if (Created())
        performance_->SetMasterVolume(_Sonvik_DSVolume(volume_));
}

long CSonvikMIDISong::GetCurrentPosition()
{
    CSonvikHold hold(lock_);
    // Stop leaves started_ set, so a stopped song still asks the performance for its position;
    // only a song not yet started, or destroyed, gives 0.
    if (!started_ || !performance_)
        return 0;
    return static_cast<long>(performance_->Seek());
}

void CSonvikMIDISong::SetCurrentPosition(long musicTime)
{
    if (!segment_)
        return;
    // A playing song is moved by a restart: the loop setting is read first, the start point is
    // changed while stopped, and Play takes up again from there.
    if (IsPlaying()) {
        uint32_t repeats = 0;
        {
            CSonvikHold hold(lock_);
            repeats = segment_->Repeats();
        }
        Stop();
        {
            CSonvikHold hold(lock_);
            segment_->SetStartPoint(musicTime);
        }
        Play(repeats == 0xFFFFFFFFu);
        return;
    }
    CSonvikHold hold(lock_);
    segment_->SetStartPoint(musicTime);
}
