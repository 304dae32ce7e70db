/*
 * Keeps tables of sounds and play lists, which callers edit under the list lock, and feeds the
 * listed files from disk to one streamed output per box. A list is started and stopped through its
 * reading mark: Play sets it, Service looks for it on the shared thread, and OpenNext walks the
 * ids and opens one file at a time in reader_. Service then sends pieces until the output has
 * enough queued. Stop and StopRead leave stopRead_ set for the next Service run, which closes the
 * reader. Calls that edit or start lists make a missing output on demand.
 */
#include "sonvik/playables/WaveBox.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "sonvik/device/Hold.h"
#include "sonvik/device/ServiceThread.h"

namespace {

// A path of this length or more was cut somewhere and could name another file.
constexpr size_t kPathLimit = 261;

using WaveBoxRegistry = CSonvikServiceList<CSonvikWaveBox>;

// Built at the first call, so the registry exists before the first box registers, whatever the
// order of static objects.
WaveBoxRegistry& WaveBoxes()
{
    static WaveBoxRegistry registry(CSonvikWaveBox::kPeriodMs, [] { CSonvikWaveBox::ServicePass(); });
    return registry;
}

bool UsablePath(const CSonvikFile& file)
{
    const size_t n = std::strlen(file.Name());
    return n > 0 && n < kPathLimit;
}

// The two lists must be distinct: adding to the list being walked would raise its count at each
// step and the loop would not end.
void Append(CLista<uint32_t>& to, const CLista<uint32_t>& ids)
{
    for (int i = 0; i < ids.count; ++i)
        to.Add(ids[i]);
}

} // namespace

CSonvikWaveBox::CSonvikWaveBox()
{
    // Service starts by taking this lock, so a pass that finds the new box at once waits until the
    // constructor is through.
    CSonvikHold box(boxLock_);
    WaveBoxes().Register(this);
}

// The members go after the thread has let go: the last box waits for it.
CSonvikWaveBox::~CSonvikWaveBox()
{
    Stop();
    // Emptying the play lists here means a pass that still reaches this box before Unregister
    // finds nothing new to open.
    Free();
    ReleaseDS3DB();
    WaveBoxes().Unregister(this);
}

// --- Output -------------------------------------------------------------------------

bool CSonvikWaveBox::Create(const CSonvikSampleInfo& format, bool stopFirst)
{
    if (!Sonvik_Ready())
        return false;
    if (stopFirst)
        Stop();
    ReleaseDS3DB();
    bool made = false;
    {
        // Service tests and feeds the stream's buffer under this lock, so the buffer must not be
        // replaced without it.
        CSonvikHold stream(streamLock_);
        stream_.Use3D(Require3D());
        made = stream_.Create(format);
        if (made)
            SetDS3DB(stream_.Buffer(), &stream_.Lock(), Require3D());
    }
    if (!stream_.IsPlaying())
        stream_.Play(false);
    // Follows this attempt, not the last good one: after a failed Create the box counts as having
    // no output, and the next HaveOutput tries again.
    created_ = made;
    return made;
}

// Drops the output but keeps the sounds and play lists, which serve again once a new output is
// made.
void CSonvikWaveBox::Destroy()
{
    {
        CSonvikHold stream(streamLock_);
        stream_.Destroy();
    }
    ReleaseDS3DB();
    created_ = false;
}

// Makes the output in the default format when there is none, so even a query such as IsListPlaying
// can create one.
bool CSonvikWaveBox::HaveOutput() { return created_ || Create(CSonvikSampleInfo(), true); }

// The file is opened even when an output exists, so one that does not open is refused here. For a
// box without an output, the first file probed sets the output format; later files leave it as it
// is.
bool CSonvikWaveBox::HaveOutputFor(const CSonvikFile& file, const CSonvikSampleInfo& format)
{
    CSonvikSoundStream probe;
    if (!probe.Open(file, format))
        return false;
    CSonvikSampleInfo info;
    probe.GetSampleInfo(info);
    probe.Close();
    return created_ || Create(info, true);
}

void CSonvikWaveBox::UseHardware(bool use)
{
    CSonvikPlayable::UseHardware(use);
    stream_.UseHardware(use);
}

// --- Sounds ---------------------------------------------------------------------------

CSonvikWaveBoxSound* CSonvikWaveBox::FindSound(uint32_t id)
{
    // The caller holds the list lock. The pointer leads into the vector, so it is no longer valid
    // after a sound is added or the table is cleared.
    for (CSonvikWaveBoxSound& s : sounds_)
        if (s.id == id)
            return &s;
    return nullptr;
}

CSonvikWaveBoxPlay* CSonvikWaveBox::FindPlay(uint32_t listId)
{
    for (CSonvikWaveBoxPlay& p : plays_)
        if (p.id == listId)
            return &p;
    return nullptr;
}

