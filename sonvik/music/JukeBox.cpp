/*
 * Keeps a list of songs with ids and plays them one at a time from a background thread. Play
 * requests only stop the current song and pick an index; ServicePass, run by the thread, opens the
 * file, notices when it has ended and picks the next. Callers and thread share the lists, the
 * index and the current song, all guarded by lock_.
 */
#include "sonvik/music/JukeBox.h"

#include "platform/Random.h"
#include "sonvik/device/Hold.h"
#include "sonvik/music/MIDISong.h"
#include "sonvik/music/ModSong.h"
#include "sonvik/playables/WaveSound.h"

CSonvikJukeBox::CSonvikJukeBox() : thread_(kPeriodMs, [this] { ServicePass(); })
{
    CSonvikHold hold(lock_);
    // A system without a thread to give leaves the jukebox silent.
    try {
        thread_.Start();
    } catch (...) {
    }
}

CSonvikJukeBox::~CSonvikJukeBox()
{
    {
        // The lock is released before the thread is stopped, since ServicePass needs it to finish
        // a pass. A pass may still open a song in that gap, hence the reset after the stop.
        CSonvikHold hold(lock_);
        Stop2();
    }
    thread_.Stop();
    current_.reset();
}

void CSonvikJukeBox::AddSong(const CSonvikFile& file, unsigned long id)
{
    CSonvikHold hold(lock_);
    // The two lists run in parallel: a song and its id share one index, so both must grow and be
    // cleared together.
    songs_.Add(file);
    ids_.Add(static_cast<uint32_t>(id));
}

void CSonvikJukeBox::Free()
{
    CSonvikHold hold(lock_);
    Stop2();
    songs_.RemoveAll();
    ids_.RemoveAll();
}

int CSonvikJukeBox::NSongs()
{
    CSonvikHold hold(lock_);
    return songs_.count;
}

CSonvikFile CSonvikJukeBox::Song(int index)
{
    CSonvikHold hold(lock_);
    return index >= 0 && index < songs_.count ? songs_.items[index] : CSonvikFile();
}

void CSonvikJukeBox::Play(bool random, unsigned long id, unsigned long low, unsigned long high, bool keepOn)
{
    CSonvikHold hold(lock_);
    Play2(random, id, low, high, keepOn);
}

bool CSonvikJukeBox::Play(bool loop)
{
    Play(true, 0, 0, 0, loop);
    return IsPlaying();
}

bool CSonvikJukeBox::IsPlaying()
{
    CSonvikHold hold(lock_);
    return current_ && current_->IsPlaying();
}

void CSonvikJukeBox::Stop()
{
    CSonvikHold hold(lock_);
    Stop2();
}

// The caller must hold lock_. An index of -1 means no song is chosen.
void CSonvikJukeBox::Stop2()
{
    if (current_)
        current_->Stop();
    current_.reset();
    tracker_ = false;
    index_ = -1;
}

void CSonvikJukeBox::SetVol(int volume)
{
    CSonvikHold hold(lock_);
    volume_ = volume;
    if (current_)
        current_->SetVol(volume);
}

int CSonvikJukeBox::GetVol()
{
    CSonvikHold hold(lock_);
    return static_cast<unsigned short>(volume_);
}

bool CSonvikJukeBox::ToVol(unsigned short volume, unsigned int ms)
{
    CSonvikHold hold(lock_);
    if (tracker_) {
        // Stored as well as faded to, so that the next song opens at the new volume.
        volume_ = volume;
        return current_ && static_cast<CSonvikMODSong*>(current_.get())->ToVol(volume, ms);
    }
    // SetVol takes lock_ again while it is held here, so the lock must be re-entrant.
    SetVol(volume);
    return false;
}

bool CSonvikJukeBox::ToVolFinished()
{
    CSonvikHold hold(lock_);
    if (tracker_ && current_)
        return static_cast<CSonvikMODSong*>(current_.get())->ToVolFinished();
    return true;
}

bool CSonvikJukeBox::Enable(bool on)
{
    CSonvikHold hold(lock_);
    const bool before = enabled_;
    if (on == before)
        return before;
    enabled_ = on;
    if (on) {
        // Repeats the last request, with a fresh draw, even if it was made while disabled.
        if (requested_)
            Play2(random_, id_, low_, high_, keepOn_);
    } else {
        Stop2();
    }
    return before;
}

