#include "manager/screens/competitions/ScreenObjectCreators.h"

#include <array>
#include <cstdint>

#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/screens/competitions/leagues/EnglishTables.h"
#include "manager/screens/competitions/leagues/EnglishLegends.h"
#include "manager/screens/competitions/leagues/SpanishItalianLegends.h"
#include "manager/screens/competitions/leagues/SpanishItalianTables.h"

namespace {

struct CompetitionScreenEntry {
    uint32_t competition;
    CompetitionScreenCreator create;
};

// The screen object of each competition whose views are built; the cup
// round, final and league views join here as they come.
constexpr std::array<CompetitionScreenEntry, 0> kCompetitionScreens{};

struct LeagueViewEntry {
    uint32_t competition;
    LeagueTablesCreator tables;
    TableLegendCreator legend;
};

// The tables object and the season-end legend of each league whose views are built.
constexpr LeagueViewEntry kLeagueViews[] = {
    {1003, &CreateEnglishTables, &CreateEnglishLegend},
    {1004, &CreateEnglishTables, &CreateEnglishLegend},
    {1005, &CreateEnglishTables, &CreateEnglishLegend},
    {1006, &CreateEnglishTables, &CreateEnglishLegend},
    {1000, &CreateSpanishItalianTables, &CreateSpanishItalianLegend},
    {1001, &CreateSpanishItalianTables, &CreateSpanishItalianLegend},
    {1002, &CreateSpanishItalianTables, &CreateSpanishItalianLegend},
    {1007, &CreateSpanishItalianTables, &CreateSpanishItalianLegend},
    {1008, &CreateSpanishItalianTables, &CreateSpanishItalianLegend},
    {1009, &CreateSpanishItalianTables, &CreateSpanishItalianLegend},
};

} // namespace

void RegisterCompetitionScreenObjects()
{
    for (const CompetitionScreenEntry& entry : kCompetitionScreens)
        SetCompetitionScreenCreator(entry.competition, entry.create);
    for (const LeagueViewEntry& entry : kLeagueViews) {
        SetLeagueTablesCreator(entry.competition, entry.tables);
        SetTableLegendCreator(entry.competition, entry.legend);
    }
}
