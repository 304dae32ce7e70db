/*
 * Runs the full player card: it decides which actions the three menus offer, opens one page at a
 * time below the player's panels and carries out the short actions itself. The player, the first
 * page and the flags come from the global gPlayerInfoHandOver, which must be filled before Setup.
 * Create builds the panels and menus from it, OnShow opens the first page, and afterwards the
 * message table turns a control's id into a handler call. Listing, sacking and promotion go
 * through turnlog, while a nationalisation request is written straight into the player.
 */
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"

#include "manager/app/savegame/TurnLog.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/Board.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/statistics/HistoryChoices.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

const CColor kPlayerInfoScreenCaption(204, 236, 255);
constexpr int32_t kPlayerInfoScreenPageSound = 75;
constexpr uint32_t kPlayerInfoScreenBack = 900;
constexpr uint32_t kPromotionMessage = 1213;
constexpr uint32_t kPlayerInfoScreenConfirmCloseMs = 3000;
constexpr uint8_t kNoYearsCount = 255;
constexpr uint32_t kMinYearsToNationalise = 3;

// The show-offers, contract-known and offer flags of the hand-over.
uint8_t& ShowOffers() { return gPlayerInfoHandOver.flags[0]; }
// Both helpers return references into the hand-over, so a write through them changes the global
// itself: the 1 that Create stores here is what ChooseCardMenus reads later.
uint8_t& ContractKnown() { return gPlayerInfoHandOver.flags[1]; }

const CRectangulo kTrainerRect(15, 557, 143, 573);
const CRectangulo kMarketRect(185, 557, 314, 573);
const CRectangulo kFollowUpRect(343, 557, 471, 573);

void Notice(const char* text) { ShowMessage(kGameTitle, text, 1, 0, 0); }
void Confirmation(const char* text) { ShowMessage(kGameTitle, text, 1, kPlayerInfoScreenConfirmCloseMs, 1); }

CCompetition* LeagueOfTeam(const CTeam& team) { return gRegistry ? gRegistry->Find(team.leagueId) : nullptr; }

bool IsYouth(const CPlayer& player, const CTeam& managed)
{
    // Either sign is enough: the youth team's id on the player, or his place in the managed club's
    // youth team.
    return player.teamId == kYouthTeamId || managed.YouthTeamHasPlayer(&player);
}

} // namespace

// ---- the menus' rule ----------------------------------------------------------------------

CCardMenus ChooseCardMenus(const CPlayer& p, const CTeam& managed)
{
    CCardMenus menus;
    // Belonging to the club and being under its contract are tested apart, since the two ids can
    // differ. A player with the club's contract but another team id gets RENEW without SACK,
    // TRANSFER or LOANABLE; one with the club's team id but a contract elsewhere gets neither
    // RENEW nor OFFER.
    const bool own = p.teamId == managed.id;
    const bool contracted = p.contract.teamId == managed.id;
    const bool virtualMode = optVirtualMode != 0;
    const bool noMarket = optAssistMarket != 0;
    const bool youth = IsYouth(p, managed);

    if (own && !virtualMode && !noMarket && !gInSimulation)
        menus.trainer.push_back({kItemPhysio, "PHYSIO/INSUR"});
    // PROMOTE and TRAINING exclude each other through the youth test. A youth who is not near his
    // initial form gets neither, and a senior gets TRAINING only while gCurrentMatch is set.
    if (own && !virtualMode && youth && p.IsNearInitialForm())
        menus.trainer.push_back({kItemPromote, "PROMOTE"});
    else if (own && !virtualMode && !youth && gCurrentMatch)
        menus.trainer.push_back({kItemTraining, "TRAINING"});
    if (own)
        menus.trainer.push_back({kItemTactics, "TACTICS"});

    // Not made differs from empty: without a market BuildMenus does not create the button at all,
    // while an empty list has it created and closed again.
    menus.marketMade = !noMarket;
    if (menus.marketMade) {
        if (ShowOffers())
            menus.market.push_back({kItemOffers, "OFFERS"});
        // With three players already on loan here the item is left out; two still allow one more.
        // The bound on the id keeps players of national teams out of it as well.
        if (!own && p.teamId < kFirstNationalTeamId && managed.CountLoanedInPlayers() < 3 && !contracted)
            menus.market.push_back({kItemLoanPlayer, "LOAN PLAYER"});
        if (contracted) {
            menus.market.push_back({kItemContract, "RENEW"});
            if (own && !youth) {
                if (!gInSimulation)
                    menus.market.push_back({kItemSack, "SACK"});
                menus.market.push_back({kItemTransfer, "TRANSFER"});
                menus.market.push_back({kItemLoanable, "LOANABLE"});
            }
            // A just-nationalised player (127) is no longer offered it.
            const CCompetition* league = LeagueOfTeam(managed);
            // Needs a league that counts him as foreign, so without a registry or a league the
            // item is missing. The byte must be neither 255 nor 127; any other value lets the item
            // through, even a count under 3, which OnNationalise then answers with a refusal.
            if (league && league->IsForeignNationality(p.nationality) && p.byteA != kNoYearsCount &&
                p.byteA != kJustNationalised)
                menus.market.push_back({kItemNationalise, "NATIONALIZATION"});
        } else if (!own) {
            menus.market.push_back({kItemContract, "OFFER"});
        }
    }

    // Create sets this flag for a player under the club's contract, so for him the menu is made
    // whatever the hand-over said. With no match records its list stays empty and BuildMenu closes
    // it.
    menus.followUpMade = ContractKnown() != 0;
    if (menus.followUpMade && p.HasMatchStats())
        menus.followUp.push_back({kItemHistory, "HISTORY"});
    return menus;
}

