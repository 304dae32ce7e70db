#pragma once
#include <algorithm>
#include <cstdint>

#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

class CPlayer;

// One player offered on a market list; free slots hold id 0xFFFFFFFF so they
// sort after every real id.
struct CMarketEntry {
    uint32_t playerId;
    CPlayer* player;
};

constexpr uint32_t kFreeMarketSlot = 0xFFFFFFFF;
constexpr int32_t kMarketListGrowth = 64;
// Computer clubs list no more players once a market list holds this many.
constexpr uint32_t kMarketListRoom = 100;

// Players offered for sale or for loan, sorted by id. Only the player's
// listing setters write here.
class CMarketList {
public:
    CLista<CMarketEntry> entries; // its length is the capacity
    uint32_t used = 0;
    // Counts the players put on: what was read off the list stays good
    // while no one joined it.
    uint32_t additions = 0;

    ~CMarketList() { Clear(); }

    void Add(CPlayer* player);
    void Remove(const CPlayer* player);
    bool Contains(uint32_t playerId) const;
    void Clear();
    // The k-th player (from 0), in list order, whose contract is with the team.
    CPlayer* GetTeamPlayer(uint32_t k, uint32_t teamId) const;
    uint32_t Count() const { return used; }
    CPlayer* GetPlayer(uint32_t index) const { return index < used ? entries.items[index].player : nullptr; }
    // Index of the first player from `from` on that `wanted` accepts, Count()
    // when none: a tight scan for the clubs that look the list through.
    template <class Wanted>
    uint32_t FindNext(uint32_t from, Wanted wanted) const
    {
        const CMarketEntry* const first = entries.items;
        const CMarketEntry* const end = first + used;
        const CMarketEntry* e = first + std::min(from, used);
        const auto at = [first](const CMarketEntry* x) { return static_cast<uint32_t>(x - first); };
        // Four at a time: most entries fail at their first test.
        for (; end - e >= 4; e += 4) {
            if (wanted(*e[0].player))
                return at(e);
            if (wanted(*e[1].player))
                return at(e) + 1;
            if (wanted(*e[2].player))
                return at(e) + 2;
            if (wanted(*e[3].player))
                return at(e) + 3;
        }
        for (; e < end; ++e)
            if (wanted(*e->player))
                return at(e);
        return used;
    }

private:
    // Index of the first entry whose id is not below playerId.
    uint32_t LowerBound(uint32_t playerId) const;
};

extern CMarketList gTransferList;
extern CMarketList gLoanList;

// True while transfers between clubs are closed.
extern bool gTransferWindowClosed;
bool IsTransferWindowClosed(const CGameDate& date);
void UpdateTransferWindow(const CGameDate& date);
