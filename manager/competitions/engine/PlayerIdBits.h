#pragma once
#include <cstdint>

// A set of player ids by their low byte: a clear bit means the id is not in
// the set; a set one means it may be. Ids whose low bytes all differ are told
// apart by it alone, which spares the match code most of its walks.
class CPlayerIdBits {
public:
    bool MayHold(uint16_t id) const { return (words[(id >> 6) & 3] >> (id & 63)) & 1; }
    void Put(uint16_t id)
    {
        uint64_t& word = words[(id >> 6) & 3];
        const uint64_t bit = uint64_t{1} << (id & 63);
        met |= word & bit;
        word |= bit;
    }
    // True while no id put has met the low byte of one put before.
    bool Distinct() const { return met == 0; }

private:
    uint64_t words[4] = {};
    uint64_t met = 0;
};
