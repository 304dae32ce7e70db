/*
 * Lists the club's open negotiations in four fixed slots, each with a row and the buttons OFFER,
 * TERMS and CANCEL. BuildRows goes through the club's correspondence array and fills the slots
 * that have a thread with a known player. The slot number ties everything together: it gives the
 * place on screen, the index of the row and the offset of the three button ids. The buttons also
 * carry the player's pointer as their value, so the handlers need no new search. OFFER leaves for
 * the player's card, TERMS opens a dialog over the screen, and CANCEL withdraws the offer and
 * empties the slot.
 */
#include "manager/screens/transfers/negotiation/CurrentOffersScreen.h"

#include <iterator>

#include "manager/app/savegame/TurnLog.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/Correspondence.h"
#include "manager/club/HumanClub.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/negotiation/OfferTermsDialog.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

// One bit of clauseFlags, tested on its own so that other clauses do not matter.
constexpr uint8_t kForRivalClause = 0x40;
constexpr uint32_t kCurrentOffersPlayerCardScreen = 955;

// Over the values the rows paint, the row origin being x 25.
constexpr RowHeaderColumn kCurrentOffersHeader[] = {
    {"NAME", 62, 148}, {"EN", 268, 288},  {"SP", 289, 309},   {"ST", 310, 330},   {"AG", 331, 351},  {"QU", 352, 372},
    {"FI", 373, 393},  {"MO", 394, 414},  {"AV", 415, 437},   {"ROL.", 438, 463}, {"POS", 464, 494},
};

// Turns a button id back into its slot: 152 with first id 150 gives 2. The message map limits the
// ids to four per kind, so the result stays within 0 to 3.
int SlotOf(const CPxlWindow& button, uint32_t firstId)
{
    return static_cast<int>(button.CtlId() - firstId);
}

} // namespace

const PXLW_MSGENTRY CCurrentOffersScreen::pxlwMsgEntry[] = {
    {kNcClick, kFirstOfferId, kFirstOfferId + kSlots - 1, PxlwOn(&CCurrentOffersScreen::OnOffer)},
    {kNcClick, kFirstTermsId, kFirstTermsId + kSlots - 1, PxlwOn(&CCurrentOffersScreen::OnTerms)},
    {kNcClick, kFirstCancelId, kFirstCancelId + kSlots - 1, PxlwOn(&CCurrentOffersScreen::OnCancel)},
    {0, 0, 0, nullptr},
};
// Clicks and other messages not listed above go on to the CManagerScreen map.
const PXLW_MSGMAP CCurrentOffersScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap,
                                                      CCurrentOffersScreen::pxlwMsgEntry};

CManagerScreen* CreateCurrentOffersScreen() { return NewOrThrow<CCurrentOffersScreen>(); }

bool CCurrentOffersScreen::Setup(CManagerMainWindow* main, CTeam* club, uint32_t)
{
    if (!club || !CreateFrame(main, kScreenId, club))
        return false;
    helpPage = "ayuda\\estado_de_las_ofertas.htm";
    SetTitle("CURRENT OFFERS");
    CManagerPlate::Create(managerPlate, this, club->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, club->id);
    // The button faces must be loaded before BuildRows, which makes its buttons from them.
    faces.Load();
    BuildRows();
    return true;
}

