// Channels, play requests and property slides: everything here only records
// requests in the channel records; the service thread plays them.
#include <cstring>

#include "platform/Time.h"
#include "sonvik/device/Hold.h"
#include "sonvik/manager/SoundManager.h"

using M = CSonvikSoundManager;

namespace {
// A slide shorter than this is applied at once.
constexpr uint32_t kShortestSlideMs = 26;
} // namespace

// Hands out a channel for the caller to keep; the automatic channels that Play asks for itself
// come from the same overload with true.
uint32_t M::ChannelAlloc()
{
    CSonvikHold hold(lock);
    return ChannelAlloc(false);
}

// Removes a channel the caller allocated. The result is true only when a non-automatic record with
// this handle was found and deleted; an unknown or automatic handle changes nothing.
bool M::ChannelFree(uint32_t handle)
{
    TSonvikChannelTable& table = ChannelTable();
    CSonvikHold hold(table.lock);
    for (int i = 0; i < table.channels.count; ++i) {
        TSoundChannel* channel = table.channels.items[i];
        if (channel->handle != handle)
            continue;
        // An automatic channel is the service thread's to free, with its sounds.
        if (channel->automatic)
            return false;
        // CleanChannel is given the handle, not the record, so it runs while the record is still
        // in the table. Removal and delete follow, and the loop is left at once because the list
        // has shifted under i.
        CleanChannel(false, handle);
        _Sonvik_RemoveAt(table.channels, i);
        delete channel;
        return true;
    }
    return false;
}

bool M::ChannelPlaying(uint32_t handle)
{
    CSonvikHold hold(ChannelTable().lock);
    // Answers for non-automatic channels only: the handle of an automatic one gives false even
    // while it sounds.
    return ChannelPlaying(false, handle);
}

// This takes the table lock again while the public form already holds it, so that lock has to be
// re-entrant. A handle of the other sort (automatic or not) counts as not playing.
bool M::ChannelPlaying(bool automatic, uint32_t handle)
{
    CSonvikHold hold(ChannelTable().lock);
    TSoundChannel* channel = FindChannel(handle);
    if (!channel || channel->automatic != automatic)
        return false;
    CSonvikHold record(channel->lock);
    // Queued groups and a pending MIDI load count as playing too. A caller that polls right after
    // Play therefore sees true, although the service thread has not started the sound yet.
    return (channel->playable && channel->playable->IsPlaying()) || channel->queue.count > 0 || channel->waitingMIDI;
}

// Finds the first automatic channel with nothing queued, or kNoChannel. Channels that callers
// allocated are passed over, so a one-off sound is not put on one. The answer holds only while the
// table lock is held, which is why Play keeps that lock until its group is queued.
uint32_t M::GetFreeChannel()
{
    TSonvikChannelTable& table = ChannelTable();
    CSonvikHold hold(table.lock);
    for (int i = 0; i < table.channels.count; ++i) {
        TSoundChannel* channel = table.channels.items[i];
        if (!channel->automatic)
            continue;
        CSonvikHold record(channel->lock);
        if (channel->queue.count == 0)
            return channel->handle;
    }
    return kNoChannel;
}

void M::CleanUnusedChannels()
{
    TSonvikChannelTable& table = ChannelTable();
    CSonvikHold hold(table.lock);
    // The index moves on only past a record that stays. With records A, B, C and B unused,
    // removing B at 1 brings C to 1, and C is the next one looked at; a plain ++i would skip it.
    for (int i = 0; i < table.channels.count;) {
        TSoundChannel* channel = table.channels.items[i];
        bool unused = false;
        {
            // The inner block ends this hold before the record is deleted, because the lock is a
            // member of that record.
            CSonvikHold record(channel->lock);
            unused = channel->automatic && channel->queue.count == 0 && !channel->playable && !channel->waitingMIDI;
        }
        if (!unused) {
            ++i;
            continue;
        }
        CleanChannel(true, channel->handle);
        _Sonvik_RemoveAt(table.channels, i);
        delete channel;
    }
}

