#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The repository's file name patterns: printf-like texts that take up to four
// sound indices. Only integer conversions are known (d i u x X o, with flags,
// width, precision and an h or l modifier) and "%%"; anything else, or more
// than four conversions, is not a pattern. The file is outside input, so
// nothing here hands its text to the C library as a format.

bool _Sonvik_IsNamePattern(const char* pattern);

// False when the pattern is not one, or the result has `limit` characters or more.
bool _Sonvik_FormatName(const char* pattern, const uint16_t (&indices)[4], std::string& out, size_t limit);
