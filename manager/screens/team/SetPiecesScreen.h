#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/app/playerlist/PlayerRowButton.h"
#include "manager/screens/team/RowFaces.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
class CTeam;

// One place of a set-piece role's takers: its value word holds the player
// (none for an empty place).
class CTakerSlot : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
    CPlayer* Player() const { return reinterpret_cast<CPlayer*>(Value()); }
    void SetPlayer(CPlayer* player) { SetValue(reinterpret_cast<uintptr_t>(player)); }
};

// Screen 979: up to five takers, in order, for each of the penalties and the
// free kicks and corners from either side. Rows of players already in the
// shown role's list are disabled; every change acts on the team at once.
class CSetPiecesScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 979;
    static constexpr int kRoles = 5;
    static constexpr int kPlaces = 5;
    static constexpr int kMaxRows = 25;
    static constexpr uint32_t kFirstRoleId = 350;
    static constexpr uint32_t kFirstRowId = 300;
    static constexpr uint32_t kFirstPlaceId = 340;
    static constexpr uint32_t kAssignId = 410, kUpId = 411, kDownId = 412, kRemoveId = 413;
    static constexpr uint32_t kParamId = 360, kRatingId = 361, kAutoId = 362;
    static constexpr uint32_t kScrollBarId = 1550;
    // The list key AUTO ranks a role by: penalty, left and right free kick,
    // left and right corner.
    static const uint32_t kRoleKeys[kRoles];
    static const char* const kRoleButtonTexts[kRoles];
    static const char* const kRoleCaptions[kRoles];

    using CManagerScreen::Refresh;
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    // The rows' enabled states and the checked row, after every fill or scroll.
    void Refresh() override;
    void UpdateTakers();

    int OnRoleSelected(CPxlWindow& control);
    int OnRowClicked(CPxlWindow& control);
    int OnTakerClicked(CPxlWindow& control);
    int OnAssign(CPxlWindow& control);
    int OnRemove(CPxlWindow& control);
    int OnMoveUp(CPxlWindow& control);
    int OnMoveDown(CPxlWindow& control);
    int OnShowRating(CPxlWindow& control);
    int OnShowParameters(CPxlWindow& control);
    int OnAuto(CPxlWindow& control);

    int selectedRole = 0;
    int rowCount = 0;
    CPlayerRowButton* selectedRow = nullptr;
    CTakerSlot* selectedTaker = nullptr;

    CHotspotWindow roleButtons[kRoles];
    CPxlStaticControl roleCaption;
    CTakerSlot places[kPlaces];
    CLabelButton assignButton, removeButton, upButton, downButton, autoButton;
    CHotspotWindow paramButton, ratingButton;
    CPlayerRowButton rows[kMaxRows];
    CLabelButton balls[kMaxRows];
    CScrollBar scrollBar;
    CListLegend legend;
    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;

    CPxlSurface buttonOff, buttonOffMask, buttonOn, buttonOnMask;
    CPxlSurface assignOff, assignOn, removeOff, removeOn, upOff, upOn, downOff, downOn;
    CRowFaces rowFaces[3], placeFaces[3];

private:
    CPlayer** Takers();
    int PlaceIndex(const CTakerSlot* place) const { return place ? static_cast<int>(place - places) : -1; }
    bool HasEmptyPlace();
    void DropSelections();
    void WriteBack();
};

CManagerScreen* CreateSetPiecesScreen();
