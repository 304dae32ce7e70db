// The states the sweep reaches only late in a season or by a player's own
// doing: the lists full past a page (OFFERS with a club's squad chosen on
// the map, the briefcase filled from the map's clubs), LATEST TRANSFERS'
// divisions each paged to its end, and INJURIES' box once more are injured
// than the doctor treats; and a club found on the world map by its
// choosers, as pre-season's search is used. Each state is noted when the sweep met it; the
// tests that carry them fail on any not met.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "manager/database/Team.h"
#include "manager/app/frame/PopupButtons.h"
#include "manager/club/Contract.h"
#include "manager/club/HumanClub.h"
#include "manager/club/Staff.h"
#include "manager/database/Player.h"
#include "manager/screens/sweep/SweepStates.h"
#include "manager/screens/sweep/SweepSteps.h"
#include "manager/screens/team/InjuriesScreen.h"
#include "manager/screens/transfers/briefcase/BriefcasePlayerListDialog.h"
#include "manager/screens/transfers/briefcase/BriefcaseScreen.h"
#include "manager/screens/transfers/latest/LatestTransfersScreen.h"
#include "manager/screens/transfers/offers/OffersScreen.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "manager/screens/transfers/player_card/PlayerOffersPage.h"
#include "manager/screens/transfers/search/SquadScreen.h"
#include "manager/screens/transfers/team_search/TeamSearchDialog.h"
#include "manager/screens/transfers/team_search/WorldRegions.h"

namespace sweep {
namespace {

// The squad's players the manager puts on the loan market.
constexpr int kPlayersForLoan = 4;

std::set<std::string>& Reached()
{
    static std::set<std::string> reached;
    return reached;
}

// Whether a scroll bar under the window stands past its first position.
bool Scrolled(CPxlWindow& w)
{
    for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd()) {
        if (auto* bar = dynamic_cast<CPxlScrollBarControl*>(c); bar && bar->Created() && bar->Pos() > 0)
            return true;
        if (Scrolled(*c))
            return true;
    }
    return false;
}

// Whether a text under the window starts with `text`.
bool ShowsText(CPxlWindow& w, const std::string& text)
{
    for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd()) {
        if (c->GetText() && std::string(c->GetText()).rfind(text, 0) == 0)
            return true;
        if (ShowsText(*c, text))
            return true;
    }
    return false;
}

// The enabled badge of the search's strip whose club has the most players.
CPxlWindow* FullestSquadBadge(CTeamSearchDialog& d)
{
    CPxlWindow* best = nullptr;
    int most = -1;
    for (int i = 0; i < d.BadgeCount(); ++i) {
        CPxlWindow* badge = d.Badge(i);
        const CTeam* club =
            badge && badge->Enabled() ? gTeamTable.FindById(static_cast<uint32_t>(badge->Value())) : nullptr;
        if (club && club->squad.count > most) {
            most = club->squad.count;
            best = badge;
        }
    }
    return best;
}

// On the map's search: the badge of the club with the most players pressed.
Walk ChooseTheFullestSquad()
{
    return [](CPxlWindow& modal) {
        auto* search = dynamic_cast<CTeamSearchDialog*>(&modal);
        if (!search)
            return false;
        if (search->Value() != 0)
            return true; // chosen: sliding out
        CPxlWindow* badge = FullestSquadBadge(*search);
        if (badge)
            PressMiddle(*badge);
        return badge != nullptr;
    };
}

// BRIEFCASE: ADD on the first free row shown, the rows paged on once all
// shown are taken; nothing when every slot is taken.
void AddToTheBriefcase(CBriefcaseScreen& s)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (CToggleButton& add : s.addButtons)
            if (add.Created() && add.Value() == 0) {
                PressMiddle(add);
                return;
            }
        PageListsToTheEnd()(s);
    }
}

// Whether every slot of the briefcase holds a player, past a page of them.
bool BriefcaseFull(const CBriefcaseScreen& s)
{
    if (s.SlotCount() <= CBriefcaseScreen::kRows)
        return false;
    for (int i = 0; i < s.SlotCount(); ++i)
        if (s.Slot(i)->playerId == 0)
            return false;
    return true;
}

