/*
 * Checks that S3M and XM files load into one common form and that damaged files are refused.
 * Create recognises the format by content, and both loaders fill the same instruments, orders,
 * channel types and 64-row patterns that the tests then read back. Modules are built in memory
 * from a valid base, and the refusal tests damage them in one place at a time. A failed load has
 * to leave the song empty, while an empty path leaves it untouched.
 */
#include <gtest/gtest.h>

#include "sonvik/music/ModSong.h"
#include "support/ModuleFiles.h"
#include "support/SoundDevice.h"

namespace {

using modfiles::Event;
using modfiles::Letter;
using modfiles::S3MSong;
using modfiles::XMSong;

class ModLoadTest : public SoundDeviceTest {
protected:
    static bool Load(CSonvikMODSong& song, const std::string& bytes, const char* name = "song.mod")
    {
        // Loads under the default name overwrite the same file, so it holds the latest image.
        TempWorkDir::Write(name, bytes);
        return song.Create(CSonvikFile(name));
    }
    static S3MSong OneSample()
    {
        S3MSong s;
        s.samples.push_back({});
        s.samples[0].data = std::string(100, '\xC0');
        return s;
    }
    static XMSong OneInstrument(modfiles::XMSample sample = {})
    {
        // A sample without bytes makes the XM file invalid, so a sample left at its default gets
        // 64 frames here.
        if (sample.frames.empty())
            sample.frames.assign(64, 10);
        XMSong x;
        x.instruments.push_back({{sample}, 0, "lead"});
        return x;
    }
};

TEST_F(ModLoadTest, S3MHeaderAndInstrumentsLoad)
{
    S3MSong s = OneSample();
    s.samples[0].loop = true;
    s.samples[0].loopStart = 10;
    s.samples[0].loopEnd = 90;
    s.samples[0].c2 = 22050;
    s.samples.push_back({});
    s.samples[1].type = 2;   // not a sample: an empty record
    s.speed = 3;
    s.tempo = 150;
    CSonvikMODSong song;
    ASSERT_TRUE(Load(song, s.Bytes()));
    EXPECT_TRUE(song.Created());
    EXPECT_EQ(song.Format(), 0);
    // The table has a fixed size of 99 instruments, however few the file defines. Entries without
    // a sample have null data, which a caller must expect.
    EXPECT_EQ(song.InstrumentCount(), 99);
    const TModInstrument& in = song.Instrument(0);
    EXPECT_STREQ(in.name, "sample");
    EXPECT_STREQ(in.fileName, "s.raw");
    EXPECT_EQ(in.c2Rate, 22050u);
    EXPECT_EQ(in.length, 100u);
    EXPECT_TRUE(in.loop);
    EXPECT_EQ(in.loopEnd, 90u);
    ASSERT_NE(in.data, nullptr);
    EXPECT_EQ(in.data[0], 0xC0);
    EXPECT_EQ(song.Instrument(1).data, nullptr);
    EXPECT_EQ(song.Instrument(1).c2Rate, 0u);
    EXPECT_EQ(song.ChannelType(3), 3);
    // 255 marks a channel that the file does not use.
    EXPECT_EQ(song.ChannelType(20), 255);
    ASSERT_TRUE(song.Play(false));
    EXPECT_EQ(song.Speed(), 3);
    EXPECT_EQ(song.Tempo(), 150);
}

TEST_F(ModLoadTest, TrailingEndMarksAreTrimmedTwiceAtMost)
{
    // Up to two end marks of 255 are taken off the tail, so four entries with three marks leave a
    // count of 2. A trailing 254 is no end mark and stays.
    const std::pair<std::vector<uint8_t>, int> cases[] = {
        {{0, 255, 255}, 1}, {{0, 255, 255, 255}, 2}, {{0, 255}, 1}, {{0, 254}, 2}};
    for (const auto& [orders, count] : cases) {
        S3MSong s = OneSample();
        s.orders = orders;
        CSonvikMODSong song;
        ASSERT_TRUE(Load(song, s.Bytes()));
        EXPECT_EQ(song.OrderCount(), count) << orders.size();
    }
}

TEST_F(ModLoadTest, AFileTypeOtherThanSixteenIsRefusedByBoth)
{
    S3MSong s = OneSample();
    s.fileType = 17;
    TempWorkDir::Write("bad.s3m", s.Bytes());
    CSonvikMODSong song;
    // Both loaders are asked directly, because Create alone would not show which one refused.
    EXPECT_FALSE(song.CreateS3M(CSonvikFile("bad.s3m")));
    EXPECT_FALSE(song.CreateXM(CSonvikFile("bad.s3m")));
    EXPECT_FALSE(song.Create(CSonvikFile("bad.s3m")));
    EXPECT_FALSE(song.Created());
}

TEST_F(ModLoadTest, AnEmptyPathKeepsTheLoadedSong)
{
    CSonvikMODSong song;
    ASSERT_TRUE(Load(song, OneSample().Bytes()));
    EXPECT_FALSE(song.Create(CSonvikFile()));
    EXPECT_TRUE(song.Created());
    // A failed load of a real file leaves the song empty.
    TempWorkDir::Write("text.txt", "just some words, not a module at all");
    EXPECT_FALSE(song.Create(CSonvikFile("text.txt")));
    EXPECT_FALSE(song.Created());
}

TEST_F(ModLoadTest, OutOfBoundsS3MFieldsAreRefused)
{
    // The offsets belong to an image with one order: the order count at 0x20, the instrument count
    // at 0x22, the pointers at 0x61 and 0x63 and the first instrument at 0x70. Pointers count
    // units of 16 bytes, so 0x0FFF leads to byte 65520, far past the end. A change to OneSample
    // that moves these places would make the damage miss its target.
    const std::function<void(std::string&)> breakers[] = {
        [](std::string& b) { b[0x22] = 100; },                                    // more than 99 instruments
        [](std::string& b) { b[0x20] = static_cast<char>(0xFF); b[0x21] = 0x7F; },  // orders past the image
        [](std::string& b) { b[0x20] = static_cast<char>(0xFF); b[0x21] = static_cast<char>(0xFF); },  // negative
        [](std::string& b) { b[0x61] = static_cast<char>(0xFF); b[0x62] = 0x0F; },  // instrument pointer outside
        [](std::string& b) { b[0x63] = static_cast<char>(0xFF); b[0x64] = 0x0F; },  // pattern pointer outside
        [](std::string& b) { b[0x70 + 0x10] = static_cast<char>(0xFF); },           // sample length outside
        [](std::string& b) { b[0x70 + 0x0D] = 0x7F; },                              // memory segment outside
        [](std::string& b) { b.resize(0x50); },                                      // header cut
    };
    const std::string good = OneSample().Bytes();
    // The undamaged image has to load first, or the refusals below could have some other cause.
    CSonvikMODSong check;
    ASSERT_TRUE(Load(check, good));
    for (size_t i = 0; i < std::size(breakers); ++i) {
        std::string bytes = good;
        breakers[i](bytes);
        CSonvikMODSong song;
        EXPECT_FALSE(Load(song, bytes)) << i;
    }
}

TEST_F(ModLoadTest, XMPatternsConvertToSixtyFourRowsOfSixteenChannels)
{
    XMSong x = OneInstrument();
    x.channels = 12;
    x.patterns.clear();
    // The three patterns have 32, 128 and 64 rows, so that padding, cutting and plain conversion
    // are all met. With 12 channels, the last four of the sixteen kept are padding as well.
    modfiles::PatternRows shortOne{32, {{31, {Event{11, 49, 1, 0x30, -1, 0}}}}};
    modfiles::PatternRows longOne{128, {{63, {Event{0, 97}}}, {64, {Event{0, 49, 1}}}}};
    modfiles::PatternRows slides{64, {{0, {Event{1, 49, 1, 0x60, -1, 0}}}}};
    x.patterns = {shortOne, longOne, slides};
    x.orders = {0, 1, 2};
    CSonvikMODSong song;
    ASSERT_TRUE(Load(song, x.Bytes()));
    EXPECT_EQ(song.Format(), 1);
    ASSERT_EQ(song.PatternCount(), 3);
    auto event = [&](int pattern, int row, int channel) {
        // A converted pattern is a two-byte size followed by rows of 289 bytes: 32 events of 9
        // bytes and a closing zero. 64 rows give 2 + 64 * 289 = 18498 bytes. There are 32 events
        // because each of the 16 channels is written once for the left and once for the right.
        return song.Pattern(pattern).data + 2 + row * 289 + channel * 9;
    };
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(song.Pattern(p).size, 18498u);
        // The size in front is little-endian and counts its own two bytes.
        EXPECT_EQ(song.Pattern(p).data[0] | song.Pattern(p).data[1] << 8, 18498);
        EXPECT_EQ(song.Pattern(p).data[2 + 63 * 289 + 288], 0);   // row closes
    }
    // Pattern 0: channel 11 converts twice (22 left, 23 right), row 31 set, rows 32-63 padded.
    EXPECT_EQ(event(0, 31, 22)[0], 0xE0 | 22);
    EXPECT_EQ(event(0, 31, 23)[0], 0xE0 | 23);
    // XM counts notes from 1, so 49 is semitone 48, or octave 4 and note 0, which is packed as
    // 0x40.
    EXPECT_EQ(event(0, 31, 22)[1], 0x40);
    // The volume column's 0x30 less the base of 0x10 is a volume of 0x20.
    EXPECT_EQ(event(0, 31, 22)[3], 0x20);
    EXPECT_EQ(event(0, 32, 22)[1], 255);
    EXPECT_EQ(event(0, 32, 22)[5], 255);   // a padded event's parameter
    // Channels 12-15 are padding; channel 11's read but empty rows are not.
    EXPECT_EQ(event(0, 0, 24)[5], 255);
    EXPECT_EQ(event(0, 0, 22)[5], 0);
    // Pattern 1: key off at row 63 becomes 0x80; row 64 is dropped.
    EXPECT_EQ(event(1, 63, 0)[1], 0x80);
    // Pattern 2: a volume-column slide is no volume.
    EXPECT_EQ(event(2, 0, 2)[3], 255);
    // Even entries are left channels numbered from 0 and odd ones are right channels numbered from
    // 8. The numbers repeat after eight pairs: entry 17 belongs to pair 8 and gets 8 again.
    EXPECT_EQ(song.ChannelType(0), 0);
    EXPECT_EQ(song.ChannelType(1), 8);
    EXPECT_EQ(song.ChannelType(4), 2);
    EXPECT_EQ(song.ChannelType(17), 8);
}

