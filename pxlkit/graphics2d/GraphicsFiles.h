#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The one place where the 2D graphics read and write whole files: pictures,
// palettes and colour-table caches.
namespace gfxfiles {

// The whole named file (disk or pack); throws CPxlException -65535 with the
// name when it cannot be found.
std::vector<uint8_t> Read(const char* name);
// A file found but cut short or not a picture is treated as a missing one:
// it is noted as damaged and the same exception is thrown.
[[noreturn]] void ThrowDamaged(const char* name);
// Non-zero when the name exists on disk or in a pack.
bool Exists(const char* name);
// The name's last four characters upper-cased: the ending that chooses a loader.
std::string Extension(const char* name);
// A C stream on the named disk file, null when it cannot be opened.
FILE* OpenStream(const char* name, const char* mode);

} // namespace gfxfiles
