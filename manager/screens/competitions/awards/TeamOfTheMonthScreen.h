#pragma once
#include <cstdint>
#include <vector>

#include "manager/screens/competitions/scorers/ScorersScreen.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;

// The card of TEAM OF THE MONTH: the player under the mouse with his
// figures, role, position group and nationality. It keeps the last player
// shown when the mouse leaves.
class CPlayerInfoPanel : public CPxlWindow {
public:
    void ShowPlayer(uint32_t playerId);
    void PaintWindow(CPxlDrawContext& ctx) override;
    std::vector<CPaintedText> Texts() const;

    CPlayer* player = nullptr;
};

// Screen 945, TEAM OF THE MONTH: the best eleven of the league group chosen
// on the country tabs on a pitch, each with his name and club, and the card
// of the player under the mouse. The awards competition builds it on the
// first day of a month.
class CTeamOfTheMonthScreen : public CCountrySelectorScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 945;
    static constexpr int kPlaces = 11;
    static constexpr uint32_t kFirstShirtId = 123;

    // Forwards to Create with the club's id (0 for none).
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    // False without a frame, and for a first manager in Serie C1 in September.
    bool Create(CManagerMainWindow* main, uint32_t teamId, uint32_t unused);
    bool ShowCompetition(uint32_t& competition, uint32_t group) override;

    int OnShirtMouseIn(CPxlWindow& shirt);

    uint32_t humanTeam = 0;
    CPxlWindow pitch;
    CPxlButtonControl shirts[kPlaces];
    CPxlStaticControl names[kPlaces];
    CPxlStaticControl clubs[kPlaces];
    CPlayerInfoPanel playerPanel;
    uint32_t competitionKey = 0;
    uint32_t group = 0;

private:
    using CCountrySelectorScreen::Create;
};
