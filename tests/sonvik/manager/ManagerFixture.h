#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sonvik/manager/SoundManager.h"
#include "support/SoundDevice.h"
#include "sonvik/playables/StreamedWaveSound.h"
#include "sonvik/playables/WaveBox.h"
#include "support/MidiFiles.h"
#include "support/ModuleFiles.h"
#include "support/SoundFiles.h"

// The manager's insides, for tests.
class CSonvikManagerProbe {
public:
    using M = CSonvikSoundManager;

    static bool LoadRepo(M& m, const CSonvikFile& f, const char* tag) { return m.LoadRepo(f, tag); }
    static CLista<M::TRepoSound>& Repo(M& m) { return m.repoSounds_; }
    static bool Get(M& m, const M::TSoundSource& key, M::TRepoSound& out, bool marks = false)
    {
        return m.GetRepoSound(key, out, marks);
    }
    static CSonvikFile FindPack(M& m, const char* name)
    {
        CStr<256> n;
        n = name;
        return m.FindPack(n);
    }
    static bool SeparateFiles(M& m) { return m.repoSeparateFiles_; }
    static bool PackPlain(M& m) { return m.repoPackPlain_; }
    static uint32_t PackValue(M& m) { return m.repoPackValue_; }
    static const void* Window(M& m) { return m.window_; }
    static void SetDefaultMIDIDevice(M& m, int port) { m.defaultMIDIDevice_ = port; }
    static void Eax(M& m, int& volume, int& decay, int& damping)
    {
        volume = m.eaxVolume_;
        decay = m.eaxDecay_;
        damping = m.eaxDamping_;
    }
    static int ControlVolumeCount(M& m) { return m.controlVolumes_.count; }
    static uint32_t ChannelAlloc(M& m, bool automatic) { return m.ChannelAlloc(automatic); }
    static M::TSoundChannel* Channel(M& m, uint32_t handle) { return m.FindChannel(handle); }
    // Where a repository sound is read from: its pack and its place there.
    static CSonvikFile SoundFile(M& m, const M::TSoundSource& key)
    {
        M::TRepoSound record;
        return m.GetRepoSound(key, record, false) ? m.SoundFileOf(record) : CSonvikFile();
    }
    static int Channels() { return M::ChannelTable().channels.count; }
    static bool IsPrepared(M& m, const M::TRepoSound& r) { return m.IsPrepared(r); }
    // A new level on top, as pushing one does.
    static CLista<M::TPreparedSound>& PushLevel(M& m, uint32_t key)
    {
        m.preparedLevels_.SetSize(m.preparedLevels_.count + 1);
        m.preparedDLSLevels_.SetSize(m.preparedDLSLevels_.count + 1);
        m.preparedKeys_.Add(key);
        return m.preparedLevels_.items[m.preparedLevels_.count - 1];
    }
    static void FreePrepared(M& m) { m.FreePrepared(); }
    static int Levels(M& m) { return m.preparedLevels_.count; }
    static bool FreeHardware(M& m, M::TSoundPriority p, uint32_t handle) { return m.FreeHardware(p, handle); }
    // Handles start again from the top, as when the library is loaded.
    static void ResetHandles()
    {
        ASSERT_EQ(Channels(), 0);
        M::ChannelTable().lowHandle = M::ChannelTable().highHandle = 0xFFFFFFFFu;
    }
    static uint32_t LastHandle()
    {
        const auto& t = M::ChannelTable();
        return t.channels.count ? t.channels.items[t.channels.count - 1]->handle : 0xFFFFFFFFu;
    }
    static std::vector<M::TSoundChannel*> AllChannels()
    {
        const auto& t = M::ChannelTable();
        return std::vector<M::TSoundChannel*>(t.channels.items, t.channels.items + t.channels.count);
    }
    // One 50 ms step of the library's threads run by hand, each at its own
    // period: the service and the modules' fades 100 ms, the loader 500 ms,
    // the wave boxes 125 ms (steps 0 and 3 of every five), each module's
    // stream 50 ms; then the step's output. `tick` counts the steps from 0.
    static std::vector<int16_t> ThreadsStep(M& m, uint32_t tick)
    {
        if (tick % 2 == 0)
            m.ServicePass();
        if (tick % 10 == 0)
            m.LoaderPass();
        if (tick % 5 == 0 || tick % 5 == 3) {
            CSonvikWaveBox::ServicePass();
            CSonvikStreamedWaveSound::ServicePass();
        }
        for (M::TSoundChannel* ch : AllChannels()) {
            if (!ch->modObject)
                continue;
            ch->modObject->StreamPass();
            if (tick % 2 == 0)
                ch->modObject->FadePass();
        }
        return plat::audio::headless::Advance(50);
    }
    static int EaxPreset(M& m) { return m.eaxPreset_; }
    static float EnvironmentLevel(M& m, int i) { return m.environmentLevels_[i]; }
    static bool Paused(M& m) { return m.paused_; }
    static bool LoadRequested(M& m) { return m.midiLoad_ && m.midiLoad_->request; }
};

// A program's manager: sounds of the separate-files form are files of the
// same name under the working folder.
class TestManager : public CSonvikSoundManager {
protected:
    CSonvikFile GetSoundFile(const char* name) override
    {
        std::string n = name;
        while (!n.empty() && (n.back() == '\n' || n.back() == ' '))
            n.pop_back();
        while (!n.empty() && n.front() == ' ')
            n.erase(0, 1);
        return CSonvikFile(n.c_str());
    }
};

