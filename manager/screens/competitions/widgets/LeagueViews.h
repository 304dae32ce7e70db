#pragma once
#include <cstdint>

#include "manager/database/GameDate.h"

class CCompetition;

// What the league menu shows, as its round and week bars see it. The show
// operations first record the value and return at once when it is the value
// shown before; otherwise they rebuild the view and call the bar's setter
// back with the same value. The bars rely on that guard.
class CLeagueMenuView {
public:
    virtual ~CLeagueMenuView() = default;
    virtual CCompetition* GetCompetition() = 0;
    virtual void SetRound(uint32_t round) = 0;
    // English league menus: the date of week n (index n - 1).
    virtual CGameDate GetWeekDate(uint32_t week) = 0;
    virtual void SetWeek(uint32_t week) = 0;
};

// What the league tables show, as their bars and standings rows see them;
// the same guard as the menu's.
class CLeagueTablesView {
public:
    virtual ~CLeagueTablesView() = default;
    virtual CCompetition* GetCompetition() = 0;
    virtual void ShowTableAt(uint32_t round) = 0;
    // English league tables: the date of day n (index n - 1).
    virtual CGameDate GetDayDate(uint32_t day) = 0;
    virtual void ShowTableAtDay(uint32_t day) = 0;
    // The team's league matches of one kind, modally: 0 played, 1 won,
    // 2 drawn, 3 lost, 4 when it scored, 5 when it conceded.
    virtual void ShowMatchList(uint16_t team, int32_t kind) = 0;
};
