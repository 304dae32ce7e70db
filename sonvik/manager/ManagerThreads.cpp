// The manager's service thread, which starts queued sounds and advances
// property slides every 100 ms, and its MIDI loader thread.
//
// The service thread works on one channel at a time: it decides what to do
// under the manager lock, the channel-table lock and the channel's lock,
// then lets go of the first two while it makes and plays the sound, so the
// game's calls are not held up. It never takes them again while it holds a
// channel's lock, and it finds each channel again by its handle, since a
// channel may be freed whenever its lock is not held.
#include <algorithm>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Time.h"
#include "pxlkit/core/PxlException.h"
#include "sonvik/data/OutOfMemory.h"
#include "sonvik/data/SoundStream.h"
#include "sonvik/device/Device.h"
#include "sonvik/device/Hold.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/manager/SoundManager.h"

using M = CSonvikSoundManager;

namespace {
constexpr uint32_t kPeriodMs = 100;
constexpr uint32_t kLoaderPeriodMs = 500;
// A channel starts its next entry only this long after its last sound was made.
constexpr uint32_t kChannelRestMs = 1000;
constexpr int kShuffleDraws = 100;
// The box's own list for the sounds a channel chains.
constexpr uint32_t kBoxList = 1;
const CSonvikSampleInfo kRawFormat(11025, 1, 8);
} // namespace

// What the decision half of the queue pass hands to the making half.
struct TSonvikServiceJob {
    TSonvikRepoSound record;
    TSonvikSoundProperties props;
    CSonvikFile file;
    CSonvikFile dlsFile;
    bool usePreparedDLS = false;
    CLista<void*> dlsData;
    CLista<long> dlsLengths;
    std::vector<std::shared_ptr<uint8_t[]>> dlsKeep;
    CSonvikChannelWaveSound* prepared = nullptr;
    bool loop = false;
};

// --- Threads --------------------------------------------------------------------------

void M::ThreadProc(M* manager)
{
    manager->StartLoader();
    manager->UserThreadEntry();
    while (!manager->stopThread_) {
        const uint32_t start = plat::TimeGetTime();
        try {
            manager->ServicePass();
        } catch (const CPxlException&) {
        } catch (const std::bad_alloc&) {
        }
        const uint32_t took = plat::TimeGetTime() - start;
        manager->wake_.Sleep(took <= kPeriodMs ? kPeriodMs - took : 0);
    }
    manager->UserThreadExit();
    manager->StopLoader();
    CSonvikHold hold(manager->lock);
    manager->threadDone_ = true;
}

bool M::StartLoader()
{
    StopLoader();
    try {
        midiLoad_ = std::make_unique<TMIDILoad>();
    } catch (const std::bad_alloc&) {
        // Without its record the thread plays no MIDI song.
        return false;
    }
    if (CSonvikServiceThread::Manual()) {
        loaderRunning_ = true;
        return true;
    }
    try {
        loaderThread_ = std::make_unique<std::thread>(MIDILoaderThreadProc, midiLoad_.get());
        loaderRunning_ = true;
    } catch (const std::system_error&) {
        // No loader: MIDI entries are dropped as when it is busy.
        loaderRunning_ = false;
    } catch (const std::bad_alloc&) {
        loaderRunning_ = false;
    }
    return loaderRunning_;
}

void M::StopLoader()
{
    loaderRunning_ = false;
    if (!midiLoad_)
        return;
    if (loaderThread_) {
        midiLoad_->stop = true;
        midiLoad_->wake.Wake();
        if (loaderThread_->joinable())
            loaderThread_->join();
        loaderThread_.reset();
    }
    // A song made for nobody, or never handed back.
    delete static_cast<CSonvikPlayable*>(midiLoad_->channelSound);
    midiLoad_.reset();
}

void M::MIDILoaderThreadProc(TMIDILoad* load)
{
    CSonvikHold hold(load->lock);
    while (!load->stop) {
        if (load->request)
            LoadMIDI(*load);
        hold.Release();
        load->wake.Sleep(kLoaderPeriodMs);
        hold.Take();
    }
    load->stopped = true;
}

void M::LoaderPass()
{
    if (!midiLoad_)
        return;
    CSonvikHold hold(midiLoad_->lock);
    if (midiLoad_->request)
        LoadMIDI(*midiLoad_);
}

