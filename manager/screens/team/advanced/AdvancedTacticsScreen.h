#pragma once
#include <cstdint>
#include <memory>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ListRowButton.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/screens/team/advanced/AdvancedPitch.h"
#include "manager/screens/team/advanced/TacticalSimulation.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CAdvancedTacticsScreen;
class CPlayer;

// One of the six mode buttons: its "on" or "off" picture, the hover
// picture over it while the pointer is there, and one or two caption lines
// under it.
class CTacticModeButton : public CPxlButtonControl {
public:
    using CPxlButtonControl::Create;
    int Create(CPxlWindow* parent, uint32_t buttonIndex, uint32_t buttonStyle);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface on, off, mask;
    uint32_t index = 0;
    CPxlStaticControl captions[2];
};

// The arrow at the end of a starter's row that opens his strip; its value
// is the row's player.
class CPlayerRowArrow : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// A tactic slot's name on its tab, lit while the slot is the current one.
class CTacticSlotButton : public CIconButton {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// "Show names": the text and a tick box at its right.
class CShowNamesCheck : public CPxlButtonControl {
public:
    using CPxlButtonControl::Create;
    int Create(CPxlWindow* parent, CPunto right, const char* text, uint32_t id);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int32_t tickX = 0;
    CPxlSurface tick, tickMask;
};

// The pitch window: it paints the chain paths while they are shown and
// keeps where it was last pressed.
class CAdvancedPitch : public CPxlWindow {
public:
    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseRDown(CPunto point, uint16_t keys) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    CAdvancedTacticsScreen* screen = nullptr;
    CPunto pressPoint{0, 0};
};

// The ball of the previews, drawn only while enabled.
class CTacticBall : public CPxlButtonControl {
public:
    void MoveTo(int32_t x, int32_t y);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int32_t px = 0, py = 0;
};

// Where the player figures go on a bar (the info bar, the player strip).
struct CColumnSpan {
    int16_t left, right;
};
struct CPlayerValuesLayout {
    int16_t fixedHeaderTop, fixedHeaderBottom, headerTop, headerBottom, valueTop, valueBottom;
    CColumnSpan numberHeader, numberValue, nameHeader, nameValue, energyHeader, energyValue;
    CColumnSpan averageHeader, averageValue, roleHeader, positionHeader, positionValue;
    CPunto flag, rolePicture;
    CColumnSpan roleText; // the role's short position name; none when empty
    uint32_t energyColour, averageColour;
    bool moraleInMO; // the "MO" column: morale, else form
    CColumnSpan tabHeaders[3][6], tabValues[3][6];
};
extern const CPlayerValuesLayout kInfoBarLayout;
extern const CPlayerValuesLayout kPlayerStripLayout;
// The figure of a tab's column (0-5) for the player.
uint32_t TabFigure(const CPlayerValuesLayout& layout, const CPlayer& player, uint32_t tab, int column);
// The headers of a bar, and the player's figures when there is one.
void PaintPlayerValues(CPxlDrawContext& ctx, const CPlayerValuesLayout& layout, const CPlayer* player, uint32_t tab);

// The selected player's figures under the pitch, in three tabs.
class CPlayerInfoBar : public CPxlControl {
public:
    using CPxlControl::Create;
    int Create(CPxlWindow* parent, CPunto at);
    void SetPlayer(CPlayer* player);
    CPlayer* Player() const { return reinterpret_cast<CPlayer*>(Value()); }
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface bar, barMask, line, lineMask, setPiecesBar;
    uint32_t tab = 0;
};

class CInfoBarTabStrip : public CListTabStrip {
public:
    void ApplyTab(bool refresh) override;
    void OnTabChanged(uint32_t tab);

    CPlayerInfoBar* bar = nullptr;
};

class CPlayerStrip;
class CPlayerStripTabStrip : public CListTabStrip {
public:
    void ApplyTab(bool refresh) override;
    void OnTabChanged(uint32_t tab);

    CPlayerStrip* strip = nullptr;
};

// A starter's figures in a strip over his row, run modally; its position-fit
// widget opens the role dialog. Its close arrow, Escape and the frame's BACK
// close it; being no dialog, it hands the screenshot key to the screen.
class CPlayerStrip : public CPxlControl {
public:
    static constexpr uint32_t kId = 11000;
    static constexpr uint32_t kCloseId = 11019;

    using CPxlControl::Create;
    int Create(CPxlWindow* parent, const CRectangulo& r, CPlayer* shown);
    void PaintWindow(CPxlDrawContext& ctx) override;
    void PxlEvChar(uint16_t character, uint16_t repeat) override;
    void PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey) override;
    void PxlEvPressOutside(CPxlWindow& pressed) override;