const char* MarketStatusText(const CPlayer& p)
{
    // Loan listing is asked first, because a player on both lists has a text of his own: both give
    // AVAILABLE, loan alone AVAILABLE FOR LOAN, transfer alone ON TRANSFER MARKET.
    if (p.IsLoanListed())
        return p.IsTransferListed() ? "AVAILABLE" : "AVAILABLE FOR LOAN";
    return p.IsTransferListed() ? "ON TRANSFER MARKET" : "";
}

// ---- CGroupMenuButton ---------------------------------------------------------------------

int CGroupMenuButton::Create(CPxlWindow* parent, const CRectangulo& r, const char* t, uint32_t st, uint32_t id, CColor,
                             CColor)
{
    // Its face lights under the pointer: the pointer's coming and going
    // repaints it.
    const int made = CPxlButtonControl::Create(parent, r, t, st | 0x800 | kBsHiColours, id & 0xFFFF, CColor(kNoColour),
                                               CColor(kNoColour));
    LoadPicture(faceOn, "Graficos\\botones\\General\\bot14_On.bmp");
    LoadPicture(faceOff, "Graficos\\botones\\General\\bot14_Off.bmp");
    LoadMask(faceMask, "Graficos\\botones\\General\\bot14_Alpha.bmp");
    LoadPicture(bar, "Graficos\\fichar\\barra01_selec.bmp");
    LoadMask(barMask, "Graficos\\fichar\\barra01_selec_alpha.bmp");
    // The column stands directly above the button, one button height an item.
    itemRect = CRectangulo(r.left, r.top - kItemHeight, r.right, r.bottom - kItemHeight);
    open = false;
    return made;
}

void CGroupMenuButton::PaintWindow(CPxlDrawContext& ctx)
{
    BlendPicture(ctx, bar, barMask, 0, 0);
    // The lit face stays while the column is open, even when the pointer has left the button. The
    // face is drawn to the right of the bar, and the caption is laid out in the bar's rectangle
    // alone.
    const bool lit = Checked() || State(kOver) || open;
    BlendPicture(ctx, lit ? faceOn : faceOff, faceMask, bar.Width(), 0);
    ctx.SetFont("helneb9");
    ctx.SetColorFG(kPlayerInfoScreenCaption);
    ctx.Text(GetText(), CRectangulo(0, 0, bar.Width(), bar.Height()), 256, 0);
}

// ---- CPlayerInfoScreen --------------------------------------------------------------------

