/*
 * Checks the settings a caller can change on a running manager: volumes, control ids, processor
 * usage, room size and the default MIDI port. Where a sound is needed, Play queues it and Step
 * makes it, after which the test reads the channel's playable or box. Settings changed later must
 * reach that same object, and values out of range must leave the old state standing.
 */
#include <gtest/gtest.h>

#include "sonvik/device/Sound3D.h"
#include "tests/sonvik/manager/ManagerFixture.h"

using M = CSonvikSoundManager;

namespace {

TEST_F(PlayTest, TheGlobalVolumeScalesWhatPlays)
{
    manager_->SetControlVolume(50, 3);
    const uint32_t user = manager_->ChannelAlloc();
    M::TSoundProperties p = Own();
    p.volume = 80;
    manager_->Play(Key(3), p, user, true, 3);
    Step();
    CSonvikPlayable* playable = Channel(user)->playable;
    ASSERT_NE(playable, nullptr);
    // 80 from the properties, times 50% for control 3, times 100% global, gives 40.
    EXPECT_EQ(playable->GetVol(), 40);
    // Values just outside 0..100 are ignored, not clamped: clamping -1 would silence the sound.
    for (int ignored : {101, -1}) {
        manager_->SetGlobalVolume(ignored);
        EXPECT_EQ(manager_->GetGlobalVolume(), 100);
        EXPECT_EQ(playable->GetVol(), 40);
    }
    // Halves what is already playing, 80 * 50% * 50% = 20, with no Step in between.
    manager_->SetGlobalVolume(50);
    EXPECT_EQ(playable->GetVol(), 20);
    manager_->SetControlVolume(100, 3);
    EXPECT_EQ(playable->GetVol(), 40);
    manager_->SetControlVolume(10, 0xFFFFFFFF);
    manager_->SetControlVolume(101, 3);
    EXPECT_EQ(manager_->GetControlVolume(3), 100);
    EXPECT_EQ(playable->GetVol(), 40);
}

TEST_F(PlayTest, TheCurrentControlIdIsSetAndCleared)
{
    manager_->SetControlID(4);
    // 0xFFFFFFFF means no control, and setting it is refused; clearing goes through
    // RemoveControlID.
    manager_->SetControlID(0xFFFFFFFF);
    EXPECT_EQ(manager_->GetControlID(), 4u);
    manager_->RemoveControlID();
    EXPECT_EQ(manager_->GetCurrentControlID(), 0xFFFFFFFFu);
}

TEST_F(PlayTest, ProcessorUsageSetsQualityAndMemory)
{
    struct Case {
        int usage, cp, quality, memory;
    };
    // Quality follows usage, while memory is 2 at usage 0 and 1 in the other rows. Usage 7 is out
    // of range and counts as 1.
    const Case cases[] = {{0, 0, 0, 2}, {2, 2, 2, 1}, {7, 1, 1, 1}};
    for (const Case& c : cases) {
        manager_->SetCPUsage(c.usage, false);
        EXPECT_EQ(manager_->CPUsage(), c.cp) << c.usage;
        EXPECT_EQ(manager_->SoundQuality(), c.quality) << c.usage;
        EXPECT_EQ(manager_->MemoryUsage(), c.memory) << c.usage;
    }
}

TEST_F(PlayTest, TheRoomSizeChoosesThePreset)
{
    struct Case {
        float size;
        int preset;
    };
    // A size of exactly 5 already belongs to the next preset, and preset numbers do not grow with
    // size.
    for (const Case& c : {Case{4.99f, 3}, Case{5, 2}, Case{639, 19}, Case{2000, 17}}) {
        manager_->SetEnvironment(c.size, 0.5f, 0.5f, 0.5f, 0.5f);
        EXPECT_EQ(P::EaxPreset(*manager_), c.preset) << c.size;
    }
    // The level is kept as given, even above 1.
    manager_->SetEnvironment(1, 1.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(P::EnvironmentLevel(*manager_, 0), 1.5f);
}

TEST_F(PlayTest, CountsAndDescriptions)
{
    EXPECT_EQ(M::DeviceDescription(-1), nullptr);
    EXPECT_EQ(M::DeviceDescription(M::NDevices()), nullptr);
    EXPECT_NE(M::DeviceDescription(0), nullptr);
    EXPECT_EQ(M::MIDI_DeviceDescription(M::N_MIDI_Devices()), nullptr);
    const uint32_t user = manager_->ChannelAlloc();
    manager_->Play(Key(7), user, true, 0xFFFFFFFF);   // 3D
    manager_->Play(Key(3), 0xFFFFFFFF, true, 0xFFFFFFFF);
    Step();
    EXPECT_EQ(manager_->NChannels(), 2);
    EXPECT_EQ(manager_->NPlayingChannels(), 2);
    EXPECT_EQ(manager_->NPlayingStreamChannels(), 2);
    EXPECT_EQ(manager_->N3DPlayingChannels(), 1);
    // The 3D channel is counted under the current sound quality, so asking for quality 3 finds
    // none.
    EXPECT_EQ(manager_->N3DPlayingChannels(manager_->SoundQuality()), 1);
    EXPECT_EQ(manager_->N3DPlayingChannels(3), 0);
    EXPECT_EQ(manager_->NHardwarePlayingChannels(), 0);
}

TEST_F(PlayTest, ChoosingTheMidiPortInUseRemakesNothing)
{
    if (M::N_MIDI_Devices() == 0)
        GTEST_SKIP() << "no MIDI port";
    const uint32_t user = manager_->ChannelAlloc();
    manager_->Play(Key(3), user, true, 0xFFFFFFFF);
    Step();
    const int port = manager_->GetDefaultMIDIDevice();
    ASSERT_GE(port, 0);
    CSonvikChannelWaveBox* box = Channel(user)->waveBoxObject;
    ASSERT_NE(box, nullptr);
    // Holding the buffer keeps it alive, so a remade one could not compare equal by reusing its
    // place.
    const SonvikBuffer before = box->Output().Buffer();
    EXPECT_TRUE(manager_->SetDefaultMIDIDevice(port));
    EXPECT_EQ(box->Output().Buffer(), before);
    EXPECT_FALSE(manager_->SetDefaultMIDIDevice(M::N_MIDI_Devices()));
    EXPECT_FALSE(manager_->SetDefaultMIDIDevice3D(-1));
}

} // namespace
