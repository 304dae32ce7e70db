/*
 * Builds references to byte ranges of files and loads such a range into memory. Both constructors
 * go through SetPath, and a refused path leaves the offset and length at 0. _Sonvik_ReadSlice
 * turns a reference into a block the caller owns.
 */
#include "sonvik/data/SonvikFile.h"

#include <cstdio>
#include <cstring>
#include <sys/types.h>

#include "platform/FileSystem.h"
#include "sonvik/data/OutOfMemory.h"

CSonvikFile::CSonvikFile(const char* path)
{
    if (!SetPath(path))
        return;
    FILE* f = plat::OpenStream(path, "rb");
    if (!f)
        return;
    if (fseeko(f, 0, SEEK_END) == 0) {
        const off_t size = ftello(f);
        // A file past 2 GB cannot be described: it reads as far as a 32-bit length reaches.
        length_ = size < 0 ? 0 : size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size);
    }
    std::fclose(f);
}

CSonvikFile::CSonvikFile(const char* path, int32_t length, int32_t offset)
{
    if (!SetPath(path))
        return;
    length_ = length;
    offset_ = offset;
}

bool CSonvikFile::SetPath(const char* path)
{
    // 255 characters and the terminator just fill path_.
    if (!path || std::strlen(path) > kMaxPath)
        return false;
    path_ = path;
    return true;
}

bool _Sonvik_ReadSlice(const CSonvikFile& file, std::unique_ptr<uint8_t[]>& out, uint32_t& size)
{
    // Emptied first, so a failure or an exception leaves no block and size 0.
    out.reset();
    size = 0;
    if (file.Name()[0] == 0 || file.Length() <= 0 || file.Offset() < 0)
        return false;
    FILE* f = plat::OpenStream(file.Name(), "rb");
    if (!f)
        return false;
    std::unique_ptr<uint8_t[]> block;
    bool ok = fseeko(f, file.Offset(), SEEK_SET) == 0;
    if (ok) {
        try {
            block = _Sonvik_NewBytes(static_cast<size_t>(file.Length()));
        } catch (...) {
            // Nothing else would close f when the allocation throws.
            std::fclose(f);
            throw;
        }
        // One item of the full length, so fread returns 1 only when the whole slice arrived.
        ok = std::fread(block.get(), static_cast<size_t>(file.Length()), 1, f) == 1;
        // The file is shorter than the slice its directory gives: cut.
        if (!ok)
            plat::NoteDamagedFile(plat::ShownPath(file.Name()).c_str());
    }
    ok = std::fclose(f) == 0 && ok;
    if (!ok)
        return false;
    out = std::move(block);
    size = static_cast<uint32_t>(file.Length());
    return true;
}
