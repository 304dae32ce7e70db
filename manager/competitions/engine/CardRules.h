#pragma once
// Card rules that several competitions share.
#include <cstdint>
#include <span>

class CCompetition;
class CPlayer;

inline constexpr uint8_t kStatusDismissed = 2;
inline constexpr uint8_t kStatusBookingBan = 4;
inline constexpr uint8_t kStatusBooked = 6;
inline constexpr uint8_t kStatusSecondBooking = 7;

// Counts a booked match of the player in the competition; a booked match
// that finds the count at banAt bans him instead (status 4 for banMatches)
// and starts the count again.
void CountBookingsToBan(const CCompetition& competition, CPlayer* player, int bookings, uint8_t banAt,
                        uint8_t banMatches);

// A status for n matches in the competition of that id, registered or not.
void SetStatusInCompetition(CPlayer* player, uint8_t status, uint8_t n, uint32_t competitionId);
// A straight dismissal's one-match ban in each of the other competitions.
void BanInCompetitions(CPlayer* player, std::span<const uint32_t> competitionIds);