bool M::HaveSource(const TSoundSource& source)
{
    CSonvikHold hold(lock);
    TRepoSound found;
    return GetRepoSound(source, found, false);
}

// On failure the caller's properties are left as they were, so the result must be tested before
// they are used.
bool M::GetSourceProperties(const TSoundSource& source, TSoundProperties& properties)
{
    CSonvikHold hold(lock);
    TRepoSound found;
    if (!GetRepoSound(source, found, false))
        return false;
    properties = found.properties;
    return true;
}

// Appends one play list to a channel. The three lists run in step: entry n of queueLoop and
// queueShuffle belongs to group n of queue, so they must grow and shrink together. The caller
// holds the table lock, which keeps the record from being freed meanwhile.
void M::Queue(TSoundChannel* channel, CLista<TQueuedSound>& group, bool loop, bool shuffle)
{
    CSonvikHold record(channel->lock);
    channel->queue.Add(group);
    channel->queueLoop.Add(loop ? 1 : 0);
    channel->queueShuffle.Add(shuffle ? 1 : 0);
    // A position of -1 means no group has been chosen yet. The first group queued on a fresh
    // channel makes it 0; a second one leaves it at 0 and waits its turn.
    if (channel->queuePos == -1)
        channel->queuePos = 0;
}

void M::Play(const TSoundSource& source, uint32_t channel, bool loop, uint32_t controlID)
{
    CSonvikHold hold(lock);
    TSoundProperties properties;
    // A source that cannot be found is dropped without a sign to the caller, as in the other forms
    // of Play.
    if (GetSourceProperties(source, properties))
        Play(source, properties, channel, loop, controlID);
}

void M::Play(const TSoundSource& source, TSoundCategory category, uint32_t channel, bool loop, uint32_t controlID)
{
    CSonvikHold hold(lock);
    TRepoSound found;
    if (GetRepoSound(source, category, found, false))
        Play(source, found.properties, channel, loop, controlID);
}

// The form that the other single-sound calls end in. The manager's lock is taken before the
// table's, as in Stop and SetChannelProperties; taking them the other way round in one place could
// deadlock two threads.
void M::Play(const TSoundSource& source, const TSoundProperties& properties, uint32_t channel, bool loop,
             uint32_t controlID)
{
    CSonvikHold hold(lock);
    CSonvikHold tableHold(ChannelTable().lock);
    TRepoSound found;
    // Checked before a channel is picked, so an unknown source does not leave a new, empty channel
    // behind.
    if (!GetRepoSound(source, found, false))
        return;
    // With no channel given, an idle automatic one is used again before another is allocated. If
    // neither works the request is dropped.
    if (channel == kNoChannel) {
        channel = GetFreeChannel();
        if (channel == kNoChannel)
            channel = ChannelAlloc(true);
        if (channel == kNoChannel)
            return;
    }
    TSoundChannel* record = FindChannel(channel);
    if (!record)
        return;
    CLista<TQueuedSound> group(1);
    // The key goes into the queue as it was asked for; the resolved record in found served only to
    // prove that the source exists.
    group.items[0].key = source;
    group.items[0].properties = properties;
    // The argument wins, then the manager's current control ID, then the one in the properties.
    // With no argument, a current ID of 7 and 3 in the properties, the sound gets 7.
    group.items[0].properties.controlID = controlID != kNoControl          ? controlID
                                          : currentControlID_ != kNoControl ? currentControlID_
                                                                            : properties.controlID;
    Queue(record, group, loop, false);
}

// All or nothing: one source that cannot be found rejects the whole list before anything is
// queued.
void M::Play(const CLista<TSoundSource>& sources, uint32_t channel, bool loop, bool shuffle, uint32_t controlID)
{
    CSonvikHold hold(lock);
    CLista<TSoundProperties> properties(sources.count);
    for (int i = 0; i < sources.count; ++i)
        if (!GetSourceProperties(sources.items[i], properties.items[i]))
            return;
    Play(sources, properties, channel, loop, shuffle, controlID);
}

