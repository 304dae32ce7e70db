#pragma once
#include <new>
#include <utility>

#include "pxlkit/core/PxlException.h"

// A new object; running out of memory throws the library's out-of-memory
// exception instead of a bad_alloc.
template <class T, class... Args>
T* NewOrThrow(Args&&... args)
{
    T* object = new (std::nothrow) T(std::forward<Args>(args)...);
    if (!object)
        throw CPxlException("", kPxlErrorOutOfMemory);
    return object;
}
