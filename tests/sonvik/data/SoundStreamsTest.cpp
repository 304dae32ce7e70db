/*
 * Tests the headerless raw stream, the PCM WAVE stream and the general stream that opens a file
 * without being told its kind. Sounds are generated as byte patterns, written either by the
 * streams or as hand-built files, and compared byte for byte. Several tests embed a sound in a
 * larger file to show that reading stays inside the given slice. Reading to the end closes a
 * stream, so format and length are queried first.
 */
#include <gtest/gtest.h>

#include <string>

#include "sonvik/data/SoundStream.h"
#include "sonvik/data/SoundStreams.h"
#include "support/SoundFiles.h"
#include "support/TempDir.h"

namespace {

using namespace soundfiles;

// Makes a repeatable pattern. The step 31 is odd, so all 256 byte values occur before it repeats,
// and data shifted by a few bytes does not match.
std::string Bytes(size_t n, int seed)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 31 + seed) & 0xFF);
    return s;
}

TEST(RawStream, SliceOfAPackNeverYieldsTheBytesAfterIt)
{
    TempWorkDir dir;
    const std::string sound = Bytes(40000, 3);
    // The 4-byte head makes the offset matter, and the long run of Z would show up in the result
    // if a refill read past the slice.
    TempWorkDir::Write("sonidos.pak", "HEAD" + sound + std::string(50000, 'Z'));
    CSonvikRAWStream raw;
    // Raw data carries no format, so the one passed in is what GetSampleInfo reports.
    ASSERT_TRUE(raw.Open(CSonvikFile("sonidos.pak", 40000, 4), false, CSonvikSampleInfo(22050, 2, 16)));
    EXPECT_EQ(raw.GetDataLength(), 40000);
    CSonvikSampleInfo info;
    EXPECT_TRUE(raw.GetSampleInfo(info));
    EXPECT_EQ(info, CSonvikSampleInfo(22050, 2, 16));
    EXPECT_EQ(ReadAll(raw, 999), sound);
    EXPECT_FALSE(raw.IsOpen());
    // The stream closed itself at the end of the data, and a closed stream has no format to give.
    EXPECT_FALSE(raw.GetSampleInfo(info));
}

TEST(RawStream, WritingAppendsAndHasNoDataLength)
{
    TempWorkDir dir;
    TempWorkDir::Write("out.raw", "abc");
    const std::string sound = Bytes(20000, 5);
    CSonvikRAWStream raw;
    ASSERT_TRUE(raw.Open(CSonvikFile("out.raw", 0, 3), true, CSonvikSampleInfo()));
    EXPECT_EQ(raw.GetDataLength(), 0);
    EXPECT_EQ(raw.Stream(const_cast<char*>(sound.data()), 20000), 20000);
    // Closing pushes the last buffered bytes to disk; the file is compared only after that.
    raw.Close();
    EXPECT_EQ(TempWorkDir::Read("out.raw"), "abc" + sound);

    // A missing file is refused even though the reference gives a length of its own, and so is a
    // negative offset.
    EXPECT_FALSE(raw.Open(CSonvikFile("nada.raw", 10, 0), false, CSonvikSampleInfo()));
    EXPECT_FALSE(raw.Open(CSonvikFile("out.raw", 10, -1), false, CSonvikSampleInfo()));
    EXPECT_FALSE(raw.IsOpen());
}