TEST_F(ModLoadTest, XMRelativeNoteGivesTheC2Rate)
{
    // The rate is 8363 Hz times 2 to the power of relative / 12. An octave down gives 4181.5,
    // which is cut to 4181.
    const std::pair<int, uint32_t> cases[] = {{12, 16726}, {0, 8363}, {-12, 4181}};
    for (auto [relative, rate] : cases) {
        modfiles::XMSample sample;
        sample.relative = relative;
        CSonvikMODSong song;
        ASSERT_TRUE(Load(song, OneInstrument(sample).Bytes()));
        EXPECT_EQ(song.Instrument(0).c2Rate, rate) << relative;
    }
}

TEST_F(ModLoadTest, XMSixteenBitPingPongBecomesAnEightBitForwardLoop)
{
    modfiles::XMSample sample;
    sample.sixteen = true;
    sample.loopType = 2;
    sample.loopStart = 100;
    sample.loopLength = 100;
    // Frame i has the value (i - 128) * 256, so its high byte moved to unsigned form is simply i.
    // That makes each converted byte tell which frame it came from.
    for (int i = 0; i < 250; ++i)
        sample.frames.push_back((i - 128) * 256);
    CSonvikMODSong song;
    ASSERT_TRUE(Load(song, OneInstrument(sample).Bytes()));
    const TModInstrument& in = song.Instrument(0);
    // The loop of 100 frames is written out forwards and then backwards: 200 frames up to the
    // loop's end and 100 reversed. The 50 frames past the loop are dropped.
    EXPECT_EQ(in.length, 300u);
    EXPECT_TRUE(in.loop);
    EXPECT_EQ(in.loopStart, 100u);
    EXPECT_EQ(in.loopEnd, 300u);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(in.data[i], i) << i;
    // Byte 200 repeats frame 199 and byte 299 holds frame 100, so the end frames occur twice where
    // the direction turns.
    for (int i = 200; i < 300; ++i)
        ASSERT_EQ(in.data[i], 399 - i) << i;
}

