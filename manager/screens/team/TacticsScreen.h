#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/app/frame/TacticPitch.h"
#include "manager/database/Tactic.h"
#include "manager/screens/team/RowFaces.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CTacticsScreen;

// The tactics screen's tab strip: a tab shows its columns in the header and
// the eleven rows instead of switching player lists.
class CTacticsTabStrip : public CListTabStrip {
public:
    void ApplyTab(bool refresh) override;

    CTacticsScreen* screen = nullptr;
};

// The column captions over the eleven rows, by tab.
class CTacticsHeader : public CPxlStaticControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    uint32_t tab = 0;
};

// A row of the tactics screen on the colour of its player's formation zone.
class CTacticsRow : public CPlayerPositionPanel {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// Screen 924: the team's tactic slots. The current slot's markers move on
// the pitch, rows swap players, a preset formation or the passing style may
// be chosen; UNDO takes back the last drop of a slot, CANCEL brings the
// current slot back as the screen opened with it. Every change acts on the
// team at once.
class CTacticsScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 924;
    static constexpr int kSlots = 4;
    static constexpr int kRows = kTacticSlots;
    static constexpr uint32_t kParamId = 300, kRatingId = 301, kPredefId = 302;
    static constexpr uint32_t kUndoId = 310, kCancelId = 311;
    static constexpr uint32_t kPassingId = 540;
    static constexpr uint32_t kFirstSlotId = 630;
    static constexpr uint32_t kFirstRowId = 400;
    static constexpr uint32_t kFirstFitId = 690;
    static constexpr uint32_t kFirstBallId = 4500;
    // The row colours of the formation zones.
    static constexpr uint32_t kGoalkeeperColour = 0xFFFFAD;
    static constexpr uint32_t kDefenceColour = 0xDEFBD6;
    static constexpr uint32_t kMidfieldColour = 0xCECFFF;
    static constexpr uint32_t kAttackColour = 0xFFBEAD;

    using CManagerScreen::Refresh;
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PxlEvMouseRDown(CPunto point, uint16_t keys) override;

    // Names the current slot and shows the record on the pitch and rows.
    void ShowTactic(const char* name, const CTactic& tactic);
    void ColourRow(uint32_t row);
    void RememberPosition(bool remember, uint32_t index);
    void OnTabChanged(uint32_t tab);
    // The slots the team has, at most four.
    int SlotCount() const;
    CTactic* CurrentSlot() const;

    int OnCancel(CPxlWindow& control);
    int OnUndo(CPxlWindow& control);
    int OnPredefinedTactics(CPxlWindow& control);
    int OnShowParameters(CPxlWindow& control);
    int OnShowRating(CPxlWindow& control);
    int OnPassingStyle(CPxlWindow& control);
    int OnSelectTactic(CPxlWindow& control);
    int OnRowClicked(CPxlWindow& control);
    int OnBallClicked(CPxlWindow& control);
    int OnRoleClicked(CPxlWindow& control);
    int OnRowMouseIn(CPxlWindow& control);
    int OnRowMouseOut(CPxlWindow& control);
    int OnMarkerDropped(CPxlWindow& control);
    int OnMarkerPressed(CPxlWindow& control);

    CTacticsRow* selectedRow = nullptr;
    CTactic savedTactics[kSlots];
    char savedNames[kSlots][kTacticNameLength + 1] = {};
    uint8_t undoPending[kSlots] = {};
    uint32_t undoIndex[kSlots] = {};
    CTacticPosition undoPosition[kSlots];

    CImageWindow managerPlate;
    CTwoImageWindow matchPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;
    CHotspotWindow paramButton, ratingButton, undoButton, cancelButton, predefButton, passingButton;
    CHotspotWindow slotButtons[kSlots];
    CTacticPitch pitch;
    CTacticsTabStrip tabStrip;
    CTacticsHeader header;
    CListLegend legend;
    CTacticsRow rows[kRows];
    CLabelButton balls[kRows];

    CPxlSurface buttonOff, buttonOffMask, buttonOn, buttonOnMask;
    CPxlSurface ballOff, ballOn, ballMask;
    CPxlSurface boton[11], botonMask[11]; // boton N at index N
    CPxlSurface headerPlain, headerSetPieces, headerMask;
    CRowFaces faces[3];

private:
    void DropSelection();
    CTacticsRow* RowOf(CPlayer* player);
};

CManagerScreen* CreateTacticsScreen();
