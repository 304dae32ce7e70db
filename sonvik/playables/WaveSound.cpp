/*
 * Plays a sound file in two ways. The first class reads the whole file into a buffer of its own,
 * through Load, and can then be duplicated by CreateShared. The second keeps a private wave box
 * holding one sound and one play list, and forwards its calls there, so the file is read from disk
 * while it plays. Both must be created before Play can succeed, and both tie their buffer to the
 * 3D side, which has to let go before the buffer does.
 */
#include "sonvik/playables/WaveSound.h"

#include <algorithm>

#include "platform/Time.h"
#include "sonvik/data/OutOfMemory.h"
#include "sonvik/data/SoundStream.h"
#include "sonvik/playables/WaveBox.h"

// --- Wave sound ---------------------------------------------------------------------

bool CSonvikWaveSound::Load(const CSonvikFile& file, const CSonvikSampleInfo& format)
{
    CSonvikSoundStream stream;
    if (!stream.Open(file, format) || !stream.IsOpen())
        return false;
    CSonvikSampleInfo info;
    // At least one channel and 8 bits keep align above zero for the division below.
    if (!stream.GetSampleInfo(info) || info.channels < 1 || info.bits < 8)
        return false;
    const int length = stream.GetDataLength();
    const int align = info.channels * (info.bits / 8);
    // Rounds down: 10001 bytes of 16-bit stereo, with an align of 4, give 2500 frames and 10000
    // bytes. A file shorter than one frame is refused.
    const int frames = length / align;
    if (frames < 1 || !_Sonvik_CreatePlayableBuffer(buffer_, frames, info, HardwareWish(), *this))
        return false;
    // Whole frames only: a trailing part of a frame has no place in the buffer.
    const uint32_t bytes = static_cast<uint32_t>(frames * align);
    uint8_t *first, *second;
    uint32_t firstBytes, secondBytes;
    if (!buffer_->Lock(0, bytes, first, firstBytes, second, secondBytes) || !first)
        return false;
    uint32_t got = 0;
    if (stream.IsOpen())
        got = static_cast<uint32_t>(std::max(0, stream.Stream(first, static_cast<int>(firstBytes))));
    // The data must fill the buffer from a single region. A short read or a split lock fails the
    // load, so a partly filled buffer is not kept.
    const bool whole = got == bytes && firstBytes == bytes;
    // Unlock runs on failure too, with zero bytes written, so the buffer does not stay locked.
    if (!buffer_->Unlock(first, whole ? firstBytes : 0, second, 0) || !whole)
        return false;
    buffer_->SetFrequency(static_cast<uint32_t>(info.rate));
    SetVol(100);
    return true;
}

bool CSonvikWaveSound::Create(const CSonvikFile& file, const CSonvikSampleInfo& format)
{
    // The old sound goes first, so a failed Create leaves the object empty rather than with its
    // former sound.
    Destroy();
    if (!Load(file, format)) {
        // Load can fail after it has made the buffer; this drops it.
        Destroy();
        return false;
    }
    SetDS3DB(buffer_, nullptr, Require3D());
    return true;
}

bool CSonvikWaveSound::CreateShared(const CSonvikWaveSound& other)
{
    Destroy();
    SonvikDevice device;
    if (!other.buffer_ || !Sonvik_Ready() || !_Sonvik_GetDirectSound(device) || !device)
        return buffer_ != nullptr;
    buffer_ = device->Duplicate(*other.buffer_);
    if (!buffer_)
        return false;
    SetDS3DB(buffer_, nullptr, Require3D());
    // A duplicate that has a 3D side takes over the settings of the original, so it starts out
    // placed the same way.
    plat::audio::Buffer3DParams params;
    if (buffer_->Has3D() && other.buffer_->Get3D(params))
        buffer_->Set3D(params);
    return true;
}

void CSonvikWaveSound::Destroy()
{
    // Playing ends and the 3D side lets go while the buffer still exists; the reset comes last.
    Stop();
    ReleaseDS3DB();
    buffer_.reset();
}

