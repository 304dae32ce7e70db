#pragma once
#include <cstddef>
#include <cstdint>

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