const PXLW_MSGENTRY CPlayerInfoScreen::pxlwMsgEntry[] = {
    // The staff pages and their controls.
    {kNcClick, kItemTraining, kItemTraining, PxlwOn(&CPlayerInfoScreen::OpenTrainingPage)},
    {kNcClick, kItemPhysio, kItemPhysio, PxlwOn(&CPlayerInfoScreen::OpenPhysioPage)},
    {kNcClick, kItemTactics, kItemTactics, PxlwOn(&CPlayerInfoScreen::OpenTacticsPage)},
    {kNcClick, kItemPersonalInfo, kItemPersonalInfo, PxlwOn(&CPlayerInfoScreen::OpenPersonalInfoPage)},
    {kNcClick, 111, 117, PxlwOn(&CPlayerInfoScreen::OnTrainingDay)},
    {kNcClick, 101, 103, PxlwOn(&CPlayerInfoScreen::OnTrainingSlot)},
    {kNcClick, 110, 110, PxlwOn(&CPlayerInfoScreen::OnTrainingCoaches)},
    {kNcClick, 141, 144, PxlwOn(&CPlayerInfoScreen::OnInsuranceGroup)},
    {kNcClick, 1451, 1451, PxlwOn(&CPlayerInfoScreen::OnTreatInjury)},
    {kNcClick, kItemPromote, kItemPromote, PxlwOn(&CPlayerInfoScreen::OnPromote)},
    {kNcClick, kItemOffers, kItemOffers, PxlwOn(&CPlayerInfoScreen::OpenPlayerOffersPage)},
    {kNcClick, kItemLoanPlayer, kItemLoanPlayer, PxlwOn(&CPlayerInfoScreen::OnLoanPlayer)},
    {kNcClick, kItemContract, kItemContract, PxlwOn(&CPlayerInfoScreen::OpenContractPage)},
    {kNcClick, kItemSack, kItemSack, PxlwOn(&CPlayerInfoScreen::OnSack)},
    {kNcClick, kItemTransfer, kItemTransfer, PxlwOn(&CPlayerInfoScreen::OnTransferList)},
    {kNcClick, kItemLoanable, kItemLoanable, PxlwOn(&CPlayerInfoScreen::OnLoanList)},
    {kNcClick, kItemNationalise, kItemNationalise, PxlwOn(&CPlayerInfoScreen::OnNationalise)},
    {kNcClick, kItemHistory, kItemHistory, PxlwOn(&CPlayerInfoScreen::OpenHistoryPage)},
    {kNcClick, kOfferButtonId, kOfferButtonId, PxlwOn(&CPlayerInfoScreen::OnSubmitOffer)},
    {kNcClick, kMoreYearsId, kMoreYearsId, PxlwOn(&CPlayerInfoScreen::OnMoreYears)},
    {kNcClick, kFewerYearsId, kFewerYearsId, PxlwOn(&CPlayerInfoScreen::OnFewerYears)},
    {kNcClick, kImmediateId, kImmediateId, PxlwOn(&CPlayerInfoScreen::OnIncorporationImmediate)},
    {kNcClick, kAtContractEndId, kAtContractEndId, PxlwOn(&CPlayerInfoScreen::OnIncorporationAtContractEnd)},
    {kNcClick, kBonusBoxIds[0], kBonusBoxIds[0], PxlwOn(&CPlayerInfoScreen::OnBonusBox)},
    {kNcClick, kBonusBoxIds[1], kBonusBoxIds[1], PxlwOn(&CPlayerInfoScreen::OnBonusBox)},
    {kNcClick, kBonusBoxIds[2], kBonusBoxIds[2], PxlwOn(&CPlayerInfoScreen::OnBonusBox)},
    {kNcClick, kBonusBoxIds[3], kBonusBoxIds[3], PxlwOn(&CPlayerInfoScreen::OnBonusBox)},
    {kNcClick, kBonusBoxIds[4], kBonusBoxIds[4], PxlwOn(&CPlayerInfoScreen::OnBonusBox)},
    {kNcClick, kBonusBoxIds[5], kBonusBoxIds[5], PxlwOn(&CPlayerInfoScreen::OnBonusBox)},
    {kNcClick, kExchange1Id, kExchange1Id, PxlwOn(&CPlayerInfoScreen::OnExchangePlayer1)},
    {kNcClick, kExchange2Id, kExchange2Id, PxlwOn(&CPlayerInfoScreen::OnExchangePlayer2)},
    {kNcClick, kHistoryViewButtonId, kHistoryViewButtonId, PxlwOn(&CPlayerInfoScreen::OnHistoryControl)},
    {kNcClick, kHistoryGeneralTable, kHistorySeason, PxlwOn(&CPlayerInfoScreen::OnHistoryControl)},
    // The offers page's scroll bar shares its id with a REFUSE button: the code tells them apart.
    {kNcClick, kAcceptClubOfferId, kAcceptClubOfferId + 40, PxlwOn(&CPlayerInfoScreen::OnAcceptClubOffer)},
    {kNcClick, kRefuseClubOfferId, kRefuseClubOfferId + 40, PxlwOn(&CPlayerInfoScreen::OnRefuseClubOffer)},
    {kNcClick, kAcceptLoanOfferId, kAcceptLoanOfferId + 40, PxlwOn(&CPlayerInfoScreen::OnAcceptLoanOffer)},
    {kNcClick, kRefuseLoanOfferId, kRefuseLoanOfferId + 40, PxlwOn(&CPlayerInfoScreen::OnRefuseLoanOffer)},
    {kNcScrollBack, kOfferScrollId, kOfferScrollId, PxlwOn(&CPlayerInfoScreen::OnOfferScroll)},
    {kNcScrollForward, kOfferScrollId, kOfferScrollId, PxlwOn(&CPlayerInfoScreen::OnOfferScroll)},
    {kNcPageBack, kOfferScrollId, kOfferScrollId, PxlwOn(&CPlayerInfoScreen::OnOfferScroll)},
    {kNcPageForward, kOfferScrollId, kOfferScrollId, PxlwOn(&CPlayerInfoScreen::OnOfferScroll)},
    {kNcScrollDrag, kOfferScrollId, kOfferScrollId, PxlwOn(&CPlayerInfoScreen::OnOfferScroll)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CPlayerInfoScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CPlayerInfoScreen::pxlwMsgEntry};

CManagerScreen* CreatePlayerInfoScreen() { return NewOrThrow<CPlayerInfoScreen>(); }

CPlayerInfoScreen::~CPlayerInfoScreen() { ClosePages(); }

bool CPlayerInfoScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    return Create(main, screenTeam);
}

