/*
 * Checks the tracker player at three depths: the state of channels after single ticks, the samples
 * mixed into the work buffer, and the sound that reaches the device. NextFrame advances one tick,
 * Tracker mixes one part of the buffer and crosses as many ticks as fit, and StreamPass and
 * FadePass feed the buffer and its settings. Small S3M and XM modules are built in memory, written
 * to a file and loaded, so that a test controls each note and effect it depends on. Play has to
 * succeed before ticks are counted.
 */
#include <gtest/gtest.h>

#include <functional>

#include "sonvik/music/ModSong.h"
#include "support/ModuleFiles.h"
#include "support/SoundDevice.h"

namespace {

using modfiles::Event;
using modfiles::Letter;
using modfiles::S3MSong;
using modfiles::XMSong;

// An S3M note holds the octave in its high four bits and the semitone in the low four, so this is
// C of octave 4. XM writes the same note as 49.
constexpr int kC4 = 0x40;

class ModPlayTest : public SoundDeviceTest {
protected:
    static void Load(CSonvikMODSong& song, const std::string& bytes)
    {
        // One name serves S3M and XM modules alike, because Create goes by the contents.
        TempWorkDir::Write("song.mod", bytes);
        ASSERT_TRUE(song.Create(CSonvikFile("song.mod")));
    }
    // One looping sample of a constant value; row 0 given.
    static S3MSong Song(modfiles::Row row, int value = 0xC0)
    {
        // 0xC0 is 192 as an unsigned sample, 64 above the middle. The constant value and the loop
        // over the whole sample make the mixed output flat, so a single expected number covers the
        // buffer.
        S3MSong s;
        s.samples.push_back({});
        s.samples[0].data = std::string(1000, static_cast<char>(value));
        s.samples[0].loop = true;
        s.samples[0].loopEnd = 1000;
        s.patterns[0].filled = {{0, std::move(row)}};
        return s;
    }
    // The values of one channel field after each of the row's six ticks.
    static std::vector<int> Ticks(CSonvikMODSong& song, const std::function<int(const TModChannel&)>& field)
    {
        // Six entries match the default speed of six ticks a row. The first entry is the state
        // after tick 0, where the note itself is read.
        std::vector<int> seen;
        for (int t = 0; t < 6; ++t) {
            song.NextFrame();
            seen.push_back(field(song.Channel(0)));
        }
        return seen;
    }
};

int Period(const TModChannel& c) { return static_cast<int>(c.period); }
int Volume(const TModChannel& c) { return c.volume; }

TEST_F(ModPlayTest, ANoteGivesItsPeriodAndStep)
{
    CSonvikMODSong song;
    Load(song, Song({Event{0, kC4, 1, -1, Letter('E'), 0xE0}}).Bytes());
    ASSERT_TRUE(song.Play(false));
    song.NextFrame();
    // The slide by nothing leaves the period but takes the whole-number frequency.
    EXPECT_EQ(song.Channel(0).period, 1712u);
    EXPECT_EQ(song.Channel(0).stepInt, 0u);
    // The step is counted in 44100ths of a sample frame: 8362 of 44100 are added for each output
    // frame, and the whole part stays 0 because the sample runs slower than the output.
    EXPECT_EQ(song.Channel(0).stepFrac, 8362u);

    CSonvikMODSong plain;
    Load(plain, Song({Event{0, kC4, 1}}).Bytes());
    ASSERT_TRUE(plain.Play(false));
    plain.NextFrame();
    EXPECT_EQ(plain.Channel(0).period, 1712u);
    // 14317056 / 1712 = 8362.77 Hz: the real quotient's fraction.
    EXPECT_EQ(plain.Channel(0).stepFrac, 8362u);
    EXPECT_EQ(plain.Channel(0).stepInt, 0u);
}

TEST_F(ModPlayTest, S3MEffectsTickByTick)
{
    struct Case {
        const char* name;
        char effect;
        int param;
        // A volume of -1 leaves the volume column empty, so the note takes the sample's own.
        int volume;
        std::function<int(const TModChannel&)> field;
        std::vector<int> expected;
    };
    // Periods start at 1712. Ordinary slides move by four times the parameter on each tick, so E10
    // adds 64 and gives 1776, then 1840. EF2 adds 8 a single time, while EE2 adds 2 on each tick.
    // J37 cycles through the note and the notes three and seven semitones above, and I11 sounds
    // for two ticks and is silent for two.
    const Case cases[] = {
        {"E10", 'E', 0x10, -1, Period, {1776, 1840, 1904, 1968, 2032, 2096}},
        {"EF2", 'E', 0xF2, -1, Period, {1720, 1720, 1720, 1720, 1720, 1720}},
        {"EE2", 'E', 0xE2, -1, Period, {1714, 1716, 1718, 1720, 1722, 1724}},
        {"F10", 'F', 0x10, -1, Period, {1648, 1584, 1520, 1456, 1392, 1328}},
        {"D0F", 'D', 0x0F, 64, Volume, {0, 0, 0, 0, 0, 0}},
        {"D40", 'D', 0x40, 10, Volume, {14, 18, 22, 26, 30, 34}},
        {"DF1", 'D', 0xF1, 60, Volume, {55, 55, 55, 55, 55, 55}},
        {"J37", 'J', 0x37, -1, Period, {1712, 1440, 1140, 1712, 1440, 1140}},
        {"H41", 'H', 0x41, -1, Period, {1712, 1713, 1715, 1716, 1717, 1718}},
        {"I11", 'I', 0x11, 40, Volume, {40, 40, 0, 0, 40, 40}},
    };
    for (const Case& c : cases) {
        // A new song for each case keeps effect memory and volume from carrying over.
        CSonvikMODSong song;
        Load(song, Song({Event{0, kC4, 1, c.volume, Letter(c.effect), c.param}}).Bytes());
        ASSERT_TRUE(song.Play(false));
        EXPECT_EQ(Ticks(song, c.field), c.expected) << c.name;
    }
}

TEST_F(ModPlayTest, AFineVolumeSlideClearsItself)
{
    CSonvikMODSong song;
    Load(song, Song({Event{0, kC4, 1, 64, Letter('D'), 0x0F}}).Bytes());
    ASSERT_TRUE(song.Play(false));
    song.NextFrame();
    EXPECT_EQ(song.Channel(0).effect, 0);
}

TEST_F(ModPlayTest, XMVolumeSlidesSkipTickZero)
{
    const std::pair<int, std::vector<int>> cases[] = {
        {0xA2, {20, 22, 22, 22, 22, 22}},   // EA2: fine, once
    };
    for (const auto& [param, expected] : cases) {
        modfiles::XMSample sample;
        sample.frames.assign(500, 20);
        XMSong x;
        x.instruments.push_back({{sample}});
        // The XM volume column stores a set volume as 0x10 plus the value, so this note starts at
        // 20.
        x.patterns[0].filled = {{0, {Event{0, 49, 1, 0x10 + 20, 0xE, param}}}};
        CSonvikMODSong song;
        Load(song, x.Bytes());
        ASSERT_TRUE(song.Play(false));
        EXPECT_EQ(Ticks(song, Volume), expected);
    }
    modfiles::XMSample sample;
    sample.frames.assign(500, 20);
    XMSong x;
    x.instruments.push_back({{sample}});
    x.patterns[0].filled = {{0, {Event{0, 49, 1, 0x10 + 20, 0xA, 0x10}}}};
    CSonvikMODSong song;
    Load(song, x.Bytes());
    ASSERT_TRUE(song.Play(false));
    // 0x10 raises the volume by 1 on ticks 1 to 5. Tick 0 shows the set volume unchanged.
    EXPECT_EQ(Ticks(song, Volume), (std::vector<int>{20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(song.Channel(0).period, 1712u);   // C-4 of 8363 Hz
}

TEST_F(ModPlayTest, GlobalVolumeZeroDropsEverySampleAndRowsGoOn)
{
    CSonvikMODSong song;
    // The effect stands in channel 1, after the note of channel 0, yet both channels end up
    // without data.
    Load(song, Song({Event{0, kC4, 1}, Event{1, kC4, 1, -1, Letter('V'), 0}}).Bytes());
    ASSERT_TRUE(song.Play(false));
    song.NextFrame();
    EXPECT_EQ(song.Channel(0).data, nullptr);
    EXPECT_EQ(song.Channel(1).data, nullptr);
    // Five more ticks complete the row of six, which shows that silent channels do not stop the
    // song.
    for (int t = 0; t < 5; ++t)
        song.NextFrame();
    EXPECT_EQ(song.Row(), 1);
}

TEST_F(ModPlayTest, OfAJumpAndABreakInOneRowTheLowerChannelActs)
{
    // A jump leads to order 2, row 0. A break leads to the next order, here 1, at row 5. The same
    // two effects are swapped between the channels, so the outcome shows which channel decided.
    const struct {
        Event first;
        Event second;
        int order;
        int row;
    } cases[] = {
        {Event{0, -1, 0, -1, Letter('B'), 2}, Event{1, -1, 0, -1, Letter('C'), 5}, 2, 0},
        {Event{0, -1, 0, -1, Letter('C'), 5}, Event{1, -1, 0, -1, Letter('B'), 2}, 1, 5},
    };
    for (const auto& c : cases) {
        S3MSong s = Song({c.first, c.second});
        s.orders = {0, 1, 2};
        // Each order needs a pattern of its own for both targets to exist.
        s.patterns.resize(3);
        CSonvikMODSong song;
        Load(song, s.Bytes());
        ASSERT_TRUE(song.Play(false));
        for (int t = 0; t < 6; ++t)
            song.NextFrame();
        EXPECT_EQ(song.Order(), c.order);
        EXPECT_EQ(song.Row(), c.row);
        // Tick 0 means the new place is set but its first tick has not been played.
        EXPECT_EQ(song.Tick(), 0);
    }
}

TEST_F(ModPlayTest, ZeroSpeedAndTempoKeepTheValuesBefore)
{
    // Zero is given twice over, in the header and by the effects. The defaults of 6 and 125 have
    // to survive both, since a speed or tempo of zero could not move the song forward.
    S3MSong s = Song({Event{0, kC4, 1, -1, Letter('A'), 0}, Event{1, kC4, 1, -1, Letter('T'), 0}});
    s.speed = 0;
    s.tempo = 0;
    CSonvikMODSong song;
    Load(song, s.Bytes());
    ASSERT_TRUE(song.Play(false));
    song.NextFrame();
    EXPECT_EQ(song.Speed(), 6);
    EXPECT_EQ(song.Tempo(), 125);
}

TEST_F(ModPlayTest, TicksFollowTheTempoAcrossParts)
{
    // A tick lasts 2.5 / tempo seconds, or 44100 * 2.5 / 125 = 882 frames. A part of 11025 frames
    // holds 12 such ticks and 441 frames of a thirteenth, so row 13 is reached and 441 is carried.
    // Two parts are exactly 25 ticks. At tempo 150 a tick is 735 frames and 15 fit without a rest.
    const struct {
        int tempo;
        uint32_t perTick;
        int rowsAfterOne;
        uint32_t carried;
        int rowsAfterTwo;
    } cases[] = {{125, 882, 13, 441, 25}, {150, 735, 15, 0, 30}};
    for (const auto& c : cases) {
        S3MSong s = Song({});
        // With one tick to a row, the row number counts the ticks begun.
        s.speed = 1;
        s.tempo = static_cast<uint8_t>(c.tempo);
        CSonvikMODSong song;
        Load(song, s.Bytes());
        ASSERT_TRUE(song.Play(false));
        song.Tracker();
        EXPECT_EQ(song.SamplesPerTick(), c.perTick);
        EXPECT_EQ(song.Row(), c.rowsAfterOne) << c.tempo;
        EXPECT_EQ(song.TickFramesMixed(), c.carried);
        song.Tracker();
        EXPECT_EQ(song.Row(), c.rowsAfterTwo) << c.tempo;
    }
}

TEST_F(ModPlayTest, MixingVolumesAndTheWorkBuffer)
{
    CSonvikMODSong song;
    Load(song, Song({Event{0, kC4, 1}}).Bytes());
    ASSERT_TRUE(song.Play(false));
    song.Tracker();
    EXPECT_EQ(song.MixVolume(0), 128);
    const std::vector<int16_t>& work = song.WorkBuffer();
    // Left and right samples alternate. Channel 0 sounds on the left alone: 64 above the middle
    // times a volume of 128 is 8192, and the right stays 0.
    for (size_t i = 0; i < work.size(); i += 2) {
        ASSERT_EQ(work[i], 8192) << i;
        ASSERT_EQ(work[i + 1], 0) << i;
    }

    modfiles::XMSample sample;
    sample.frames.assign(500, 20);
    XMSong x;
    x.instruments.push_back({{sample}});
    x.patterns[0].filled = {{0, {Event{0, 49, 1}}}};
    CSonvikMODSong xm;
    Load(xm, x.Bytes());
    ASSERT_TRUE(xm.Play(false));
    xm.NextFrame();
    EXPECT_EQ(xm.MixVolume(0), 48);
}

TEST_F(ModPlayTest, LoudChannelsWrapAroundOnOneSide)
{
    CSonvikMODSong song;
    Load(song, Song({Event{0, kC4, 1}, Event{1, kC4, 1}, Event{2, kC4, 1}, Event{3, kC4, 1}}, 255).Bytes());
    ASSERT_TRUE(song.Play(false));
    song.Tracker();
    // A sample of 255 is 127 above the middle. Four channels add up to 65024, which does not fit
    // in 16 bits and wraps to -512. The sum is not clipped.
    EXPECT_EQ(song.WorkBuffer()[0], static_cast<int16_t>(4 * 127 * 128));
    EXPECT_EQ(song.WorkBuffer()[1], 0);
}

TEST_F(ModPlayTest, AOneShotSampleStopsAtItsEndOnTheRightSide)
{
    // Channel 9 lies on the right side, so this test also covers the odd entries of the buffer.
    S3MSong s = Song({Event{9, kC4, 1}});
    s.samples[0].loop = false;
    s.samples[0].data = std::string(100, '\x90');
    CSonvikMODSong song;
    Load(song, s.Bytes());
    ASSERT_TRUE(song.Play(false));
    song.Tracker();
    // The sample ends well inside the first part, and the channel then drops its data so that
    // nothing is read past the end.
    EXPECT_EQ(song.Channel(9).data, nullptr);
    const std::vector<int16_t>& work = song.WorkBuffer();
    EXPECT_EQ(work[0], 0);
    // 0x90 is 144, or 16 above the middle, times the full volume of 128.
    EXPECT_EQ(work[1], 16 * 128);
    // 100 frames at 8362.77 / 44100 of a frame each: about 527 output frames.
    int heard = 0;
    for (size_t i = 1; i < work.size(); i += 2)
        heard += work[i] != 0;
    EXPECT_NEAR(heard, 527, 2);
}

TEST_F(ModPlayTest, FadesBecomeBufferVolumePanAndFrequency)
{
    CSonvikMODSong song;
    Load(song, Song({}).Bytes());
    const SonvikBuffer buffer = song.Buffer();
    ASSERT_TRUE(buffer);
    song.SetVol(50);
    // The setters store values, and FadePass carries them to the buffer. Without the pass the
    // buffer would keep its old settings.
    song.FadePass();
    EXPECT_EQ(buffer->Volume(), -1000);
    EXPECT_EQ(song.GetVol(), 50);
    song.SetLeftVol(100);
    song.SetRightVol(50);
    song.FadePass();
    // The louder side sets the buffer volume and the other becomes pan. Left 100 and right 50 give
    // volume 0 and a pan of -1000, which takes 10 decibels off the right. Left 25 and right 100
    // give +2000.
    EXPECT_EQ(buffer->Volume(), 0);
    EXPECT_EQ(buffer->Pan(), -1000);
    song.SetRightVol(0);
    song.FadePass();
    EXPECT_EQ(buffer->Pan(), -10000);
    song.SetLeftVol(25);
    song.SetRightVol(100);
    song.FadePass();
    EXPECT_EQ(buffer->Pan(), 2000);

    EXPECT_TRUE(song.ToFreqScale(200, 1000));
    std::vector<uint32_t> seen;
    // Eleven passes cover the ends of the 1000 ms as well as the steps between. The first runs
    // before the clock moves and sees 100 percent, the second 110 percent or 48510 Hz, and the
    // last 200 percent.
    for (int step = 0; step < 11; ++step) {
        song.FadePass();
        seen.push_back(buffer->Frequency());
        plat::AdvanceVirtualClock(100);
    }
    EXPECT_EQ(seen.front(), 44100u);
    EXPECT_EQ(seen[1], 48510u);
    EXPECT_EQ(seen[5], 66150u);
    EXPECT_EQ(seen.back(), 88200u);
    EXPECT_TRUE(song.ToFreqScaleFinished());

    // A fade of no duration is complete at the next pass.
    EXPECT_TRUE(song.ToVol(0, 0));
    song.FadePass();
    EXPECT_EQ(buffer->Volume(), -10000);
    EXPECT_TRUE(song.ToVolFinished());
}

TEST_F(ModPlayTest, ASongStreamsThroughTheDeviceAndEnds)
{
    S3MSong s = Song({Event{0, kC4, 1}});
    s.speed = 1;
    CSonvikMODSong song;
    Load(song, s.Bytes());
    ASSERT_TRUE(song.Play(false));
    EXPECT_TRUE(song.IsPlaying());
    std::vector<int16_t> out;
    uint32_t ms = 0;
    // The limit of 5000 ms ends the loop even if the song never stops. The passes come before
    // Advance, so that fresh data is in the buffer when the device plays it.
    for (; ms < 5000 && song.IsPlaying(); ms += 50) {
        song.StreamPass();
        song.FadePass();
        const auto part = plat::audio::headless::Advance(50);
        out.insert(out.end(), part.begin(), part.end());
    }
    EXPECT_FALSE(song.IsPlaying());
    // 64 rows of 882 frames: the end is mixed in the sixth part.
    EXPECT_GT(ms, 1250u);
    EXPECT_LT(ms, 2500u);
    int heard = 0;
    for (size_t i = 0; i < out.size(); i += 2)
        heard += out[i] != 0;
    EXPECT_GT(heard, 11025);
}

TEST_F(ModPlayTest, PlayNeedsALoadedSong)
{
    CSonvikMODSong song;
    // Playing, stopping and querying an unloaded song has to work without a buffer behind it.
    EXPECT_FALSE(song.Play(true));
    EXPECT_FALSE(song.IsPlaying());
    EXPECT_FALSE(song.UsingHardware());
    EXPECT_TRUE(song.Loopable());
}

} // namespace
