#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/club/HumanManager.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CCompetition;

// A season's transfer amount as club money, without its sign; the colour to
// write it in, red for a negative amount.
CColor FormatTransfer(char* buffer, float amount);
// A league position from the league's status value: "%u" and the ordinal sign.
char* FormatLeaguePosition(char* buffer, size_t size, uint8_t status);

// A competition of the history table.
struct CHistoryCompetitionEntry {
    uint32_t id = 0;
    CCompetition* competition = nullptr;

    // International competitions first, then each country's (by its code)
    // leagues from the lowest division up, then its cups.
    bool IsBefore(const CHistoryCompetitionEntry& other) const;
};

// One competition's row: its figures summed over the seasons chosen and, for
// one season, the competition's status text.
class CHistoryCompetitionRow : public CPxlControl {
public:
    static constexpr uint32_t kEmpty = 65535;

    using CPxlControl::Create;
    int Create(CPxlWindow* parent, CPunto at);
    void SetStatus(const char* text);
    void SetStats(const char* competitionName, uint32_t played, uint32_t won, uint32_t drawn, uint32_t lost,
                  uint32_t goalsFor, uint32_t goalsAgainst);
    void Clear();
    void PaintWindow(CPxlDrawContext& ctx) override;

    char status[256] = {};
    char name[256] = {};
    uint32_t played = kEmpty;
    uint32_t won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0;
    uint32_t international = 0;
};

// A season line: the season shown is in the user data (none: an empty line).
class CHistorySeasonLine : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
    CManagerSeason* Season() const { return reinterpret_cast<CManagerSeason*>(Value()); }
};

// Screen 935: the manager's seasons, one a line, the current one last, and
// the competitions of the season chosen or of all together (TOTAL).
class CManagerHistoryScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 935;
    static constexpr int kLines = 13;
    static constexpr int kRows = 10;
    static constexpr uint32_t kTotalId = 101;
    static constexpr uint32_t kFirstLineId = 200;
    static constexpr uint32_t kCompetitionBarId = 1550;
    static constexpr uint32_t kSeasonBarId = 320;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    int OnTotal(CPxlWindow& button);
    int OnSeasonLine(CPxlWindow& line);
    int OnCompetitionScroll(CPxlWindow& bar);
    int OnSeasonScroll(CPxlWindow& bar);
    // The table's competitions of `count` seasons from `first` (none: empty).
    void BuildCompetitionList(uint32_t count, CManagerSeason* first);
    // The rows from the competition bar's position.
    void FillRows();

    std::vector<CHistoryCompetitionEntry> competitions;
    std::unique_ptr<CManagerSeason[]> seasons;
    CManagerSeason* selected = nullptr;
    uint32_t seasonCount = 0;
    uint32_t selectedCount = 0;
    uint32_t previousFirstLine = 0;
    uint32_t firstLine = 0;
    CImageWindow managerPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CHotspotWindow total;
    CScrollBar competitionBar, seasonBar;
    CHumanManager* manager = nullptr;
    CHistorySeasonLine lines[kLines];
    CHistoryCompetitionRow rows[kRows];
    CPxlSurface lineCentre, lineCentreLit, lineTop, lineTopLit, lineTopMask, lineTopMaskDim;
    CPxlSurface lineBottom, lineBottomLit, lineBottomMask, lineBottomMaskDim;
    CPxlSurface rowCentre, rowTop, rowTopMask, rowTopMaskDim, rowBottom, rowBottomMask, rowBottomMaskDim;
    CPxlSurface buttonOn, buttonOnMask, buttonOff, buttonOffMask;

private:
    void ShowCompetitionBar(bool always);
    void ClearRows();
    void BindLines();
    CHistorySeasonLine* CheckedLine();
};

CManagerScreen* CreateManagerHistoryScreen();
