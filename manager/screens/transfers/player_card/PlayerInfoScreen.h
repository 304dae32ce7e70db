#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/frame/PopupButtons.h"
#include "manager/screens/transfers/offers/ContractPages.h"
#include "manager/screens/transfers/player_card/PersonalInfoPage.h"
#include "manager/screens/transfers/player_card/PhysioInsurancePage.h"
#include "manager/screens/transfers/player_card/PlayerHistoryPage.h"
#include "manager/screens/transfers/player_card/PlayerOffersPage.h"
#include "manager/screens/transfers/player_card/PlayerPanels.h"
#include "manager/screens/transfers/player_card/PlayerTrainingPage.h"
#include "manager/screens/transfers/player_card/TacticsStatsPage.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
class CTeam;

// A group menu at the card's bottom edge: a caption bar with a face beside
// it; a click opens its items in a column directly above it.
class CGroupMenuButton : public CPopupButton {
public:
    static constexpr int kItemHeight = 16;

    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface faceOn, faceOff, faceMask, bar, barMask;
};

// The items of the card's three menus, by id.
enum : uint32_t {
    kItemTraining = 1320,
    kItemPhysio = 1304,
    kItemPromote = 1311,
    kItemTactics = 1321,
    kItemOffers = 1312,
    kItemLoanPlayer = 1421,
    kItemContract = 1305, // "RENEW" or "OFFER"
    kItemSack = 1303,
    kItemTransfer = 1302,
    kItemLoanable = 1307,
    kItemNationalise = 1308,
    kItemHistory = 1309,
    kItemPersonalInfo = 1310, // no menu offers it
};

// One item of a menu as the card decides it.
struct CMenuItemChoice {
    uint32_t id;
    const char* text;
    bool operator==(const CMenuItemChoice& o) const = default;
};
// The items of TRAINER, MARKET and FOLLOW-UP for the player on the managed
// team's card, in their order; `market` false when the MARKET menu is not
// made at all. Reads the hand-over flags and the game's switches.
struct CCardMenus {
    std::vector<CMenuItemChoice> trainer, market, followUp;
    bool marketMade = true;
    bool followUpMade = true;
};
CCardMenus ChooseCardMenus(const CPlayer& player, const CTeam& managed);

// The market status line: "AVAILABLE FOR LOAN", "AVAILABLE", "ON TRANSFER
// MARKET" or empty.
const char* MarketStatusText(const CPlayer& player);

// Screen 955: the card of the player handed over, with his panels and the
// menus that open his pages or act on him.
class CPlayerInfoScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 955;

    ~CPlayerInfoScreen() override;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    using CPxlDialog::Create;
    bool Create(CManagerMainWindow* main, CTeam* screenTeam);
    void OnShow() override;

    // Every page of the card shown below it is closed.
    void ClosePages();
    void ShowMarketStatus();

    // Message-map handlers.
    int OnOpenPage(CPxlWindow& sender);
    int OnTransferList(CPxlWindow& sender);
    int OnLoanList(CPxlWindow& sender);
    int OnSack(CPxlWindow& sender);
    int OnPromote(CPxlWindow& sender);
    int OnNationalise(CPxlWindow& sender);
    // The contract pages (manager/screens/transfers/player_card/ContractActions.cpp).
    int OpenContractPage(CPxlWindow& sender);
    int OnSubmitOffer(CPxlWindow& sender);
    int OnMoreYears(CPxlWindow& sender);
    int OnFewerYears(CPxlWindow& sender);
    int OnIncorporationImmediate(CPxlWindow& sender);
    int OnIncorporationAtContractEnd(CPxlWindow& sender);
    int OnBonusBox(CPxlWindow& sender);
    int OnExchangePlayer1(CPxlWindow& sender);
    int OnExchangePlayer2(CPxlWindow& sender);
    // The staff pages (manager/screens/transfers/player_card/StaffPageActions.cpp).
    int OpenTrainingPage(CPxlWindow& sender);
    int OpenPhysioPage(CPxlWindow& sender);
    int OpenTacticsPage(CPxlWindow& sender);
    int OpenPersonalInfoPage(CPxlWindow& sender);
    int OnTrainingDay(CPxlWindow& sender);
    int OnTrainingSlot(CPxlWindow& sender);
    int OnTrainingCoaches(CPxlWindow& sender);
    int OnInsuranceGroup(CPxlWindow& sender);
    int OnTreatInjury(CPxlWindow& sender);
    // The history page (manager/screens/transfers/player_card/PlayerHistoryPage.cpp).
    int OpenHistoryPage(CPxlWindow& sender);
    int OnHistoryControl(CPxlWindow& sender);
    // The player offers page (manager/screens/transfers/player_card/OfferAnswers.cpp).
    int OpenPlayerOffersPage(CPxlWindow& sender);
    int OnAcceptClubOffer(CPxlWindow& sender);
    int OnRefuseClubOffer(CPxlWindow& sender);
    int OnAcceptLoanOffer(CPxlWindow& sender);
    int OnRefuseLoanOffer(CPxlWindow& sender);
    int OnOfferScroll(CPxlWindow& sender);
    // LOAN PLAYER (manager/screens/transfers/offers/LoanRequest.cpp).
    int OnLoanPlayer(CPxlWindow& sender);

    CPlayer* player = nullptr;
    bool youthPlayer = false;
    CPlayerAttributesPanel attributesPanel;
    CPlayerDetailsPanel detailsPanel;
    CPlayerContractPanel contractPanel;
    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;
    CPxlStaticControl nameText, marketStatusText, groupText, contractHeading;
    CGroupMenuButton trainerMenu, marketMenu, followUpMenu;
    CPxlStaticControl pageCaption;
    CContractPage renewalPage;
    CTransferOfferPage offerPage;
    CPlayerTrainingPage trainingPage;
    CTacticsStatsPage tacticsPage;
    CPhysioInsurancePage physioPage;
    CPersonalInfoHolder personalInfoPage;
    CPlayerHistoryPage historyPage;
    CPlayerOffersPage offersPage;

private:
    void BuildMenus();
    void BuildMenu(CGroupMenuButton& menu, const CRectangulo& rect, const char* caption,
                   const std::vector<CMenuItemChoice>& items);
    void OpenFirstPage();
    void ToggleListing(bool loan);
    // The page the years and incorporation arrows act on.
    CContractPage& TermsPage();
    void ChooseExchangePlayer(int slot);
    void ShowPageCaption(const char* text);
    // The entry an answer button of the offers page stands for.
    int OfferEntryOf(const CPxlWindow& sender, uint32_t baseId) const;
    void AnswerClubOffer(const CPxlWindow& sender, uint32_t baseId, bool accept);
};

CManagerScreen* CreatePlayerInfoScreen();
