#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "manager/club/Contract.h"
#include "manager/club/Correspondence.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanManager.h"
#include "manager/club/LineUp.h"
#include "manager/club/ManagerMessage.h"
#include "manager/club/MarketList.h"
#include "manager/club/Negotiation.h"
#include "manager/club/TeamSteps.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"

namespace {

constexpr uint32_t kFirstEuropeanCup = 5000;
constexpr uint32_t kMaxTermsEntries = 3;
constexpr uint32_t kHumanRaidChance = 6000;

// Squad-size gate of a club's weekly shopping: below `below` players, and a
// draw below the squad size under `draw`.
struct ShoppingGate {
    uint32_t leagueId; // 0: any other league
    uint32_t below;
    uint32_t draw;
};
constexpr ShoppingGate kEnglishGates[] = {{1003, 35, 26}, {1004, 30, 21}};
constexpr ShoppingGate kOtherGate = {0, 25, 16};

void Notify(uint32_t teamId, uint32_t messageId, uint32_t playerId, uint32_t fromTeam)
{
    PostTo(gTeamTable.FindById(teamId), messageId, playerId, fromTeam);
}

bool Refused(uint8_t status)
{
    return (status & kTermsAnswered) && !(status & kTermsAccepted);
}

void MarkUnanswered(uint8_t& status, uint8_t& round)
{
    status = static_cast<uint8_t>(status & ~(kTermsAnswered | kTermsAccepted));
    round = 0;
}

// Bit a of kCoverers[b]: PositionCovers(a, b), for a below 32. Every
// position a above the alternatives' table covers only itself.
constexpr uint32_t kCoverTargets = 20;
constexpr auto kCoverers = [] {
    std::array<uint32_t, kCoverTargets> table{};
    for (uint32_t b = 0; b < kCoverTargets; ++b)
        for (uint32_t a = 0; a < 32; ++a)
            if (PositionCovers(a, b))
                table[b] |= 1u << a;
    return table;
}();

// By a 1-based target position, by a player's 0-based current position:
// whether he covers it. Every target past 256 is covered by none.
using CoveringTable = std::array<bool, 256>;
constexpr uint32_t kNoCoveringTarget = 257;
constexpr auto kCovering = [] {
    std::array<CoveringTable, kNoCoveringTarget + 1> tables{};
    for (uint32_t target = 0; target < kNoCoveringTarget; ++target) {
        // Bit a: position a (below 32) covers the target.
        const uint32_t coverers = target < kCoverTargets ? kCoverers[target] : target < 32 ? 1u << target : 0;
        for (uint32_t bits = coverers & ~1u; bits != 0; bits &= bits - 1)
            tables[target][static_cast<size_t>(std::countr_zero(bits) - 1)] = true;
        if (target >= 32)
            tables[target][target - 1] = true;
    }
    return tables;
}();

// What one computer club looks for this week and what it can afford.
struct Shopping {
    CTeam& buyer;
    const CCompetition& league;
    int32_t limit;      // non-EU signing limit
    uint32_t average;   // mean quality of the squad
    uint32_t target;    // 1-based position
    // Squad players foreign in the league: counted when a candidate first
    // needs it, which most weeks' shopping never does.
    mutable int32_t foreigners = -1;
    // By a player's current position (0-based): whether it covers the target.
    const CoveringTable& covering = kCovering[std::min(target, kNoCoveringTarget)];

    // PositionCovers(his position, target) by the table.
    bool Covers(const CPlayer& p) const { return covering[p.currentPosition]; }

