/*
 * Settles what happens to a player whose contract has run out. SeasonStartContract first applies
 * release clauses, then handles retirement or adds a renewal from his own club to the offers.
 * ResolveExpiredContract next has ChooseTermsAtContractEnd pick among those offers, and turns the
 * winner, or a move to the free players, into the pending transfer. The clubs concerned are told
 * through their inboxes and threads. An existing pending offer takes precedence and is not chosen
 * again. Regenerate turns a retiring player into a younger one in the same record.
 */
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "manager/club/Board.h"
#include "manager/club/Contract.h"
#include "manager/club/ManagerMessage.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/core/Memory.h"

namespace {

constexpr float kHouseAndCarBonus = 50000000.0f;
constexpr float kHighWage = 75000000.0f;

// Release clauses a human club's player may invoke at the season start, in the
// order they are tried, with the notice each one files.
struct ReleaseClause {
    uint8_t clause;
    uint32_t messageId;
};
// SeasonStartContract pairs these by index with its list of conditions, so both must keep the same
// order.
constexpr ReleaseClause kReleaseClauses[] = {
    {kClauseFreeIfRelegated, 1035},
    {kClauseNonPromotion, 1504},
    {kClauseNonEuropean, 1505},
};

// Goes straight to the inbox; a missing team is skipped, so callers can pass a failed lookup.
void Post(CTeam* team, uint32_t messageId, uint32_t playerId, uint32_t teamId = 0)
{
    if (!team)
        return;
    CManagerMessage message;
    message.Set(messageId, playerId, teamId);
    team->PostMessage(message);
}

// Goes to the club's thread about the player, with an inbox copy; without such a thread
// AddToThread uses the inbox alone.
void Tell(CTeam* team, uint32_t messageId, uint32_t playerId, uint32_t teamId = 0)
{
    if (!team)
        return;
    CManagerMessage message;
    message.Set(messageId, playerId, teamId);
    team->AddToThread(playerId, message, true);
}

// A contract that sends the player to the free players at no fee.
void MakeFreeMove(CContract& contract)
{
    contract.teamId = kFreeTransferTeamId;
    contract.clubFee = 0;
    contract.years = contract.yearsLeft = kOpenEndedYears;
    contract.matchesToRenewal = 0;
}

uint32_t LevelOf(const CTeam* team)
{
    // Level 12 stands for a club that was not found. TermsValue caps it at 10 for the level ratio
    // but still tests it in the clause rules.
    return team ? team->clubLevel : 12;
}

} // namespace

CContractTerms* CPlayer::GetTerms(int n)
{
    // The pointer leads into the offer list, so it must not be kept across a removal or an added
    // offer.
    return n >= 0 && n < clubOffers.count ? &clubOffers.items[n] : nullptr;
}

void CPlayer::RemoveTermsAt(int n)
{
    if (n < 0 || n >= clubOffers.count)
        return;
    // Later offers move down one place, so their order holds but their indexes change.
    for (int i = n; i + 1 < clubOffers.count; ++i)
        clubOffers.items[i] = clubOffers.items[i + 1];
    clubOffers.SetSize(clubOffers.count - 1);
}

void CTeam::ApplyRenewal(CPlayer* player)
{
    if (!player || !player->pendingOffer)
        return;
    // Read before the pending transfer is applied, as the clause belongs to that offer. A computer
    // club with a partner passes the cost on to the partner.
    if (player->pendingOffer->contract.clauseFlags & kClauseHouseAndCar) {
        if (IsHumanManaged())
            BookPlayerBonus(kHouseAndCarBonus);
        else if (partnerFlag)
            if (CTeam* partner = gTeamTable.FindById(partnerTeamId))
                partner->BookPlayerBonus(kHouseAndCarBonus);
    }
    player->ApplyPendingTransfer();
}

