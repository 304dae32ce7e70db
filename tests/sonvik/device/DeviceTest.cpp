/*
 * Runs the device layer on the headless audio backend: volume conversion, opening and closing the
 * library, speaker setup, and the making of sound buffers with and without hardware voices.
 * SonvikClosedTest starts with the library closed so that its tests call Sonvik_Init themselves,
 * while the tests built on SoundDeviceTest start with a usable device. Buffers follow one path:
 * _Sonvik_PrepareDSBD turns the wishes into a description and format, and
 * _Sonvik_CreateDirectSoundBuffer makes the buffer from it. The backend's settings are shared by
 * the whole process, so they are reset around the closed tests.
 */
#include <gtest/gtest.h>

#include "support/SoundDevice.h"

using namespace plat::audio;

namespace {

TEST(SonvikVolume, HalvingCostsTenDecibels)
{
    // Results are hundredths of a decibel cut to whole decibels: 25 is two halvings of 100, so
    // -2000; 10 is about 3.32 halvings, so -3300 and not -3322; 99 loses about 0.14 dB, which
    // becomes 0.
    const std::pair<int, int> cases[] = {{0, -10000}, {1, -6600}, {10, -3300}, {25, -2000},
                                         {50, -1000}, {99, 0},     {100, 0}};
    for (auto [volume, db] : cases)
        EXPECT_EQ(_Sonvik_DSVolume(volume), db) << volume;
}

class SonvikClosedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseHeadlessAudio();
        headless::Reset();
        plat::synth::SetMusicAvailable(true);
    }
    void TearDown() override
    {
        // Closes the library even when a test stopped at a failed assertion, and does so before
        // the backend is reset under it.
        Sonvik_End();
        headless::Reset();
        plat::synth::SetMusicAvailable(true);
    }
};

TEST_F(SonvikClosedTest, InitOpensTheDefaultDeviceAndRefusesAnIndexPastTheList)
{
    headless::SetExtraOutputs({"Second"});
    ASSERT_EQ(Sonvik_NDevices(), 2);
    EXPECT_STREQ(Sonvik_Devices()[1](), "Second");
    // With two outputs the valid indices are 0 and 1, so the count itself is the first one
    // refused.
    EXPECT_FALSE(Sonvik_Init(nullptr, Sonvik_NDevices()));
    EXPECT_FALSE(headless::DeviceOpen());
    EXPECT_FALSE(Sonvik_Ready());
    ASSERT_TRUE(Sonvik_Init(nullptr, 0));
    EXPECT_TRUE(headless::DeviceOpen());
    EXPECT_EQ(headless::OutputRate(), 44100u);   // the table's first row
    EXPECT_TRUE(Sonvik_Init(nullptr, 99));        // already ready: whatever the index
    SonvikDevice device;
    ASSERT_TRUE(_Sonvik_GetDirectSound(device));
    EXPECT_EQ(device->CooperativeLevel(), 2u);
    // The test's own reference to the device is dropped before the library is ended.
    device.reset();
    EXPECT_TRUE(Sonvik_End());
    EXPECT_FALSE(Sonvik_Ready());
    EXPECT_FALSE(headless::DeviceOpen());
    EXPECT_FALSE(Sonvik_End());   // nothing loaded any more
}

TEST_F(SonvikClosedTest, InitFailsWithoutTheMusicObjectOrAnAudioSystem)
{
    plat::synth::SetMusicAvailable(false);
    EXPECT_FALSE(Sonvik_Init(nullptr, 0));
    EXPECT_FALSE(headless::DeviceOpen());
    plat::synth::SetMusicAvailable(true);
    headless::SetLoadFails(true);
    // Enumeration still yields one entry, with an empty name, when the audio system cannot be
    // loaded. If that list were kept, the Init below would work from it.
    ASSERT_EQ(Sonvik_NDevices(), 1);
    EXPECT_STREQ(Sonvik_Devices()[0](), "");
    EXPECT_FALSE(Sonvik_Init(nullptr, 0));
    headless::SetLoadFails(false);
    EXPECT_TRUE(Sonvik_Init(nullptr, 0));   // the failed Init emptied the list: enumerated again
}

