#pragma once
#include <cstdint>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/competitions/widgets/CountrySelector.h"

// A screen base with the whole country tabs on its right: the flag ring,
// big flag and name, and the ball tabs of the chosen country's league
// groups; a tab's group is handed to ShowCompetition.
class CCountrySelectorScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    virtual bool ShowCompetition(uint32_t& competition, uint32_t group) = 0;
    bool Refresh(uint16_t* key1, uint16_t key2) override;

    // Builds the tabs at the offset and shows the focus team's league
    // group, or the given competition and group when there is one.
    void CreateCountryTabs(int x, int y, uint32_t preferred = CCountrySelector::kNone, int preferredGroup = -1);
    int OnCountryButton(CPxlWindow& flag);
    int OnCompetitionTab(CPxlWindow& tab);

    // The club whose league the tabs open on: set by the derived screen,
    // replaced by the first human manager's club when there is one.
    uint32_t focusTeam = 0;
    CCountrySelector selector;
};
