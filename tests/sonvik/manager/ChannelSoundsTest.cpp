/*
 * Checks the playable objects a channel holds, above all that they can be released and made again.
 * Release drops the sound buffer but keeps what is needed to continue, and ReCreate rebuilds from
 * the file or format and restores position, looping and playing state. Wave sounds and boxes need
 * only the device; the MIDI song also needs a manager, from which it takes its port.
 */
#include <gtest/gtest.h>

#include "support/MidiFiles.h"
#include "tests/sonvik/manager/ManagerFixture.h"

using M = CSonvikSoundManager;
using namespace plat::audio;

namespace {

class ChannelSoundTest : public SoundDeviceTest {
protected:
    // Wave8 writes one byte per frame, so the requested size is also the buffer size. The result
    // is null when the sound could not be made.
    static CSonvikChannelWaveSound* Loaded(CSonvikChannelWaveSound& s, size_t bytes, const char* name = "a.wav")
    {
        TempWorkDir::Write(name, Wave8(bytes));
        s.file = CSonvikFile(name);
        return s.ReCreate() ? &s : nullptr;
    }
};

TEST_F(ChannelSoundTest, AWaveSoundsMemoryClassFollowsItsBufferSize)
{
    // The classes change at exactly 100000 and 500000 bytes, so each limit is tried with the value
    // just below it. The other kinds, further down, have a fixed class.
    const std::pair<size_t, int> cases[] = {{99999, 0}, {100000, 1}, {499999, 1}, {500000, 2}};
    for (const auto& [bytes, memoryClass] : cases) {
        CSonvikChannelWaveSound s;
        ASSERT_TRUE(Loaded(s, bytes));
        EXPECT_EQ(s.GetBufferBytes(), static_cast<long>(bytes));
        EXPECT_EQ(s.MemoryClass(), memoryClass) << bytes;
    }
    EXPECT_EQ(CSonvikChannelWaveBox().MemoryClass(), 0);
    EXPECT_EQ(CSonvikChannelMODSong().MemoryClass(), 1);
    EXPECT_EQ(CSonvikChannelMIDISong().MemoryClass(), 1);
}

TEST_F(ChannelSoundTest, APlayingLoopingWaveGoesOnWhereItWas)
{
    CSonvikChannelWaveSound s;
    ASSERT_TRUE(Loaded(s, 3000));
    ASSERT_TRUE(s.Play(true));
    headless::Mix(1234);
    const long at = s.GetCurrentPosition();
    ASSERT_GT(at, 0);
    s.Release();
    EXPECT_FALSE(s.Buffer());
    // There is no buffer left to ask for a position, so a second release that saved again would
    // lose the first one's.
    s.Release();   // a second release keeps what the first kept
    ASSERT_TRUE(s.ReCreate());
    EXPECT_EQ(s.GetCurrentPosition(), at);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_TRUE(s.Buffer()->Status() & kStatusLooping);
    EXPECT_TRUE(s.playing);
    EXPECT_TRUE(s.loop);
}

TEST_F(ChannelSoundTest, AStoppedWaveStaysStopped)
{
    CSonvikChannelWaveSound s;
    ASSERT_TRUE(Loaded(s, 3000));
    ASSERT_TRUE(s.Play(false));
    headless::Mix(100);
    // Stop clears the wish to play, which is what ReCreate goes by; without that the sound would
    // start again.
    s.Stop();
    EXPECT_FALSE(s.playing);
    s.Release();
    ASSERT_TRUE(s.ReCreate());
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_FALSE(s.playing);
}

TEST_F(ChannelSoundTest, AWaveThatCannotBeMadeAgainStaysEmpty)
{
    CSonvikChannelWaveSound s;
    ASSERT_TRUE(Loaded(s, 3000));
    ASSERT_TRUE(s.Play(false));
    s.Release();
    // ReCreate reads the file afresh, so removing it makes the attempt fail.
    std::filesystem::remove("a.wav");
    EXPECT_FALSE(s.ReCreate());
    EXPECT_FALSE(s.Buffer());
    EXPECT_TRUE(s.playing);   // still kept for a later attempt
}

TEST_F(ChannelSoundTest, AWaveBoxIsMadeAgainWithItsFormat)
{
    CSonvikChannelWaveBox box;
    box.sampleInfo = CSonvikSampleInfo(22050, 1, 16);
    ASSERT_TRUE(box.ReCreate());
    ASSERT_TRUE(box.Output().Buffer());
    EXPECT_EQ(box.Output().Buffer()->Format().rate, 22050u);
    box.Release();
    EXPECT_FALSE(box.Output().Buffer());
    // Reset also builds the output when it has been released, using the same stored format.
    ASSERT_TRUE(box.Reset());
    EXPECT_EQ(box.Output().Buffer()->Format().bits, 16);
}

class ChannelMidiTest : public ManagerTest {};

TEST_F(ChannelMidiTest, AMidiSongIsMadeAgainForTheManagersPort)
{
    TempWorkDir::Write("song.mid", midifiles::Melody(2));
    CSonvikChannelMIDISong song;
    song.CreateWithDLS(CSonvikFile("song.mid"), CLista<CSonvikFile>(), CLista<void*>(), CLista<long>(), 0);
    EXPECT_EQ(song.device, 0);
    EXPECT_STREQ(song.file.Name(), "song.mid");
    // The port differs from the one the song was created with, so the change shows that ReCreate
    // asked the manager.
    P::SetDefaultMIDIDevice(*manager_, -1);
    song.ReCreate();
    EXPECT_EQ(song.device, -1);
    manager_->Destroy();
    // The fixture's TearDown skips a null manager, so it may be destroyed early here.
    manager_.reset();
    song.ReCreate();   // without a manager the song keeps its port
    EXPECT_EQ(song.device, -1);
}

} // namespace
