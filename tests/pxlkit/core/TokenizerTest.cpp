/*
 * Tests the tokenizer's number, string, line and search functions, mostly on text held in memory.
 * The cases check the value returned and also where the cursor stops, since each reader continues
 * from where the previous one left off. The last test goes through a real file and the file
 * manager.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "pxlkit/core/Tokenizer.h"

namespace {

// A tokenizer over a text in memory instead of a lent block.
class MemText : public CPxlTextFile {
public:
  explicit MemText(const std::string& text) : text_(text) {
    // The pointers refer to the member copy, not to the argument, so the text lives as long as the
    // tokenizer.
    data = cursor = reinterpret_cast<const uint8_t*>(text_.data());
    length = int32_t(text_.size());
  }
  // The bytes belong to text_, so the base class must let go of them without giving them back as a
  // lent block.
  ~MemText() { CloseNot(); }
  long Pos() const { return long(cursor - data); }

private:
  std::string text_;
};

// The string readers return a malloc block that the caller must free; this copies it and frees it.
std::string Owned(char* s) {
  std::string out = s;
  std::free(s);
  return out;
}

struct IntCase {
  const char* text;
  int32_t value;
  // Expected cursor offset after the read.
  long pos;
};

TEST(Tokenizer, LeeEnteroReadsSignAndDigits) {
  const IntCase cases[] = {
      {"-42,7", -42, 3}, {"", 0, 0},  {"abc", 0, 0},
      {"-", 0, 1},       {"123", 123, 3}, {"4294967297", 1, 10}, // wraps at 32 bits
  };
  for (const IntCase& c : cases) {
    MemText t(c.text);
    EXPECT_EQ(t.LeeEntero(), c.value) << c.text;
    EXPECT_EQ(t.Pos(), c.pos) << c.text;
  }
  MemText t("-42,7");
  t.LeeLong();
  // LeeLong stops on the comma, so the separator has to be skipped before the next field.
  t.SaltaSeparacionCampos();
  EXPECT_EQ(t.LeeDWord(), 7);
}

TEST(Tokenizer, LeeHexaNeedsPrefixAndUpperCase) {
  // -1 means no number. Without the prefix the cursor stays put, but a prefix with no digit after
  // it is consumed. Nine digits push the first one out of 32 bits, leaving 0x23456789.
  const IntCase cases[] = {
      {"0x1F", 31, 4},     {"0x1f", 1, 3}, {"12", -1, 0},
      {"0x", -1, 2},       {"0xg", -1, 2}, {"0x123456789", 0x23456789, 11},
  };
  for (const IntCase& c : cases) {
    MemText t(c.text);
    EXPECT_EQ(t.LeeHexa(), c.value) << c.text;
    EXPECT_EQ(t.Pos(), c.pos) << c.text;
  }
  MemText lower("0x1f");
  lower.LeeHexa();
  EXPECT_EQ(lower.NextChar(), 'f');
}

TEST(Tokenizer, LeePositivoChoosesHexOrDecimal) {
  MemText hex("0x10"), dec("16");
  EXPECT_EQ(hex.LeePositivo(), 16);
  EXPECT_EQ(dec.LeePositivo(), 16);
}

TEST(Tokenizer, LeeRealInFloatSteps) {
  struct Case {
    const char* text;
    float value;
  };
  const Case cases[] = {{"-1.25", -1.25f}, {".5", 0.5f}, {"", 0.0f}, {"3.", 3.0f}, {"12x", 12.0f}};
  for (const Case& c : cases) {
    MemText t(c.text);
    EXPECT_EQ(t.LeeReal(), c.value) << c.text;
  }
}

TEST(Tokenizer, StringsStopAtTheirClass) {
  MemText t("A\xF1o 2000~x");
  // With true the string ends at a blank; with false blanks belong to it and the tilde ends it.
  EXPECT_EQ(Owned(t.LeeCadena(true)), "A\xF1o");
  EXPECT_EQ(Owned(t.LeeCadena(false)), " 2000");
  EXPECT_EQ(t.LeeCaracter(), '~');
  MemText w("abc9_x");
  EXPECT_EQ(Owned(w.LeePalabra()), "abc9");
  EXPECT_EQ(w.NextChar(), '_');
}

TEST(Tokenizer, LinesEndAtCarriageReturn) {
  MemText t("first\r\n  \r\nsecond\r");
  EXPECT_EQ(Owned(t.LeeLinea()), "first");
  t.SaltaBlancosYLineas();
  EXPECT_EQ(Owned(t.LeeLinea()), "second");
  EXPECT_EQ(t.NextChar(), 0);
  // The text is 7 + 4 + 7 = 18 characters long. A line read steps over the return and the line
  // feed, and here the line feed is absent.
  EXPECT_EQ(t.Pos(), 18); // the two steps past the last return stop at the end

  std::string longLine(300, 'x');
  MemText l(longLine + "\r\nnext");
  // Only 255 characters are kept, but the rest of the line is consumed too, so the next read
  // starts on the next line.
  EXPECT_EQ(Owned(l.LeeLinea()), std::string(255, 'x'));
  EXPECT_EQ(Owned(l.LeeLinea()), "next");

  MemText s("skip me\r\nkept");
  s.SaltaLinea();
  EXPECT_EQ(Owned(s.LeePalabra()), "kept");
}

TEST(Tokenizer, TragaCadenaConsumesOnlyAWholeMatch) {
  MemText t("abd");
  EXPECT_FALSE(t.TragaCadena("abc"));
  EXPECT_EQ(t.Pos(), 0);
  EXPECT_FALSE(t.ChequeaCadena("abdx")); // longer than what is left
  // Succeeds from offset 0, so neither failed comparison moved the cursor.
  EXPECT_TRUE(t.TragaCadena("ab"));
  EXPECT_EQ(t.NextChar(), 'd');
}

TEST(Tokenizer, BuscaCadenaRestartsInsidePartialMatch) {
  char copied[CPxlTextFile::kMaxText];
  MemText t("aaab!");
  // The match starting at offset 0 fails on the third a. The search must resume at offset 1, not
  // after the characters already compared, to find aab ending at offset 4.
  EXPECT_TRUE(t.BuscaCadena("aab", copied));
  EXPECT_EQ(t.Pos(), 4);
  // The copy includes the matched text, and a failed search copies everything up to the end.
  EXPECT_STREQ(copied, "aaab");
  MemText miss("xxaby");
  EXPECT_FALSE(miss.BuscaCadena("abc", copied));
  EXPECT_STREQ(copied, "xxaby");
  EXPECT_EQ(miss.NextChar(), 0);
}

TEST(Tokenizer, SearchesCopyWhatTheyPass) {
  char copied[CPxlTextFile::kMaxText];
  MemText t("ab, -3.5\x01\x02" "X;q");
  t.AlcanzaNumero(copied);
  EXPECT_STREQ(copied, "ab, ");
  EXPECT_EQ(t.LeeReal(), -3.5f);
  t.AlcanzaCadena(copied);
  EXPECT_STREQ(copied, "\x01\x02");
  EXPECT_TRUE(t.BuscaCaracter(';', nullptr));
  // A character search stops on its target, unlike the string search, which stops after it.
  EXPECT_EQ(t.NextChar(), ';');
  EXPECT_FALSE(t.BuscaCaracter('#', copied));
  EXPECT_STREQ(copied, ";q");

  char tiny[3];
  MemText r("abcdef.5");
  r.AlcanzaReal(tiny, sizeof tiny);
  // Two characters and the terminator fill the buffer; the cursor still advances all the way to
  // the point.
  EXPECT_STREQ(tiny, "ab"); // cut to the buffer
  EXPECT_EQ(r.NextChar(), '.');
}

TEST(Tokenizer, ClassesOfCharacters) {
  EXPECT_TRUE(CPxlTextFile::EsImprimible(' '));
  EXPECT_TRUE(CPxlTextFile::EsImprimible('}'));
  EXPECT_FALSE(CPxlTextFile::EsImprimible('~'));
  EXPECT_TRUE(CPxlTextFile::EsImprimible('\xD1'));
  EXPECT_FALSE(CPxlTextFile::EsImprimible('\xC0'));
  // The same letter counts as printable yet does not belong to a word.
  EXPECT_FALSE(CPxlTextFile::EsCarPalabra('\xF1'));
}

TEST(Tokenizer, ReadersStopAtTheEndOfATruncatedBlock) {
  // The block ends in the middle of each token: nothing reads past it.
  const std::string full = "-12 0x1F 3.5 word\r\n";
  for (size_t cut = 0; cut <= full.size(); ++cut) {
    std::string part = full.substr(0, cut);
    MemText t(part);
    t.LeeEntero();
    t.SaltaBlancos();
    t.LeeHexa();
    t.SaltaSeparacionCampos();
    t.LeeReal();
    t.SaltaBlancos();
    std::free(t.LeePalabra());
    t.SaltaBlancosYLineas();
    std::free(t.LeeLinea());
    t.SaltaLinea();
    // Together the readers consume the whole text at each cut, and one more read returns 0 without
    // moving.
    EXPECT_EQ(t.Pos(), long(cut));
    EXPECT_EQ(t.LeeCaracter(), 0);
    EXPECT_EQ(t.Pos(), long(cut));
  }
}

} // namespace

namespace {

TEST(Tokenizer, OpensThroughTheFileManager) {
  std::string name = "tokenizer_" + std::to_string(getpid()) + ".txt";
  FILE* f = std::fopen(name.c_str(), "wb");
  std::fputs("5\r\n7\r\n", f);
  std::fclose(f);
  // The manager must be running before a file is opened by name, and the inner block destroys the
  // tokenizer before EndFiles.
  CPxlFile::InitFiles();
  {
    CPxlTextFile t(name.c_str());
    EXPECT_EQ(t.LeeLong(), 5);
    t.SaltaLinea();
    EXPECT_EQ(t.LeeLong(), 7);
  }
  CPxlFile::EndFiles();
  std::remove(name.c_str());
}

} // namespace
