#pragma once
#include <algorithm>
#include <type_traits>
#include <vector>

#include "pxlkit/core/Lista.h"

// A fixed copy of some items, taken before the list they come from may change:
// on the stack while they fit, so every club's weekly steps allocate nothing.
template <class T, int N = 64>
class CListSnapshot {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    T* items = nullptr; // the copy is the snapshot's own to reorder
    int count = 0;

    explicit CListSnapshot(const CLista<T>& list) : CListSnapshot(list.items, list.count, [](const T& v) { return v; })
    {
    }
    // The items of a list of another kind, each taken through `take`.
    template <class U, class Take>
    CListSnapshot(const U* from, int n, Take take) : count(n > 0 ? n : 0)
    {
        T* to = local;
        if (count > N) {
            heap.resize(static_cast<size_t>(count));
            to = heap.data();
        }
        std::transform(from, from + count, to, take);
        items = to;
    }
    CListSnapshot(const CListSnapshot&) = delete;
    CListSnapshot& operator=(const CListSnapshot&) = delete;

private:
    T local[N];
    std::vector<T> heap;
};
