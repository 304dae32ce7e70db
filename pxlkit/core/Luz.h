#pragma once
#include <cstdint>

// A light as handed through the draw context to the rendering device; the
// device gives the words their meaning.
struct TLuz {
  uint32_t words[15];

  // Clears the three vectors and the four words after them (words 1 to 13);
  // the first and last words keep what they held.
  TLuz() {
    for (int i = 1; i < 14; ++i) words[i] = 0;
  }
  TLuz(const TLuz&) = default;
  TLuz& operator=(const TLuz&) = default;
};
