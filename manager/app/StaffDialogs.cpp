#include "manager/app/StaffDialogs.h"

bool CSignStaffDialog::Create(CPxlWindow*, CTeam*, uint32_t) { return false; }

bool CLoanDialog::Create(CPxlWindow*) { return false; }

void (*gShowPlayerCard)(CPxlWindow* parent, CPlayer* player, CTeam* team) = nullptr;

void ShowPlayerCard(CPxlWindow* parent, CPlayer* player, CTeam* team)
{
    if (player && gShowPlayerCard)
        gShowPlayerCard(parent, player, team);
}