    // Only a foreigner needs the squad's count.
    bool ForeignerFits(const CPlayer& p) const
    {
        if (!p.IsForeignerFor(league))
            return true;
        if (foreigners < 0) {
            foreigners = 0;
            for (int i = 0; i < buyer.squad.count; ++i)
                foreigners += buyer.squad.items[i]->IsForeignerFor(league);
        }
        return foreigners < limit;
    }
    bool Approachable(const CPlayer& p) const
    {
        return !p.pendingOffer && static_cast<uint32_t>(p.clubOffers.count) < kMaxTermsEntries;
    }
    bool Affordable(const CPlayer& p) const
    {
        return p.GetContractYearsLeft() < 2 || p.contract.clubFee <= 2.0 * buyer.cash;
    }
    CContractTerms BaseTerms(const CPlayer& p) const
    {
        CContractTerms terms;
        terms.Generate(static_cast<uint16_t>(buyer.id), buyer.clubLevel, buyer.country, p.GetQuality(), p.GetAge(),
                       p.currentPosition + 1u);
        terms.status |= kTermsClubConsent;
        return terms;
    }
    static void SetYears(CContractTerms& terms, uint32_t years)
    {
        terms.years = static_cast<uint8_t>(std::min(7u, years));
        if (terms.years > 1)
            terms.matchesToRenewal = 0;
    }
    // What a human club's player is offered: up to half as much again as he earns.
    CContractTerms TermsForHumansPlayer(const CPlayer& p) const
    {
        CContractTerms terms = BaseTerms(p);
        const uint32_t r1 = RandomBelow(25);
        const uint32_t r2 = RandomBelow(25);
        terms.yearlyWage = p.contract.yearlyWage * static_cast<float>(100 + r1 + r2) / 100.0f;
        SetYears(terms, p.GetContractYears() + 1 + RandomBelow(2));
        return terms;
    }
    float FeeCap(const CPlayer& p) const { return ClubFee(buyer.clubLevel, p.GetQuality(), p.GetAge()) * 1.2f; }
    // With two years or more left the holding club is offered a fee; with fewer
    // the player may leave without its consent.
    void Approach(CPlayer& p, CContractTerms& terms, float fee) const
    {
        if (p.GetContractYearsLeft() < 2) {
            terms.status &= static_cast<uint8_t>(~kTermsClubConsent);
            buyer.MakeOffer(p, &terms, nullptr, 0);
            return;
        }
        CClubOffer offer{};
        offer.Set(buyer.id, fee, 0, 0);
        buyer.MakeOffer(p, &terms, &offer, 0);
    }
    void RequestLoan(CPlayer& p, const CTeam& holder) const
    {
        const uint32_t weeks = holder.leagueCountry == 30 ? 52 - gWeekCounter - RandomBelow(9) : 255;
        p.RegisterApproach(buyer.id, static_cast<uint8_t>(weeks), false);
    }
    // The one-in-x chance of a listed player's club being approached.
    bool ChanceForListed(const CTeam& holder, bool loan) const
    {
        int32_t x = 0;
        if (buyer.squad.count >= 16) {
            x = holder.IsHumanManaged() ? 55 : 65;
            if (holder.leagueId == buyer.leagueId)
                x -= 16;
            if (!loan && holder.country == buyer.country)
                x -= 26;
            if (holder.inLeague)
                x -= loan ? 36 : 10;
            if (buyer.squad.count < 20)
                x -= 2;
        }
        return RandomBelow(static_cast<uint32_t>(std::max(x, 0))) == 0;
    }
    // A listed player worth a look: the target position, the right quality, a
    // club that may sell.
    // The look of a listed player that costs no draw: checked inline for
    // every entry of a list, the rest only for the few that pass.
    // The position first: it turns most of a list away.
    bool WorthALook(const CPlayer& p) const
    {
        return Covers(p) && !p.pendingOffer && club_steps::SumOfFirstFour(p) / 4 + 2 - average <= 6; // average - 2 <= q <= average + 4
    }
    // For a player worth a look. Nearly all are turned away by the draw:
    // the steps after it are out of the scan's way, the draw itself inline
    // in the scans.
    [[gnu::always_inline]] CTeam* ListedHolder(const CPlayer& p, bool loan) const
    {
        CTeam* holder = gTeamTable.FindById(p.teamId);
        if (!buyer.CanBuyFrom(holder) || !ChanceForListed(*holder, loan))
            return nullptr;
        return Approached(p, loan) ? holder : nullptr;
    }
    [[gnu::noinline]] bool Approached(const CPlayer& p, bool loan) const
    {
        return Approachable(p) && ForeignerFits(p) && (loan || Affordable(p));
    }