// Returns whether the player stays. n is compared with squad size limits, and avgQuality is the
// bar below which a computer club may let him go.
bool CPlayer::SeasonStartContract(bool humanClub, uint32_t n, uint32_t avgQuality, bool relegated, bool promoted,
                                  bool inEurope)
{
    CTeam* holder = gTeamTable.FindById(teamId);
    if (humanClub && !optAssistContracts) {
        const bool fires[] = {relegated, !promoted, !inEurope};
        for (size_t i = 0; i < std::size(kReleaseClauses); ++i) {
            // Only the first matching clause fires. Clearing years as well as yearsLeft later
            // tells ResolveExpiredContract not to post a second departure notice.
            if (fires[i] && (contract.clauseFlags & kReleaseClauses[i].clause)) {
                contract.years = contract.yearsLeft = 0;
                Post(holder, kReleaseClauses[i].messageId, id);
                break;
            }
        }
    }
    if (GetContractYearsLeft() >= 1)
        return true;
    // The move is already settled, so he stays only if it leads back to this team.
    if (pendingOffer)
        return pendingOffer->contract.teamId == teamId;
    if (!holder)
        return true;

    bool stays = true;
    if (!holder->HoldsContractOf(*this)) {
        stays = true; // a loaned-in player: his own club decides
    } else if (holder->id < kFirstNationalTeamId && !optFixedAges && GetAge() >= GetRetirementAge()) {
        if (holder->humanClub)
            holder->PurgeInboxKind(id);
        // The notice takes the old name and id, so it must be set before Regenerate changes both.
        CManagerMessage notice;
        notice.Set(1005, id, 0, 0, secondName, nullptr);
        holder->PostMessage(notice);
        Regenerate();
        // Generated after Regenerate so that quality and age are the new ones; the copy keeps the
        // record bits.
        CContract fresh = contract;
        fresh.Generate(static_cast<uint16_t>(holder->id), holder->clubLevel, holder->country, GetQuality(),
                       GetAge(), positions[0] + 1u);
        SetPendingTransfer(new CTransferOffer(fresh, nullptr));
        // The regenerated player does not stay with a human club but goes to the free players.
        if (holder->IsHumanManaged())
            MakeFreeMove(pendingOffer->contract);
        stays = false;
    } else {
        // A human club's run-out player goes only while the club keeps the
        // board's smallest squad of its own players after him: else the
        // board would dismiss the manager for what the season change did.
        const bool cutsRenewal =
            holder->id < kFirstNationalTeamId && !optAssistContracts &&
            (holder->IsHumanManaged()
                 ? n > static_cast<uint32_t>(kSmallestSquad)
                 : n >= 20 && GetQuality() < avgQuality && positionGroup != 0 &&
                       (n >= 26 || (fitness < 50 && injuryCounter <= 5)) && contract.yearlyWage >= kHighWage);
        if (cutsRenewal) {
            stays = false;
        } else {
            // The renewal joins the other clubs' offers, and ChooseTermsAtContractEnd weighs them
            // together. A cut player gets no such entry, so he can only leave.
            CContractTerms terms;
            terms.Generate(static_cast<uint16_t>(holder->id), holder->clubLevel, holder->country, GetQuality(),
                           GetAge(), positions[0] + 1u);
            AddClubOffer(terms);
        }
    }
    if (ResolveExpiredContract(holder, n))
        stays = false;
    return stays;
}

CContractTerms* CPlayer::ChooseTermsAtContractEnd(CTeam* holder, uint32_t n)
{
    if (!holder || clubOffers.count == 0 || pendingOffer)
        return nullptr;
    const uint32_t level = holder->clubLevel;
    const uint32_t quality = GetQuality();
    const uint32_t age = GetAge();
    const float marketWage = GetMarketWage();
    // A generated contract serves as the yardstick instead of the expiring one. Its length is
    // drawn at random, so the reference varies between calls.
    CContract g{};
    g.Generate(teamId, level, kNoCountry, quality, age, positions[0] + 1u);
    float reference = g.TermsValue(level, marketWage, level, CContractTerms(g));

    CContractTerms* taken = nullptr;
    for (int i = 0; i < clubOffers.count; ++i) {
        CContractTerms& entry = clubOffers.items[i];
        if (!(entry.status & kTermsValid))
            continue;
        const CTeam* proposer = gTeamTable.FindById(entry.teamId);
        const uint32_t proposerLevel = LevelOf(proposer);
        float v = g.TermsValue(level, marketWage, proposerLevel, entry);
        const bool renewal = entry.teamId == holder->id;
        // With 16 players or fewer only the club's own renewal can win, whatever others offer.
        if (n <= 16) {
            if (renewal) {
                taken = &entry;
                reference = v;
            }
            continue;
        }
        // Taken without a value test if nothing was chosen before it; later offers must then reach
        // its value.
        if (renewal && !taken && (optAssistContracts || !holder->IsHumanManaged())) {
            taken = &entry;
            reference = v;
            continue;
        }
        // The higher the club values him against the generated fee, the lower an offer counts: a
        // value of twice the fee halves v.
        v /= holder->ValuePlayer(*this) / g.clubFee;
        const bool feeAcceptable =
            !(entry.clauseFlags & kClauseBuyOut) || entry.clubFee <= BuyOutFeeLimit(proposerLevel, quality, age);
        // Equality is enough, so of two equal offers the later one wins.
        if (v >= reference && feeAcceptable) {
            taken = &entry;
            reference = v;
        }
    }
    if (!taken)
        return nullptr;

    taken->status |= kTermsAccepted;
    // Copied because the losing clubs are told the winner's id below.
    const uint32_t winner = taken->teamId;
    uint32_t messageId = 1027;
    if (winner == holder->id)
        messageId = 1033;
    else if (contract.teamId == kFreeTransferTeamId)
        messageId = 1029;
    else if (contract.teamId == kYouthTeamId)
        messageId = 1030;
    Tell(gTeamTable.FindById(winner), messageId, id, messageId == 1027 ? contract.teamId : 0);
    for (int i = 0; i < clubOffers.count; ++i) {
        CContractTerms& entry = clubOffers.items[i];
        if (&entry == taken)
            continue;
        // Losing offers become invalid, so another pass would skip them.
        entry.status &= static_cast<uint8_t>(~(kTermsValid | kTermsAccepted));
        Tell(gTeamTable.FindById(entry.teamId), 1127, id, winner);
    }
    return taken;
}

