/*
 * Moves players in and out of a club's lists and keeps in step what depends on membership: line-up
 * slots, set-piece takers, shirt numbers, season records, the training plan and team-mates'
 * happiness. RemovePlayer and RemoveYouthPlayer unlink a player and hand his pointer back, and
 * AddPlayer links him to the next team. Release, youth promotion and loan return are built from
 * these halves, so a player leaves one list before he joins another. The counting methods read the
 * squad together with listC, which holds player ids rather than pointers.
 */
#include <algorithm>
#include <cstring>

#include "manager/club/ClubRecords.h"
#include "manager/club/Contract.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/TrainingPlan.h"
#include "manager/club/LineUp.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"

namespace {

// The search for a free number starts here, so group 3 is never handed anything below 9.
constexpr uint32_t kFirstReserveNumber[4] = {1, 2, 2, 9}; // by position group

// Happiness change of a squad player when another joins or leaves, by quality
// relation (0 within 2, 1 he is weaker, 2 he is stronger), whether he is under
// the club's contract, then same code / same group, each cheaper / not cheaper.
constexpr int8_t kReaction[3][2][2][2] = {
    {{{-50, -50}, {-40, -40}}, {{-40, -60}, {-30, -50}}},
    {{{-35, -35}, {-20, -20}}, {{-30, -60}, {-20, -35}}},
    {{{-50, -50}, {-35, -35}}, {{-50, -50}, {-35, -35}}},
};

template <class T>
void EraseAt(CLista<T>& list, int at)
{
    // Shifts the tail down one place and keeps its order; at must be a valid index.
    std::move(list.items + at + 1, list.items + list.count, list.items + at);
    list.SetSize(list.count - 1);
}

CPlayer* TakeOut(CLista<CPlayer*>& list, uint32_t playerId)
{
    for (int i = 0; i < list.count; ++i)
        if (list.items[i]->id == playerId) {
            // Saved first, because EraseAt overwrites this slot.
            CPlayer* player = list.items[i];
            EraseAt(list, i);
            return player;
        }
    return nullptr;
}

void ForgetSetPieceTaker(CTeam& team, const CPlayer* player)
{
    // The inner loop takes each entry by reference so that the table itself is cleared, and it
    // runs to the end because one player may hold several entries.
    for (auto& row : team.setPieceTakers)
        for (CPlayer*& taker : row)
            if (taker == player)
                taker = nullptr;
}

// Swaps a newcomer into a squad player's places when the newcomer is at least as good.
bool TakePlaceOf(CPlayer* player, CPlayer* candidate, uint8_t end)
{
    // The candidate is the man already in the squad. Equal quality lets the newcomer in: 70
    // against 70 swaps, while 71 in the squad against a newcomer's 70 does not.
    if (!candidate || candidate->GetQuality() > player->GetQuality())
        return false;
    player->secondSlot = candidate->secondSlot;
    player->lineupSlot = candidate->lineupSlot;
    candidate->secondSlot = candidate->lineupSlot = end;
    return true;
}

CClubRecords* SeasonRecords(const CTeam& team)
{
    // Null without a human manager, so callers test the result before using it.
    CHumanManager* manager = team.GetHumanManager();
    return manager ? manager->seasonRecords : nullptr;
}

} // namespace

bool CTeam::HoldsContractOf(const CPlayer& player) const
{
    const uint16_t holder = player.contract.teamId;
    // The non-zero test stops a contract with team 0 from matching an unset partner.
    return holder == id || (partnerFlag && partnerTeamId != 0 && holder == partnerTeamId);
}

void CTeam::AddPlayer(CPlayer* player)
{
    if (!player || SquadHasPlayer(player))
        return;
    player->teamId = static_cast<uint16_t>(id);
    player->seasonStats.Clear();
    if (id < kFirstNationalTeamId) {
        player->currentPosition = player->positions[0];
        // The slot behind the present squad, capped to fit a byte: with 22 players it is 23.
        const uint8_t end = static_cast<uint8_t>(std::min(squad.count + 1, 255));
        bool placed = false;
        if (!IsHumanManaged() || optAssistTeam) {
            CPlayer* byPosition = FindBestForPosition(player->currentPosition + 1u);
            CPlayer* bySlot = FindPlayerBySecondSlot(player->secondSlot);
            const bool benched = player->lineupSlot > 11;
            // A benched newcomer first challenges the best man for his position, a starter first
            // the holder of his second slot. The other rival is tried only if that fails.
            placed = TakePlaceOf(player, benched ? byPosition : bySlot, end) ||
                     TakePlaceOf(player, benched ? bySlot : byPosition, end);
        }
        if (!placed)
            player->secondSlot = player->lineupSlot = end;
    }
    squad.Add(player);
    // Runs after the squad has grown, so the newcomer can be ranked too.
    RankSetPieceTakers(false);
    if (CClubRecords* records = SeasonRecords(*this))
        records->UpdateBestEleven(*this);
    if (player->leagueCountry != leagueCountry) {
        player->leagueCountry = leagueCountry;
        player->contractFlags = 0;
    }
}

