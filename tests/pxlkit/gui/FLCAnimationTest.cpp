/*
 * Builds small FLC files in memory and checks the header fields, the palette, the pixels written
 * at 8, 16, 24 and 32 bits, and the behaviour on cut data. Decoder reads the header on
 * construction and keeps a cursor that the reader moves on, so frames come out in file order. The
 * palette stays in the reader between frames, and the caller's frame buffer holds the previous
 * picture that a delta frame changes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "pxlkit/gui/FLCAnimation.h"
#include "tools/world/FlcFiles.h"

using namespace world::flc;

namespace {

struct Decoder {
    explicit Decoder(const Bytes& file) : data(file) {
        // The cursor points into the decoder's own copy of the file, so the bytes must stay in
        // place while frames are read, and a copied Decoder would still point into the first one.
        cursor = data.data();
        flc.ReadHeaderFLC(cursor, data.size());
    }
    // The step is the length of a row in bytes: two pixels at 24 bits need 6.
    bool Next(std::vector<uint8_t>& frame, int step, int depth) { return flc.ReadNextFrame(cursor, frame.data(), step, depth); }
    Bytes data;
    const uint8_t* cursor;
    CFLCAnimation flc;
};

} // namespace

TEST(FLCReader, HeaderGivesSizeFramesAndFormat) {
    const struct {
        uint16_t type;
        bool isFLC;
    } cases[] = {{0xAF11, true}, {0xAF12, true}, {0x4F11, false}};
    for (const auto& c : cases) {
        Decoder d(File(c.type, 4, 3, {Frame({ByteRun(3, 4, 1)})}));
        EXPECT_EQ(d.flc.GetWidthFLC(), 4);
        EXPECT_EQ(d.flc.GetHeightFLC(), 3);
        EXPECT_EQ(d.flc.GetFramesFLC(), 1);
        EXPECT_EQ(d.flc.GetSpeedFLC(), 70);
        EXPECT_EQ(d.flc.IsFLC(), c.isFLC) << c.type;
        EXPECT_EQ(d.cursor, d.data.data() + 128);
    }
}

TEST(FLCReader, ShortSizeTypeWordReadsOnlyTheLowHalfOfChunkSizes) {
    // The upper half of each sub-chunk size is junk that a 32-bit read would take.
    Bytes run = ByteRun(2, 2, 7);
    // Byte 2 of the little-endian size adds 0x55 * 65536, over five million bytes, if it is
    // counted.
    run[2] = 0x55;
    Decoder d(File(0x4F11, 2, 2, {Frame({Colours(4, 7, {{10, 20, 30}}), run})}));
    std::vector<uint8_t> frame(2 * 2, 0);
    EXPECT_FALSE(d.Next(frame, 2, 8));
    EXPECT_EQ(frame, (std::vector<uint8_t>{7, 7, 7, 7}));
}

TEST(FLCReader, PaletteChangesHoldForLaterFrames) {
    Decoder d(File(0xAF12, 2, 1,
                   {Frame({Colours(11, 3, {{63, 0, 1}}), ByteRun(1, 2, 3)}), Frame({ByteRun(1, 2, 3)})}));
    std::vector<uint8_t> frame(6, 0xAA);
    d.Next(frame, 6, 24);
    // Chunk type 11 holds six-bit colours, which are multiplied by four: 63 becomes 252 and 1
    // becomes 4. Type 4 values are stored unchanged.
    EXPECT_EQ(d.flc.palette[3][0], 252);
    EXPECT_EQ(d.flc.palette[3][2], 4);
    std::fill(frame.begin(), frame.end(), 0);
    d.Next(frame, 6, 24);
    // The second frame has no colours of its own and uses the held ones. Pixels are written blue
    // first, so (252, 0, 4) appears as 4, 0, 252.
    EXPECT_EQ(frame, (std::vector<uint8_t>{4, 0, 252, 4, 0, 252}));
}

TEST(FLCReader, ColourCountZeroSetsAllEntries) {
    std::vector<std::array<uint8_t, 3>> all(256, {9, 9, 9});
    // A count of 0 stands for 256, which one byte cannot hold.
    Decoder d(File(0xAF12, 1, 1, {Frame({Colours(4, 0, all)})}));
    std::vector<uint8_t> frame(1, 0);
    d.Next(frame, 1, 8);
    EXPECT_EQ(d.flc.palette[0][0], 9);
    EXPECT_EQ(d.flc.palette[255][2], 9);
}

TEST(FLCReader, WordDeltaPassesOverMiddleOpcodesAndSkipsLines) {
    Bytes delta;
    Le16(delta, 2);       // two lines
    Le16(delta, 0x8000);  // passed over
    Le16(delta, 0xFFFF);  // skip one line
    Le16(delta, 1);       // one packet
    delta.push_back(1);   // skip one pixel
    delta.push_back(1);   // copy one pair
    delta.push_back(5);
    delta.push_back(6);
    Le16(delta, 0);  // the last line unchanged
    Decoder d(File(0xAF12, 4, 3, {Frame({Chunk(7, delta)})}));
    std::vector<uint8_t> frame(12, 1);
    d.Next(frame, 4, 8);
    // Row 1 starts at index 4, and the skipped pixel puts the pair at indexes 5 and 6. The skipped
    // row 0 is not one of the two counted lines.
    EXPECT_EQ(frame, (std::vector<uint8_t>{1, 1, 1, 1, 1, 5, 6, 1, 1, 1, 1, 1}));
}

TEST(FLCReader, TrueColourLeavesTheFourthByte) {
    Decoder d(File(0xAF12, 1, 1, {Frame({Colours(4, 2, {{1, 2, 3}}), ByteRun(1, 1, 2)})}));
    std::vector<uint8_t> frame(4, 0x77);
    d.Next(frame, 4, 32);
    EXPECT_EQ(frame, (std::vector<uint8_t>{3, 2, 1, 0x77}));
    std::vector<uint8_t> hi(2, 0);
    Decoder e(File(0xAF12, 1, 1, {Frame({Colours(4, 2, {{255, 255, 255}}), ByteRun(1, 1, 2)})}));
    e.Next(hi, 2, 16);
    EXPECT_EQ(hi, (std::vector<uint8_t>{0xFF, 0xFF}));
}

TEST(FLCReader, DamagedDataWritesOnlyInsideTheFrame) {
    const Bytes good = File(0xAF12, 4, 2, {Frame({ByteRun(2, 40, 3)})});  // runs wider than the frame
    // The cuts fall at the end of the data, 12 bytes after the 128-byte header, right behind that
    // header and inside it.
    for (size_t cut : {good.size(), good.size() - 2, size_t{140}, size_t{128}, size_t{60}}) {
        Bytes b(good.begin(), good.begin() + static_cast<ptrdiff_t>(cut));
        Decoder d(b);
        std::vector<uint8_t> frame(8, 0);
        EXPECT_FALSE(d.Next(frame, 4, 8));
        if (cut == good.size()) {
            // Each run is 40 pixels long, but only the 4 that fit are kept in each row.
            EXPECT_EQ(frame, std::vector<uint8_t>(8, 3));
        }
    }
}
