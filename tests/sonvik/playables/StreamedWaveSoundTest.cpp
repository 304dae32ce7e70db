/*
 * Streams blocks of sound into the fixture's test device and judges the result by the mixed left
 * channel. SendData queues a block, and Run carries the device on by a number of milliseconds and
 * returns what it played, so a test can send at a chosen moment and measure where the first
 * non-zero sample falls. The buffer is two seconds long and is refilled in quarters, which is
 * where the delays expected below come from. The last test leaves this hand-driven mode for the
 * real thread and clock.
 */
#include <gtest/gtest.h>

#include "sonvik/playables/StreamedWaveSound.h"
#include "support/SoundDevice.h"

namespace {

using StreamedWaveSoundTest = SoundDeviceTest;

// Mono 16-bit samples, low byte first: 500 is 0x01F4 and becomes F4 01. A level that never touches
// 0 lets the tests find both ends of a block by looking for silence.
std::vector<unsigned char> Constant16(int frames, int16_t value)
{
    std::vector<unsigned char> b;
    for (int i = 0; i < frames; ++i) {
        b.push_back(static_cast<unsigned char>(value & 0xFF));
        b.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
    }
    return b;
}

// Index of the first frame at or after `from` whose left sample is not 0; -1 for none.
long FirstSound(const std::vector<int16_t>& left, size_t from = 0)
{
    // A start beyond the end skips the loop, so the answer is -1 and nothing is read.
    for (size_t i = from; i < left.size(); ++i)
        if (left[i] != 0)
            return static_cast<long>(i);
    return -1;
}

TEST_F(StreamedWaveSoundTest, CreateSizesTheBufferAndRefusesSlowRates)
{
    CSonvikStreamedWaveSound sound;
    ASSERT_TRUE(sound.Create(CSonvikSampleInfo(22050, 1, 16)));
    // Two seconds of data: 22050 frames of 2 bytes, twice over. The second format has 2 channels
    // of 1 byte at half the rate, so its two seconds take 44100.
    EXPECT_EQ(sound.MinBlockLen(), 88200u);
    EXPECT_TRUE(sound.Ready());
    ASSERT_TRUE(sound.Create(CSonvikSampleInfo(11025, 2, 8)));
    EXPECT_EQ(sound.MinBlockLen(), 44100u);
    EXPECT_FALSE(sound.Create(CSonvikSampleInfo(999, 1, 16)));
    EXPECT_FALSE(sound.Create(CSonvikSampleInfo(11025, 1, 12)));
}

TEST_F(StreamedWaveSoundTest, VolumeOutsideTheRangeIsSilence)
{
    CSonvikStreamedWaveSound sound;
    ASSERT_TRUE(sound.Create(CSonvikSampleInfo(22050, 1, 16)));
    // A volume out of range is not brought to the nearest end: 101 gives 0, not 100.
    const std::pair<int, int> cases[] = {{100, 100}, {101, 0}, {-1, 0}, {50, 50}};
    for (auto [asked, stored] : cases) {
        sound.SetVol(asked);
        EXPECT_EQ(sound.GetVol(), stored) << asked;
    }
    sound.SetVol(101);
    // DirectSound counts volume in hundredths of a decibel below full, and -10000 is its lowest
    // setting.
    EXPECT_EQ(sound.Buffer()->Volume(), -10000);
}

TEST_F(StreamedWaveSoundTest, SendingAndPlayingTheQueue)
{
    CSonvikStreamedWaveSound sound;
    ASSERT_TRUE(sound.Create(CSonvikSampleInfo(kRate, 1, 16)));
    // An empty send succeeds but adds no block, so it does not count as playing.
    EXPECT_TRUE(sound.SendData(nullptr, 0));
    EXPECT_EQ(sound.NBlocks(), 0);
    EXPECT_FALSE(sound.IsPlaying());
    const auto block = Constant16(1000, 500);
    ASSERT_TRUE(sound.SendData(block.data(), block.size()));
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_FALSE(sound.MinBlockReady());
    ASSERT_TRUE(sound.Play(false));   // drops what came before
    EXPECT_TRUE(sound.IsEmpty());
    EXPECT_FALSE(sound.IsPlaying());
    // Three seconds is more than one turn of the buffer, so a remnant of the dropped block would
    // be heard wherever it lay.
    EXPECT_EQ(FirstSound(Left(Run(3000))), -1);
}

TEST_F(StreamedWaveSoundTest, DataSentIsHeardHalfToOneSecondLater)
{
    CSonvikStreamedWaveSound sound;
    ASSERT_TRUE(sound.Create(CSonvikSampleInfo(kRate, 1, 16)));
    ASSERT_TRUE(sound.Play(false));
    // The waits add up from round to round. Leaving out whole turns of 2000 ms, the sends come 0,
    // 375 and 1625 ms into a turn, so they meet different parts of a quarter.
    for (uint32_t wait : {0u, 375u, 1250u}) {
        Run(wait + 2000);   // whatever came before has played out
        EXPECT_FALSE(sound.IsPlaying());
        const auto block = Constant16(kRate / 10, 1000);
        ASSERT_TRUE(sound.SendData(block.data(), block.size()));
        const auto left = Left(Run(2000));
        const long at = FirstSound(left);
        ASSERT_GE(at, 0) << wait;
        // Half a second less an eighth: at least 375 ms after the send.
        EXPECT_GE(at, static_cast<long>(kRate / 2) - static_cast<long>(kRate / 8)) << wait;
        EXPECT_LE(at, static_cast<long>(kRate)) << wait;
        // The search starts just behind the block, so this fails if the block is repeated or runs
        // on.
        EXPECT_EQ(FirstSound(left, at + kRate / 10), -1) << wait;
    }
}

TEST_F(StreamedWaveSoundTest, ADryQueueGivesSilenceAndEndsPlaying)
{
    CSonvikStreamedWaveSound sound;
    ASSERT_TRUE(sound.Create(CSonvikSampleInfo(kRate, 1, 16)));
    // A quarter (half a second) and a bit: the queue runs dry mid-quarter.
    const auto block = Constant16(kRate / 2 + 1000, 700);
    // Play is not called here: sending data is enough to be heard.
    ASSERT_TRUE(sound.SendData(block.data(), block.size()));
    std::vector<int16_t> left;
    uint32_t endedAt = 0;
    // Steps of 125 ms fix the end of playing to within one step. A result of 0 means it has not
    // ended, since t + 125 is at least 125.
    for (uint32_t t = 0; t < 3000 && !endedAt; t += 125) {
        const auto part = Left(Run(125));
        left.insert(left.end(), part.begin(), part.end());
        if (!sound.IsPlaying())
            endedAt = t + 125;
    }
    const long at = FirstSound(left);
    ASSERT_GE(at, 0);
    // One past the last frame of the data.
    const long last = at + kRate / 2 + 1000;
    for (long i = at; i < last; ++i)
        ASSERT_EQ(left[i], 700) << i;
    for (size_t i = last; i < left.size(); ++i)
        ASSERT_EQ(left[i], 0) << i;
    // Playing ends once the cursor enters the first quarter written all silent,
    // which follows the one the data ran dry in.
    const uint32_t dataEndMs = static_cast<uint32_t>(last * 1000 / kRate);
    EXPECT_GT(endedAt, dataEndMs);
    // 500 ms is one quarter, and 125 ms is the step by which the loop above can notice the end
    // late.
    EXPECT_LE(endedAt, dataEndMs + 500 + 125);
    // And stays over while the buffer goes round on silence.
    for (int i = 0; i < 24; ++i) {
        // 24 steps make 3000 ms, one and a half turns of the buffer.
        Run(125);
        ASSERT_FALSE(sound.IsPlaying()) << i;
    }
}

TEST_F(StreamedWaveSoundTest, DestroyingTheLastSoundEndsItsThread)
{
    // Comes before the first sound is made, so that the service starts as a real thread.
    Sonvik_SetManualThreads(false);
    plat::UseRealClock();
    {
        CSonvikStreamedWaveSound a;
        auto b = std::make_unique<CSonvikStreamedWaveSound>();
        EXPECT_TRUE(CSonvikStreamedWaveSound::ServiceRunning());
        ASSERT_TRUE(b->Create(CSonvikSampleInfo(22050, 1, 8)));
        // Polls for up to three seconds, going on as soon as the buffer plays.
        for (int i = 0; i < 300 && !_Sonvik_DirectSoundBufferIsPlaying(b->Buffer()); ++i)
            plat::Sleep(10);   // a pass starts the buffer
        EXPECT_TRUE(_Sonvik_DirectSoundBufferIsPlaying(b->Buffer()));
        b.reset();
        // The other sound still needs the service.
        EXPECT_TRUE(CSonvikStreamedWaveSound::ServiceRunning());
    }
    EXPECT_FALSE(CSonvikStreamedWaveSound::ServiceRunning());
    // Back to hand-driven passes for the tests that follow.
    Sonvik_SetManualThreads(true);
}

} // namespace
