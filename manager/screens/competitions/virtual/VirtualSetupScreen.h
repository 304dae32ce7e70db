#pragma once
// The virtual competition set-up (984): the form of the competition, the
// number of places, the team of each place and who manages it. CONTINUE
// records the competition for the career to make before its next day.
#include <cstdint>
#include <vector>

#include "manager/app/frame/ListRowButton.h"
#include "manager/app/frame/ManagerScreen.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/EditControl.h"

class CTeam;
class CVirtualSetupScreen;

// The whole set-up, kept between visits; zero at program start.
struct CVirtualSetupConfig {
    static constexpr int kPlaces = 20;
    static constexpr uint32_t kOneLeggedLeague = 61, kTwoLeggedLeague = 62, kOneLeggedCup = 63, kTwoLeggedCup = 64;

    uint32_t customTeamPlace = 0;
    uint16_t customTeamBase = 0;
    uint32_t teamCount = 0;
    uint32_t form = 0;
    uint8_t human[kPlaces] = {};
    CStr<32> names[kPlaces];
    uint16_t teams[kPlaces] = {};

    // A one-legged cup of 2 places, every place empty and "COMPUTER".
    void Reset();
    bool IsLeague() const { return form == kOneLeggedLeague || form == kTwoLeggedLeague; }
    int PlacesInUse() const { return teamCount <= kPlaces ? static_cast<int>(teamCount) : kPlaces; }
    // The teams of the places in use, without the empty ones, ascending.
    std::vector<uint32_t> PlacedTeams() const;
    bool HoldsPlace(uint32_t team) const;
};

extern CVirtualSetupConfig gVirtualSetupConfig;

// The team counts a form offers, as items 80 up: a league every even count
// from 2 to 20, a cup 2, 4, 8 and 16 (items 80, 81, 83, 87).
bool IsTeamCountOf(uint32_t form, uint32_t count);
// A cup keeps a count of 2, 4, 8 or 16; any other count becomes 16.
uint32_t CupTeamCount(uint32_t count);

// Fills the empty places in use from the world's clubs: with `english`
// England's clubs that hold no place, else any club. A club is first asked
// to lie within 6 of the placed teams' mean strength (75 with none placed).
// Places stay empty once no club is left to take.
void FillEmptyPlaces(CVirtualSetupConfig& config, bool english);
// Brings a squad of fewer than 17 players up to 17 from the players of the
// clubs that hold no place: first for the line-up places it has nobody for,
// then place by place; ends early once no player of a wanted position is
// left.
void CompleteSquad(CTeam& team, const CVirtualSetupConfig& config);

// Where the rows of a team count start and how far apart they are.
struct VirtualRowPlace {
    int top, step;
};
VirtualRowPlace VirtualRowPlaceOf(uint32_t count);

// One place of the set-up: human or computer, the manager's name, and the
// buttons that choose, remove or customise its team.
class CVirtualTeamRow : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    using CPxlDialog::Create;
    static constexpr uint32_t kHumanId = 500, kSelectId = 501, kRemoveId = 502, kCustomId = 503, kNameId = 504;
    static constexpr int kWidth = 345, kHeight = 22;

    int Create(CVirtualSetupScreen* screen, uint32_t place, CPunto at);
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The place's name in the edit, its flag in the button and its team.
    void ShowPlace();
    // The team's badge at the row's left edge, and its name.
    void ShowTeam();

    int OnHumanComputer(CPxlWindow& sender);
    int OnSelectTeam(CPxlWindow& sender);
    int OnRemoveTeam(CPxlWindow& sender);
    int OnCustomTeam(CPxlWindow& sender);
    int OnNameChanged(CPxlWindow& sender);

    CVirtualSetupScreen* owner = nullptr;
    uint32_t place = 0;
    CPxlButtonControl humanButton, selectButton, removeButton, customButton;
    CPxlEditControl nameEdit;
    CPxlWindow badge;
};

// Screen 984.
class CVirtualSetupScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 984;
    static constexpr uint32_t kCustomTeamScreen = 972;
    static constexpr uint32_t kEnglishId = 600, kAnyId = 601, kDeleteId = 602;
    static constexpr uint32_t kFirstFormItem = 61, kLastFormItem = 64;
    static constexpr uint32_t kFirstCountItem = 80, kLastCountItem = 89;
    enum Picture : int {
        kComputerOff, kComputerOn, kHumanOff, kHumanOn, kComputerMask,
        kSelectOff, kSelectOn, kSelectMask,
        kRemoveOff, kRemoveOn,
        kCustomOff, kCustomOn, kCustomMask,
        kRowPictures,
    };

    ~CVirtualSetupScreen() override;
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;

    void SetCompetitionForm(uint32_t form);
    void SetTeamCount(uint32_t count);
    void RebuildRows();
    void UpdateButtons();
    // Opens the team search over the screen with the placed teams left out;
    // the chosen team id, 0 for none.
    uint32_t SearchTeam();

    int OnContinue(CPxlWindow& sender);
    int OnFillEnglish(CPxlWindow& sender);
    int OnFillAny(CPxlWindow& sender);
    int OnDelete(CPxlWindow& sender);
    int OnFormItem(CPxlWindow& sender);
    int OnTeamCountItem(CPxlWindow& sender);

    CVirtualTeamRow rows[CVirtualSetupConfig::kPlaces];
    CPxlSurface rowPictures[kRowPictures];
    CPxlSurface fillOn, fillOff, fillOnMask, fillOffMask, barOff, barOn, barMask;
    CListRowButton formPopup, countPopup;
    CPxlStaticControl competitionLabel, formLabel, countCaption, countLabel, fillLabels[2];
    CPxlButtonControl englishButton, anyButton, deleteButton;

private:
    void CreateFillButtons();
    void CreatePopup(CListRowButton& popup, CPunto at, const CRectangulo& list);
    void RepaintRows();
};

CManagerScreen* CreateVirtualSetupScreen();
