#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "pxlkit/core/PxlException.h"

// The sound library's one answer to exhausted memory: CPxlException -65534
// with an empty text, whatever the allocation was.
[[noreturn]] inline void _Sonvik_ThrowOutOfMemory()
{
    throw CPxlException("", kPxlErrorOutOfMemory);
}

// Runs an allocating step and turns std::bad_alloc into the library's exception.
template <class F>
decltype(auto) _Sonvik_Alloc(F&& allocate)
{
    try {
        return std::forward<F>(allocate)();
    } catch (const std::bad_alloc&) {
        _Sonvik_ThrowOutOfMemory();
    }
}

// A heap block of n bytes, not cleared.
inline std::unique_ptr<uint8_t[]> _Sonvik_NewBytes(size_t n)
{
    return _Sonvik_Alloc([n] { return std::unique_ptr<uint8_t[]>(new uint8_t[n]); });
}
