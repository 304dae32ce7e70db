#pragma once
#include <cstdint>

#include "manager/app/program/MatchDisplaySettings.h"
#include "manager/screens/matchday/MatchOptionsFlow.h"
#include "manager/screens/matchday/OptionWidgets.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CTeam;

// The name of a key's scan code (the code masked to 7 bits); null for codes
// without one (0 and 84-127).
const char* KeyName(uint16_t scanCode);

// Screen 998, MATCH TYPE: the type of match (INTERACTIVE, VIEW, BRIEF,
// RESULTS), the match length for the two types shown in 3D, both clubs of
// the current match with their tactics and the key of each, and for a human
// club's side the control method with its keys. It edits a working copy of
// the settings and writes it back on CONTINUE and CONFIGURATION.
class CMatchTypeDialog : public COptionScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 998;
    static constexpr uint32_t kConfigurationId = 999;
    static constexpr uint32_t kCancelId = 902;
    static constexpr uint32_t kTacticKeyId = 6;
    static constexpr uint32_t kHomeMethodId = 98761;
    static constexpr uint32_t kAwayMethodId = 98762;
    static constexpr uint32_t kKeyButtonId = 98763;
    static constexpr uint32_t kBlinkTimer = 1;
    static constexpr uint32_t kBlinkPeriod = 500;
    static constexpr int kTypes = 5;
    static constexpr int kLengths = 4;
    static constexpr int kSides = 2;
    static constexpr int kTactics = 4;
    static constexpr int kKeyRows = 8;
    static constexpr int kMethods = 4;

    using CManagerScreen::Create;
    void SetSettings(CMatchDisplaySettings* record) override { edit = record; }
    // False when no record was given or the frame cannot be built.
    bool Create(CPxlWindow* parent) override;

    void PxlEvTimer(uint32_t id, long count) override;
    void PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey) override;
    void PxlEvKeyboardFocus(CPxlWindow* from) override;
    int PxlEvLooseKeyboardFocus(CPxlWindow* to) override;

    int OnFinish(CPxlWindow& control);
    int OnMatchType(CPxlWindow& control);
    int OnMatchLength(CPxlWindow& control);
    int OnTacticKey(CPxlWindow& control);
    int OnControlMethodHome(CPxlWindow& control);
    int OnControlMethodAway(CPxlWindow& control);
    int OnKeyButton(CPxlWindow& control);

    void RefreshOptions();
    void BuildControlPanel();
    void ShowKeyNames();
    void ShowTacticKeys();

    // The club of a side of the current match (0 home, 1 away), or null.
    CTeam* Club(int side) const;
    bool Human(int side) const;

    // Match-type icons (interactive, view, brief, results) and the button
    // pictures; control-method icons by method picture (joystick, keyboard,
    // gamepad, computer) and side.
    CPxlSurface typeIcons[4], typeIconMasks[4];
    CPxlSurface buttonOff, buttonOffMask, buttonOn, buttonOnMask;
    CPxlSurface button02Off, button02OffMask, button02On, button02OnMask;
    CPxlSurface methodIcons[kMethods][kSides], methodIconMasks[kMethods][kSides];
    CPxlWindow lengthWindow;
    CMatchDisplaySettings* edit = nullptr;
    CMatchDisplaySettings* record = nullptr;
    CMatchDisplaySettings working;
    // The third label and button (type 1) are never created.
    CPxlStaticControl typeLabels[kTypes];
    CPxlButtonControl typeButtons[kTypes];
    CPxlStaticControl tacticsLabel, managerLabels[kSides];
    CPxlStaticControl tacticNames[kSides][kTactics];
    COptionPictureButton tacticKeys[kSides][kTactics];
    CPxlStaticControl lengthLabels[3];
    CPxlButtonControl lengthButtons[kLengths];
    CPxlButtonControl configButton;
    CPxlSurface tick, tickMask;
    bool blink = false;
    int32_t definingSide = 0;
    int32_t tacticIndex = -1;
    int32_t keyIndex = -1;
    CPxlStaticControl panelClubs[kSides], panelManagers[kSides];
    CPxlButtonControl methodButtons[kSides];
    CPxlStaticControl actionLabels[kSides][kKeyRows], secondLabels[kSides][4];
    COptionTextButton keyButtons[kSides][kKeyRows];
    CPxlWindow iconWindows[kSides];
    CPxlSurface lengthPicture;

private:
    void CreateTypeControls();
    void CreateTacticRows();
    void CreatePanelLabels();
    void BuildLengthSelector();
    void BuildSide(int side);
    void NextControlMethod(int side);
    uint32_t ScreenParam() const { return nextScreenParam; }
};
