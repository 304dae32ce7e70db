/*
 * Stores one byte per id in chained buckets; Set overwrites an existing entry, so an id is never
 * held twice.
 */
#include "manager/competitions/engine/IdByteTable.h"

void CIdByteTable::Set(uint32_t id, uint8_t value)
{
    // Ids 5 and 380 both land in bucket 5, hence the full id comparison below.
    CLista<CIdBytePair>& bucket = m_buckets[id % kBuckets];
    for (int i = 0; i < bucket.count; ++i) {
        if (bucket.items[i].id == id) {
            bucket.items[i].value = value;
            return;
        }
    }
    bucket.Add(CIdBytePair{id, value});
}

bool CIdByteTable::Get(uint32_t bucket, uint32_t id) const
{
    if (bucket >= kBuckets)
        return false;
    const CLista<CIdBytePair>& list = m_buckets[bucket];
    // A stored 0 reads the same as an absent id.
    for (int i = 0; i < list.count; ++i)
        if (list.items[i].id == id)
            return list.items[i].value != 0;
    return false;
}

void CIdByteTable::Clear()
{
    for (CLista<CIdBytePair>& bucket : m_buckets)
        bucket.RemoveAll();
}
