#pragma once
#include <cstdint>

class CPlayer;

// What the player information screen (955) reads when it opens: the player,
// the page to show and three flags. A screen that opens it sets the player
// (and the page), the first two flags to 1 and the third to 0, then ends with
// 955; the turn loop clears it when a turn starts.
struct CPlayerInfoHandOver {
    CPlayer* player = nullptr;
    uint32_t page = 0;
    uint8_t flags[3] = {};
};
extern CPlayerInfoHandOver gPlayerInfoHandOver;