// Slots do not move up to fill gaps: a thread in slot 2 has its buttons from y 299 even when slots
// 0 and 1 are empty.
void CCurrentOffersScreen::BuildRows()
{
    scoutPanel.Create(this, CRectangulo(39, 515, 39 + 224, 515 + 54), team->GetEmployee(kJobScout));
    LoadPicture(lineOn, "Graficos\\Cartera\\linea_on.bmp");
    LoadMask(lineOnMask, "Graficos\\Cartera\\linea_on_alpha.bmp");
    for (int i = 0; i < kSlots; ++i) {
        const int y = 95 + 102 * i;
        // A club without a correspondence array counts as having no threads, and a thread with
        // player id 0 as having no player; both end in an empty slot.
        CCorrespondence* thread = team->correspondence ? team->correspondence[i] : nullptr;
        CPlayer* player = thread && thread->playerId ? gPlayerTable.FindById(thread->playerId) : nullptr;
        if (!player) {
            offerButtons[i].Close();
            termsButtons[i].Close();
            cancelButtons[i].Close();
            continue;
        }
        rows[i].Create(this, CPunto(25, y + 1), player, thread->flag != 0, thread);
        rows[i].SetImage(lineOn, lineOnMask, 1, 0, 50, 0);
        const uint32_t slot = static_cast<uint32_t>(i);
        faces.Make(offerButtons[i], this, CPunto(507, y), "OFFER", kFirstOfferId + slot);
        faces.Make(termsButtons[i], this, CPunto(507, y + 34), "TERMS", kFirstTermsId + slot);
        faces.Make(cancelButtons[i], this, CPunto(507, y + 68), "CANCEL", kFirstCancelId + slot);
        // OnOffer, OnTerms and OnCancel read this pointer back; 0 means that there is no player.
        for (CLabelButton* b : {&offerButtons[i], &termsButtons[i], &cancelButtons[i]})
            b->SetValue(reinterpret_cast<uintptr_t>(player));
    }
}

void CCurrentOffersScreen::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    // Painted after the base class so that the headings lie on top, in the strip from 75 to 88
    // above the first row at 96.
    PaintRowHeader(ctx, kCurrentOffersHeader, static_cast<int>(std::size(kCurrentOffersHeader)), 75, 88);
}

// Without a player, or without an offer from this club among his offers, the click does nothing
// and the screen stays open.
int CCurrentOffersScreen::OnOffer(CPxlWindow& button)
{
    const int i = SlotOf(button, kFirstOfferId);
    auto* player = reinterpret_cast<CPlayer*>(button.Value());
    const CContractTerms* terms = player ? player->FindClubOffer(team->id) : nullptr;
    if (!terms)
        return 1;
    gPlayerInfoHandOver.flags[0] = 1;
    // The second flag follows the thread's own flag, unlike on the market screen, where it is set
    // for every player. It is 0 when the row has no thread.
    gPlayerInfoHandOver.flags[1] = rows[i].thread && rows[i].thread->flag ? 1 : 0;
    gPlayerInfoHandOver.flags[2] = (terms->clauseFlags & kForRivalClause) ? 1 : 0;
    gPlayerInfoHandOver.player = player;
    gPlayerInfoHandOver.page = kOffersPage;
    EndModal(kCurrentOffersPlayerCardScreen);
    return 1;
}

int CCurrentOffersScreen::OnTerms(CPxlWindow& button)
{
    const int i = SlotOf(button, kFirstTermsId);
    // The dialog lives until this handler returns. It works on the row's thread without copying
    // it, and is not run if it could not be created.
    const auto dialog = NewOwned<COfferTermsDialog>();
    if (dialog->Create(this, faces, reinterpret_cast<CPlayer*>(button.Value()), rows[i].thread, team->id))
        dialog->RunModal(0);
    return 1;
}

// Withdraws first and then clears the slot, so the slot ends up empty even if the button held no
// player.
int CCurrentOffersScreen::OnCancel(CPxlWindow& button)
{
    const int i = SlotOf(button, kFirstCancelId);
    if (auto* player = reinterpret_cast<CPlayer*>(button.Value()))
        turnlog::WithdrawOffers(*team, *player);
    // The thread is gone with the offer.
    rows[i].thread = nullptr;
    // The row window stays but shows no player; the other slots keep their places.
    rows[i].SetPlayer(nullptr);
    for (CLabelButton* b : {&offerButtons[i], &termsButtons[i], &cancelButtons[i]}) {
        // Clearing the value leaves no player's pointer behind in a closed button.
        b->SetValue(0);
        b->Close();
    }
    return 1;
}