    CPxlSurface bar, setPiecesBar, barMask, line, lineMask, arrow, arrowMask, back, backMask;
    CHotspotWindow closeArrow;
    CPositionFitWidget fit;
    CPlayerStripTabStrip tabs;
    uint32_t tab = 0;
    CPlayer* player = nullptr;
};

// Screen 967: the current tactic refined zone by zone. The manager picks a
// slot and a view, selects one of twenty ball zones and drags each starter's
// markers to where he stands when the ball is there (with no zone selected
// a drag moves his whole shape), copies a zone with a right press, and
// previews the tactic by ball, by a chain of zones or in a simulated play.
class CAdvancedTacticsScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 967;
    static constexpr int kRows = 11;
    static constexpr int kSlots = 4;
    static constexpr int kModes = 6;
    static constexpr int kMaxChain = 4;
    static constexpr uint32_t kPitchId = 11002;
    static constexpr uint32_t kFirstArrowId = 11004;
    static constexpr uint32_t kFirstModeId = 11020;
    static constexpr uint32_t kFirstSlotId = 11030;
    static constexpr uint32_t kShowNamesId = 11100;
    static constexpr uint32_t kBallId = 11101;
    static constexpr uint32_t kFirstPlayId = 11200;
    enum Mode : uint32_t { kGeneral, kAttack, kDefend, kFollowBall, kFollowPosition, kSimulation };

    CAdvancedTacticsScreen();
    ~CAdvancedTacticsScreen() override;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PxlEvTimer(uint32_t id, long count) override;

    // The pitch operations.
    void ResetZones();
    void ToggleZone(uint32_t zone);
    void ShowGeneral();
    void ShowAttack();
    void ShowDefence();
    void FollowBall(uint32_t zone, CPunto ball);
    void StartBallFollowUp();
    void StartPositionFollowUp();
    void ChainZone(uint32_t zone);

    int OnRoleClicked(CPxlWindow& control);
    int OnPitchPressed(CPxlWindow& control);
    int OnPitchRightPressed(CPxlWindow& control);
    int OnOpenPlayerStrip(CPxlWindow& control);
    int OnClosePlayerStrip(CPxlWindow& control);
    int OnModeClicked(CPxlWindow& control);
    int OnMarkerDropped(CPxlWindow& control);
    int OnMarkerDragged(CPxlWindow& control);
    int OnMarkerPressed(CPxlWindow& control);
    int OnShowNames(CPxlWindow& control);
    int OnBallDragged(CPxlWindow& control);
    int OnSelectTactic(CPxlWindow& control);
    int OnBack(CPxlWindow& control);
    int OnSimulationChosen(CPxlWindow& control);

    // The markers of a starter that exists, attack and defence, in that order.
    template <class F>
    void ForEachMarker(F f)
    {
        for (int i = 0; i < kRows; ++i)
            if (attackMarkers[i].Created())
                for (CPlayerMarker* m : {&attackMarkers[i], &defenceMarkers[i]})
                    f(*m);
    }

    CPlayer* selectedPlayer = nullptr;
    uint32_t chainZones[kMaxChain] = {};
    int chainLength = 0;
    uint8_t chainActive = 0;
    uint32_t chainNeighbours[kZoneNeighbours] = {};
    uint32_t lastChainZone = kNoZone;
    uint8_t simulationRunning = 0;
    std::unique_ptr<CSimulationPath> simulationPath;
    CPlayerStrip* openStrip = nullptr;

    CPxlSurface hover, hoverMask, rowArrow, rowArrowMask;
    CPxlSurface corners[4], cornerMasks[4];
    CPxlSurface arrowOff, arrowOn, arrowMask, ballOff, ballOn, ballMask;
    CPxlSurface ballPicture, ballPictureMask;
    CPxlSurface slotPictures[kSlots], slotMasks[kSlots];

    CTwoImageWindow matchPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;
    CListRowButton playsButton;
    CTacticModeButton modeButtons[kModes];
    CPlayerInfoBar infoBar;
    CInfoBarTabStrip tabStrip;
    CPlayerRowArrow rowArrows[kRows];
    CPxlStaticControl numbers[kRows], names[kRows];
    CShowNamesCheck showNames;
    CTacticSlotButton slotButtons[kSlots];
    // The pitch before what it holds: its children go first.
    CAdvancedPitch pitch;
    CPitchZone zones[kPitchZones];
    CPlayerMarker attackMarkers[kRows], defenceMarkers[kRows];
    CTacticBall ball;

private:
    void ApplyCheckedView();
    void SetHitAreas(bool followUp);
    void BallFollowUpPress(CPunto at);
    void StartChain(uint32_t zone);
    void SetMarkersEnabled(bool attack, bool defence);
    CPlayerMarker* MarkerOf(uint32_t id);
};

CManagerScreen* CreateAdvancedTacticsScreen();
