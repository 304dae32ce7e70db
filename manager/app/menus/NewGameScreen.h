#pragma once
#include <cstdint>

#include "manager/app/frame/ManagerScreen.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/gui/EditControl.h"

class CNewGameScreen;

// One line of the new game screen's list of managers: the manager whose
// index it holds, his club and the club's flag.
class CManagerRow : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    const CNewGameScreen* screen = nullptr;
    uint32_t managerIndex = 0;
};

// A club of the chosen league: its smallest badge, lit over the "over"
// picture, greyed when another manager holds the club.
class CTeamButton : public CFrameButton {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    uint32_t clubId = 0;
};

// A league group of the chosen country.
class CLeagueButton : public CToggleButton {
public:
    uint32_t leagueKey = 0; // competition id in the high half, group in the low
};

// Screen 975: each manager types his name and picks a country, a league and
// a club; CONTINUE hands every club to its manager and starts the career.
class CNewGameScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 975;
    static constexpr uint32_t kCountryId = 200;
    static constexpr uint32_t kLeagueId = 300;
    static constexpr uint32_t kFirstClubId = 400;
    static constexpr uint32_t kLastClubId = 430;
    static constexpr uint32_t kNewPlayerId = 500;
    static constexpr uint32_t kDeleteId = 905;
    static constexpr uint32_t kScrollId = 1550;
    static constexpr uint32_t kMostManagers = 100;
    static constexpr int kListRows = 8;
    static constexpr int kCountries = 5;
    static constexpr int kLeaguePlaces = 6;
    static constexpr uint32_t kNoLeague = 65535;
    static constexpr int16_t kClubGroup = 1;
    static constexpr int16_t kLeagueGroup = 2;

    ~CNewGameScreen() override;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    virtual bool IsTeamTaken(uint32_t teamId) const;
    void PxlEvChar(uint16_t character, uint16_t repeat) override;
    void PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey) override;

    int OnCountry(CPxlWindow& control);
    int OnLeague(CPxlWindow& control);
    int OnClubIn(CPxlWindow& control);
    int OnClubOut(CPxlWindow& control);
    int OnClub(CPxlWindow& control);
    int OnNewPlayer(CPxlWindow& control);
    int OnDelete(CPxlWindow& control);
    int OnScroll(CPxlWindow& control);
    int OnStart(CPxlWindow& control);

    // The club buttons shown, in id order.
    CTeamButton* ClubButton(uint32_t i) const;
    CLeagueButton* LeagueButton(uint32_t i) const;
    uint32_t LeagueButtonCount() const;

    uint32_t country = 30;
    uint32_t leagueId = kNoLeague;
    uint32_t leagueGroup = 0;
    uint32_t teamButtonCount = 0;
    uint32_t managerCount = 0;
    uint32_t fixedManagers = 0;
    uint32_t firstRow = 0;
    CLista<uint32_t> leagueKeys;

    CPxlSurface overPicture, buttonOff, buttonOn, buttonOffMask, buttonOnMask;
    CPxlSurface countryPictures[kCountries], countryMask;
    CPxlSurface rowUpOff, rowUpOn, rowUpMask, rowCenterOff, rowCenterOn, rowDownOff, rowDownOn, rowDownMask;
    CFrameButton countryButtons[kCountries];
    CPxlStaticControl countryLabels[kCountries];
    CManagerRow managerRows[kListRows];
    CScrollBar rowScroll;
    CPxlStaticControl playerCaption, leagueLabel, teamLabel;
    CPxlEditControl nameEdit;
    CFrameButton newPlayerButton, deleteButton;

private:
    void LoadPictures();
    void CreateManagerRows();
    void CreateCountries();
    void CreateNameField();
    // Hands the keyboard to the name field when it is shown and another
    // control holds the keys; false when the field has them or is not shown.
    bool TakeKeysForName();
    void BuildLeagueButtons();
    void SelectLeague(CLeagueButton& button);
    void BuildClubButtons();
    void ShowNextNumber();
    // Scrolls so that the manager's row is in view, or repaints it.
    void ShowManager(uint32_t index);
    void PlaceRows();
};

CManagerScreen* CreateNewGameScreen();
