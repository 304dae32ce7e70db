// The sweep's dialogs of the club and transfer screens: the terms of the
// sweep's bid from CURRENT OFFERS, BOARD's loan application (cancelled) and
// the question before the objective's bonus is raised (answered no), the
// insurance policy of a player, the briefcase's player list with its team
// search, OFFERS' team search, the scout's and the youth scout's answer to a
// search with nothing chosen, TRANSFER MARKET's "now in your squad" for the
// club's own player listed (then taken off the list again), and, last,
// SPONSORSHIP's refusal once its offers run out of boards. Each is shown,
// its captioned buttons under the pointer and pressed, then closed; only the
// sponsors' deals stay.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>

#include "manager/club/SponsorBoards.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/club/BoardScreen.h"
#include "manager/screens/club/InsuranceScreen.h"
#include "manager/screens/club/ground/GroundScreen.h"
#include "manager/screens/club/ground/SponsorshipWindow.h"
#include "manager/screens/sweep/SweepSteps.h"
#include "manager/screens/transfers/briefcase/BriefcasePlayerListDialog.h"
#include "manager/screens/transfers/briefcase/BriefcaseScreen.h"
#include "manager/screens/transfers/market/TransferMarketScreen.h"
#include "manager/screens/transfers/negotiation/CurrentOffersScreen.h"
#include "manager/screens/transfers/negotiation/OfferTermsDialog.h"
#include "manager/screens/transfers/offers/OffersScreen.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "manager/screens/transfers/search/ScoutScreen.h"
#include "manager/screens/transfers/search/SquadScreen.h"
#include "manager/screens/transfers/search/YouthTeamScreen.h"
#include "manager/screens/transfers/team_search/TeamSearchDialog.h"

namespace sweep {
namespace {

// The dialogs whose OK would change the career closed as their CANCEL or
// their cross closes them: no loan taken, no team chosen. The loan's amount
// is first stepped down a million.
Walk Cancelled()
{
    return [](CPxlWindow& modal) {
        auto* loan = dynamic_cast<CLoanApplicationDialog*>(&modal);
        if (!loan && !dynamic_cast<CTeamSearchDialog*>(&modal))
            return false;
        if (loan && loan->amount >= loan->maximumAmount * 0.5f && loan->amountDown.Enabled())
            PressMiddle(loan->amountDown);
        else
            modal.EndModal(0);
        return true;
    };
}

// INSURANCE POLICY: the player put in another group, then back in his own
// (the career keeps his policy), then closed.
Walk PolicyChangedAndBack()
{
    struct State {
        int pressed = 0;
        uint8_t own = 0;
    };
    auto states = std::make_shared<std::map<const CPxlWindow*, State>>();
    return [states](CPxlWindow& modal) {
        auto* policy = dynamic_cast<CInsurancePolicyDialog*>(&modal);
        if (!policy || !policy->player)
            return false;
        State& s = (*states)[&modal];
        if (s.pressed == 2) {
            states->erase(&modal);
            return false;
        }
        if (s.pressed++ == 0) {
            s.own = policy->player->insuranceGroup;
            PressMiddle(s.own == 0 ? static_cast<CPxlWindow&>(policy->groups[0]) : policy->none);
        } else {
            PressMiddle(s.own == 0 ? static_cast<CPxlWindow&>(policy->none) : policy->groups[s.own - 1]);
        }
        return true;
    };
}

// Whether none of the boxes is ticked: a search then asks for options
// instead of starting.
template <class Boxes>
bool NoneTicked(const Boxes& boxes)
{
    for (const CPxlButtonControl& b : boxes)
        if (b.Checked())
            return false;
    return true;
}

// The squad's first player's card, his listing for transfer toggled.
std::vector<Step> ToggleFirstListing()
{
    return {OnShown<CSquadScreen>([](CSquadScreen& s) {
                s.rows[0].Pxl_OnLButtonDown(CPunto(1, 1), kMkLButton);
                s.rows[0].Pxl_OnLButtonUp(CPunto(1, 1), kMkLButton);
            }),
            OnShown<CPlayerInfoScreen>([](CPlayerInfoScreen& card) { card.OnTransferList(card.marketMenu); })};
}

// SPONSORSHIP's offers accepted, side by side, until one finds too few
// boards left on its side: the box that says so. The deals taken stay (the
// sweep's career ends after its dialogs).
Walk SponsorsUntilRefused()
{
    return [](CPxlWindow& shown) {
        auto* ground = dynamic_cast<CGroundScreen*>(&shown);
        CSponsorshipWindow* w = nullptr;
        for (CPxlWindow* c = ground ? ground->FirstChild() : nullptr; c && !w; c = c->NextWnd())
            w = dynamic_cast<CSponsorshipWindow*>(c);
        // An offer still selected after ACCEPT was refused.
        if (!w || w->selected)
            return false;
        for (CBoardOfferRow& row : w->rows)
            if (row.Offer() && !row.Offer()->accepted) {
                PressMiddle(row);
                PressMiddle(w->acceptButton);
                return true;
            }
        if (w->sideShown + 1 >= 4)
            return false;
        PressMiddle(w->sideButtons[w->sideShown + 1]);
        return true;
    };
}

// The boxes the visits below must show, by the screen they come from and a
// part of their text.
const std::pair<uint32_t, const char*> kClubBoxes[] = {
    {CBoardScreen::kScreenId, "The objective's bonus cannot be changed"},
    {CScoutScreen::kScreenId, "You have to select some options"},
    {CYouthTeamScreen::kScreenId, "You have to select some options"},
    {CTransferMarketScreen::kScreenId, "This player is now in your squad."},
    {CGroundScreen::kScreenId, "You do not have enough sponsorship boards left"},
};

// The texts of the boxes shown, each after the id of the screen that showed it.
std::set<std::string>& BoxesShown()
{
    static std::set<std::string> shown;
    return shown;
}

void NoteTexts(uint32_t screen, CPxlWindow& w)
{
    for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd()) {
        if (c->GetText() && *c->GetText())
            BoxesShown().insert(std::to_string(screen) + " " + c->GetText());
        NoteTexts(screen, *c);
    }
}

// A visit's dialog walk that first notes the texts of what it is shown.
Walk Noting(uint32_t screen, Walk inner = nullptr)
{
    return [screen, inner](CPxlWindow& modal) {
        NoteTexts(screen, modal);
        return inner && inner(modal);
    };
}

} // namespace

