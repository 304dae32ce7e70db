#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/CompetitionScreen.h"
#include "manager/app/CompetitionWidgets.h"
#include "manager/app/GameButtons.h"
#include "manager/app/ManagerScreen.h"
#include "manager/app/NamePlates.h"
#include "manager/screens/competitions/widgets/CountryFlagButton.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// A country's name over the big flag, painted by the label itself.
class CCountryNameLabel : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// Country names compared upper-cased, for sorting country codes.
bool IsCountryNameBefore(const uint16_t* a, const uint16_t* b);
bool IsCountryNameEqual(const uint16_t* a, const uint16_t* b);

// Screen 921: the standings of one league, chosen by a country's flag and
// one of its league balls. The screen owns its flags, balls and the tables
// object shown; it leaves with the shown league as the next screen's
// parameter, (competition << 16) | group.
class CLeagueTableScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 921;
    static constexpr uint32_t kBallId = 1, kFlagId = 2;
    static constexpr int kFlags = 5, kBalls = 6;

    ~CLeagueTableScreen() override;
    bool Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t param) override;

    void BuildCountrySelector();
    void ShowCountryFlag(uint16_t country);
    void ShowCountryLeagues(uint16_t country, int preferredGroup);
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
    std::vector<CCountryFlagButton*> flags;
    std::vector<CIconButton*> balls;
    CPxlStaticControl bigFlag;
    CCountryNameLabel countryName;
    CPxlStaticControl countryLabels[kFlags];
    CPxlStaticControl leagueLabels[kBalls];
    CPxlSurface flagPicture, flagMask;
    CPxlSurface ballOff, ballOn, ballMask;
    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;

private:
    // Leaves with the checked ball's league for the screen id; stays without one.
    int LeaveWithCheckedLeague(uint32_t screenId);
    void RemoveBalls();
};

CManagerScreen* CreateLeagueTableScreen();
