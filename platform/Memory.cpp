#include "platform/Memory.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace plat {
namespace {

// Each block carries its requested size in front so that growth knows which
// bytes are new and must be zeroed, and the room it has: a block that grows
// takes some room ahead, so that lists growing one item at a time do not
// reallocate at every item.
struct alignas(16) Header {
    size_t size;
    size_t capacity;
};

std::atomic<size_t> gBlockLimit{0};

std::mutex gStatusMutex;
bool gStatusOverridden = false;
MemoryStatus gStatusOverride{};

bool OverLimit(size_t size)
{
    size_t limit = gBlockLimit.load(std::memory_order_relaxed);
    return (limit != 0 && size > limit) || size > SIZE_MAX - sizeof(Header);
}

Header* HeaderOf(const void* block)
{
    return static_cast<Header*>(const_cast<void*>(block)) - 1;
}

uint32_t Cap32(unsigned long long v)
{
    return v > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
}

// Reads "Key: value kB" from /proc/meminfo; 0 when absent.
unsigned long long MemInfoBytes(const char* key)
{
    FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f)
        return 0;
    char line[256];
    unsigned long long result = 0;
    size_t keyLen = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, keyLen) == 0 && line[keyLen] == ':') {
            result = std::strtoull(line + keyLen + 1, nullptr, 10) * 1024ull;
            break;
        }
    }
    std::fclose(f);
    return result;
}

} // namespace

void* HeapAlloc(size_t size)
{
    if (OverLimit(size))
        return nullptr;
    // A small block comes from the allocator's quick per-size caches, which
    // calloc passes by, and is cleared here; a large one may come cleared.
    constexpr size_t kSmallBlock = 1024;
    auto* h = static_cast<Header*>(size <= kSmallBlock ? std::malloc(sizeof(Header) + size)
                                                       : std::calloc(1, sizeof(Header) + size));
    if (!h)
        return nullptr;
    if (size <= kSmallBlock)
        std::memset(static_cast<void*>(h + 1), 0, size);
    h->size = size;
    h->capacity = size;
    return h + 1;
}

void* HeapReAlloc(void* block, size_t size)
{
    if (!block)
        return HeapAlloc(size);
    if (OverLimit(size))
        return nullptr;
    Header* old = HeaderOf(block);
    const size_t oldSize = old->size;
    // Within the room, unless a shrink would leave most of a large block idle.
    constexpr size_t kKeepBelow = 4096;
    if (size <= old->capacity && (size >= old->capacity / 4 || old->capacity <= kKeepBelow)) {
        if (size > oldSize)
            std::memset(reinterpret_cast<char*>(block) + oldSize, 0, size - oldSize);
        old->size = size;
        return block;
    }
    size_t capacity = size;
    if (size > oldSize) {
        const size_t ahead = size / 2;
        if (ahead <= SIZE_MAX - sizeof(Header) - size && !OverLimit(size + ahead))
            capacity = size + ahead;
    }
    auto* h = static_cast<Header*>(std::realloc(old, sizeof(Header) + capacity));
    if (!h && capacity > size) {
        capacity = size;
        h = static_cast<Header*>(std::realloc(old, sizeof(Header) + capacity));
    }
    if (!h)
        return nullptr;
    if (size > oldSize)
        std::memset(reinterpret_cast<char*>(h + 1) + oldSize, 0, size - oldSize);
    h->size = size;
    h->capacity = capacity;
    return h + 1;
}

void HeapFree(void* block)
{
    if (block)
        std::free(HeaderOf(block));
}

size_t HeapSize(const void* block)
{
    return block ? HeaderOf(block)->size : 0;
}

void SetHeapBlockLimit(size_t bytes)
{
    gBlockLimit.store(bytes, std::memory_order_relaxed);
}

MemoryStatus GlobalMemoryStatus()
{
    {
        std::lock_guard<std::mutex> lock(gStatusMutex);
        if (gStatusOverridden)
            return gStatusOverride;
    }
    MemoryStatus s{};
    s.totalPhys = Cap32(MemInfoBytes("MemTotal"));
    s.availPhys = Cap32(MemInfoBytes("MemAvailable"));
    // A 64-bit process's address space is far beyond what 32 bits can show.
    s.totalVirtual = 0xFFFFFFFFu;
    s.availVirtual = 0xFFFFFFFFu;
    return s;
}

void SetMemoryStatusOverride(const MemoryStatus* status)
{
    std::lock_guard<std::mutex> lock(gStatusMutex);
    gStatusOverridden = status != nullptr;
    if (status)
        gStatusOverride = *status;
}

} // namespace plat
