#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/ListRowButton.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/competitions/graphs/GraphSlots.h"
#include "manager/app/frame/NamePlates.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// The scale picture and band geometry of one country's stacked leagues.
struct SeasonGraphCountry {
    uint16_t country; // 0: every other country
    const char* picture;
    CPunto place;
    int height, top, labelTop;
};
const SeasonGraphCountry& SeasonGraphCountryFor(uint16_t country);

// The column label of the season starting in `year` ("99-00") and, for the
// first column or a season ending on a century, the century ("2000"; empty
// when none is drawn).
void SeasonColumnTexts(int year, int column, std::string& label, std::string& century);

// Screen 969: the division and final place of up to four clubs season by
// season, the country's leagues stacked top division first, ten seasons at a
// time with arrows for older and newer ones.
class CSeasonGraphScreen : public CCompareGraphScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 969;
    static constexpr int kVisible = 10;
    static constexpr uint32_t kOlderId = 50, kNewerId = 51;

    // Per slot and past season: the row on the stacked scale (-1 outside the
    // country's leagues) and the league's index (the league count then).
    std::vector<int32_t> rows[kSlots], leagues[kSlots];

    ~CSeasonGraphScreen() override;
    bool Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t param) override;
    void SetCompareClub(int slot, uint16_t club) override;
    int OnOlder(CPxlWindow& sender);
    int OnNewer(CPxlWindow& sender);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int SeasonCount() const { return static_cast<int>(rows[0].size()); }
    // The vertical place of a row of the scale.
    int RowY(int row) const;

    std::vector<uint32_t> countryLeagues;
    std::vector<int> maxClubs;
    int totalRows = 0;
    const SeasonGraphCountry* geometry = nullptr;
    int firstVisible = 0;
    CPxlButtonControl olderArrow, newerArrow;
    CPxlSurface barOff, barOn, barMask, buttonOff, buttonOn, buttonMask;
    CPxlSurface rightOn, rightOnMask, rightOff, rightOffMask, leftOn, leftOnMask, leftOff, leftOffMask, graph;

private:
    void DrawLeagueLabels();
};

CManagerScreen* CreateSeasonGraphScreen();
