#pragma once
#include <cstdint>
#include <vector>

#include "manager/database/LoadResult.h"
#include "pxlkit/core/Lista.h"

class CPlayer;
class CPxlSurface;

constexpr uint32_t kFirstGeneratedPlayerId = 40000;
constexpr uint32_t kUnusedPlayerSlot = 0xFFFFFFFF;

struct CPlayerSlot {
    uint32_t id;
    CPlayer* player;
};

// Owns every player of a career; 256 id-sorted buckets by the low byte of the id.
class CPlayerTable {
public:
    static constexpr int kBuckets = 256;

    CLista<CPlayerSlot> buckets[kBuckets];
    uint32_t nextId = kFirstGeneratedPlayerId;

    CPlayerTable() = default;
    // A table that is not the career's own (a saved game read aside): freeing
    // it leaves the statistics store alone.
    struct Detached {};
    explicit CPlayerTable(Detached) : m_detached(true) {}
    ~CPlayerTable();
    CPlayerTable(const CPlayerTable&) = delete;
    CPlayerTable& operator=(const CPlayerTable&) = delete;

    // Fails when the archive cannot be opened or any record was skipped; the
    // records read stay in the table all the same.
    CLoadResult Load();
    void Free();
    // The noted position inline; a search when the note does not hold.
    CPlayer* FindById(uint32_t id) const
    {
        const CLista<CPlayerSlot>& bucket = buckets[id & 255];
        if (id < m_at.size()) {
            const int noted = m_at[id];
            if (noted < bucket.count && bucket.items[noted].id == id)
                return bucket.items[noted].player;
        }
        return SearchById(id);
    }
    uint16_t GetTeamId(uint32_t id) const;
    uint32_t GetCount() const;
    void CollectAll(CLista<CPlayer*>& list) const;
    void CollectBestOfCountry(uint8_t nationality, CLista<CPlayer*>& list, uint32_t n) const;
    CPlayerSlot* Add(CPlayer* player);
    void ResizeBucket(int bucket, int n);
    // Notes where each id of the buckets stands. A note is checked against
    // its slot before it is trusted: code that edits the buckets without
    // calling these costs a search, never a wrong answer.
    void IndexBucket(int bucket);
    void IndexAll();
    // Exchanges the players with another table; each keeps whether it is detached.
    void Swap(CPlayerTable& other);

private:
    CPlayer* SearchById(uint32_t id) const;
    static constexpr uint32_t kLargestIndexedId = 1u << 20; // above: the search alone
    std::vector<uint16_t> m_at;                              // by id: position in its bucket
    bool m_detached = false;
};

extern CPlayerTable gPlayerTable;

// The player's mini photo as a new surface the caller owns; null when the
// player has none (generated players never do).
CPxlSurface* LoadPlayerPhoto(uint32_t id);
