#pragma once
#include <vector>

// A binary insertion sort through two tests on the items' addresses: an item
// that does not come before its left neighbour stays; another one goes to
// the place a binary search over the sorted part finds, or beside an item it
// equals. The tests see the caller's items, which do not move until the end.
template <class T>
void SortByCallbacks(T* items, int count, bool (*before)(const T*, const T*), bool (*equal)(const T*, const T*))
{
    if (count <= 1)
        return;
    std::vector<const T*> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<size_t>(i)] = &items[i];
    for (int k = 1; k < count; ++k) {
        const T* item = order[static_cast<size_t>(k)];
        if (!before(item, order[static_cast<size_t>(k - 1)]))
            continue;
        int lo = 0, hi = k - 1, mid = k / 2;
        while (lo <= hi) {
            if (equal(order[static_cast<size_t>(mid)], item))
                break;
            if (before(order[static_cast<size_t>(mid)], item))
                lo = mid + 1;
            else
                hi = mid - 1;
            mid = (lo + hi + 1) / 2;
        }
        for (int j = k; j > mid; --j)
            order[static_cast<size_t>(j)] = order[static_cast<size_t>(j - 1)];
        order[static_cast<size_t>(mid)] = item;
    }
    std::vector<T> sorted;
    sorted.reserve(static_cast<size_t>(count));
    for (const T* p : order)
        sorted.push_back(*p);
    for (int i = 0; i < count; ++i)
        items[i] = sorted[static_cast<size_t>(i)];
}
