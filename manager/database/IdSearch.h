#pragma once
#include <cstdint>

// The one binary search of every id-sorted table. Answers the position where
// the id stands or would be inserted; callers test that position themselves,
// which keeps insertion and lookup on the same rule.
template <class Item, class IdOf>
int IdSearchPosition(const Item* items, int count, uint32_t id, IdOf idOf)
{
    int low = 0;
    int high = count - 1;
    int middle = count / 2;
    while (low <= high) {
        const uint32_t here = idOf(items[middle]);
        if (here == id)
            break;
        if (here < id)
            low = middle + 1;
        else
            high = middle - 1;
        middle = (low + high + 1) / 2;
    }
    return middle;
}

// Index of the item with that id, or -1.
template <class Item, class IdOf>
int IdSearchIndex(const Item* items, int count, uint32_t id, IdOf idOf)
{
    const int at = IdSearchPosition(items, count, id, idOf);
    if (at < count && idOf(items[at]) == id)
        return at;
    return -1;
}

// Address of the item with that id, or null.
template <class Item, class IdOf>
Item* IdSearchFind(Item* items, int count, uint32_t id, IdOf idOf)
{
    const int at = IdSearchIndex(items, count, id, idOf);
    return at < 0 ? nullptr : items + at;
}