TEST_F(SonvikClosedTest, RefusedPrimaryFormatsStillOpen)
{
    // A rate of 0 makes the backend refuse the formats Init tries, so the output stays at 22050
    // instead of the 44100 seen in a normal opening.
    headless::SetAcceptedRate(0);
    ASSERT_TRUE(Sonvik_Init(nullptr, 0));
    EXPECT_EQ(headless::OutputRate(), 22050u);
}

TEST_F(SonvikClosedTest, DefaultDLSKeepsDuplicates)
{
    // The default list is global, so entries from earlier code are removed before counting.
    Sonvik_FreeDefaultDLS();
    EXPECT_TRUE(Sonvik_AddDefaultDLS(CSonvikFile("a.dls", 10, 0)));
    EXPECT_TRUE(Sonvik_AddDefaultDLS(CSonvikFile("a.dls", 10, 0)));
    EXPECT_EQ(Sonvik_GetDefaultDLS().count, 2);
    Sonvik_FreeDefaultDLS();
    Sonvik_FreeDefaultDLS();
    EXPECT_EQ(Sonvik_GetDefaultDLS().count, 0);
}

using SonvikDeviceTest = SoundDeviceTest;

TEST_F(SonvikDeviceTest, SpeakerConfigurations)
{
    SonvikDevice device;
    ASSERT_TRUE(_Sonvik_GetDirectSound(device));
    EXPECT_TRUE(Sonvik_SetSpeakerConfig(4));
    // The low 16 bits hold the speaker layout and the high 16 bits the angle: 4 with 20 is
    // 0x00140004, and 4 with 180, at the end, is 0x00B40004.
    EXPECT_EQ(device->SpeakerConfig(), 4u | 20u << 16);
    EXPECT_FALSE(Sonvik_SetSpeakerConfig(8));
    // A refused configuration leaves the previous one in place.
    EXPECT_EQ(device->SpeakerConfig(), 4u | 20u << 16);
    EXPECT_TRUE(Sonvik_SetSpeakerConfig(2));
    EXPECT_EQ(device->SpeakerConfig(), 5u);
    EXPECT_TRUE(Sonvik_SetSpeakerConfig(7));
    EXPECT_EQ(device->SpeakerConfig(), 5u);
    EXPECT_TRUE(Sonvik_SetSpeakerConfig(5));
    EXPECT_EQ(device->SpeakerConfig(), 4u | 180u << 16);
}

TEST_F(SonvikDeviceTest, NoReverbExtensionsAndNoHardware)
{
    EXPECT_FALSE(_Sonvik_HaveEAX());
    EXPECT_EQ(_Sonvik_NTotalHardwareChannels(), 0);
    SonvikBuffer probe;
    ASSERT_TRUE(_Sonvik_GetDirectSoundEAX(probe));
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->Bytes(), 22050u);
    SonvikListener listener;
    EXPECT_TRUE(_Sonvik_Get3DSoundListener(listener));
    EXPECT_TRUE(listener);
}

