#pragma once
#include <cstdint>
#include <vector>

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

// A direct index from id to position over an id-sorted table whose rows and
// count are public and may be replaced at any time. The owner builds it where
// the table is loaded; it answers only for the table's address and count it
// was built for, and a position only while the row there still holds the id.
// Otherwise the binary search answers, so it never gives another answer.
class CIdIndex {
public:
    template <class Item, class IdOf> Item* Find(Item* items, int count, uint32_t id, IdOf idOf) const
    {
        if (items == m_items && count == m_count && id < m_positions.size()) {
            const int32_t at = m_positions[id];
            if (at >= 0 && at < count && idOf(items[at]) == id)
                return items + at;
        }
        return IdSearchFind(items, count, id, idOf);
    }

    template <class Item, class IdOf> void Build(const Item* items, int count, IdOf idOf)
    {
        Clear();
        for (int i = 0; i < count; ++i) {
            const uint32_t id = idOf(items[i]);
            if (id > kLargestIndexedId)
                continue;
            if (id >= m_positions.size())
                m_positions.resize(size_t(id) + 1, -1);
            if (m_positions[id] < 0)
                m_positions[id] = IdSearchIndex(items, count, id, idOf);
        }
        m_items = items;
        m_count = count;
    }

    void Clear()
    {
        m_items = nullptr;
        m_count = 0;
        m_positions.clear();
    }

private:
    // Ids above this are left to the search: the index stays small.
    static constexpr uint32_t kLargestIndexedId = 1u << 20;

    const void* m_items = nullptr;
    int m_count = 0;
    std::vector<int32_t> m_positions;
};
