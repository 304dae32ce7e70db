#pragma once
#include <cstdint>
#include <cstdio>

// A small RIFF chunk reader and writer: open by a system name, descend into
// chunks (searching for an id, or for a "RIFF" chunk of a form type), create
// chunks and ascend out of them, writing the final size of a created chunk and
// padding an odd one to an even length.
//
// Chunk sizes come from the file: a chunk that reaches past its parent or past
// the end of the file is never descended into.
namespace plat {

constexpr uint32_t RiffId(char a, char b, char c, char d)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) | static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}

constexpr uint32_t kRiffIdRiff = RiffId('R', 'I', 'F', 'F');

struct RiffChunk {
    uint32_t id = 0;
    uint32_t size = 0;       // bytes of data after the size field (the form type included)
    uint32_t formType = 0;   // "RIFF" chunks only
    int64_t dataOffset = 0;  // file position of the first byte after the size field
    bool created = false;    // made by CreateChunk: Ascend writes its size
};

enum class RiffMode {
    Read,   // an existing file, read only
    Write,  // an existing file, written in place
    Create, // a new file, or an existing one emptied
};

enum class RiffKind {
    Chunk, // any chunk, matched by its id
    Riff,  // a "RIFF" chunk, matched by its form type
};

class RiffFile {
public:
    RiffFile() = default;
    ~RiffFile() { Close(); }
    RiffFile(const RiffFile&) = delete;
    RiffFile& operator=(const RiffFile&) = delete;

    bool Open(const char* name, RiffMode mode);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    bool Seek(int64_t position);
    int64_t Tell() const;
    // All n bytes or false.
    bool Read(void* data, size_t n);
    bool Write(const void* data, size_t n);

    // Looks from the current position for the chunk named in ck (id, or form
    // type for kind Riff), skipping other chunks, up to the end of the parent
    // (of the file without one). On success ck is filled and the position is
    // at the chunk's data (after the form type of a "RIFF" chunk).
    bool Descend(RiffChunk& ck, const RiffChunk* parent, RiffKind kind);
    // Leaves the chunk: a created chunk gets its size from the current
    // position and a pad byte when that is odd; the position moves to the
    // chunk's end (after the pad byte).
    bool Ascend(RiffChunk& ck);
    // Writes a chunk header (and the form type for kind Riff) at the current
    // position with a size of 0, to be completed by Ascend.
    bool CreateChunk(RiffChunk& ck, RiffKind kind);

private:
    bool ReadU32(uint32_t& v);
    bool WriteU32(uint32_t v);

    FILE* file_ = nullptr;
    int64_t fileSize_ = 0; // at opening for reading: the limit of every chunk
    bool reading_ = false;
};

} // namespace plat