std::vector<std::string> ClubBoxesUnseen()
{
    std::vector<std::string> unseen;
    for (const auto& [screen, text] : kClubBoxes) {
        const std::string key = std::to_string(screen) + " " + text;
        bool seen = false;
        for (const std::string& shown : BoxesShown())
            seen = seen || shown.rfind(key, 0) == 0;
        if (!seen)
            unseen.push_back(key);
    }
    return unseen;
}

std::vector<Visit> ClubDialogVisits()
{
    return {
        // CURRENT OFFERS with the sweep's bid (SweepDialogs.cpp): its terms.
        {2, CCurrentOffersScreen::kScreenId, {OnShown<CCurrentOffersScreen>([](CCurrentOffersScreen& s) {
             if (s.termsButtons[0].Created() && s.termsButtons[0].Value() != 0)
                 PressMiddle(s.termsButtons[0]);
         })}},
        // BOARD: a loan applied for in the first free slot (cancelled), and
        // the objective's bonus raised a step and stored (the question
        // answered no).
        {1, CBoardScreen::kScreenId,
         {OnShown<CBoardScreen>([](CBoardScreen& s) {
              for (int i = 0; i < CLoansPanel::kSlots; ++i)
                  if (s.team && s.team->GetLoanTermLeft(static_cast<uint32_t>(i)) == 0) {
                      PressMiddle(s.loansPanel.slots[i]);
                      return;
                  }
          }),
          OnShown<CBoardScreen>([](CBoardScreen& s) { PressMiddle(s.bonusPanel.objectiveUp); }),
          OnShown<CBoardScreen>([](CBoardScreen& s) { PressMiddle(s.bonusPanel.objectiveOk); })},
         nullptr, Noting(CBoardScreen::kScreenId, Cancelled())},
        // INSURANCE: the first player's policy, his group changed and put
        // back, closed by its OK.
        {1, CInsuranceScreen::kScreenId, {OnShown<CInsuranceScreen>([](CInsuranceScreen& s) {
             for (CInsuranceRow& row : s.rows)
                 if (row.icon.Enabled()) {
                     PressMiddle(row.icon);
                     return;
                 }
         })},
         nullptr, PolicyChangedAndBack()},
        // BRIEFCASE: ADD's player list, its team search (closed by its
        // cross), and the list's CANCEL.
        {2, CBriefcaseScreen::kScreenId,
         {OnShown<CBriefcaseScreen>([](CBriefcaseScreen& s) { PressMiddle(s.addButtons[0]); }),
          OnShown<CBriefcasePlayerListDialog>([](CBriefcasePlayerListDialog& d) { PressMiddle(d.searchButton); }),
          OnShown<CBriefcasePlayerListDialog>([](CBriefcasePlayerListDialog& d) { PressMiddle(d.cancelButton); })},
         nullptr, Cancelled()},
        // OFFERS' team search, closed by its cross.
        {2, COffersScreen::kScreenId,
         {OnShown<COffersScreen>([](COffersScreen& s) { PressMiddle(s.searchButton); })}, nullptr, Cancelled()},
        // SCOUT and YOUTH TEAM: a search with nothing chosen.
        {2, CScoutScreen::kScreenId, {OnShown<CScoutScreen>([](CScoutScreen& s) {
             if (NoneTicked(s.criterionBoxes))
                 PressMiddle(s.searchButton);
         })},
         nullptr, Noting(CScoutScreen::kScreenId)},
        {2, CYouthTeamScreen::kScreenId, {OnShown<CYouthTeamScreen>([](CYouthTeamScreen& s) {
             if (NoneTicked(s.searchPanel.toggles))
                 PressMiddle(s.searchPanel.searchButton);
         })},
         nullptr, Noting(CYouthTeamScreen::kScreenId)},
        // The club's own player listed, met on the market, and taken off
        // the list again.
        {2, CSquadScreen::kScreenId, ToggleFirstListing()},
        {2, CTransferMarketScreen::kScreenId, {OnShown<CTransferMarketScreen>([](CTransferMarketScreen& s) {
             for (CPxlWindow& row : s.rows) {
                 const auto* p = reinterpret_cast<const CPlayer*>(row.Value());
                 if (p && s.team && p->contract.teamId == s.team->id) {
                     PressMiddle(row);
                     return;
                 }
             }
         })},
         nullptr, Noting(CTransferMarketScreen::kScreenId)},
        {2, CSquadScreen::kScreenId, ToggleFirstListing()},
        // Last, as it signs sponsors: SPONSORSHIP's refusal.
        {1, CGroundScreen::kScreenId,
         {OnShown<CGroundScreen>([](CGroundScreen& s) { PressMiddle(s.buttons[CGroundScreen::kSponsorship]); })},
         SponsorsUntilRefused(), Noting(CGroundScreen::kScreenId)},
    };
}

std::vector<std::string> ClubDialogsOpened()
{
    return {typeid(COfferTermsDialog).name(), typeid(CLoanApplicationDialog).name(),
            typeid(CInsurancePolicyDialog).name(), typeid(CTeamSearchDialog).name()};
}

} // namespace sweep
