/*
 * Checks the manager's life from construction to Destroy: the single instance behind the global
 * accessors, its thread, its defaults, and what Init reloads or remakes. The normal order is
 * construct, Create, Init, then Destroy, after which Create and Init may follow again. ReinitTest
 * sets up four playing or prepared sounds, holds their buffers, calls Init with one argument
 * changed and compares buffers to see which sounds were made again. Its last tests free prepared
 * sounds, reclaim hardware and switch software off.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "platform/Time.h"
#include "pxlkit/core/PxlException.h"
#include "sonvik/device/Sound3D.h"
#include "tests/sonvik/manager/ManagerFixture.h"

using M = CSonvikSoundManager;

namespace {

using Accessor = CSonvikSoundManager* (*)();
// Six names for one lookup; each must answer null without a manager and the same pointer with one.
constexpr Accessor kAccessors[] = {Sonvik_Man,         Sonvik_GetMan,          Sonvik_GetManager,
                                   Sonvik_Manager,     Sonvik_GetSoundManager, Sonvik_SoundManager};

TEST(SoundManagerSingleton, OneManagerAtATime)
{
    for (Accessor a : kAccessors)
        EXPECT_EQ(a(), nullptr);
    // On the heap, so that the test can end its life midway and look at the accessors again.
    auto first = std::make_unique<TestManager>();
    for (Accessor a : kAccessors)
        EXPECT_EQ(a(), first.get());
    try {
        // The constructor throws while another manager exists, so second never comes to life and
        // its destructor does not run.
        TestManager second;
        FAIL() << "a second manager was made";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, -1);
    }
    // The failed construction must leave the first manager registered.
    EXPECT_EQ(Sonvik_Man(), first.get());
    first.reset();
    for (Accessor a : kAccessors)
        EXPECT_EQ(a(), nullptr);
    TestManager again;
    EXPECT_EQ(Sonvik_Man(), &again);
}

// Counts the hook calls. The counters are atomic because the manager's thread raises them while
// the test thread reads them.
class HookedManager : public TestManager {
public:
    std::atomic<int> entries{0};
    std::atomic<int> exits{0};

protected:
    void UserThreadEntry() override { ++entries; }
    void UserThreadExit() override { ++exits; }
};

TEST(SoundManagerThread, TheThreadRunsItsHooksOnceAndEndsWithDestroy)
{
    plat::audio::UseHeadlessAudio();
    plat::audio::headless::Reset();
    // Set before Create, so that the manager gets a real thread instead of waiting for the test to
    // step it.
    Sonvik_SetManualThreads(false);
    {
        HookedManager m;
        m.Create();
        // Waits in steps of 10 ms, at most 200 of them, so a slow start passes and a thread that
        // never starts cannot hang the test.
        for (int i = 0; i < 200 && m.entries == 0; ++i)
            plat::Sleep(10);
        EXPECT_EQ(m.entries, 1);
        EXPECT_EQ(m.exits, 0);
        m.Destroy();
        // Read at once, without polling: Destroy must not return before the thread has run its
        // exit hook.
        EXPECT_EQ(m.exits, 1);
    }
    Sonvik_End();
}

TEST_F(ManagerTest, CreateSetsTheDefaults)
{
    M::TSoundProperties p;
    manager_->GetDefaultProperties(7, p);
    EXPECT_EQ(p.priority, 4);
    EXPECT_FALSE(p.use3D);
    EXPECT_EQ(p.volume, 90);
    EXPECT_EQ(p.coneOutsideVolume, 100);
    manager_->GetDefaultProperties(4, p);
    EXPECT_EQ(p.volume, 25);
    EXPECT_TRUE(p.useEAX);

    int volume, decay, damping;
    P::Eax(*manager_, volume, decay, damping);
    EXPECT_EQ(volume, 12);
    EXPECT_EQ(decay, 250);
    EXPECT_EQ(damping, 25);
    float rolloff = 0, doppler = 0;
    CSonvikSound3DListener::GetRolloffFactor(rolloff);
    CSonvikSound3DListener::GetDopplerFactor(doppler);
    EXPECT_FLOAT_EQ(rolloff, 1.0f);
    EXPECT_FLOAT_EQ(doppler, 1.0f);
    EXPECT_EQ(manager_->cpUsage, 1);
    EXPECT_EQ(manager_->soundQuality, 1);
    EXPECT_EQ(manager_->memoryUsage, 1);
    EXPECT_TRUE(manager_->SoftwareEnabled());
    EXPECT_EQ(manager_->GetPauseTimeout(), 10);
    EXPECT_FALSE(manager_->Ready());
    EXPECT_EQ(manager_->GetDevice(), -1);
}

TEST_F(ManagerTest, TheEnvironmentGivesTheRoomsReverbAndTheListenersFactors)
{
    struct Case {
        float levels[4];
        int volume, decay, damping;
        float rolloff, doppler;
    };
    // In these rows decay is 500 times the second level, but 1 rather than 0 when the level is 0.
    // Damping is 100 times the square of the third level, cut to a whole number: 0.75 gives 56.25,
    // so 56.
    const Case cases[] = {
        {{0.25f, 0.5f, 0.75f, 0.75f}, 3, 250, 56, 0.75f, 5.5f},
        {{1.5f, 1.0f, 0.0f, 0.0f}, 100, 500, 0, 0.0f, 0.0f},   // above 1 counts as 1
        {{0.0f, 0.0f, 1.0f, 0.25f}, 0, 1, 100, 1 + 18 * 1.0f, 0.5f},
    };
    for (const Case& c : cases) {
        manager_->SetEnvironment(1.0f, c.levels[0], c.levels[1], c.levels[2], c.levels[3]);
        int volume, decay, damping;
        P::Eax(*manager_, volume, decay, damping);
        EXPECT_EQ(volume, c.volume);
        EXPECT_EQ(decay, c.decay);
        EXPECT_EQ(damping, c.damping);
        float rolloff = -1, doppler = -1;
        CSonvikSound3DListener::GetRolloffFactor(rolloff);
        CSonvikSound3DListener::GetDopplerFactor(doppler);
        EXPECT_FLOAT_EQ(rolloff, c.rolloff);
        EXPECT_FLOAT_EQ(doppler, c.doppler);
    }
}

TEST_F(ManagerTest, AnUnknownControlIdStartsAtFullVolume)
{
    const int before = P::ControlVolumeCount(*manager_);
    EXPECT_EQ(manager_->GetControlVolume(0xFFFFFFFF), 100);
    EXPECT_EQ(P::ControlVolumeCount(*manager_), before);
    EXPECT_EQ(manager_->GetControlVolume(5), 100);
    // Reading an id not seen before adds an entry for it at 100; the second read finds that entry
    // and adds no more. The id 0xFFFFFFFF above gets the same answer without an entry.
    EXPECT_EQ(P::ControlVolumeCount(*manager_), before + 1);
    EXPECT_EQ(manager_->GetControlVolume(5), 100);
    EXPECT_EQ(P::ControlVolumeCount(*manager_), before + 1);
}

TEST_F(ManagerTest, DefaultPropertiesOutsideTheNineAreLeftAlone)
{
    M::TSoundProperties p;
    p.volume = 33;
    // The categories are 0 to 8, so 9 is the first outside and p must keep its 33.
    manager_->GetDefaultProperties(9, p);
    EXPECT_EQ(p.volume, 33);
    // A write below the range must land nowhere; the loop compares the nine categories with their
    // built-in values to show that none took the 33.
    manager_->SetDefaultProperties(static_cast<M::TSoundCategory>(-1), p);
    for (M::TSoundCategory c = 0; c < 9; ++c) {
        M::TSoundProperties q;
        manager_->GetDefaultProperties(c, q);
        EXPECT_EQ(q, _Sonvik_CategoryProperties(static_cast<int>(c))) << c;
    }
}

TEST_F(ManagerTest, InitOnADeviceThatDoesNotExistChangesNothing)
{
    int marker = 0;
    ASSERT_TRUE(InitWith("1\n1 0 ffffffff a\nffff 0 6\n"));
    TempWorkDir::Write("other.txt", TagLine() + "1\n1 0 ffffffff a\nffff 0 6\n");
    // A second Init with another file and window makes the state differ from what the failing
    // calls pass, so a partial change would show in the window or the file name.
    ASSERT_TRUE(manager_->Init(CSonvikFile("other.txt"), &marker, 0, 1, 1, kTag));
    for (int device : {-1, M::NDevices()}) {
        EXPECT_FALSE(manager_->Init(CSonvikFile("repo.txt"), nullptr, device, 1, 1, kTag)) << device;
        EXPECT_TRUE(manager_->Ready());
        EXPECT_EQ(manager_->GetDevice(), 0);
        EXPECT_EQ(P::Window(*manager_), &marker);
        EXPECT_STREQ(manager_->GetRepoFile().Name(), "other.txt");
    }
}

TEST_F(ManagerTest, InitChoosesTheMidiPorts)
{
    ASSERT_TRUE(InitWith("1\n1 0 ffffffff a\nffff 0 6\n"));
    const int ports = M::N_MIDI_Devices();
    // The last port is the plain default: 2 when there are three, and -1 when there are none. The
    // 3D default is port 0, if that port supports 3D.
    EXPECT_EQ(manager_->GetDefaultMIDIDevice(), ports - 1);
    EXPECT_EQ(manager_->GetDefaultMIDIDevice3D(), ports > 0 && M::MIDI_DeviceSupport3D(0) ? 0 : -1);
}

TEST_F(ManagerTest, TheRepositoryIsReloadedOnlyWhenItsReferenceChanges)
{
    const std::string a = TagLine() + "1\n1 0 ffffffff a\nffff 0 6\n";
    const std::string b = TagLine() + "1\n2 0 ffffffff b\nffff 0 6\n";
    // The texts differ in single characters, so n is the length of each. One file holds two
    // repositories end to end: length n at offset 0 is the first, length n at offset n the second.
    const int32_t n = static_cast<int32_t>(a.size());
    TempWorkDir::Write("repo.txt", a + b);
    ASSERT_TRUE(manager_->Init(CSonvikFile("repo.txt", n, 0), nullptr, 0, 1, 1, kTag));
    M::TRepoSound r;
    ASSERT_TRUE(P::Get(*manager_, M::TSoundSource(1, 0), r));

    // The same reference in other letters: the file's new text is not read.
    const std::string a3 = TagLine() + "1\n3 0 ffffffff a\nffff 0 6\n";
    TempWorkDir::Write("repo.txt", a3 + b);
    ASSERT_TRUE(manager_->Init(CSonvikFile("REPO.TXT", n, 0), nullptr, 0, 1, 1, kTag));
    EXPECT_TRUE(P::Get(*manager_, M::TSoundSource(1, 0), r));
    EXPECT_FALSE(P::Get(*manager_, M::TSoundSource(3, 0), r));

    // The name and length are as before and the offset alone differs, which is enough to reload.
    // The old rows are replaced, not added to.
    ASSERT_TRUE(manager_->Init(CSonvikFile("repo.txt", n, n), nullptr, 0, 1, 1, kTag));
    EXPECT_FALSE(P::Get(*manager_, M::TSoundSource(1, 0), r));
    EXPECT_TRUE(P::Get(*manager_, M::TSoundSource(2, 0), r));

    // A repository that fails to load leaves the manager not ready.
    TempWorkDir::Write("bad.txt", TagLine() + "0\n");
    // Unlike a missing device, which is refused before anything changes, this failure comes after
    // the old state is gone, so device and window are reset as well.
    EXPECT_FALSE(manager_->Init(CSonvikFile("bad.txt"), nullptr, 0, 1, 1, kTag));
    EXPECT_FALSE(manager_->Ready());
    EXPECT_EQ(manager_->GetDevice(), -1);
    EXPECT_EQ(P::Window(*manager_), nullptr);
}

// The exit waits for the threads, never a fixed time per channel record.
TEST_F(ManagerTest, DestroyFreesEveryChannelWithoutPausing)
{
    P::ChannelAlloc(*manager_, false);
    P::ChannelAlloc(*manager_, true);
    const uint32_t start = plat::TimeGetTime();
    manager_->Destroy();
    EXPECT_EQ(plat::TimeGetTime() - start, 0u);
    EXPECT_EQ(P::Channels(), 0);
    // Runs the destructor on a manager already ended by Destroy, which must find nothing left to
    // free.
    manager_.reset();
}

TEST_F(ManagerTest, ADestroyedManagerCanStartAgain)
{
    ASSERT_TRUE(InitWith("1\n1 0 ffffffff a\nffff 0 6\n"));
    manager_->Destroy();
    EXPECT_FALSE(manager_->Ready());
    M::TRepoSound r;
    EXPECT_FALSE(P::Get(*manager_, M::TSoundSource(1, 0), r));
    manager_->Create();
    // The file reference is the same as before, yet the repository is read again, because Destroy
    // dropped the loaded rows.
    ASSERT_TRUE(manager_->Init(CSonvikFile("repo.txt"), nullptr, 0, 1, 1, kTag));
    EXPECT_TRUE(P::Get(*manager_, M::TSoundSource(1, 0), r));
}

TEST_F(ManagerTest, ChannelHandlesRunDownwardAndStopAllEmptiesChannels)
{
    const uint32_t a = P::ChannelAlloc(*manager_, false);
    const uint32_t b = P::ChannelAlloc(*manager_, true);
    // Each new handle is one less than the last, whether or not the channel is automatic.
    EXPECT_EQ(b, a - 1);
    M::TSoundChannel* ch = P::Channel(*manager_, b);
    ASSERT_NE(ch, nullptr);
    EXPECT_TRUE(ch->automatic);
    EXPECT_FALSE(ch->HasSound());
    EXPECT_EQ(ch->queuePos, -1);
    EXPECT_EQ(ch->slideDuration, 0u);

    // Fills the sound, queue, list flags, position and slide by hand, so that StopAll has
    // something to clear in each.
    ch->CreateSound(0, M::TSoundProperties(), nullptr);
    ch->queue.SetSize(1);
    ch->queueLoop.Add(1);
    ch->queueShuffle.Add(0);
    ch->queuePos = 0;
    ch->slideDuration = 500;
    manager_->StopAll();
    EXPECT_FALSE(ch->HasSound());
    EXPECT_EQ(ch->queue.count, 0);
    EXPECT_EQ(ch->queueLoop.count, 0);
    // Back to the value of a new channel: no entry of the queue is current.
    EXPECT_EQ(ch->queuePos, -1);
    EXPECT_EQ(ch->slideDuration, 0u);
    EXPECT_EQ(P::Channels(), 2);   // emptied, not freed
}

// Wave channels and prepared sounds, plain and 3D, on a ready manager.
class ReinitTest : public ManagerTest {
protected:
    // Gives the tests a device 1 to switch to from device 0.
    void Configure() override { plat::audio::headless::SetExtraOutputs({"Second card"}); }

    void SetUp() override
    {
        ManagerTest::SetUp();
        TempWorkDir::Write("a.wav", Wave8(3000));
        ASSERT_TRUE(InitWith("1\n1 0 ffffffff a\nffff 0 6\n"));
        for (bool use3D : {false, true}) {
            const uint32_t h = P::ChannelAlloc(*manager_, false);
            M::TSoundChannel* ch = P::Channel(*manager_, h);
            M::TSoundProperties props;
            // Category 3 supplies 3D properties and category 7 plain ones, so channels_ holds the
            // plain channel first and the 3D one second.
            manager_->GetDefaultProperties(use3D ? 3 : 7, props);
            ASSERT_TRUE(ch->CreateSound(0, props, nullptr));
            // The file must be named before ReCreateSound, which fails when there is neither a
            // file nor a source to copy from.
            ch->waveObject->file = CSonvikFile("a.wav");
            ASSERT_TRUE(ch->ReCreateSound());
            ch->ApplyProperties(props, 1, 100);
            ASSERT_TRUE(ch->playable->Play(true));
            channels_.push_back(ch);
        }
        // Entries are added by hand instead of through Prepare, so that the test decides which
        // sound is 3D.
        auto& level = P::PushLevel(*manager_, 1);
        for (bool use3D : {false, true}) {
            auto* sound = new CSonvikChannelWaveSound();
            sound->Use3D(use3D);
            sound->file = CSonvikFile("a.wav");
            ASSERT_TRUE(sound->ReCreate());
            M::TPreparedSound entry;
            std::strcpy(entry.name, use3D ? "b3d" : "b");
            entry.sound = sound;
            // From here the level holds the sound; prepared_ only borrows the pointer, and the
            // test never deletes it.
            level.Add(entry);
            prepared_.push_back(sound);
        }
        Keep();
    }

    // Takes the buffers in the order Remade compares them, channels first and then prepared
    // sounds.
    void Keep()
    {
        kept_.clear();
        for (auto* ch : channels_)
            kept_.push_back(ch->waveObject->Buffer());
        for (auto* p : prepared_)
            kept_.push_back(p->Buffer());
        for (const auto& b : kept_)
            ASSERT_TRUE(b);
    }

    // Which of the four (plain channel, 3D channel, plain prepared, 3D
    // prepared) have a new buffer; the old ones are held, so a new one
    // cannot take an old one's place.
    std::string Remade()
    {
        std::string out;
        std::vector<SonvikBuffer> now;
        for (auto* ch : channels_)
            now.push_back(ch->waveObject->Buffer());
        for (auto* p : prepared_)
            now.push_back(p->Buffer());
        // One mark per sound: '-' has no buffer, 'R' has a new one, '.' still has the old one. So
        // ".R.R" means that both 3D sounds were remade and both plain ones kept.
        for (size_t i = 0; i < now.size(); ++i)
            out += !now[i] ? '-' : now[i] != kept_[i] ? 'R' : '.';
        return out;
    }

    std::vector<M::TSoundChannel*> channels_;
    std::vector<CSonvikChannelWaveSound*> prepared_;
    std::vector<SonvikBuffer> kept_;
};

TEST_F(ReinitTest, ADeviceChangeRemakesEverySound)
{
    ASSERT_TRUE(manager_->Init(CSonvikFile("repo.txt"), nullptr, 1, 1, 1, kTag));
    EXPECT_EQ(manager_->GetDevice(), 1);
    EXPECT_EQ(Remade(), "RRRR");
    // The channel was playing before the switch and must go on in its new buffer.
    EXPECT_TRUE(channels_[0]->playable->IsPlaying());
}

TEST_F(ReinitTest, AQualityChangeRemakesThe3DSoundsOnly)
{
    ASSERT_TRUE(manager_->Init(CSonvikFile("repo.txt"), nullptr, 0, 2, 1, kTag));
    EXPECT_EQ(Remade(), ".R.R");
    EXPECT_EQ(manager_->soundQuality, 2);
}

TEST_F(ReinitTest, AMemoryChangeRemakesThePreparedSoundsOnly)
{
    // Memory usage bounds what is prepared, so the two channels keep their buffers and go on
    // undisturbed.
    ASSERT_TRUE(manager_->Init(CSonvikFile("repo.txt"), nullptr, 0, 1, 2, kTag));
    EXPECT_EQ(Remade(), "..RR");
    EXPECT_EQ(manager_->memoryUsage, 2);
}

TEST_F(ReinitTest, NoChangeRemakesNothing)
{
    ASSERT_TRUE(manager_->Init(CSonvikFile("repo.txt"), nullptr, 0, 1, 1, kTag));
    EXPECT_EQ(Remade(), "....");
}

TEST_F(ReinitTest, FreeingPreparedSoundsDetachesTheChannelsThatShareThem)
{
    M::TSoundChannel* ch = channels_[0];
    M::TSoundProperties props = ch->properties;
    ASSERT_TRUE(ch->CreateSound(0, props, nullptr));
    // With a source set, the buffer is copied from the prepared sound and the empty file name does
    // not matter.
    ch->waveObject->source = prepared_[0];
    ASSERT_TRUE(ch->ReCreateSound());   // a copy, though its file is empty
    ch->ReleaseSound();
    EXPECT_TRUE(ch->ReCreateSound());

    M::TSoundChannel* direct = channels_[1];
    // This channel plays the prepared object itself, so freeing it would leave playable dangling
    // unless the channel is turned back to its own object.
    ASSERT_TRUE(direct->CreateSound(0, props, prepared_[1]));
    EXPECT_EQ(direct->playable, prepared_[1]);

    P::FreePrepared(*manager_);
    EXPECT_EQ(P::Levels(*manager_), 0);
    EXPECT_EQ(ch->waveObject->source, nullptr);
    EXPECT_EQ(direct->playable, direct->waveObject);
    ch->ReleaseSound();
    EXPECT_FALSE(ch->ReCreateSound());   // now from its file, which it has not
    ch->waveObject->file = CSonvikFile("a.wav");
    EXPECT_TRUE(ch->ReCreateSound());
}

TEST_F(ReinitTest, FreeingHardwareTakesTheLeastImportantChannel)
{
    channels_[0]->properties.priority = 3;
    channels_[1]->properties.priority = 1;
    const uint32_t wanting = P::ChannelAlloc(*manager_, false);
    // The limit is strict: the lowest priority here is 1, which is not below 1, so no channel
    // gives way.
    EXPECT_FALSE(P::FreeHardware(*manager_, 1, wanting));   // nobody below 1
    EXPECT_EQ(Remade(), "....");
    // Priorities 3 and 1 are both below 4, and the lower one, the 3D channel, is taken.
    EXPECT_TRUE(P::FreeHardware(*manager_, 4, wanting));
    EXPECT_EQ(Remade(), ".R..");   // remade in software, playing on
    EXPECT_TRUE(channels_[1]->playable->IsPlaying());
    EXPECT_FALSE(P::FreeHardware(*manager_, 4, 12345));
}

TEST_F(ReinitTest, SwitchingSoftwareOffDropsTheSoftwareChannels)
{
    EXPECT_TRUE(manager_->EnableSoftware(false, true));
    // The sounds are dropped while the channel records stay in the table, so these pointers can
    // still be read.
    EXPECT_FALSE(channels_[0]->HasSound());
    EXPECT_FALSE(channels_[1]->HasSound());
    EXPECT_FALSE(manager_->SoftwareEnabled());
}

} // namespace
