#pragma once
#include <cstring>

#include "pxlkit/core/Lista.h"

// The game's ordering of its short lists: binary insertion. An item that is
// not before its predecessor stays; another moves back to the first probed
// item equal to it, else to the first item it is before. Items already in
// order never move, and equal items keep the order they came in.
template <class T, class Before, class Equal>
void BinaryInsertionSort(CLista<T>& list, Before before, Equal equal)
{
    for (int i = 1; i < list.count; ++i) {
        if (!before(list.items[i], list.items[i - 1]))
            continue;
        int low = 0, high = i - 1, probe = i / 2;
        int place = -1;
        while (low <= high) {
            if (equal(list.items[probe], list.items[i])) {
                place = probe;
                break;
            }
            if (before(list.items[probe], list.items[i]))
                low = probe + 1;
            else
                high = probe - 1;
            probe = (low + high + 1) / 2;
        }
        if (place < 0)
            place = probe;
        if (place == i)
            continue;
        T saved = list.items[i];
        std::memmove(static_cast<void*>(list.items + place + 1), static_cast<const void*>(list.items + place),
                     sizeof(T) * static_cast<size_t>(i - place));
        list.items[place] = saved;
    }
}

// Minute order of the report's lists.
template <class T>
void SortByMinute(CLista<T>& list)
{
    BinaryInsertionSort(
        list, [](const T& a, const T& b) { return a.minute < b.minute; },
        [](const T& a, const T& b) { return a.minute == b.minute; });
}
