/*
 * Ties competition ids to the functions that create their screen objects. Two constant tables hold
 * the pairs: the first gives a competition its screen object, the second gives a league its tables
 * object and its season-end legend. RegisterCompetitionScreenObjects walks both and hands each row
 * to the matching setter, so a competition gains a view by gaining a row. The tables fill separate
 * slots, so an id may stand in both: 1003 gets CreateLeagueMenu from the first and
 * CreateEnglishTables with CreateEnglishLegend from the second.
 */
#include "manager/screens/competitions/ScreenObjectCreators.h"

#include <array>
#include <cstdint>

#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/screens/competitions/cups/CopaDelReyScreen.h"
#include "manager/screens/competitions/cups/EnglishCupScreens.h"
#include "manager/screens/competitions/cups/ItalianCupScreen.h"
#include "manager/screens/competitions/cups/ValdoriaCupScreen.h"
#include "manager/screens/competitions/cups/InterClubScreen.h"
#include "manager/screens/competitions/cups/ValdoriaTrophyScreen.h"
#include "manager/screens/competitions/cups/VirtualRoundsScreen.h"
#include "manager/screens/competitions/cups/NationalCupScreens.h"
#include "manager/screens/competitions/cups/SingleFinalScreens.h"
#include "manager/screens/competitions/leagues/EnglishTables.h"
#include "manager/screens/competitions/leagues/EnglishLegends.h"
#include "manager/screens/competitions/leagues/LeagueMenus.h"
#include "manager/screens/competitions/leagues/MatchdayLegends.h"
#include "manager/screens/competitions/leagues/MatchdayTables.h"
#include "manager/screens/competitions/leagues/SpanishItalianLegends.h"
#include "manager/screens/competitions/leagues/SpanishItalianTables.h"

namespace {

// Several ids may share one creator, as 3004 and 3005 share CreateNationalCupScreen. The row tells
// the creator nothing more about its competition.
struct CompetitionScreenEntry {
    uint32_t competition;
    CompetitionScreenCreator create;
};

// The screen object of each competition whose views are built; the cup
// round, final and league views join here as they come.
constexpr CompetitionScreenEntry kCompetitionScreens[] = {
    {3000, &CreateCopaDelReyScreen},
    {3001, &CreateEnglishCupScreen},
    {3002, &CreateLeagueTrophyScreen},
    {3003, &CreateItalianCupScreen},
    {5002, &CreateValdoriaCupScreen},
    {5000, &CreateValdoriaTrophyScreen},
    {5001, &CreateInterClubScreen},
    {6005, &CreateVirtualRoundsScreen},
    {3004, &CreateNationalCupScreen},
    {3005, &CreateNationalCupScreen},
    {4000, &CreateSpanishSupercupScreen},
    {4001, &CreateSingleFinalScreen},
    {4002, &CreateSingleFinalScreen},
    {4003, &CreateSingleFinalScreen},
    {4004, &CreateLeagueCupScreen},
    {5003, &CreateSingleFinalScreen},
    {6001, &CreateSingleFinalScreen},
    {1000, &CreateLeagueMenu},
    {1001, &CreateLeagueMenu},
    {1002, &CreateLeagueMenu},
    {1003, &CreateLeagueMenu},
    {1004, &CreateLeagueMenu},
    {1005, &CreateLeagueMenu},
    {1006, &CreateLeagueMenu},
    {1007, &CreateLeagueMenu},
    {1008, &CreateLeagueMenu},
    {1009, &CreateLeagueMenu},
    {1010, &CreateLeagueMenu},
    {1011, &CreateLeagueMenu},
    {1012, &CreateLeagueMenu},
    {1013, &CreateLeagueMenu},
    {6004, &CreateLeagueMenu},
};

// A league's two creators are kept in one row so that they are registered together. The legend may
// be null, as for 6004, which has tables but no legend.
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
    {1010, &CreateMatchdayTables, &CreateMatchdayLegend},
    {1011, &CreateMatchdayTables, &CreateMatchdayLegend},
    {1012, &CreateMatchdayTables, &CreateMatchdayLegend},
    {1013, &CreateMatchdayTables, &CreateMatchdayLegend},
    {6004, &CreateMatchdayTables, nullptr},
};

} // namespace

// Uses nothing but the constant tables above, so it needs no competition to exist yet. Running it
// again sets the same creators for the same ids.
void RegisterCompetitionScreenObjects()
{
    for (const CompetitionScreenEntry& entry : kCompetitionScreens)
        SetCompetitionScreenCreator(entry.competition, entry.create);
    // Each league listed here also has a CreateLeagueMenu row in the first table; a new league
    // needs a row in both to get its menu and its tables.
    for (const LeagueViewEntry& entry : kLeagueViews) {
        SetLeagueTablesCreator(entry.competition, entry.tables);
        // The null legend of 6004 is passed on like the others, not skipped, so whoever reads that
        // slot has to expect null.
        SetTableLegendCreator(entry.competition, entry.legend);
    }
}
