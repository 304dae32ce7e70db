// Prepared sound levels: sounds held in memory ahead of play, and DLS
// collections for MIDI songs, in a stack of levels freed by their keys. The
// top level is the last of each list.
#include <cstring>

#include "platform/FileSystem.h"
#include "sonvik/data/OutOfMemory.h"
#include "sonvik/data/SoundStream.h"
#include "sonvik/device/Hold.h"
#include "sonvik/manager/SoundManager.h"

using M = CSonvikSoundManager;

namespace {
constexpr int kKeyAttempts = 100000;
constexpr uint32_t kNoKey = 0xFFFFFFFFu;
// Data lengths below these fit memory usage 0 and 1; 2 takes any.
constexpr int kSmallSound = 100000;
constexpr int kMediumSound = 500000;
constexpr int kMaxPreparedPath = 259;

bool FitsMemory(int length, int memoryUsage)
{
    return length == 0 || (memoryUsage == 0 && length < kSmallSound) || (memoryUsage == 1 && length < kMediumSound) ||
           memoryUsage == 2;
}
} // namespace

bool M::PushPrepared(uint32_t& key)
{
    CSonvikHold hold(lock);
    const int before = preparedLevels_.count;
    preparedLevels_.SetSize(before + 1);
    preparedDLSLevels_.SetSize(preparedDLSLevels_.count + 1);
    preparedKeys_.Add(kNoKey);
    bool found = false;
    if (preparedLevels_.count == preparedDLSLevels_.count && preparedLevels_.count == preparedKeys_.count) {
        for (int attempt = 0; attempt < kKeyAttempts && !found; ++attempt) {
            const uint32_t a = static_cast<uint32_t>(RandomInRange(0, 255));
            const uint32_t b = static_cast<uint32_t>(RandomInRange(0, 255));
            const uint32_t c = static_cast<uint32_t>(RandomInRange(0, 255));
            const uint32_t d = static_cast<uint32_t>(RandomInRange(0, 255));
            const uint32_t drawn = b << 24 | a << 16 | c << 8 | d;
            found = drawn != kNoKey;
            for (int i = 0; found && i + 1 < preparedKeys_.count; ++i)
                found = preparedKeys_.items[i] != drawn;
            if (found)
                preparedKeys_.items[preparedKeys_.count - 1] = drawn;
        }
    }
    if (found && preparedLevels_.count == before + 1 && preparedDLSLevels_.count == before + 1) {
        key = preparedKeys_.items[preparedKeys_.count - 1];
        return true;
    }
    preparedLevels_.SetSize(before);
    preparedDLSLevels_.SetSize(before);
    preparedKeys_.SetSize(before);
    key = kNoKey;
    return false;
}

bool M::PopPrepared(uint32_t key)
{
    CSonvikHold hold(lock);
    const int top = preparedLevels_.count - 1;
    if (top < 0 || preparedKeys_.count != preparedLevels_.count || preparedKeys_.items[top] != key)
        return false;
    CLista<TPreparedSound>& level = preparedLevels_.items[top];
    {
        TSonvikChannelTable& table = ChannelTable();
        CSonvikHold tableHold(table.lock);
        for (int i = 0; i < level.count; ++i) {
            CSonvikChannelWaveSound* prepared = level.items[i].sound;
            for (int c = 0; c < table.channels.count; ++c) {
                TSoundChannel* channel = table.channels.items[c];
                CSonvikHold record(channel->lock);
                if (channel->kind != TSoundChannel::kWave || !channel->waveObject)
                    continue;
                if (channel->waveObject->source == prepared || channel->playable == prepared) {
                    channel->waveObject->source = nullptr;
                    channel->playable = channel->waveObject;
                    channel->sound3D = channel->waveObject;
                }
            }
            delete static_cast<CSonvikPlayable*>(prepared);
            level.items[i].sound = nullptr;
        }
    }
    preparedLevels_.SetSize(top);
    {
        // The blocks go with the level; a MIDI request still using one keeps it.
        CSonvikHold dls(preparedLock_);
        if (preparedDLSLevels_.count > top)
            preparedDLSLevels_.SetSize(top);
    }
    preparedKeys_.SetSize(top);
    return true;
}

