#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/Time.h"
#include "support/Loudness.h"
#include "tests/sonvik/manager/ManagerFixture.h"

using M = CSonvikSoundManager;

namespace {

constexpr uint32_t kNoSound = 0xFFFFFFFF;

class ThreadTest : public PlayTest {
protected:
    // Prepares sounds 1..3 in a new level.
    void PrepareWaves()
    {
        uint32_t key = 0;
        ASSERT_TRUE(manager_->PushPrepared(key));
        for (uint32_t n : {1u, 2u, 3u})
            ASSERT_TRUE(manager_->Prepare(Key(n)));
    }
    // The repository row of a file.
    static int Row(const CSonvikFile& f)
    {
        for (int n = 1; n <= 3; ++n)
            if (std::string(f.Name()) == kRows[n - 1].file)
                return n;
        return -1;
    }
};

TEST_F(ThreadTest, PlaysOnAChannelStartInTurnAfterTheOneBeforeStoppedAndRested)
{
    PrepareWaves();
    const uint32_t user = manager_->ChannelAlloc();
    // 100 ms, 1500 ms and 100 ms long.
    for (uint32_t n : {1u, 2u, 1u})
        manager_->Play(Key(n), user, false, kNoSound);
    std::vector<std::pair<uint32_t, int>> starts;
    const uint32_t t0 = plat::TimeGetTime();
    uint32_t last = t0 - 1;
    for (int i = 0; i < 40; ++i) {
        Step();
        M::TSoundChannel* ch = Channel(user);
        if (ch->waveObject && ch->startTime != last)
            starts.push_back({ch->startTime - t0, Row(ch->waveObject->file)});
        last = ch->startTime;
    }
    // Each waits for the one before to stop and for 1000 ms after it was made.
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0], (std::pair<uint32_t, int>{0, 1}));
    EXPECT_EQ(starts[1], (std::pair<uint32_t, int>{1100, 2}));
    EXPECT_EQ(starts[2], (std::pair<uint32_t, int>{2600, 1}));
    EXPECT_FALSE(manager_->ChannelPlaying(user));
}

TEST_F(ThreadTest, AWaveBoxChainsTheNextSoundASecondAfterTheFirstWhileItPlays)
{
    const uint32_t user = manager_->ChannelAlloc();
    manager_->Play(Key(3), user, false, kNoSound);   // 3 s, not prepared: streamed by a box
    manager_->Play(Key(1), user, false, kNoSound);
    Step();
    M::TSoundChannel* ch = Channel(user);
    ASSERT_NE(ch->waveBoxObject, nullptr);
    EXPECT_EQ(ch->kind, M::TSoundChannel::kWaveBox);
    EXPECT_EQ(ch->waveBoxObject->NSounds(), 1);
    for (int i = 0; i < 10; ++i) {
        Step();
        ASSERT_EQ(ch->waveBoxObject->NSounds(), 1) << "chained after " << (i + 1) * 100 << " ms";
    }
    Step();
    EXPECT_EQ(ch->waveBoxObject->NSounds(), 2);
    EXPECT_TRUE(ch->playable->IsPlaying());
    EXPECT_EQ(ch->queue.count, 1);   // the second list is only ended at the next ready cycle
}

TEST_F(ThreadTest, ASoundOfAnotherFormatWaitsForTheBoxAndGetsABoxOfItsOwn)
{
    const uint32_t user = manager_->ChannelAlloc();
    manager_->Play(Key(3), user, false, kNoSound);   // 44100 Hz
    manager_->Play(Key(9), user, false, kNoSound);   // 22050 Hz, 100 ms
    Step();
    ASSERT_NE(Channel(user)->waveBoxObject, nullptr);
    bool secondBox = false;
    for (int i = 0; i < 70; ++i) {
        Step();
        M::TSoundChannel* ch = Channel(user);
        if (ch->waveBoxObject && ch->waveBoxObject->sampleInfo == CSonvikSampleInfo(22050, 1, 8)) {
            ASSERT_GT(i, 30) << "made while the first box played";
            secondBox = secondBox || ch->playable->IsPlaying();
        }
    }
    EXPECT_TRUE(secondBox);
    EXPECT_EQ(Channel(user)->queue.count, 0);
}