void M::LoadMIDI(TMIDILoad& load)
{
    bool made = false;
    if (CSonvikChannelMIDISong* song = load.channelSound) {
        if (load.properties.useHardware && load.hardwareEnabled)
            song->UseHardware(true);
        if (load.reverbGiven) {
            song->SetReverbParams(load.reverbParams);
            song->SetReverb(true);
        }
        const int device = load.properties.use3D ? load.midiDevice3D : load.midiDevice;
        if (!load.properties.useDLS || load.usePreparedDLS)
            made = song->CreateWithDLS(load.file, CLista<CSonvikFile>(), load.dlsData, load.dlsLengths, device);
        if (!made && load.properties.useDLS) {
            CLista<CSonvikFile> files;
            files.Add(load.dlsFile);
            made = song->CreateWithDLS(load.file, files, CLista<void*>(), CLista<long>(), device);
        }
        if (made)
            song->dlsKeep = load.dlsKeep;
    }
    load.result = made;
    load.done = true;
    load.request = false;
}

bool M::LoaderBusy() { return !midiLoad_ || !loaderRunning_ || midiLoad_->request || midiLoad_->done; }

// --- The cycle ---------------------------------------------------------------------------------

bool M::PauseExpired()
{
    return paused_ && plat::TimeGetTime() - pauseTime_ > static_cast<uint32_t>(pauseTimeout_) * 1000u;
}

void M::ServicePass()
{
    if (PauseExpired())
        paused_ = false;
    if (paused_)
        return;
    TSonvikChannelTable& table = ChannelTable();
    std::vector<uint32_t> handles;
    {
        CSonvikHold hold(lock);
        CSonvikHold tableHold(table.lock);
        for (int i = 0; i < table.channels.count; ++i)
            handles.push_back(table.channels.items[i]->handle);
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (uint32_t handle : handles) {
            if (pass == 0) {
                if (PauseExpired())
                    paused_ = false;
                if (paused_)
                    break;
            }
            CSonvikHold hold(lock);
            CSonvikHold tableHold(table.lock);
            TSoundChannel* channel = FindChannel(handle);
            if (!channel)
                continue;
            channel->lock.Lock(CMvMutex::kInfinite);
            if (pass == 0) {
                // The sound is made with the channel's lock only.
                QueuePass(channel, [&] {
                    tableHold.Release();
                    hold.Release();
                });
            } else {
                SlidePass(channel);
            }
            if (channel)
                channel->lock.Unlock();
        }
    }
    {
        // A finished load whose channel went meanwhile: its song goes too.
        CSonvikHold hold(lock);
        CSonvikHold tableHold(table.lock);
        if (midiLoad_ && midiLoad_->done && !midiLoad_->request) {
            TSoundChannel* waiting = FindChannel(midiLoad_->channel);
            if (!waiting || !waiting->waitingMIDI) {
                delete static_cast<CSonvikPlayable*>(midiLoad_->channelSound);
                midiLoad_->channelSound = nullptr;
                midiLoad_->dlsKeep.clear();
                midiLoad_->done = false;
            }
        }
    }
    CleanUnusedChannels();
}

