/*
 * Checks the text writer by the bytes it leaves on disk and by its return values. WriteAndRead
 * opens a writer, runs the given body on it, closes it and returns the file's contents, removing
 * the file afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "pxlkit/core/TextWriter.h"

namespace {

std::string WriteAndRead(void (*body)(CPxlTextFileWrite&)) {
  std::string name = "textwriter_" + std::to_string(getpid()) + ".txt";
  {
    CPxlTextFileWrite w;
    EXPECT_TRUE(w.OpenEx(name.c_str(), 32));
    body(w);
    w.Close();
  }
  std::string out;
  FILE* f = std::fopen(name.c_str(), "rb");
  for (int c; f && (c = std::fgetc(f)) != EOF;) out += char(c);
  if (f) std::fclose(f);
  std::remove(name.c_str());
  return out;
}

TEST(TextWriter, WriteHexaGivesEightUpperCaseDigits) {
  EXPECT_EQ(WriteAndRead([](CPxlTextFileWrite& w) {
              EXPECT_TRUE(w.WriteHexa(255));
              EXPECT_TRUE(w.WriteHexa(0xDEADBEEF));
            }),
            "0x000000FF0xDEADBEEF");
}

TEST(TextWriter, PrintfCutsAt255Characters) {
  std::string text = WriteAndRead([](CPxlTextFileWrite& w) {
    EXPECT_TRUE(w.printf("%d-%s\r\n", -7, "x"));
    EXPECT_TRUE(w.printf("%s", ""));
    EXPECT_TRUE(w.printf("%s", std::string(300, 'y').c_str()));
  });
  std::string expected = "-7-x\r\n";
  // The limit applies to each call, so the earlier output does not shorten this one.
  expected.append(255, 'y');
  EXPECT_EQ(text, expected);
}

TEST(TextWriter, ClosedWriterReportsFailure) {
  CPxlTextFileWrite w;
  EXPECT_FALSE(w.WriteHexa(1));
  EXPECT_FALSE(w.printf("a"));
  // Nothing has to be written for an empty result, so it succeeds even on a closed writer.
  EXPECT_TRUE(w.printf("%s", ""));
}

} // namespace
