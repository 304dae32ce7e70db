#pragma once
#include <cstdint>

#include "manager/database/Player.h"

// Clause flags shared by contracts and proposed terms.
constexpr uint8_t kClauseFreeIfRelegated = 0x01;
constexpr uint8_t kClauseHouseAndCar = 0x02;
constexpr uint8_t kClauseNonPromotion = 0x04;
constexpr uint8_t kClauseNonEuropean = 0x08;
constexpr uint8_t kClauseBigTeam = 0x10;
constexpr uint8_t kClauseBuyOut = 0x20;  // the club fee applies
constexpr uint8_t kClauseRecordBits = 0xC0;

// Status bits of proposed terms.
constexpr uint8_t kTermsValid = 0x01;
constexpr uint8_t kTermsAnswered = 0x02;
constexpr uint8_t kTermsAccepted = 0x04;
constexpr uint8_t kTermsClubConsent = 0x08;

// Status bits of a club's fee offer, as the holding club answers it.
constexpr uint8_t kOfferAnswered = 0x02;
constexpr uint8_t kOfferAccepted = 0x04;

// Flags of a loan request on a player.
constexpr uint8_t kApproachAnswered = 0x01; // by the holding club
constexpr uint8_t kApproachAgreed = 0x02;   // by the player
constexpr uint8_t kApproachAccepted = 0x04; // by the holding club
constexpr uint8_t kApproachToRival = 0x08;  // the loan goes to the asking club's rival

constexpr uint32_t kNoCountry = 65535;

// Whole-number strength of a club level (87 for level 0 down to 50).
int32_t ClubStrength(uint32_t level);
float ClubFee(uint32_t level, uint32_t quality, uint32_t age);
float YearlyWage(uint32_t level, uint32_t quality, uint32_t age);
// The highest club fee a player tolerates in new terms from a club of that level.
float BuyOutFeeLimit(uint32_t level, uint32_t quality, uint32_t age);
// The club level (0 the strongest, 9 the weakest) that a quality rating
// belongs to.
uint32_t QualityToLevel(uint32_t quality);
uint32_t ComputeDifficultyLevel(bool a, bool b, bool c);
