// The sweep's dialogs and faces: the dialogs a player opens from the staff
// and market screens, the frame and a player's card (SIGN and SACK with
// their questions, the help page, QUIT's, RESIGN's and EXIT's questions, the
// exchange list, a loan request's weeks, a bid on another club's player, the
// renewal's answer and the question before a player is sacked), each shown,
// its captioned buttons under the pointer and pressed, then closed without
// changing the career where it can be; and on full screens the shared
// buttons under the pointer and pressed.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <typeinfo>
#include <vector>

#include "manager/app/frame/HelpWindow.h"
#include "manager/app/menus/GameOptionsDialog.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/database/Team.h"
#include "manager/screens/club/BoardScreen.h"
#include "manager/screens/club/InsuranceScreen.h"
#include "manager/screens/sweep/SweepSteps.h"
#include "manager/screens/team/TacticDialogs.h"
#include "manager/screens/transfers/market/TransferMarketScreen.h"
#include "manager/screens/transfers/offers/ExchangePlayerDialog.h"
#include "manager/screens/transfers/offers/LoanRequest.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "manager/screens/transfers/search/SquadScreen.h"
#include "manager/screens/transfers/staff/StaffScreen.h"
#include "manager/screens/transfers/staff/StaffSigning.h"
#include "platform/headless/Headless.h"

