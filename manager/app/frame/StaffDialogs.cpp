/*
 * Forwards each call through a function pointer that starts out null, so this code can open
 * dialogs that are implemented elsewhere, and a call made before the installation does nothing.
 */
#include "manager/app/frame/StaffDialogs.h"

uint32_t (*gRunLoanDialog)(CPxlWindow* parent) = nullptr;

uint32_t RunLoanDialog(CPxlWindow* parent) { return gRunLoanDialog ? gRunLoanDialog(parent) : 0; }

void (*gShowPlayerCardDialog)(CPxlWindow* parent, CPlayer* player, CTeam* team) = nullptr;

void ShowPlayerCardDialog(CPxlWindow* parent, CPlayer* player, CTeam* team)
{
    // Only the player is required; the team is passed on as it is, null included.
    if (player && gShowPlayerCardDialog)
        gShowPlayerCardDialog(parent, player, team);
}

void (*gRunSignStaffDialog)(CPxlWindow* parent, CTeam* team, uint32_t job) = nullptr;

void RunSignStaffDialog(CPxlWindow* parent, CTeam* team, uint32_t job)
{
    if (team && gRunSignStaffDialog)
        gRunSignStaffDialog(parent, team, job);
}