bool CSonvikWaveBox::AddSoundLocked(const CSonvikFile& file, uint32_t id, const CSonvikSampleInfo& format)
{
    // Ids are unique: a second add under the same id fails and leaves the first sound in place.
    // ChangeSound is the way to replace one.
    if (FindSound(id))
        return false;
    const size_t before = sounds_.size();
    sounds_.push_back(CSonvikWaveBoxSound{id, file, format});
    return sounds_.size() == before + 1;
}

bool CSonvikWaveBox::AddSound(const CSonvikFile& file, uint32_t id, bool, bool, const CSonvikSampleInfo& format)
{
    // Comes before the list lock because it reads the disk and may create the output, which takes
    // the stream lock.
    if (!HaveOutputFor(file, format) || !UsablePath(file))
        return false;
    CSonvikHold list(listLock_);
    return AddSoundLocked(file, id, format);
}

bool CSonvikWaveBox::ChangeSound(const CSonvikFile& file, uint32_t id, bool, bool, const CSonvikSampleInfo& format,
                                 bool addIfMissing)
{
    if (!HaveOutputFor(file, format) || !UsablePath(file))
        return false;
    CSonvikHold list(listLock_);
    // A sound already open in reader_ is not reopened; the new file counts from the next time
    // OpenNext reaches this id.
    if (CSonvikWaveBoxSound* s = FindSound(id)) {
        s->file = file;
        s->format = format;
        return true;
    }
    return addIfMissing && AddSoundLocked(file, id, format);
}

// --- Play lists ----------------------------------------------------------------------------

bool CSonvikWaveBox::AddPlayLocked(const CLista<uint32_t>& ids, uint32_t listId)
{
    if (FindPlay(listId))
        return false;
    const size_t before = plays_.size();
    CSonvikWaveBoxPlay play;
    play.id = listId;
    play.ids = ids;
    plays_.push_back(std::move(play));
    return plays_.size() == before + 1;
}

bool CSonvikWaveBox::AddPlay(CLista<uint32_t> ids, uint32_t listId)
{
    if (!HaveOutput())
        return false;
    CSonvikHold list(listLock_);
    return AddPlayLocked(ids, listId);
}

bool CSonvikWaveBox::ChangePlayLocked(const CLista<uint32_t>& ids, uint32_t listId, bool keepState,
                                      bool addIfMissing)
{
    if (CSonvikWaveBoxPlay* p = FindPlay(listId)) {
        p->ids = ids;
        // The ids restart from the first in either case; keepState only decides whether the list
        // goes on being read. If {1, 2, 3} is being read and becomes {7, 8} with keepState, the
        // open sound runs to its end and 7 follows.
        if (!keepState) {
            p->reading = false;
            p->loop = false;
        }
        p->position = -1;
        current_ = listId;
        return true;
    }
    if (!addIfMissing || !AddPlayLocked(ids, listId))
        return false;
    current_ = listId;
    return true;
}

bool CSonvikWaveBox::ChangePlay(CLista<uint32_t> ids, uint32_t listId, bool keepState, bool addIfMissing)
{
    if (!HaveOutput())
        return false;
    CSonvikHold list(listLock_);
    return ChangePlayLocked(ids, listId, keepState, addIfMissing);
}

bool CSonvikWaveBox::ChainPlay(CLista<uint32_t> ids, uint32_t listId)
{
    if (!HaveOutput())
        return false;
    CSonvikHold list(listLock_);
    if (CSonvikWaveBoxPlay* p = FindPlay(listId)) {
        // Position and reading mark stay as they are: a list being read runs on into the new ids,
        // an idle one stays idle.
        Append(p->ids, ids);
        current_ = listId;
        return true;
    }
    if (!AddPlayLocked(ids, listId))
        return false;
    current_ = listId;
    return true;
}

bool CSonvikWaveBox::ChainToPlaying(CLista<uint32_t> ids, uint32_t listId)
{
    if (!HaveOutput())
        return false;
    CSonvikHold list(listLock_);
    // The ids go to the first list being read, whatever its id. When none is being read, the list
    // listId is replaced or added, and left idle.
    for (CSonvikWaveBoxPlay& p : plays_) {
        if (p.reading) {
            Append(p.ids, ids);
            current_ = listId;
            return true;
        }
    }
    const bool changed = ChangePlayLocked(ids, listId, false, true);
    current_ = listId;
    return changed;
}

