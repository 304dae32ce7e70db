/*
 * Plays queued blocks of wave data through a looping two-second buffer handled in quarters.
 * SendData copies data into the queue, and a service thread shared by the registered sounds runs
 * ServicePass, which lets each sound's Service refill the quarter after the one being heard. When
 * the queue runs dry silence is written instead, and silence_ follows the change from data
 * written, through the number of the first silent quarter, to idle. lock_ guards a sound's queue,
 * buffer and counters.
 */
#include "sonvik/playables/StreamedWaveSound.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include "sonvik/data/OutOfMemory.h"
#include "sonvik/device/Hold.h"
#include "sonvik/device/ServiceThread.h"

namespace {

using StreamedRegistry = CSonvikServiceList<CSonvikStreamedWaveSound>;

StreamedRegistry& StreamedSounds()
{
    static StreamedRegistry registry(CSonvikStreamedWaveSound::kPeriodMs, [] { CSonvikStreamedWaveSound::ServicePass(); });
    return registry;
}

} // namespace

CSonvikStreamedWaveSound::CSonvikStreamedWaveSound()
{
    // Held while registering, so that a service pass which finds the new sound must wait until it
    // is on the list and this hold is over.
    CSonvikHold own(lock_);
    StreamedSounds().Register(this);
}

CSonvikStreamedWaveSound::~CSonvikStreamedWaveSound()
{
    // Leaving the list comes first, so later passes do not pick up a sound that is being emptied.
    StreamedSounds().Unregister(this);
    Stop();
    DoEmpty();
    Destroy();
    // The service thread lets go of a sound's lock while it holds the list
    // lock: once we have the list lock, it is done with ours.
    CSonvikHold barrier(StreamedSounds().lock);
}

bool CSonvikStreamedWaveSound::Create(const CSonvikSampleInfo& format)
{
    if (!Sonvik_Ready())
        return false;
    Stop();
    DoEmpty();
    ReleaseDS3DB();
    {
        CSonvikHold own(lock_);
        if (format.rate < 1000 || (format.bits != 8 && format.bits != 16))
            return false;
        consumed_ = 0;
        nextQuarter_ = 0;
        // The lock was free between DoEmpty and this hold, so another thread may already have
        // queued data for the new buffer.
        playing_ = !queue_.empty();
        buffer_.reset();
        if (!_Sonvik_CreatePlayableBuffer(buffer_, format.rate * 2, format, HardwareWish(), *this))
            return false;
        buffer_->SetFrequency(static_cast<uint32_t>(format.rate));
        // Two seconds of sound: 22050 Hz, 16-bit stereo gives 2 * 2 * 22050 * 2 = 176400 bytes.
        bufferBytes_ = static_cast<uint32_t>(format.bits / 8 * format.channels * format.rate * 2);
        bits_ = format.bits;
        stereo_ = format.channels == 2;
        Silence();
        SetDS3DB(buffer_, &lock_, Require3D());
    }
    // A new buffer does not know the volume chosen earlier, so the kept one is applied again.
    SetVol(volume_);
    return buffer_ != nullptr;
}

void CSonvikStreamedWaveSound::Destroy()
{
    ReleaseDS3DB();
    CSonvikHold own(lock_);
    buffer_.reset();
}

bool CSonvikStreamedWaveSound::Ready() { return Sonvik_Ready() && Buffer(); }

SonvikBuffer CSonvikStreamedWaveSound::Buffer()
{
    CSonvikHold own(lock_);
    return buffer_;
}

bool CSonvikStreamedWaveSound::SendData(const unsigned char* data, unsigned long length)
{
    if (!Sonvik_Ready())
        return false;
    CSonvikHold own(lock_);
    // Empty data counts as sent but is not queued, so a queue that is not empty has bytes waiting.
    if (length == 0)
        return true;
    Block block;
    block.data = _Sonvik_NewBytes(length);
    // The block owns a copy, so the caller may reuse its memory as soon as this returns.
    std::memcpy(block.data.get(), data, length);
    block.length = length;
    _Sonvik_Alloc([&] { queue_.push_back(std::move(block)); });
    playing_ = true;
    return true;
}

