#pragma once
#include <cstdint>
#include <string>

// Text services of the platform for Windows-1252 bytes: case mapping, the
// collation used by string comparisons, and the scaled multiply-divide.
namespace plat {

unsigned char CharUpper(unsigned char c);
unsigned char CharLower(unsigned char c);
void CharUpperText(char* text);   // in place, up to the terminator
void CharLowerText(char* text);

// Case-sensitive, deterministic collation: letters in alphabetical order with
// accented forms beside their base letter, lower case before upper case.
// Returns <0, 0 or >0.
int CompareText(const char* a, const char* b);

// a * b / c with a 64-bit intermediate, rounded half away from zero;
// -1 when c is 0 or the result does not fit 32 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// The text as UTF-8, for a host's terminal or files (no byte is dropped).
std::string Utf8FromWindows1252(const char* text);

} // namespace plat
