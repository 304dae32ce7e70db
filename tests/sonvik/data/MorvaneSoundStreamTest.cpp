/*
 * Round-trips the KW1 sound stream through files in a temporary directory. A writer is opened, fed
 * PCM in pieces and closed, and then either the stored bytes are inspected or a second stream
 * decodes them. Two layers lie below the 12-byte header: Inflated undoes the outer block
 * compression from offset 12, and what remains is delta codes for 8-bit sound or length-prefixed
 * transform blocks for 16-bit sound. A writer has to be closed before its file is examined,
 * because the data length in the header is filled in at that point.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sonvik/data/DeltaCoding.h"
#include "sonvik/data/DiscreteFourier.h"
#include "sonvik/data/MorvaneSoundStream.h"
#include "sonvik/data/SoundStream.h"
#include "support/SoundFiles.h"
#include "support/TempDir.h"

namespace {

using namespace soundfiles;
using Kw1 = CSonvikMorvaneSoundStream;

// Writes `pcm` as a KW1 stream appended to `path`.
void WriteKw1(const char* path, const CSonvikSampleInfo& info, const std::string& pcm, int level = 1,
              int piece = 1000)
{
    Kw1 w;
    // A failed ASSERT in this helper returns only from the helper, so the calling test goes on and
    // reports its own mismatches as well.
    ASSERT_TRUE(w.Open(CSonvikFile(path, 0, 0), true, info, static_cast<Kw1::TCompressLevel>(level)));
    EXPECT_EQ(w.GetDataLength(), 0);
    for (size_t at = 0; at < pcm.size(); at += piece) {
        // The last piece may be short: 2500 bytes in pieces of 1000 go out as 1000, 1000 and 500.
        const int n = static_cast<int>(std::min<size_t>(piece, pcm.size() - at));
        // Stream uses one mutable pointer for both directions, hence the cast; when writing, the
        // buffer is only a source.
        ASSERT_EQ(w.Stream(const_cast<char*>(pcm.data() + at), n), n);
    }
    w.Close();
}

std::string ReadKw1(const CSonvikFile& file, CSonvikSampleInfo* info = nullptr)
{
    Kw1 r;
    EXPECT_TRUE(r.Open(file, false, CSonvikSampleInfo(), Kw1::kLevel1));
    // The format has to be fetched before the data, because reading to the end closes the stream.
    if (info)
        r.GetSampleInfo(*info);
    // Pieces of 3001 bytes fit no frame size evenly, so reads stop and resume in the middle of
    // frames and samples.
    std::string pcm = ReadAll(r, 3001);
    EXPECT_FALSE(r.IsOpen());
    return pcm;
}

// The packed transform blocks of one decompressed 16-bit frame stream.
std::vector<std::string> PackedBlocks(const std::string& frames)
{
    std::vector<std::string> blocks;
    // Each block follows its own 16-bit little-endian length, so a block of 4119 bytes moves the
    // cursor by 4121. A single trailing byte cannot hold a length and ends the loop.
    for (size_t at = 0; at + 2 <= frames.size();) {
        const uint32_t length = GetLe16(frames, at);
        blocks.push_back(frames.substr(at + 2, length));
        at += 2 + length;
    }
    return blocks;
}

TEST(Kw1Stream, HeaderThenBlockFileOfDeltaFrames)
{
    TempWorkDir dir;
    const std::string pcm = Smooth8(1000);
    // Level 0 gives 8-bit deltas, which is what lets the final comparison demand equality.
    WriteKw1("uno.kw1", CSonvikSampleInfo(22050, 1, 8), pcm, 0);
    const std::string file = TempWorkDir::Read("uno.kw1");
    EXPECT_EQ(file.substr(0, 4), "KW1\n");
    // After the magic come a 16-bit rate at 4, the channel count at 6, the sample bits at 7 and a
    // 32-bit byte count at 8. Block data therefore begins at 12.
    EXPECT_EQ(GetLe16(file, 4), 22050u);
    EXPECT_EQ(file[6], 1);
    EXPECT_EQ(file[7], 8);
    // The count is the 1000 bytes supplied, not the 1024 left after padding; it is what lets the
    // reader drop the last 24 samples.
    EXPECT_EQ(GetLe32(file, 8), 1000u);
    uint32_t blockSize = 0;
    ReadBlocks(file, 12, &blockSize);
    EXPECT_EQ(blockSize, 4096u);
    // Two frames of 512 codes; the second is padded with silence.
    const std::string frames = Inflated(file, 12);
    ASSERT_EQ(frames.size(), 1024u);
    std::vector<unsigned char> samples(1024);
    ASSERT_EQ(Sonvik_DeltaUnpack(samples.data(), 1024, reinterpret_cast<unsigned char*>(const_cast<char*>(frames.data())), 512), 512);
    // 8-bit PCM is unsigned with silence at 128, while the codes are signed, so 128 is stored as
    // 0. The first code of a frame is the whole sample, not a difference.
    EXPECT_EQ(samples[0], static_cast<unsigned char>(pcm[0] - 128));

    CSonvikSampleInfo info;
    EXPECT_EQ(ReadKw1(CSonvikFile("uno.kw1"), &info), pcm); // 8-bit deltas keep a smooth wave exactly
    EXPECT_EQ(info, CSonvikSampleInfo(22050, 1, 8));
}

TEST(Kw1Stream, MagicAcceptsLowerCaseLettersOnly)
{
    TempWorkDir dir;
    WriteKw1("a.kw1", CSonvikSampleInfo(11025, 1, 8), Smooth8(300));
    const std::string good = TempWorkDir::Read("a.kw1");
    const std::pair<std::string, bool> cases[] = {
        {"kw1\n", true}, {"kW1\n", true}, {"KW2\n", false}, {"KW1\r", false}, {"XW1\n", false}, {"RIFF", false},
    };
    // Each case replaces just the four magic bytes of a valid file, so a refusal can come from
    // nothing else. Letter case is ignored, but the digit and the newline have to match.
    for (const auto& [magic, accepted] : cases) {
        TempWorkDir::Write("b.kw1", magic + good.substr(4));
        Kw1 r;
        EXPECT_EQ(r.Open(CSonvikFile("b.kw1"), false, CSonvikSampleInfo(), Kw1::kLevel1), accepted) << magic;
        EXPECT_EQ(r.IsOpen(), accepted) << magic;
    }
}

TEST(Kw1Stream, HeaderFieldsTheFramesCannotDescribeAreRefused)
{
    TempWorkDir dir;
    WriteKw1("a.kw1", CSonvikSampleInfo(11025, 1, 8), Smooth8(300));
    const std::string good = TempWorkDir::Read("a.kw1");
    // Overwrites bytes in place, so the file keeps its size and the other header fields keep their
    // offsets.
    auto with = [&](size_t at, const std::string& bytes) {
        std::string s = good;
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    // Zero bytes are built with an explicit count because a "\0" literal would convert to an empty
    // string and replace nothing. The cut at 11 leaves the header one byte short.
    const std::pair<const char*, std::string> refused[] = {
        {"3 channels", with(6, "\x03")}, {"no channels", with(6, std::string(1, '\0'))},
        {"12 bits", with(7, "\x0C")},    {"rate 0", with(4, std::string(2, '\0'))},
        {"header cut", good.substr(0, 11)}, {"length past 2 GB", with(8, "\xFF\xFF\xFF\xFF")},
    };
    for (const auto& [what, bytes] : refused) {
        TempWorkDir::Write("b.kw1", bytes);
        Kw1 r;
        EXPECT_FALSE(r.Open(CSonvikFile("b.kw1"), false, CSonvikSampleInfo(), Kw1::kLevel1)) << what;
    }
    // The writer refuses the same.
    const CSonvikSampleInfo bad[] = {{22050, 1, 24}, {22050, 3, 16}, {0, 1, 8}, {70000, 1, 16}, {22050, 0, 8}};
    // A rate of 70000 does not fit the 16-bit header field, whose largest value is 65535.
    for (const auto& info : bad) {
        Kw1 w;
        EXPECT_FALSE(w.Open(CSonvikFile("c.kw1", 0, 0), true, info, Kw1::kLevel1)) << info.rate;
    }
    // The format is checked before the file is created, so none of the refused writers leaves an
    // empty file behind.
    EXPECT_FALSE(std::filesystem::exists("c.kw1"));
}

TEST(Kw1Stream, ClosingStoresTheBytesConsumed)
{
    TempWorkDir dir;
    // Three bytes are one and a half 16-bit samples. Stream still reports all 3 as accepted, but
    // only the whole sample counts towards the stored length.
    WriteKw1("tres.kw1", CSonvikSampleInfo(22050, 1, 16), "abc");
    EXPECT_EQ(GetLe32(TempWorkDir::Read("tres.kw1"), 8), 2u); // the odd byte is never consumed

    // A stream read back before its writer closed has length 0 and ends at once.
    Kw1 w;
    ASSERT_TRUE(w.Open(CSonvikFile("open.kw1", 0, 0), true, CSonvikSampleInfo(11025, 1, 8), Kw1::kLevel1));
    // Noise, so that the blocks outgrow the C library's buffer and reach the disk.
    std::string pcm(200000, '\0');
    // A fixed seed gives the same noise on every run. The top byte of the generator is used
    // because the low bits of such a sequence repeat after short periods.
    uint32_t seed = 7;
    for (char& c : pcm)
        c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    w.Stream(pcm.data(), 200000);
    // The copy is taken while the writer is still open, so it holds sound blocks under a header
    // whose length is still 0.
    std::filesystem::copy_file("open.kw1", "copy.kw1");
    w.Close();
    Kw1 r;
    ASSERT_TRUE(r.Open(CSonvikFile("copy.kw1"), false, CSonvikSampleInfo(), Kw1::kLevel1));
    // The reader goes by the header's length and not by the blocks that follow, so the first read
    // returns 0 and closes the stream.
    EXPECT_EQ(r.GetDataLength(), 0);
    char buf[16];
    EXPECT_EQ(r.Stream(buf, 16), 0);
    EXPECT_FALSE(r.IsOpen());
    EXPECT_EQ(GetLe32(TempWorkDir::Read("open.kw1"), 8), 200000u);
}

TEST(Kw1Stream, LowRateSixteenBitFramesHoldOneBlockEach)
{
    TempWorkDir dir;
    const std::string pcm = Sine16(1000, 11025, {440});
    WriteKw1("mono.kw1", CSonvikSampleInfo(11025, 1, 16), pcm, 0);
    const std::string file = TempWorkDir::Read("mono.kw1");
    const auto blocks = PackedBlocks(Inflated(file, 12));
    // The 1000 samples need four frames, the last one holding 232 samples and 24 of padding.
    ASSERT_EQ(blocks.size(), 4u); // 1000 samples in frames of 256
    // The block size has to match the frame size of 256 for the packed data to be accepted.
    CDiscreteFourier::CTransformData block(256);
    for (const auto& b : blocks)
        EXPECT_TRUE(block.Unpack(b.data(), static_cast<int>(b.size())));
    const std::string back = ReadKw1(CSonvikFile("mono.kw1"));
    // The header's length cuts the padding off again: 1000 samples of 2 bytes, not 1024.
    ASSERT_EQ(back.size(), 2000u);
    // The transform coding is lossy, so the result is judged by its signal-to-noise ratio and not
    // by equality.
    EXPECT_GT(SnrDb(pcm, back), 20.0);
}

TEST(Kw1Stream, HighRateStereoFramesHoldTwoLayersPerChannel)
{
    TempWorkDir dir;
    // Channel 1 is silent, so its blocks can be told from channel 0's.
    const std::string pcm = Sine16(5000, 44100, {440, 0});
    WriteKw1("stereo.kw1", CSonvikSampleInfo(44100, 2, 16), pcm, 1, 4096);
    const std::string file = TempWorkDir::Read("stereo.kw1");
    const auto blocks = PackedBlocks(Inflated(file, 12));
    ASSERT_EQ(blocks.size(), 8u); // two frames of 4096 samples, four blocks each
    // Blocks are ordered by frame, then channel, then layer. Block 5, for example, belongs to the
    // second frame: 5 % 2 is 1, a residual, and (5 / 2) % 2 is 0, the audible channel.
    for (size_t i = 0; i < blocks.size(); ++i) {
        const std::string& b = blocks[i];
        ASSERT_EQ(b.size(), 4119u) << i;
        const bool residual = i % 2 == 1;
        const bool silent = (i / 2) % 2 == 1;
        // Byte 17 of a packed block is its level count. The first layer follows the level passed
        // to Open, here 1 and so 63, while the residual stays at 15.
        EXPECT_EQ(static_cast<uint8_t>(b[17]), residual ? 15 : 63) << i; // level 3 for every residual
        EXPECT_EQ(b.substr(1, 16) == std::string(16, '\0'), silent) << i;
    }
    CSonvikSampleInfo info;
    const std::string back = ReadKw1(CSonvikFile("stereo.kw1"), &info);
    EXPECT_EQ(info, CSonvikSampleInfo(44100, 2, 16));
    ASSERT_EQ(back.size(), pcm.size());
    EXPECT_GT(SnrDb(pcm, back), 30.0);
}

TEST(Kw1Stream, CompressionLevelsChooseCodecLevelAndDeltaBits)
{
    TempWorkDir dir;
    struct Case {
        int level;
        int codecLevels; // the first layer's level count
        int deltaBits;
    };
    // Levels outside 0 to 3, here 7 and -1, behave like level 1 and are not refused.
    const Case cases[] = {{0, 255, 8}, {1, 63, 5}, {2, 31, 4}, {3, 15, 3}, {7, 63, 5}, {-1, 63, 5}};
    // Jumps far larger than any delta range reach the clamp in both directions.
    std::string jumpy;
    // As signed values the samples alternate between 127 and -128, so each step asks for a change
    // of about 255.
    for (int i = 0; i < 512; ++i)
        jumpy += static_cast<char>(i % 2 ? 0 : 255);
    const std::string tone = Sine16(256, 11025, {300});
    for (const auto& c : cases) {
        // The writer appends, so without the removal offset 12 would still show the stream of the
        // previous level.
        std::filesystem::remove("d.kw1");
        std::filesystem::remove("t.kw1");
        WriteKw1("d.kw1", CSonvikSampleInfo(11025, 1, 8), jumpy, c.level);
        const std::string codes = Inflated(TempWorkDir::Read("d.kw1"), 12);
        ASSERT_EQ(codes.size(), 512u);
        int low = 0, high = 0;
        // The scan starts at 1 because the first code is the whole sample, 127, and ignores the
        // delta range.
        for (size_t i = 1; i < codes.size(); ++i) {
            low = std::min<int>(low, static_cast<signed char>(codes[i]));
            high = std::max<int>(high, static_cast<signed char>(codes[i]));
        }
        // With 5 bits the codes run from -16 to 15, and both ends have to be reached.
        EXPECT_EQ(low, -(1 << (c.deltaBits - 1))) << c.level;
        EXPECT_EQ(high, (1 << (c.deltaBits - 1)) - 1) << c.level;

        WriteKw1("t.kw1", CSonvikSampleInfo(11025, 1, 16), tone, c.level);
        const auto blocks = PackedBlocks(Inflated(TempWorkDir::Read("t.kw1"), 12));
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(static_cast<uint8_t>(blocks[0][17]), c.codecLevels) << c.level;
    }
}

TEST(Kw1Stream, StreamsAppendIntoAPackAndReadBackAsSlices)
{
    TempWorkDir dir;
    TempWorkDir::Write("efectos.pak", "PACK");
    const std::string first = Smooth8(3000, 2);
    const std::string second = Sine16(3000, 22050, {500});
    WriteKw1("efectos.pak", CSonvikSampleInfo(11025, 2, 8), first, 0);
    // The first writer has closed, so the file size now marks where the second stream will start.
    const int32_t secondAt = static_cast<int32_t>(std::filesystem::file_size("efectos.pak"));
    WriteKw1("efectos.pak", CSonvikSampleInfo(22050, 1, 16), second, 0);
    const int32_t end = static_cast<int32_t>(std::filesystem::file_size("efectos.pak"));

    // The slice begins after the 4 bytes of "PACK", so its length is secondAt less those 4.
    EXPECT_EQ(ReadKw1(CSonvikFile("efectos.pak", secondAt - 4, 4)), first);
    CSonvikSoundStream any;
    // The name differs in case from the file on disk and its extension does not tell the format,
    // yet the slice is recognised as KW1.
    ASSERT_TRUE(any.Open(CSonvikFile("EFECTOS.PAK", end - secondAt, secondAt), CSonvikSampleInfo()));
    EXPECT_EQ(any.GetDataLength(), 6000);
    CSonvikSampleInfo info;
    ASSERT_TRUE(any.GetSampleInfo(info));
    EXPECT_EQ(info, CSonvikSampleInfo(22050, 1, 16));
    const std::string back = ReadAll(any, 1024);
    EXPECT_EQ(back.size(), second.size());
    EXPECT_GT(SnrDb(second, back), 30.0);
    EXPECT_FALSE(any.IsOpen());
}

TEST(Kw1Stream, DamagedStreamsEndCleanly)
{
    TempWorkDir dir;
    const std::string pcm = Sine16(9000, 44100, {440, 880});
    WriteKw1("s.kw1", CSonvikSampleInfo(44100, 2, 16), pcm, 1);
    const std::string good = TempWorkDir::Read("s.kw1");
    const std::string frames = Inflated(good, 12);
    const std::string header = good.substr(0, 12);
    // Packs edited frames into valid outer blocks under the original header, so the damage sits
    // only in the frame layer.
    auto rebuilt = [&](const std::string& f) {
        std::string file = header + Le16(4096);
        for (size_t at = 0; at < f.size(); at += 4096)
            file += Block(f.substr(at, 4096));
        return file;
    };
    std::string oversized = frames;
    oversized.replace(0, 2, Le16(4648)); // longer than the largest packed block
    // Index 2 + 17 skips the length prefix of the first block and lands on its level count.
    std::string levels = frames;
    levels[2 + 17] = 1; // one level: the dequantiser would divide by zero
    const std::pair<const char*, std::string> damaged[] = {
        {"file cut in the last frame", good.substr(0, good.size() - 400)},
        {"packed block over the maximum", rebuilt(oversized)},
        {"level count 1", rebuilt(levels)},
        {"no blocks at all", header + Le16(4096)},
    };
    for (const auto& [what, bytes] : damaged) {
        TempWorkDir::Write("bad.kw1", bytes);
        Kw1 r;
        // The header is intact in each case, so Open succeeds and the damage shows only while
        // reading.
        ASSERT_TRUE(r.Open(CSonvikFile("bad.kw1"), false, CSonvikSampleInfo(), Kw1::kLevel1)) << what;
        const std::string back = ReadAll(r, 5000);
        EXPECT_LT(back.size(), pcm.size()) << what;
        // A stereo frame decodes to 4096 * 2 * 2 = 16384 bytes. The whole sound is 36000 bytes, so
        // the permitted results are 0, 16384 and 32768.
        EXPECT_EQ(back.size() % 16384, 0u) << what; // whole frames or nothing
        EXPECT_FALSE(r.IsOpen()) << what;
    }
}

TEST(Kw1Stream, WaveFileIsNotKw1AndNothingStaysOpen)
{
    TempWorkDir dir;
    TempWorkDir::Write("x.wav", PcmWave(1, 11025, 8, Smooth8(100)));
    Kw1 r;
    EXPECT_FALSE(r.Open(CSonvikFile("x.wav"), false, CSonvikSampleInfo(), Kw1::kLevel1));
    EXPECT_FALSE(r.IsOpen());
    EXPECT_EQ(r.GetDataLength(), 0);
    CSonvikSoundStream any;
    // The same file opens through the general stream, so being refused as KW1 does not stop it
    // from being tried as a WAVE.
    ASSERT_TRUE(any.Open(CSonvikFile("x.wav"), CSonvikSampleInfo()));
    EXPECT_EQ(ReadAll(any, 64), Smooth8(100)); // the WAVE stream's bytes, as they stand
}

} // namespace