TEST_F(ModLoadTest, XMEightBitDeltasAndEmptyInstruments)
{
    modfiles::XMSample sample;
    // The values are stored as differences, and the steps from -5 to 127 and from 127 to -128
    // exceed eight bits. The running sum has to wrap to come out right.
    sample.frames = {0, 5, -5, 127, -128};
    XMSong x = OneInstrument(sample);
    x.instruments.push_back({{}, 0, "empty"});
    x.orders = {0, 255};
    CSonvikMODSong song;
    ASSERT_TRUE(Load(song, x.Bytes()));
    const uint8_t expected[] = {128, 133, 123, 255, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(song.Instrument(0).data[i], expected[i]);
    EXPECT_EQ(song.Instrument(1).data, nullptr);
    // An XM instrument without samples has a rate of 1, unlike the 0 of an empty S3M record.
    EXPECT_EQ(song.Instrument(1).c2Rate, 1u);
    EXPECT_EQ(song.OrderCount(), 1);
}

TEST_F(ModLoadTest, BadXMHeadersAndSizesAreRefused)
{
    // 257 is one past the limit of 256 for both orders and patterns, and 0x0105 differs from the
    // accepted version 0x0104.
    const std::function<void(XMSong&)> breakers[] = {
        [](XMSong& x) { x.songLength = 257; },
        [](XMSong& x) { x.patterns.resize(257); },
        [](XMSong& x) { x.version = 0x0105; },
        [](XMSong& x) { x.instruments[0].samples[0].frames.clear(); },   // a sample of no bytes
    };
    for (size_t i = 0; i < std::size(breakers); ++i) {
        XMSong x = OneInstrument();
        breakers[i](x);
        CSonvikMODSong song;
        EXPECT_FALSE(Load(song, x.Bytes())) << i;
    }
    const std::string good = OneInstrument().Bytes();
    // The cuts fall inside the 336-byte file header, inside the first pattern's header, and just
    // before the last byte of the sample.
    for (size_t cut : {size_t{300}, size_t{340}, good.size() - 1}) {
        CSonvikMODSong song;
        EXPECT_FALSE(Load(song, good.substr(0, cut))) << cut;
    }
    // Every channel past the sixteen kept is still read so rows stay in step,
    // but once a pattern's data is spent the rest of its rows cost nothing.
    {
        XMSong x = OneInstrument();
        x.patterns.resize(256);
        std::string many = x.Bytes();
        // Bytes 68 and 69 are the channel count, here raised to 65535 while the patterns' data
        // stays as it was.
        many[68] = static_cast<char>(0xFF);
        many[69] = static_cast<char>(0xFF);
        CSonvikMODSong song;
        ASSERT_TRUE(Load(song, many));
        // The instruments follow the patterns in the file, so a correct sample length shows that
        // the reader was still in the right place after 256 patterns.
        EXPECT_EQ(song.Instrument(0).length, x.instruments[0].samples[0].frames.size());
    }
    std::string bigPattern = good;
    // This is the high byte of the first pattern's packed size, which becomes at least 65280.
    bigPattern[336 + 8] = static_cast<char>(0xFF);   // packed size past the image
    CSonvikMODSong song;
    EXPECT_FALSE(Load(song, bigPattern));
}

} // namespace
