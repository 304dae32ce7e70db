/*
 * Decodes the calls on a managed club's business and plays them, and records its bank loans. Play
 * reads one call from the stream; with act false it only checks it, with act true it also sets the
 * result on the club. Parts are built in objects of their own and handed over once the call is
 * read; insurance groups are set entry by entry. Loans are played through TakeLoan and RepayLoan,
 * which record before they act, so a replayed loan enters the running day's list again.
 */
#include "manager/app/savegame/TurnBusiness.h"

#include <memory>
#include <string>
#include <utility>

#include "manager/app/savegame/ClubBusinessFields.h"
#include "manager/app/savegame/ClubSaveParts.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/ManagerMessage.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

using clubsave::CFieldsIn;

namespace {

constexpr uint32_t kMaxInsured = 255;
constexpr int32_t kMaxTvOffers = 64;

// What a field reader makes as it reads, owned from the start, so that a
// read that fails part-way frees it.
template <class T>
struct Made {
    T* object = nullptr;
    ~Made() { delete object; }
    // Emptying object leaves the destructor nothing to delete, so the pointer has one owner at a
    // time.
    std::unique_ptr<T> Take() { return std::unique_ptr<T>(std::exchange(object, nullptr)); }
};

// A search read into its slot's own kind.
std::unique_ptr<CPlayerSearch> ReadSearch(CFieldsIn& io, uint8_t slotKind)
{
    Made<CPlayerSearch> read;
    clubsave::Search(io, read.object);
    std::unique_ptr<CPlayerSearch> search = read.Take();
    const bool scout = dynamic_cast<CScoutSearch*>(search.get()) != nullptr;
    // An empty slot passes for either kind. A youth search in the scout's slot gives true != false
    // and is refused.
    if (search && (slotKind == clubsave::kScoutKind) != scout)
        io.Fail(std::string(scout ? "a scout's" : "a youth scout's") + " search in the other slot");
    return search;
}

// An object read whole into a copy (a read that fails leaves the live one
// as it was), set in place of the live one when `act`.
template <class T, class Fields>
void ReadWhole(T& live, bool act, Fields&& fields)
{
    // Starting from a copy of the live object keeps the values of fields the reader does not set.
    auto copy = std::make_unique<T>(live);
    fields(*copy);
    if (act)
        live = *copy;
}

} // namespace

namespace turnbusiness {

void Play(uint8_t kind, CSaveReader& in, CTeam& team, bool act)
{
    CFieldsIn io(in);
    CHumanClub* club = team.humanClub;
    // The cases below use club without testing it again, so they rely on Fail leaving by an
    // exception.
    if (!club)
        io.Fail("the business of club " + std::to_string(team.id) + ", which no manager runs");
    switch (kind) {
    case kTurnGround: {
        std::unique_ptr<CStadiumWorks> works;
        if (io.Has(false)) {
            if (!team.stadiumWorks)
                io.Fail("ground works of club " + std::to_string(team.id) + ", which has none");
            works = std::make_unique<CStadiumWorks>(*team.stadiumWorks);
            clubsave::Works(io, *works);
        }
        uint32_t ticketPrice = 0;
        io.V(ticketPrice);
        Made<CSponsorBoards> read;
        clubsave::Boards(io, read.object);
        std::unique_ptr<CSponsorBoards> boards = read.Take();
        // The call is read to its end by now; a check ends here and the owners free what was
        // built.
        if (!act)
            return;
        if (works && team.stadiumWorks)
            *team.stadiumWorks = *works;
        team.valueK = ticketPrice;
        // The club holds its boards by a raw pointer: the old ones are deleted before the new ones
        // are released to it. A call without boards leaves null.
        delete club->sponsorBoards;
        club->sponsorBoards = boards.release();
        return;
    }
    case kTurnInsurance: {
        // An entry takes 5 bytes: four of id and one of group.
        const uint32_t n = in.Count(5, kMaxInsured);
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t id = in.U32();
            const uint8_t group = in.U8();
            if (group > kLastInsuranceGroup)
                io.Fail("an insurance group of " + std::to_string(group));
            // A player the day has taken from the club is passed over.
            if (CPlayer* p = act ? team.FindPlayerById(id) : nullptr)
                p->SetInsuranceGroup(group);
        }
        return;
    }
    case kTurnTvOffer: {
        const int32_t choice = in.I32();
        // Choices from -1 to 63 pass; -2 and 64 are refused.
        if (choice < -1 || choice >= kMaxTvOffers)
            io.Fail("a TV offer choice of " + std::to_string(choice));
        if (act)
            team.SetTvOfferChoice(choice);
        return;
    }
    case kTurnMerchandise:
        ReadWhole(club->merchandise, act, [&](CMerchandise& m) { clubsave::Merchandise(io, m); });
        return;
    case kTurnCatering:
        ReadWhole(club->catering, act, [&](CCatering& c) { clubsave::Catering(io, c); });
        return;
    case kTurnSearches: {
        // Both searches are read before either is set, so a bad youth search leaves the scout's
        // slot alone too.
        std::unique_ptr<CPlayerSearch> scout = ReadSearch(io, clubsave::kScoutKind);
        std::unique_ptr<CPlayerSearch> youth = ReadSearch(io, clubsave::kYouthKind);
        if (!act)
            return;
        club->SetScoutSearch(scout.release());
        club->SetYouthSearch(youth.release());
        return;
    }
    case kTurnBoard: {
        const uint32_t bonus = in.U32();
        if (act)
            team.objectiveBonus = bonus;
        return;
    }
    case kTurnBankLoan: {
        const uint32_t slot = in.Ranged(0, kLoanSlots - 1, "a loan slot");
        const bool repaid = in.Bool();
        // Amount and weeks are there for a repayment as well, as zeros, and must be read to keep
        // the layout the same.
        const float amount = turnlog::FiniteF32(in, "a loan's amount");
        const uint32_t weeks = in.U32();
        if (!act)
            return;
        if (repaid)
            turnlog::RepayLoan(team, slot);
        else
            turnlog::TakeLoan(team, slot, amount, weeks);
        return;
    }
    default:
        io.Fail("a call of kind " + std::to_string(kind) + ", which does not exist");
    }
}

} // namespace turnbusiness

namespace turnlog {

namespace {

// The order must match the kTurnBankLoan case of Play, except for the club's id in front, which
// Play's caller has already read.
std::vector<uint8_t> LoanArgs(const CTeam& team, uint32_t slot, bool repaid, float amount, uint32_t weeks)
{
    CSaveWriter args;
    args.U32(team.id);
    args.U32(slot);
    args.Bool(repaid);
    args.F32(amount);
    args.U32(weeks);
    return std::move(args.Data());
}

} // namespace

void TakeLoan(CTeam& team, uint32_t slot, float amount, uint32_t weeks)
{
    // Recorded before the loan is taken, so that the entry holds the generator and the club as
    // they were before it.
    RecordCall(kTurnBankLoan, LoanArgs(team, slot, false, amount, weeks));
    team.TakeLoan(slot, amount, weeks);
}

void RepayLoan(CTeam& team, uint32_t slot)
{
    RecordCall(kTurnBankLoan, LoanArgs(team, slot, true, 0, 0));
    team.RepayLoan(slot);
}

} // namespace turnlog