long CSonvikWaveSound::GetBufferBytes() { return buffer_ ? static_cast<long>(buffer_->Bytes()) : 0; }

long CSonvikWaveSound::GetCurrentPosition() { return buffer_ ? static_cast<long>(buffer_->PlayCursor()) : 0; }

void CSonvikWaveSound::SetCurrentPosition(long position)
{
    if (buffer_ && position >= 0)
        buffer_->SetPlayCursor(static_cast<uint32_t>(position));
}

bool CSonvikWaveSound::Play(bool loop)
{
    if (!buffer_)
        return false;
    buffer_->Stop();
    return _Sonvik_PlayDirectSoundBuffer(buffer_, loop, HardwareWish());
}

void CSonvikWaveSound::Stop()
{
    if (buffer_)
        buffer_->Stop();
}

void CSonvikWaveSound::SetVol(int volume)
{
    if (!buffer_)
        return;
    // The clamped value is kept, so GetVol and the buffer agree: 150 is stored as 100.
    volume_ = std::clamp(volume, 0, 100);
    buffer_->SetVolume(_Sonvik_DSVolume(volume_));
}

// --- Disk wave sound ----------------------------------------------------------------------

namespace {
// Both ids can be 1 because sounds and lists are looked up in separate tables, and the box is not
// shared with other sounds.
constexpr uint32_t kSoundId = 1;
constexpr uint32_t kListId = 1;
// How often a waiting Play looks whether the sound has been read.
constexpr uint32_t kWaitLookMs = 10;
} // namespace

CSonvikDiskWaveSound::CSonvikDiskWaveSound()
    : box_(_Sonvik_Alloc([] { return std::make_unique<CSonvikWaveBox>(); }))
{
}

CSonvikDiskWaveSound::~CSonvikDiskWaveSound()
{
    // The 3D side refers to the box's buffer, so it is released before the box goes.
    ReleaseDS3DB();
    box_.reset();
}

bool CSonvikDiskWaveSound::Create(const CSonvikFile& file, const CSonvikSampleInfo& format)
{
    CSonvikSoundStream stream;
    if (!box_ || !stream.Open(file, format))
        return false;
    CSonvikSampleInfo info;
    stream.GetSampleInfo(info);
    stream.Close();
    // Set before the box's Create, which reads the wish when it makes the output.
    box_->Use3D(Require3D());
    if (!box_->Create(info, true))
        return false;
    SonvikBuffer placed;
    // Having no 3D buffer is a failure only if 3D was asked for.
    box_->GetDS3DB(placed);
    if (placed)
        SetDS3DB(placed, nullptr, Require3D());
    else if (box_->Require3D())
        return false;
    // Adding if missing lets a second Create on the same object replace the sound under its id
    // instead of failing on a duplicate.
    if (!box_->ChangeSound(file, kSoundId, false, false, format, true))
        return false;
    CLista<uint32_t> ids;
    ids.Add(kSoundId);
    return box_->ChangePlay(ids, kListId, false, true);
}

bool CSonvikDiskWaveSound::Play(bool loop, bool wait)
{
    if (!box_)
        return false;
    const bool started = box_->Play(kListId, loop);
    // A looping list keeps its mark until it is stopped, so wait is ignored for one; the caller
    // would otherwise be held here.
    if (started && wait && !loop) {
        while (box_->IsListPlaying())
            plat::Sleep(kWaitLookMs);
    }
    return started;
}

bool CSonvikDiskWaveSound::IsPlaying() { return box_ && box_->IsPlaying(); }

void CSonvikDiskWaveSound::Stop()
{
    if (box_)
        box_->Stop();
}

void CSonvikDiskWaveSound::SetVol(int volume)
{
    if (box_)
        box_->SetVol(volume);
}

int CSonvikDiskWaveSound::GetVol() { return box_ ? box_->GetVol() : 0; }