TEST_F(ThreadTest, ALoopingListOfOnePreparedSoundLoopsInItsBuffer)
{
    PrepareWaves();
    const uint32_t user = manager_->ChannelAlloc();
    manager_->Play(Key(1), user, true, kNoSound);   // 100 ms
    Step();
    M::TSoundChannel* ch = Channel(user);
    CSonvikChannelWaveSound* copy = ch->waveObject;
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->loop);
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_EQ(ch->waveObject, copy) << "made again instead of looping";
    EXPECT_TRUE(copy->IsPlaying());
}

// A looping list of one module or one MIDI song (the game's music) plays on
// over the song's end: the song loops itself, with no gap while it would be
// made again and, for MIDI, loaded again.
TEST_F(ThreadTest, ALoopingListOfOneSongPlaysOnOverItsEnd)
{
    // 16 rows of a square wave: 1.92 s.
    modfiles::S3MSong tune;
    tune.samples.push_back({});
    for (int i = 0; i < 4000; ++i)
        tune.samples[0].data += static_cast<char>(128 + ((i / 20) % 2 ? 60 : -60));
    tune.samples[0].loop = true;
    tune.samples[0].loopEnd = 4000;
    tune.patterns[0].filled = {{0, {modfiles::Event{0, 0x40, 1, 64}}},
                               {15, {modfiles::Event{0, -1, 0, -1, modfiles::Letter('C'), 0}}}};
    TempWorkDir::Write("tune.s3m", tune.Bytes());
    struct Case {
        uint32_t sound;   // the tune, or the 2 s melody
        bool midi;
    } cases[] = {{6, false}, {4, true}};
    for (const Case& c : cases) {
        if (c.midi && !plat::synth::SynthesizerAvailable())
            continue;
        const uint32_t user = manager_->ChannelAlloc();
        manager_->Play(Key(c.sound), user, true, kNoSound);
        std::vector<int16_t> out;
        for (uint32_t tick = 0; tick < 120; ++tick) {
            const auto part = P::ThreadsStep(*manager_, tick);
            out.insert(out.end(), part.begin(), part.end());
        }
        EXPECT_GT(loudness::Rms(out), 100) << c.sound;
        EXPECT_LE(loudness::LongestQuietMs(out), 20u) << c.sound << " falls silent at its end";
        EXPECT_TRUE(manager_->ChannelPlaying(user)) << c.sound;
        manager_->ChannelFree(user);
    }
}

// A looping list whose key walks a family (sound 10: two short modules, all
// indices any) is not looped in one sound: each repeat draws a new variant,
// never the one just played.
TEST_F(ThreadTest, ALoopingListOfAFamilyPlaysANewVariantAtEachRepeat)
{
    for (int n : {0, 1}) {
        // Four rows (under half a second) of a square wave, each its own pitch.
        modfiles::S3MSong tune;
        tune.samples.push_back({});
        for (int i = 0; i < 4000; ++i)
            tune.samples[0].data += static_cast<char>(128 + ((i / (20 + 10 * n)) % 2 ? 60 : -60));
        tune.samples[0].loop = true;
        tune.samples[0].loopEnd = 4000;
        tune.patterns[0].filled = {{0, {modfiles::Event{0, 0x40, 1, 64}}},
                                   {3, {modfiles::Event{0, -1, 0, -1, modfiles::Letter('C'), 0}}}};
        TempWorkDir::Write("fam" + std::to_string(n) + ".s3m", tune.Bytes());
    }
    const uint32_t user = manager_->ChannelAlloc();
    manager_->Play(M::TSoundSource(10, 0), user, true, kNoSound);
    std::vector<std::string> played;
    uint32_t made = 0;
    std::vector<int16_t> out;
    for (uint32_t tick = 0; tick < 160; ++tick) {
        const auto part = P::ThreadsStep(*manager_, tick);
        out.insert(out.end(), part.begin(), part.end());
        M::TSoundChannel* ch = Channel(user);
        if (ch->modObject && (played.empty() || ch->startTime != made))
            played.push_back(ch->modObject->file.Name());
        made = ch->startTime;
    }
    // Eight seconds: a repeat every 1.1 s at most (the channel's rest).
    ASSERT_GE(played.size(), 6u);
    for (size_t i = 1; i < played.size(); ++i)
        EXPECT_NE(played[i], played[i - 1]) << "the same variant twice in a row at repeat " << i;
    EXPECT_GT(loudness::Rms(out), 100);
    EXPECT_TRUE(manager_->ChannelPlaying(user));
}

