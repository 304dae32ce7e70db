#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "pxlkit/core/Locks.h"

class Tmx_FileManager;
struct Tmx_MemHandle;

// Reader flags.
enum : uint32_t {
    kMvOpen = 0x1,
    kMvDefaultRead = 16,        // what Open passes
    kMvDefaultWrite = 32,       // what the writer's Open passes
    kMvTemporary = 0x100,
    kMvAppend = 0x40,
    kMvReadAccess = 0x10,
    kMvPacked = 0x1000,         // reader: test for MVZ whatever the name / holds an inflated copy; writer: pack on close
    kMvSmallBuffer = 0x200,
    kMvUnbuffered = 0x800,
    kMvOverrun = 0x80000000u,   // reader: a read ran past the end of the block
};

// A whole data file as one block of memory with a cursor: mapped from disk,
// lent by the thread's file manager (packs), or a caller's block. Files in the
// MVZ format are inflated on opening.
//
// Reads never touch bytes beyond the block: the missing bytes read as 0, the
// cursor stops one past the end and the overrun is remembered, so Error and
// any "cursor past the end" test reject a truncated record.
class CMvReadBinaryFile {
public:
    CMvReadBinaryFile();
    explicit CMvReadBinaryFile(Tmx_FileManager* manager);
    explicit CMvReadBinaryFile(const char* name);
    CMvReadBinaryFile(const void* data, uint32_t length);
    ~CMvReadBinaryFile();
    CMvReadBinaryFile(const CMvReadBinaryFile&) = delete;
    CMvReadBinaryFile& operator=(const CMvReadBinaryFile&) = delete;

    bool OpenEx(const char* name, uint32_t flags);
    bool Open(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool OpenMemory(const void* data, uint32_t length);
    void Close();
    void Clear();

    bool FicheroAbierto() const { return flags & kMvOpen; }
    bool Error() const { return !start || cursor > start + size || (flags & kMvOverrun); }
    bool EndOfFile() const { return !start || cursor >= start + size; }

    uint8_t ReadByte();
    uint16_t ReadWORD();
    uint32_t ReadDWORD();
    uint32_t Read(void* buffer, uint32_t n);
    uint32_t Read(int32_t* value, uint32_t n);
    uint32_t Read(uint32_t* value, uint32_t n) { return Read(reinterpret_cast<int32_t*>(value), n); }
    uint32_t Read(int16_t* value, uint32_t n);
    uint32_t Read(uint16_t* value, uint32_t n) { return Read(reinterpret_cast<int16_t*>(value), n); }
    uint32_t Read(float* value);
    uint32_t Read(double* value);
    char* ReadString(char* buffer, uint32_t n);

    // String fields into a buffer of `capacity` bytes; a longer text is cut
    // (the cursor still passes the whole field). Answer the field's length + 1.
    uint32_t Decode(char* buffer, uint32_t capacity);
    uint32_t DecodeShort(char* buffer, uint32_t capacity);
    uint32_t DecodeEx(char* buffer, uint32_t capacity);
    template <size_t N>
    uint32_t Decode(char (&buffer)[N]) { return Decode(buffer, N); }
    template <size_t N>
    uint32_t DecodeShort(char (&buffer)[N]) { return DecodeShort(buffer, N); }
    template <size_t N>
    uint32_t DecodeEx(char (&buffer)[N]) { return DecodeEx(buffer, N); }
    uint32_t SaltaDecode();
    uint32_t SaltaDecodeShort();

    uint32_t Tell() const { return static_cast<uint32_t>(cursor - start); }
    bool Seek(uint32_t offset);
    bool SeekCur(int32_t delta);
    bool SeekToBegin() { return Seek(0); }
    bool SeekToEnd() { return Seek(size); }

    // Fields read directly by the data readers.
    const uint8_t* cursor = nullptr;
    const uint8_t* start = nullptr;
    uint32_t size = 0;
    uint32_t flags = 0;
    Tmx_FileManager* manager = nullptr;   // lent the block; null when the reader owns it
    Tmx_MemHandle* handle = nullptr;      // null for a caller's block

private:
    void Advance(uint64_t n);
    void Take(void* out, uint32_t n);
    uint32_t DecodeField(uint32_t n, char* buffer, uint32_t capacity, bool positional);
    bool Unpack();
    void ReleaseBlock();
    void Reset(Tmx_FileManager* bound);
};

// A reader for several users: the count is raised and lowered under the lock
// and closes nothing by itself; the destructor closes the reader.
class CMvReadBinarySharedFile : public CMvReadBinaryFile {
public:
    using CMvReadBinaryFile::CMvReadBinaryFile;
    void AddRef();
    void Release();

