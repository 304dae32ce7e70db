#include "manager/club/TransferLog.h"

#include <cstring>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

CTransferLog gTransferLog;
uint32_t gTransferLogSortKey = kLogSortDate;
bool gTransferLogDescending = false;

namespace {

const char* ClubName(uint16_t teamId)
{
    const char* name = gTeamTable.GetTeamName(teamId);
    return name ? name : "";
}

int CompareBytes(const char* a, const char* b)
{
    return std::strcmp(a, b); // strcmp compares as unsigned char
}

// Negative when a comes first under the key, ascending direction.
int Compare(const CTransferLogEntry& a, const CTransferLogEntry& b, uint32_t key)
{
    auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (key) {
    case 0: return CompareBytes(a.playerName, b.playerName);
    case 1: return CompareBytes(ClubName(a.buyerId), ClubName(b.buyerId));
    case 2: return CompareBytes(ClubName(a.sellerId), ClubName(b.sellerId));
    case 3: return order(a.date, b.date);
    case 4: return order(b.quality, a.quality);
    case 5: return order(a.positionCode, b.positionCode);
    case 6: return order(a.positionGroup, b.positionGroup);
    case 7: return order(b.fee, a.fee);
    case 8: return order(a.years, b.years);
    default: return 0;
    }
}

} // namespace

bool CTransferLogEntry::IsBefore(const CTransferLogEntry& other) const
{
    const int c = Compare(*this, other, gTransferLogSortKey);
    return gTransferLogDescending ? c > 0 : c < 0;
}

bool CTransferLogEntry::DiffersByKey(const CTransferLogEntry& other) const
{
    return Compare(*this, other, gTransferLogSortKey) != 0;
}

uint32_t TeamLeagueKey(const CTeam& team)
{
    CCompetition* league = gRegistry && team.leagueId != kNoLeague ? gRegistry->Find(team.leagueId) : nullptr;
    if (!league)
        return 0;
    uint32_t group = 0;
    if (league->TakesPart(static_cast<uint16_t>(team.id))) {
        const int g = league->FindTeamGroup(static_cast<uint16_t>(team.id));
        group = g > 0 ? static_cast<uint32_t>(g) : 0;
    }
    return (team.leagueId << 16) | (group & 0xFFFF);
}

void CTransferLog::Add(const CPlayer& player, const CTeam& buyer, const CTeam& seller, float fee, uint32_t years)
{
    CTransferLogEntry e = {};
    if (player.firstName)
        std::strncpy(e.playerName, player.firstName, sizeof e.playerName - 1);
    e.buyerId = static_cast<uint16_t>(buyer.id);
    e.sellerId = static_cast<uint16_t>(seller.id);
    e.date = gCurrentDate;
    e.fee = fee;
    e.quality = static_cast<uint8_t>(player.GetQuality());
    e.positionCode = player.positions[0];
    e.positionGroup = player.positionGroup;
    e.years = static_cast<uint8_t>(years);
    e.buyerLeagueKey = TeamLeagueKey(buyer);
    e.sellerLeagueKey = TeamLeagueKey(seller);
    entries.Add(e);
}

void CTransferLog::TrimWeekly()
{
    CGameDate threshold = gCurrentDate;
    threshold = threshold.AddMonths(-2);
    gTransferLogSortKey = kLogSortDate;
    gTransferLogDescending = false;
    // Insertion by binary search among the entries already placed; equal dates keep their order.
    for (int32_t i = 1; i < entries.count; ++i) {
        const CTransferLogEntry moving = entries.items[i];
        int32_t low = 0, high = i;
        while (low < high) {
            const int32_t mid = (low + high) / 2;
            if (moving.IsBefore(entries.items[mid]))
                high = mid;
            else
                low = mid + 1;
        }
        std::memmove(static_cast<void*>(entries.items + low + 1), entries.items + low,
                     sizeof(CTransferLogEntry) * static_cast<size_t>(i - low));
        entries.items[low] = moving;
    }
    int32_t drop = 0;
    while (drop < entries.count && entries.items[drop].date < threshold)
        ++drop;
    if (drop == 0)
        return;
    std::memmove(static_cast<void*>(entries.items), entries.items + drop,
                 sizeof(CTransferLogEntry) * static_cast<size_t>(entries.count - drop));
    entries.SetSize(entries.count - drop);
}

void CTransferLog::FilterByLeagueGroup(uint32_t leagueKey, CTransferLog& out) const
{
    out.Clear();
    for (int32_t i = 0; i < entries.count; ++i)
        if (entries.items[i].buyerLeagueKey == leagueKey || entries.items[i].sellerLeagueKey == leagueKey)
            out.entries.Add(entries.items[i]);
}