void M::Play(const CLista<TSoundSource>& sources, const CLista<TSoundCategory>& categories, uint32_t channel,
             bool loop, bool shuffle, uint32_t controlID)
{
    CSonvikHold hold(lock);
    // The lists are read in pairs by index, so unequal lengths are refused before the loop.
    if (sources.count != categories.count)
        return;
    CLista<TSoundProperties> properties(sources.count);
    for (int i = 0; i < sources.count; ++i) {
        TRepoSound found;
        if (!GetRepoSound(sources.items[i], categories.items[i], found, false))
            return;
        properties.items[i] = found.properties;
    }
    Play(sources, properties, channel, loop, shuffle, controlID);
}

// The form that both other list calls end in. Every source is looked up before a channel is
// allocated, so a bad entry costs no channel and never leaves half a list queued.
void M::Play(const CLista<TSoundSource>& sources, const CLista<TSoundProperties>& properties, uint32_t channel,
             bool loop, bool shuffle, uint32_t controlID)
{
    CSonvikHold hold(lock);
    CSonvikHold tableHold(ChannelTable().lock);
    if (sources.count != properties.count)
        return;
    for (int i = 0; i < sources.count; ++i) {
        TRepoSound found;
        if (!GetRepoSound(sources.items[i], found, false))
            return;
    }
    // Unlike a single sound, a list without a channel gets a newly allocated automatic one;
    // GetFreeChannel is not asked.
    if (channel == kNoChannel)
        channel = ChannelAlloc(true);
    if (channel == kNoChannel)
        return;
    TSoundChannel* record = FindChannel(channel);
    if (!record)
        return;
    CLista<TQueuedSound> group(sources.count);
    for (int i = 0; i < sources.count; ++i) {
        group.items[i].key = sources.items[i];
        group.items[i].properties = properties.items[i];
        // A given control ID replaces that of every item; without one each item keeps the ID from
        // its own properties.
        if (controlID != kNoControl)
            group.items[i].properties.controlID = controlID;
    }
    Queue(record, group, loop, shuffle);
}

// Places a sound once, on an automatic channel. The position goes into a local copy of the
// source's properties, so the repository's set is unchanged. No handle comes back, so the caller
// cannot move the sound afterwards through this call's result.
void M::Play3D(const TSoundSource& source, float x, float y, float z, bool loop, uint32_t controlID)
{
    CSonvikHold hold(lock);
    TSoundProperties properties;
    if (!GetSourceProperties(source, properties))
        return;
    properties.position[0] = x;
    properties.position[1] = y;
    properties.position[2] = z;
    properties.use3D = true;
    properties.useEAX = true;
    Play(source, properties, kNoChannel, loop, controlID);
}

// Cleans the channel but leaves its record in the table, so the handle can be used for another
// Play; ChannelFree is the call that ends it.
void M::Stop(uint32_t handle)
{
    CSonvikHold hold(lock);
    CSonvikHold tableHold(ChannelTable().lock);
    CleanChannel(false, handle);
}

// --- Properties of a channel -------------------------------------------------------------

bool M::GetChannelProperties(TSoundProperties& properties, uint32_t handle)
{
    CSonvikHold hold(lock);
    CSonvikHold tableHold(ChannelTable().lock);
    TSoundChannel* channel = FindChannel(handle);
    if (!channel)
        return false;
    CSonvikHold record(channel->lock);
    tableHold.Release();
    // The sounding object's set wins; only a channel without one answers from its queue.
    if (channel->HasSound()) {
        properties = channel->properties;
        return true;
    }
    for (int g = 0; g < channel->queue.count; ++g) {
        // Play accepts a list with no sources, so a group can be empty. Such groups are skipped,
        // since items[0] would not exist.
        if (channel->queue.items[g].count > 0) {
            properties = channel->queue.items[g].items[0].properties;
            return true;
        }
    }
    return false;
}

