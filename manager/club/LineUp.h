#pragma once
#include <array>
#include <cstdint>

class CTeam;

// Alternative positions tried, in order, when no player is found for a
// position (1-based codes; 19 ends a list).
constexpr uint8_t kPositionAlternatives[18][6] = {
    {19, 19, 19, 19, 19, 19}, // goalkeeper
    {3, 6, 7, 5, 4, 8},       // right back
    {2, 5, 11, 6, 4, 18},     // left back
    {5, 6, 15, 2, 3, 10},     // sweeper
    {6, 4, 15, 2, 3, 8},      // left centre back
    {5, 4, 15, 3, 2, 18},     // right centre back
    {8, 16, 18, 2, 17, 13},   // right midfielder
    {7, 16, 10, 18, 2, 11},   // inside right
    {12, 18, 13, 14, 16, 17}, // centre forward
    {15, 8, 18, 13, 16, 17},  // central midfielder
    {14, 17, 7, 18, 3, 13},   // left midfielder
    {16, 14, 9, 8, 17, 2},    // right winger
    {16, 17, 12, 7, 11, 10},  // central striker
    {17, 12, 13, 18, 16, 7},  // left winger
    {10, 8, 4, 6, 5, 18},     // defensive midfielder
    {12, 7, 13, 17, 14, 8},   // right forward
    {14, 13, 11, 16, 12, 18}, // left forward
    {11, 17, 10, 8, 16, 13},  // inside left
};

// The squad's first-position code FindBestForPosition searches for a 1-based
// position, given the set of first-position codes held (bit c for code c):
// the position's own, else its first alternative held; -1 when none is.
int32_t CoveringPositionCode(uint32_t held, uint32_t position);

// The bit of each first-position code in such a set, none for a code past
// the positions.
inline constexpr auto kPositionCodeBits = [] {
    std::array<uint32_t, 256> bits{};
    for (uint32_t code = 0; code < std::size(kPositionAlternatives); ++code)
        bits[code] = 1u << code;
    return bits;
}();

// Position group wanted for bench slots 12-18; any later slot wants a defender.
constexpr uint8_t kBenchGroups[7] = {1, 1, 2, 3, 3, 0, 2};
constexpr uint8_t kFirstBenchSlot = 12;
constexpr uint8_t kUnassignedSlot = 255;
constexpr uint8_t kUnfitSlot = 254; // a bench pick passed over for his status

inline uint8_t BenchGroup(uint32_t slot)
{
    return slot >= kFirstBenchSlot && slot < kFirstBenchSlot + 7u ? kBenchGroups[slot - kFirstBenchSlot] : 1;
}

// True when position b (1-based) is a or one of a's alternatives.
constexpr bool PositionCovers(uint32_t a, uint32_t b)
{
    if (a == b)
        return true;
    if (a == 0 || a > sizeof(kPositionAlternatives) / sizeof(kPositionAlternatives[0]))
        return false;
    for (uint8_t alternative : kPositionAlternatives[a - 1])
        if (alternative == b)
            return true;
    return false;
}

// Before a computer club's match (no manager picks its team): PrepareLineUp,
// then each player's match-day fitness, both in one last walk of the squad.
void PrepareComputerLineUpForMatch(CTeam& team);
