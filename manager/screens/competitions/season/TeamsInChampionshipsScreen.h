#pragma once
#include <cstdint>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/competitions/season/AwardLabel.h"
#include "manager/screens/competitions/widgets/CountrySelector.h"
#include "pxlkit/core/Lista.h"

// Screen 949, TEAMS IN CHAMPIONSHIPS: for the country chosen on the flag
// ring, the clubs of the country in each European competition and in its
// national supercup, with their managers and the competitions' pictures.
// The awards competition builds it once a season; CONTINUE ends it with 0.
class CTeamsInChampionshipsScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 949;
    static constexpr int kPanels = 6;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void BuildTabs();
    void ShowCountry(uint32_t country);
    // The country's clubs, in team-table order, that take part in the
    // competition; none when it is not registered.
    static void CollectCountryTeams(CLista<uint32_t>& out, const uint32_t& competition, uint32_t country);

    int OnContinue(CPxlWindow& control);
    int OnCountry(CPxlWindow& flag);

    CCountrySelector selector;
    CPxlWindow pictures[kPanels];
    CAwardLabel panels[kPanels];

private:
    void ShowPanel(int index, uint32_t competition, uint32_t country, CPunto anchor, CPunto centre, bool left);
};
