/*
 * Passes a manager's turn to the plugged-in screens.
 */
#include "manager/competitions/engine/CareerScreens.h"

CCareerScreens* gCareerScreens = nullptr;
bool gInManagerTurn = false;

void RunManagerTurn(CTeam* team, uint32_t startScreenId, uint32_t param)
{
    if (!gCareerScreens)
        return;
    // The destructor lowers the flag even when the turn ends by an exception.
    struct InTurn {
        InTurn() { gInManagerTurn = true; }
        ~InTurn() { gInManagerTurn = false; }
    } inTurn;
    gCareerScreens->RunManagerTurn(team, startScreenId, param);
}
