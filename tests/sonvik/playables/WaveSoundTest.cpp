/*
 * Compares sounds held whole in a buffer with the files they were made from, sample by sample.
 * Create loads the file, Play starts the buffer, and headless::Mix draws an exact number of frames
 * from the device, so a test knows the cursor to the frame. The disk sound at the end reads
 * through a wave box instead, so it is carried on with Run and its start has to be searched for in
 * the output.
 */
#include <gtest/gtest.h>

#include "sonvik/data/MorvaneSoundStream.h"
#include "sonvik/playables/WaveSound.h"
#include "support/SoundDevice.h"
#include "support/SoundFiles.h"

using namespace soundfiles;
using namespace plat::audio;

namespace {

// n samples of a ramp that never repeats within a test's reach.
std::vector<int16_t> Ramp(int n, int start = 1)
{
    // Steps of 7 from 1, kept below 30000 to fit 16 bits: sample 4285 is 29996 and the next is 3.
    // As 7 and 30000 share no factor, values come round again only after 30000 samples.
    std::vector<int16_t> s;
    for (int i = 0; i < n; ++i)
        s.push_back(static_cast<int16_t>((start + i * 7) % 30000));
    return s;
}

std::string Bytes16(const std::vector<int16_t>& s)
{
    std::string b;
    for (int16_t v : s)
        b += Le16(static_cast<uint16_t>(v));
    return b;
}

class WaveSoundTest : public SoundDeviceTest {
protected:
    // By default at the device's rate, so that the samples come out unchanged.
    CSonvikFile WriteWave(const char* name, const std::vector<int16_t>& s, int rate = kRate)
    {
        TempWorkDir::Write(name, PcmWave(1, rate, 16, Bytes16(s)));
        return CSonvikFile(name);
    }
};

TEST_F(WaveSoundTest, PlaysTheFileExactlyAndEndsStopped)
{
    const auto s = Ramp(300);
    CSonvikWaveSound sound;
    ASSERT_TRUE(sound.Create(WriteWave("a.wav", s), CSonvikSampleInfo()));
    // 300 mono samples of 2 bytes.
    EXPECT_EQ(sound.GetBufferBytes(), 600);
    EXPECT_EQ(sound.GetVol(), 100);
    ASSERT_TRUE(sound.Play(false));
    EXPECT_TRUE(sound.IsPlaying());
    // Ten frames more than the file holds, to see silence after the end and the sound stopped by
    // itself.
    const auto out = Left(headless::Mix(310));
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 300), s);
    EXPECT_EQ(out[300], 0);
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(WaveSoundTest, ReadsKw1Files)
{
    const std::string pcm = Smooth8(2000);
    {
        // The scope closes and destroys the writer before the sound opens the same file.
        CSonvikMorvaneSoundStream w;
        ASSERT_TRUE(w.Open(CSonvikFile("b.kw1", 0, 0), true, CSonvikSampleInfo(kRate, 1, 8),
                           CSonvikMorvaneSoundStream::kLevel1));
        w.Stream(const_cast<char*>(pcm.data()), static_cast<int>(pcm.size()));
        w.Close();
    }
    CSonvikWaveSound sound;
    ASSERT_TRUE(sound.Create(CSonvikFile("b.kw1"), CSonvikSampleInfo()));
    ASSERT_TRUE(sound.Play(false));
    const auto out = Left(headless::Mix(2000));
    // 8-bit samples are unsigned around 128 and the output is signed 16-bit, so 200 becomes 72 *
    // 256 = 18432.
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(out[i], (static_cast<uint8_t>(pcm[i]) - 128) * 256) << i;
}

TEST_F(WaveSoundTest, VolumeIsClampedAndNeedsABuffer)
{
    CSonvikWaveSound sound;
    sound.SetVol(40);
    EXPECT_EQ(sound.GetVol(), 100);   // nothing before Create
    ASSERT_TRUE(sound.Create(WriteWave("a.wav", Ramp(10)), CSonvikSampleInfo()));
    // Values out of range go to the nearest end here, 150 to 100 and -5 to 0.
    sound.SetVol(150);
    EXPECT_EQ(sound.GetVol(), 100);
    EXPECT_EQ(sound.Buffer()->Volume(), 0);
    sound.SetVol(-5);
    EXPECT_EQ(sound.GetVol(), 0);
    EXPECT_EQ(sound.Buffer()->Volume(), -10000);
    sound.SetVol(50);
    // Ten decibels down. The scale is not linear, as half volume would then be -5000.
    EXPECT_EQ(sound.Buffer()->Volume(), -1000);
}

