#pragma once
#include <cstddef>
#include <cstdint>

// A human club's television contract, or an offer of one (amounts in
// millions of pesetas). Offers are linked through next.
class CTvDeal {
public:
    uint32_t rights = 0; // paid at acceptance and at each season start
    uint32_t playOffBonus = 0;
    uint32_t cupFirstMatchBonus = 0;
    uint32_t cupMatchBonus = 0; // what the next home cup match pays
    uint32_t cupRise = 0;
    uint32_t europeanBonus = 0;
    uint32_t topFiveBonus = 0;
    // 255: against a top-five club; else against one while the club is within the top N.
    uint8_t topFiveCondition = 0;
    uint8_t length = 0; // years
    uint8_t yearsLeft = 0;
    uint8_t channel = 0; // 0-5
    CTvDeal* next = nullptr;

    // Fills the record as an offer for a club of that level and league country.
    void MakeOffer(uint32_t level, uint32_t country, bool international);
    // Pesetas the deal pays for the match the current competition is playing;
    // a paid home cup match raises the next one's bonus.
    double MatchPayment(uint32_t teamId);
    // The clause text, cut to the buffer.
    char* Describe(char* buffer, size_t size, uint32_t country) const;
    bool Differs(const CTvDeal& other) const;
    // A season gone by: a year less; false once none is left (the deal is over).
    bool RunDownAYear();
};

class CTeam;
// A human club's television at a match: its deal pays for a match at its ground;
// without a deal, a league club of level 6 or less gets offers in match days 1-18.
void BookMatchTelevision(CTeam& team, uint32_t competition, int matchDay);
