#pragma once
#include <cstdint>
#include <vector>

#include "manager/screens/competitions/season/EuropeanResultsPanels.h"

// Screen 988 (EUROPEAN RESULTS): per football country a panel with each
// national league group's last complete matchday and the cup matches of the
// last eight days. Only with the full national leagues.
class CEuropeanResultsScreen : public CEuropeanResultsPanels {
public:
    static constexpr int kDaysBack = 8;

    bool Setup(CManagerMainWindow* main, CTeam* club, uint32_t param) override;
    // The panel's lines from its competitions, in order: leagues first.
    void BuildPanel(const std::vector<uint32_t>& competitions, int32_t panel);
    // The lines alone, without windows (what BuildPanel shows).
    static std::vector<CEuroResultRow> PanelRows(const std::vector<uint32_t>& competitions);
    void ClearPanel(int32_t panel);

    uint32_t countries[kPanels] = {};
    CPunto origins[kPanels];
};

CManagerScreen* CreateEuropeanResultsScreen();
