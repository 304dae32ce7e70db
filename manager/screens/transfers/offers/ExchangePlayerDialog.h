#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "pxlkit/graphics2d/Surface.h"

class CTeam;

// A row of the exchange list: the player's number, name, average, role,
// group, club fee, wage and contract years.
class CExchangeRowButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// The modal choice of one of the managed club's players offered in part
// exchange: ends with his id, 0 after DELETE (or an empty row), the
// previous choice after CANCEL. A foreigner is refused while the selling
// club has no room for one.
class CExchangePlayerDialog : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr int kRows = 12;
    // The rows have ids of their own: numbered from 901 the second and the
    // fifth would share CANCEL's and DELETE's.
    enum : uint32_t { kFirstRowId = 1560, kCancelId = 902, kDeleteId = 905, kScrollId = 1550 };

    using CPlayerListScreen::Create;
    bool Create(CPxlWindow* parent, CTeam* listed, uint32_t previous, uint32_t excluded, bool noForeign,
                uint32_t competition);
    void PaintWindow(CPxlDrawContext& ctx) override;

    // DELETE: the slot is emptied.
    int OnDelete(CPxlWindow& sender);
    int OnCancel(CPxlWindow& sender);
    int OnChoosePlayer(CPxlWindow& row);

    CTeam* listedTeam = nullptr;
    uint32_t previousId = 0;
    uint32_t excludedId = 0;
    uint32_t competitionId = 0;
    bool noForeignCheck = false;
    CLabelButton deleteButton, cancelButton;
    CExchangeRowButton rows[kRows];
    CPxlSurface medOn, medOff, upOn, upOff, upMask, downOn, downOff, downMask, background, buttonOn, buttonOff;
    CScrollBar scrollBar;
};
