/*
 * Plays lists of sound files through a wave box and checks both the queue it fills and the samples
 * that come out. AddSound ties a file to an id, AddPlay ties a list of such ids to an id of its
 * own, and Play takes the id of a list. A service pass then reads the files piece by piece into
 * the box's output, which Run plays. Reading runs ahead of playing, so a list stops counting as
 * playing once its files are read, even with their sound still queued.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sonvik/playables/WaveBox.h"
#include "support/SoundDevice.h"
#include "support/SoundFiles.h"

using namespace soundfiles;

namespace {

// Samples that name their file and place: file k's sample i is k * 1000 + i % 997 + 1.
std::vector<int16_t> Samples(int file, int n)
{
    // File 1 runs from 1001 to 1997 and starts again at its sample 997; file 2 runs from 2001 to
    // 2997. The two share no value, so a sample out of place shows, and none is 0, so Sounded
    // cannot cut into the data.
    std::vector<int16_t> s;
    for (int i = 0; i < n; ++i)
        s.push_back(static_cast<int16_t>(file * 1000 + i % 997 + 1));
    return s;
}

CLista<uint32_t> Ids(std::initializer_list<uint32_t> ids)
{
    CLista<uint32_t> list;
    for (uint32_t id : ids)
        list.Add(id);
    return list;
}

class WaveBoxTest : public SoundDeviceTest {
protected:
    // Written at the rate the device plays, in mono and 16 bits, so the output can be compared
    // with the samples one for one.
    CSonvikFile Write(const char* name, const std::vector<int16_t>& s)
    {
        std::string data;
        for (int16_t v : s)
            data += Le16(static_cast<uint16_t>(v));
        // The qualified name is needed, as a plain Write would find this method.
        TempWorkDir::Write(name, PcmWave(1, kRate, 16, data));
        return CSonvikFile(name);
    }
    // The sounded stretch of the output: from the first non-zero sample to the last.
    static std::vector<int16_t> Sounded(const std::vector<int16_t>& left)
    {
        auto first = std::find_if(left.begin(), left.end(), [](int16_t v) { return v != 0; });
        // base() turns the reverse position into one past the last sounded sample. In pure silence
        // first is the end and last the beginning, so the test below yields an empty result.
        auto last = std::find_if(left.rbegin(), left.rend(), [](int16_t v) { return v != 0; }).base();
        return first < last ? std::vector<int16_t>(first, last) : std::vector<int16_t>();
    }
};

TEST_F(WaveBoxTest, AListFeedsEachFileWholeInPiecesWithoutAGap)
{
    const auto a = Samples(1, 5000);   // 10000 bytes: pieces of 4096, 4096 and 1808
    const auto b = Samples(2, 3000);   // 6000 bytes: 4096 and 1904
    CSonvikWaveBox box;
    ASSERT_TRUE(box.AddSound(Write("a.wav", a), 1, false, false, CSonvikSampleInfo()));
    ASSERT_TRUE(box.AddSound(Write("b.wav", b), 2, false, false, CSonvikSampleInfo()));
    ASSERT_TRUE(box.AddPlay(Ids({1, 2}), 10));
    ASSERT_TRUE(box.Play(10, false));
    uint32_t id = 0;
    ASSERT_TRUE(box.PlayingID(id));
    EXPECT_EQ(id, 10u);   // the list, not a sound
    // One pass reads both files. Their 16000 bytes would fit in four pieces if run together; five
    // shows that a piece ends where its file ends.
    CSonvikWaveBox::ServicePass();
    EXPECT_EQ(box.Output().NBlocks(), 5);
    EXPECT_FALSE(box.IsListPlaying());   // both read
    auto expected = a;
    expected.insert(expected.end(), b.begin(), b.end());
    // Equality means that the first sample of b directly follows the last of a.
    EXPECT_EQ(Sounded(Left(Run(2000))), expected);
}

TEST_F(WaveBoxTest, SoundsAreRefusedTwiceOrWithoutAPath)
{
    CSonvikWaveBox box;
    const CSonvikFile a = Write("a.wav", Samples(1, 10));
    ASSERT_TRUE(box.AddSound(a, 1, false, false, CSonvikSampleInfo()));
    // The id is taken, and giving the same file again makes no difference.
    EXPECT_FALSE(box.AddSound(a, 1, false, false, CSonvikSampleInfo()));
    EXPECT_FALSE(box.AddSound(CSonvikFile(), 2, false, false, CSonvikSampleInfo()));
    // The last argument decides what happens to an unknown id: false refuses it, true adds it as a
    // new sound.
    EXPECT_FALSE(box.ChangeSound(a, 3, false, false, CSonvikSampleInfo(), false));
    EXPECT_TRUE(box.ChangeSound(a, 3, false, false, CSonvikSampleInfo(), true));
    EXPECT_EQ(box.NSounds(), 2);
    EXPECT_TRUE(box.AddPlay(Ids({1}), 5));
    // List 5 exists already, so other contents do not get it accepted.
    EXPECT_FALSE(box.AddPlay(Ids({3}), 5));
    EXPECT_FALSE(box.ChangePlay(Ids({3}), 6, false, false));
    EXPECT_EQ(box.NPlay(), 1);
    box.Free();
    EXPECT_EQ(box.NSounds(), 0);
    EXPECT_EQ(box.NPlay(), 0);
    EXPECT_FALSE(box.Play(false));   // no current list after Free
}

TEST_F(WaveBoxTest, LoopingListStartsAgainAtItsFirstId)
{
    const auto a = Samples(1, 3000);
    const auto b = Samples(2, 2000);
    CSonvikWaveBox box;
    box.AddSound(Write("a.wav", a), 1, false, false, CSonvikSampleInfo());
    box.AddSound(Write("b.wav", b), 2, false, false, CSonvikSampleInfo());
    box.AddPlay(Ids({1, 7, 2}), 3);   // id 7 names no sound: passed over
    ASSERT_TRUE(box.Play(3, true));
    const auto left = Left(Run(1000));
    EXPECT_TRUE(box.IsListPlaying());
    // Skips the silence before the data. The value returns every 997 samples, but find stops at
    // the first.
    const auto start = std::find(left.begin(), left.end(), a[0]);
    // Three rounds of 3000 + 2000 samples, which the comparisons below read without checking for
    // the end.
    ASSERT_GE(left.end() - start, 15000);
    for (int round = 0; round < 3; ++round) {
        // The third round, for example, has a from 10000 and b from 13000.
        const auto at = start + round * 5000;
        EXPECT_TRUE(std::equal(a.begin(), a.end(), at)) << round;
        EXPECT_TRUE(std::equal(b.begin(), b.end(), at + 3000)) << round;
    }
    box.Stop();
    EXPECT_FALSE(box.IsListPlaying());
    // Stop drops queued sound as well: 2500 ms would take in all of the two-second buffer.
    EXPECT_TRUE(Sounded(Left(Run(2500))).empty());
}

TEST_F(WaveBoxTest, ChainToPlayingAppendsYetMakesTheGivenIdCurrent)
{
    const auto a = Samples(1, 2000);
    const auto b = Samples(2, 2000);
    CSonvikWaveBox box;
    box.AddSound(Write("a.wav", a), 1, false, false, CSonvikSampleInfo());
    box.AddSound(Write("b.wav", b), 2, false, false, CSonvikSampleInfo());
    box.AddPlay(Ids({1}), 1);
    // No pass may run between this and the chaining. It would read the 4000 bytes of a to the end,
    // and the chained ids would then start a list of their own.
    ASSERT_TRUE(box.Play(1, false));
    ASSERT_TRUE(box.ChainToPlaying(Ids({2}), 9));
    uint32_t id = 0;
    ASSERT_TRUE(box.PlayingID(id));
    // The ids joined the list being read, so that list still plays under its own id and no second
    // one was made.
    EXPECT_EQ(id, 1u);
    EXPECT_EQ(box.NPlay(), 1);
    auto expected = a;
    expected.insert(expected.end(), b.begin(), b.end());
    EXPECT_EQ(Sounded(Left(Run(2000))), expected);
    EXPECT_FALSE(box.Play(false));   // the current id, 9, names no list
    // With nothing being read, the ids become a list of their own.
    ASSERT_TRUE(box.ChainToPlaying(Ids({2}), 9));
    EXPECT_EQ(box.NPlay(), 2);
    // The same call failed above; now id 9 names a list.
    EXPECT_TRUE(box.Play(false));
    EXPECT_TRUE(box.PlayingID(id));
    EXPECT_EQ(id, 9u);
}

TEST_F(WaveBoxTest, PausedReadingLetsQueuedDataPlayOn)
{
    const auto a = Samples(1, 200000);   // more than two seconds
    CSonvikWaveBox box;
    box.AddSound(Write("a.wav", a), 1, false, false, CSonvikSampleInfo());
    box.AddPlay(Ids({1}), 1);
    ASSERT_TRUE(box.Play(1, false));
    CSonvikWaveBox::ServicePass();
    const int queued = box.Output().NBlocks();
    // Reading pauses with two seconds queued: 2 * kRate frames of 2 bytes, rounded up to whole
    // pieces. Adding 4095 does the rounding, so 4097 bytes would count as two pieces.
    EXPECT_EQ(queued, (2 * kRate * 2 + 4095) / 4096);
    box.PauseRead();
    const auto left = Left(Run(1000));
    // Blocks are still used up while no new ones are read.
    EXPECT_LT(box.Output().NBlocks(), queued);
    EXPECT_FALSE(Sounded(left).empty());
    const int drained = box.Output().NBlocks();
    box.UnpauseRead();
    CSonvikWaveBox::ServicePass();
    // The pass after the pause fills the queue up again.
    EXPECT_GT(box.Output().NBlocks(), drained);
}

TEST_F(WaveBoxTest, StopReadCutsTheSoundShortAndGoesOnWithTheNext)
{
    const auto a = Samples(1, 200000);
    const auto b = Samples(2, 1000);
    CSonvikWaveBox box;
    box.AddSound(Write("a.wav", a), 1, false, false, CSonvikSampleInfo());
    box.AddSound(Write("b.wav", b), 2, false, false, CSonvikSampleInfo());
    box.AddPlay(Ids({1, 2}), 1);
    ASSERT_TRUE(box.Play(1, false));
    Run(500);
    box.StopRead();
    // The queue is emptied at once, without waiting for a pass.
    EXPECT_EQ(box.Output().NBlocks(), 0);
    CSonvikWaveBox::ServicePass();
    // The 2000 bytes of b fit in one piece.
    EXPECT_EQ(box.Output().NBlocks(), 1);   // b whole, nothing more of a
    EXPECT_FALSE(box.IsListPlaying());
}

TEST_F(WaveBoxTest, DestroyingTheLastBoxEndsItsThread)
{
    Sonvik_SetManualThreads(false);
    plat::UseRealClock();
    {
        // Outlives b, to show that the service stays while one box is left.
        CSonvikWaveBox a;
        auto b = std::make_unique<CSonvikWaveBox>();
        EXPECT_TRUE(CSonvikWaveBox::ServiceRunning());
        b->AddSound(Write("a.wav", Samples(1, 100)), 1, false, false, CSonvikSampleInfo());
        b->AddPlay(Ids({1}), 1);
        b->Play(1, false);
        // Waits up to three seconds for the thread, as no pass is run by hand here.
        for (int i = 0; i < 300 && b->IsListPlaying(); ++i)
            plat::Sleep(10);
        EXPECT_FALSE(b->IsListPlaying());   // the thread read it
        b.reset();
        EXPECT_TRUE(CSonvikWaveBox::ServiceRunning());
    }
    EXPECT_FALSE(CSonvikWaveBox::ServiceRunning());
    // The streamed sound's service must be gone too once no box is left to use it.
    EXPECT_FALSE(CSonvikStreamedWaveSound::ServiceRunning());
    Sonvik_SetManualThreads(true);
}

} // namespace