// Applies properties to the channel's sound and to everything queued on it.
void M::ApplySet(TSoundChannel* channel, const TSoundProperties& properties)
{
    CSonvikHold record(channel->lock);
    if (channel->HasSound())
        channel->ApplyProperties(properties, soundQuality, VolumeScale(properties.controlID));
    for (int g = 0; g < channel->queue.count; ++g) {
        CLista<TQueuedSound>& group = channel->queue.items[g];
        // The full set is replaced, control ID and priority included, so sounds queued with
        // different properties become alike.
        for (int i = 0; i < group.count; ++i)
            group.items[i].properties = properties;
    }
}

void M::SetChannelProperties(const TSoundProperties& properties, uint32_t handle)
{
    CSonvikHold hold(lock);
    CSonvikHold tableHold(ChannelTable().lock);
    TSoundChannel* channel = FindChannel(handle);
    if (!channel)
        return;
    CSonvikHold record(channel->lock);
    ApplySet(channel, properties);
    // A slide under way ends here, so that it does not move the channel away from the values just
    // set.
    channel->slideDuration = 0;
}

void M::SlideChannelProperties(const TSoundProperties& properties, uint32_t handle, uint32_t ms)
{
    // A length of 25 ms goes straight to SetChannelProperties; 26 ms is the shortest that is
    // recorded as a slide.
    if (ms < kShortestSlideMs) {
        SetChannelProperties(properties, handle);
        return;
    }
    TSoundProperties from;
    // Read before the table lock is taken: GetChannelProperties takes the manager's lock first,
    // and calling it with the table held would reverse the lock order.
    if (!GetChannelProperties(from, handle))
        return;
    CSonvikHold tableHold(ChannelTable().lock);
    // Looked up afresh, because no lock was held since the properties were read and the channel
    // may have been freed.
    TSoundChannel* channel = FindChannel(handle);
    if (!channel)
        return;
    CSonvikHold record(channel->lock);
    // All four slide fields change under one hold of the record's lock, so a reader that takes the
    // lock never sees a new start time with an old target.
    channel->slideStart = plat::TimeGetTime();
    channel->slideDuration = ms;
    channel->slideFrom = from;
    channel->slideTo = properties;
}

bool M::SlideFinished(uint32_t handle)
{
    CSonvikHold tableHold(ChannelTable().lock);
    TSoundChannel* channel = FindChannel(handle);
    // An unknown handle counts as finished, so a caller waiting for the slide does not wait
    // forever on a freed channel.
    if (!channel)
        return true;
    CSonvikHold record(channel->lock);
    // Unsigned subtraction keeps the elapsed time right when 32-bit ticks wrap: from 0xFFFFFFF0 to
    // 0x10 is 32 ms. The comparison is strict, so a 100 ms slide is still unfinished at exactly
    // 100.
    return plat::TimeGetTime() - channel->slideStart > channel->slideDuration;
}

// Every setter and slide below works through this: it copies the channel's current set, lets
// change edit the copy and hands the full set back. It fails for an unknown channel and for one
// with nothing sounding or queued, so a setter called on an idle channel is not remembered for a
// later Play.
template <class F>
bool M::ChangeChannel(uint32_t handle, F&& change, bool slide, uint32_t ms)
{
    TSoundProperties properties;
    if (!GetChannelProperties(properties, handle))
        return false;
    change(properties);
    if (slide)
        SlideChannelProperties(properties, handle, ms);
    else
        SetChannelProperties(properties, handle);
    return true;
}

namespace {
void Put3(float* to, float x, float y, float z)
{
    to[0] = x;
    to[1] = y;
    to[2] = z;
}
} // namespace