// Called with the manager, table and channel locks held; letGo lets go of
// the first two, and the pass returns with the channel's lock only (channel
// null when the channel went meanwhile).
void M::QueuePass(TSoundChannel*& channel, const std::function<void()>& letGo)
{
    TSoundChannel* ch = channel;
    const uint32_t now = plat::TimeGetTime();
    // A channel waiting for the loader starts nothing else; a finished load
    // is taken first, whatever the queue holds.
    if (ch->waitingMIDI) {
        letGo();
        MIDICompletion(channel);
        if (channel && channel->HasSound())
            channel->startTime = now;
        return;
    }
    if (ch->queue.count == 0 || ch->queuePos == -1) {
        // A sound that outlived its play list: once it ends, the idle
        // automatic channel lets it go, so that it can be cleaned away.
        if (ch->automatic && ch->queue.count == 0 && ch->playable && !ch->playable->IsPlaying())
            ch->DeleteSound();
        letGo();
        return;
    }
    if (ch->HasSound()) {
        const bool ready = ch->playable && (!ch->playable->IsPlaying() || ch->kind == TSoundChannel::kWaveBox);
        if (!ready || now - ch->startTime <= kChannelRestMs) {
            letGo();
            return;
        }
    }
    if (ch->playable && !ch->playable->IsPlaying())
        ch->DeleteSound();

    CLista<TQueuedSound>& first = ch->queue.items[0];
    if (ch->queuePos == 0 && ch->queueShuffle.items[0] && first.count >= 2) {
        for (int i = 0; i < first.count; ++i) {
            int j = i;
            for (int d = 0; d < kShuffleDraws && j == i; ++d)
                j = RandomInRange(0, first.count - 1);
            if (j != i)
                std::swap(first.items[i], first.items[j]);
        }
    }
    if (ch->queuePos >= first.count) {
        if (ch->queueLoop.items[0]) {
            ch->queuePos = 0;
        } else {
            _Sonvik_RemoveAt(ch->queue, 0);
            _Sonvik_RemoveAt(ch->queueLoop, 0);
            _Sonvik_RemoveAt(ch->queueShuffle, 0);
            ch->queuePos = ch->queue.count > 0 ? 0 : -1;
            if (ch->playable && !ch->playable->IsPlaying())
                ch->DeleteSound();
        }
    }
    std::unique_ptr<TSonvikServiceJob> job;
    if (ch->queuePos >= 0 && ch->queuePos < ch->queue.items[0].count) {
        const TQueuedSound entry = ch->queue.items[0].items[ch->queuePos];
        job = std::make_unique<TSonvikServiceJob>();
        if (GetRepoSound(entry.key, entry.properties, job->record, true)) {
            ++ch->queuePos;
            TSonvikServiceJob& j = *job;
            j.props = j.record.properties;
            // The control id the play gave wins over the repository's.
            if (entry.properties.controlID != kNoControl)
                j.props.controlID = entry.properties.controlID;
            // A looping list of one sound loops in the sound itself, without
            // a gap; a family's key draws a new variant at each repeat.
            j.loop = ch->queueLoop.items[0] && ch->queue.items[0].count == 1 && NamesOneSound(entry.key);
            if (j.props.useDLS) {
                TRepoSound found, dls;
                if (GetRepoSound(j.props.dlsSource, found, false) &&
                    GetRepoSound(j.props.dlsSource, found.properties, dls, true)) {
                    int level = 0, index = 0;
                    if (IsDLSPrepared(dls, level, index)) {
                        CSonvikHold prepared(preparedLock_);
                        const TPreparedDLS& p = preparedDLSLevels_.items[level].items[index];
                        j.dlsKeep.push_back(p.data);
                        j.dlsData.Add(p.data.get());
                        j.dlsLengths.Add(static_cast<long>(p.length));
                        j.usePreparedDLS = true;
                    } else {
                        j.dlsFile = SoundFileOf(dls);
                    }
                }
            }
            j.file = SoundFileOf(j.record);
            int level = 0, index = 0;
            if (IsPrepared(j.record, level, index))
                j.prepared = preparedLevels_.items[level].items[index].sound;
        } else {
            job.reset();   // tried again next cycle
        }
    }
    letGo();
    if (job)
        StartEntry(channel, *job);
    if (channel && channel->HasSound())
        channel->startTime = now;
}

void M::SlidePass(TSoundChannel* channel)
{
    if (!channel->HasSound() && channel->queue.count == 0) {
        channel->slideDuration = 0;
        return;
    }
    if (channel->slideDuration == 0)
        return;
    const double t = std::clamp(static_cast<double>(plat::TimeGetTime() - channel->slideStart) /
                                    static_cast<double>(channel->slideDuration),
                                0.0, 1.0);
    const TSoundProperties p = channel->slideFrom + (channel->slideTo - channel->slideFrom) * t;
    ApplySet(channel, p);
    if (t == 1.0)
        channel->slideDuration = 0;
}

// --- Starting an entry ---------------------------------------------------------------------------

bool M::HardwareVoiceFree(const TSoundProperties& props)
{
    return (props.use3D ? _Sonvik_NFreeHardware3DChannels() : _Sonvik_NFreeHardwareChannels()) > 0;
}

bool M::MayPlay(TSoundChannel* channel, const TSoundProperties& props)
{
    return channel->playable && (softwareEnabled_ || channel->playable->UsingHardware()) && props.useSoftware;
}

void M::PlayOrDrop(TSoundChannel* channel, const TSoundProperties& props, int scale, bool loop)
{
    if (MayPlay(channel, props)) {
        channel->ApplyProperties(props, soundQuality, scale);
        channel->playable->Play(loop);
    } else {
        channel->DeleteSound();
    }
}

