/*
 * Keeps the transfer and loan lists as arrays sorted by player id, and works out whether the
 * transfer window is closed. Adding, removing and membership tests share one binary search, so
 * entries below `used` must stay sorted and free of duplicates. Slots from `used` up to the
 * capacity hold the free marker. The window flag is a cached answer that changes only when
 * UpdateTransferWindow runs.
 */
#include "manager/club/MarketList.h"

#include <cstring>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"

CMarketList gTransferList;
CMarketList gLoanList;
bool gTransferWindowClosed = false;

namespace {

// The league whose season decides the window.
constexpr uint32_t kWindowLeague = 1004;
constexpr int kWindowCloseDay = 21; // of March, the first closed day
constexpr int kWindowCloseMonth = 3;

// Orders dates within one year but does not count days: 21 March gives 3 * 32 + 21 = 117, above 31
// March's predecessors and below 1 April's 129.
int DayOfYearKey(int day, int month) { return month * 32 + day; }

} // namespace

// Returns `used` when every id is lower, so callers check the index before reading the entry.
uint32_t CMarketList::LowerBound(uint32_t playerId) const
{
    uint32_t low = 0, high = used;
    while (low < high) {
        const uint32_t mid = (low + high) / 2;
        if (entries.items[mid].playerId < playerId)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

void CMarketList::Add(CPlayer* player)
{
    if (!player)
        return;
    const uint32_t at = LowerBound(player->id);
    if (at < used && entries.items[at].playerId == player->id)
        return;
    if (used == static_cast<uint32_t>(entries.count)) {
        const int32_t old = entries.count;
        entries.SetSize(old + kMarketListGrowth);
        for (int32_t i = old; i < entries.count; ++i)
            entries.items[i] = {kFreeMarketSlot, nullptr};
    }
    // Shifts from the back so that no entry is overwritten before it is copied.
    for (uint32_t i = used; i > at; --i)
        entries.items[i] = entries.items[i - 1];
    entries.items[at] = {player->id, player};
    ++used;
    ++additions;
}

void CMarketList::Remove(const CPlayer* player)
{
    if (!player)
        return;
    const uint32_t at = LowerBound(player->id);
    if (at >= used || entries.items[at].playerId != player->id)
        return;
    // The ranges overlap, hence memmove; removing the last entry moves zero bytes.
    std::memmove(static_cast<void*>(entries.items + at), entries.items + at + 1,
                 (used - at - 1) * sizeof(CMarketEntry));
    --used;
    entries.items[used] = {kFreeMarketSlot, nullptr};
}

bool CMarketList::Contains(uint32_t playerId) const
{
    const uint32_t at = LowerBound(playerId);
    return at < used && entries.items[at].playerId == playerId;
}

void CMarketList::Clear()
{
    // Capacity drops too, so the next Add grows from 0 to 64; `additions` keeps counting.
    entries.RemoveAll();
    used = 0;
}

CPlayer* CMarketList::GetTeamPlayer(uint32_t k, uint32_t teamId) const
{
    for (uint32_t i = 0; i < used; ++i) {
        CPlayer* p = entries.items[i].player;
        // `k` drops only on the team's own players, as the id test short-circuits.
        if (p && p->contract.teamId == teamId && k-- == 0)
            return p;
    }
    return nullptr;
}

bool IsTransferWindowClosed(const CGameDate& date)
{
    if (optVirtualMode)
        return false;
    CCompetition* league = gRegistry ? gRegistry->Find(kWindowLeague) : nullptr;
    if (!league)
        return false;
    const CGameDate last = league->GetLastDate();
    const int key = DayOfYearKey(date.day, date.month);
    // Both ends are closed and the year is ignored: a last date of 15 May closes keys 117 to 175.
    return key >= DayOfYearKey(kWindowCloseDay, kWindowCloseMonth) && key <= DayOfYearKey(last.day, last.month);
}

void UpdateTransferWindow(const CGameDate& date)
{
    gTransferWindowClosed = IsTransferWindowClosed(date);
}
