#pragma once
#include <cstdint>

// Conversion between the console's OEM code page (850, Western European) and
// Windows-1252. The lower half (0-127) is kept as it is; source and destination
// may be the same buffer.
namespace plat {

void OemToCharBuff(const char* src, char* dst, uint32_t n);
void CharToOemBuff(const char* src, char* dst, uint32_t n);

} // namespace plat
