#include "manager/app/StaffDialogs.h"

bool CSignStaffDialog::Create(CPxlWindow*, CTeam*, uint32_t) { return false; }

bool CLoanDialog::Create(CPxlWindow*) { return false; }

bool CPlayerCardDialog::Create(CPxlWindow*, CPlayer*, CTeam*) { return false; }
