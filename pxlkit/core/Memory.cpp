/*
 * Wraps the platform heap for the lists: blocks are allocated, resized and freed here, and a
 * failed request throws CPxlException instead of returning null. ResizeMemFun covers a block's
 * whole life, from a null pointer through growth to release at size 0.
 */
#include "pxlkit/core/Memory.h"

#include "platform/Memory.h"
#include "pxlkit/core/PxlException.h"

void* MemAllocFun(int32_t size)
{
    if (size < 0)
        throw CPxlException("MemAllocFun", kPxlErrorOutOfMemory);
    // A request for 0 bytes still takes one, so success yields a real block to free.
    void* block = plat::HeapAlloc(size == 0 ? 1 : static_cast<size_t>(size));
    if (!block)
        throw CPxlException("MemAllocFun", kPxlErrorOutOfMemory);
    return block;
}

void MemFreeFun(void* block)
{
    plat::HeapFree(block);
}

void ResizeMemFun(void*& block, int32_t size)
{
    if (size == 0) {
        if (block) {
            MemFreeFun(block);
            block = nullptr;
        }
        return;
    }
    if (!block) {
        block = MemAllocFun(size);
        return;
    }
    // A negative size skips the heap call and joins the failure path, which also frees the old
    // block.
    void* grown = size < 0 ? nullptr : plat::HeapReAlloc(block, static_cast<size_t>(size));
    if (!grown) {
        // The caller loses its pointer; free the old block rather than leak it.
        plat::HeapFree(block);
        // Nulled before the throw so that a caller's cleanup cannot free the block twice.
        block = nullptr;
        throw CPxlException("ResizeMemFun", kPxlErrorOutOfMemory);
    }
    block = grown;
}

unsigned long GetTotalPhysMem() { return plat::GlobalMemoryStatus().totalPhys; }
unsigned long GetTotalVirtualMem() { return plat::GlobalMemoryStatus().totalVirtual; }
unsigned long GetFreePhysMem() { return plat::GlobalMemoryStatus().availPhys; }
unsigned long GetFreeVirtualMem() { return plat::GlobalMemoryStatus().availVirtual; }