namespace sweep {
namespace {

// Inside SIGN STAFF: each job's list in turn, and the first post held with
// a candidate to sign asks before it sacks its holder (answered no). Inside
// SACK STAFF: the first post held asks (answered no). Both then close, as
// CANCEL would.
Walk StaffDialogs()
{
    struct State {
        uint32_t job = 0;
        bool asked = false;
    };
    // By dialog, its class beside its place: the questions come and go over
    // it, and the next dialog may take a gone one's place.
    auto states = std::make_shared<std::map<std::pair<std::string, const CPxlWindow*>, State>>();
    return [states](CPxlWindow& modal) {
        State& s = (*states)[{typeid(modal).name(), &modal}];
        if (auto* sign = dynamic_cast<CSignStaffDialog*>(&modal)) {
            const uint32_t shown = sign->selectedJob;
            if (!s.asked && sign->club && sign->club->GetEmployee(shown) && sign->signButtons[0].Enabled() &&
                sign->Candidate(0)) {
                s.asked = true;
                PressMiddle(sign->signButtons[0]);
                return true;
            }
            if (s.job < kStaffJobs) {
                PressMiddle(sign->jobButtons[s.job++]);
                return true;
            }
            return false;
        }
        if (auto* sack = dynamic_cast<CSackStaffDialog*>(&modal)) {
            for (CLabelButton& b : sack->sackButtons)
                if (!s.asked && b.Enabled()) {
                    s.asked = true;
                    PressMiddle(b);
                    return true;
                }
            return false;
        }
        return false;
    };
}

// The loan's weeks one more, then closed as its CANCEL closes them: no
// request is made.
Walk LoanWeeksCancelled()
{
    return [](CPxlWindow& modal) {
        auto* loan = dynamic_cast<CLoanDialog*>(&modal);
        if (!loan)
            return false;
        if (loan->weeks == CLoanDialog::kFewestWeeks)
            PressMiddle(loan->moreArrow);
        else
            loan->EndModal(0);
        return true;
    };
}

// The card's pages and actions on the player shown.
Step CardAction(int (CPlayerInfoScreen::*act)(CPxlWindow&))
{
    return OnShown<CPlayerInfoScreen>([act](CPlayerInfoScreen& card) { (card.*act)(card.marketMenu); });
}

// The card's contract page's OFFER: a bid, or new terms for the club's own
// player; the answer comes in a box unless the bid goes to its negotiation.
Step SubmitTerms()
{
    return OnShown<CPlayerInfoScreen>([](CPlayerInfoScreen& card) {
        CContractPage& page = card.offerPage.Created() ? static_cast<CContractPage&>(card.offerPage)
                                                       : static_cast<CContractPage&>(card.renewalPage);
        if (page.Created())
            PressMiddle(page.offerButton);
    });
}

} // namespace

namespace {

using Opener = std::function<std::unique_ptr<CPxlDialog>()>;

// The dialog made, or null when it could not be.
std::unique_ptr<CPxlDialog> Made(std::unique_ptr<CPxlDialog> dialog, bool made)
{
    return made ? std::move(dialog) : nullptr;
}

// Where the window stands in its parent.
CPunto PlaceIn(const CPxlWindow& shown, const CPxlWindow& parent)
{
    const CRectangulo at = shown.AbsRect(), in = parent.AbsRect();
    return CPunto(at.left - in.left, at.top - in.top);
}

// How each dialog is opened again, over the shown one's parent, with what it
// was opened with and the choice it holds itself: GAME OPTIONS shows only
// the career's options; SIGN STAFF the job chosen; SACK STAFF the posts
// marked (their SACK disabled); the loan's weeks, and the loan
// application's amount and term, as chosen; the policy the player's group,
// which the club keeps.
struct FreshOpening {
    const std::type_info& dialog;
    Opener (*open)(CPxlWindow& shown, CPxlWindow* parent);
};

const FreshOpening kFreshOpenings[] = {
    {typeid(CGameOptionsDialog),
     [](CPxlWindow&, CPxlWindow* parent) -> Opener {
         return [parent] {
             auto fresh = std::make_unique<CGameOptionsDialog>();
             const bool made = fresh->Create(parent);
             return Made(std::move(fresh), made);
         };
     }},
    {typeid(CSignStaffDialog),
     [](CPxlWindow& shown, CPxlWindow* parent) -> Opener {
         auto& sign = static_cast<CSignStaffDialog&>(shown);
         return [parent, club = sign.club, job = sign.selectedJob] {
             auto fresh = std::make_unique<CSignStaffDialog>();
             const bool made = fresh->Create(parent, club, job);
             return Made(std::move(fresh), made);
         };
     }},
    {typeid(CSackStaffDialog),
     [](CPxlWindow& shown, CPxlWindow* parent) -> Opener {
         auto& sack = static_cast<CSackStaffDialog&>(shown);
         std::vector<uint32_t> marked;
         for (uint32_t k = 0; k < kStaffJobs; ++k)
             if (sack.club && sack.club->GetEmployee(k) && !sack.sackButtons[k].Enabled())
                 marked.push_back(k);
         return [parent, club = sack.club, marked]() -> std::unique_ptr<CPxlDialog> {
             auto fresh = std::make_unique<CSackStaffDialog>();
             if (!fresh->Create(parent, club))
                 return nullptr;
             for (uint32_t k : marked)
                 fresh->sackButtons[k].Enable(false, false);
             return fresh;
         };
     }},
    {typeid(CLoanDialog),
     [](CPxlWindow& shown, CPxlWindow* parent) -> Opener {
         return [parent, weeks = static_cast<CLoanDialog&>(shown).weeks] {
             auto fresh = std::make_unique<CLoanDialog>();
             const bool made = fresh->Create(parent, weeks);
             return Made(std::move(fresh), made);
         };
     }},
    {typeid(CLoanApplicationDialog),
     [](CPxlWindow& shown, CPxlWindow* parent) -> Opener {
         auto* board = dynamic_cast<CBoardScreen*>(parent);
         if (!board)
             return nullptr;
         const auto& applied = static_cast<CLoanApplicationDialog&>(shown);
         return [board, amount = applied.amount, term = applied.term] {
             auto fresh = std::make_unique<CLoanApplicationDialog>();
             const bool made = fresh->Create(board, board->loansPanel.club, board->pictures, amount, term) != 0;
             return Made(std::move(fresh), made);
         };
     }},
    {typeid(CInsurancePolicyDialog),
     [](CPxlWindow& shown, CPxlWindow* parent) -> Opener {
         return [parent, player = static_cast<CInsurancePolicyDialog&>(shown).player] {
             auto fresh = std::make_unique<CInsurancePolicyDialog>();
             const bool made = fresh->Create(parent, player) != 0;
             return Made(std::move(fresh), made);
         };
     }},
    {typeid(CRolesDialog),
     [](CPxlWindow& shown, CPxlWindow* parent) -> Opener {
         return [parent, at = PlaceIn(shown, *parent), player = static_cast<CRolesDialog&>(shown).player] {
             auto fresh = std::make_unique<CRolesDialog>();
             const bool made = fresh->Create(parent, at, player) != 0;
             return Made(std::move(fresh), made);
         };
     }},
    {typeid(CPredefinedTacticsDialog),
     [](CPxlWindow&, CPxlWindow* parent) -> Opener {
         return [parent] {
             auto fresh = std::make_unique<CPredefinedTacticsDialog>();
             const bool made = fresh->Create(parent) != 0;
             return Made(std::move(fresh), made);
         };
     }},
};

} // namespace

std::function<std::unique_ptr<CPxlDialog>()> OpenAfresh(CPxlWindow& shown)
{
    CPxlWindow* parent = shown.Parent();
    for (const FreshOpening& f : kFreshOpenings)
        if (parent && typeid(shown) == f.dialog)
            return f.open(shown, parent);
    return nullptr;
}

std::string LookOf(CPxlWindow& c)
{
    std::string key = typeid(c).name();
    for (int row = 0; row < 3; ++row) {
        const CLista<CPxlWndImgInfo>& images = c.images[row];
        char part[160];
        if (images.count == 0)
            std::snprintf(part, sizeof part, "|-");
        else if (images.items[0].fileName[0])
            std::snprintf(part, sizeof part, "|%s", images.items[0].fileName);
        else
            std::snprintf(part, sizeof part, "|%p", static_cast<void*>(images.items[0].image.Get()));
        key += part;
    }
    char colour[32];
    std::snprintf(colour, sizeof colour, "|%08X|", c.ColorFG().Value());
    return key + colour + (c.Font() ? c.Font() : "");
}

std::vector<Step> CardMenus()
{
    std::vector<Step> steps;
    for (CGroupMenuButton CPlayerInfoScreen::*menu :
         {&CPlayerInfoScreen::trainerMenu, &CPlayerInfoScreen::marketMenu, &CPlayerInfoScreen::followUpMenu})
        for (int pass = 0; pass < 2; ++pass)
            steps.push_back(OnShown<CPlayerInfoScreen>([menu, pass](CPlayerInfoScreen& card) {
                if (!(card.*menu).Created())
                    return;
                // The pointer on the button, as a player's is: the column
                // stays open under it; then the pointer goes back to the
                // corner the sweep keeps it in, and the column closes as the
                // pointer leaves it.
                if (pass == 1) {
                    plat::headless::SetPointer(0, 0);
                    return;
                }
                const CRectangulo at = (card.*menu).AbsRect();
                plat::headless::SetPointer((at.left + at.right) / 2, (at.top + at.bottom) / 2);
                PressMiddle(card.*menu);
            }));
    return steps;
}

Step FrameButton(CFrameButton CManagerScreen::*button)
{
    return OnShown<CManagerScreen>([button](CManagerScreen& s) {
        if ((s.*button).Created() && (s.*button).Enabled())
            PressMiddle(s.*button);
    });
}

std::vector<Visit> DialogVisits()
{
    const Step openCard = OnShown<CTransferMarketScreen>([](CTransferMarketScreen& s) { ClickRow(s.rows[0]); });
    const Step ownCard = OnShown<CSquadScreen>([](CSquadScreen& s) { ClickRow(s.rows[0]); });
    const Step contract = CardAction(&CPlayerInfoScreen::OpenContractPage);
    std::vector<Step> market = {openCard};
    for (Step& step : CardMenus())
        market.push_back(std::move(step));
    for (const Step& step :
         {contract, OnShown<CPlayerInfoScreen>([](CPlayerInfoScreen& card) {
              if (card.offerPage.Created())
                  PressMiddle(card.offerPage.exchangeButtons[0]);
          }),
          OnShown<CExchangePlayerDialog>([](CExchangePlayerDialog& d) { PressMiddle(d.cancelButton); }),
          CardAction(&CPlayerInfoScreen::OnLoanPlayer), SubmitTerms()})
        market.push_back(step);
    return {
        // CLUB PERSONNEL's SIGN and SACK; then the frame's own: GAME
        // OPTIONS where the frame has it, the help page, and the questions
        // of QUIT, RESIGN and EXIT (answered no).
        {2, CStaffScreen::kScreenId,
         {OnShown<CStaffScreen>([](CStaffScreen& s) { PressMiddle(s.signButton); }),
          OnShown<CStaffScreen>([](CStaffScreen& s) { PressMiddle(s.sackButton); }),
          FrameButton(&CManagerScreen::gameOptionsButton), FrameButton(&CManagerScreen::helpButton),
          FrameButton(&CManagerScreen::quitButton), FrameButton(&CManagerScreen::resignButton),
          FrameButton(&CManagerScreen::exitButton)},
         nullptr, StaffDialogs()},
        // A player of another club from the market: his card's menus (the
        // MARKET menu's OFFER and LOAN PLAYER), the offer page, its exchange
        // list (left by its CANCEL), a loan request (its weeks cancelled),
        // then the bid, which goes to its negotiation and closes the card.
        {2, CTransferMarketScreen::kScreenId, market, nullptr, LoanWeeksCancelled()},
        // The club's own player: new terms offered and answered, and the
        // question before he is sacked (answered no).
        {2, CSquadScreen::kScreenId, {ownCard, contract, SubmitTerms(), CardAction(&CPlayerInfoScreen::OnSack)}},
    };
}

std::vector<std::string> DialogsOpened()
{
    return {typeid(CSignStaffDialog).name(), typeid(CSackStaffDialog).name(), typeid(CLoanDialog).name(),
            typeid(CHelpWindow).name(), "CMessageBoxDialog"};
}

Walk SharedFaces()
{
    struct State {
        std::set<std::string> done;  // the looks shown
        CPxlWindow* screen = nullptr;
        CPxlWindow* held = nullptr;  // under the pointer, then pressed
        bool pressed = false;
    };
    auto state = std::make_shared<State>();
    return [state](CPxlWindow& shown) {
        State& s = *state;
        auto* screen = dynamic_cast<CManagerScreen*>(&shown);
        if (!screen)
            return false;
        if (s.screen != screen) {
            s.screen = screen;
            s.held = nullptr;
            s.pressed = false;
        }
        if (s.held && !s.pressed) {
            HoldDown(*s.held);
            s.pressed = true;
            return true;
        }
        if (s.held) {
            LeaveUnclicked(*s.held);
            s.held = nullptr;
            s.pressed = false;
        }
        // The frame's round buttons and tabs, then every captioned button
        // (the tab menu's entries among them).
        std::vector<CPxlWindow*> controls;
        for (int i = 0; i < 8; ++i)
            controls.push_back(&screen->NavigationButton(i));
        for (int i = 0; i < CManagerScreen::kTabs; ++i)
            controls.push_back(&screen->Tab(i));
        std::vector<CPxlButtonControl*> captioned;
        FindCaptionedButtons(*screen, captioned);
        controls.insert(controls.end(), captioned.begin(), captioned.end());
        for (CPxlWindow* c : controls) {
            if (!c->Created() || !c->Enabled())
                continue;
            if (!s.done.insert(LookOf(*c)).second)
                continue;
            Hover(*c);
            s.held = c;
            return true;
        }
        return false;
    };
}

} // namespace sweep