bool CSonvikWaveBox::ChainChangePlay(CLista<uint32_t> ids, uint32_t listId)
{
    if (!HaveOutput())
        return false;
    CSonvikHold list(listLock_);
    CSonvikWaveBoxPlay* found = FindPlay(listId);
    bool result = true;
    // An idle list takes the new ids and starts from the first; one being read keeps its place and
    // gets them at its end.
    if (found && !found->reading) {
        found->ids = ids;
        found->position = 0;
    } else if (found) {
        Append(found->ids, ids);
    } else {
        const size_t before = plays_.size();
        CSonvikWaveBoxPlay play;
        play.id = listId;
        play.ids = ids;
        play.reading = true;
        plays_.push_back(std::move(play));
        result = plays_.size() == before + 1;
    }
    // This is what starts the list, as Service acts on the mark. Other lists lose the mark but
    // keep their position and loop setting.
    for (CSonvikWaveBoxPlay& p : plays_)
        p.reading = p.id == listId;
    current_ = listId;
    return result;
}

void CSonvikWaveBox::Free()
{
    if (!HaveOutput())
        return;
    CSonvikHold list(listLock_);
    // An open reader_ is not closed here; Stop or StopRead is what cuts the current sound short.
    sounds_.clear();
    plays_.clear();
    current_ = kNone;
}

int CSonvikWaveBox::NSounds()
{
    CSonvikHold list(listLock_);
    return static_cast<int>(sounds_.size());
}

int CSonvikWaveBox::NPlay()
{
    CSonvikHold list(listLock_);
    return static_cast<int>(plays_.size());
}

// --- Playing ----------------------------------------------------------------------------------

void CSonvikWaveBox::StopReadingAll()
{
    // The caller holds the list lock. Position -1 makes a later start begin at the first id.
    for (CSonvikWaveBoxPlay& p : plays_) {
        p.reading = false;
        p.position = -1;
        p.loop = false;
    }
}

bool CSonvikWaveBox::Play(uint32_t listId, bool loop)
{
    if (!HaveOutput() || !Sonvik_Ready())
        return false;
    if (!stream_.IsPlaying())
        stream_.Play(false);
    CSonvikHold list(listLock_);
    paused_ = false;
    CSonvikWaveBoxPlay* p = FindPlay(listId);
    if (!p)
        return false;
    // Leaves one list marked at a time. The sound open in reader_ is still read to its end before
    // the new list begins, unless a Stop came first.
    StopReadingAll();
    p->reading = true;
    p->position = -1;
    p->loop = loop;
    return true;
}

bool CSonvikWaveBox::Play(bool loop)
{
    uint32_t current;
    {
        // Copied out so that the list lock is free again before the other Play runs, since that
        // may create an output and takes this lock itself.
        CSonvikHold list(listLock_);
        current = current_;
    }
    return current != kNone && Play(current, loop);
}

// Without an output there is nothing to stop (and making one here would stop
// first, and so come back here).
void CSonvikWaveBox::Stop(uint32_t listId)
{
    if (!created_)
        return;
    CSonvikHold list(listLock_);
    if (!stream_.IsPlaying())
        return;
    // Set even when no list has this id: the sound being read is cut short.
    stopRead_ = true;
    paused_ = false;
    bool found = false;
    for (CSonvikWaveBoxPlay& p : plays_) {
        if (p.id != listId)
            continue;
        p.reading = false;
        p.position = -1;
        p.loop = false;
        found = true;
    }
    if (!found)
        return;
    // The list lock is not needed for the output, and letting go of it spares other callers the
    // wait while the stream stops.
    list.Release();
    CSonvikHold stream(streamLock_);
    stream_.Stop();
    stream_.DoEmpty();
}

void CSonvikWaveBox::Stop()
{
    if (!created_)
        return;
    {
        CSonvikHold box(boxLock_);
        if (!stream_.IsPlaying())
            return;
        stopRead_ = true;
        paused_ = false;
    }
    {
        // This block must end before the list lock is taken below. Service waits for the stream
        // lock while holding the list lock, so holding them the other way round here could
        // deadlock.
        CSonvikHold stream(streamLock_);
        stream_.Stop();
        stream_.DoEmpty();
    }
    CSonvikHold list(listLock_);
    StopReadingAll();
}

void CSonvikWaveBox::StopRead()
{
    // Service holds the box lock for its whole run, so this waits for a run to end. Lists keep
    // their marks, which makes this a skip: with {1, 2, 3} and 1 being read, the next run closes 1
    // and opens 2.
    CSonvikHold box(boxLock_);
    stopRead_ = true;
    stream_.DoEmpty();
}

void CSonvikWaveBox::PauseRead()
{
    CSonvikHold box(boxLock_);
    // Stops the feeding, not the output: what is already queued is still heard, and silence
    // follows.
    paused_ = true;
}

void CSonvikWaveBox::UnpauseRead()
{
    CSonvikHold box(boxLock_);
    paused_ = false;
}

bool CSonvikWaveBox::IsListPlaying()
{
    if (!HaveOutput())
        return false;
    CSonvikHold list(listLock_);
    // The mark is cleared when the last sound of a list that does not loop is opened, so this can
    // turn false while that sound is still being read.
    return std::any_of(plays_.begin(), plays_.end(), [](const CSonvikWaveBoxPlay& p) { return p.reading; });
}

