#pragma once
#include <cstdint>

#include "manager/app/frame/NamePlates.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CManagerScreen;

// The figure beside the difficulty gauge: the level in decimal.
class CDifficultyDisplay : public CPxlStaticControl {
public:
    uint32_t level = 0;
};

// The career's game configuration during a career: the game mode (which
// assistants are on), the career's rules, the information level and the
// staff speech. Every click takes effect at once; the market and contracts
// assistants force some options and lock their controls. CONTINUE stores the
// options in "save\default.cfg" when anything changed.
class CGameOptionsDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kFirstControl = 100;
    static constexpr uint32_t kLastControl = 126;
    static constexpr uint32_t kControls = kLastControl - kFirstControl + 1;
    static constexpr uint32_t kContinueId = 915;
    static constexpr uint32_t kTeamAssistantId = 107;
    static constexpr uint32_t kRecordSize = 19;
    static constexpr uint8_t kRecordVersion = 3;
    static constexpr const char* kRecordFile = "save\\default.cfg";

    using CPxlDialog::Create;
    int Create(CPxlWindow* parent);
    void PaintWindow(CPxlDrawContext& ctx) override;

    void Refresh();
    void ShowDifficulty(uint32_t level);
    // The record of the options, byte by byte as the file holds it.
    static void BuildRecord(uint8_t (&record)[kRecordSize]);

    int OnContinue(CPxlWindow& control);
    int OnGameMode(CPxlWindow& control);
    int OnSwitch(CPxlWindow& control);
    int OnInfoLevel(CPxlWindow& control);
    int OnControlHover(CPxlWindow& control);
    int OnControlLeave(CPxlWindow& control);

    CPxlButtonControl& Control(uint32_t id) { return controls[id - kFirstControl]; }

    CPxlButtonControl controls[kControls];
    COptionLabel labels[kControls];
    CPxlButtonControl continueButton;
    CPxlStaticControl descriptionBox;
    CDifficultyDisplay difficultyDisplay;
    CPxlSurface background, switchMark, switchMask;
    bool changed = false;
};

// The GAME OPTIONS button's dialog over a screen, run modally.
void RunGameOptions(CManagerScreen* screen);
