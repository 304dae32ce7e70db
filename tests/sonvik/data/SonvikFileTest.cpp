/*
 * Tests the layers beneath the sound streams: file references and sample formats, the buffered I/O
 * base class, and delta coding. The base class is driven through MemoryBuffer, whose Flush stands
 * between the buffer and plain memory, so refills and drains can be observed without a file. The
 * delta tests pack samples, unpack the codes and compare both steps with values that can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "sonvik/data/BuffIOBase.h"
#include "sonvik/data/DeltaCoding.h"
#include "sonvik/data/SonvikFile.h"
#include "support/TempDir.h"

namespace {

TEST(SonvikFile, SliceTakesLengthBeforeOffset)
{
    // Length and offset are both integers, so swapping them would compile without complaint;
    // distinct values make a swap visible.
    const CSonvikFile slice("sonidos\\pack.dat", 1000, 64);
    EXPECT_STREQ(slice.Name(), "sonidos\\pack.dat");
    EXPECT_EQ(slice.Length(), 1000);
    EXPECT_EQ(slice.Offset(), 64);
}

TEST(SonvikFile, WholeFileMeasuresItselfAndAMissingOneKeepsItsPath)
{
    TempWorkDir dir;
    TempWorkDir::Write("Sonidos/Gol.wav", std::string(1234, 'x'));
    // The file was written as Sonidos/Gol.wav, so the lookup has to accept backslashes and ignore
    // case.
    const CSonvikFile whole("sonidos\\gol.wav");
    EXPECT_EQ(whole.Length(), 1234);
    EXPECT_EQ(whole.Offset(), 0);

    const CSonvikFile missing("sonidos\\nada.wav");
    EXPECT_STREQ(missing.Name(), "sonidos\\nada.wav");
    // A missing file gives length 0 but keeps its name, so the name alone does not prove that the
    // file exists.
    EXPECT_EQ(missing.Length(), 0);
    EXPECT_EQ(missing.Offset(), 0);
}

TEST(SonvikFile, PathLongerThan255CharactersLeavesTheReferenceEmpty)
{
    const std::string fits(255, 'a');
    EXPECT_EQ(CSonvikFile(fits.c_str(), 10, 2).Name(), fits);
    const std::string tooLong(256, 'a');
    // One character over the limit empties the whole reference, including the length 10 and offset
    // 2 passed in. The path is not cut short, which could make it name another file.
    const CSonvikFile refused(tooLong.c_str(), 10, 2);
    EXPECT_STREQ(refused.Name(), "");
    EXPECT_EQ(refused.Length(), 0);
    EXPECT_EQ(refused.Offset(), 0);
    EXPECT_STREQ(CSonvikFile(tooLong.c_str()).Name(), "");
}

TEST(SonvikSampleInfo, DefaultsAndEqualityOverAllThreeFields)
{
    const CSonvikSampleInfo info;
    EXPECT_EQ(info, CSonvikSampleInfo(11025, 1, 8));
    // The three pairs differ in one field each, first bits, then channels, then rate, so an
    // equality test that ignored a field would fail here.
    EXPECT_NE(CSonvikSampleInfo(22050, 2, 8), CSonvikSampleInfo(22050, 2, 16));
    EXPECT_NE(CSonvikSampleInfo(22050, 1, 16), CSonvikSampleInfo(22050, 2, 16));
    EXPECT_NE(CSonvikSampleInfo(22050, 2, 16), CSonvikSampleInfo(44100, 2, 16));

    const _Sonvik_TReverbParams reverb;
    EXPECT_EQ(reverb.inGain, 0.0f);
    EXPECT_EQ(reverb.reverbMix, -10.0f);
    EXPECT_EQ(reverb.reverbTime, 1000.0f);
    EXPECT_EQ(reverb.highFreqRtRatio, 0.001f);
}

// A buffer over memory: reading refills from `source` in pieces of the buffer
// size, writing drains into `sink`; every Flush is counted.
class MemoryBuffer : public CBuffIOBase {
public:
    // Close has to run in this destructor: once the base destructor runs, the virtual Flush no
    // longer reaches this class and pending bytes would not arrive in `drained`.
    ~MemoryBuffer() { Close(); }
    bool Start(bool write, int size) { return Open(write, size); }
    int Valid() const { return ValidSize(); }

    std::string source;
    // Bytes of `source` already handed to the buffer; it never passes the end because each refill
    // is capped by what is left.
    size_t taken = 0;
    // One entry per drain, so tests can check where the drains fell and not just the bytes.
    std::vector<std::string> drained;
    int flushes = 0;

private:
    // Serves both directions. When reading, true means the buffer holds new data and false means
    // the source is used up: 10 bytes through a buffer of 4 arrive as 4, 4 and 2, then false. When
    // writing, true means the buffer is free again.
    bool Flush() override
    {
        ++flushes;
        if (Reading()) {
            const size_t k = std::min<size_t>(Size(), source.size() - taken);
            if (k == 0)
                return false;
            std::memcpy(Buff(), source.data() + taken, k);
            taken += k;
            SetValidSize(static_cast<int>(k));
            SetPos(0);
            return true;
        }
        // Nothing pending counts as success, and no empty entry is added to `drained`.
        if (ValidSize() < 1)
            return true;
        drained.emplace_back(reinterpret_cast<const char*>(Buff()), ValidSize());
        // Both values are reset so that the next write starts at the front and the drained bytes
        // are not sent twice.
        SetValidSize(0);
        SetPos(0);
        return true;
    }
};

TEST(BuffIOBase, StreamOfNothingOrLessMovesNothing)
{
    MemoryBuffer b;
    b.source = "abcdef";
    ASSERT_TRUE(b.Start(false, 4));
    char out[8] = {};
    EXPECT_EQ(b.Stream(out, 0), 0);
    EXPECT_EQ(b.Stream(out, -3), 0);
    // The size is checked before any refill, so an empty request does not consume source data.
    EXPECT_EQ(b.flushes, 0);
    EXPECT_EQ(b.taken, 0u);
}

TEST(BuffIOBase, ReadsAcrossRefillsInAnyPieces)
{
    MemoryBuffer b;
    b.source = "0123456789";
    ASSERT_TRUE(b.Start(false, 4));
    char out[16] = {};
    EXPECT_EQ(b.Stream(out, 3), 3);
    // One byte is left of the first refill, then 4 and 2 follow. Running out gives the short count
    // 7, not an error.
    EXPECT_EQ(b.Stream(out + 3, 16), 7);
    EXPECT_EQ(std::string(out, 10), "0123456789");
    EXPECT_EQ(b.Stream(out, 1), 0);

    MemoryBuffer empty;
    ASSERT_TRUE(empty.Start(false, 4));
    EXPECT_EQ(empty.Stream(out, 4), 0);
}

TEST(BuffIOBase, FullBufferDrainsAtTheNextWriteOrAtClose)
{
    MemoryBuffer b;
    ASSERT_TRUE(b.Start(true, 4));
    EXPECT_EQ(b.Stream(const_cast<char*>("abcd"), 4), 4);
    // A full buffer is kept until more room is needed, so data can wait here until the next write
    // or Close.
    EXPECT_EQ(b.Valid(), 4);
    EXPECT_TRUE(b.drained.empty());
    EXPECT_EQ(b.Stream(const_cast<char*>("e"), 1), 1);
    ASSERT_EQ(b.drained.size(), 1u);
    EXPECT_EQ(b.drained[0], "abcd");
    b.Close();
    ASSERT_EQ(b.drained.size(), 2u);
    EXPECT_EQ(b.drained[1], "e");
    EXPECT_FALSE(b.IsOpen());
    EXPECT_EQ(b.Stream(const_cast<char*>("f"), 1), 0);
}

TEST(BuffIOBase, OpenDrainsAWritingBufferFirstAndRefusesSizesBelowOne)
{
    MemoryBuffer b;
    ASSERT_TRUE(b.Start(true, 8));
    b.Stream(const_cast<char*>("xyz"), 3);
    // Opening again without Close has to drain "xyz" first, or the new buffer would discard it.
    ASSERT_TRUE(b.Start(true, 8));
    ASSERT_EQ(b.drained.size(), 1u);
    EXPECT_EQ(b.drained[0], "xyz");
    EXPECT_EQ(b.Valid(), 0);

    EXPECT_FALSE(b.Start(true, 0));
    // The refused call still closes the stream that was open before it.
    EXPECT_FALSE(b.IsOpen());
}

// --- delta coding -----------------------------------------------------------------

struct DeltaCase {
    std::vector<int> samples;
    int bits;
    // Return value expected from packing; 0 means refused, and the two lists below are then empty.
    int result;
    std::vector<int> codes;   // signed
    std::vector<int> decoded; // signed
};

TEST(DeltaCoding, EightBitForm)
{
    // The first sample is stored whole whatever the bit count, and later codes are clamped
    // differences from the last decoded value. With 3 bits the range is -4 to 3: from 5, the step
    // to 20 is cut to 3 and gives 8, then the step to 3 is -5, cut to -4, and gives 4. Bit counts
    // 2 and 9 lie outside the accepted 3 to 8.
    const DeltaCase cases[] = {
        {{0, 100, -100}, 5, 3, {0, 15, -16}, {0, 15, -1}},
        {{-128, 127, 127}, 8, 3, {-128, 127, 127}, {-128, -1, 126}},
        {{42}, 3, 1, {42}, {42}},
        {{0, 1, 2}, 2, 0, {}, {}},
        {{0, 1, 2}, 9, 0, {}, {}},
        {{5, 20, 3}, 3, 3, {5, 3, -4}, {5, 8, 4}},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.samples.size());
        std::vector<unsigned char> src(n), codes(n, 0xEE), out(n, 0xEE);
        for (int i = 0; i < n; ++i)
            src[i] = static_cast<unsigned char>(c.samples[i]);
        ASSERT_EQ(Sonvik_DeltaPack(codes.data(), n, src.data(), n, c.bits), c.result) << c.bits;
        if (c.result == 0) {
            EXPECT_EQ(codes[0], 0xEE); // nothing written
            continue;
        }
        ASSERT_EQ(Sonvik_DeltaUnpack(out.data(), n, codes.data(), n), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(static_cast<signed char>(codes[i]), c.codes[i]) << i;
            EXPECT_EQ(static_cast<signed char>(out[i]), c.decoded[i]) << i;
        }
    }
}

TEST(DeltaCoding, SixteenBitFormCountsBytesAndRefusesBadArguments)
{
    short src[4] = {1000, -30000, 30000, 7};
    short codes[4] = {};
    short out[4] = {};
    // Sizes are in bytes: 7 bytes hold three whole samples, so 6 are coded.
    EXPECT_EQ(Sonvik_DeltaPack(codes, 8, src, 7, 16), 6);
    // The step from 1000 to -30000 fits in 16 bits and is stored exactly.
    EXPECT_EQ(codes[1], -31000);
    EXPECT_EQ(codes[2], 32767); // clamped: -30000 + 32767
    EXPECT_EQ(codes[3], 0);     // the odd byte codes nothing
    EXPECT_EQ(Sonvik_DeltaUnpack(out, 8, codes, 6), 6);
    EXPECT_EQ(out[1], -30000);
    EXPECT_EQ(out[2], 2767);

    // The 16-bit form refuses 17 bits above and 2 bits below its range.
    EXPECT_EQ(Sonvik_DeltaPack(codes, 8, src, 8, 17), 0);
    EXPECT_EQ(Sonvik_DeltaPack(codes, 8, src, 8, 2), 0);
    EXPECT_EQ(Sonvik_DeltaPack(codes, 4, src, 8, 8), 0);  // no room
    EXPECT_EQ(Sonvik_DeltaPack(codes, 8, src, 1, 8), 0);  // no whole sample
    EXPECT_EQ(Sonvik_DeltaPack(nullptr, 8, src, 8, 8), 0);
    // Unpacking also checks the room: 8 bytes of codes do not fit an output of 2.
    EXPECT_EQ(Sonvik_DeltaUnpack(out, 2, codes, 8), 0);
    unsigned char b[2] = {};
    EXPECT_EQ(Sonvik_DeltaUnpack(b, 2, b, 0), 0);
}

TEST(DeltaCoding, PredictorFollowsTheDecodedSignalSoErrorsDoNotAddUp)
{
    // A step the coder cannot follow at once: it catches up at the largest slope, then holds.
    std::vector<unsigned char> src(12, 0);
    for (int i = 2; i < 12; ++i)
        src[i] = 60;
    std::vector<unsigned char> codes(12), out(12);
    // With 4 bits the largest upward step is 7, so the jump to 60 takes eight steps to reach 56
    // and one of 4 to finish. Differences between source samples would give a single 7 and then
    // zeros, leaving the output stuck at 7.
    ASSERT_EQ(Sonvik_DeltaPack(codes.data(), 12, src.data(), 12, 4), 12);
    ASSERT_EQ(Sonvik_DeltaUnpack(out.data(), 12, codes.data(), 12), 12);
    const int expected[12] = {0, 0, 7, 14, 21, 28, 35, 42, 49, 56, 60, 60};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(out[i], expected[i]) << i;
}

} // namespace
