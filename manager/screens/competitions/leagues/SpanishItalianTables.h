#pragma once
#include <cstdint>
#include <memory>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/screens/competitions/leagues/TablePieces.h"
#include "manager/screens/competitions/widgets/LeagueViews.h"
#include "manager/screens/competitions/widgets/SelectorBars.h"
#include "manager/screens/competitions/widgets/StandingsRow.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CRoundRobinLeague;
class CSegundaDivisionB;

// The two looks of a round table: nine columns, or ten with the Italian
// home/away average under "EM" on a wider panel.
enum class ERoundTableDesign { Spanish, Italian };
// The marks a fill places beside the places, by the table of the round.
enum class ERoundTableMarks { None, Primera, SerieA };

// What sets one Spanish or Italian league's table apart.
struct CRoundTableRules {
    uint32_t competition;
    ERoundTableDesign design;
    const char* title; // null: the league's long name (the Serie C1 groups)
    int rows;
    int rowStep, rowSpan; // row i's top is 18 + floor(rowStep * i / rowSpan)
    bool limitByTeamCount; // the rounds offered: those of a league of its clubs, not its own count
    ERoundTableMarks marks;
    const CTableMarkRun* fixedMarks;
    int fixedRuns;
};

// The standings of a Spanish or Italian league (or of one group of the
// Segunda B or of Serie C1) as they stood after a chosen round, with the
// round bar, the place marks and one row per club. A Spanish round counts
// once all its matches are played; an Italian one from the day after its
// last match. Its windows are its own members.
class CSpanishItalianTables : public CLeagueTablesScreen, public CLeagueTablesView {
public:
    static constexpr int kMaxRows = 22;
    static constexpr int kMaxCaptions = 10;
    static constexpr int kMaxFixedMarks = 8;
    static constexpr int kMaxRoundMarks = 11;

    // bound: the group league the object stays with, whatever ShowStandings
    // is given (null: the league given there).
    CSpanishItalianTables(const CRoundTableRules& leagueRules, CRoundRobinLeague* bound);
    ~CSpanishItalianTables() override;

    bool ShowStandings(CPxlDialog* parent, CCompetition* league, uint16_t group, uint16_t team) override;
    CCompetition* GetCompetition() override;
    // The table as of round n (from 1); a round that cannot be shown yet
    // shows the last one that can, while the bar keeps n.
    void FillTableAt(uint32_t round);
    uint32_t GetShownRound() const { return shownRound; }
    // The Segunda B group whose rounds are read (0-3; above is ignored); the
    // next fill always runs.
    void SelectGroup(uint16_t group);
    // The last round the bar offers, from 1.
    uint32_t LastSelectableRound();

    void ShowTableAt(uint32_t round) override { FillTableAt(round); }
    CGameDate GetDayDate(uint32_t) override { return CGameDate(0, 0, 0); }
    void ShowTableAtDay(uint32_t) override {}
    // The team's matches of a kind up to the round shown, in the match list
    // window: Spain by the rounds they are filed under, Italy by date.
    void ShowMatchList(uint16_t team, int32_t kind) override;

    // The mark shown at a place (from 1), fixed or placed by the fill; null
    // for none.
    const CPxlControl* MarkAt(int place) const;
    int RowCount() const;

    const CRoundTableRules& rules;
    uint16_t teamId = 0;
    uint32_t shownRound = 1;
    CCompetition* competition = nullptr;
    CRoundRobinLeague* boundLeague = nullptr;
    // The Segunda B whose group is selected; null for the other leagues.
    const CSegundaDivisionB* groups = nullptr;
    uint16_t selectedGroup = 0;
    CTableRoundSelector selector;
    CPxlWindow panel;
    CPxlStaticControl captions[kMaxCaptions];
    CPxlButtonControl fixedMarks[kMaxFixedMarks];
    int fixedCount = 0;
    // Serie A's marks are buttons, the Primera's labels; one pool each.
    CPxlButtonControl buttonMarks[kMaxRoundMarks];
    CPxlStaticControl labelMarks[kMaxRoundMarks];
    int roundMarkCount = 0;
    std::unique_ptr<CStandingsRow> rows[kMaxRows];
    CPxlSurface bars[8];
    CPxlSurface firstBarMask, lastBar, lastBarMask;
    CPxlSurface icons[kMarkIcons], iconMasks[kMarkIcons];
    CPxlDialog* shownParent = nullptr;
    uint16_t shownGroup = 0;

private:
    CRoundRobinLeague* League() const;
    bool Italian() const { return rules.design == ERoundTableDesign::Italian; }
    uint32_t RoundLimit() const;
    // Spain: the rounds complete from the first; Italy: those shown from today.
    int ShowableRounds(uint32_t round) const;
    bool AddFixedMark(const CTableMarkRun& run, int place);
    void PutRoundMark(int place, const char* text, EMarkIcon icon, uint32_t colour);
    void PlaceMarks(const CLista<uint16_t>& order);
};

// The tables of the six leagues, and their creator.
extern const CRoundTableRules kPrimeraTables, kSegundaTables, kSegundaBTables, kSerieATables, kSerieBTables,
    kSerieC1Tables;
CLeagueTablesScreen* CreateSpanishItalianTables(CCompetition& competition, uint32_t group);