    bool FreePlayer() const;
    bool TransferListed() const;
    bool LoanListed() const;
    bool HumanClubsPlayers() const;
    bool Raid() const;
};

bool Shopping::FreePlayer() const
{
    const CTeam* free = gTeamTable.FindById(kFreeTransferTeamId);
    CPlayer* p = free ? free->FindBestForPosition(target) : nullptr;
    if (!p || p->pendingOffer || static_cast<uint32_t>(p->clubOffers.count) >= kMaxTermsEntries ||
        average > p->GetQuality() + 4 || !ForeignerFits(*p))
        return false;
    CContractTerms terms = BaseTerms(*p);
    const uint32_t r1 = RandomBelow(10);
    const uint32_t r2 = RandomBelow(10);
    terms.yearlyWage = terms.yearlyWage * static_cast<float>(100 + r1 + r2) / 100.0f;
    terms.status |= kTermsClubConsent;
    buyer.MakeOffer(*p, &terms, nullptr, 0);
    return true;
}

bool Shopping::TransferListed() const
{
    const auto look = [this](const CPlayer& p) { return WorthALook(p); };
    for (uint32_t i = 0; (i = gTransferList.FindNext(i, look)) < gTransferList.Count(); ++i) {
        CPlayer* p = gTransferList.GetPlayer(i);
        if (!ListedHolder(*p, false))
            continue;
        CContractTerms terms = BaseTerms(*p);
        const float present = p->contract.yearlyWage * static_cast<float>(100 - RandomBelow(10)) / 100.0f;
        terms.yearlyWage = std::max(terms.yearlyWage, present);
        const uint32_t extra = RandomBelow(2);
        SetYears(terms, p->GetContractYears() + extra + RandomBelow(2));
        float fee = 0;
        if (p->GetContractYearsLeft() >= 2) {
            const uint32_t r1 = RandomBelow(10);
            const uint32_t r2 = RandomBelow(20);
            fee = std::min(p->contract.clubFee * static_cast<float>(100 - r1 - r2) / 100.0f, FeeCap(*p));
        }
        Approach(*p, terms, fee);
        return true;
    }
    return false;
}

bool Shopping::LoanListed() const
{
    const auto look = [this](const CPlayer& p) { return WorthALook(p); };
    for (uint32_t i = 0; (i = gLoanList.FindNext(i, look)) < gLoanList.Count(); ++i) {
        CPlayer* p = gLoanList.GetPlayer(i);
        if (const CTeam* holder = ListedHolder(*p, true)) {
            RequestLoan(*p, *holder);
            return true;
        }
    }
    return false;
}

bool Shopping::HumanClubsPlayers() const
{
    for (uint32_t m = 0; m < gHumanManagers.Count(); ++m) {
        const CHumanManager* manager = gHumanManagers.Get(m);
        if (!manager || manager->teamId >= kComputerManaged || RandomBelow(kHumanRaidChance) != 0)
            continue;
        CTeam* holder = gTeamTable.FindById(manager->teamId);
        if (!buyer.CanBuyFrom(holder))
            continue;
        CPlayer* p = holder->FindBestForPosition(target);
        if (!p || p->contract.teamId != holder->id || !Approachable(*p) || !ForeignerFits(*p))
            continue;
        const uint32_t q = p->GetQuality();
        if (average > q + 2 || q > average + 2)
            continue;
        if (!Affordable(*p)) {
            RequestLoan(*p, *holder);
            continue;
        }
        CContractTerms terms = TermsForHumansPlayer(*p);
        float fee = 0;
        if (p->GetContractYearsLeft() >= 2) {
            const uint32_t f1 = RandomBelow(10);
            const uint32_t f2 = RandomBelow(10);
            fee = std::min(p->contract.clubFee * static_cast<float>(100 - f1 - f2) / 100.0f, FeeCap(*p));
        }
        Approach(*p, terms, fee);
        return true;
    }
    return false;
}

bool Shopping::Raid() const
{
    if (gWeekCounter <= 7 || gWeekCounter % 4 != 0 || RandomBelow(100) >= 3 || gHumanManagers.Count() == 0)
        return false;
    const CHumanManager* manager = gHumanManagers.Get(RandomBelow(gHumanManagers.Count()));
    if (!manager || manager->teamId >= kComputerManaged)
        return false;
    CTeam* holder = gTeamTable.FindById(manager->teamId);
    if (!buyer.CanBuyFrom(holder))
        return false;
    for (int i = 0; i < holder->squad.count; ++i) {
        CPlayer* p = holder->squad.items[i];
        const uint32_t q = p->GetQuality();
        const uint32_t reach = p->GetHappiness() < 25 ? 10 : 5;
        if (p->contract.teamId != holder->id || !Approachable(*p) || q <= average || q > average + reach ||
            !ForeignerFits(*p) || !Affordable(*p) || FeeCap(*p) < p->contract.clubFee)
            continue;
        CContractTerms terms = TermsForHumansPlayer(*p);
        Approach(*p, terms, p->contract.clubFee);
        return true;
    }
    return false;
}

bool PassesShoppingGate(const CTeam& team)
{
    if (!team.inLeague && RandomBelow(35) != 0)
        return false;
    if (optAssistMarket || gTransferWindowClosed || team.id >= kFirstNationalTeamId)
        return false;
    const uint32_t n = static_cast<uint32_t>(team.squad.count);
    ShoppingGate gate = kOtherGate;
    if (team.leagueCountry == 30)
        for (const ShoppingGate& g : kEnglishGates)
            if (g.leagueId == team.leagueId)
                gate = g;
    return n < gate.below && RandomBelow(n) < gate.draw;
}

// Bit c of kCoveringCodes[p]: CoveringPositionCode may answer code c for
// the 1-based position p (none, for a position outside the table); so it
// answers none exactly when no such first position is held.
constexpr auto kCoveringCodes = [] {
    std::array<uint32_t, kPositionCount + 1> table{};
    for (uint32_t p = 1; p <= kPositionCount; ++p) {
        table[p] = 1u << (p - 1);
        for (uint8_t alternative : kPositionAlternatives[p - 1]) {
            if (alternative - 1u >= static_cast<uint32_t>(kPositionCount))
                break;
            table[p] |= 1u << (alternative - 1);
        }
    }
    return table;
}();

// Bit s of kSlotBits[s]: a starter slot (1-11).
constexpr auto kSlotBits = [] {
    std::array<uint32_t, 256> bits{};
    for (uint32_t s = 1; s <= 11; ++s)
        bits[s] = 1u << s;
    return bits;
}();

// One pass over the squad: the sum of its qualities (times four), the
// starter slots and the first positions held (as CTeam::FirstPositionsHeld).
struct SquadLook {
    uint64_t total = 0;
    uint32_t slots = 0;
    uint32_t held = 0;