bool CSonvikJukeBox::Enabled()
{
    CSonvikHold hold(lock_);
    return enabled_;
}

void CSonvikJukeBox::SetRandState(uint32_t state)
{
    CSonvikHold hold(lock_);
    randState_ = state;
}

int CSonvikJukeBox::CurrentIndex()
{
    CSonvikHold hold(lock_);
    return index_;
}

CSonvikPlayable* CSonvikJukeBox::Current()
{
    CSonvikHold hold(lock_);
    // The jukebox keeps ownership; the pointer dies when a stop or a service pass resets current_.
    return current_.get();
}

bool CSonvikJukeBox::CurrentIsTracker()
{
    CSonvikHold hold(lock_);
    return tracker_;
}

// Scales a raw random number to an index: with count 3, a raw 16384 gives 49152 / 32768, so 1.
int CSonvikJukeBox::Draw(int count) { return plat::Rand(randState_) * count / 32768; }

void CSonvikJukeBox::Play2(bool random, unsigned long id, unsigned long low, unsigned long high, bool keepOn)
{
    Stop2();
    if (songs_.count == 0)
        return;
    random_ = random;
    id_ = id;
    low_ = low;
    high_ = high;
    keepOn_ = keepOn;
    requested_ = true;
    if (!enabled_)
        return;
    // Id 0 stands for any song.
    if (id == 0) {
        index_ = Draw(songs_.count);
        return;
    }
    int matching = 0;
    for (int i = 0; i < ids_.count; ++i)
        matching += ids_.items[i] == id;
    if (matching == 0)
        return;
    int k = Draw(matching);
    // k drops only on a match. With ids 7, 5, 7, a request for 7 and k = 1, index 0 uses up the
    // count and index 2 is chosen.
    for (int i = 0; i < ids_.count; ++i)
        if (ids_.items[i] == id && k-- == 0) {
            index_ = i;
            break;
        }
}

int CSonvikJukeBox::ChooseNext()
{
    if (songs_.count == 0 || !keepOn_)
        return -1;
    // Both bounds zero means no range. In order, three songs go 0, 1, 2, 0, and an index of -1
    // leads to 0.
    if (low_ == 0 && high_ == 0)
        return random_ ? Draw(songs_.count) : (index_ + 1 < songs_.count ? index_ + 1 : 0);
    int matching = 0;
    for (int i = 0; i < ids_.count; ++i)
        matching += ids_.items[i] >= low_ && ids_.items[i] <= high_;
    if (matching == 0)
        return -1;
    // In order within a range: the second match when there are two or more.
    int k = random_ ? Draw(matching) : (matching >= 2 ? 1 : 0);
    for (int i = 0; i < ids_.count; ++i)
        if (ids_.items[i] >= low_ && ids_.items[i] <= high_ && k-- == 0)
            return i;
    return -1;
}

void CSonvikJukeBox::Open(int index)
{
    const CSonvikFile file = songs_.items[index];
    tracker_ = false;
    // The format is found by trial: each Create that fails passes the file to the next player.
    auto mod = std::make_unique<CSonvikMODSong>();
    if (mod->Create(file)) {
        current_ = std::move(mod);
        // Set only together with a CSonvikMODSong in current_, which the casts in ToVol and
        // ToVolFinished rely on.
        tracker_ = true;
    } else {
        mod.reset();
        auto midi = std::make_unique<CSonvikMIDISong>();
        if (midi->Create(file, CLista<CSonvikFile>(), CLista<void*>(), CLista<long>(), -1)) {
            current_ = std::move(midi);
        } else {
            midi.reset();
            auto wave = std::make_unique<CSonvikDiskWaveSound>();
            if (wave->Create(file, CSonvikSampleInfo(11025, 1, 8)))
                current_ = std::move(wave);
        }
    }
    if (!current_) {
        index_ = -1;
        return;
    }
    current_->SetVol(volume_);
    current_->Play(false);
}

void CSonvikJukeBox::ServicePass()
{
    CSonvikHold hold(lock_);
    if (current_ && current_->IsPlaying())
        return;
    if (current_ || index_ == -1) {
        if (current_)
            current_->Stop();
        current_.reset();
        tracker_ = false;
        // index_ still holds the finished song here, so in-order play can step on from it.
        index_ = ChooseNext();
    }
    if (!current_ && index_ != -1 && enabled_)
        Open(index_);
}
