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

class CEnglishLeagueBase;

// What sets one English league's table apart.
struct CEnglishTableRules {
    uint32_t competition;
    const char* title;
    int rows;
    bool premier; // the marks follow the table
    const CTableMarkRun* marks;
    int markRuns;
};

// The standings of an English league as they stood after a chosen match
// day, with the day bar, the place marks and one row per club. Its windows
// are its own members, so releasing an object never touches the windows of
// the one that replaced it.
class CDayTablesScreen : public CLeagueTablesScreen, public CLeagueTablesView, public CStandingsPanel {
public:
    static constexpr int kMaxRows = 24;

    explicit CDayTablesScreen(const CEnglishTableRules& leagueRules);
    ~CDayTablesScreen() override;

    bool ShowStandings(CPxlDialog* parent, CCompetition* league, uint16_t group, uint16_t team) override;
    CCompetition* GetCompetition() override { return competition; }
    // The date of day n (from 1), clamped into the league's days.
    CGameDate GetDayDate(uint32_t day) override;
    // The table as of day n (from 1); a day past the last complete one shows
    // that one's table.
    void FillTableAt(uint32_t day);
    uint32_t GetShownDay() const { return shownDay; }
    // The date of day index i (from 0); the zero date outside the days.
    CGameDate GetDayDateAt(int index);

    void ShowTableAt(uint32_t) override {}
    void ShowTableAtDay(uint32_t day) override { FillTableAt(day); }
    // The team's matches of a kind up to the day shown, in the match list
    // window: numbered by week, with the day's date.
    void ShowMatchList(uint16_t team, int32_t kind) override;

    const CEnglishTableRules& rules;
    uint16_t teamId = 0;
    uint32_t shownDay = 1;
    CCompetition* competition = nullptr;
    CTableDaySelector selector;
    std::unique_ptr<CStandingsRow> rows[kMaxRows];

private:
    CEnglishLeagueBase* League() const;
    int RowCount() const;
    void BuildPremierMarks(const CLista<uint16_t>& order);
};

// The tables of the four English leagues, and their creators.
extern const CEnglishTableRules kPremierTables, kFirstDivisionTables, kSecondDivisionTables, kThirdDivisionTables;
CLeagueTablesScreen* CreateEnglishTables(CCompetition& competition, uint32_t group);
