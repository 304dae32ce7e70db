/*
 * Exercises the binary file reader and writer: packed files, plain fields, masked strings, seeking
 * and error states. Most tests write a file in a temporary folder and read it back; others open a
 * reader straight on a byte array. The reader holds its data as one block with a start, a size and
 * a cursor, and a cursor beyond the block marks an error. The writer works on a C stream and keeps
 * its own copy of the position, which must agree with that stream.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/Deflate.h"
#include "support/TempDir.h"

namespace {

// Builds a packed file by hand: magic, the unpacked length in four little-endian bytes, then the
// deflated data. The length is a separate argument so that a test can declare a wrong one.
std::string Mvz(const std::string& plain, uint32_t declared)
{
    std::vector<uint8_t> packed(DeflateCapacity(static_cast<uint32_t>(plain.size())));
    uint32_t produced = 0;
    DeflateBuffer(plain.data(), static_cast<uint32_t>(plain.size()), packed.data(), static_cast<uint32_t>(packed.size()),
                  produced, 9);
    std::string out = "MVZ1";
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>(declared >> (8 * i));
    out.append(reinterpret_cast<const char*>(packed.data()), produced);
    return out;
}

std::string Contents(const CMvReadBinaryFile& r)
{
    return std::string(reinterpret_cast<const char*>(r.start), r.size);
}

TEST(MvzFile, PackingWriterLeavesMagicLengthAndReadsBack)
{
    TempWorkDir dir;
    std::string plain(1000, 'x');
    CMvWriteBinaryFile w;
    // The path uses backslashes and steps through a folder the test never creates, yet the file
    // ends up as packed.dat in the working folder.
    ASSERT_TRUE(w.OpenEx("save\\..\\packed.dat", kMvPacked));
    EXPECT_EQ(w.Write(plain.data(), plain.size()), 1000u);
    EXPECT_TRUE(w.Close());

    std::string disk = TempWorkDir::Read("packed.dat");
    ASSERT_GE(disk.size(), 8u);
    EXPECT_LT(disk.size(), 100u);
    // 1000 is 0x3E8, stored low byte first as E8 03 00 00. The size limit above shows that the
    // data was really packed.
    EXPECT_EQ(disk.substr(0, 8), std::string("MVZ1\xE8\x03\0\0", 8));

    CMvReadBinaryFile r(static_cast<Tmx_FileManager*>(nullptr));
    ASSERT_TRUE(r.OpenEx("PACKED.DAT", kMvPacked));   // the flag asks for the test whatever the name
    EXPECT_EQ(Contents(r), plain);
    EXPECT_TRUE(r.flags & kMvPacked);

    ASSERT_TRUE(r.OpenEx("packed.dat", kMvDefaultRead));   // neither the name nor the flag: read as it is
    EXPECT_EQ(Contents(r), disk);
}

TEST(MvzFile, NameEndingInMvzIsInflatedOnlyWithTheMagic)
{
    TempWorkDir dir;
    TempWorkDir::Write("a.mvz", Mvz("hello", 5));
    TempWorkDir::Write("b.MVZ", "plain text");
    CMvReadBinaryFile r(static_cast<Tmx_FileManager*>(nullptr));
    // The name is matched without regard to case, both for finding the file and for its ending.
    ASSERT_TRUE(r.Open("%s", "A.Mvz"));
    EXPECT_EQ(Contents(r), "hello");
    // The ending only asks for the test: without the magic the bytes are delivered unchanged. The
    // same reader is opened again without a Close in between.
    ASSERT_TRUE(r.Open("b.mvz"));
    EXPECT_EQ(Contents(r), "plain text");
}

TEST(MvzFile, DamagedStreamIsAFailedOpen)
{
    std::string plain(5000, 'q');
    plain.append("tail");
    std::string good = Mvz(plain, 5004);
    std::string corrupt = good;
    // Bytes 0 to 7 are the magic and the length, so bytes 10 and 11 lie in the packed data.
    corrupt[10] ^= 0x55;
    corrupt[11] ^= 0x55;
    // The declared length must match the inflated data exactly: 4 for "abc" and 3 for "abcd" are
    // both refused. A huge length on a tiny stream has to fail as well.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated stream", good.substr(0, good.size() - 4)},
        {"corrupt stream", corrupt},
        {"length above the data", Mvz("abc", 4)},
        {"length below the data", Mvz("abcd", 3)},
        {"header cut short", std::string("MVZ1\x05", 5)},
        {"length no stream could give", Mvz("abc", 0x7FFFFFF0u)},
    };
    TempWorkDir dir;
    for (const auto& c : cases) {
        TempWorkDir::Write("x.mvz", c.bytes);
        CMvReadBinaryFile r(static_cast<Tmx_FileManager*>(nullptr));
        EXPECT_FALSE(r.OpenEx("x.mvz", kMvDefaultRead)) << c.what;
        EXPECT_FALSE(r.FicheroAbierto()) << c.what;
        // A failed open leaves no partly inflated data behind: the block is null and its size 0.
        EXPECT_EQ(r.start, nullptr) << c.what;
        EXPECT_EQ(r.size, 0u) << c.what;
    }
}

TEST(BinaryReader, EmptyOrMissingFileIsNotOpened)
{
    TempWorkDir dir;
    TempWorkDir::Write("empty.bin", "");
    CMvReadBinaryFile r(static_cast<Tmx_FileManager*>(nullptr));
    // An empty file counts as a failed open, just like one that does not exist, so callers cannot
    // tell the two apart by the result.
    EXPECT_FALSE(r.OpenEx("empty.bin", kMvDefaultRead));
    EXPECT_FALSE(r.OpenEx("missing.bin", kMvDefaultRead));
    EXPECT_TRUE(r.Error());
    EXPECT_TRUE(r.EndOfFile());
    EXPECT_FALSE(r.OpenMemory(nullptr, 4));
    EXPECT_FALSE(r.OpenMemory("abc", 0));
}

TEST(BinaryReader, FieldsAreLittleEndian)
{
    const uint8_t bytes[] = {0x01, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF};
    CMvReadBinaryFile r(bytes, sizeof bytes);
    EXPECT_EQ(r.ReadByte(), 0x01);
    EXPECT_EQ(r.ReadWORD(), 0x1234);
    EXPECT_EQ(r.ReadDWORD(), 0x12345678u);
    int32_t v = 0x7777;
    EXPECT_EQ(r.Read(&v, 2), 2u);   // the integer is cleared first
    EXPECT_EQ(v, 0xFFFF);
    // Reading exactly up to the end sets end of file but no error; the error needs a read that
    // goes further.
    EXPECT_TRUE(r.EndOfFile());
    EXPECT_FALSE(r.Error());
}

TEST(BinaryReader, ReadPastTheEndCopiesNothingFromBeyondAndStaysAnError)
{
    // The block is the first five bytes; the rest must never be read.
    const char memory[] = "\x03\0abcSECRET";
    CMvReadBinaryFile r(memory, 5);
    uint8_t buf[8];
    std::memset(buf, 0xEE, sizeof buf);
    // The result is the size asked for, 8, although 5 bytes were there. The other three are filled
    // with zeros, so a short read shows only through Error().
    EXPECT_EQ(r.Read(buf, 8), 8u);
    EXPECT_EQ(std::memcmp(buf, "\x03\0abc\0\0\0", 8), 0);
    EXPECT_TRUE(r.Error());
    EXPECT_GT(r.cursor, r.start + r.size);

    // A string field whose length runs past the end.
    const char field[] = "\x09\0\x3D\x3E";   // 9 masked bytes announced, 2 present
    CMvReadBinaryFile s(field, 4);
    char text[16];
    std::memset(text, 'Z', sizeof text);
    // The result is the announced length plus the terminator, 9 + 1 = 10. The two bytes present
    // are unmasked and the remainder of the field is zeroed.
    EXPECT_EQ(s.Decode(text), 10u);
    EXPECT_EQ(std::memcmp(text, "\x61\x62\0\0\0\0\0\0\0\0", 10), 0);
    EXPECT_TRUE(s.Error());
    EXPECT_GT(s.cursor, s.start + s.size);

    // The overrun lasts through relative moves; an absolute seek inside the block clears it.
    const uint8_t word[] = {1, 2, 3};
    CMvReadBinaryFile t(word, 3);
    t.ReadDWORD();
    // The four-byte read overruns a block of three. Going back by two does not clear the error;
    // only Seek(1) does, after which bytes 2 and 3 give 0x0302.
    t.SeekCur(-2);
    EXPECT_TRUE(t.Error());
    t.Seek(1);
    EXPECT_FALSE(t.Error());
    EXPECT_EQ(t.ReadWORD(), 0x0302);
}

TEST(BinaryReader, HugeSkipDoesNotWrapTheCursor)
{
    const uint8_t bytes[] = {0xFF, 0xFF, 1, 2};
    CMvReadBinaryFile r(bytes, sizeof bytes);
    // The length 0xFFFF plus a terminator gives 0x10000. The cursor stops one past the end of the
    // block instead of moving on by the full length, so pointer arithmetic cannot wrap.
    EXPECT_EQ(r.SaltaDecode(), 0x10000u);
    EXPECT_TRUE(r.Error());
    EXPECT_EQ(r.cursor, r.start + r.size + 1);
}

TEST(BinaryReader, ReadStringReadsLinesAndEndsOnePastTheEnd)
{
    const char data[] = "ON\r\nOFF";
    CMvReadBinaryFile r(data, 7);
    char line[256];
    // The line break is kept and the result points at the terminator, four characters in.
    char* end = r.ReadString(line, 256);
    ASSERT_NE(end, nullptr);
    EXPECT_STREQ(line, "ON\r\n");
    EXPECT_EQ(end, line + 4);
    // The last line has no line break, so the result is null although "OFF" has been stored. A
    // loop that stops on null must still use the buffer.
    EXPECT_EQ(r.ReadString(line, 256), nullptr);
    EXPECT_STREQ(line, "OFF");
    EXPECT_EQ(r.cursor, r.start + r.size + 1);

    CMvReadBinaryFile s("ABCD", 4);
    char three[3];
    // Two characters and the terminator fill the buffer; the cursor stops at 2, so the next call
    // goes on with "CD". With a size of 0 nothing is written, not even a terminator.
    ASSERT_NE(s.ReadString(three, 3), nullptr);
    EXPECT_STREQ(three, "AB");
    EXPECT_EQ(s.Tell(), 2u);
    char untouched = 'u';
    EXPECT_NE(s.ReadString(&untouched, 0), nullptr);
    EXPECT_EQ(untouched, 'u');
}

TEST(SharedReader, CountClosesNothingByItself)
{
    const char data[] = "shared";
    CMvReadBinarySharedFile r(data, 6);
    std::vector<std::thread> users;
    for (int i = 0; i < 4; ++i)
        users.emplace_back([&r] {
            // The balanced pairs cancel out and each thread keeps one extra reference, so four
            // remain. An update lost between threads would change that total.
            for (int k = 0; k < 1000; ++k) {
                r.AddRef();
                r.Release();
            }
            r.AddRef();
        });
    for (auto& t : users)
        t.join();
    EXPECT_EQ(r.refs, 4);
    for (int i = 0; i < 4; ++i)
        r.Release();
    EXPECT_EQ(r.refs, 0);
    // Reaching zero does not close the reader; that is left to its owner.
    EXPECT_TRUE(r.FicheroAbierto());
}

TEST(StringFields, EncodedFieldsReadBackThroughEveryForm)
{
    TempWorkDir dir;
    std::string longText(300, 'k');
    CMvWriteBinaryFile w;
    ASSERT_TRUE(w.Open("fields.bin"));
    // The writers return the length with a terminator, which is not the space used in the file.
    // "abc" returns 4 but takes 5 bytes, two for the length and three for the text.
    EXPECT_EQ(w.Encode("abc"), 4u);
    // The short form has one length byte, so 300 characters are cut to 255; with the length byte
    // that makes 256 bytes on disk.
    EXPECT_EQ(w.EncodeShort(longText.c_str()), 256u);
    EXPECT_EQ(w.EncodeEx("Jos\xE9 Mar\xED" "a"), 11u);
    // A null pointer is written as an empty string: just the two length bytes, read back below as
    // "".
    EXPECT_EQ(w.Encode(nullptr), 1u);
    EXPECT_EQ(w.EncodeShort("skip me"), 8u);
    EXPECT_EQ(w.Encode("skip too"), 9u);
    w.WriteByte(0x42);
    w.Close();
    EXPECT_EQ(TempWorkDir::Read("fields.bin").size(), 5u + 256u + 12u + 2u + 8u + 10u + 1u);
    EXPECT_EQ(TempWorkDir::Read("fields.bin").find("abc"), std::string::npos);   // stored masked

    CMvReadBinaryFile r(static_cast<Tmx_FileManager*>(nullptr));
    ASSERT_TRUE(r.Open("fields.bin"));
    char text[300];
    EXPECT_EQ(r.Decode(text), 4u);
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(r.DecodeShort(text), 256u);
    EXPECT_EQ(std::string(text), std::string(255, 'k'));
    EXPECT_EQ(r.DecodeEx(text), 11u);
    EXPECT_STREQ(text, "Jos\xE9 Mar\xED" "a");
    EXPECT_EQ(r.Decode(text), 1u);
    EXPECT_STREQ(text, "");
    // Skipping returns the same count as decoding would, and must land exactly on the next field;
    // the byte 0x42 at the end proves it.
    EXPECT_EQ(r.SaltaDecodeShort(), 8u);
    EXPECT_EQ(r.SaltaDecode(), 9u);
    EXPECT_EQ(r.ReadByte(), 0x42);
    EXPECT_FALSE(r.Error());
}

TEST(StringFields, LongFieldIsCutToTheBufferAndPassedWhole)
{
    TempWorkDir dir;
    CMvWriteBinaryFile w("cut.bin");
    w.Encode("abcdefgh");
    w.WriteByte(7);
    w.Close();
    CMvReadBinaryFile r(static_cast<Tmx_FileManager*>(nullptr));
    ASSERT_TRUE(r.Open("cut.bin"));
    char small[4];
    // The result is 9, the full length with its terminator, although only three characters fit.
    // The cursor passes the whole field, so the next read gives the 7 that follows it.
    EXPECT_EQ(r.Decode(small), 9u);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(r.ReadByte(), 7);
}

TEST(StringFields, DecodeLineUnmasksInPlace)
{
    TempWorkDir dir;
    CMvWriteBinaryFile w("line.bin");
    w.Encode("line");
    w.Close();
    std::string bytes = TempWorkDir::Read("line.bin");
    char text[8] = {};
    // Skips the two length bytes, since DecodeLine takes bare masked characters and their count.
    // It returns 5, the four characters and the terminator.
    std::memcpy(text, bytes.data() + 2, 4);
    EXPECT_EQ(CMvFile::DecodeLine(text, 4), 5u);
    EXPECT_STREQ(text, "line");
}

TEST(BinaryWriter, OpenModesFollowTheFlags)
{
    TempWorkDir dir;
    CMvWriteBinaryFile w;
    ASSERT_TRUE(w.OpenEx("log.txt", kMvDefaultWrite));
    w.WriteString("one ");
    w.Close();
    // Appending finds log.txt despite the capitals and keeps its four bytes, so the length becomes
    // 4 + 3 = 7.
    ASSERT_TRUE(w.OpenEx("LOG.TXT", kMvAppend));
    w.WriteString("two");
    EXPECT_EQ(w.LongitudFichero(), 7);
    w.Close();
    EXPECT_EQ(TempWorkDir::Read("log.txt"), "one two");

    ASSERT_TRUE(w.OpenEx("rw.bin", kMvReadAccess));
    w.WriteDWORD(0xA1B2C3D4u);
    // A C stream opened for both needs a seek between writing and reading.
    EXPECT_TRUE(w.SeekToBegin());
    EXPECT_EQ(w.ReadDWORD(), 0xA1B2C3D4u);
    w.Close();

    // A temporary file needs no name, so null is accepted here.
    ASSERT_TRUE(w.OpenEx(nullptr, kMvTemporary));
    EXPECT_EQ(w.WriteWORD(1), 2u);
    w.Close();
    EXPECT_FALSE(w.FicheroAbierto());
    EXPECT_FALSE(w.OpenEx("no\\such\\folder\\x.bin", kMvDefaultWrite));
    EXPECT_TRUE(w.Error());
}

// The writer keeps the file position itself: after every kind of move its
// Tell() is the stream's own answer, and a stream set from outside is asked.
TEST(BinaryWriter, KeptPositionIsTheStreamsPosition)
{
    TempWorkDir dir;
    CMvWriteBinaryFile w;
    ASSERT_TRUE(w.OpenEx("moves.bin", kMvReadAccess));
    // Compares the kept position with ftell on the same stream; the label tells which step let
    // them drift apart.
    const auto same = [&w](const char* after) { EXPECT_EQ(w.Tell(), std::ftell(w.stream)) << after; };
    same("open");
    w.WriteDWORD(0x01020304u);
    w.WriteString("abc");
    w.Encode("name");
    same("writes");
    // Four bytes for the number, three for the bare string, then two length bytes and four
    // characters for the encoded name: 13.
    EXPECT_EQ(w.Tell(), 4 + 3 + 2 + 4);
    EXPECT_TRUE(w.Seek(2));
    same("seek");
    EXPECT_TRUE(w.SeekCur(3));
    same("seek forward");
    // From 2 the moves go to 5 and back to 1, so the next byte read is the second of the number.
    EXPECT_TRUE(w.SeekCur(-4));
    same("seek back");
    EXPECT_EQ(w.ReadByte(), 0x03); // byte 1 of 04 03 02 01
    same("read");
    EXPECT_EQ(w.LongitudFichero(), 13);
    same("length");
    char line[8];
    w.ReadString(line, sizeof line);
    same("line read");
    w.SeekToEnd();
    same("end");
    w.SeekToBegin();
    EXPECT_EQ(w.Tell(), 0);
    char all[32];
    // Unlike the memory reader, the writer's Read returns the bytes it really got, 13 of 32.
    EXPECT_EQ(w.Read(all, sizeof all), 13u); // short: past the end
    same("short read");
    w.Close();

    ASSERT_TRUE(w.OpenEx("LOG.TXT", kMvDefaultWrite));
    w.WriteString("one ");
    w.Close();
    ASSERT_TRUE(w.OpenEx("log.txt", kMvAppend));
    EXPECT_EQ(w.Tell(), std::ftell(w.stream));
    w.WriteString("two");
    EXPECT_EQ(w.Tell(), 7);
    w.Close();

    std::vector<char> memory(64);
    // Puts a foreign stream straight into the writer. After the word is written the position is 2;
    // the fseek then moves the stream without the writer's knowledge, and Tell must still answer
    // 5.
    w.stream = fmemopen(memory.data(), memory.size(), "w+b");
    ASSERT_NE(w.stream, nullptr);
    w.WriteWORD(7);
    std::fseek(w.stream, 5, SEEK_SET);
    EXPECT_EQ(w.Tell(), 5);
    std::fclose(w.stream);
    w.Clear();
}

} // namespace