bool CPlayerInfoScreen::Create(CManagerMainWindow* main, CTeam* screenTeam)
{
    player = gPlayerInfoHandOver.player;
    // Without a player in the hand-over there is no screen; the check stands before CreateFrame,
    // so nothing has been built when it fails.
    if (!player || !screenTeam)
        return false;
    if (!CreateFrame(main, kScreenId, screenTeam))
        return false;
    SetTitle("PLAYER INFO");
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);
    // Has to come before the heading, the contract panel and BuildMenus, which all depend on the
    // flag. The line can only raise it; for a player under another contract the hand-over's value
    // stands.
    if (player->contract.teamId == screenTeam->id)
        ContractKnown() = 1;
    helpPage = "ayuda\\ficha_del_jugador.htm";
    // With this option on, OpenFirstPage sends another club's player to the contract page instead
    // of the offers.
    if (optAssistMarket)
        ShowOffers() = 0;
    youthPlayer = IsYouth(*player, *screenTeam);

    nameText.Create(this, CRectangulo(15, 64, 486, 76), player->secondName ? player->secondName : "", 0x820, 0,
                    kPlayerInfoScreenCaption, CColor(kNoColour));
    nameText.SetFont("helneb11");
    marketStatusText.Create(this, CRectangulo(209, 83, 350, 93), "", 0x800, 0, kPlayerInfoScreenCaption, CColor(kNoColour));
    marketStatusText.SetFont("helcb11");
    // The mask keeps the index within 0 to 3 whatever the field holds: 5, for example, picks name
    // 1.
    groupText.Create(this, CRectangulo(19, 83, 207, 93), PositionGroupNames[player->positionGroup & 3], 0x820, 0,
                     kPlayerInfoScreenCaption, CColor(kNoColour));
    groupText.SetFont("helcb11");

    attributesPanel.Create(this, CRectangulo(210, 96, 350, 334), player);
    detailsPanel.Create(this, CRectangulo(16, 96, 208, 334), player);

    const bool known = ContractKnown() != 0;
    // The longer text gets a wider box further left: 430 to 595 has its middle at 512.5, close to
    // 511, the middle of the 352 to 670 that the contract panel would fill.
    const CRectangulo heading = known ? CRectangulo(512, 83, 512 + 78, 83 + 13) : CRectangulo(430, 83, 430 + 165, 83 + 13);
    contractHeading.Create(this, heading, known ? "CONTRACT" : "INFORMATION NOT AVAILABLE", 0x840, 0,
                           CColor(kNoColour), CColor(kNoColour));
    contractHeading.SetColorFG(kPlayerInfoScreenCaption);
    contractHeading.SetFont("helcb11");
    if (known)
        contractPanel.Create(this, CRectangulo(352, 95, 670, 335), player, true);

    ShowMarketStatus();
    BuildMenus();
    return true;
}

