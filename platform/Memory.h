#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The process heap and the machine's memory status. Blocks are zero-filled when
// allocated and, for the grown part, when enlarged.
namespace plat {

void* HeapAlloc(size_t size);                 // zero-filled; null on failure
void* HeapReAlloc(void* block, size_t size);  // grown part zero-filled; null on failure (block kept)
void HeapFree(void* block);                   // null is ignored
size_t HeapSize(const void* block);           // the size last asked for

// Blocks larger than this fail to allocate (0: no limit). Lets tests provoke
// an out-of-memory failure without exhausting the machine.
void SetHeapBlockLimit(size_t bytes);

namespace heap_detail {
// In front of every block: the size asked for (growth zeroes the bytes past
// it) and the room the block has.
struct alignas(16) Header {
    size_t size;
    size_t capacity;
};
extern std::atomic<size_t> gBlockLimit;
// A shrink keeps the block unless it would leave most of a large one idle.
inline constexpr size_t kKeepBelow = 4096;
} // namespace heap_detail

// HeapReAlloc's answer when the new size fits the block's room: true with the
// block resized in place (grown part zero-filled); false, block untouched,
// when HeapReAlloc has to move or refuse it. Lists resize inline through it.
inline bool HeapResizeInPlace(void* block, size_t size)
{
    auto* h = static_cast<heap_detail::Header*>(block) - 1;
    const size_t capacity = h->capacity;
    if (size > capacity || (size < capacity / 4 && capacity > heap_detail::kKeepBelow))
        return false;
    const size_t limit = heap_detail::gBlockLimit.load(std::memory_order_relaxed);
    if (limit != 0 && size > limit)
        return false;
    if (size > h->size)
        std::memset(static_cast<char*>(block) + h->size, 0, size - h->size);
    h->size = size;
    return true;
}

// The four figures of the platform's global memory status, in bytes, each
// capped at 0xFFFFFFFF as the 32-bit status fields were.
struct MemoryStatus {
    uint32_t totalPhys;
    uint32_t availPhys;
    uint32_t totalVirtual;
    uint32_t availVirtual;
};

MemoryStatus GlobalMemoryStatus();
// Tests fix the figures; null returns to the machine's own.
void SetMemoryStatusOverride(const MemoryStatus* status);

} // namespace plat
