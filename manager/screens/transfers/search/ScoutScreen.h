#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/club/PlayerSearch.h"
#include "manager/screens/team/RowFaces.h"
#include "manager/screens/transfers/PlayerCaptionLine.h"
#include "manager/screens/transfers/market/TransferMarketScreen.h"
#include "manager/screens/transfers/search/YouthRows.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CCompetition;
class CTeam;

// Screen 939, "SCOUT": the criteria of the scout's player search, as far as
// his level allows, SEARCH, and once he has finished the players he found;
// without a scout the secretary offers to sign one.
class CScoutScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 939;
    static constexpr int kCriteria = 5; // age, quality, position group, position, price
    static constexpr int kResultRows = 8;
    static constexpr int kLeaguePlaces = 4;
    static constexpr int kFlags = 4; // final year, E.U., non-E.U., free transfers
    static constexpr int kFeet = 3;  // left, right, both
    static constexpr uint32_t kFirstRowId = 100;
    static constexpr uint32_t kSignId = 65;
    static constexpr uint32_t kSearchId = 301;
    static constexpr uint32_t kFirstCriterionId = 302; // box, next, previous for each, 3 apart
    static constexpr uint32_t kFinalYearId = 317;
    static constexpr uint32_t kFirstLeagueId = 318;
    static constexpr uint32_t kEuId = 325;
    static constexpr uint32_t kNonEuId = 326;
    static constexpr uint32_t kFreeTransfersId = 327;
    static constexpr uint32_t kFirstFootId = 331;
    static constexpr uint32_t kScrollId = 1550;

    ~CScoutScreen() override;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The body of the screen from the club's scout and search; what an
    // earlier build made is closed first.
    void BuildBody();

    int OnResultRowEnter(CPxlWindow& row);
    int OnResultRowLeave(CPxlWindow& row);
    int OnSignScout(CPxlWindow& control);
    int OnStartSearch(CPxlWindow& control);
    int OnCriterionBox(CPxlWindow& box);
    int OnCriterionNext(CPxlWindow& arrow);
    int OnCriterionPrevious(CPxlWindow& arrow);
    int OnFlagBox(CPxlWindow& box);
    int OnLeagueBox(CPxlWindow& box);
    int OnFootBox(CPxlWindow& box);

    // The criterion's value in the working search (255 for any).
    uint8_t& CriterionValue(int criterion);

    CScoutSearch working;
    CScoutSearch* clubSearch = nullptr; // the club's, not owned
    CCompetition* league = nullptr;
    CLista<CPxlButtonControl*> leagueBoxes; // owned; each keeps its competition id as its value
    CLista<COptionLabel*> leagueCaptions;   // owned; a click on one ticks its box
    CPxlButtonControl criterionBoxes[kCriteria], nextArrows[kCriteria], previousArrows[kCriteria];
    CPxlStaticControl valueLabels[kCriteria];
    CPxlButtonControl flagBoxes[kFlags], footBoxes[kFeet];
    // Over each box's caption: a click there ticks the box.
    COptionLabel criterionCaptions[kCriteria], flagCaptions[kFlags], footCaptions[kFeet];
    CLabelButton searchButton, signButton;
    CPxlStaticControl messagePanel;
    CYouthStaffPanel staffPanel;
    CMarketRowButton resultRows[kResultRows];
    CScrollBar scrollBar;
    CListLegend legend;
    CPlayerCaptionLine bottomLine;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CImageWindow managerPlate;
    CPxlSurface boxOn, boxChecked, boxDisabled, boxMask;
    CPxlSurface leftOff, leftOn, leftOffMask, leftOnMask, rightOff, rightOn, rightOffMask, rightOnMask;
    CPxlSurface buttonOn, buttonOff, buttonOnMask, buttonOffMask, coin, coinMask;
    CRowFaces faces[3]; // up, center, down

private:
    void CloseBody();
    void CreateLeagueBoxes();
    void CreateCriteria();
    void GateByLevel(const CEmployee* scout);
    void ShowWorkingSearch();
    void ShowResults();
    void CloseResults();
    void ShowMessagePanel(const char* text, bool withSign);
    // A tick box at its place, and the caption's zone that ticks it.
    void MakeBox(CPxlButtonControl& box, CPunto at, uint32_t id, COptionLabel& caption, const CRectangulo& captionRect);
    void DeleteLeagueBoxes();
    void ShowCriterion(int criterion);
    void ClearCriterion(int criterion);
};

CManagerScreen* CreateScoutScreen();