void CPlayerInfoScreen::BuildMenu(CGroupMenuButton& menu, const CRectangulo& rect, const char* caption,
                                  const std::vector<CMenuItemChoice>& items)
{
    menu.Create(this, rect, caption, 0, 0, CColor(kNoColour), CColor(kNoColour));
    for (const CMenuItemChoice& item : items)
        menu.AddItem(item.id, item.text, 0, 0);
    // A menu without items is closed straight after its creation, so no button is left that opens
    // nothing.
    if (items.empty())
        menu.Close();
}

void CPlayerInfoScreen::BuildMenus()
{
    // The choice does not look at the listing flags, so ToggleListing can leave the menus as they
    // are.
    const CCardMenus menus = ChooseCardMenus(*player, *team);
    BuildMenu(trainerMenu, kTrainerRect, "TRAINER", menus.trainer);
    if (menus.marketMade)
        BuildMenu(marketMenu, kMarketRect, "MARKET", menus.market);
    if (menus.followUpMade)
        BuildMenu(followUpMenu, kFollowUpRect, "FOLLOW-UP", menus.followUp);
}

void CPlayerInfoScreen::OnShow()
{
    CManagerScreen::OnShow();
    Invalidate(false);
    OpenFirstPage();
}

void CPlayerInfoScreen::OpenFirstPage()
{
    // The page tab chooses only for a player of the managed club.
    if (player->teamId != team->id) {
        if (ShowOffers())
            OpenPlayerOffersPage(marketMenu);
        else
            OpenContractPage(marketMenu);
        return;
    }
    if (gPlayerInfoHandOver.page == 5) {
        OpenContractPage(marketMenu);
        return;
    }
    // The staff pages: physiotherapist (2), training (3); the history (4)
    // when he has match records; tactics for any page not named here.
    const uint32_t tab = gPlayerInfoHandOver.page;
    if (tab == 2) {
        OpenPhysioPage(trainerMenu);
        return;
    }
    if (tab == 3) {
        OpenTrainingPage(trainerMenu);
        return;
    }
    // With tab 4 and no match records, control falls through to the test below, which is true for
    // 4, so tactics opens. Tabs 0, 1 and 7 end there too; 6 alone passes on to the offers page.
    if (tab == 4 && player->HasMatchStats()) {
        OpenHistoryPage(followUpMenu);
        return;
    }
    if (tab != 6) {
        OpenTacticsPage(trainerMenu);
        return;
    }
    OpenPlayerOffersPage(marketMenu);
}

void CPlayerInfoScreen::ClosePages()
{
    // The staff pages first, then the contract pages, the history and the
    // caption.
    for (CPxlWindow* page : {static_cast<CPxlWindow*>(&trainingPage), static_cast<CPxlWindow*>(&tacticsPage),
                             static_cast<CPxlWindow*>(&physioPage), static_cast<CPxlWindow*>(&personalInfoPage)})
        if (page->Created())
            page->Close();
    // The caption goes with the pages, so a page that opens has to set its own again. Close runs
    // only on windows that exist, so a second call finds nothing to do.
    for (CPxlWindow* page : {static_cast<CPxlWindow*>(&renewalPage), static_cast<CPxlWindow*>(&offerPage),
                             static_cast<CPxlWindow*>(&historyPage), static_cast<CPxlWindow*>(&offersPage),
                             static_cast<CPxlWindow*>(&pageCaption)})
        if (page->Created())
            page->Close();
}

int CPlayerInfoScreen::OnOpenPage(CPxlWindow&)
{
    PlayMenuEffect(kPlayerInfoScreenPageSound);
    ClosePages();
    return 1;
}

