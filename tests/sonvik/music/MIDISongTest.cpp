/*
 * Exercises MIDI songs and the performance, segment and port functions beneath them against the
 * software synthesizer. A song is created from a file, which gives it a performance and a segment,
 * and is then played while Mix advances virtual time and collects the output. Tests judge the
 * result by the count of loud samples, by positions and by the state of the performance. Without
 * the synthesizer the fixture skips them, and the volume bank has to be installed at the path
 * below.
 */
#include <gtest/gtest.h>

#include "sonvik/music/MIDISong.h"
#include "support/MidiFiles.h"
#include "support/SoundDevice.h"

namespace {

// The bank serves as the default of the synthesizer and also as an explicit collection in the
// loading test.
const char* const kBank = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class MIDISongTest : public SoundDeviceTest {
protected:
    void SetUp() override
    {
        if (!plat::synth::SynthesizerAvailable())
            GTEST_SKIP() << "built without the synthesizer";
        plat::synth::SetDefaultBank(kBank);
        SoundDeviceTest::SetUp();
        TempWorkDir::Write("song.mid", midifiles::Melody(4));
    }
    // The empty lists mean that no collections are given, neither as files nor in memory.
    static bool CreateSong(CSonvikMIDISong& song, int device = 0)
    {
        return song.Create(CSonvikFile("song.mid"), CLista<CSonvikFile>(), CLista<void*>(), CLista<long>(), device);
    }
    // Mixes ms of output in steps of 50 ms.
    static std::vector<int16_t> Mix(uint32_t ms)
    {
        std::vector<int16_t> out;
        // Time is rounded up to whole steps: 120 ms would mix 150.
        for (uint32_t t = 0; t < ms; t += 50) {
            const auto part = plat::audio::headless::Advance(50);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    static int Loud(const std::vector<int16_t>& out)
    {
        // Single samples are counted, so a loud stereo frame adds up to two.
        int loud = 0;
        for (int16_t v : out)
            loud += v > 200 || v < -200;
        return loud;
    }
};

TEST_F(MIDISongTest, TheSynthesizerPortIsListedWithItsCapabilities)
{
    ASSERT_EQ(Sonvik_N_MIDI_Devices(), 1);
    EXPECT_STREQ(static_cast<const char*>(Sonvik_MIDI_Devices().items[0]), "FluidSynth");
    // Port 0 is the one port there is. Asking about port 1 further down answers false.
    EXPECT_TRUE(_Sonvik_MIDI_SupportDLS(0));
    EXPECT_FALSE(_Sonvik_MIDI_IsHardware(0));
    EXPECT_TRUE(_Sonvik_MIDI_SupportDirectSound(0));
    EXPECT_EQ(_Sonvik_MIDI_SupportDirectSound3D(0), _Sonvik_MIDI_SupportDirectSound(0));
    EXPECT_FALSE(_Sonvik_MIDI_SupportDLS(1));
    CSonvikSampleInfo format;
    unsigned long frames = 0;
    ASSERT_TRUE(_Sonvik_GetDMPortDSFormat(format, frames, 0));
    EXPECT_EQ(format, CSonvikSampleInfo(22050, 2, 16));
    // 22050 frames at 22050 Hz are one second of buffer.
    EXPECT_EQ(frames, 22050u);
}

TEST_F(MIDISongTest, PerformancesOnTheDefaultPortHaveNoReverb)
{
    const _Sonvik_TReverbParams params;
    SonvikPerformance performance;
    // The same reverb parameters are passed for device -1 and for port 0, so the port alone makes
    // the difference. The third call shows that port 0 without parameters has no reverb either.
    ASSERT_TRUE(_Sonvik_CreateDirectMusicPerformance(performance, -1, nullptr, true, false, false, 1, &params));
    EXPECT_FALSE(performance->Reverb());
    ASSERT_TRUE(_Sonvik_CreateDirectMusicPerformance(performance, 0, nullptr, true, false, false, 1, &params));
    EXPECT_TRUE(performance->Reverb());
    ASSERT_TRUE(_Sonvik_CreateDirectMusicPerformance(performance, 0, nullptr, true, false, false, 1, nullptr));
    EXPECT_FALSE(performance->Reverb());
    EXPECT_FALSE(_Sonvik_CreateDirectMusicPerformance(performance, 1, nullptr, true, false, false, 1, nullptr));
    // The handle still held the performance made before. A failed creation clears it.
    EXPECT_FALSE(performance);
}

TEST_F(MIDISongTest, CollectionsLoadInOrderAndOneBadFileFailsTheLoad)
{
    SonvikPerformance performance;
    ASSERT_TRUE(_Sonvik_CreateDirectMusicPerformance(performance, -1, nullptr, true, false, false, 1, nullptr));
    SonvikSegment segment;
    ASSERT_TRUE(_Sonvik_LoadMIDIFile(segment, performance, CSonvikFile("song.mid"), CLista<CSonvikFile>(),
                                     CLista<void*>(), CLista<long>()));
    EXPECT_EQ(performance->BankCount(), 1);   // the general MIDI bank

    // Banks add up in a performance, so a new one is made before they are counted again.
    ASSERT_TRUE(_Sonvik_CreateDirectMusicPerformance(performance, -1, nullptr, true, false, false, 1, nullptr));
    CLista<CSonvikFile> files;
    files.Add(CSonvikFile(kBank));
    // The missing file stands in the middle to show that a failure does not end the loading. The
    // two good files around it account for the count of 2, although the load as a whole reports
    // false.
    files.Add(CSonvikFile("missing.dls"));
    files.Add(CSonvikFile(kBank));
    EXPECT_FALSE(_Sonvik_LoadMIDIFile(segment, performance, CSonvikFile("song.mid"), files, CLista<void*>(),
                                      CLista<long>()));
    // The segment from the earlier successful load is gone, so a caller cannot go on with the old
    // song by mistake.
    EXPECT_FALSE(segment);
    EXPECT_EQ(performance->BankCount(), 2);

    // A collection in memory.
    const std::string bank = TempWorkDir::Read(kBank);
    CLista<void*> blocks;
    CLista<long> sizes;
    // The list holds a bare pointer into the string, so bank has to stay alive and unchanged
    // through the load. Blocks and sizes belong together by index.
    blocks.Add(const_cast<char*>(bank.data()));
    sizes.Add(static_cast<long>(bank.size()));
    ASSERT_TRUE(_Sonvik_CreateDirectMusicPerformance(performance, -1, nullptr, true, false, false, 1, nullptr));
    EXPECT_TRUE(_Sonvik_LoadMIDIFile(segment, performance, CSonvikFile("song.mid"), CLista<CSonvikFile>(), blocks,
                                     sizes));
    // One bank in all: the general MIDI bank is not added when a collection is given.
    EXPECT_EQ(performance->BankCount(), 1);
}

TEST_F(MIDISongTest, BadMidiFilesFailTheLoad)
{
    const std::string good = midifiles::Melody(2);
    // The cases are an empty file, a lone header tag, a song short of its last two bytes, and a
    // whole song under the wrong tag.
    const std::string cases[] = {"", "MThd", good.substr(0, good.size() - 2), "RIFF" + good.substr(4)};
    for (const std::string& bytes : cases) {
        TempWorkDir::Write("bad.mid", bytes);
        CSonvikMIDISong song;
        EXPECT_FALSE(song.Create(CSonvikFile("bad.mid"), CLista<CSonvikFile>(), CLista<void*>(), CLista<long>(), -1))
            << bytes.size();
        EXPECT_FALSE(song.Created());
    }
}

TEST_F(MIDISongTest, ASongMixedHeadlessIsHeardTheSameEveryTime)
{
    std::vector<int16_t> first;
    for (int run = 0; run < 2; ++run) {
        if (run == 1) {
            // The library is shut down, the device reset and the library started again, so the
            // second run cannot inherit anything that would change its samples.
            Sonvik_End();
            plat::audio::headless::Reset();
            ASSERT_TRUE(Sonvik_Init(nullptr, 0));
        }
        CSonvikMIDISong song;
        ASSERT_TRUE(CreateSong(song, -1));
        ASSERT_TRUE(song.Play(false));
        const std::vector<int16_t> out = Mix(1000);
        EXPECT_GT(Loud(out), 1000);
        if (run == 0)
            first = out;
        else
            EXPECT_TRUE(out == first);
    }
}

TEST_F(MIDISongTest, PlayLoopsOrPlaysOnce)
{
    CSonvikMIDISong song;
    // Nothing is loaded yet, so Play has to refuse.
    EXPECT_FALSE(song.Play(false));
    ASSERT_TRUE(CreateSong(song));
    EXPECT_EQ(song.GetCurrentPosition(), 0);
    ASSERT_TRUE(song.Play(false));
    EXPECT_EQ(song.Segment()->Repeats(), 0u);
    // Four quarter notes of half a second.
    Mix(1900);
    // The four notes last 2000 ms. The song still plays at 1900 ms and has ended at 2100 ms.
    EXPECT_TRUE(song.IsPlaying());
    Mix(200);
    EXPECT_FALSE(song.IsPlaying());
    ASSERT_TRUE(song.Play(true));
    // Looping is expressed as the largest repeat count. The 5000 ms that follow cover two and a
    // half passes of the song.
    EXPECT_EQ(song.Segment()->Repeats(), 0xFFFFFFFFu);
    Mix(5000);
    EXPECT_TRUE(song.IsPlaying());
    EXPECT_GT(Loud(Mix(500)), 1000);
    song.Stop();
    EXPECT_FALSE(song.IsPlaying());
}

TEST_F(MIDISongTest, SeekingRestartsPlayingSongsAndMovesTheStartOfStoppedOnes)
{
    CSonvikMIDISong song;
    ASSERT_TRUE(CreateSong(song));
    // Positions are in DirectMusic's music time, where a quarter note is 768 units. This moves the
    // start to the second note.
    song.SetCurrentPosition(768);
    EXPECT_FALSE(song.IsPlaying());
    EXPECT_EQ(song.Segment()->StartPoint(), 768);
    ASSERT_TRUE(song.Play(true));
    Mix(100);
    song.SetCurrentPosition(2 * 768);
    EXPECT_TRUE(song.IsPlaying());
    // The restart caused by seeking keeps the looping that Play asked for.
    EXPECT_EQ(song.Segment()->Repeats(), 0xFFFFFFFFu);
    Mix(100);
    // 100 ms are a fifth of a quarter note, about 154 units. The position is thus near 1690,
    // within the third note, which runs from 1536 to 2304.
    EXPECT_GE(song.GetCurrentPosition(), 2 * 768);
    EXPECT_LT(song.GetCurrentPosition(), 3 * 768);
}

TEST_F(MIDISongTest, VolumeIsHeldWithinRangeAndBecomesTheMasterVolume)
{
    CSonvikMIDISong song;
    // The volume can be set before a song is created, and it is limited to 100 there too.
    song.SetVol(150);
    EXPECT_EQ(song.GetVol(), 100);
    ASSERT_TRUE(CreateSong(song));
    EXPECT_EQ(song.Performance()->MasterVolume(), 0);   // not applied by Create
    // The master volume is in hundredths of a decibel and loses 1000 for each halving: 50 gives
    // -1000 and 25 gives -2000. Values of 0 and below become the floor of -10000 instead of a
    // logarithm of zero.
    const std::pair<int, int> cases[] = {{-5, -10000}, {50, -1000}, {25, -2000}, {100, 0}};
    for (auto [volume, hundredths] : cases) {
        song.SetVol(volume);
        EXPECT_EQ(song.Performance()->MasterVolume(), hundredths) << volume;
    }
    song.SetVol(-5);
    EXPECT_EQ(song.GetVol(), 0);
}

TEST_F(MIDISongTest, A3DSongPlaysThroughAPortBuffer)
{
    CSonvikMIDISong plain;
    // Hardware is requested without 3D. The song is still created at the first attempt, with no
    // port buffer and no hardware in use.
    plain.UseHardware(true);
    ASSERT_TRUE(CreateSong(plain));
    EXPECT_EQ(plain.Attempts(), 1);
    EXPECT_FALSE(plain.PortBuffer());
    EXPECT_FALSE(plain.UsingHardware());
    EXPECT_EQ(plain.Device(), 0);
    plain.Destroy();
    EXPECT_EQ(plain.Device(), -1);

    CSonvikMIDISong placed;
    // Both wishes are stated before Create, which is where the port buffer is made.
    placed.Use3D(true);
    placed.UseHardware(true);
    ASSERT_TRUE(CreateSong(placed));
    EXPECT_EQ(placed.Attempts(), 1);   // the device layer finds the buffer a place
    ASSERT_TRUE(placed.PortBuffer());
    EXPECT_TRUE(placed.PortBuffer()->Has3D());
    EXPECT_FALSE(placed.UsingHardware());
    ASSERT_TRUE(placed.Play(false));
    EXPECT_GT(Loud(Mix(500)), 1000);
}

} // namespace
