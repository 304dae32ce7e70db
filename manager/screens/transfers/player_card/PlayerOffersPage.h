#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
struct CContractTerms;
struct CClubOffer;

// The ids of the page's answer buttons (plus the panel's id, 0) and of its
// scroll bar, which shares its id with the club REFUSE button.
enum : uint32_t {
    kAcceptClubOfferId = 1500,
    kRefuseClubOfferId = 1550,
    kAcceptLoanOfferId = 1600,
    kRefuseLoanOfferId = 1650,
    kOfferScrollId = 1550,
};

// The page's entries: the clubs' offers in list order, then the loan offer
// when a club asks for the player on loan.
int CountOfferEntries(const CPlayer& player);
// Whether the manager answers the fee part of a club's offer: for his own
// player, from another club, for a transfer at once, below any club fee of
// the contract.
bool MayAnswerClubOffer(const CPlayer& player, const CContractTerms& terms, const CClubOffer* offer,
                        uint32_t managedTeam);
// The answers to a loan request as stored for the weekly negotiation (a
// fee offer's are the club's AnswerClubOffer, through the turn list).
void AcceptLoanOffer(CPlayer& player);
void RefuseLoanOffer(CPlayer& player);

// One offer of the page: the offering club, the terms offered to the player
// with their clause and bonus icons, the fee offered to his club with the
// players offered in exchange, or the loan request; ACCEPT and REFUSE when
// the manager answers it.
class COfferPanel : public CPxlControl {
public:
    static constexpr int kIcons = 11;
    enum Label : int {
        kClubTitle,
        kClubValue,
        kFeeTitle,
        kWageTitle,
        kYearsTitle,
        kClausesTitle,
        kFeeValue,
        kWageValue,
        kYearsValue,
        kOfferTitle,
        kOfferValue,
        kLoanTitle,
        kFirstExchange, // name, average, position and group of each exchange player
        kLabels = kFirstExchange + 8,
    };

    using CPxlControl::Create;
    void ShowClubOffer(CContractTerms* terms, CClubOffer* offer, bool mayAnswer);
    void ShowLoanOffer(CPlayer* player, bool mayAnswer);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CContractTerms* terms = nullptr;
    CClubOffer* clubOffer = nullptr;
    CPlayer* loanOf = nullptr;
    CToggleButton acceptButton, refuseButton;
    CPxlStaticControl labels[kLabels];
    CPxlSurface grid, buttonOn, buttonOff, buttonOnMask, buttonOffMask;
    CPxlSurface lines[8];
    // The page's icons and their masks, lent.
    CPxlSurface* icons = nullptr;
    CPxlSurface* iconMasks = nullptr;

private:
    void LoadPictures();
    void CloseLabels();
    void PutLabel(Label label, const CRectangulo& rect, const char* text, int line, CColor colour,
                  uint32_t style = 0x800);
    void ShowButtons(uint32_t acceptId, uint32_t refuseId, CPunto accept, CPunto refuse, bool answered,
                     bool accepted);
    void CloseButtons();
};

// The card's OFFERS page: a legend of the icons and the offers for the
// player one at a time, the scroll bar choosing which.
class CPlayerOffersPage : public CPxlWindow {
public:
    using CPxlWindow::Create;
    // False (nothing made) when its window cannot be.
    bool Create(CPxlWindow* parent, CPlayer* shown, uint32_t managedTeam);
    void Close() override;
    void ShowOffer(int entry);
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The entry the page shows: the scroll bar's position, 0 without a bar.
    int CurrentEntry() const;

    CPxlSurface icons[COfferPanel::kIcons], iconMasks[COfferPanel::kIcons];
    CPxlSurface framePictures[6];
    CPxlStaticControl frames[6];
    COfferPanel panel;
    uint32_t panelId = 0;
    CPlayer* player = nullptr;
    uint32_t managedTeamId = 0;
    CScrollBar scrollBar;
};
