#pragma once
#include <utility>

// The English leagues' ordering of small lists (alphabetical team lists,
// matchdays, scorer tallies): an entry that belongs strictly before its
// predecessor is moved to the place a binary search finds among the entries
// before it; an entry that compares equal to the one searched lands in front
// of it. compare(a, b) is negative when a belongs before b, 0 when neither
// does, positive otherwise.
template <typename T, typename Compare> void BinaryInsertionSort(T* items, int count, Compare compare)
{
    for (int i = 1; i < count; ++i) {
        if (compare(items[i], items[i - 1]) >= 0)
            continue;
        int lo = 0;
        int hi = i - 1;
        int mid = (lo + hi + 1) / 2;
        while (lo <= hi) {
            const int c = compare(items[mid], items[i]);
            if (c == 0)
                break;
            if (c < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
            mid = (lo + hi + 1) / 2;
        }
        T moving = std::move(items[i]);
        for (int k = i; k > mid; --k)
            items[k] = std::move(items[k - 1]);
        items[mid] = std::move(moving);
    }
}
