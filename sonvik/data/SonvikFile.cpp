#include "sonvik/data/SonvikFile.h"

#include <cstdio>
#include <cstring>
#include <sys/types.h>

#include "platform/FileSystem.h"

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
    if (!path || std::strlen(path) > kMaxPath)
        return false;
    path_ = path;
    return true;
}
