#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/database/Tactic.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
class CTeam;

// The rows and cells of the marking screen hold the player they show in
// their value word (none: nothing is drawn).
class CMarkingRowBase : public CPxlButtonControl {
public:
    CPlayer* Player() const { return reinterpret_cast<CPlayer*>(Value()); }
    void SetPlayer(CPlayer* player) { SetValue(reinterpret_cast<uintptr_t>(player)); }
};

// An own outfield starter, lit while chosen.
class COwnMarkingRow : public CMarkingRowBase {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// An opponent's outfield starter, greyed while somebody marks him.
class COpponentMarkingRow : public CMarkingRowBase {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// The opponent marked by the own row beside it, written right to left.
class CMarkingPairCell : public CMarkingRowBase {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// A marking line's draggable marker, "D" at the top or "M" at the bottom.
class CMarkingLineMarker : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// Screen 940, during a match: which own outfield starter marks which of the
// opponent's, by line-up slot, and the defensive and midfield marking lines.
// Every change acts on the team at once. Without a current match or its
// opponent the screen goes back to the manager menu at once.
class CManMarkingScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 940;
    static constexpr uint32_t kMenuScreen = 900;
    static constexpr int kRows = 10;
    static constexpr uint32_t kFirstOwnId = 100, kFirstOpponentId = 120, kFirstCellId = 140;
    static constexpr uint32_t kDefensiveMarkerId = 200, kMidfieldMarkerId = 201;
    static constexpr uint32_t kAutoId = 202, kDeleteId = 905;
    // The lines' pixel scale: 152 pixel positions for 454 pitch units.
    static constexpr int kLinePixels = 152;
    static constexpr int kLineLeft = 304;
    static constexpr int kMarkerW = 26, kMarkerH = 116;

    static int ToPixels(uint32_t units) { return static_cast<int>(units * kLinePixels / 454); }

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnDelete(CPxlWindow& control);
    int OnAuto(CPxlWindow& control);
    int OnOwnRowClicked(CPxlWindow& control);
    int OnPairCellClicked(CPxlWindow& control);
    int OnOpponentClicked(CPxlWindow& control);
    int OnOwnRowMouseIn(CPxlWindow& control);
    int OnOtherRowMouseIn(CPxlWindow& control);
    int OnRowMouseOut(CPxlWindow& control);
    int OnDefensiveLineDropped(CPxlWindow& control);
    int OnMidfieldLineDropped(CPxlWindow& control);

    CTeam* opponent = nullptr;
    COwnMarkingRow* selectedOwnRow = nullptr;

    COwnMarkingRow ownRows[kRows];
    COpponentMarkingRow opponentRows[kRows];
    CMarkingPairCell cells[kRows];
    CPxlWindow defensiveRange, midfieldRange;
    CMarkingLineMarker defensiveMarker, midfieldMarker;
    CPxlStaticControl hoverArrow, hoverBall;
    CToggleButton deleteButton, autoButton;
    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;

    CPxlSurface pairArrow, pairArrowMask, markerDown, markerUp;
    CPxlSurface buttonOff, buttonOffMask, buttonOn, buttonOnMask;
    CPxlSurface opponentFaces[3], opponentMasks[3], cellFaces[3], cellMasks[3], ownFaces[3], ownMasks[3];
    CPxlSurface arrow, arrowMask, mirroredArrow, mirroredArrowMask, ball, ballMask;

private:
    // Rows, cells and enabled states again from the team's pairings.
    void ShowPairings();
    void ShowHover(int arrowX, int arrowY, int ballX, int ballY, bool mirrored);
    // The tactic record of the player's line-up slot in his team's current tactic.
    static const CTacticPosition* PositionOf(const CPlayer* player);
};

CManagerScreen* CreateManMarkingScreen();