TEST_F(ThreadTest, ASoundThatMayNotUseSoftwareIsDroppedUnheard)
{
    PrepareWaves();
    struct Case {
        const char* what;
        uint32_t sound;
    };
    for (const Case& c : {Case{"a prepared copy", 2}, Case{"a wave box", 9}, Case{"a tracker module", 6}}) {
        for (bool software : {true, false}) {
            const uint32_t user = manager_->ChannelAlloc();
            M::TSoundProperties props = Own();
            props.useSoftware = software;
            manager_->Play(Key(c.sound), props, user, false, kNoSound);
            Step();
            M::TSoundChannel* ch = Channel(user);
            EXPECT_EQ(ch->HasSound(), software) << c.what << " software " << software;
            EXPECT_EQ(ch->playable && ch->playable->IsPlaying(), software) << c.what << " software " << software;
            manager_->ChannelFree(user);
        }
    }
}

TEST_F(ThreadTest, AShuffledListDrawsOnlyWhenItHasTwoEntriesOrMore)
{
    for (int entries : {1, 2}) {
        const uint32_t user = manager_->ChannelAlloc();
        CLista<M::TSoundSource> list;
        for (int i = 0; i < entries; ++i)
            list.Add(Key(1));
        manager_->Play(list, user, false, true, kNoSound);
        M::SetRandomState(5);
        Step();
        const int next = M::RandomInRange(0, 32767);
        M::SetRandomState(5);
        EXPECT_EQ(next == M::RandomInRange(0, 32767), entries == 1) << entries;
        manager_->ChannelFree(user);
    }
}

TEST_F(ThreadTest, APauseAloneEndsAfterItsTimeOut)
{
    const uint32_t user = manager_->ChannelAlloc();
    manager_->PauseOperation();
    const uint32_t paused = plat::TimeGetTime();
    manager_->Play(Key(1), user, false, kNoSound);
    while (plat::TimeGetTime() - paused < 10000) {
        Step();
        ASSERT_FALSE(Channel(user)->HasSound()) << plat::TimeGetTime() - paused;
    }
    EXPECT_TRUE(P::Paused(*manager_));
    Step();   // exactly 10 s: not yet
    EXPECT_FALSE(Channel(user)->HasSound());
    Step();
    EXPECT_FALSE(P::Paused(*manager_));
    EXPECT_TRUE(Channel(user)->HasSound());
}

TEST_F(ThreadTest, AVolumeSlideMovesEachCycleAndEndsExactly)
{
    PrepareWaves();
    const uint32_t user = manager_->ChannelAlloc();
    manager_->Play(Key(3), user, true, kNoSound);
    Step();
    manager_->SetVolume(0, user);
    manager_->SlideVolume(100, user, 1000);
    CSonvikPlayable* playable = Channel(user)->playable;
    ASSERT_NE(playable, nullptr);
    EXPECT_EQ(playable->GetVol(), 0);
    for (int i = 0; i <= 10; ++i) {
        Step();
        EXPECT_NEAR(playable->GetVol(), 10 * i, 1) << i;
    }
    EXPECT_EQ(playable->GetVol(), 100);
    EXPECT_EQ(Channel(user)->slideDuration, 0u);
    M::TSoundProperties got;
    ASSERT_TRUE(manager_->GetChannelProperties(got, user));
    EXPECT_EQ(got.volume, 100);
}

TEST_F(ThreadTest, FinishedAutomaticChannelsGo)
{
    PrepareWaves();
    // A prepared 100 ms sound, and a streamed one of 2.7 s whose play list
    // ends while it still plays: each channel goes once its sound is over.
    for (const auto& [sound, cycles] : {std::pair{1u, 13}, std::pair{5u, 32}}) {
        manager_->Play(Key(sound), 0xFFFFFFFF, false, kNoSound);
        EXPECT_EQ(manager_->NChannels(), 1);
        for (int i = 0; i < cycles; ++i)
            Step();
        EXPECT_EQ(manager_->NChannels(), 0) << sound;
    }
}

