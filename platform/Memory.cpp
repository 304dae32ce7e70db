#include "platform/Memory.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace plat {
namespace heap_detail {
std::atomic<size_t> gBlockLimit{0};
} // namespace heap_detail

namespace {

using heap_detail::Header;

std::mutex gStatusMutex;
bool gStatusOverridden = false;
MemoryStatus gStatusOverride{};

bool OverLimit(size_t size)
{
    size_t limit = heap_detail::gBlockLimit.load(std::memory_order_relaxed);
    return (limit != 0 && size > limit) || size > SIZE_MAX - sizeof(Header);
}

Header* HeaderOf(const void* block)
{
    return static_cast<Header*>(const_cast<void*>(block)) - 1;
}

// Small blocks are kept on a per-thread list by room when freed and handed
// out again: lists of the game are emptied and refilled all day long, and a
// kept block costs far less than a trip through malloc and free. Every kept
// block is an ordinary malloc block of its header and room, so any thread or
// the plain free may end it.
constexpr size_t kRooms[] = {16,  32,   48,   64,   96,   128,  192,  256,   384,  512,
                             768, 1024, 1536, 2048, 3072, 4096, 6144, 8192, 12288, 16384};
constexpr int kClasses = int(sizeof kRooms / sizeof kRooms[0]);
constexpr size_t kPooledRoom = 16384;
// At most this many blocks, and about this many bytes, kept per class.
constexpr uint32_t kKeptPerClass = 1024;
constexpr size_t kKeptBytesPerClass = 1 << 20;

struct KeptLimits {
    uint32_t of[kClasses];
    constexpr KeptLimits() : of()
    {
        for (int c = 0; c < kClasses; ++c) {
            const size_t byBytes = kKeptBytesPerClass / kRooms[c];
            of[c] = byBytes < kKeptPerClass ? uint32_t(byBytes) : kKeptPerClass;
        }
    }
};
constexpr KeptLimits kKeptLimit;

// The smallest class whose room holds the size, by sixteenths.
struct ClassTable {
    uint8_t of[kPooledRoom / 16 + 1];
    constexpr ClassTable() : of()
    {
        int c = 0;
        for (size_t i = 0; i <= kPooledRoom / 16; ++i) {
            while (kRooms[c] < i * 16)
                ++c;
            of[i] = uint8_t(c);
        }
    }
};
constexpr ClassTable kClassOf;

int ClassFor(size_t size) { return kClassOf.of[(size + 15) / 16]; }

// Trivially destructible, so that it stays usable while the thread's other
// objects are destroyed; the drain below closes it.
struct Pool {
    void* head[kClasses];
    uint32_t kept[kClasses];
    bool open;
    bool closed;
};
__attribute__((tls_model("initial-exec"))) thread_local Pool tPool;

struct PoolDrain {
    ~PoolDrain()
    {
        Pool& pool = tPool;
        pool.open = false;
        pool.closed = true;
        for (int c = 0; c < kClasses; ++c) {
            while (void* p = pool.head[c]) {
                pool.head[c] = *static_cast<void**>(p);
                std::free(HeaderOf(p));
            }
            pool.kept[c] = 0;
        }
    }
};
// Out of line and local to it, so that only a thread's first use of the
// pool pays the thread-local set-up, not every allocation.
[[gnu::noinline]] void ArmPoolDrain()
{
    static thread_local PoolDrain drain;
    (void)drain;
}

// The thread's pool, or null once the thread is ending.
Pool* ThePool()
{
    Pool& pool = tPool;
    if (pool.open)
        return &pool;
    if (pool.closed)
        return nullptr;
    ArmPoolDrain();   // first use in the thread: the drain runs at its end
    pool.open = true;
    return &pool;
}

// A block with room for the class, its size not yet set.
Header* TakeSmall(int c)
{
    if (Pool* pool = ThePool()) {
        if (void* p = pool->head[c]) {
            pool->head[c] = *static_cast<void**>(p);
            --pool->kept[c];
            return HeaderOf(p);
        }
    }
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + kRooms[c]));
    if (h)
        h->capacity = kRooms[c];
    return h;
}

void Release(Header* h)
{
    const size_t room = h->capacity;
    if (room >= kRooms[0] && room <= kPooledRoom) {
        if (Pool* pool = ThePool()) {
            int c = ClassFor(room);
            if (kRooms[c] != room)
                --c;   // a block between two rooms serves the smaller one
            if (pool->kept[c] < kKeptLimit.of[c]) {
                *reinterpret_cast<void**>(h + 1) = pool->head[c];
                pool->head[c] = h + 1;
                ++pool->kept[c];
                return;
            }
        }
    }
    std::free(h);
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

// A small block gets the room of its size class.
void* HeapAlloc(size_t size)
{
    if (OverLimit(size))
        return nullptr;
    if (size <= kPooledRoom) {
        Header* h = TakeSmall(ClassFor(size));
        if (!h)
            return nullptr;
        std::memset(static_cast<void*>(h + 1), 0, size);
        h->size = size;
        return h + 1;
    }
    // A large block may come cleared.
    auto* h = static_cast<Header*>(std::calloc(1, sizeof(Header) + size));
    if (!h)
        return nullptr;
    h->size = size;
    h->capacity = size;
    return h + 1;
}

// A block that grows takes some room ahead, so that lists growing one item
// at a time do not move at every item.
void* HeapReAlloc(void* block, size_t size)
{
    if (!block)
        return HeapAlloc(size);
    if (OverLimit(size))
        return nullptr;
    if (HeapResizeInPlace(block, size))
        return block;
    Header* old = HeaderOf(block);
    const size_t oldSize = old->size;
    size_t capacity = size;
    if (size > oldSize) {
        const size_t ahead = size / 2;
        if (ahead <= SIZE_MAX - sizeof(Header) - size && !OverLimit(size + ahead))
            capacity = size + ahead;
        if (capacity <= kPooledRoom) {
            // Into a small block of the class: the old one is kept for reuse.
            Header* h = TakeSmall(ClassFor(capacity));
            if (!h)
                return nullptr;
            std::memcpy(static_cast<void*>(h + 1), block, oldSize);
            std::memset(reinterpret_cast<char*>(h + 1) + oldSize, 0, size - oldSize);
            h->size = size;
            Release(old);
            return h + 1;
        }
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
        Release(HeaderOf(block));
}

size_t HeapSize(const void* block)
{
    return block ? HeaderOf(block)->size : 0;
}

void SetHeapBlockLimit(size_t bytes)
{
    heap_detail::gBlockLimit.store(bytes, std::memory_order_relaxed);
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
