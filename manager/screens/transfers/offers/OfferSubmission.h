#pragma once
#include <cstdint>
#include <string>

class CContractPage;
class CTeam;

// What OFFER did with the terms of a contract page.
enum class EOfferOutcome : uint8_t {
    Refused, // the message says why; nothing stored
    Renewed, // new terms for the club's own player stored; the page stays
    Filed,   // a bid for another club's player handed to the negotiation; the card ends
};
struct COfferResult {
    EOfferOutcome outcome;
    std::string message; // shown to the manager; empty when none
};

// Reads the page's controls into its terms and checks the bid in order:
// the squad size, an agreed move, the window, the foreigners, the cash, the
// board's cap and the number of negotiations; a bid that passes goes to
// the managed club's MakeOffer. `transfer`: the transfer offer page, whose
// fee panel sets the fee offer; else the renewal page.
COfferResult SubmitOffer(CContractPage& page, bool transfer, CTeam& managed, bool youthPlayer, bool offerFlag,
                         uint8_t contractKnown);

// The Directors' limit on the negotiations a club runs at once.
inline constexpr uint32_t kMaxNegotiations = 4;