TEST(WaveStream, WritesTheFormatAndCompletesTheSizesAtClose)
{
    TempWorkDir dir;
    // An even and an odd size are both needed, because RIFF chunks are padded to an even length.
    for (int bytes : {4000, 4001}) {
        const std::string sound = Bytes(bytes, 9);
        {
            CSonvikPCMWAVStream w;
            ASSERT_TRUE(w.Open(CSonvikFile("Gol.wav", 0, 0), true, CSonvikSampleInfo(22050, 2, 16)));
            EXPECT_EQ(w.GetDataLength(), 0);
            EXPECT_EQ(w.Stream(const_cast<char*>(sound.data()), 1000), 1000);
            EXPECT_EQ(w.Stream(const_cast<char*>(sound.data() + 1000), bytes - 1000), bytes - 1000);
            w.Close();
        }
        const std::string file = TempWorkDir::Read("Gol.wav");
        const size_t pad = bytes & 1;
        // The 44 bytes are the 12-byte RIFF header, the 24-byte format chunk and the 8-byte data
        // chunk header.
        ASSERT_EQ(file.size(), 44 + bytes + pad);
        EXPECT_EQ(file.substr(0, 4), "RIFF");
        // The RIFF size leaves out its own first 8 bytes but includes the pad: for 4001 bytes it
        // is 4 + 24 + 8 + 4001 + 1 = 4038.
        EXPECT_EQ(GetLe32(file, 4), 4 + 24 + 8 + bytes + pad);
        EXPECT_EQ(file.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(GetLe32(file, 16), 16u);
        EXPECT_EQ(file.substr(20, 16), FormatRecord(1, 2, 22050, 16));
        // Bytes per second: 22050 samples * 2 channels * 2 bytes.
        EXPECT_EQ(GetLe32(file, 28), 88200u);
        EXPECT_EQ(GetLe16(file, 32), 4u);
        EXPECT_EQ(file.substr(36, 4), "data");
        // The data size leaves the pad byte out, so a reader gets 4001 bytes and not 4002.
        EXPECT_EQ(GetLe32(file, 40), static_cast<uint32_t>(bytes));
        EXPECT_EQ(file.substr(44, bytes), sound);
        // The writer appends, so the next pass needs the old file gone to start at offset 0.
        std::filesystem::remove("Gol.wav");
    }
}

TEST(WaveStream, ReadsExactlyTheDataChunkWhateverFollows)
{
    TempWorkDir dir;
    const std::string sound = Bytes(30001, 1);
    // An extended format record (cbSize) is fine with tag 1.
    const std::string wave = Wave(Chunk("fmt ", FormatRecord(1, 1, 11025, 8) + Le16(0)) + Chunk("data", sound) +
                                  Chunk("LIST", "INFOISFT" + Le32(4) + "test"));
    TempWorkDir::Write("pack.dat", std::string(7, 'P') + wave + "TAIL");
    CSonvikPCMWAVStream w;
    // The wave starts at the odd offset 7, so chunk positions have to be counted from the start of
    // the slice. The slice length leaves out "TAIL".
    ASSERT_TRUE(w.Open(CSonvikFile("pack.dat", static_cast<int32_t>(wave.size()), 7), false, CSonvikSampleInfo()));
    CSonvikSampleInfo info;
    ASSERT_TRUE(w.GetSampleInfo(info));
    EXPECT_EQ(info, CSonvikSampleInfo(11025, 1, 8));
    // The odd length is reported as stored; neither its padding nor the LIST chunk counts as
    // sound.
    EXPECT_EQ(w.GetDataLength(), 30001);
    EXPECT_EQ(ReadAll(w, 4096), sound);
    EXPECT_FALSE(w.IsOpen());
}

TEST(WaveStream, RefusesWhatItCannotPlayOrTrust)
{
    TempWorkDir dir;
    const std::string data = Chunk("data", Bytes(100, 2));
    const std::string fmt = Chunk("fmt ", FormatRecord(1, 2, 22050, 16));
    // The 14-byte format chunk ends just before the bits-per-sample field. The cut file keeps 100
    // of its 144 bytes. In the case past its RIFF, the declared size of 36 ends right after the
    // data chunk's header, although the 100 sound bytes are present in the file.
    const std::pair<const char*, std::string> refused[] = {
        {"3 channels", PcmWave(3, 22050, 16, Bytes(96, 0))},
        {"24 bits", PcmWave(2, 22050, 24, Bytes(96, 0))},
        {"float samples", Wave(Chunk("fmt ", FormatRecord(3, 1, 22050, 16)) + data)},
        {"rate 0", PcmWave(1, 0, 16, Bytes(96, 0))},
        {"empty data chunk", PcmWave(1, 22050, 16, "")},
        {"format chunk of 14 bytes", Wave(Chunk("fmt ", FormatRecord(1, 1, 22050, 16).substr(0, 14)) + data)},
        {"no data chunk", Wave(fmt)},
        {"no format chunk", Wave(data)},
        {"not a WAVE form", Chunk("RIFF", "AVI " + fmt + data)},
        {"RIFF larger than the file", Wave(fmt + data).substr(0, 100)},
        {"data chunk past the end", "RIFF" + Le32(4 + 24 + 8 + 5000) + "WAVE" + fmt + "data" + Le32(5000) + "x"},
        {"data chunk past its RIFF", "RIFF" + Le32(4 + 24 + 8) + "WAVE" + fmt + data},
        {"raw bytes", Bytes(300, 7)},
        {"empty file", ""},
    };
    for (const auto& [what, bytes] : refused) {
        TempWorkDir::Write("bad.wav", bytes);
        CSonvikPCMWAVStream w;
        EXPECT_FALSE(w.Open(CSonvikFile("bad.wav"), false, CSonvikSampleInfo())) << what;
        EXPECT_FALSE(w.IsOpen()) << what;
        CSonvikSoundStream any;
        // The general stream has to refuse these files too, and not fall back to playing them as
        // raw bytes.
        EXPECT_FALSE(any.Open(CSonvikFile("bad.wav"), CSonvikSampleInfo())) << what;
        EXPECT_FALSE(any.IsOpen()) << what;
        // A closed stream has to return 0 without touching the buffer, which here is a string
        // literal.
        EXPECT_EQ(any.Stream(const_cast<char*>(what), 1), 0) << what;
    }
}

TEST(SoundStream, OpensWaveFilesThroughTheWaveStream)
{
    TempWorkDir dir;
    const std::string sound = Bytes(5000, 4);
    TempWorkDir::Write("sonidos/pito.wav", PcmWave(2, 44100, 16, sound));
    CSonvikSoundStream s;
    // The format passed in differs in all three fields from the file's, so the check below shows
    // which one wins.
    ASSERT_TRUE(s.Open(CSonvikFile("SONIDOS\\PITO.WAV"), CSonvikSampleInfo(8000, 1, 8)));
    CSonvikSampleInfo info;
    ASSERT_TRUE(s.GetSampleInfo(info));
    EXPECT_EQ(info, CSonvikSampleInfo(44100, 2, 16)); // the file's own format
    EXPECT_EQ(s.GetDataLength(), 5000);
    EXPECT_EQ(ReadAll(s, 777), sound);
    EXPECT_FALSE(s.IsOpen());
}

} // namespace