// Unlinks the player but neither deletes him nor changes his teamId; the caller must place him.
// Returns null, with nothing changed, when the id is not in the squad.
CPlayer* CTeam::RemovePlayer(uint32_t playerId)
{
    CPlayer* player = TakeOut(squad, playerId);
    if (!player)
        return nullptr;
    if (optPlayerHistory)
        player->AddMatchStats();
    // Closes the gap in the line-up order: when slot 5 leaves, slots 6, 7 and 8 become 5, 6 and 7.
    for (int i = 0; i < squad.count; ++i)
        if (squad.items[i]->lineupSlot > player->lineupSlot)
            --squad.items[i]->lineupSlot;
    // A departing player must not stay among the takers the ranking keeps.
    ForgetSetPieceTaker(*this, player);
    RankSetPieceTakers(false);
    // A pending offer means he leaves for a fee. Only the record and the manager's income total
    // are updated here.
    if (player->pendingOffer) {
        if (CClubRecords* records = SeasonRecords(*this))
            records->UpdateRecordFeeReceived(*player);
        if (CHumanManager* manager = GetHumanManager())
            manager->transferIncome += player->pendingOffer->fee;
    }
    if (humanClub && humanClub->trainingPlan)
        humanClub->trainingPlan->RemovePlayer(player);
    return player;
}

void CTeam::AddYouthPlayer(CPlayer* player)
{
    if (!player || YouthTeamHasPlayer(player))
        return;
    player->teamId = static_cast<uint16_t>(id);
    youthTeam.Add(player);
    player->lineupSlot = kUnassignedSlot;
}

CPlayer* CTeam::RemoveYouthPlayer(uint32_t playerId)
{
    return TakeOut(youthTeam, playerId);
}

void CTeam::PromoteYouthPlayer(uint32_t playerId)
{
    CPlayer* player = RemoveYouthPlayer(playerId);
    if (!player)
        return;
    player->formA = player->formB = player->happiness = player->happinessBase = 99;
    // AddPlayer sets teamId but not the contract's holder, so without this line he would not count
    // as contracted.
    player->contract.teamId = player->teamId = static_cast<uint16_t>(id);
    AssignShirtNumber(player);
    AddPlayer(player);
    ManagerRecordA(4);
    ManagerRecordB(6);
}

// Tries the squad first and then the youth team; the list he is found in decides whether he goes
// to the free-transfer team or the youth pool.
void CTeam::ReleasePlayer(uint32_t playerId)
{
    uint32_t newTeamId = kFreeTransferTeamId;
    CPlayer* player = RemovePlayer(playerId);
    if (!player) {
        player = RemoveYouthPlayer(playerId);
        newTeamId = kYouthTeamId;
    }
    if (!player)
        return;

    uint32_t y = player->GetContractYearsLeft();
    // The current season is paid separately by week, hence one year less. The cap of 9 keeps the
    // factor below positive: 90.9 - 90 is 0.9, while 10 years would give -9.1.
    if (y > 0)
        y = std::min(y - 1, 9u);
    const double wage = player->contract.yearlyWage;
    // Rest of this season plus a share of the later years. With a yearly wage of 520000, week 26
    // and 3 years left, y is 2: 260000 + 1040000 * 70.9 / 100 = 997360.
    const double amount = (52.0 - gWeekCounter) * wage / 52.0 + y * wage * (90.9 - 10.0 * y) / 100.0;
    BookCompensation(static_cast<float>(amount));
    if (CFinanceWeek* week = GetFinanceWeek(gWeekCounter))
        week->lastPlayerReleased = static_cast<uint16_t>(player->id);

    player->currentPosition = player->positions[0];
    if (newTeamId == kYouthTeamId)
        player->contract.Generate(kYouthTeamId, 12, kNoCountry, player->GetQuality(), player->GetAge(),
                                  player->positions[0] + 1u);
    else
        player->contract.teamId = kFreeTransferTeamId;
    // These lines follow Generate so that they override whatever terms it wrote.
    player->contract.clubFee = 0;
    player->contract.years = player->contract.yearsLeft = kOpenEndedYears;
    player->contract.matchesToRenewal = 0;

    ManagerRecordA(-5);
    ManagerRecordB(-5);
    player->SetTransferListed(false);
    player->SetLoanListed(false);
    if (player->pendingOffer && player->pendingOffer->contract.teamId == id)
        player->DropPendingTransfer();

    player->teamId = static_cast<uint16_t>(newTeamId);
    if (CTeam* newTeam = gTeamTable.FindById(newTeamId))
        newTeam->AddPlayer(player);
    // He is already out of the squad, so only the men left behind react.
    SquadReaction(player, false);
}