    explicit SquadLook(const CTeam& team)
    {
        for (int i = 0; i < team.squad.count; ++i) {
            const CPlayer& player = *team.squad.items[i];
            total += club_steps::SumOfFirstFour(player);
            slots |= kSlotBits[player.secondSlot];
            held |= kPositionCodeBits[player.positions[0]];
        }
    }
};

// The first starter slot nobody holds, when its position has no player; else
// the first position without a player; else any, 19 meaning none this week.
uint32_t TargetPosition(const CTeam& team, const SquadLook& look)
{
    for (uint8_t s = 1; s <= 11; ++s) {
        if (look.slots >> s & 1)
            continue;
        const uint32_t p = team.lineupOrder[s - 1];
        if (p != 0 && club_steps::PositionUncovered(look.held, p))
            return p;
        break;
    }
    for (uint32_t p = 1; p <= kPositionCount; ++p)
        if (club_steps::PositionUncovered(look.held, p))
            return p;
    return 1 + RandomBelow(19);
}

} // namespace

bool club_steps::PositionUncovered(uint32_t held, uint32_t position)
{
    return position == 0 || position > kPositionCount || (held & kCoveringCodes[position]) == 0;
}

namespace {

// The threads of a club that has opened any: out of the weekly step's way,
// as most clubs never do.
[[gnu::noinline]] void ReviewThreads(CTeam& team)
{
    for (uint32_t slot = 0; slot < kThreadSlots; ++slot) {
        // The thread's player read in place: a closed last thread frees the slots.
        CCorrespondence* const* threads = team.correspondence;
        const uint32_t playerId = threads && threads[slot] ? threads[slot]->playerId : 0;
        if (playerId == 0)
            continue;
        CPlayer* p = gPlayerTable.FindById(playerId);
        if (!p) {
            team.CloseThread(playerId);
            continue;
        }
        const uint32_t holderId = p->contract.teamId;
        const uint32_t sum4 = p->SumFirstFourAttributes();
        const uint32_t patience = p->attributes[AttrQuality] / 15u;

        if (CContractTerms* terms = p->FindClubOffer(team.id); !terms) {
            team.CloseThread(playerId);
        } else if (!(terms->status & kTermsValid)) {
            team.WithdrawOffers(*p, false);
        } else if (Refused(terms->status)) {
            if (RandomBelow(600) < sum4) {
                if (terms->years < 5 && RandomBelow(100) < 40) {
                    ++terms->years;
                    if (terms->years > 1)
                        terms->matchesToRenewal = 0;
                } else if (terms->yearlyWage < p->contract.yearlyWage) {
                    terms->yearlyWage = p->GetHappiness() < 50
                                            ? (terms->yearlyWage + p->contract.yearlyWage) * 0.5f
                                            : p->contract.yearlyWage;
                } else {
                    terms->yearlyWage *= 1.1f;
                }
                MarkUnanswered(terms->status, terms->round);
                Notify(holderId, 1171, playerId, team.id);
            } else {
                team.WithdrawOffers(*p, true);
            }
        } else if (!(terms->status & kTermsAnswered) && terms->round > patience) {
            team.WithdrawOffers(*p, true);
        }

        CClubOffer* offer = p->FindPlayerOffer(team.id);
        if (!offer)
            continue;
        if (!(offer->status & kTermsValid)) {
            p->RemovePlayerOffer(team.id);
        } else if (Refused(offer->status)) {
            if (RandomBelow(600) < sum4) {
                const float cap = std::min(ClubFee(team.clubLevel, p->GetQuality(), p->GetAge()) * 1.5f,
                                           p->contract.clubFee);
                const float step = (cap - offer->fee) / static_cast<float>(1 + RandomBelow(5)) + offer->fee;
                float raised = std::trunc(step / 1000000.0f) * 1000000.0f;
                if (raised <= offer->fee)
                    raised = cap;
                if ((p->contract.clauseFlags & kClauseBuyOut) && raised > cap)
                    raised = cap;
                if (raised > offer->fee) {
                    offer->fee = raised;
                    MarkUnanswered(offer->status, offer->round);
                    Notify(holderId, 1100, playerId, team.id);
                } else {
                    team.WithdrawOffers(*p, true);
                }
            } else {
                team.WithdrawOffers(*p, true);
            }
        } else if (!(offer->status & kTermsAnswered) && offer->round > patience) {
            team.WithdrawOffers(*p, true);
        }
    }
}

} // namespace

void CTeam::ReviewOwnOffers()
{
    if (correspondence) // else no thread was ever opened
        ReviewThreads(*this);
}

namespace {

// A club's shopping once it is through the gate; out of the weekly step's
// way, as most weeks' clubs are not.
[[gnu::noinline]] void GoShopping(CTeam& buyer)
{
    const CCompetition* league = gRegistry->Find(buyer.leagueId);
    if (!league)
        league = gRegistry->Find(kFirstEuropeanCup);
    if (!league)
        league = gRegistry->items.items[gRegistry->Count() - 1];

    const SquadLook look(buyer);
    Shopping shop{buyer,
                  *league,
                  league->GetNonEuSigningLimit(),
                  static_cast<uint32_t>(look.total / (4u * static_cast<uint32_t>(buyer.squad.count))),
                  TargetPosition(buyer, look)};
    if (shop.target != 19) {
        if (shop.FreePlayer() || shop.TransferListed() || shop.LoanListed() || shop.HumanClubsPlayers())
            return;
    }
    shop.Raid();
}

} // namespace

void CTeam::MarketMoves()
{
    if (PassesShoppingGate(*this) && squad.count != 0 && gRegistry && gRegistry->Count() != 0)
        GoShopping(*this);
}