void CSonvikStreamedWaveSound::DoEmpty()
{
    CSonvikHold own(lock_);
    queue_.clear();
    // Counted in the first block, which is gone: a stale count would start
    // the next block past its data.
    consumed_ = 0;
}

bool CSonvikStreamedWaveSound::IsEmpty()
{
    CSonvikHold own(lock_);
    return queue_.empty();
}

int CSonvikStreamedWaveSound::NBlocks()
{
    CSonvikHold own(lock_);
    return static_cast<int>(queue_.size());
}

unsigned long CSonvikStreamedWaveSound::MinBlockLen()
{
    CSonvikHold own(lock_);
    return bufferBytes_;
}

bool CSonvikStreamedWaveSound::MinBlockReady()
{
    CSonvikHold own(lock_);
    unsigned long waiting = 0;
    for (const Block& b : queue_)
        waiting += b.length;
    // The first block may be partly played: blocks of 1000 and 500 bytes with 300 consumed leave
    // 1200 waiting.
    if (!queue_.empty())
        waiting -= consumed_;
    return waiting >= bufferBytes_;
}

bool CSonvikStreamedWaveSound::UsingHardware() { return _Sonvik_DSB_UsingHardware(Buffer()); }

bool CSonvikStreamedWaveSound::Play(bool)
{
    if (!Sonvik_Ready())
        return false;
    // Stop also clears the queue, so data meant for this playback has to be sent after Play. The
    // buffer itself is started by the next Service.
    Stop();
    CSonvikHold own(lock_);
    if (!buffer_ || playing_)
        return false;
    consumed_ = 0;
    nextQuarter_ = 0;
    silence_ = kIdle;
    playing_ = !queue_.empty();
    Silence();
    return true;
}

void CSonvikStreamedWaveSound::Silence()
{
    uint8_t *first, *second;
    uint32_t firstBytes, secondBytes;
    if (buffer_ && buffer_->Lock(0, bufferBytes_, first, firstBytes, second, secondBytes)) {
        FillSilence(first, firstBytes);
        FillSilence(second, secondBytes);
        buffer_->Unlock(first, firstBytes, second, secondBytes);
    }
}

bool CSonvikStreamedWaveSound::IsPlaying()
{
    CSonvikHold own(lock_);
    return playing_;
}

void CSonvikStreamedWaveSound::Stop()
{
    CSonvikHold own(lock_);
    if (buffer_)
        buffer_->Stop();
    playing_ = false;
    queue_.clear();
    consumed_ = 0;
    // The service thread keeps the buffer running: what is left in it would
    // be heard again unless it is silenced.
    if (buffer_ && silence_ != kIdle) {
        silence_ = kIdle;
        Silence();
    }
}

void CSonvikStreamedWaveSound::SetVol(int volume)
{
    CSonvikHold own(lock_);
    // Kept as the library always had it: 101 is silence, not full volume.
    if (volume < 0 || volume > 100)
        volume = 0;
    // Kept even without a buffer, for Create to apply later.
    volume_ = volume;
    if (buffer_)
        buffer_->SetVolume(_Sonvik_DSVolume(volume));
}

void CSonvikStreamedWaveSound::FillSilence(uint8_t* region, uint32_t bytes) const
{
    // 8-bit wave samples are unsigned with their middle at 0x80; 16-bit ones are signed and rest
    // at 0.
    if (region && bytes)
        std::memset(region, bits_ == 8 ? 0x80 : 0, bytes);
}

// --- The service thread ----------------------------------------------------------

bool CSonvikStreamedWaveSound::ServiceRunning() { return !StreamedSounds().thread.Finished(); }

void CSonvikStreamedWaveSound::ServicePass()
{
    StreamedRegistry& r = StreamedSounds();
    CSonvikHold list(r.lock);
    r.changed = false;
    for (size_t i = 0; i < r.items.size() && !r.thread.StopRequested();) {
        // The list lock is free while a sound is serviced, so i may no longer fit the list after a
        // change. Starting again can visit a sound twice, which does no harm: Service writes a
        // quarter only when its turn has come.
        if (r.changed.exchange(false)) {
            i = 0;
            continue;
        }
        CSonvikStreamedWaveSound* sound = r.items[i];
        // Taken while the list is still locked, so the sound cannot slip away between being found
        // and being held. The list is then released so that other threads need not wait for the
        // copying.
        sound->lock_.Lock(CMvMutex::kInfinite);
        list.Release();
        sound->Service();
        list.Take();
        sound->lock_.Unlock();
        ++i;
    }
}

