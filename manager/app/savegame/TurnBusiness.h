#pragma once
#include <cstdint>
#include <vector>

class CSaveReader;
class CTeam;

// The managed club's business in the turn list (TurnLog.h) of files of
// version 3: each part's state as a screen left it, read and played still
// (the list now keeps the club's own state whole). A bank loan is a call, as
// the cash and the ledger follow from it.
enum ETurnBusinessKind : uint8_t {
    kTurnGround = 13,      // ground works ordered, outlets begun, ticket prices, sponsorship boards taken
    kTurnInsurance = 14,   // the players' insurance groups
    kTurnTvOffer = 15,     // the TV offer chosen, or none
    kTurnMerchandise = 16, // merchandise prices and orders
    kTurnCatering = 17,    // catering prices, quantities and orders
    kTurnSearches = 18,    // the scout's and the youth scout's searches
    kTurnBoard = 19,       // the objective bonus (the notices screens take as they open are in the inboxes)
    kTurnBankLoan = 20,    // a bank loan taken or repaid
    kTurnBusinessEnd
};

namespace turnbusiness {

inline bool IsKind(uint8_t kind) { return kind >= kTurnGround && kind < kTurnBusinessEnd; }

// Reads a call of one of these kinds after its club, checking each field,
// and does it on the club when `act`.
void Play(uint8_t kind, CSaveReader& in, CTeam& team, bool act);

} // namespace turnbusiness

namespace turnlog {

// Bank loans on BOARD: each records and does.
void TakeLoan(CTeam& team, uint32_t slot, float amount, uint32_t weeks);
void RepayLoan(CTeam& team, uint32_t slot);

} // namespace turnlog
