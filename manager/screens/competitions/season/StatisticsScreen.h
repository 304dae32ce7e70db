#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
class CTeam;

inline constexpr int kStatCounters = 17;
inline constexpr int kStatColumns = 13;

// What the statistics show: a team's season, or one side of the match.
enum : uint32_t { kSeasonStats = 0, kHomeSideStats = 1, kAwaySideStats = 2 };

// The thirteen column texts of a row or of the total: matches and minutes
// given apart (a player's own counters, or the team's), the injuries column
// given apart too. Null counters: a player without an entry in the match.
std::array<std::string, kStatColumns> StatisticsCellTexts(const uint32_t* counters, uint32_t matches,
                                                          uint32_t minutes, uint32_t injuries);

// The counters a row shows for a player in the mode: his season block, or
// his entry in the current match; false when he has none.
bool PlayerStatCounters(const CPlayer& player, uint32_t mode, uint32_t (&out)[kStatCounters]);

// A player's row: its face, his foot, squad number, flag, name and figures,
// read afresh at every paint. The list puts the player in its value word.
class CStatisticsRow : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    uint32_t mode = kSeasonStats;
};

// The TEAM TOTAL row: the sums made when the screen was set up.
class CStatisticsTotalRow : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    uint32_t totals[kStatCounters] = {};
    uint32_t matches = 0;
    uint32_t minutes = 0;
};

// Screen 943: a squad's season statistics, or one side's in the current
// match (parameter 1 home, 2 away), with the team's total beneath.
class CStatisticsScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 943;
    static constexpr int kRows = 22;
    static constexpr uint32_t kScrollId = 1;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    int OnScroll(CPxlWindow& bar);

    uint32_t mode = kSeasonStats;
    CPxlSurface centreOn, centreOff, upOn, upOff, upMask, upMaskDim, downOn, downOff, downMaskDim, downMask,
        totalPicture, totalMaskDim;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CImageWindow managerPlate;
    CTwoImageWindow matchPlate;
    CScrollBar scrollBar;
    CStatisticsRow rows[kRows];
    CStatisticsTotalRow totalRow;
    CListLegend legend;
    CPxlWindow badge;
    CPxlStaticControl title;

private:
    void LoadPictures();
    void CreateRows(int count, bool clickable);
    void SumTotals(CTeam& shown, CTeam& screenTeam);
};

CManagerScreen* CreateStatisticsScreen();
