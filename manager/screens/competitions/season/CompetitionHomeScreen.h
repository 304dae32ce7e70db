#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "pxlkit/gui/Control.h"

class CCompetition;

// Screen 966: a competition's champion. Its champion picture fills the
// screen, or, where the picture is missing, the competition's long name stands
// as a white title; below, the winner's name and mini badge. Only the frame's
// buttons and tab menus act on it. It leaves (competition << 16) | the
// champion's group as the next screen's parameter, 0 for a champion in no
// group.
class CCompetitionHomeScreen : public CManagerScreen {
public:
    static constexpr uint32_t kScreenId = 966;

    ~CCompetitionHomeScreen() override;
    bool Setup(CManagerMainWindow* main, CTeam* champion, uint32_t param) override;

    CPxlStaticControl title;
    CPxlStaticControl championName;
    CPxlWindow championBadge;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
};

CManagerScreen* CreateCompetitionHomeScreen();

// The runner the round drivers reach when a competition has its winner: from
// screen 966 the user browses that competition's screens (RESULTS, LEAGUE
// TABLE, CHAMPIONS) until CONTINUE; RETURN on any of them brings 966 back.
// The current competition id is the competition's for the loop and gets its
// old value back after CONTINUE; QUIT and EXIT TO WINDOWS leave through the
// exception of their code. Nothing shows unless screen information and the
// championship screens (or the virtual mode) are on and the competition is
// registered; with the national leagues simplified only the English and the
// international competitions show; a winner that is not a club of the team
// table shows nothing.
void RunCompetitionHome(uint32_t competition, uint32_t team);
