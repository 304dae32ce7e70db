#pragma once
#include <cstdint>

#include "pxlkit/core/Str.h"

class Tmx_FileManager;
struct Tmx_MemHandle;

// The library's read-only file: a whole file lent by the thread's file manager
// (disk or pack) with a cursor. Also the set-up of the calling thread's manager.
class CPxlFile {
public:
    CPxlFile() = default;
    explicit CPxlFile(const char* name) { Open(name); }
    CPxlFile(const char* name, uint32_t offset, uint32_t maximum) { Open(name, offset, maximum); }
    ~CPxlFile() { Close(); }
    // Two owners of one lent block would give it back twice.
    CPxlFile(const CPxlFile&) = delete;
    CPxlFile& operator=(const CPxlFile&) = delete;

    static void InitFiles();
    static void EndFiles();
    static void ClosePermanentFiles();

    // Throws CPxlException -65535 with the name when the file is found nowhere.
    bool Open(const char* name);
    bool Open(const char* name, uint32_t offset, uint32_t maximum);
    void Close();
    void CloseNot();

    bool Move(int32_t offset);
    bool MoveRel(int32_t delta);
    int32_t operator*() const { return LengthAct(); }
    int32_t LengthAct() const { return data ? static_cast<int32_t>(data + length - cursor) : 0; }
    int32_t GetLong();
    int16_t GetShort();
    // Copies n bytes (zeros for what lies past the end); true while the cursor stays in the block.
    bool Read(void* buffer, int32_t n);
    bool IsEOF() const { return cursor >= data + length; }
    CStr<256> FilePath() const;

    Tmx_MemHandle* handle = nullptr;
    const uint8_t* data = nullptr;
    const uint8_t* cursor = nullptr;
    int32_t length = 0;
    CStr<256> name;

private:
    void Take(void* out, int32_t n);
};

// fopen-style access over a CPxlFile.
class tfichero {
public:
    bool streamfopen(const char* name, const char* mode);
    uint32_t streamfread(void* buffer, uint32_t size, uint32_t count);
    int streamfseek(int32_t offset, int origin);
    int32_t streamftell() const { return file.LengthAct(); }
    int streamclose();

    CPxlFile file;
    uint32_t word = 0;
};

Tmx_FileManager* Pxl_Tmx_FileManager();
void PxlSetAltPath(const char* path);
const char* PxlAltPath();
int PxlExistsFile(const char* name);
int PxlExistsDir(const char* path);
