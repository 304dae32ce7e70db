/*
 * Both dialogs refuse to be created, and the player card goes through a replaceable function
 * pointer; a null pointer or player shows nothing.
 */
#include "manager/app/StaffDialogs.h"

bool CSignStaffDialog::Create(CPxlWindow*, CTeam*, uint32_t) { return false; }

bool CLoanDialog::Create(CPxlWindow*) { return false; }

void (*gShowPlayerCardDialog)(CPxlWindow* parent, CPlayer* player, CTeam* team) = nullptr;

void ShowPlayerCardDialog(CPxlWindow* parent, CPlayer* player, CTeam* team)
{
    if (player && gShowPlayerCardDialog)
        gShowPlayerCardDialog(parent, player, team);
}
