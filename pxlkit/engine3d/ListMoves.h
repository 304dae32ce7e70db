#pragma once
#include <cstring>
#include <new>

#include "pxlkit/core/Lista.h"

// Inserting into and removing from a CLista of objects without copying them:
// the list already moves its elements bitwise when it grows, so an element
// may change places by its bytes. Copying instead would run the elements'
// copy rules (texture holds, device buffers) for nothing.

// A new default element at position i; answers it.
template <class T>
T& ListInsertAt(CLista<T>& list, int i) {
    list.SetSize(list.count + 1);
    const int last = list.count - 1;
    alignas(T) unsigned char made[sizeof(T)];
    std::memcpy(made, static_cast<void*>(&list.items[last]), sizeof(T));
    std::memmove(static_cast<void*>(&list.items[i + 1]), static_cast<void*>(&list.items[i]),
                 sizeof(T) * static_cast<size_t>(last - i));
    std::memcpy(static_cast<void*>(&list.items[i]), made, sizeof(T));
    return list.items[i];
}

// Destroys element i and closes the gap.
template <class T>
void ListRemoveAt(CLista<T>& list, int i) {
    list.items[i].~T();
    std::memmove(static_cast<void*>(&list.items[i]), static_cast<void*>(&list.items[i + 1]),
                 sizeof(T) * static_cast<size_t>(list.count - 1 - i));
    // The last slot now repeats its neighbour's bytes: an empty element there
    // is what the shrink destroys.
    new (&list.items[list.count - 1]) T();
    list.SetSize(list.count - 1);
}
