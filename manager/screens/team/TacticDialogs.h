#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CPlayer;

// One of the eighteen positions of the role dialog: its picture, its name in
// the button's colour and how well the player suits it.
class CRoleButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    uint32_t suitability = 0; // percent, 1-100
};

// Chooses the role (the position he is to fill) of one player: a click on a
// position stores it and ends the dialog with it; CANCEL ends it with the
// role unchanged. Callers build it, create it at a point, run it modally.
class CRolesDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kCancelId = 599;
    static constexpr uint32_t kFirstRoleId = 600;
    static constexpr int kRoles = 18;

    using CPxlDialog::Create;
    // 0 when the dialog could not be made.
    uint32_t Create(CPxlWindow* parent, CPunto topLeft, CPlayer* shown);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnRoleChosen(CPxlWindow& control);
    int OnCancel(CPxlWindow& control);

    CPlayer* player = nullptr;
    CPxlSurface background, hover, cancelOn, cancelOff, cancelOnMask, cancelOffMask;
    CRoleButton roleButtons[kRoles];
    CLabelButton cancelButton;
};

// A formation's name on the arc around the preview: two bars in the item's
// colour (yellow when chosen, white under the mouse, else black).
class CPredefinedTacticItem : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    uint32_t index = 0;
};

// The ten preset formations around a preview of the one under the mouse;
// ends with the chosen index (0-9) or 902 for CANCEL.
class CPredefinedTacticsDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kCancelId = 902;
    static constexpr uint32_t kFirstItemId = 520;
    static constexpr uint32_t kNoneHovered = 10;
    static constexpr int kItems = 10;

    using CPxlDialog::Create;
    // 0 when the dialog could not be made.
    uint32_t Create(CPxlWindow* parent);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnItemClicked(CPxlWindow& control);
    int OnCancel(CPxlWindow& control);
    int OnItemMouseIn(CPxlWindow& control);
    int OnItemMouseOut(CPxlWindow& control);

    CLabelButton cancelButton;
    CPxlSurface buttonOn, buttonOff, buttonMask;
    CPxlSurface background;
    CPxlSurface previews[kItems];
    CPredefinedTacticItem items[kItems];
    uint32_t hovered = kNoneHovered;
};
