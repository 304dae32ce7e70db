#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ListRowButton.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/screens/transfers/statistics/PlayerStatsChart.h"
#include "manager/screens/transfers/statistics/PlayerStatsTable.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;

// A squad row of the history screen: number, flag of a foreigner, name,
// average and position group; lit under the pointer or with the check mark.
class CHistoryRowButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// Screen 992: the statistics of one squad player at a time, chosen from the
// list on the left, as the table or the chart, with its period, competitions
// and table kind.
class CPlayerHistoryScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 992;
    static constexpr int kMaxRows = 25;
    static constexpr uint32_t kFirstRowId = 25;
    static constexpr uint32_t kScrollBarId = 1550;

    CPlayerHistoryScreen() : chart(table) {}
    ~CPlayerHistoryScreen() override;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void Close() override;
    using CManagerScreen::Refresh;
    void Refresh() override {}

    int OnChoice(CPxlWindow& sender);
    int OnToggleView(CPxlWindow& sender);
    int OnPlayerChosen(CPxlWindow& sender);
    int OnScroll(CPxlWindow& sender);

    CListRowButton filterChooser, periodChooser;
    CPxlSurface chooserOff, chooserMask, chooserOn;
    CPxlSurface centreOn, centreOff, upOff, upOn, upMask, downOff, downOn, downMask;
    CPlayer* current = nullptr;
    CScrollBar scrollBar;
    CListLegend legend;
    CPxlSurface buttonOff, buttonOn, buttonOffMask, buttonOnMask;
    uint32_t rowCount = 0;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CImageWindow managerPlate;
    CHistoryRowButton rows[kMaxRows];
    CPlayerStatsTable table;
    CLabelButton viewButton;
    CPxlStaticControl periodLabel, filterLabel, kindLabel;
    CListRowButton kindChooser;
    CPlayerStatsChart chart;

private:
    void BuildTableKindChooser();
    void CreateChooser(CListRowButton& chooser, CPunto button, const CRectangulo& firstItem, const uint32_t* ids,
                       int count);
    void ShowTable();
    void HideTable();
    void ShowChart();
    void LoadBackground(bool graph);
    void ShowTexts();
    void CheckCurrentRow();
};

CManagerScreen* CreatePlayerHistoryScreen();
