#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/screens/competitions/widgets/CountrySelector.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CCompetitionScreen;

// Whether the competition gives a view object for the group.
bool HasCompetitionView(const uint32_t& id, int group);
// ... and whether the view may be shown now (season awards and the view's
// own availability test).
bool IsCompetitionViewAvailable(const uint32_t& id, int group);
// The label of a results tab: the division words of a few leagues, else the
// short name or group name.
void ResultsTabLabel(CCompetition& league, int group, char* out, size_t size);

// The pop-up list of the cups and other competitions; it closes itself once
// the pointer has left it (tested 800 ms after opening, again 800 ms later,
// then every 50 ms).
class CCompetitionListPanel : public CPxlButtonControl {
public:
    static constexpr uint32_t kTimer = 1;
    void PxlEvTimer(uint32_t id, long count) override;

    uint8_t justOpened = 0;
};

// Screen 920 (RESULTS): any competition of the career picked on the right
// (country flags, league balls, a list of cups and other competitions) and
// its own view of its results on the left.
class CResultsScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 920;
    static constexpr uint32_t kEntryId = 2, kListButtonId = 3, kScorersId = 938;
    static constexpr int kEntryHeight = 12, kPanelWidth = 172;

    ~CResultsScreen() override;
    bool Setup(CManagerMainWindow* main, CTeam* club, uint32_t param) override;
    bool ShowCompetition(uint32_t& competition, uint32_t group);
    // The country's leagues (through the selector) and its list entries.
    void SelectCountry(uint16_t country, int group);
    void BuildListEntries(uint16_t country, const CLista<uint32_t>& leagues);
    // The list panel's rectangle for n entries.
    static CRectangulo ListPanelRect(int entries);
    // Where list entry i of n lies in the panel.
    static CRectangulo ListEntryRect(int i, int entries);

    int OnBack(CPxlWindow& control);
    int OnCountryClicked(CPxlWindow& flag);
    int OnCompetitionClicked(CPxlWindow& entry);
    int OnEntryMouseIn(CPxlWindow& entry);
    int OnEntryMouseOut(CPxlWindow& entry);
    int OpenCompetitionList(CPxlWindow& control);
    int OnScorers(CPxlWindow& control);

    uint16_t clubId = 0;
    CCompetitionScreen* view = nullptr;
    CCountrySelector selector;
    std::vector<CPxlButtonControl*> listEntries;
    CPxlWindow tallTrophy, shortTrophy;
    CCompetitionListPanel listPanel;
    CPxlStaticControl upperCaption, lowerCaption;
    CPxlSurface listButtonMask, listButtonOff, listButtonOn;
    CIconButton listButton;
    CPxlStaticControl selectorPicture;
    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;

private:
    // A trophy caption at its place, empty, under its neighbours.
    void CreateCaption(CPxlStaticControl& caption);
    void RemoveListEntries();
    void RepaintEntries();
};

CManagerScreen* CreateResultsScreen();
