#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/competitions/season/AwardTitleWindow.h"
#include "manager/screens/competitions/widgets/CountrySelector.h"

class CTableLegendWindow;

// The abbreviations beside the flags of THE CHAMPIONSHIPS and TEAMS IN
// CHAMPIONSHIPS (END OF SEASON moves the second up by two pixels).
extern const CRectangulo kChampionshipsAbbreviations[CCountrySelector::kFlags];

// Screen 947, THE CHAMPIONSHIPS: for the country chosen on the flag ring,
// the finals of its national cups and supercups, and always the four
// international finals. The awards competition builds it once every cup has
// ended; CONTINUE ends it with 0.
class CChampionshipsScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 947;
    static constexpr int kNationalPanels = 11, kInternationalPanels = 4;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void BuildTabs();
    void ShowChampionships(uint32_t country);

    int OnContinue(CPxlWindow& control);
    int OnCountry(CPxlWindow& flag);

    // The panel of a competition; null when it is not shown.
    CAwardTitleWindow* PanelOf(uint32_t competition);

    CCountrySelector selector;
    CAwardTitleWindow national[kNationalPanels];
    CAwardTitleWindow international[kInternationalPanels];
    uint32_t managerTeam = 0;
};

// Screen 946, END OF SEASON: for the country chosen on the flag ring, the
// final tables of its leagues, made by the leagues themselves. The awards
// competition builds it once every league can name its final places.
class CEndOfSeasonScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 946;
    static constexpr int kShownTables = 6;

    struct Table {
        uint32_t key; // (competition << 16) | group
        CTableLegendWindow* window;
    };

    ~CEndOfSeasonScreen() override;
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void BuildTabs();
    void ShowCountry(uint32_t country);
    // Where the n-th table of the country on flag `tab` stands.
    static CPunto TablePlace(int n, int tab);

    int OnCountry(CPxlWindow& flag);

    CCountrySelector selector;
    // One list a flag, in the flags' order; the screen owns the windows.
    std::vector<std::vector<Table>> tables;

private:
    void ReleaseTables();
};