void CTeam::CompleteLoanReturn(uint32_t playerId)
{
    for (int i = 0; i < listC.count;) {
        if (listC.items[i] != playerId) {
            ++i;
            continue;
        }
        // The holder is looked up and gives the player up before AddPlayer overwrites his teamId.
        CTeam* holder = gTeamTable.FindById(gPlayerTable.GetTeamId(playerId));
        if (CPlayer* player = holder ? holder->RemovePlayer(playerId) : nullptr)
            AddPlayer(player);
        // The id is dropped even if no player was found. The index stays put, since the next entry
        // has moved into this place.
        EraseAt(listC, i);
    }
}

void CTeam::CollectPlayers(CLista<CPlayer*>& list) const
{
    for (int i = 0; i < squad.count; ++i)
        if (squad.items[i]->contract.teamId == id)
            list.Add(squad.items[i]);
    for (int i = 0; i < listC.count; ++i)
        if (CPlayer* player = gPlayerTable.FindById(listC.items[i]))
            list.Add(player);
}

uint32_t CTeam::CountContractedPlayers() const
{
    uint32_t n = 0;
    for (int i = 0; i < squad.count; ++i)
        n += squad.items[i]->contract.teamId == id;
    for (int i = 0; i < listC.count; ++i)
        n += gPlayerTable.FindById(listC.items[i]) != nullptr;
    return n;
}

CTeam* CTeam::GetRival() const
{
    return rivalId == 0 ? nullptr : gTeamTable.FindById(rivalId);
}

uint32_t CTeam::CountLoanedInPlayers() const
{
    uint32_t n = 0;
    // Uses HoldsContractOf, so a partner club's player is not counted as a loan, although
    // CountContractedPlayers leaves him out as well.
    for (int i = 0; i < squad.count; ++i)
        n += !HoldsContractOf(*squad.items[i]);
    return n;
}

uint32_t CTeam::CountForeignPlayers(const CCompetition& competition) const
{
    uint32_t n = 0;
    for (int i = 0; i < squad.count; ++i)
        n += squad.items[i]->IsForeignerFor(competition);
    return n;
}

void CTeam::AssignShirtNumber(CPlayer* player) const
{
    if (!player)
        return;
    if (id < kFirstNationalTeamId && squad.count < 255) {
        bool used[256] = {};
        for (int i = 0; i < squad.count; ++i)
            if (squad.items[i] != player)
                used[squad.items[i]->shirtNumber] = true;
        // A number up to 50 that no team-mate wears is kept. Otherwise the lowest free one from
        // the group's start is taken: with 9 and 10 worn, group 3 gets 11. If none is free, the
        // old number stays.
        if (used[player->shirtNumber] || player->shirtNumber > 50) {
            for (uint32_t n = kFirstReserveNumber[player->positionGroup & 3]; n < 256; ++n)
                if (!used[n]) {
                    player->shirtNumber = static_cast<uint8_t>(n);
                    break;
                }
        }
    }
    player->injury.SetTreatment(0);
}

void CTeam::SquadReaction(const CPlayer* player, bool joining)
{
    if (!player)
        return;
    const int qp = static_cast<int>(player->GetQuality());
    for (int i = 0; i < squad.count; ++i) {
        CPlayer* q = squad.items[i];
        if (q == player)
            continue;
        const bool sameCode = q->currentPosition == player->currentPosition;
        if (!sameCode && q->positionGroup != player->positionGroup)
            continue;
        const int qq = static_cast<int>(q->GetQuality());
        // Against a player of quality 80, a man of 77 is weaker (1), 78 to 82 count as equal (0)
        // and 83 is stronger (2).
        const int relation = qq < qp - 2 ? 1 : qq > qp + 2 ? 2 : 0;
        const bool underContract = q->contract.teamId == id;
        const bool cheaper = player->contract.yearlyWage <= q->contract.yearlyWage;
        const int delta = kReaction[relation][underContract][sameCode ? 0 : 1][cheaper ? 0 : 1];
        // Joining caps the base, leaving raises it. For a weaker, contracted man in the same
        // position and a dearer player, delta is -60: arrival caps his base at 39, departure gives
        // formB + 60.
        if (joining)
            q->SetHappinessBase(std::min(static_cast<int>(q->formB), 99 + delta));
        else
            q->SetHappinessBase(q->formB - delta);
    }
}

float CTeam::GetLoanFee(const CPlayer& player) const
{
    // The divisor is an eighth of the four attributes' sum; a blank player counts as one.
    const uint32_t divisor = std::max(player.SumFirstFourAttributes() / 8, 1u);
    return ValuePlayer(player) / static_cast<float>(divisor);
}
