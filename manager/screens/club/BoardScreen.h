#pragma once
#include <cstddef>
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/screens/club/ClubShared.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CBoardScreen;
class CTeam;

// The arrow and button pictures of the board screen, shared by its panels
// and the loan dialog.
struct CBoardPictures {
    CPxlSurface buttonOff, buttonOffMask, buttonOn, buttonOnMask;
    CPxlSurface rightOn, rightOnMask, rightOff, rightOffMask;
    CPxlSurface leftOn, leftOnMask, leftOff, leftOffMask;

    void Load();
    // Rows 0 (off) and 2 (on) of a text button or of a left or right arrow.
    void DressButton(CPxlWindow& button);
    void DressArrow(CPxlWindow& arrow, bool right);
};

// A round gauge of 50 segments, lit one per two points of its value. Its
// kind (user data) chooses the value: the club rating, the public's or the
// board's support of the club's manager.
class CBoardGauge : public CPxlWindow {
public:
    enum : uint32_t { kRating, kPublicSupport, kBoardSupport, kKinds };
    static constexpr int kSegments = 50;

    void PaintWindow(CPxlDrawContext& ctx) override;
    // The value shown, or -1 when the club has no human manager.
    int Reading() const;
    // The segments lit for a value: one per two points, the value taken at
    // most 100.
    static int LitSegments(int value);

    CBoardScreen* screen = nullptr;
};

// The loan application: an amount up to the club level's limit in steps of
// a million and a term of one or two years, or of weeks up to the season's
// end in the manager-career mode. Ends with 1 on OK, 0 on CANCEL.
class CLoanApplicationDialog : public CClubDialog {
    PXLW_DECLARE_MSGMAP();

public:
    enum : uint32_t {
        kOkId = 200,
        kCancelId = 210,
        kAmountUpId = 109,
        kAmountDownId = 110,
        kTermUpId = 111,
        kTermDownId = 112,
    };
    static constexpr float kStep = 1000000.0f;

    using CPxlDialog::Create;
    // Showing the amount and the term when given, else half the limit and
    // half the longest term.
    int Create(CPxlWindow* parent, CTeam* club, CBoardPictures& pictures, float shownAmount = -1,
               uint32_t shownTerm = 0);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnAmountUp(CPxlWindow& sender);
    int OnAmountDown(CPxlWindow& sender);
    int OnTermUp(CPxlWindow& sender);
    int OnTermDown(CPxlWindow& sender);

    float amount = 0;
    float maximumAmount = 0;
    uint32_t term = 1;
    uint32_t maximumTerm = 1;
    CPxlSurface background;
    CToggleButton ok, cancel;
    CRepeatButton amountUp, amountDown, termUp, termDown;
    CPxlStaticControl amountText, termText;
};

// The largest loan for the club level (the smallest from level 8 on).
float LoanLimit(uint32_t clubLevel);
// Whether loans count in weeks (the manager-career mode) rather than years.
bool LoanTermsInWeeks();

// The four loan slots with their principal, term and what is left to pay;
// a slot's button applies for a loan or repays it at once.
class CLoansPanel : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kFirstSlotId = 210;
    static constexpr int kSlots = 4;

    using CPxlDialog::Create;
    int Create(CBoardScreen* parent, const CRectangulo& rect, CTeam* club);
    void PaintWindow(CPxlDrawContext& ctx) override;
    int OnLoanSlot(CPxlWindow& button);

    CBoardScreen* screen = nullptr;
    CTeam* club = nullptr;
    CToggleButton slots[kSlots];
};

// The win bonus for the next match and the league objective's bonus, which
// may only be raised, each stored by its OK.
class CBoardBonusPanel : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    enum : uint32_t {
        kWinOkId = 100,
        kObjectiveOkId = 101,
        kWinUpId = 102,
        kWinDownId = 103,
        kObjectiveUpId = 104,
        kObjectiveDownId = 105,
    };
    static constexpr uint32_t kStep = 1000000;
    static constexpr uint32_t kWinMaximum = 150000000;
    static constexpr uint32_t kObjectiveMaximum = 600000000;
    static constexpr const char* kConfirmRaise = "The objective's bonus cannot be changed. Do you wish to continue?";

    using CPxlDialog::Create;
    int Create(CPxlWindow* parent, const CRectangulo& rect, CTeam* club, CBoardPictures& pictures);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnWinBonusOk(CPxlWindow& sender);
    int OnObjectiveBonusOk(CPxlWindow& sender);
    int OnWinBonusUp(CPxlWindow& sender);
    int OnWinBonusDown(CPxlWindow& sender);
    int OnObjectiveBonusUp(CPxlWindow& sender);
    int OnObjectiveBonusDown(CPxlWindow& sender);

    CTeam* club = nullptr;
    uint32_t objectiveBonus = 0;
    uint32_t winBonus = 0;
    uint32_t storedObjectiveBonus = 0;
    CToggleButton winOk, objectiveOk;
    CRepeatButton winUp, winDown, objectiveUp, objectiveDown;
    CPxlStaticControl objectiveText, winText;
};

// The label of the objective's row: the league's objective text for the
// club level, re-cased but for level 1; empty without a league or a text.
void ObjectiveLabel(const CTeam& club, char* buffer, size_t size);

// Screen 944: how the board and the public judge the manager, his loans and
// the two bonuses.
class CBoardScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 944;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void DrawHeadings();

    CPxlStaticControl managerName;
    CBoardBonusPanel bonusPanel;
    CLoansPanel loansPanel;
    CImageWindow managerPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CBoardGauge gauges[CBoardGauge::kKinds];
    CPxlSurface segments[CBoardGauge::kSegments];
    CPxlSurface segmentMask, segmentHighlight;
    CBoardPictures pictures;
};

CManagerScreen* CreateBoardScreen();
