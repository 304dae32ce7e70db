#pragma once
#include <cstdint>

#include "manager/club/ManagerMessage.h"

class CEmployee;
class CPlayer;
class CTeam;

// Stages of a scout's report on a watched player.
enum : uint8_t { kScoutFirstLook = 1, kScoutSecondLook = 2, kScoutReport = 3, kScoutWatching = 4 };

// One player on the scout's watch list: the report's stage and the notices
// the scout keeps about him.
struct CScoutEntry {
    uint32_t playerId = 0; // 0: a free entry
    CManagerMessage notice;
    uint8_t countdown = 0;
    uint8_t stage = 0;
    uint8_t kind = 0; // 1 home, 2 near, 3 far away
    uint8_t listedNotice = 0;
    uint8_t injuredNotice = 0;
    uint8_t contentNotice = 1;
    uint8_t spare[2] = {};

    // Starts watching the player; none frees the entry.
    void Init(const CPlayer* player);
    // One week's work: the cost in pesetas. changed tells whether a new
    // notice was prepared.
    float Step(const CEmployee* scout, bool* changed = nullptr);

    static uint8_t GetKind(const CPlayer* player, const CTeam* team);
};