inline constexpr char kTag[16] = {0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x07,
                                  0x18, 0x29, 0x3A, 0x4B, 0x5C, 0x6D, 0x7E, 0x0F};

// The tag as the repository writes it.
inline std::string TagLine()
{
    std::string s;
    char hex[8];
    for (char b : kTag) {
        std::snprintf(hex, sizeof hex, "%x ", static_cast<uint8_t>(b));
        s += hex;
    }
    return s + "\n";
}

// The directory of the packed forms: right after the text, then the trailer.
inline std::string Directory(size_t at, uint32_t magic, const std::vector<std::pair<uint32_t, uint32_t>>& pairs,
                             uint32_t value = 1, uint32_t check = 0xFEDCBA00)
{
    using soundfiles::Le32;
    std::string d = Le32(magic) + Le32(0);
    if (magic == 0x00ABCDEE)
        d += Le32(value) + Le32(check);
    for (const auto& [offset, length] : pairs)
        d += Le32(offset) + Le32(length);
    return d + Le32(static_cast<uint32_t>(at));
}

// An 8-bit mono WAVE of n bytes at 44100 Hz: the cursor moves a byte a frame.
inline std::string Wave8(size_t n, uint8_t start = 1)
{
    std::string data(n, '\0');
    for (size_t i = 0; i < n; ++i)
        data[i] = static_cast<char>(start + i * 3 % 200);
    return soundfiles::PcmWave(1, 44100, 8, data);
}

// The sound device on the headless backend, and a created manager.
class ManagerTest : public SoundDeviceTest {
protected:
    void SetUp() override
    {
        SoundDeviceTest::SetUp();
        manager_ = std::make_unique<TestManager>();
        manager_->Create();
    }
    void TearDown() override
    {
        if (manager_) {
            manager_->Destroy();
            manager_.reset();
        }
        SoundDeviceTest::TearDown();
    }

    // Writes a repository and initialises the manager on it.
    bool InitWith(const std::string& body, int device = 0, int quality = 1, int memory = 1)
    {
        TempWorkDir::Write("repo.txt", TagLine() + body);
        return manager_->Init(CSonvikFile("repo.txt"), nullptr, device, quality, memory, kTag);
    }

    using P = CSonvikManagerProbe;
    std::unique_ptr<TestManager> manager_;
};

// A row of PlayTest's repository: its file, its properties (null: its own,
// software at volume 100) and its indices (one sound by default).
struct PlayRow {
    const char* file;
    const char* properties;
    const char* indices = "0 0 ffff";
};

// A ready manager on a repository of separate files: sound n is the nth row.
// Own properties (software, volume 100) unless a row says otherwise.
class PlayTest : public ManagerTest {
protected:
    using M = CSonvikSoundManager;
    static constexpr const char* kOwn = "1 2 0 0 0 100 0";
    using Row = PlayRow;

    void SetUp() override
    {
        ManagerTest::SetUp();
        plat::synth::SetDefaultBank("/usr/share/sounds/sf2/TimGM6mb.sf2");
        TempWorkDir::Write("s100.wav", Wave8(4410));
        TempWorkDir::Write("s1500.wav", Wave8(66150));
        TempWorkDir::Write("s3000.wav", Wave8(132300));
        TempWorkDir::Write("big.wav", Wave8(120000));
        TempWorkDir::Write("song.mid", midifiles::Melody(4));
        TempWorkDir::Write("other.mid", midifiles::Melody(6));
        modfiles::S3MSong tune;
        tune.samples.push_back({});
        tune.samples[0].data = std::string(2000, '\xC0');
        tune.samples[0].loop = true;
        tune.samples[0].loopEnd = 2000;
        tune.patterns[0].filled = {{0, {modfiles::Event{0, 0x40, 1, 64}}}};
        TempWorkDir::Write("tune.s3m", tune.Bytes());
        TempWorkDir::Write("s100b.wav", soundfiles::PcmWave(1, 22050, 8, std::string(2205, '\x90')));
        std::string body = std::to_string(std::size(kRows)) + "\n";
        for (size_t i = 0; i < std::size(kRows); ++i)
            body += std::to_string(i + 1) + " 0 ffffffff " + kRows[i].file + "\n" + kRows[i].indices + " " +
                    (kRows[i].properties ? kRows[i].properties : kOwn) + "\n";
        ASSERT_TRUE(InitWith(body));
    }

    static constexpr Row kRows[] = {
        {"s100.wav", nullptr},  {"s1500.wav", nullptr}, {"s3000.wav", nullptr}, {"song.mid", nullptr},
        {"big.wav", nullptr},   {"tune.s3m", nullptr},  {"s100.wav", "1 2 1 0 0 100 0"},
        {"other.mid", nullptr}, {"s100b.wav", nullptr}, {"fam%d.s3m", nullptr, "0 1 ffff"},
    };

    static M::TSoundSource Key(uint32_t n) { return M::TSoundSource(n, 0, 0); }

    // One service cycle with the playables' own passes, then 100 ms of mixing.
    std::vector<int16_t> Step(uint32_t ms = 100)
    {
        manager_->ServicePass();
        CSonvikWaveBox::ServicePass();
        CSonvikStreamedWaveSound::ServicePass();
        return plat::audio::headless::Advance(ms);
    }

    M::TSoundChannel* Channel(uint32_t handle) { return P::Channel(*manager_, handle); }
    static M::TSoundProperties Own()
    {
        M::TSoundProperties p;
        p.useSoftware = true;
        return p;
    }
};