// Frees a hardware voice for the channel when it wants one and did not get
// it, and makes its sound again in hardware (the box, or the copy of the
// prepared sound). The channel's lock is let go meanwhile; false when the
// channel went.
bool M::NegotiateHardware(TSoundChannel*& channel, const TSoundProperties& props, bool box)
{
    if (!hardwareEnabled_ || !props.useHardware || !channel->playable || channel->playable->UsingHardware())
        return true;
    const uint32_t handle = channel->handle;
    channel->lock.Unlock();
    CSonvikHold tableHold(ChannelTable().lock);
    const bool freed = FreeHardware(props.priority, handle);
    channel = FindChannel(handle);
    if (!channel)
        return false;
    channel->lock.Lock(CMvMutex::kInfinite);
    TSoundChannel* ch = channel;
    if (freed && ch->HasSound() && ch->playable) {
        ch->playable->UseHardware(true);
        if (box && ch->waveBoxObject)
            ch->waveBoxObject->CSonvikWaveBox::Create(ch->waveBoxObject->sampleInfo, false);
        else if (!box && ch->waveObject && ch->waveObject->source)
            ch->waveObject->CreateShared(*ch->waveObject->source);
    }
    return true;
}

void M::StartEntry(TSoundChannel*& channel, const TSonvikServiceJob& job)
{
    if (softwareEnabled_ || HardwareVoiceFree(job.props)) {
        CSonvikSoundStream stream;
        if (stream.Open(job.file, kRawFormat)) {
            CSonvikSampleInfo format = kRawFormat;
            stream.GetSampleInfo(format);
            stream.Close();
            WaveAttempt(channel, job, format);
            return;
        }
    }
    if (TrackerAttempt(channel, job))
        return;
    if (channel)
        MIDIAttempt(channel, job);
}

void M::WaveAttempt(TSoundChannel*& channel, const TSonvikServiceJob& job, const CSonvikSampleInfo& format)
{
    const TSoundProperties& props = job.props;
    const int scale = VolumeScale(props.controlID);
    TSoundChannel* ch = channel;
    if (job.prepared) {
        ch->CreateSound(TSoundChannel::kWave, props, nullptr);
        ch->ApplyProperties(props, soundQuality, scale);
        ch->playable->UseHardware(props.useHardware && hardwareEnabled_);
        ch->waveObject->file = job.file;
        ch->waveObject->source = job.prepared;
        if (ch->waveObject->CreateShared(*job.prepared)) {
            if (!NegotiateHardware(channel, props, false))
                return;
            ch = channel;
            if (!ch->waveObject || !ch->waveObject->Buffer())
                return;
            PlayOrDrop(ch, props, scale, job.loop);
            return;
        }
        if (job.prepared->IsPlaying())
            return;
        // No copy: the channel plays the prepared sound itself.
        ch->CreateSound(TSoundChannel::kWave, props, job.prepared);
        ch->ApplyProperties(props, soundQuality, scale);
        ch->playable->UseHardware(props.useHardware && hardwareEnabled_);
        PlayOrDrop(ch, props, scale, job.loop);
        return;
    }

    // A box of another format waits until it has played out, then is made
    // again in the new format.
    if (ch->waveBoxObject && !(ch->waveBoxObject->sampleInfo == format)) {
        if (ch->playable && ch->playable->IsPlaying()) {
            --ch->queuePos;
            return;
        }
        ch->DeleteSound();
    }
    bool fresh = false;
    if (!ch->playable) {
        ch->CreateSound(TSoundChannel::kWaveBox, props, nullptr);
        fresh = true;
    }
    CSonvikChannelWaveBox* box = ch->waveBoxObject;
    if (!box)
        return;
    ch->ApplyProperties(props, soundQuality, scale);
    ch->playable->UseHardware(props.useHardware && hardwareEnabled_);
    if (fresh) {
        box->sampleInfo = format;
        box->CSonvikWaveBox::Create(format, false);
        if (!NegotiateHardware(channel, props, true))
            return;
        ch = channel;
        box = ch->waveBoxObject;
        if (!box)
            return;
        if (!MayPlay(ch, props)) {
            ch->DeleteSound();
            return;
        }
    }
    const uint32_t id = static_cast<uint32_t>(box->NSounds());
    if (box->ChangeSound(job.file, id, true, true, kRawFormat, true)) {
        ch->ApplyProperties(props, soundQuality, scale);
        CLista<uint32_t> ids;
        ids.Add(id);
        box->ChainChangePlay(ids, kBoxList);
    }
}

