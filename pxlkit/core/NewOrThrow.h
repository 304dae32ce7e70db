#pragma once
#include <new>

#include "pxlkit/core/PxlException.h"

// A new object made with its default constructor; running out of memory
// throws the library's out-of-memory exception instead of a bad_alloc.
template <class T>
T* NewOrThrow()
{
    T* object = new (std::nothrow) T;
    if (!object)
        throw CPxlException("", kPxlErrorOutOfMemory);
    return object;
}