void M::SetPriority(TSoundPriority priority, uint32_t handle)
{
    // Capturing by reference is enough here and in the calls below, because ChangeChannel runs the
    // lambda before it returns.
    ChangeChannel(handle, [&](TSoundProperties& p) { p.priority = priority; }, false, 0);
}
void M::Set3D(bool on, uint32_t handle)
{
    ChangeChannel(handle, [&](TSoundProperties& p) { p.use3D = on; }, false, 0);
}
void M::SetEAX(bool on, uint32_t handle)
{
    ChangeChannel(handle, [&](TSoundProperties& p) { p.useEAX = on; }, false, 0);
}
void M::SetHardware(bool on, uint32_t handle)
{
    // ApplyProperties stores this flag but does not pass it to an object that already sounds;
    // CreateSound is what hands it on.
    ChangeChannel(handle, [&](TSoundProperties& p) { p.useHardware = on; }, false, 0);
}
void M::SetSoftware(bool on, uint32_t handle)
{
    ChangeChannel(handle, [&](TSoundProperties& p) { p.useSoftware = on; }, false, 0);
}
void M::SetVolume(int volume, uint32_t handle)
{
    // The number is stored as given. ApplyProperties scales and limits it to 0 to 100 when it
    // reaches the sound object.
    ChangeChannel(handle, [&](TSoundProperties& p) { p.volume = volume; }, false, 0);
}
void M::SetDLS(bool on, TSoundSource dlsSource, uint32_t handle)
{
    ChangeChannel(
        handle,
        [&](TSoundProperties& p) {
            // Both fields are only recorded: ApplyProperties makes no call on the sounding object
            // for them.
            p.useDLS = on;
            p.dlsSource = dlsSource;
        },
        false, 0);
}

namespace {
// Builds the edit shared by Set3DCone and Slide3DCone. The captures are copies because the lambda
// outlives this call's parameters.
auto Cone(int outsideVolume, float x, float y, float z, float inside, float outside)
{
    return [=](TSonvikSoundProperties& p) {
        p.coneOutsideVolume = outsideVolume;
        Put3(p.coneOrientation, x, y, z);
        p.coneInsideAngle = inside;
        p.coneOutsideAngle = outside;
    };
}
} // namespace

void M::Set3DCone(int outsideVolume, float x, float y, float z, float insideAngle, float outsideAngle,
                  uint32_t handle)
{
    ChangeChannel(handle, Cone(outsideVolume, x, y, z, insideAngle, outsideAngle), false, 0);
}
void M::SetPosition(float x, float y, float z, uint32_t handle)
{
    ChangeChannel(handle, [&](TSoundProperties& p) { Put3(p.position, x, y, z); }, false, 0);
}
void M::SetOrientation(float x, float y, float z, uint32_t handle)
{
    ChangeChannel(handle, [&](TSoundProperties& p) { Put3(p.orientation, x, y, z); }, false, 0);
}
void M::SetVelocity(float x, float y, float z, uint32_t handle)
{
    ChangeChannel(handle, [&](TSoundProperties& p) { Put3(p.velocity, x, y, z); }, false, 0);
}
void M::SlideVolume(int volume, uint32_t handle, uint32_t ms)
{
    // The target is the current set with one field changed, so only the volume differs between the
    // ends. At volume 80, a call with 20 and 500 ms records a slide from 80 to 20.
    ChangeChannel(handle, [&](TSoundProperties& p) { p.volume = volume; }, true, ms);
}
void M::Slide3DCone(int outsideVolume, float x, float y, float z, float insideAngle, float outsideAngle,
                    uint32_t handle, uint32_t ms)
{
    ChangeChannel(handle, Cone(outsideVolume, x, y, z, insideAngle, outsideAngle), true, ms);
}
void M::SlidePosition(float x, float y, float z, uint32_t handle, uint32_t ms)
{
    ChangeChannel(handle, [&](TSoundProperties& p) { Put3(p.position, x, y, z); }, true, ms);
}
void M::SlideOrientation(float x, float y, float z, uint32_t handle, uint32_t ms)
{
    ChangeChannel(handle, [&](TSoundProperties& p) { Put3(p.orientation, x, y, z); }, true, ms);
}
void M::SlideVelocity(float x, float y, float z, uint32_t handle, uint32_t ms)
{
    ChangeChannel(handle, [&](TSoundProperties& p) { Put3(p.velocity, x, y, z); }, true, ms);
}
