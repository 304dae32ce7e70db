#pragma once
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "manager/database/Player.h"

class CTeam;
class CCompetition;
class CClubRating;

// Puts the clubs' match preparation and after-match steps into match play.
// The career loop calls it when a career starts.
void InstallClubMatchHooks();

// What a promoted club's ground must have for the competition now played:
// a required facility level and the fine when it falls short; (0, 0) for a
// competition without terms.
void GetFineTermsA(uint32_t competition, uint32_t& count, float& amount);
void GetFineTermsB(uint32_t competition, uint32_t& count, float& amount);
void GetFineTermsC(uint32_t competition, uint32_t& count, float& amount);

// A promoted club playing at home pays for each facility of its ground that
// falls short of the competition's terms; levels in the order floodlights,
// changing rooms, access, scoreboard, sickroom.
enum : uint32_t { kFacilityFloodlights, kFacilityChangingRooms, kFacilityAccess, kFacilityScoreboard,
                  kFacilitySickroom, kFineFacilities };
void ChargePromotionFines(CTeam& team, uint32_t competition, const uint32_t levels[kFineFacilities]);

// Helpers shared by the club's steps.
namespace club_steps {

// While one is open, the table's weekly pass over every club: what every
// club asks of the registry is looked up once.
class CWeekPass {
public:
    CWeekPass();
    ~CWeekPass();
    CWeekPass(const CWeekPass&) = delete;
    CWeekPass& operator=(const CWeekPass&) = delete;
};

// While one is open, the table's Sunday pass over every club: the clubs
// with a listed player under contract are read off the market lists once.
class CSundayPass {
public:
    CSundayPass();
    ~CSundayPass();
    CSundayPass(const CSundayPass&) = delete;
    CSundayPass& operator=(const CSundayPass&) = delete;
};

// Whether the club may hold a player on a market list under contract with
// it; false only when it surely holds none.
bool MayHaveListedPlayers(uint32_t teamId);

// CPlayer::SumFirstFourAttributes in a single byte-sum instruction where
// the processor has one: the weekly steps read it for every player.
inline uint32_t SumOfFirstFour(const CPlayer& player)
{
#if defined(__SSE2__)
    static_assert(sizeof(player.attributes) >= 4);
    int32_t four;
    std::memcpy(&four, player.attributes, sizeof(four));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_sad_epu8(_mm_cvtsi32_si128(four), _mm_setzero_si128())));
#else
    return player.SumFirstFourAttributes();
#endif
}

// CoveringPositionCode(held, position) < 0 by a table: no first position in
// `held` covers the 1-based position.
bool PositionUncovered(uint32_t held, uint32_t position);

// What CTeam::GetQuality gives an English club, from its n players' sums
// (their total given) in `places` places, empty ones holding kEmptyPlaceSum:
// the mean of the best four fifths (at least one).
constexpr uint32_t kEmptyPlaceSum = 0xFFFFFFFF;
uint32_t BestFourFifthsQuality(const uint32_t* sums, int places, int n, uint64_t total);

// A computer club's weekly samples of its rating: a draw each for components
// 5, 8, 11, 12, 13, 14, 9, 6 and 10 in that order, each added as
// CClubRating::AddSample adds it.
void AddRandomSamples(CClubRating& rating);

// The competition a club outside the leagues plays its weekly friendly in.
CCompetition* FriendlyCompetition();

// The team's league through the registry, none when it is in no league.
CCompetition* LeagueOf(const CTeam& team);
// Index of the team's league match day today.
int LeagueMatchDay(const CTeam& team);
// A player whose age has not reached the end of his career.
bool BelowRetirementAge(const CPlayer& player);
// True when the player holds a slot of the club's training plan.
bool InTrainingPlan(const CTeam& team, const CPlayer& player);
// Lower-cases a text in place, for a word set inside a message.
void LowerCase(char* text);
void Post(CTeam& team, uint32_t id, uint32_t player = 0, uint32_t teamId = 0, uint32_t number = 0,
          const char* first = nullptr, const char* second = nullptr);

} // namespace club_steps
