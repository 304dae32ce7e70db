#pragma once
#include <cstdint>

#include "pxlkit/core/Str.h"

// Error codes of the library; the game adds its own flow codes (20027, 20030).
constexpr int32_t kPxlErrorGeneral = -65536;
constexpr int32_t kPxlErrorFileNotFound = -65535;   // text: the file name as asked for
constexpr int32_t kPxlErrorOutOfMemory = -65534;
constexpr int32_t kPxlErrorModalDestroyed = -65533; // a window destroyed while running modally

// Thrown by value across every deliverable; copies carry the whole text buffer.
class CPxlException {
public:
    CPxlException(const char* text, int32_t code);

    int32_t code;
    CStr<512> text;
};