// The output playing by itself on the real clock, as in the game's headless
// runs: the test runs the library's passes on the virtual clock and mixes
// nothing itself.
class RealTimeOutputTest : public ThreadTest {
protected:
    void Configure() override { plat::audio::headless::PlayInRealTime(true); }
    // One 100 ms cycle of the library's threads, with a real pause in which
    // the output plays on.
    void Cycle()
    {
        manager_->ServicePass();
        CSonvikWaveBox::ServicePass();
        CSonvikStreamedWaveSound::ServicePass();
        for (M::TSoundChannel* ch : P::AllChannels()) {
            if (ch->modObject) {
                ch->modObject->StreamPass();
                ch->modObject->FadePass();
            }
        }
        plat::AdvanceVirtualClock(100);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

// The game's way of playing: effects (prepared, or streamed by a box) and
// songs each on an automatic channel, the menu music looping on a channel of
// its own. Round after round, once what was played has ended, the table is
// back to the music's channel: it does not grow with what has been played.
TEST_F(RealTimeOutputTest, EffectsAndSongsThatEndedLeaveNoChannelBehind)
{
    PrepareWaves();
    // Two rows of a song (120 ms), then its end.
    modfiles::S3MSong tune;
    tune.speed = 3;
    tune.samples.push_back({});
    tune.samples[0].data = std::string(2000, '\xC0');
    tune.samples[0].loop = true;
    tune.samples[0].loopEnd = 2000;
    tune.patterns[0].filled = {{0, {modfiles::Event{0, 0x40, 1, 64}}},
                               {1, {modfiles::Event{0, -1, 0, -1, modfiles::Letter('C'), 0}}}};
    TempWorkDir::Write("tune.s3m", tune.Bytes());
    const uint32_t music = manager_->ChannelAlloc();
    manager_->Play(Key(6), music, true, kNoSound);
    constexpr int kRounds = 3, kEffects = 150, kSongs = 3, kMostCycles = 400;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kEffects; ++i) {
            manager_->Play(Key(i % 2 ? 9 : 1), kNoSound, false, kNoSound);
            if (i % (kEffects / kSongs) == 0)
                manager_->Play(Key(6), kNoSound, false, kNoSound);
        }
        EXPECT_EQ(manager_->NChannels(), 1 + kEffects + kSongs);
        int cycles = 0;
        for (; cycles < kMostCycles && manager_->NChannels() > 1; ++cycles)
            Cycle();
        ASSERT_EQ(manager_->NChannels(), 1) << "round " << round << ": " << cycles << " cycles";
        EXPECT_TRUE(manager_->ChannelPlaying(music));
    }
}

// A device with one plain hardware voice.
class OneVoiceTest : public ThreadTest {
protected:
    void Configure() override { plat::audio::headless::SetHardwareVoices(1, 0); }
};

TEST_F(OneVoiceTest, AMoreImportantBoxTakesTheHardwareVoiceAndTheOtherPlaysOnInSoftware)
{
    // Two 3 s sounds streamed by boxes that ask for hardware: the first less
    // important than the second.
    const uint32_t low = manager_->ChannelAlloc(), high = manager_->ChannelAlloc();
    M::TSoundProperties props = Own();
    props.useHardware = true;
    props.priority = 1;
    manager_->Play(Key(3), props, low, false, kNoSound);
    Step();
    ASSERT_NE(Channel(low)->waveBoxObject, nullptr);
    EXPECT_TRUE(Channel(low)->playable->UsingHardware());
    EXPECT_EQ(manager_->NHardwareVoicesUsed(), 1);
    props.priority = 3;
    manager_->Play(Key(3), props, high, false, kNoSound);
    Step();
    ASSERT_NE(Channel(high)->waveBoxObject, nullptr);
    EXPECT_TRUE(Channel(high)->playable->UsingHardware());
    EXPECT_FALSE(Channel(low)->playable->UsingHardware());
    EXPECT_EQ(manager_->NHardwareVoicesUsed(), 1);
    for (uint32_t c : {low, high})
        EXPECT_TRUE(Channel(c)->playable->IsPlaying()) << c;
    // A third, less important still, finds nothing to take and plays in software.
    const uint32_t third = manager_->ChannelAlloc();
    props.priority = 0;
    manager_->Play(Key(3), props, third, false, kNoSound);
    Step();
    EXPECT_FALSE(Channel(third)->playable->UsingHardware());
    EXPECT_TRUE(Channel(high)->playable->UsingHardware());
}

