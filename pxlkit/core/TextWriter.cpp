/*
 * Formats text and numbers into small stack buffers and passes them to the inherited Write,
 * reporting success by comparing byte counts.
 */
#include "pxlkit/core/TextWriter.h"

#include <cstdarg>
#include <cstdio>

bool CPxlTextFileWrite::printf(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (n < 0) return false;
  // vsnprintf returns the uncut length, so a 300-character result is brought down to the 255
  // stored.
  size_t len = n < int(sizeof text) ? size_t(n) : sizeof text - 1;
  return len == 0 || Write(text, len) == len;
}

bool CPxlTextFileWrite::WriteHexa(uint32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  char digits[8];
  for (int i = 7; i >= 0; --i, value >>= 4) digits[i] = kDigits[value & 15];
  bool prefix = Write("0x", 2) == 2;
  bool number = Write(digits, 8) == 8;
  return prefix && number;
}
