#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The PAK file: a header, a directory and the entries' data, little-endian.
// Directory entries: offset, stored size, size, then the name NUL-padded to a
// multiple of 4. The directory ends exactly at the first entry's data.
namespace pak {

constexpr uint32_t kHeaderSize = 16;
constexpr uint32_t kVersion = 256;
constexpr uint32_t kCompressed = 0x10000;
constexpr uint32_t kScrambledData = 0x20000;
constexpr uint32_t kScrambledNames = 0x40000;
constexpr size_t kMaxName = 255;

struct Header {
    uint32_t flags = 0;
    uint32_t count = 0;
};

struct Entry {
    uint32_t offset = 0;
    uint32_t storedSize = 0;
    uint32_t size = 0;
    std::string name;   // unscrambled, without prefix
};

// False for a short block or a wrong magic.
bool ParseHeader(const uint8_t* bytes, size_t n, Header& header);

// Where the directory ends, from the first four bytes after the header:
// false when it cannot hold `count` entries or lies beyond the file.
bool DirectoryEnd(const uint8_t* first4, uint32_t count, uint64_t fileSize, uint32_t& end);

// Parses the directory bytes that follow the header (up to the first entry's
// data). Every entry must lie inside the file, a name must end inside the
// directory, and the sizes must agree with the pack's flags; anything else
// makes the whole directory invalid.
bool ParseDirectory(const uint8_t* dir, size_t n, const Header& header, uint64_t fileSize, std::vector<Entry>& out);

inline uint32_t PaddedNameLength(size_t nameLength) { return static_cast<uint32_t>((nameLength + 1 + 3) & ~size_t(3)); }

// Name scrambling depends on the position and the name's length and never
// produces a NUL; data scrambling is its own inverse.
void ScrambleName(char* name, size_t length);
void UnscrambleName(char* name, size_t length);
constexpr uint8_t kDataKey = 0xA7;
void ScrambleData(uint8_t* data, size_t n, uint8_t key = kDataKey);

} // namespace pak
