#include "platform/RunLog.h"

#include <cstdio>
#include <cstring>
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
    // Eight bytes a step: every presented frame of a logged run passes here.
    // The shift after each multiply carries the high bits into the low half,
    // which the multiply alone never does.
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
    uint64_t h = seed;
    const auto* p = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, sizeof word);
        h = (h ^ word) * kMultiplier;
        h ^= h >> 32;
    }
    for (; i < n; ++i) {
        h = (h ^ p[i]) * kMultiplier;
        h ^= h >> 32;
    }
    // A final mix so that every state bit reaches the 32 kept.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDu;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53u;
    h ^= h >> 33;
    return static_cast<uint32_t>(h);
}

} // namespace plat
