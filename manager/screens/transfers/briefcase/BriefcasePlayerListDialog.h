#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/app/playerlist/PlayerRowButton.h"
#include "manager/screens/team/RowFaces.h"
#include "manager/screens/transfers/BriefcaseRow.h"
#include "pxlkit/graphics2d/Surface.h"

class CTeam;

// The squad of a club chosen on the world map, from which ADD on the
// briefcase picks a player: the modal run ends with his id, 0 from CANCEL.
// The manager's own club cannot be chosen.
class CBriefcasePlayerListDialog : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr int kRows = 11;
    static constexpr uint32_t kCancelId = 902;
    static constexpr uint32_t kSearchTeamId = 1000;
    static constexpr uint32_t kFirstRowId = 100;
    static constexpr uint32_t kScrollId = 1650;

    using CPlayerListScreen::Create;
    // Over the briefcase screen, the club search at once: false when it ends
    // without a club (nothing is shown then).
    bool Create(CPxlWindow* parent, CTextButtonFaces& buttonFaces, CTeam* club);
    void ListTeamPlayers();
    void PaintWindow(CPxlDrawContext& ctx) override;
    void Refresh() override {}

    int OnCancel(CPxlWindow& button);
    int OnSearchTeam(CPxlWindow& button);
    int OnRowClicked(CPxlWindow& row);

    CTeam* listedTeam = nullptr;
    int rowCount = kRows;
    CPxlSurface background, searchOn, searchOff;
    CToggleButton cancelButton, searchButton;
    CRowFaces faces[3]; // up, center, down
    CPlayerRowButton rows[kRows];
    CScrollBar scrollBar;
    CListLegend legend;
};
