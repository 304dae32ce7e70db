/*
 * Serves whole files from memory: the calling thread's file manager lends a block, and the reading
 * methods walk a cursor through it until Close gives it back. InitFiles has to run on a thread
 * before Open can succeed there, and EndFiles belongs after the last Close, which returns a block
 * only while the manager exists. The manager is kept per thread, while the alternate path and the
 * record of the CD-ROM search are shared by the whole process.
 */
#include "pxlkit/core/PxlFile.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "platform/FileSystem.h"
#include "pxlkit/core/FileManager.h"
#include "pxlkit/core/PxlException.h"

namespace {

// The file manager of the thread that started the graphics, and its permanent files.
struct ThreadFiles {
    Tmx_FileManager* manager = nullptr;
    std::vector<Tmx_MemHandle*>* permanent = nullptr;
};
thread_local ThreadFiles tFiles;

char gAltPath[256] = "";
bool gCdRomLookedFor = false;

} // namespace

Tmx_FileManager* Pxl_Tmx_FileManager()
{
    return tFiles.manager;
}

void CPxlFile::InitFiles()
{
    try {
        if (!tFiles.manager)
            tFiles.manager = new Tmx_FileManager;
        if (!tFiles.permanent)
            tFiles.permanent = new std::vector<Tmx_MemHandle*>;
    } catch (const std::bad_alloc&) {
        throw CPxlException("", kPxlErrorOutOfMemory);
    }
    // The drive search runs once per process and stops at the first CD-ROM drive. A path already
    // set through PxlSetAltPath is kept.
    if (!gCdRomLookedFor) {
        gCdRomLookedFor = true;
        char root[] = "A:\\";
        for (char c = 'A'; c <= 'Z'; ++c) {
            root[0] = c;
            if (plat::GetDriveType(root) != plat::DriveType::CdRom)
                continue;
            if (!gAltPath[0]) {
                gAltPath[0] = c;
                gAltPath[1] = ':';
                gAltPath[2] = 0;
            }
            break;
        }
    }
    if (gAltPath[0])
        tFiles.manager->SetExtraPath(gAltPath, 1);
}

void CPxlFile::ClosePermanentFiles()
{
    if (!tFiles.permanent || !tFiles.manager)
        return;
    for (Tmx_MemHandle* h : *tFiles.permanent)
        tFiles.manager->FreeFilePtr(h);
    tFiles.permanent->clear();
}

void CPxlFile::EndFiles()
{
    // The permanent blocks have to go back while the manager that lent them still exists.
    ClosePermanentFiles();
    delete tFiles.permanent;
    delete tFiles.manager;
    tFiles.permanent = nullptr;
    tFiles.manager = nullptr;
}

void PxlSetAltPath(const char* path)
{
    std::snprintf(gAltPath, sizeof gAltPath, "%s", path ? path : "");
    if (tFiles.manager)
        tFiles.manager->SetExtraPath(gAltPath[0] ? gAltPath : nullptr, 1);
}

const char* PxlAltPath()
{
    return gAltPath;
}

int PxlExistsFile(const char* name)
{
    if (!name || !*name || !tFiles.manager)
        return 0;
    return tFiles.manager->ExistFile(name) ? 1 : 0;
}

int PxlExistsDir(const char* path)
{
    if (!path || !*path)
        return 0;
    return plat::GetFileAttributes(path) != plat::kInvalidAttributes ? 1 : 0;
}

bool CPxlFile::Open(const char* fileName)
{
    // Closing first gives back an earlier block before its handle is overwritten, and leaves the
    // object empty if the lookup throws.
    Close();
    uint32_t size = 0;
    Tmx_MemHandle* lent = tFiles.manager && fileName ? tFiles.manager->GetFilePtrEx(fileName, &size) : nullptr;
    if (!lent)
        throw CPxlException(fileName ? fileName : "", kPxlErrorFileNotFound);
    handle = lent;
    data = cursor = lent->data;
    length = static_cast<int32_t>(size);
    name = fileName;
    return true;
}

bool CPxlFile::Open(const char* fileName, uint32_t, uint32_t maximum)
{
    Open(fileName);
    if (static_cast<uint32_t>(length) > maximum)
        length = static_cast<int32_t>(maximum);
    return true;
}

void CPxlFile::Close()
{
    // CloseNot clears data, so a Close after it drops the handle without giving the block back.
    if (data && handle && tFiles.manager)
        tFiles.manager->FreeFilePtr(handle);
    CloseNot();
    handle = nullptr;
    name.Empty();
}

void CPxlFile::CloseNot()
{
    data = cursor = nullptr;
    length = 0;
}

bool CPxlFile::Move(int32_t offset)
{
    // A target outside 0..length stops at the nearer end and reports false: with length 100,
    // Move(120) leaves the cursor at 100.
    int64_t clamped = std::clamp<int64_t>(offset, 0, length);
    cursor = data + clamped;
    return clamped == offset;
}

bool CPxlFile::MoveRel(int32_t delta)
{
    int64_t target = int64_t(cursor - data) + delta;
    int64_t clamped = std::clamp<int64_t>(target, 0, length);
    cursor = data + clamped;
    return clamped == target;
}

void CPxlFile::Take(void* out, int32_t n)
{
    if (n <= 0)
        return;
    int32_t avail = LengthAct();
    int32_t copy = std::min(n, std::max(avail, 0));
    if (copy)
        std::memcpy(out, cursor, static_cast<size_t>(copy));
    // Zeroing the missing tail keeps GetLong and GetShort from using uninitialised bytes: with two
    // bytes left, GetLong returns them as its low half.
    std::memset(static_cast<uint8_t*>(out) + copy, 0, static_cast<size_t>(n - copy));
    cursor += copy;
}

int32_t CPxlFile::GetLong()
{
    uint8_t b[4];
    Take(b, 4);
    // Little-endian whatever the host: 78 56 34 12 gives 0x12345678. The top byte is shifted as
    // unsigned because 0x80 and above would not fit a signed int.
    return static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t(b[3]) << 24));
}

int16_t CPxlFile::GetShort()
{
    uint8_t b[2];
    Take(b, 2);
    return static_cast<int16_t>(b[0] | (b[1] << 8));
}

bool CPxlFile::Read(void* buffer, int32_t n)
{
    // Has to be measured before Take advances the cursor and so changes LengthAct.
    bool fits = n <= LengthAct();
    Take(buffer, n);
    return fits && data;
}

CStr<256> CPxlFile::FilePath() const
{
    CStr<256> path;
    path = name;
    // The last backslash is kept: "data\img\a.bin" gives "data\img\", and a name without one gives
    // an empty path.
    int cut = path.FindCharPosBW('\\');
    if (cut < 0)
        path.Empty();
    else
        path[cut + 1] = 0;
    return path;
}

bool tfichero::streamfopen(const char* name, const char*)
{
    return file.Open(name);
}

uint32_t tfichero::streamfread(void* buffer, uint32_t size, uint32_t count)
{
    // The product is formed in 64 bits so that it cannot wrap before the limit test. The result
    // counts bytes, not items, and is 0 on a short read even though the available bytes were
    // copied.
    uint64_t total = uint64_t(size) * count;
    if (total > 0x7FFFFFFF)
        return 0;
    return file.Read(buffer, static_cast<int32_t>(total)) ? static_cast<uint32_t>(total) : 0;
}

int tfichero::streamfseek(int32_t offset, int origin)
{
    return (origin == 1 ? file.MoveRel(offset) : file.Move(offset)) ? 1 : 0;
}

int tfichero::streamclose()
{
    file.Close();
    return 0;
}
