#pragma once
#include <algorithm>
#include <utility>

#include "pxlkit/core/Lista.h"

// Inserts a value at an index of a list, the later items moving up by one.
template <class T>
T& InsertAt(CLista<T>& list, int at, T value)
{
    list.SetSize(list.count + 1);
    std::move_backward(list.items + at, list.items + list.count - 1, list.items + list.count);
    list.items[at] = std::move(value);
    return list.items[at];
}

// Index of the first item whose key is not below the given one.
template <class T, class KeyOf>
int LowerBoundIndex(const CLista<T>& list, uint32_t key, KeyOf keyOf)
{
    return static_cast<int>(std::lower_bound(list.items, list.items + list.count, key,
                                             [&](const T& item, uint32_t k) { return keyOf(item) < k; }) -
                            list.items);
}

// Removes the item at an index, the later items moving down by one.
template <class T>
void RemoveAt(CLista<T>& list, int at)
{
    std::move(list.items + at + 1, list.items + list.count, list.items + at);
    list.SetSize(list.count - 1);
}