bool M::TrackerAttempt(TSoundChannel*& channel, const TSonvikServiceJob& job)
{
    const TSoundProperties& props = job.props;
    if (!softwareEnabled_ && !HardwareVoiceFree(props))
        return false;
    TSoundChannel* ch = channel;
    ch->CreateSound(TSoundChannel::kMOD, props, nullptr);
    if (!ch->modObject)
        return false;
    const int scale = VolumeScale(props.controlID);
    ch->ApplyProperties(props, soundQuality, scale);
    ch->playable->UseHardware(props.useHardware && hardwareEnabled_);
    ch->modObject->file = job.file;
    if (!ch->modObject->Create(job.file))
        return false;
    // A looping list of this one song (the game's music): the module loops
    // itself. Made again at each end it would fall silent for most of a
    // second while the channel rests and the new song fills its buffer.
    PlayOrDrop(ch, props, scale, job.loop);
    return true;
}

void M::MIDIAttempt(TSoundChannel*& channel, const TSonvikServiceJob& job)
{
    TSoundChannel* ch = channel;
    const TSoundProperties& props = job.props;
    // One load at a time: an entry that finds the loader busy is dropped.
    if (LoaderBusy()) {
        ch->DeleteSound();
        return;
    }
    if (!softwareEnabled_ && !MIDI_DeviceIsHardware(props.use3D ? defaultMIDIDevice3D_ : defaultMIDIDevice_)) {
        ch->DeleteSound();
        return;
    }
    ch->CreateSound(TSoundChannel::kMIDI, props, nullptr);
    ch->ApplyProperties(props, soundQuality, VolumeScale(props.controlID));
    TMIDILoad& load = *midiLoad_;
    load.properties = props;
    load.midiDevice = defaultMIDIDevice_;
    load.midiDevice3D = defaultMIDIDevice3D_;
    load.file = job.file;
    load.dlsFile = job.dlsFile;
    load.usePreparedDLS = job.usePreparedDLS;
    load.channelSound = ch->midiObject;
    if (!ch->midiObject)
        return;
    load.reverbGiven = true;
    load.reverbParams = defaultReverbParams;
    load.hardwareEnabled = hardwareEnabled_;
    load.dlsData = job.dlsData;
    load.dlsLengths = job.dlsLengths;
    load.dlsKeep = job.dlsKeep;
    load.channel = ch->handle;
    load.loop = job.loop;
    // The loader holds the song now: the channel keeps no pointer into it.
    ch->midiObject = nullptr;
    ch->playable = nullptr;
    ch->sound3D = nullptr;
    ch->channelSound = nullptr;
    ch->waitingMIDI = true;
    load.done = false;
    load.request = true;
}

void M::MIDICompletion(TSoundChannel*& channel)
{
    if (!midiLoad_ || midiLoad_->request || !midiLoad_->done)
        return;
    TMIDILoad& load = *midiLoad_;
    const TSoundProperties props = load.properties;
    CSonvikChannelMIDISong* song = load.channelSound;
    if (!load.result && song && (!softwareEnabled_ || props.useSoftware) && hardwareEnabled_ && props.useHardware &&
        !song->UsingHardware()) {
        const uint32_t handle = channel->handle;
        channel->lock.Unlock();
        CSonvikHold tableHold(ChannelTable().lock);
        const bool freed = FreeHardware(props.priority, handle);
        channel = FindChannel(handle);
        if (!channel)
            return;
        channel->lock.Lock(CMvMutex::kInfinite);
        if (freed && channel->waitingMIDI) {
            load.properties.useHardware = true;
            load.hardwareEnabled = true;
            load.done = false;
            load.request = true;
            return;
        }
    }
    TSoundChannel* ch = channel;
    ch->waitingMIDI = false;
    ch->DeleteSound();
    ch->midiObject = song;
    ch->playable = song;
    ch->sound3D = song;
    ch->channelSound = song;
    ch->kind = TSoundChannel::kMIDI;
    load.channelSound = nullptr;
    load.dlsKeep.clear();
    load.done = false;
    // Looped by its own player, as a module is: loaded again at each end
    // it would fall silent until the loader's next look.
    if (load.result)
        PlayOrDrop(ch, props, VolumeScale(props.controlID), load.loop);
    else
        ch->DeleteSound();
}
