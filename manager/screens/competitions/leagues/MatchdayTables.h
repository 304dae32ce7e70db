#pragma once
#include <cstdint>
#include <memory>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/screens/competitions/leagues/StandingsPanel.h"
#include "manager/screens/competitions/widgets/LeagueViews.h"
#include "manager/screens/competitions/widgets/SelectorBars.h"
#include "manager/screens/competitions/widgets/StandingsRow.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CRoundRobinLeague;

// Which marks a matchday table puts beside its places.
enum class EMatchdayMarks {
    None,
    FirstLevel,  // European places, Trophy places and the relegated, after every fill
    SecondLevel, // PROMOTION beside the first three, once
};

// What sets one league's matchday table apart.
struct CMatchdayTableRules {
    uint32_t competition;
    const char* title;
    int rows;
    EMatchdayMarks marks;
    int euroCupPlaces;      // the fixed "Euro. Cup" places of a first level
    bool trophyQualifiers;  // the Trophy marks follow the league's recorded qualifiers
    bool virtualLeague;     // rows by team count, complete matchdays counted at once
};

// The standings of a French, German or virtual league as they stood after a
// chosen matchday, with the round bar, the place marks and one row per club.
// The league's own match records are read at every change of matchday;
// nothing is cached.
class CMatchdayTablesScreen : public CLeagueTablesScreen, public CLeagueTablesView, public CStandingsPanel {
public:
    static constexpr int kMaxRows = 20;
    static constexpr int kPromotionMarks = 3;

    explicit CMatchdayTablesScreen(const CMatchdayTableRules& leagueRules);
    ~CMatchdayTablesScreen() override;

    // False without a round-robin league, with more clubs than rows (or a
    // virtual league of none), or when a window cannot be made.
    bool ShowStandings(CPxlDialog* parent, CCompetition* league, uint16_t group, uint16_t team) override;
    CCompetition* GetCompetition() override { return competition; }
    // The table as of matchday r (from 1); the bar shows r while the table
    // may stand on an earlier matchday that is complete and over.
    void FillTableAt(uint32_t r);
    uint32_t GetMatchday() const { return shownMatchday; }
    // The last matchday the bar offers: complete, and (but in the virtual
    // league) over by the current date; at least 1.
    uint32_t LastSelectableMatchday() const;

    void ShowTableAt(uint32_t round) override { FillTableAt(round); }
    CGameDate GetDayDate(uint32_t) override { return CGameDate(); }
    void ShowTableAtDay(uint32_t) override {}
    // The team's matches of a kind up to the matchday shown, in the match
    // list window: by date, the virtual league by the matchdays filed under.
    void ShowMatchList(uint16_t team, int32_t kind) override;

    // The text of the mark beside a place (from 1); null for none.
    const char* MarkAt(int place) const;

    const CMatchdayTableRules& rules;
    uint16_t highlightedTeam = 0;
    uint32_t shownMatchday = 1;
    CCompetition* competition = nullptr;
    CTableRoundSelector selector;
    CPxlStaticControl promotionMarks[kPromotionMarks];
    std::unique_ptr<CStandingsRow> rows[kMaxRows];
    int rowCount = 0;

private:
    CRoundRobinLeague* League() const;
    // The row's club and figures, and its highlight (repainted on a change).
    void SetRow(int i, const CStandingsRowData& data);
    void FillLeagueTable(uint32_t r);
    void FillVirtualTable(uint32_t r);
    // The marks of a first level for the table in `order`.
    void BuildFirstLevelMarks(const CLista<uint16_t>& order);
    // A mark of a first level: orange for the relegated, light otherwise.
    bool AddLevelMark(int place, const char* text, EMarkIcon icon);
};

// The tables of the five leagues, and their creator (null for any other
// competition).
extern const CMatchdayTableRules kDivision1Tables, kDivision2Tables, kBundesliga1Tables, kBundesliga2Tables,
    kVirtualLeagueTables;
CLeagueTablesScreen* CreateMatchdayTables(CCompetition& competition, uint32_t group);
