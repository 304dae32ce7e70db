/*
 * Declares the youth team screen, which holds its controls, pictures and panels as members. The
 * search dialog keeps the choices being edited, while `currentSearch` points to the search the
 * club already has; the two meet when OnSearch turns the choices into a new search. Setup builds
 * the parts, after which the handlers work on them by list number, 0 for the youth team and 1 for
 * the results.
 */
#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/screens/team/RowFaces.h"
#include "manager/screens/transfers/search/DisplaySwitch.h"
#include "manager/screens/transfers/search/YouthRows.h"
#include "manager/screens/transfers/search/YouthSearchPanel.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CTeam;
class CYouthSearch;

// Screen 941, "YOUTH TEAM": the youth team scout and manager, the search for
// youngsters, those found, and the youth list whose "T" puts a youngster into
// training and "P" promotes a ready one into the squad.
class CYouthTeamScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 941;
    static constexpr int kYouthRows = 8;
    static constexpr int kResultRows = 6;
    // The id ranges must not overlap, as the message map picks the handler by id: results take
    // 100-105, youth rows 120-127 and action buttons 140-147. More rows would need room before the
    // next range.
    static constexpr uint32_t kFirstResultId = 100;
    static constexpr uint32_t kFirstYouthId = 120;
    static constexpr uint32_t kFirstActionId = 140;
    static constexpr uint32_t kResultScrollId = 300;
    static constexpr uint32_t kYouthScrollId = 301;
    static constexpr uint32_t kParamId = 303;
    static constexpr uint32_t kRatingId = 304;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The action buttons from their rows' players.
    void Refresh() override;

    int OnSearch(CPxlWindow& control);
    int OnParamView(CPxlWindow& control);
    int OnRatingView(CPxlWindow& control);
    int OnYouthRow(CPxlWindow& row);
    int OnYouthAction(CPxlWindow& button);
    int OnYouthScroll(CPxlWindow& bar);
    int OnResultRow(CPxlWindow& row);
    int OnResultScroll(CPxlWindow& bar);

    // Null while the club has no search. OnSearch replaces it together with the status panel's
    // value.
    CYouthSearch* currentSearch = nullptr; // the club's, not owned
    CYouthSearchDialog searchPanel;
    CYouthStatusPanel statusPanel;
    CScrollBar youthScrollBar;
    CYouthRowButton youthRows[kYouthRows];
    uint32_t youthCount = 0;
    CPxlButtonControl actionButtons[kYouthRows];
    // Created only when more players are listed than there are result rows.
    CScrollBar resultScrollBar;
    CPxlStaticControl legend[6];
    CYouthResultButton resultRows[kResultRows];
    CDisplaySwitch displaySwitch;
    CPxlSurface actionPicture, actionMask;
    // Picked by CRowFaces::Of from a row's index and the number of rows.
    CRowFaces youthFaces[3], resultFaces[3]; // up, center, down
    CPxlSurface coin, coinMask;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CImageWindow managerPlate;
    CHotspotWindow paramButton, ratingButton;
    CYouthStaffPanel scoutPanel, managerPanel;

private:
    void CreateYouthList();
    void CreateLegend();
    void ShowResults();
    void ShowStatusPanel(const char* text);
    void Promote(CPlayer& player);
    void ToggleTraining(CPlayer& player, CPxlButtonControl& button);
};

CManagerScreen* CreateYouthTeamScreen();
