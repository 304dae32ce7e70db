#pragma once
#include <cstdint>

#include "manager/database/Player.h"
#include "manager/screens/transfers/offers/OfferControls.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

class CPlayer;
class CTeam;

// The ids the contract pages' controls send to the card's message map.
enum : uint32_t {
    kOfferButtonId = 501,
    kMoreYearsId = 1404,
    kFewerYearsId = 1405,
    kAtContractEndId = 8015,
    kImmediateId = 8016,
    kExchange1Id = 152,
    kExchange2Id = 151,
};

// The bonuses in the order the pages keep them: the matches to renewal,
// then the five amounts.
enum EBonus : int { kBonusMatches, kBonusScoring, kBonusDomestic, kBonusEuropean, kBonusPromotion, kBonusObjective };
inline constexpr int kBonuses = 6;
inline constexpr int kClauses = 5;
// The box ids of the bonuses and of the clauses, in the pages' order.
inline constexpr uint32_t kBonusBoxIds[kBonuses] = {1413, 1414, 8000, 8003, 8006, 8009};
inline constexpr uint32_t kClauseBoxIds[kClauses] = {1412, 1415, 8012, 8013, 8014};

// Contracts run for one to seven years.
inline constexpr uint8_t kLongestContract = 7;
// A club of this country fixes a club fee in every contract it offers.
inline constexpr uint8_t kClubFeeCountry = 22;

// The terms a contract page opens with for the player and the offering
// club: the club's stored entry whole when there is one; else, fresh, a
// one-year bid of a million a year with the club fee of the club's standing;
// else the player's own contract, at most seven years and one for a player
// at his retirement age, joining at once when he has more than a year left
// elsewhere. Fields a fresh bid does not set keep their value.
void BuildInitialTerms(CContractTerms& terms, CPlayer& player, const CTeam& team, bool fresh);

// Whether the page lets the manager choose when the player joins.
bool OffersIncorporationChoice(const CPlayer& player, bool transfer);

// The renewal page, and the terms part of the transfer offer page: wage,
// club fee, years, incorporation, clauses and bonuses. Its controls notify
// the card, whose handlers call the operations below.
class CContractPage : public CPxlWindow {
public:
    CContractPage();

    using CPxlWindow::Create;
    // The renewal page; false (nothing made) when its window cannot be.
    virtual bool Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown, CTeam* offering, bool fresh);

    void MoreYears();
    void FewerYears();
    void SetImmediate(bool immediate);
    // The bonus box's index, -1 when the control is none of this page's boxes.
    int BonusIndexOf(const CPxlWindow& sender) const;
    void BonusBoxChanged(int bonus);
    // The terms as the controls show them.
    void ReadTerms();

    CPlayer* player = nullptr;
    CTeam* team = nullptr;
    // The club's offer being edited, with its negotiation round.
    CContractTerms terms = {};

    CPxlSurface labelBar, labelBarMask, valueBar, valueBarMask;
    CPxlSurface offerOn, offerOff, offerOnMask, offerOffMask;
    CPxlSurface rightOn, rightOff, rightOnMask, rightOffMask, leftOn, leftOff, leftOnMask, leftOffMask;
    CPxlSurface boxBars[3], boxBarMasks[3], cross, crossMask;

    CPictureButton offerButton;
    CBarLabel wageLabel, clubFeeLabel, yearsLabel, incorporationLabel, yearsValue, incorporationValue;
    CPictureButton fewerYearsArrow, moreYearsArrow, immediateArrow, atEndArrow;
    CClauseCheckBox clauseBoxes[kClauses];
    CClauseCheckBox bonusBoxes[kBonuses];
    CValuePanel clubFeePanel, wagePanel;
    CValuePanel bonusPanels[kBonuses];

protected:
    struct Layout;
    static const Layout kRenewalLayout;
    static const Layout kTransferLayout;

    bool CreatePage(CPxlWindow* parent, const CRectangulo& rect);
    void LoadPictures();
    void CreateTermsPart(const Layout& layout, bool choice, uintptr_t offerValue);

private:
    void ShowYears();
    void ShowIncorporation();
    void ClearMatchesToRenewal(bool boxUsable);
};

// The transfer offer page: the terms part, then the club part with the cash
// available, the fee for the selling club and two players of the managed
// club offered in exchange.
class CTransferOfferPage : public CContractPage {
public:
    CTransferOfferPage();

    bool Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown, CTeam* offering, bool fresh) override;

    // The exchange player of the slot (0 first, 1 second), his name shown;
    // 0 or an unknown id shows none.
    void SetExchange(int slot, uint32_t playerId);
    uint32_t& ExchangeId(int slot) { return slot == 0 ? feeOffer.exchangeA : feeOffer.exchangeB; }
    // An exchange player must be under the managed club's contract with no
    // move agreed: any other id becomes 0.
    void DropUnfitExchanges();

    CClubOffer feeOffer = {};
    CPxlSurface smallOn, smallOff, smallMask;
    CPxlSurface lines[3], lineMasks[3];
    CValuePanel feePanel;
    CBarLabel cashLabel, offerLabel, playersLabel, titleLabel, cashValue;
    CBarLabel exchangeNames[2];
    CPictureButton exchangeButtons[2];

private:
    void CreateClubPart(bool fresh);
};

// What the managed club can spend now: the week's transfer budget of a
// human club, else its cash; never below 0.
double CashAvailable(const CTeam& team);