// Flags are built by parts: 0x100A0 is common, 0x40 goes to plain buffers, 0x10 and 0x20000 to 3D
// ones, and 0x40000 is added when deferred. A deferred 3D buffer thus has 0x700B0. The description
// grows from 20 to 36 bytes when deferred, the 16 extra being the 3D algorithm's identifier, which
// stays null unless the buffer is both 3D and deferred.
TEST_F(SonvikDeviceTest, PrepareDescriptionFlags)
{
    struct Case {
        bool is3D;
        bool deferred;
        uint32_t flags;
        uint32_t size;
    };
    const Case cases[] = {
        {false, false, 0x100A0 | 0x40, 20},
        {true, false, 0x100A0 | 0x10 | 0x20000, 20},
        {false, true, 0x100A0 | 0x40 | 0x40000, 36},
        {true, true, 0x100A0 | 0x10 | 0x20000 | 0x40000, 36},
    };
    for (const Case& c : cases) {
        BufferDesc desc;
        WaveFormat format;
        // Mono 8-bit on a card without hardware mixing: the wishes drop.
        ASSERT_TRUE(_Sonvik_PrepareDSBD(desc, format, 100, CSonvikSampleInfo(11025, 1, 8), true, true, c.is3D, 2,
                                        c.deferred));
        EXPECT_EQ(desc.flags, c.flags);
        EXPECT_EQ(desc.size, c.size);
        EXPECT_EQ(desc.bytes, 100u);
        EXPECT_EQ(format.blockAlign, 1u);
        EXPECT_EQ(format.bytesPerSecond, 11025u);
        EXPECT_EQ(desc.algorithm.IsNull(), !(c.is3D && c.deferred));
    }
    BufferDesc desc;
    WaveFormat format;
    // Three channels are refused at 16 bits but accepted at 8, where a frame is 3 * 1 = 3 bytes.
    EXPECT_FALSE(_Sonvik_PrepareDSBD(desc, format, 100, CSonvikSampleInfo(11025, 3, 16), false, false, false, 0, false));
    EXPECT_TRUE(_Sonvik_PrepareDSBD(desc, format, 100, CSonvikSampleInfo(11025, 3, 8), false, false, false, 0, false));
    EXPECT_EQ(format.blockAlign, 3u);
}

class SonvikHardwareTest : public SoundDeviceTest {
protected:
    // Two plain voices and a single 3D one: one 3D buffer is enough to exhaust the 3D pool.
    void Configure() override { headless::SetHardwareVoices(2, 1); }
};

TEST_F(SonvikHardwareTest, ChannelCountsAndBuffersMadeInHardware)
{
    EXPECT_EQ(_Sonvik_NHardwareChannels(), 2);
    EXPECT_EQ(_Sonvik_NHardware3DChannels(), 1);
    EXPECT_EQ(_Sonvik_NTotalHardwareChannels(), 3);
    BufferDesc desc;
    WaveFormat format;
    ASSERT_TRUE(_Sonvik_PrepareDSBD(desc, format, 64, CSonvikSampleInfo(22050, 1, 16), true, true, true, 2, true));
    // In hardware: no deferred location, and the 3D static pool is asked.
    EXPECT_EQ(desc.flags, 0x100A0u | 0x10 | 0x20000 | 0x4 | 0x2);
    SonvikBuffer b;
    ASSERT_TRUE(_Sonvik_CreateDirectSoundBuffer(desc, b, false));
    EXPECT_TRUE(_Sonvik_DSB_UsingHardware(b));
    EXPECT_EQ(_Sonvik_NFreeHardware3DChannels(), 0);
    // The only 3D voice is held by b, so the same request that succeeded above now fails;
    // releasing b gives the voice back.
    EXPECT_FALSE(_Sonvik_PrepareDSBD(desc, format, 64, CSonvikSampleInfo(22050, 1, 16), true, true, true, 2, true));
    b.reset();
    EXPECT_EQ(_Sonvik_NFreeHardware3DChannels(), 1);
    // The creation series starts deferred in software; the voice is taken when played.
    ASSERT_TRUE(_Sonvik_CreateDirectSoundBuffer(b, 64, CSonvikSampleInfo(22050, 1, 16), true, true, false, 2));
    EXPECT_EQ(b->Frequency(), 22050u);
    EXPECT_FALSE(_Sonvik_DSB_UsingHardware(b));
    ASSERT_TRUE(_Sonvik_PlayDirectSoundBuffer(b, true));
    EXPECT_TRUE(_Sonvik_DirectSoundBufferIsPlaying(b));
    EXPECT_TRUE(_Sonvik_DSB_UsingHardware(b));
    // This buffer is not 3D, so it takes one of the two plain voices.
    EXPECT_EQ(_Sonvik_NFreeHardwareChannels(), 1);
}

} // namespace
