/*
 * Checks the byte image of the match settings by writing a CMatchDisplaySettings to partido.dat in
 * a temporary folder and reading images back from memory. Written supplies a well-formed image,
 * the tests alter bytes at fixed offsets, and ReadInto tells whether the record was taken. The
 * cases separate a bad value that spares only its own field, a bad value that refuses the whole
 * record, and a stored size that overrules the stored index. A TempWorkDir has to exist before
 * Written runs, because the file name is relative to the working folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "manager/app/program/MatchDisplaySettings.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/TempDir.h"

namespace {

std::vector<uint8_t> Written(CMatchDisplaySettings& s)
{
    CMvWriteBinaryFile file;
    EXPECT_TRUE(file.OpenEx("partido.dat", kMvDefaultWrite));
    EXPECT_TRUE(s.Write(file));
    file.Close();
    const std::string bytes = TempWorkDir::Read("partido.dat");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool ReadInto(CMatchDisplaySettings& s, const std::vector<uint8_t>& bytes)
{
    // The reader works straight on the vector's memory, so cut or damaged images need no file of
    // their own.
    CMvReadBinaryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return s.Read(file);
}

TEST(MatchDisplaySettings, TheFileHoldsTheFieldsAt111FixedOffsets)
{
    TempWorkDir dir;
    CMatchDisplaySettings s;
    s.camera = 12;
    s.matchLength = 3;
    // 0x1234 is 4660, far above the 100 that reading accepts: the writer stores it unchecked, so
    // this test looks at the bytes and never reads them back.
    s.brightness = 0x1234;
    s.commentaryVolume = 0xBEEF;
    s.keys[1][7] = 0x148;
    s.width = 1024;
    s.height = 768;
    s.resolution = 3;  // the writer makes it agree with the size
    s.viewerSwitch[7] = 1;
    const std::vector<uint8_t> b = Written(s);
    ASSERT_EQ(b.size(), 111u);
    EXPECT_EQ(b[1], 1);                       // viewer switch 8
    EXPECT_EQ(b[4] | b[5] << 8, 0x148);       // side 1's up key
    EXPECT_EQ(b[42] | b[43] << 8, 0x148);     // side 2's last key
    EXPECT_EQ(b[60], 5);                      // 1024 x 768
    // Two-byte fields are stored low byte first: 1024 is 0x0400, so offset 61 holds 0x00 and
    // offset 62 holds 0x04.
    EXPECT_EQ(b[61] | b[62] << 8, 1024);
    EXPECT_EQ(b[77], 12);
    EXPECT_EQ(b[89] | b[90] << 8, 0x1234);
    EXPECT_EQ(b[106] | b[107] << 8, 0xBEEF);
    EXPECT_EQ(b[110], 3);
}

TEST(MatchDisplaySettings, AWrittenRecordReadsBackEqual)
{
    TempWorkDir dir;
    CMatchDisplaySettings s;
    s.SetDefaults();
    s.control[1] = 3;
    s.camera = 14;
    s.viewerLevel[2] = 0;
    s.viewerSwitch[2] = 1;
    s.sound3DQuality = 1;
    s.soundDevice = 0;
    s.masterVolume = 33;
    CMatchDisplaySettings back;
    ASSERT_TRUE(ReadInto(back, Written(s)));
    EXPECT_TRUE(back == s);
}

TEST(MatchDisplaySettings, OutOfRangeValuesKeepTheFieldAndAShortRecordChangesNothing)
{
    TempWorkDir dir;
    CMatchDisplaySettings s;
    std::vector<uint8_t> b = Written(s);
    // Camera 14 survives the round trip above, so 15 is the first value past the range.
    b[77] = 15;   // camera
    b[110] = 4;   // match length
    b[0] = 0;     // interactive: no 3D interface here, so results only
    b[66] = 2;    // viewer switch 4: only 1 is on
    CMatchDisplaySettings read;
    read.camera = 6;
    read.matchLength = 2;
    ASSERT_TRUE(ReadInto(read, b));
    EXPECT_EQ(read.camera, 6u);
    EXPECT_EQ(read.matchLength, 2u);
    EXPECT_EQ(read.matchType, 4u);
    EXPECT_EQ(read.viewerSwitch[3], 0);

    b.pop_back();
    // A valid camera this time, so only the missing last byte can explain why 6 is kept.
    b[77] = 3;
    CMatchDisplaySettings shortRead;
    shortRead.camera = 6;
    EXPECT_FALSE(ReadInto(shortRead, b));
    EXPECT_EQ(shortRead.camera, 6u);
}

// A field taken as stored but out of its range marks the whole record as
// damaged: nothing is taken, and the start-up uses the hardware defaults.
TEST(MatchDisplaySettings, AStoredFieldOutOfRangeRejectsTheWholeRecord)
{
    TempWorkDir dir;
    CMatchDisplaySettings s;
    s.camera = 12;
    const std::vector<uint8_t> good = Written(s);
    struct Case {
        uint32_t at;
        std::vector<uint8_t> bytes;
        bool taken;
    };
    const Case cases[] = {
        {52, {0x00, 0x00, 0x00, 0x40}, false},  // interface id
        {52, {0x04, 0x00, 0x00, 0x00}, false},
        {52, {0x03, 0x00, 0x00, 0x00}, true},   // the last of the four interfaces
        {89, {101, 0}, false},                  // brightness
        {89, {100, 0}, true},
        {91, {33, 0}, false},                   // colour depth
        {91, {32, 0}, true},
        {100, {101, 0}, false},                 // master volume
        {106, {0xFF, 0xFF}, false},             // commentary volume
        {106, {100, 0}, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b = good;
        std::copy(c.bytes.begin(), c.bytes.end(), b.begin() + c.at);
        CMatchDisplaySettings read;
        // The camera is the witness: 12 means the record was taken, 6 that nothing was. It is
        // stored at offset 77, before brightness at 89, so the late failures also show that
        // earlier fields are not handed over before the whole record has passed.
        read.camera = 6;
        EXPECT_EQ(ReadInto(read, b), c.taken) << "offset " << c.at << " value " << int(c.bytes[0]);
        EXPECT_EQ(read.camera, c.taken ? 12u : 6u) << "offset " << c.at;
    }
}

TEST(MatchDisplaySettings, TheSizeStoredAfterTheIndexDecidesIt)
{
    TempWorkDir dir;
    CMatchDisplaySettings s;
    std::vector<uint8_t> b = Written(s);
    // Index 5 belongs to 1024 x 768 and contradicts the 800 x 600 stored after it, so reading must
    // answer 4. The byte stays 5 for the second size too, where 1280 x 1024 gives 6.
    b[60] = 5;
    b[61] = 800 & 0xFF;
    b[62] = 800 >> 8;
    b[63] = 600 & 0xFF;
    b[64] = 600 >> 8;
    CMatchDisplaySettings read;
    ASSERT_TRUE(ReadInto(read, b));
    EXPECT_EQ(read.resolution, 4u);
    b[61] = 1280 & 0xFF;
    b[62] = 1280 >> 8;
    b[63] = 1024 & 0xFF;
    b[64] = 1024 >> 8;
    ASSERT_TRUE(ReadInto(read, b));
    EXPECT_EQ(read.resolution, 6u);
    EXPECT_EQ(read.width, 1280);
}

} // namespace