class MIDIThreadTest : public ThreadTest {
protected:
    void SetUp() override
    {
        if (!plat::synth::SynthesizerAvailable())
            GTEST_SKIP() << "built without the synthesizer";
        ThreadTest::SetUp();
    }
};

TEST_F(MIDIThreadTest, ASongLoadsOnTheLoaderAndAnotherQueuedMeanwhileIsDropped)
{
    const uint32_t a = manager_->ChannelAlloc();
    const uint32_t b = manager_->ChannelAlloc();
    manager_->Play(Key(4), a, false, kNoSound);
    Step();
    EXPECT_TRUE(P::LoadRequested(*manager_));
    EXPECT_TRUE(Channel(a)->waitingMIDI);
    EXPECT_TRUE(manager_->ChannelPlaying(a));
    manager_->Play(Key(8), b, false, kNoSound);
    Step();
    EXPECT_FALSE(Channel(b)->HasSound());
    EXPECT_FALSE(Channel(b)->waitingMIDI);
    manager_->LoaderPass();
    Step();
    ASSERT_NE(Channel(a)->midiObject, nullptr);
    EXPECT_TRUE(Channel(a)->playable->IsPlaying());
    EXPECT_FALSE(Channel(a)->waitingMIDI);
    for (int i = 0; i < 12; ++i)
        Step();
    EXPECT_FALSE(manager_->ChannelPlaying(b)) << "the dropped song came back";
}

TEST_F(MIDIThreadTest, AStoppedChannelsSongIsDroppedWhenItsLoadEnds)
{
    const uint32_t a = manager_->ChannelAlloc();
    manager_->Play(Key(4), a, false, kNoSound);
    Step();
    manager_->Stop(a);
    manager_->LoaderPass();
    Step();
    EXPECT_FALSE(Channel(a)->HasSound());
    // The loader is free again.
    manager_->Play(Key(8), a, false, kNoSound);
    Step();
    EXPECT_TRUE(Channel(a)->waitingMIDI);
}

TEST(SoundManagerThreads, DestroyDuringAMidiLoadEndsBothThreads)
{
    if (!plat::synth::SynthesizerAvailable())
        GTEST_SKIP() << "built without the synthesizer";
    plat::audio::UseHeadlessAudio();
    plat::audio::headless::Reset();
    Sonvik_SetManualThreads(false);
    TempWorkDir dir;
    TempWorkDir::Write("song.mid", midifiles::Melody(8));
    TempWorkDir::Write("repo.txt", TagLine() + "1\n1 0 ffffffff song.mid\n0 0 ffff 1 2 0 0 0 100 0\n");
    {
        struct Hooked : TestManager {
            std::atomic<bool> entered{false};
            std::atomic<int> exits{0};
            void UserThreadEntry() override { entered = true; }
            void UserThreadExit() override { ++exits; }
        } m;
        m.Create();
        ASSERT_TRUE(m.Init(CSonvikFile("repo.txt"), nullptr, 0, 1, 1, kTag));
        m.Play(M::TSoundSource(1, 0, 0), 0xFFFFFFFF, false, 0xFFFFFFFF);
        // The thread makes the loader's record before its entry hook runs.
        for (int i = 0; i < 100 && !m.entered; ++i)
            plat::Sleep(10);
        for (int i = 0; i < 100 && !CSonvikManagerProbe::LoadRequested(m) && m.NPlayingChannels() == 0; ++i)
            plat::Sleep(10);
        m.Destroy();
        EXPECT_EQ(m.exits, 1);
        EXPECT_EQ(CSonvikManagerProbe::Channels(), 0);
    }
    Sonvik_SetManualThreads(true);
    Sonvik_End();
}

} // namespace
