#pragma once
#include <cstdint>

#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

class CPlayer;
class CTeam;

// One completed transfer as the latest-transfers screen lists it.
struct CTransferLogEntry {
    char playerName[32];
    uint16_t buyerId;
    uint16_t sellerId;
    CGameDate date;
    float fee;
    uint8_t quality;
    uint8_t positionCode;
    uint8_t positionGroup;
    uint8_t years;
    uint32_t buyerLeagueKey;
    uint32_t sellerLeagueKey;

    // Under the current sort key and direction.
    bool IsBefore(const CTransferLogEntry& other) const;
    bool DiffersByKey(const CTransferLogEntry& other) const;
};

// Sort keys: 0 name, 1 buying club, 2 selling club, 3 date, 4 quality,
// 5 position code, 6 position group, 7 fee, 8 contract years.
enum : uint32_t { kLogSortDate = 3, kLogSortKeys = 9 };
extern uint32_t gTransferLogSortKey;
extern bool gTransferLogDescending;

// The league competition's id in the high half and the club's group in it in
// the low half; 0 without a league competition.
uint32_t TeamLeagueKey(const CTeam& team);

class CTransferLog {
public:
    CLista<CTransferLogEntry> entries;

    ~CTransferLog() { Clear(); }

    void Add(const CPlayer& player, const CTeam& buyer, const CTeam& seller, float fee, uint32_t years);
    // Keeps the last two months, sorted by date, oldest first.
    void TrimWeekly();
    void FilterByLeagueGroup(uint32_t leagueKey, CTransferLog& out) const;
    void Clear() { entries.RemoveAll(); }
};

extern CTransferLog gTransferLog;
