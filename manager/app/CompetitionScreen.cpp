/*
 * Gives the default yes to IsAvailable and closes the shown control group once, forgetting the
 * parent afterwards.
 */
#include "manager/app/CompetitionScreen.h"

#include "pxlkit/gui/Dialog.h"

bool CCompetitionScreen::IsAvailable(uintptr_t, CCompetition*) { return true; }

void CCompetitionScreen::CloseShownGroup()
{
    if (shownParent)
        shownParent->CloseCtrlGroup(static_cast<int16_t>(shownGroup));
    shownParent = nullptr;
}
