#pragma once
#include <cstdint>

#include "platform/Memory.h"

// The allocator behind every list of the system. Blocks come zero-filled and
// grown parts are zero-filled; failures throw CPxlException -65534.
void* MemAllocFun(int32_t size);
void MemFreeFun(void* block);
void ResizeMemFun(void*& block, int32_t size);

// Typed form, so that a T* can be resized in place without casts. The
// common cases go straight to their end: a new block, a freed one, a size
// that fits the block's room.
template <class T>
void ResizeMemFun(T*& block, int32_t size)
{
    void* p = const_cast<void*>(static_cast<const void*>(block));
    if (!p) {
        if (size != 0)
            block = static_cast<T*>(MemAllocFun(size));
        return;
    }
    if (size == 0) {
        MemFreeFun(p);
        block = nullptr;
        return;
    }
    if (size > 0 && plat::HeapResizeInPlace(p, static_cast<size_t>(size)))
        return;
    try {
        ResizeMemFun(p, size);
    } catch (...) {
        block = nullptr;
        throw;
    }
    block = static_cast<T*>(p);
}

unsigned long GetTotalPhysMem();
unsigned long GetTotalVirtualMem();
unsigned long GetFreePhysMem();
unsigned long GetFreeVirtualMem();
