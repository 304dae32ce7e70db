#include "platform/RunLog.h"

#include <cstdio>
#include <cstring>
#include <mutex>

namespace plat {
namespace {
std::mutex gLogLock;
FILE* gLog = nullptr;
std::string gWatch;
bool gWatchMet = false;
} // namespace

bool OpenRunLog(const char* path)
{
    std::lock_guard<std::mutex> lock(gLogLock);
    if (gLog)
        std::fclose(gLog);
    gLog = path && *path ? std::fopen(path, "wb") : nullptr;
    return gLog != nullptr;
}

void CloseRunLog()
{
    std::lock_guard<std::mutex> lock(gLogLock);
    if (gLog)
        std::fclose(gLog);
    gLog = nullptr;
}

bool RunLogOpen()
{
    std::lock_guard<std::mutex> lock(gLogLock);
    return gLog != nullptr;
}

void RunLogLine(const std::string& line)
{
    std::lock_guard<std::mutex> lock(gLogLock);
    if (!gWatch.empty() && line.compare(0, gWatch.size(), gWatch) == 0)
        gWatchMet = true;
    if (!gLog)
        return;
    std::fwrite(line.data(), 1, line.size(), gLog);
    std::fputc('\n', gLog);
    std::fflush(gLog);
}

void WatchRunLog(const std::string& prefix)
{
    std::lock_guard<std::mutex> lock(gLogLock);
    gWatch = prefix;
    gWatchMet = false;
}

bool RunLogWatchMet()
{
    std::lock_guard<std::mutex> lock(gLogLock);
    return gWatchMet;
}

uint32_t Checksum(const void* data, size_t n, uint32_t seed)
{
    // Every presented frame of a logged run passes here: four lanes of eight
    // bytes a step keep the multiplier busy. The shift after each multiply
    // carries the high bits into the low half, which the multiply alone
    // never does.
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
    const auto step = [](uint64_t h, uint64_t word) {
        h = (h ^ word) * kMultiplier;
        return h ^ (h >> 32);
    };
    const auto* p = static_cast<const uint8_t*>(data);
    uint64_t lane[4] = {seed, seed + 1, seed + 2, seed + 3};
    size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        uint64_t words[4];
        std::memcpy(words, p + i, sizeof words);
        for (int k = 0; k < 4; ++k)
            lane[k] = step(lane[k], words[k]);
    }
    // Each lane is mixed before the next joins, so equal changes in two
    // lanes never cancel.
    uint64_t h = seed;
    for (uint64_t v : lane)
        h = step(h, v);
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, sizeof word);
        h = step(h, word);
    }
    for (; i < n; ++i)
        h = step(h, p[i]);
    // A final mix so that every state bit reaches the 32 kept.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDu;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53u;
    h ^= h >> 33;
    return static_cast<uint32_t>(h);
}

} // namespace plat