// BRIEFCASE: ADD until every slot holds a player (a few tries more than
// its slots at most), each a player of the club the map shows with the most
// players, then paged to the end.
Walk BriefcaseFilled()
{
    struct State {
        int tries = 0;
        std::set<uint32_t> chosen;
    };
    auto state = std::make_shared<State>();
    return [state](CPxlWindow& shown) {
        // The list of the club chosen: the first player not chosen before,
        // the list paged on when all it shows were.
        if (auto* list = dynamic_cast<CBriefcasePlayerListDialog*>(&shown)) {
            for (int pass = 0; pass < 2; ++pass) {
                for (CPlayerRowButton& row : list->rows) {
                    const auto* p = row.Created() ? reinterpret_cast<const CPlayer*>(row.Value()) : nullptr;
                    if (p && state->chosen.insert(p->id).second) {
                        PressMiddle(row);
                        return true;
                    }
                }
                PageListsToTheEnd()(*list);
            }
            return false;
        }
        auto* s = dynamic_cast<CBriefcaseScreen*>(&shown);
        if (!s)
            return false;
        bool free = false;
        for (int i = 0; i < s->SlotCount(); ++i)
            free = free || s->Slot(i)->playerId == 0;
        if (free && ++state->tries <= s->SlotCount() + 2) {
            AddToTheBriefcase(*s);
            return true;
        }
        PageListsToTheEnd()(*s);
        if (BriefcaseFull(*s) && Scrolled(*s))
            Reached().insert(kBriefcaseFullState);
        return false;
    };
}


// The chooser opened and its item whose data is `data` pressed, at once (an
// open list closes itself when the pointer is not over it); false when it
// has no such item.
bool ChooseItem(CPopupButton& chooser, uint32_t data)
{
    if (!chooser.IsOpen())
        PressMiddle(chooser);
    for (int i = 0; i < chooser.ItemCount(); ++i)
        if (CPopupItem* item = chooser.Item(i); item && item->data == data && item->Created()) {
            PressMiddle(*item);
            return true;
        }
    return false;
}

// The row of a list screen that shows the player, the list paged on when
// the rows shown do not; null when none does.
template <class Row, size_t kCount>
CPxlWindow* RowOf(CPxlWindow& screen, Row (&rows)[kCount], const CPlayer* player)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (Row& row : rows)
            if (row.Created() && row.Value() == reinterpret_cast<uintptr_t>(player))
                return &row;
        PageListsToTheEnd()(screen);
    }
    return nullptr;
}

// The first enabled window under `w` whose id lies in [first, last].
CPxlWindow* FindById(CPxlWindow& w, uint32_t first, uint32_t last)
{
    for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd()) {
        if (c->CtlId() >= first && c->CtlId() <= last && c->Enabled())
            return c;
        if (CPxlWindow* found = FindById(*c, first, last))
            return found;
    }
    return nullptr;
}

// The squad player's card, opened from SQUAD.
Step OpenTheCard(const CPlayer* player)
{
    return OnShown<CSquadScreen>([player](CSquadScreen& s) {
        if (CPxlWindow* row = RowOf(s, s.rows, player))
            ClickRow(*row);
    });
}

} // namespace

std::vector<Visit> LoanVisits(const CTeam& club, LoanBusiness& loans)
{
    std::vector<Visit> visits;
    if (loans.phase == 0) {
        // The first players of the squad put on the loan market, each on his card.
        loans.phase = 1;
        for (int i = 0; i < club.squad.count && i < kPlayersForLoan; ++i)
            visits.push_back({2, CSquadScreen::kScreenId,
                              {OpenTheCard(club.squad.items[i]), OnShown<CPlayerInfoScreen>([](CPlayerInfoScreen& c) {
                                   if (c.player && !c.player->IsLoanListed())
                                       c.OnLoanList(c.marketMenu);
                               })}});
    } else if (loans.phase == 1) {
        // A club's request for one of them accepted on his card's offers page.
        for (int i = 0; i < club.squad.count && !loans.player; ++i)
            if (const CPlayer* p = club.squad.items[i];
                p->approachTeam != 0 && !(p->approachFlags & kApproachAnswered))
                loans.player = p;
        if (!loans.player)
            return visits;
        loans.phase = 2;
        visits.push_back({2, CSquadScreen::kScreenId,
                          {OpenTheCard(loans.player),
                           OnShown<CPlayerInfoScreen>([](CPlayerInfoScreen& c) { c.OpenPlayerOffersPage(c.marketMenu); }),
                           OnShown<CPlayerInfoScreen>([](CPlayerInfoScreen& c) {
                               if (CPxlWindow* accept =
                                       FindById(c, kAcceptLoanOfferId, kAcceptLoanOfferId + 40))
                                   PressMiddle(*accept);
                           })}});
    } else if (loans.phase == 2) {
        const CPlayer* p = loans.player;
        if (p->teamId == club.id) {
            // Still at home: the request fell through, another is waited for.
            if (p->approachTeam == 0) {
                loans.player = nullptr;
                loans.phase = 1;
            }
            return visits;
        }
        // Out on loan: OFFERS with the borrower found on the map, his row pressed.
        loans.phase = 3;
        const Walk search = ChooseOnTheMap(p->teamId);
        visits.push_back({2, COffersScreen::kScreenId,
                          {OnShown<COffersScreen>([](COffersScreen& s) { PressMiddle(s.searchButton); }),
                           OnShown<COffersScreen>([p](COffersScreen& s) {
                               if (CPxlWindow* row = RowOf(s, s.rows, p))
                                   PressMiddle(*row);
                           })},
                          nullptr, [search](CPxlWindow& modal) {
                              if (ShowsText(modal, "This player is now in your squad."))
                                  Reached().insert(kLoanedOutBoxState);
                              return search(modal);
                          }});
    }
    return visits;
}

