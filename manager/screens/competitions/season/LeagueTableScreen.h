#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/screens/competitions/widgets/CountrySelector.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// Screen 921: the standings of one league, chosen by a country's flag and
// one of its league balls on the country selector. The screen owns the
// tables object shown; it leaves with the shown league as the next screen's
// parameter, (competition << 16) | group.
class CLeagueTableScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 921;
    static constexpr uint32_t kBallId = CCountrySelector::kTabId, kFlagId = CCountrySelector::kFlagId;

    ~CLeagueTableScreen() override;
    bool Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t param) override;

    void BuildCountrySelector();
    bool ShowTables(uint32_t competition, int group);

    int OnReturnResetParam(CPxlWindow& control);
    int OnCountryFlag(CPxlWindow& flag);
    int OnLeagueBall(CPxlWindow& ball);
    int OnScorers(CPxlWindow& control);
    int OnLeagueGraph(CPxlWindow& control);

    // The first checked ball; null for none.
    CIconButton* CheckedBall() const;

    uint16_t teamId = 0;
    CLeagueTablesScreen* tables = nullptr;
    CCountrySelector selector;
    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;

private:
    // Leaves with the checked ball's league for the screen id; stays without one.
    int LeaveWithCheckedLeague(uint32_t screenId);
};

CManagerScreen* CreateLeagueTableScreen();
