/*
 * Round-trip and edge-case tests for the binary stream, the text stream and the byte scrambler. A
 * fixture gives each test a scratch directory. Put and Get touch the disk with plain stdio, so the
 * bytes on disk are checked apart from the stream classes. Writers sit in inner blocks because
 * their destructors must close the file before it is read back. WriteSample and ExpectSample form
 * a pair that must keep the same field order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "pxlkit/core/Memory.h"
#include "pxlkit/core/Streams.h"

namespace {

namespace fs = std::filesystem;

class StreamsTest : public testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's directory.
    dir_ = "streams_test_" + std::to_string(getpid());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The streams are given a backslash path while Put and Get use a forward slash. Both must reach
  // the same file, so the tests also cover the separator conversion.
  std::string Name(const char* leaf) const { return dir_ + "\\" + leaf; }
  std::string DiskName(const char* leaf) const { return dir_ + "/" + leaf; }

  void Put(const char* leaf, const std::string& bytes) const {
    FILE* f = std::fopen(DiskName(leaf).c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  // A missing file gives an empty string, the same result as an empty file.
  std::string Get(const char* leaf) const {
    std::string out;
    FILE* f = std::fopen(DiskName(leaf).c_str(), "rb");
    if (!f) return out;
    // The int keeps EOF apart from the byte 0xFF.
    for (int c; (c = std::fgetc(f)) != EOF;) out += char(c);
    std::fclose(f);
    return out;
  }

  std::string dir_;
};

void WriteSample(CBinFile& f) {
  CStr<16> name;
  name = "Zaragoza";
  f << int(0x11223344) << short(-2) << 2.5 << name << CPunto(-7, 9) << CRectangulo(1, 2, 30, 40);
  // Raw bytes go out with no length and no terminator, so the reader has to know the count of 4.
  f.EscribeSome("tail", 4);
}

void ExpectSample(CBinFile& f) {
  int i = 0;
  short s = 0;
  double d = 0;
  CStr<16> name;
  CPunto p(0, 0);
  CRectangulo r;
  // Zero filled, so the four bytes read are followed by a terminator for the string comparison.
  char tail[5] = {};
  f >> i >> s >> d >> name >> p >> r;
  EXPECT_EQ(f.LeeSome(tail, 4), 4u);
  EXPECT_EQ(i, 0x11223344);
  EXPECT_EQ(s, -2);
  EXPECT_EQ(d, 2.5);
  EXPECT_STREQ(name, "Zaragoza");
  EXPECT_EQ(p.x, -7);
  EXPECT_EQ(p.y, 9);
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.bottom, 40);
  EXPECT_STREQ(tail, "tail");
  // True as soon as the last byte is consumed; no failed read is needed first.
  EXPECT_TRUE(f.eof());
}

TEST_F(StreamsTest, ScrambledVersionReadsBackInVersionedMode) {
  // Buffered writer, unbuffered writer, and a buffered writer flushed half-way.
  for (int mode : {5, 1, 105}) {
    {
      CBinFile out(Name("v.dat").c_str(), mode % 100, 0x8003);
      out << int(0x11223344);
      if (mode == 105) out.Flush();
      out << short(-2) << 2.5;
      CStr<16> name;
      name = "Zaragoza";
      out << name << CPunto(-7, 9) << CRectangulo(1, 2, 30, 40);
      out.EscribeSome("tail", 4);
    }
    std::string raw = Get("v.dat");
    // The version word, int, short, double, 16 bytes for the name whatever its length, two ints
    // for the point, four for the rectangle and the raw tail make 60 bytes.
    ASSERT_EQ(raw.size(), 2u + 4 + 2 + 8 + 16 + 8 + 16 + 4) << mode;
    // The version word stays unscrambled, low byte first, so a reader can learn from it how to
    // treat the body.
    EXPECT_EQ(raw.substr(0, 2), std::string("\x03\x80", 2));
    EXPECT_EQ(raw.find("tail"), std::string::npos); // the body is scrambled
    CBinFile in(Name("v.dat").c_str(), 8);
    // The high bit of 0x8003 marks a scrambled body and is not part of the number reported.
    EXPECT_EQ(in.Version(), 3);
    ExpectSample(in);
  }
}

TEST_F(StreamsTest, PlainVersionWritesLittleEndianFields) {
  {
    CBinFile out(Name("p.dat").c_str(), 5, 7);
    out << char('A') << (unsigned short)0x0102 << long(-1) << (unsigned long)0x0A0B0C0D << 1.0f;
  }
  // A long takes four bytes in the file even where the host's long is wider. The explicit count of
  // 17 (2 + 1 + 2 + 4 + 4 + 4) is needed because the literal holds zero bytes.
  EXPECT_EQ(Get("p.dat"), std::string("\x07\x00" "A" "\x02\x01" "\xFF\xFF\xFF\xFF" "\x0D\x0C\x0B\x0A"
                                      "\x00\x00\x80\x3F", 17));
  // Mode 12 is 8 for the version word plus 4 for buffering.
  CBinFile in(Name("p.dat").c_str(), 12);
  EXPECT_EQ(in.Version(), 7);
  char c;
  unsigned short w;
  long l;
  unsigned long u;
  in >> c >> w >> l >> u;
  EXPECT_EQ(c, 'A');
  EXPECT_EQ(w, 0x0102);
  EXPECT_EQ(l, -1);
  EXPECT_EQ(u, 0x0A0B0C0Du);
}

TEST_F(StreamsTest, NoVersionWritesNoWord) {
  {
    CBinFile out(Name("n.dat").c_str(), 1);
    WriteSample(out);
    EXPECT_EQ(out.Version(), -1);
  }
  // Without the 8 no version word is expected; with it, the first two bytes of the int would be
  // taken for one.
  CBinFile in(Name("n.dat").c_str(), 4);
  ExpectSample(in);
}

TEST_F(StreamsTest, TruncatedBinaryStopsAtTheEnd) {
  // A complete version word, then only three of the int's four bytes.
  Put("t.dat", std::string("\x03\x00\x44\x33\x22", 5));
  CBinFile in(Name("t.dat").c_str(), 8);
  EXPECT_EQ(in.Version(), 3);
  int i = -1;
  double d = -1;
  in >> i >> d;
  // The missing high byte reads as zero: 44 33 22 gives 0x00223344. Starting from -1 shows that no
  // old byte of the variable survives.
  EXPECT_EQ(i, 0x223344);
  EXPECT_EQ(d, 0.0);
  EXPECT_TRUE(in.eof());
  char buf[8];
  EXPECT_EQ(in.Read(buf, 8), 0u);
  in.SetPosition(2);
  in.SaltaSome(100);
  // Skipping is clamped to the file length, and the position counts the version word.
  EXPECT_EQ(in.GetPosition(), 5u);

  // One byte cannot hold a version word, so the stream reports no version and is already at its
  // end.
  Put("one.dat", std::string("\x09", 1));
  CBinFile shortVersion(Name("one.dat").c_str(), 8);
  EXPECT_EQ(shortVersion.Version(), -1);
  EXPECT_TRUE(shortVersion.eof());
}

TEST_F(StreamsTest, MissingBinaryFileThrows) {
  try {
    CBinFile in(Name("absent.dat").c_str(), 0);
    FAIL();
  } catch (const plat::CFileException& e) {
    EXPECT_EQ(e.m_cause, plat::CFileException::fileNotFound);
  }
}

TEST_F(StreamsTest, GetAllHandsOverTheBuffer) {
  Put("g.dat", "abcdef");
  CBinFile in(Name("g.dat").c_str(), 4);
  // Moves the read position to show that GetAll still returns the buffer from its first byte.
  in.SaltaSome(2);
  uint8_t* all = in.GetAll();
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(all), 6), "abcdef");
  // Ownership has passed to the caller, who frees the block with MemFreeFun. The stream keeps
  // nothing, so a second call gives null.
  MemFreeFun(all);
  EXPECT_EQ(in.GetAll(), nullptr);
}

// --- text

TEST_F(StreamsTest, TextNumbersWordsAndLines) {
  for (int mode : {0, 4}) {
    Put("t.txt", "-12,34 3.25 7,abc,def\r\nnext line\r\n  tail");
    CTextFile in(Name("t.txt").c_str(), mode);
    // A number read also consumes one separator after it, so the next character is the 3 of 34 and
    // not the comma.
    EXPECT_EQ(in.ReadNumber(), -12);
    EXPECT_EQ(in.NextChar(), '3');
    EXPECT_EQ(in.ReadNumber(), 34);
    EXPECT_EQ(in.ReadDouble(), 3.25);
    EXPECT_EQ(in.ReadDouble(), 7.0);
    char word[CTextFile::kMaxToken];
    EXPECT_STREQ(in.ReadString(word), "abc");
    EXPECT_FALSE(in.LineCrossed());
    EXPECT_STREQ(in.ReadString(word), "def");
    // Reading "def" swallowed the line end as its separator, and LineCrossed reports that for the
    // latest read.
    EXPECT_TRUE(in.LineCrossed());
    EXPECT_STREQ(in.ReadLine(word), "next line");
    // With a count, exactly that many characters are taken, blanks included.
    EXPECT_STREQ(in.ReadString(word, 3), "  t");
    EXPECT_EQ(in.NextChar(), 'a');
    EXPECT_STREQ(in.ReadLine(word), "ail");
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(in.NextChar(), 0);
  }
}

TEST_F(StreamsTest, TextRestOfLineSkipsOnlyWhatIsLeft) {
  Put("r.txt", "5 x y\r\n6\r\n7 z\r\n8");
  CTextFile in(Name("r.txt").c_str(), 4);
  EXPECT_EQ(in.ReadNumber(), 5);
  in.SaltaRestoLinea();
  EXPECT_EQ(in.ReadNumber(), 6); // crosses the line end itself
  // Reading 6 already passed its line end, so this must do nothing; otherwise the line with 7
  // would be lost.
  in.SaltaRestoLinea();
  EXPECT_EQ(in.ReadNumber(), 7);
  in.SaltaLinea();
  EXPECT_EQ(in.ReadNumber(), 8);
}

TEST_F(StreamsTest, TruncatedOrMissingTextStopsAtTheEnd) {
  // Each text ends where some reader is still expecting more: a lone sign, a bare decimal point,
  // separators without a value.
  const char* cases[] = {"", "-", "12", "3.", "abc", " ,\r\n"};
  for (const char* text : cases) {
    Put("e.txt", text);
    CTextFile in(Name("e.txt").c_str(), 4);
    char buf[CTextFile::kMaxToken];
    in.ReadNumber();
    in.ReadDouble();
    in.ReadString(buf);
    in.ReadLine(buf);
    in.SaltaRestoLinea();
    in.SaltaLinea();
    EXPECT_TRUE(in.eof()) << text;
    EXPECT_EQ(in.ReadNumber(), 0) << text;
  }
  // Unlike the binary stream, a missing text file opens as an empty one; a writer that cannot
  // create its file still throws.
  CTextFile missing(Name("absent.txt").c_str(), 0);
  EXPECT_TRUE(missing.eof());
  EXPECT_EQ(missing.ReadNumber(), 0);
  EXPECT_THROW(CTextFile(Name("no\\such\\dir.txt").c_str(), 1), plat::CFileException);
}

TEST_F(StreamsTest, TextWriterFormatsValues) {
  {
    CTextFile out(Name("w.txt").c_str(), 5);
    // An unsigned char is written as a number but a char as a character, and an unsigned long goes
    // through a signed 32-bit value, so 0xFFFFFFFF becomes -1.
    out << (unsigned char)200 << ' ' << short(-5) << ' ' << (unsigned long)0xFFFFFFFFul << ' ' << 2.5 << ' '
        << "end";
  }
  EXPECT_EQ(Get("w.txt"), "200 -5 -1 2.5 end");
}

TEST_F(StreamsTest, OemModeConvertsBothWays) {
  {
    // For text streams the 8 selects code page conversion, whereas for binary streams it asks for
    // a version word.
    CTextFile out(Name("o.txt").c_str(), 1 | 4 | 8);
    out << "A\xF1\xD1";  // A, n tilde, N tilde in Windows-1252
  }
  EXPECT_EQ(Get("o.txt"), "A\xA4\xA5"); // the same in code page 850
  CTextFile in(Name("o.txt").c_str(), 4 | 8);
  char word[CTextFile::kMaxToken];
  EXPECT_STREQ(in.ReadString(word), "A\xF1\xD1");
}

TEST(Encriptador, TablesAreInversesAndAlternateByPosition) {
  // Equal neighbours at an even and an odd position expose the two tables, and 0 and 255 cover the
  // ends of the byte range.
  uint8_t data[6] = {0, 0, 1, 1, 255, 255};
  CEncriptador::Encripta(data, 6);
  EXPECT_NE(data[0], data[1]); // even and odd positions use different tables
  CEncriptador::Desencripta(data, 6);
  EXPECT_EQ(std::vector<uint8_t>(data, data + 6), (std::vector<uint8_t>{0, 0, 1, 1, 255, 255}));
  {
    // Scrambles in the constructor and restores the same memory in the destructor, so data must
    // outlive the object.
    CEncriptador scoped(data, 6, CEncriptador::kScrambleNow | CEncriptador::kUnscrambleAtEnd);
    EXPECT_NE(data[2], 1);
  }
  EXPECT_EQ(data[2], 1);
}

} // namespace
