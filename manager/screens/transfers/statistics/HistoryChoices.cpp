/*
 * Maps the ids of the history choices to a switch of the statistics table and a value for it,
 * names those choices, and applies them. One table drives both the texts and the changes, so its
 * values must match the order of the name arrays.
 */
#include "manager/screens/transfers/statistics/HistoryChoices.h"

#include "manager/screens/transfers/statistics/PlayerStatsChart.h"
#include "manager/screens/transfers/statistics/PlayerStatsTable.h"

namespace {

constexpr CHistoryChoice kChoices[] = {
    {kHistoryCareer, EHistorySwitch::Period, 1},  {kHistorySeason, EHistorySwitch::Period, 0},
    {kHistoryAll, EHistorySwitch::Filter, 0},     {kHistoryCups, EHistorySwitch::Filter, 1},
    {kHistoryLeague, EHistorySwitch::Filter, 2},  {kHistoryGeneralTable, EHistorySwitch::Kind, 0},
    {kHistoryMatchesTable, EHistorySwitch::Kind, 1}, {kHistoryGoalsTable, EHistorySwitch::Kind, 2},
};

// Indexed by the stored value: 0 reads SEASON and 1 reads CAREER.
constexpr const char* kPeriodNames[2] = {"SEASON", "CAREER"};
constexpr const char* kFilterNames[3] = {"ALL", "CUPS", "LEAGUE"};
constexpr const char* kKindNames[3] = {"General Table", "Matches Table", "Goals Table"};
constexpr const char* kKindCapitals[3] = {"GENERAL TABLE", "MATCHES TABLE", "GOALS TABLE"};

// Returns the table's own field by reference, so the caller can compare and overwrite it in place.
uint8_t& Switch(CPlayerStatsTable& table, EHistorySwitch which)
{
    switch (which) {
    case EHistorySwitch::Period: return table.perSeason;
    case EHistorySwitch::Filter: return table.competitionFilter;
    default: return table.tableKind;
    }
}

} // namespace

// The result points into a constant table and stays valid; an unknown id gives null.
const CHistoryChoice* FindHistoryChoice(uint32_t id)
{
    for (const CHistoryChoice& c : kChoices)
        if (c.id == id)
            return &c;
    return nullptr;
}

const char* HistoryPeriodName(uint8_t perSeason) { return kPeriodNames[perSeason ? 1 : 0]; }
// A value past the last name falls back to the first: filter 3 reads ALL.
const char* HistoryFilterName(uint8_t filter) { return kFilterNames[filter < 3 ? filter : 0]; }
const char* HistoryKindName(uint8_t kind, bool capitals) { return (capitals ? kKindCapitals : kKindNames)[kind < 3 ? kind : 0]; }

// The capitals flag matters only for the table kinds; the other names are in capitals already.
const char* HistoryItemText(uint32_t id, bool capitals)
{
    const CHistoryChoice* c = FindHistoryChoice(id);
    if (!c)
        return "";
    switch (c->which) {
    case EHistorySwitch::Period: return HistoryPeriodName(c->value);
    case EHistorySwitch::Filter: return HistoryFilterName(c->value);
    default: return HistoryKindName(c->value, capitals);
    }
}

bool ApplyHistoryChoice(const CHistoryChoice& choice, CPlayerStatsTable& table, CPlayerStatsChart& chart)
{
    uint8_t& value = Switch(table, choice.which);
    // Choosing what is already set refreshes nothing, and false tells the caller so.
    if (value == choice.value)
        return false;
    value = choice.value;
    // Only the view on display is refreshed. With the chart shown but not yet created, the new
    // value is just stored, and the result is still true.
    if (!table.chartShown) {
        table.Refresh();
    } else if (chart.Created()) {
        // The chart keeps its own copy of the filter, which must be updated before it refreshes.
        chart.competitionFilter = table.competitionFilter;
        chart.Refresh();
    }
    return true;
}
