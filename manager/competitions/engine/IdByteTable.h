#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"

class CMvWriteBinaryFile;
class CMvReadBinaryFile;

// Per-team byte marks of a competition, hashed by id so that lookups stay
// short with a few hundred marked clubs.
struct CIdBytePair {
    uint32_t id;
    uint8_t value;
};

class CIdByteTable {
public:
    static constexpr uint32_t kBuckets = 375;

    CIdByteTable() = default;
    ~CIdByteTable() { Clear(); }
    CIdByteTable(const CIdByteTable&) = delete;
    CIdByteTable& operator=(const CIdByteTable&) = delete;

    void Set(uint32_t id, uint8_t value);
    // The caller passes bucket = id % kBuckets.
    bool Get(uint32_t bucket, uint32_t id) const;
    void Clear();

    const CLista<CIdBytePair>& Bucket(uint32_t i) const { return m_buckets[i]; }
    CLista<CIdBytePair>& Bucket(uint32_t i) { return m_buckets[i]; }

private:
    CLista<CIdBytePair> m_buckets[kBuckets];
};