bool CSonvikWaveBox::IsPlaying() { return IsListPlaying() || stream_.IsPlaying(); }

bool CSonvikWaveBox::PlayingID(uint32_t& listId)
{
    if (!HaveOutput())
        return false;
    CSonvikHold list(listLock_);
    for (const CSonvikWaveBoxPlay& p : plays_) {
        if (p.reading) {
            listId = p.id;
            return true;
        }
    }
    return false;
}

// --- The service thread ---------------------------------------------------------------------

bool CSonvikWaveBox::ServiceRunning() { return !WaveBoxes().thread.Finished(); }

void CSonvikWaveBox::ServicePass()
{
    WaveBoxRegistry& r = WaveBoxes();
    CSonvikHold list(r.lock);
    r.changed = false;
    // The stop request is looked at before each box, so shutdown waits for one box at most and not
    // for the whole pass.
    for (size_t i = 0; i < r.items.size() && !r.thread.StopRequested();) {
        // A flag raised during the pass means i may no longer name the next box, so the walk
        // starts again at the first. The exchange reads and clears it in one step.
        if (r.changed.exchange(false)) {
            i = 0;
            continue;
        }
        r.items[i]->Service();
        ++i;
    }
}

// Called with the list lock held and the reader closed: opens the next sound
// of the lists being read. An id without a sound, or whose file does not
// open or holds nothing, is passed over.
void CSonvikWaveBox::OpenNext()
{
    for (CSonvikWaveBoxPlay& p : plays_) {
        if (!p.reading)
            continue;
        if (p.position < 0)
            p.position = 0;
        // One round of the ids at most: a looping list of unplayable sounds
        // must not hold the thread.
        for (int tries = 0; p.reading && tries < p.ids.count; ++tries) {
            if (p.position >= p.ids.count) {
                p.reading = false;
                p.position = -1;
                p.loop = false;
                break;
            }
            const CSonvikWaveBoxSound* s = FindSound(p.ids[p.position]);
            if (s) {
                // Cleared before the open, so the counts of the sound before cannot be applied to
                // this one if the open fails.
                length_ = 0;
                read_ = 0;
                reader_.Open(s->file, s->format);
                length_ = reader_.IsOpen() ? reader_.GetDataLength() : 0;
                if (reader_.IsOpen() && length_ <= 0)
                    reader_.Close();
            }
            // Position moves on as soon as an id is tried, so it names the next one. With {5, 9}
            // and no loop, the first call opens 5 and leaves position 1; the second opens 9,
            // reaches 2 and clears the mark while 9 is still to be read.
            if (++p.position >= p.ids.count) {
                if (p.loop) {
                    p.position = 0;
                } else {
                    p.reading = false;
                    p.position = -1;
                    p.loop = false;
                }
            }
            if (reader_.IsOpen())
                return;
        }
        // The loop above makes no turn for an empty list, so without this its mark would stay set
        // and the list would count as playing.
        if (p.reading && p.ids.count == 0) {
            p.reading = false;
            p.position = -1;
            p.loop = false;
        }
    }
}

void CSonvikWaveBox::Service()
{
    CSonvikHold box(boxLock_);
    CSonvikHold stream(streamLock_);
    if (!Sonvik_Ready() || !stream_.Buffer())
        return;
    // Done before the loop, so that no more of the cut sound is sent.
    if (stopRead_) {
        if (reader_.IsOpen())
            reader_.Close();
        stopRead_ = false;
    }
    bool progress = true;
    while (!stream_.MinBlockReady() && progress && !paused_) {
        // Files are opened without the stream lock, so the disk does not hold up its users. It is
        // taken again below with the list lock held; code that holds the stream lock must
        // therefore never wait for the list lock.
        stream.Release();
        CSonvikHold list(listLock_);
        if (!reader_.IsOpen())
            OpenNext();
        stream.Take();
        // Stays false when there is no sound to read or the read gives nothing, which ends the
        // loop until the next pass.
        progress = false;
        if (reader_.IsOpen() && !paused_) {
            // Zeroed because want bytes are sent even if the read returns fewer; the rest then
            // goes out as zeros.
            uint8_t piece[kPiece] = {};
            // The last piece is cut to what is left: 10000 bytes go out as 4096, 4096 and 1808.
            const int want = std::min(kPiece, length_ - read_);
            if (want > 0 && reader_.Stream(piece, want) > 0) {
                stream_.SendData(piece, static_cast<unsigned long>(want));
                if (!stream_.IsPlaying())
                    stream_.Play(false);
                read_ += want;
                // Closing at once lets the next turn of the loop open the following file in the
                // same pass, which keeps the sounds joined.
                if (read_ >= length_)
                    reader_.Close();
                progress = true;
            }
        }
    }
}
