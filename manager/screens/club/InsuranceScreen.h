#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/app/playerlist/PlayerRowButton.h"
#include "manager/screens/club/ClubShared.h"
#include "manager/screens/team/RowFaces.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CInsuranceRow;
class CInsuranceScreen;
class CPlayer;

// What a player's insurance in a group costs a month: the premium of the
// group for his monthly wage (0 for group 0).
uint32_t MonthlyPremium(const CPlayer& player, uint32_t group);

// The insurance arrow of a row: a right click steps the player's group
// 0, 1, 2, 3, 0; a left click (the screen's) opens the policy dialog. It
// paints nothing while disabled (an injured player).
class CInsuranceIconButton : public CPxlButtonControl {
public:
    void PxlEvMouseRDown(CPunto point, uint16_t keys) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    CInsuranceRow* row = nullptr;
};

// A squad row with the player's age, monthly wage, insurance group and
// what it costs a month.
class CInsuranceRow : public CPlayerRowButton {
public:
    using CPlayerRowButton::Create;
    int Create(CInsuranceScreen* parent, const CRectangulo& rect, uint32_t id, uint32_t index);
    void PaintWindow(CPxlDrawContext& ctx) override;
    CPlayer* Player() const { return reinterpret_cast<CPlayer*>(Value()); }

    CInsuranceScreen* screen = nullptr;
    CInsuranceIconButton icon;
};

// One player's insurance: his name and age, the group, the monthly wage and
// the monthly cost. The player shown is in the user data (none: labels only).
class CInsuranceInfoPanel : public CPxlWindow {
public:
    using CPxlWindow::Create;
    int Create(CPxlWindow* parent, const CRectangulo& rect);
    void PaintWindow(CPxlDrawContext& ctx) override;
    CPlayer* Player() const { return reinterpret_cast<CPlayer*>(Value()); }

    CPxlSurface icons[3], masks[3];
};

// The three groups side by side with what each covers and costs for the
// player; NONE, 1, 2 and 3 set his group at once, OK closes.
class CInsurancePolicyDialog : public CClubDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kOkId = 900;
    static constexpr uint32_t kNoneId = 934;

    using CPxlDialog::Create;
    // 0 without a player or when the dialog cannot be made.
    int Create(CPxlWindow* parent, CPlayer* insured);
    void PaintWindow(CPxlDrawContext& ctx) override;
    int OnGroup(CPxlWindow& button);

    CPlayer* player = nullptr;
    CHotspotWindow groups[3];
    CHotspotWindow none;
    CToggleButton ok;
    CInsuranceInfoPanel panel;
    CPxlSurface buttonOn, buttonOff, buttonOnMask, buttonOffMask;
    CPxlSurface smallOn, smallOnMask, smallOff, smallOffMask;
    CPxlSurface background;
};

// Screen 934: the squad with each player's insurance, which the manager
// steps, chooses in the policy dialog, or leaves for the injured.
class CInsuranceScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 934;
    static constexpr int kRows = 22;
    static constexpr uint32_t kParamId = 210;
    static constexpr uint32_t kRatingId = 211;
    static constexpr uint32_t kFirstIconId = 150;
    static constexpr uint32_t kScrollId = 1550;

    using CManagerScreen::Refresh;
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    // The arrows of the injured are disabled, the others enabled.
    void Refresh() override;

    int OnShowParameters(CPxlWindow& sender);
    int OnShowRating(CPxlWindow& sender);
    int OnIconClick(CPxlWindow& icon);
    int OnIconMouseIn(CPxlWindow& icon);
    int OnRowMouseIn(CPxlWindow& row);
    int OnMouseOut(CPxlWindow& sender);

    CRowFaces faces[3]; // top, centre, bottom
    CInsuranceRow rows[kRows];
    CListLegend legend;
    CHotspotWindow paramButton, ratingButton;
    CPxlSurface buttonOn, buttonOnMask, buttonOff, buttonOffMask;
    int rowCount = 0;
    CScrollBar scrollBar;
    CInsuranceInfoPanel infoPanel;
    CImageWindow managerPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CPxlSurface arrows[4], arrowLit, arrowMask, arrowMaskNone;
    CPxlSurface icons[3], iconMasks[3];

private:
    void InvalidateRows();
};

CManagerScreen* CreateInsuranceScreen();