void CSonvikStreamedWaveSound::Service()
{
    if (!buffer_)
        return;
    const bool plays = _Sonvik_DirectSoundBufferIsPlaying(buffer_);
    // Rounded down to 4 bytes so that no 16-bit stereo frame is split. A buffer of 44100 bytes has
    // quarters of 11024, and the last takes the remaining 11028; a cursor at 44099 would divide to
    // 4, hence the limit of 3 below.
    const uint32_t quarter = (bufferBytes_ / 4) & ~3u;
    uint16_t target = 0;
    if (plays && quarter > 0) {
        const uint16_t q = static_cast<uint16_t>(std::min<uint32_t>(buffer_->PlayCursor() / quarter, 3));
        target = static_cast<uint16_t>((q + 1) % 4);
        // Once the cursor has entered the first silent quarter the sound is
        // over, also while the marker waits a round to turn idle.
        const bool marked = silence_ < 4;
        if (marked && q == silence_)
            silenceReached_ = true;
        playing_ = (q != silence_ && silence_ != kIdle && !(marked && silenceReached_)) || !queue_.empty();
    } else {
        playing_ = !queue_.empty();
    }
    // nextQuarter_ moves on after a write, so each quarter is filled once per round. While the
    // buffer is stopped target is 0, which lets quarter 0 be filled before the start below.
    if (target == nextQuarter_ && quarter > 0) {
        WriteQuarter(nextQuarter_, quarter);
        nextQuarter_ = static_cast<uint16_t>((nextQuarter_ + 1) % 4);
    }
    if (!plays)
        _Sonvik_PlayDirectSoundBuffer(buffer_, true, HardwareWish());
}

void CSonvikStreamedWaveSound::WriteQuarter(uint16_t index, uint32_t quarter)
{
    const uint32_t offset = index * quarter;
    const uint32_t bytes = index == 3 ? bufferBytes_ - offset : quarter;
    uint8_t *first, *second;
    uint32_t firstBytes, secondBytes;
    if (!buffer_->Lock(offset, bytes, first, firstBytes, second, secondBytes))
        return;
    size_t block = FillRegion(first, firstBytes, index, 0);
    block = FillRegion(second, secondBytes, index, block);
    buffer_->Unlock(first, firstBytes, second, secondBytes);
    // Used blocks are dropped only after both regions are filled, because FillRegion counts by
    // index. consumed_ then belongs to the new first block.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(block));
}

// Copies queued data from block on; answers the first block not used up.
size_t CSonvikStreamedWaveSound::FillRegion(uint8_t* region, uint32_t bytes, uint16_t quarter, size_t block)
{
    if (!region || bytes == 0)
        return block;
    uint32_t copied = 0;
    while (copied < bytes && block < queue_.size()) {
        const Block& b = queue_[block];
        // With 100 bytes to fill and blocks of 60 and 70, the first gives 60 and the second 40.
        // Block 1 is returned with consumed_ at 40, where the next quarter goes on.
        const uint32_t take = static_cast<uint32_t>(std::min<unsigned long>(bytes - copied, b.length - consumed_));
        std::memcpy(region + copied, b.data.get() + consumed_, take);
        copied += take;
        consumed_ += take;
        silence_ = kDataWritten;
        if (consumed_ >= b.length) {
            ++block;
            consumed_ = 0;
        }
    }
    // An idle buffer is already silent all round and needs no more filling.
    if (copied == bytes || silence_ == kIdle)
        return block;
    // Only a wholly silent quarter is marked, since one with some data must still be heard. If
    // data ends inside quarter 1, quarter 2 is marked, and coming round to 2 again without new
    // data turns the sound idle.
    if (copied == 0) {
        if (silence_ == quarter)
            silence_ = kIdle;
        else if (silence_ == kDataWritten) {
            silence_ = quarter;
            silenceReached_ = false;
        }
    }
    FillSilence(region + copied, bytes - copied);
    return block;
}