TEST_F(WaveSoundTest, SharedCopiesPlayApartAndOutliveTheOriginal)
{
    const auto s = Ramp(100);
    auto first = std::make_unique<CSonvikWaveSound>();
    ASSERT_TRUE(first->Create(WriteWave("a.wav", s), CSonvikSampleInfo()));
    // The copy has a buffer with its own cursor: the original moves on 40 frames while the copy
    // stays stopped.
    CSonvikWaveSound second(*first);
    ASSERT_TRUE(second.Buffer());
    first->Play(false);
    headless::Mix(40);
    EXPECT_FALSE(second.IsPlaying());
    ASSERT_TRUE(second.Play(false));
    // Destroyed with 60 frames still to play. The output is then the copy alone, from its first
    // sample, so the original is no longer mixed in and the data has outlived it.
    first.reset();
    const auto out = Left(headless::Mix(100));
    EXPECT_EQ(out, s);
}

TEST_F(WaveSoundTest, DataThatCannotBeReadWholeFailsCreate)
{
    const std::string data = Bytes16(Ramp(100));
    // The data chunk claims more than the file holds.
    std::string file = PcmWave(1, kRate, 16, data);
    // Takes 50 of the 200 data bytes away and leaves the size in the header as it was.
    file.resize(file.size() - 50);
    TempWorkDir::Write("short.wav", file);
    CSonvikWaveSound sound;
    // A good sound comes first, to show that a failed Create leaves nothing of it: no buffer, no
    // bytes and nothing to play.
    ASSERT_TRUE(sound.Create(WriteWave("a.wav", Ramp(10)), CSonvikSampleInfo()));
    EXPECT_FALSE(sound.Create(CSonvikFile("short.wav"), CSonvikSampleInfo()));
    EXPECT_FALSE(sound.Buffer());
    EXPECT_EQ(sound.GetBufferBytes(), 0);
    EXPECT_FALSE(sound.Play(false));
    EXPECT_FALSE(sound.Create(CSonvikFile("none.wav"), CSonvikSampleInfo()));
    EXPECT_FALSE(sound.Create(CSonvikFile(), CSonvikSampleInfo()));
}

TEST_F(WaveSoundTest, PlayWhilePlayingGoesOnFromTheCursor)
{
    const auto s = Ramp(100);
    CSonvikWaveSound sound;
    ASSERT_TRUE(sound.Create(WriteWave("a.wav", s), CSonvikSampleInfo()));
    sound.Play(false);
    headless::Mix(30);
    // The position is in bytes: 30 frames of 2 bytes.
    EXPECT_EQ(sound.GetCurrentPosition(), 60);
    ASSERT_TRUE(sound.Play(false));
    // A restart from the top would give s[0] here.
    EXPECT_EQ(Left(headless::Mix(5)), std::vector<int16_t>(s.begin() + 30, s.begin() + 35));
    sound.Stop();
    sound.SetCurrentPosition(0);
    sound.Play(true);
    // Exactly one turn of the 100 frames, which brings the cursor back to 0.
    headless::Mix(100);
    EXPECT_TRUE(sound.IsPlaying());   // looping goes round
    EXPECT_EQ(sound.GetCurrentPosition(), 0);
}

TEST_F(WaveSoundTest, ThreeDimensionalWaveSoundIsPlaced)
{
    CSonvikWaveSound sound;
    // Set before Create, since a DirectSound buffer gets its 3D control when it is made.
    sound.Use3D(true);
    ASSERT_TRUE(sound.Create(WriteWave("a.wav", std::vector<int16_t>(50, 16384)), CSonvikSampleInfo()));
    ASSERT_TRUE(sound.Using3D());
    ASSERT_TRUE(sound.SetPosition(0, 0, 2));
    sound.Play(false);
    const auto out = headless::Mix(1);
    // Straight ahead at distance 2 the level halves, 16384 to 8192, alike on the left (out[0]) and
    // the right (out[1]). The margin of 1 allows for rounding.
    EXPECT_NEAR(out[0], 8192, 1);
    EXPECT_NEAR(out[1], 8192, 1);
}

TEST_F(WaveSoundTest, DiskWaveSoundPlaysTheFileAndALoopingWaitReturns)
{
    const auto s = Ramp(5000);
    CSonvikDiskWaveSound disk;
    ASSERT_TRUE(disk.Create(WriteWave("a.wav", s), CSonvikSampleInfo()));
    EXPECT_EQ(disk.Box()->NSounds(), 1);
    // Looping never ends, so asking to wait must not hold the caller.
    ASSERT_TRUE(disk.Play(true, true));
    EXPECT_TRUE(disk.IsPlaying());
    disk.SetVol(30);
    EXPECT_EQ(disk.GetVol(), 30);
    disk.Stop();
    // Back to full volume, or the samples below would come out scaled and not match.
    disk.SetVol(100);
    ASSERT_TRUE(disk.Play(false, false));
    // Long enough for the delay of up to a second before streamed data is heard, and for the 5000
    // samples after it.
    const auto out = Left(Run(1500));
    const auto start = std::find(out.begin(), out.end(), s[0]);
    ASSERT_NE(start, out.end());
    // Makes sure the whole file was captured before start + 5000 is formed.
    ASSERT_GE(out.end() - start, 5000);
    EXPECT_EQ(std::vector<int16_t>(start, start + 5000), s);
    EXPECT_FALSE(disk.Box()->IsListPlaying());
}

} // namespace
