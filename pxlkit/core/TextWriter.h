#pragma once
#include <cstdint>

#include "pxlkit/core/BinaryFile.h"

// Text output through the buffered binary writer.
class CPxlTextFileWrite : public CMvWriteBinaryFile {
public:
  // Formats at most 255 characters; true when the text is empty or all of it was written.
  bool printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // "0x" and eight upper-case hexadecimal digits.
  bool WriteHexa(uint32_t value);
};
