#pragma once
#include <cstdint>

#include "manager/screens/transfers/player_card/PlayerPanels.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CPlayer;
class CTeam;

// The small card of a player over the current screen in the virtual mode:
// his name, details and attributes, and OK.
class CPlayerCardDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kOkId = 900;

    using CPxlDialog::Create;
    // False for a null player or when the dialog cannot be made; the team is
    // not used.
    bool Create(CPxlWindow* parent, CPlayer* player, CTeam* team);
    void PaintWindow(CPxlDrawContext& ctx) override;
    int OnOk(CPxlWindow& sender);

    CPlayerAttributesPanel attributesPanel;
    CPlayerDetailsPanel detailsPanel;
    CPxlStaticControl nameText;
    CPxlButtonControl okButton;
    CPxlSurface background, buttonOn, buttonOff, buttonOnMask, buttonOffMask;
};

// Builds the card over the parent, runs it until OK and deletes it.
void RunPlayerCard(CPxlWindow* parent, CPlayer* player, CTeam* team);