void CPlayerInfoScreen::ShowMarketStatus()
{
    if (player)
        marketStatusText.SetText(MarketStatusText(*player), true);
}

// The transfer or loan listing of the player turned over, told and shown.
void CPlayerInfoScreen::ToggleListing(bool loan)
{
    PlayMenuEffect(kPlayerInfoScreenPageSound);
    // The wanted state is worked out before SetListing changes the player, because the message
    // needs it afterwards; computing it again at that point would give the opposite.
    const bool listing = loan ? !player->IsLoanListed() : !player->IsTransferListed();
    if (loan) {
        turnlog::SetListing(*player, true, listing);
        Confirmation(listing ? "You have placed the player on the loan market."
                             : "You have removed the player from the loan market.");
    } else {
        turnlog::SetListing(*player, false, listing);
        Confirmation(listing ? "The player is now on the tranfer market."
                             : "The player has been removed from the transfer market.");
    }
    ShowMarketStatus();
}

int CPlayerInfoScreen::OnTransferList(CPxlWindow&)
{
    ToggleListing(false);
    return 1;
}

int CPlayerInfoScreen::OnLoanList(CPxlWindow&)
{
    ToggleListing(true);
    return 1;
}

int CPlayerInfoScreen::OnSack(CPxlWindow&)
{
    PlayMenuEffect(kPlayerInfoScreenPageSound);
    // The board refuses a sack that leaves the squad below its smallest.
    if (team->squad.count <= kSmallestSquad) {
        Notice("The directors board will not let you sack this player.");
        return 1;
    }
    if (ShowMessage(kGameTitle, "Are You Sure ?\n\nIf you continue, you have to pay compensation.", 6, 0, 0) !=
        kMessageYes)
        return 1;
    turnlog::ReleasePlayer(*team, player->id);
    // The handler does not touch the player after the release. The card ends at once, as its menus
    // were built for a member of the squad.
    EndModal(kPlayerInfoScreenBack);
    return 1;
}

int CPlayerInfoScreen::OnPromote(CPxlWindow&)
{
    PlayMenuEffect(kPlayerInfoScreenPageSound);
    // Only foreign players are held to the limit, and reaching it is enough to refuse: with a
    // limit of 3, a club that has 3 foreigners is refused and one with 2 may go on. Without a
    // league no limit applies.
    if (CCompetition* league = LeagueOfTeam(*team); league && league->IsForeignNationality(player->nationality) &&
                                                     static_cast<int>(team->CountForeignPlayers(*league)) >=
                                                         league->GetNonEuSigningLimit()) {
        Notice(league->GetNonEuSigningMessage());
        return 1;
    }
    turnlog::PromoteYouth(*team, player->id, false);
    CManagerMessage message;
    message.Set(kPromotionMessage, player->id, team->id);
    char text[kMessageTextSize];
    gMessageTemplates.FormatMessage(text, sizeof text, message);
    Confirmation(text);
    // youthPlayer and the menus were set in Create for a youth, so the card closes instead of
    // going on with outdated choices.
    EndModal(kPlayerInfoScreenBack);
    return 1;
}

int CPlayerInfoScreen::OnNationalise(CPxlWindow&)
{
    PlayMenuEffect(kPlayerInfoScreenPageSound);
    // A reference, so the assignments below change the player's own byte. It holds a count of
    // years with the pending flag mixed in, or the special value for a player just nationalised.
    uint8_t& years = player->byteA;
    if (years == kJustNationalised)
        return 1;
    // Tested before the year count, because the flag is part of the same byte. A second click
    // while a request is pending withdraws it, and clearing just the flag leaves the count as it
    // was.
    if (years & kNationalisationPending) {
        Notice("DONT NATIONALIZE");
        years &= static_cast<uint8_t>(~kNationalisationPending);
    } else if (years < kMinYearsToNationalise) {
        // Counts of 0, 1 and 2 end here; 3 is the first that may ask.
        Notice("The player has been in the country less than 3 years. Therefore, it is not possible to nationalise "
               "him.");
    } else {
        Notice("You have offered the player the chance to nationalise. You must now wait for his decision.");
        // The flag is known to be clear in this branch, so a count of 4 comes back as 4 when the
        // request is withdrawn.
        years |= kNationalisationPending;
    }
    detailsPanel.Invalidate(true);
    return 1;
}
