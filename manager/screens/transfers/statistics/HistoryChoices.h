#pragma once
#include <cstdint>

class CPlayerStatsTable;
class CPlayerStatsChart;

// The choosers that the card's history page and the player history screen
// share: the period, the competitions counted and the kind of table, kept in
// the switches of the owner's statistics table.

enum : uint32_t {
    kHistoryViewButtonId = 1835,
    kHistoryGeneralTable = 1841,
    kHistoryMatchesTable = 1842,
    kHistoryGoalsTable = 1843,
    kHistoryLeague = 1844,
    kHistoryCups = 1845,
    kHistoryAll = 1846,
    kHistoryCareer = 1847,
    kHistorySeason = 1848,
};

enum class EHistorySwitch : uint8_t { Period, Filter, Kind };

// One item of a chooser: the switch it sets and the value.
struct CHistoryChoice {
    uint32_t id;
    EHistorySwitch which;
    uint8_t value;
};

// The choice of an item id; null for any other id.
const CHistoryChoice* FindHistoryChoice(uint32_t id);

// The names of the switches' values: "SEASON"/"CAREER", "ALL"/"CUPS"/"LEAGUE"
// and the table kinds, in capitals on the screen.
const char* HistoryPeriodName(uint8_t perSeason);
const char* HistoryFilterName(uint8_t filter);
const char* HistoryKindName(uint8_t kind, bool capitals);
// The text of a chooser item: the name of the value it chooses.
const char* HistoryItemText(uint32_t id, bool capitals);

// The choice made: false when the switch already held the value (nothing
// changes). Otherwise the switch takes it and the view shown follows: the
// table is rebuilt while it is shown, else the chart takes a new competition
// filter and is drawn again.
bool ApplyHistoryChoice(const CHistoryChoice& choice, CPlayerStatsTable& table, CPlayerStatsChart& chart);
