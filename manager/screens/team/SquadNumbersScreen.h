#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/screens/team/RowFaces.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CCompetition;
class CPlayer;
class CSquadNumbersScreen;

// A shirt number of the grid: its value word is the number; disabled while
// a squad player wears it.
class CSquadNumberButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CSquadNumbersScreen* screen = nullptr;
};

// A player of the squad numbers list: his number on his foot's mark, the
// flag of a foreigner, name, quality, role and position group.
class CSquadNumberRow : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CSquadNumbersScreen* screen = nullptr;
};

// Screen 962: a shirt number from 1 to 50 for each player of the squad,
// each number worn by one player at most. A row click chooses the player, a
// free number is his at once.
class CSquadNumbersScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 962;
    static constexpr int kMaxRows = 25;
    static constexpr int kNumbers = 50;
    static constexpr uint32_t kFirstRowId = 101;
    static constexpr uint32_t kFirstNumberId = 300; // number n has id 299 + n
    static constexpr uint32_t kScrollBarId = 1550;

    using CManagerScreen::Refresh;
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    // Checks the rows that show the chosen player.
    void Refresh() override;

    int OnNumberClicked(CPxlWindow& control);
    int OnNumberMouseIn(CPxlWindow& control);
    int OnPlayerClicked(CPxlWindow& control);

    // The button of a number 1-50, or null for any other byte.
    CSquadNumberButton* NumberButton(uint32_t number);

    CPlayer* selectedPlayer = nullptr;
    int rowCount = 0;
    CCompetition* leagueCompetition = nullptr;

    CSquadNumberButton numbers[kNumbers];
    CSquadNumberRow rows[kMaxRows];
    CPxlStaticControl caption;
    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;
    CListLegend legend;
    CScrollBar scrollBar;
    CRowFaces faces[3];
    CPxlSurface numberHover, numberTaken;
};

CManagerScreen* CreateSquadNumbersScreen();