bool CPlayer::ResolveExpiredContract(CTeam* holder, uint32_t n)
{
    bool leaves = false;
    if (!pendingOffer) {
        // False after a release clause has fired, whose own notice has already gone out.
        const bool hadYears = contract.years != 0;
        if (CContractTerms* best = ChooseTermsAtContractEnd(holder, n)) {
            const uint32_t club = best->teamId;
            // The transfer is built while the offers are still listed; both lists are emptied only
            // at the end.
            SetPendingTransfer(new CTransferOffer(*best, FindPlayerOffer(club)));
            const bool toFree = club == kFreeTransferTeamId;
            if (holder && club == holder->id)
                Post(holder, 1033, id);
            else if (contract.yearsLeft >= 2)
                Post(holder, toFree ? 1038 : 1031, id, toFree ? 0 : club);
            else if (hadYears)
                Post(holder, toFree ? 1038 : 1032, id, toFree ? 0 : club);
        } else {
            CContract freeMove = contract;
            MakeFreeMove(freeMove);
            SetPendingTransfer(new CTransferOffer(freeMove, nullptr));
            if (hadYears)
                Post(holder, 1038, id);
        }
        pendingOffer->completesAtOnce = 1;
        SetTransferListed(false);
        SetLoanListed(false);
        leaves = pendingOffer->contract.teamId != teamId;
    }
    // Also done for an offer that was already pending, so the new contract starts with its full
    // term.
    pendingOffer->contract.yearsLeft = pendingOffer->contract.years;
    clubOffers.RemoveAll();
    playerOffers.RemoveAll();
    return leaves;
}

void CPlayer::Regenerate()
{
    DropPendingTransfer();
    // The offers tell which clubs to notify, so this runs before the list is emptied. The purge
    // precedes CloseThread, which files the thread's last message in the inbox.
    for (int i = 0; i < clubOffers.count; ++i) {
        if (CTeam* club = gTeamTable.FindById(clubOffers.items[i].teamId)) {
            club->PurgeInboxKind(id);
            club->CloseThread(id);
        }
    }
    clubOffers.RemoveAll();
    playerOffers.RemoveAll();
    SetTransferListed(false);
    SetLoanListed(false);

    // Makes him 10 to 12 years younger: born in 1965 becomes 1975 to 1977.
    birthDate.year = static_cast<int16_t>(birthDate.year + 10 + RandomBelow(3));
    for (int a : {0, 1, 2, 8})
        attributes[a] = ceilings[a];

    if (CNameSet* names = gCountryTable.RandomName(nationality)) {
        char full[256] = {};
        char shortName[256] = {};
        names->RandomFullName(full, sizeof full);
        names->CurrentShortName(shortName, sizeof shortName);
        // These point at local buffers for the moment; MoveNames has to shift both names into the
        // allocated block before the buffers end. The size allows for two terminators.
        firstName = shortName;
        secondName = full;
        MoveNames(static_cast<char*>(MemAllocFun(static_cast<int32_t>(std::strlen(full) + std::strlen(shortName) + 2))));
    }
    // Filed again under the next generated id; the table drops the old slot.
    if (id < kFirstGeneratedPlayerId) {
        id = gPlayerTable.nextId;
        gPlayerTable.Add(this);
    }
}
