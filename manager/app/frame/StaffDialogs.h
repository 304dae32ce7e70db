#pragma once
#include <cstdint>

#include "pxlkit/gui/Dialog.h"

class CPlayer;
class CTeam;

// The dialogs of the transfer, staff and player screens that the manager's
// turn hub opens. They live with those screens, above this library, which
// installs them at start-up; while none is installed (a shell on its own)
// each answers that it could not be created, so its caller runs nothing and
// goes on as after a dialog that changed nothing.

// Runs the staff-signing dialog over the parent with the job kind (0-10)
// selected first; nothing while none is installed. The screens library
// installs it.
void RunSignStaffDialog(CPxlWindow* parent, CTeam* team, uint32_t job);
extern void (*gRunSignStaffDialog)(CPxlWindow* parent, CTeam* team, uint32_t job);

// Runs the loan dialog over the parent: the weeks of the loan asked for
// (4-12), 0 when cancelled, when it cannot be made or while none is
// installed. The screens library installs it.
uint32_t RunLoanDialog(CPxlWindow* parent);
extern uint32_t (*gRunLoanDialog)(CPxlWindow* parent);

// The pop-up card of a player over the screen, run modally until its OK;
// nothing for a null player or while no card is installed. The screens
// library installs the card.
void ShowPlayerCardDialog(CPxlWindow* parent, CPlayer* player, CTeam* team);
extern void (*gShowPlayerCardDialog)(CPxlWindow* parent, CPlayer* player, CTeam* team);
