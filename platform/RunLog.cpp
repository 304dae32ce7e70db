#include "platform/RunLog.h"

#include <cstdio>
#include <mutex>

namespace plat {
namespace {
std::mutex gLock;
FILE* gLog = nullptr;
} // namespace

bool OpenRunLog(const char* path)
{
    std::lock_guard<std::mutex> lock(gLock);
    if (gLog)
        std::fclose(gLog);
    gLog = path && *path ? std::fopen(path, "wb") : nullptr;
    return gLog != nullptr;
}

void CloseRunLog()
{
    std::lock_guard<std::mutex> lock(gLock);
    if (gLog)
        std::fclose(gLog);
    gLog = nullptr;
}

bool RunLogOpen()
{
    std::lock_guard<std::mutex> lock(gLock);
    return gLog != nullptr;
}

void RunLogLine(const std::string& line)
{
    std::lock_guard<std::mutex> lock(gLock);
    if (!gLog)
        return;
    std::fwrite(line.data(), 1, line.size(), gLog);
    std::fputc('\n', gLog);
    std::fflush(gLog);
}

uint32_t Checksum(const void* data, size_t n, uint32_t seed)
{
    uint32_t h = seed;
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 16777619u;
    }
    return h;
}

} // namespace plat
