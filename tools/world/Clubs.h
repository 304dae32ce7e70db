#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "manager/competitions/england_italy/EnglishFixtures.h"
#include "manager/competitions/england_italy/ItalianFixtures.h"
#include "manager/competitions/europe_special/InterClubCup.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/europe_special/ValdoriaSuperTrophy.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/competitions/europe_special/WorldChallengeShield.h"
#include "manager/competitions/spain_france_germany/france_germany/FrenchGermanFixtures.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"

// The clubs of the sample world: every id that the competitions' own lists
// name, grouped in ranges. A range gives its clubs' country, the usable
// capacity of their grounds (seats plus standing, drawn between the two
// bounds) and the strength of their squads (the mean of the players' main
// attributes). Later lists add their ids here.
namespace world {

struct ClubRange {
    uint16_t first;
    uint16_t last;
    uint8_t country;
    uint32_t capacityMin;
    uint32_t capacityMax;
    uint8_t strength; // 0-99
};

// Ids left out of a range (their numbers are not clubs of that league).
constexpr uint16_t kSkippedIds[] = {209, 240, 241, 244, 248, 252, 255, 259, 260, 261,
                                    264, 266, 267, 271, 276, 277, 282};

// League grounds are generous so that every rule asking for a large ground
// ("at least" 25,000, 30,000 or 40,000, over 40,000 for a Spanish final) finds
// more than enough of them, whichever clubs end up in which division.
constexpr ClubRange kClubRanges[] = {
    // Spain: the first division's clubs first.
    {1, 20, 22, 45000, 100000, 78},
    {21, 60, 22, 40001, 45000, 66},
    {61, 182, 22, 40001, 42000, 56},
    // Italy
    {201, 220, 36, 45000, 85000, 79},
    {221, 292, 36, 40001, 44000, 64},
    // England: top division, then the rest of the league and the extra clubs.
    {301, 320, 30, 40001, 75000, 77},
    {321, 393, 30, 30000, 40000, 60},
    {3300, 3330, 30, 30000, 34000, 52},
    // Germany
    {401, 420, 2, 45000, 80000, 76},
    {421, 465, 2, 40001, 44000, 62},
    // France
    {501, 520, 24, 45000, 60000, 72},
    {521, 564, 24, 40001, 43000, 60},
    // National side, free-transfer holder and youth holder.
    {9900, 9900, 30, 80000, 80000, 70},
    {9950, 9950, 30, 10000, 10000, 55},
    {9956, 9956, 30, 10000, 10000, 45},
};

// Affiliates the Spanish leagues' rules meet: Segunda B clubs linked with a
// Primera club. Each replaces the club's drawn link, so the draws and the
// rest of the world stay as they were.
struct AffiliateLink {
    uint16_t club;
    uint16_t linked;
};
constexpr AffiliateLink kAffiliateLinks[] = {{26, 25}, {53, 52}, {130, 129}};

// Clubs of the countries that the European draws take by quota: each country
// gets at least as many clubs as its three cup quotas together, so that no
// club has to enter two cups. Their ids are kFirstForeignId + 30 x country.
struct ForeignCountry {
    uint8_t country;
    uint8_t clubs;
};
// Clear of every id that a competition's list names.
constexpr uint16_t kFirstForeignId = 5000;
constexpr uint16_t kForeignIdStep = 30;
constexpr uint32_t kForeignCapacityMin = 15000;
constexpr uint32_t kForeignCapacityMax = 45000;
constexpr uint8_t kForeignStrength = 62;
constexpr ForeignCountry kForeignCountries[] = {
    {1, 5},   {5, 6},   {6, 5},   {7, 5},   {9, 5},   {11, 5},  {12, 21}, {15, 5},  {17, 6},
    {18, 7},  {19, 5},  {20, 7},  {21, 5},  {23, 3},  {26, 15}, {27, 23}, {29, 8},  {31, 8},
    {32, 5},  {33, 5},  {34, 5},  {35, 5},  {37, 5},  {38, 5},  {39, 5},  {40, 5},  {42, 5},
    {44, 6},  {46, 7},  {47, 21}, {48, 6},  {49, 5},  {50, 6},  {53, 5},  {54, 7},  {55, 6},
    {56, 7},  {58, 8},  {62, 5},  {75, 2},  {77, 2},  {90, 7},  {112, 3}, {114, 5},
};

// Clubs that the European cups name outside the five leagues' ranges. Each
// block of 50 ids is one country of the second group; the clubs are the ids
// the lists below name, no more.
struct IdBlock {
    uint16_t first;
    uint8_t country;
};
constexpr uint16_t kIdBlockSize = 50;
constexpr IdBlock kEuropeanIdBlocks[] = {
    {600, 1}, {650, 5}, {700, 6}, {750, 7}, {800, 9}, {850, 11}, {900, 12}, {950, 15}, {1000, 17}, {1050, 18},
    {1100, 19}, {1150, 20}, {1200, 21}, {1250, 23}, {1300, 26}, {1350, 27}, {1400, 29}, {1450, 31}, {1500, 32},
    {1550, 33}, {1600, 34}, {1650, 37}, {1700, 38}, {1750, 39}, {1800, 40}, {1850, 44}, {1900, 45}, {1950, 47},
    {2000, 48}, {2050, 49}, {2100, 50}, {2150, 51}, {2200, 53}, {2250, 54}, {2300, 55}, {2350, 56}, {2400, 58},
    {2450, 75}, {2500, 112}, {2550, 114}, {4000, 1}, {4050, 5}, {4100, 53}, {5400, 47},
};
// The Super Trophy's first finalists and ground.
constexpr uint16_t kSuperTrophyFirstClubs[] = {kSuperTrophyFirstTrophyChampion, kSuperTrophyFirstCupChampion,
                                               kSuperTrophyFirstVenue};
constexpr std::span<const uint16_t> kEuropeanIdLists[] = {
    kValdoriaFirstRound,        kValdoriaSecondRound,      kValdoriaGroupStage,      kTrophyFirstRound,
    kSuperTrophyFirstClubs,     kInterClubFirstSecondRound, kInterClubFirstThirdRound, kShieldFallbackChampions};
// The World Challenge Shield's challengers come from other continents: their
// countries are outside the European quota table and the second group, so no
// European draw takes them.
constexpr IdBlock kOverseasIdBlocks[] = {{2800, 3}, {2900, 4}, {3000, 8}, {3100, 10}, {3200, 13}, {9000, 14}};
constexpr std::span<const uint16_t> kOverseasIdLists[] = {kShieldChallengers};
constexpr uint32_t kEuropeanCapacityMin = 20000;
constexpr uint32_t kEuropeanCapacityMax = 55000;
constexpr uint8_t kEuropeanStrength = 66;

// Country names: the five league countries by their own names, the rest
// invented from syllables by the generator.
struct CountryName {
    uint8_t code;
    const char* name;
};
constexpr int kCountryCount = 115; // codes 0-114
constexpr CountryName kKnownCountries[] = {
    {2, "Germany"}, {22, "Spain"}, {24, "France"}, {30, "England"}, {36, "Italy"},
};

// A league's clubs differ in strength as a table would have them: a few
// for the top places, a few behind them, most of them in the middle and the
// weakest at the bottom. The clubs of a first-season league take the
// strengths of its bands by their ids (the lower the stronger): the first
// 15 % the first band's, the next 20 % the second's (four-band leagues),
// the last 20 % the last band's, the rest the middle one's. A band's strength
// stands in the middle of the team quality its league gives that objective
// for; English clubs count their best players only, so theirs are lower.
struct LeagueSpread {
    std::span<const uint16_t> clubs;
    uint8_t bands;       // 3 or 4
    uint8_t strength[4]; // by band, the strongest first
};
// The quality bounds of the objectives: 80, 76 and 72 in the top leagues
// (76, 72 and 68 in France's), 64 and 60 in the second, 54 and 52 in the
// third, 50 and 48 in England's fourth.
constexpr uint8_t kTopLeague[4] = {82, 78, 74, 69}, kTopEnglish[4] = {81, 76, 72, 67};
constexpr uint8_t kTopFrench[4] = {78, 74, 70, 65};
constexpr uint8_t kSecondLeague[4] = {66, 62, 57}, kSecondEnglish[4] = {65, 60, 55};
constexpr uint8_t kThirdLeague[4] = {56, 53, 49}, kThirdEnglish[4] = {55, 52, 48};
constexpr uint8_t kFourthEnglish[4] = {52, 47, 44};

inline std::vector<LeagueSpread> LeagueSpreads()
{
    const auto spread = [](std::span<const uint16_t> clubs, uint8_t bands, const uint8_t (&s)[4]) {
        return LeagueSpread{clubs, bands, {s[0], s[1], s[2], s[3]}};
    };
    std::vector<LeagueSpread> spreads = {
        spread(kPremierLeagueTeams, 4, kTopEnglish),
        spread(kFirstDivisionTeams, 3, kSecondEnglish),
        spread(kSecondDivisionTeams, 3, kThirdEnglish),
        spread(kThirdDivisionTeams, 3, kFourthEnglish),
        spread(kPrimeraClubs, 4, kTopLeague),
        spread(kSegundaClubs, 3, kSecondLeague),
        spread(kSerieAFixtures.teams, 4, kTopLeague),
        spread(kSerieBFixtures.teams, 3, kSecondLeague),
        spread(kSerieC1AFixtures.teams, 3, kThirdLeague),
        spread(kSerieC1BFixtures.teams, 3, kThirdLeague),
        spread(kBundesliga1Fixtures.teams, 4, kTopLeague),
        spread(kBundesliga2Fixtures.teams, 3, kSecondLeague),
        spread(kDivision1Fixtures.teams, 4, kTopFrench),
        spread(kDivision2Fixtures.teams, 3, kSecondLeague),
    };
    for (const auto& group : kSegundaBGroups)
        spreads.push_back(spread(group, 3, kThirdLeague));
    return spreads;
}

// The strength of the club at place `rank` (0 the lowest id) of a league
// of `size` clubs.
inline uint8_t SpreadStrength(const LeagueSpread& league, size_t rank, size_t size)
{
    const size_t first = (size * 15 + 50) / 100, second = league.bands == 4 ? (size * 20 + 50) / 100 : 0;
    const size_t last = (size * 20 + 50) / 100;
    if (rank < first)
        return league.strength[0];
    if (rank < first + second)
        return league.strength[1];
    return rank + last >= size ? league.strength[league.bands - 1] : league.strength[league.bands - 2];
}

} // namespace world