    CMvMutex lock;
    int32_t refs = 0;
};

// A file for writing through a C stream, optionally packed into the MVZ
// format when closed. The stream is open to callers.
class CMvWriteBinaryFile {
public:
    CMvWriteBinaryFile() = default;
    explicit CMvWriteBinaryFile(const char* name);
    ~CMvWriteBinaryFile();
    CMvWriteBinaryFile(const CMvWriteBinaryFile&) = delete;
    CMvWriteBinaryFile& operator=(const CMvWriteBinaryFile&) = delete;

    bool OpenEx(const char* name, uint32_t flags);
    bool Open(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // False when packing or closing failed.
    bool Close();
    void Clear()
    {
        stream = nullptr;
        flags = 0;
        Forget();
    }
    bool FicheroAbierto() const { return flags & kMvOpen; }

    size_t WriteByte(uint8_t v) { return Write(&v, 1); }
    size_t WriteWORD(uint16_t v);
    size_t WriteDWORD(uint32_t v);
    size_t Write(float v) { return Write(&v, 4); }
    size_t Write(double v) { return Write(&v, 8); }
    size_t Write(const void* data, size_t n);
    int WriteString(const char* text);
    uint32_t Encode(const char* text);
    uint32_t EncodeShort(const char* text);
    uint32_t EncodeEx(const char* text);

    uint8_t ReadByte();
    uint16_t ReadWORD();
    uint32_t ReadDWORD();
    size_t Read(void* buffer, size_t n);
    char* ReadString(char* buffer, int n);
    uint32_t Decode(char* buffer, uint32_t capacity);
    uint32_t DecodeShort(char* buffer, uint32_t capacity);
    uint32_t SaltaDecode();
    uint32_t SaltaDecodeShort();

    int Flush() { return stream ? std::fflush(stream) : EOF; }
    // The position the writer has kept, while it knows it for this stream;
    // the stream's own answer otherwise.
    long Tell() const
    {
        if (stream && stream == positionOf && position >= 0)
            return position;
        return stream ? std::ftell(stream) : -1;
    }
    bool Seek(long offset);
    bool SeekCur(long delta);
    bool SeekToEnd()
    {
        Forget();
        return stream && std::fseek(stream, 0, SEEK_END) == 0;
    }
    bool SeekToBegin() { return Seek(0); }
    long LongitudFichero();
    bool Error() const { return !stream || std::ferror(stream); }
    bool EndOfFile() const { return !stream || std::feof(stream); }

    static void SetProgressBarCallback(void (*callback)(float));

    FILE* stream = nullptr;
    uint32_t flags = 0;

private:
    // The writer keeps the file position itself rather than asking the
    // system for it at each Tell(); after anything it cannot follow (a
    // failed or partial transfer, a line read, the end sought) it asks again.
    void Forget()
    {
        position = -1;
        positionOf = nullptr;
    }
    void Advance(size_t done, size_t asked)
    {
        if (done == asked && position >= 0)
            position += static_cast<long>(done);
        else
            Forget();
    }
    long position = -1;
    FILE* positionOf = nullptr;

    bool Pack();
    uint32_t EncodeField(const char* text, uint32_t maxLength, bool shortLength, bool positional);
    uint32_t DecodeStreamField(uint32_t n, char* buffer, uint32_t capacity);
};

class CMvFile {
public:
    // Whether the thread's file manager finds the file, on disk or in a pack.
    static bool ExisteFichero(const char* name);
    // The same for a file that is asked for and may be done without (a
    // picture a screen shows when it is there): an absent one is noted
    // missing (plat::NoteMissingFile), so that the run names it.
    static bool AskedFileExists(const char* name);
    // Unmasks n bytes in place and terminates them; answers n + 1.
    static uint32_t DecodeLine(char* text, uint32_t n);
};

// The MVZ header: "MVZ1", then the unpacked length.
constexpr uint32_t kMvzHeaderSize = 8;
