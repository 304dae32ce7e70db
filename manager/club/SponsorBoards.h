#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"

class CTeam;

constexpr uint32_t kBoardSides = 4;
constexpr uint32_t kBoardOfferSlots = 16;
constexpr uint32_t kBoardSideCapacity[kBoardSides] = {6, 10, 6, 10};

// A sponsor's offer for boards on one side, or an accepted deal.
class CSponsorBoardDeal {
public:
    uint32_t duration = 0; // matches
    uint32_t matchesLeft = 0;
    uint32_t totalAmount = 0;
    uint32_t side = 0;
    uint32_t boards = 0;
    uint32_t amountPerMatch = 0; // set on acceptance
    uint8_t accepted = 0;
    uint8_t slot = 255; // place in the screen's row of the side's offers

    void SetAccepted(bool flag);
};

// The advertising boards around a human club's pitch.
class CSponsorBoards {
public:
    CLista<CSponsorBoardDeal*> deals; // owned; offers and deals, in creation order
    uint32_t maxDuration = 10;
    uint32_t leagueHomeMatches = 0;

    CSponsorBoards() = default;
    virtual ~CSponsorBoards();
    CSponsorBoards(const CSponsorBoards&) = delete;
    CSponsorBoards& operator=(const CSponsorBoards&) = delete;

    uint32_t BoardsInUse(uint32_t side) const;
    uint32_t FreeBoards(uint32_t side) const;
    uint32_t UsedPercent(uint32_t side) const;
    uint32_t CountOffers(uint32_t side) const;
    uint32_t CountDeals(uint32_t side) const;
    // The n-th (from 1) offer or accepted deal of a side; null when fewer.
    CSponsorBoardDeal* GetOffer(uint32_t n, uint32_t side) const;
    CSponsorBoardDeal* GetDeal(uint32_t n, uint32_t side) const;
    uint32_t GetMatchIncome() const;
    // Counts the deals down and draws new offers after a match at the club's ground.
    void AfterHomeMatch(CTeam& team);
    void AddOffer(uint32_t side, CTeam& team);

private:
    uint32_t Count(uint32_t side, bool acceptedOnes) const;
    CSponsorBoardDeal* Nth(uint32_t n, uint32_t side, bool acceptedOnes) const;
    void RemoveAt(int index);
};
