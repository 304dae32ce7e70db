#pragma once
#include <memory>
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

// A new object that the caller's scope owns: it is freed on every way out of
// that scope, a throw included. A window made for one modal run is held so,
// because the run may end by an exception (the main window destroyed, the
// program asked to quit) as well as by an answer:
//     auto dialog = NewOwned<CSomeDialog>();
//     if (dialog->Create(this, ...))
//         dialog->RunModal(0);
template <class T, class... Args>
std::unique_ptr<T> NewOwned(Args&&... args)
{
    return std::unique_ptr<T>(NewOrThrow<T>(std::forward<Args>(args)...));
}