bool M::Expand(const TSoundSource& source, CLista<TSoundSource>& out)
{
    out.RemoveAll();
    const TRepoSound* entry = FirstEntry(source);
    if (!entry)
        return false;
    const uint16_t first = entry->source.index[0];
    auto add = [&](uint16_t index) { out.Add(TSoundSource(source.soundID, source.subID, index)); };
    if (first == kSonvikListIndex) {
        for (int i = 0; i < entry->variants.count; ++i)
            add(entry->variants.items[i].index[0]);
    } else if (first == kSonvikAnyIndex) {
        add(kSonvikAnyIndex);
    } else {
        for (int i = first; i <= entry->sourceTo.index[0]; ++i)
            add(static_cast<uint16_t>(i));
    }
    return true;
}

CSonvikFile M::SoundFileOf(const TRepoSound& record)
{
    if (repoSeparateFiles_) {
        CSonvikHold hold(dlsLock_);
        return GetSoundFile(record.name);
    }
    CStr<256> name;
    name = record.name;
    const CSonvikFile pack = FindPack(name);
    if (!pack.Name()[0] || record.packOffsets.count < 1 || record.packLengths.count < 1)
        return CSonvikFile();
    const int64_t offset = static_cast<int64_t>(pack.Offset()) + record.packOffsets.items[0];
    const uint32_t length = record.packLengths.items[0];
    if (offset > INT32_MAX || length > INT32_MAX)
        return CSonvikFile();
    return CSonvikFile(pack.Name(), static_cast<int32_t>(length), static_cast<int32_t>(offset));
}

bool M::PrepareEach(const TSoundSource& source, bool dls, const std::function<bool(const TRepoSound&)>& load)
{
    CSonvikHold hold(lock);
    CLista<TSoundSource> sounds;
    if (!Expand(source, sounds))
        return true;
    bool all = true;
    for (int s = 0; s < sounds.count; ++s) {
        TRepoSound record;
        const bool open = (dls ? preparedDLSLevels_.count : preparedLevels_.count) > 0;
        const bool ok = open && GetRepoSound(sounds.items[s], record, false) &&
                        !(dls ? IsDLSPrepared(record) : IsPrepared(record)) && load(record);
        all = all && ok;
    }
    return all;
}

bool M::Prepare(const TSoundSource& source)
{
    return PrepareEach(source, false, [this](const TRepoSound& record) {
        const CSonvikFile file = SoundFileOf(record);
        CSonvikSoundStream stream;
        bool ok = false;
        if (stream.Open(file, CSonvikSampleInfo(11025, 1, 8)) && FitsMemory(stream.GetDataLength(), memoryUsage)) {
            auto* sound = _Sonvik_Alloc([] { return new CSonvikChannelWaveSound(); });
            const TSoundProperties props =
                record.ownProperties ? record.properties : defaultProperties_[record.category % 9];
            sound->Use3D(props.use3D);
            sound->UseEAX(props.useEAX);
            sound->UseHardware(props.useHardware);
            if (soundQuality >= 0 && soundQuality <= 2)
                sound->SetAlgorithm3D(static_cast<CSonvikSound3D::TAlgorithm3D>(soundQuality));
            sound->file = file;
            if (sound->Create(file, CSonvikSampleInfo(11025, 1, 8)) && sound->MemoryClass() <= memoryUsage &&
                std::strlen(file.Name()) <= kMaxPreparedPath) {
                TPreparedSound entry;
                std::memcpy(entry.name, record.name, sizeof entry.name);
                entry.sound = sound;
                preparedLevels_.items[preparedLevels_.count - 1].Add(entry);
                ok = true;
            } else {
                delete static_cast<CSonvikPlayable*>(sound);
            }
        }
        stream.Close();
        return ok;
    });
}

bool M::PrepareDLS(const TSoundSource& source)
{
    return PrepareEach(source, true, [this](const TRepoSound& record) {
        std::unique_ptr<uint8_t[]> bytes;
        uint32_t size = 0;
        if (!_Sonvik_ReadSlice(SoundFileOf(record), bytes, size))
            return false;
        TPreparedDLS entry;
        std::memcpy(entry.name, record.name, sizeof entry.name);
        entry.data = std::shared_ptr<uint8_t[]>(bytes.release());
        entry.length = size;
        CSonvikHold dls(preparedLock_);
        preparedDLSLevels_.items[preparedDLSLevels_.count - 1].Add(entry);
        return true;
    });
}