Walk ChooseOnTheMap(uint16_t club)
{
    return [club](CPxlWindow& modal) {
        auto* d = dynamic_cast<CTeamSearchDialog*>(&modal);
        if (!d)
            return false;
        if (d->Value() != 0)
            return true; // chosen: sliding out
        for (int i = 0; i < d->BadgeCount(); ++i)
            if (CPxlWindow* badge = d->Badge(i); badge && badge->Value() == club && badge->Enabled()) {
                PressMiddle(*badge);
                return true;
            }
        const CTeam* team = gTeamTable.FindById(club);
        uint32_t region = kWorldRegionCount;
        for (uint32_t r = 0; team && r < kWorldRegionCount && region == kWorldRegionCount; ++r)
            for (uint8_t code : kWorldRegions[r].countries)
                if (code == team->country)
                    region = r;
        if (region == kWorldRegionCount)
            return false;
        if (d->region != region)
            return ChooseItem(d->regionChooser, region);
        if (d->country != team->country)
            return ChooseItem(d->countryChooser, team->country);
        // The country's divisions in turn, from the one shown.
        const uint32_t shown = (d->competition << 16) | d->group;
        for (int i = 0; i + 1 < d->divisionChooser.ItemCount(); ++i)
            if (d->divisionChooser.Item(i)->data == shown)
                return ChooseItem(d->divisionChooser, d->divisionChooser.Item(i + 1)->data);
        return false;
    };
}

Walk EveryDivisionPaged()
{
    auto flag = std::make_shared<int>(-1);
    auto division = std::make_shared<int>(0);
    return [=](CPxlWindow& shown) {
        auto* s = dynamic_cast<CLatestTransfersScreen*>(&shown);
        if (!s)
            return false;
        PageListsToTheEnd()(*s);
        if (*flag >= 0 && *division + 1 < s->DivisionCount()) {
            PressMiddle(s->divisions[++*division]);
            return true;
        }
        if (++*flag >= s->FlagCount())
            return false;
        *division = 0;
        if (CCountryFlagButton& f = s->flags[*flag]; f.Enabled())
            PressMiddle(f);
        return true;
    };
}


std::vector<Visit> FullListVisits()
{
    return {
        // OFFERS: SEARCH TEAM, the club with the most players of the map's
        // first strip, its squad paged to its end.
        {2, COffersScreen::kScreenId,
         {OnShown<COffersScreen>([](COffersScreen& s) { PressMiddle(s.searchButton); }), PageListsToTheEnd(),
          OnShown<COffersScreen>([](COffersScreen& s) {
              if (Scrolled(s))
                  Reached().insert(kOffersFullState);
          })},
         nullptr, ChooseTheFullestSquad()},
        // BRIEFCASE: ADD until every slot holds a player, then paged.
        {2, CBriefcaseScreen::kScreenId, {},
         BriefcaseFilled(),
         ChooseTheFullestSquad()},
    };
}

bool MoreInjuredThanTheDoctorTreats(const CTeam& club)
{
    const CEmployee* doctor = club.GetEmployee(kJobDoctor);
    if (!doctor)
        return false;
    uint32_t untreated = 0;
    for (int i = 0; i < club.squad.count; ++i)
        if (const CPlayer* p = club.squad.items[i]; p && p->injury.weeksLeft != 0 && p->injury.treatment == 0)
            ++untreated;
    return untreated > doctor->GetEffect();
}

Visit InjuriesPastTheDoctor()
{
    return {0, CInjuriesScreen::kScreenId, {OnShown<CInjuriesScreen>(TreatUntilTheDoctorIsFull)}, nullptr,
            [](CPxlWindow& modal) {
                if (ShowsText(modal, CInjuriesScreen::kCapacityReached))
                    Reached().insert(kInjuriesBoxState);
                return false;
            }};
}

std::vector<std::string> Unseen(const std::vector<std::string>& states)
{
    std::vector<std::string> unseen;
    for (const std::string& state : states)
        if (!Reached().count(state))
            unseen.push_back(state);
    return unseen;
}

} // namespace sweep
