#pragma once
// The English cups' first-season entrants that the leagues' own lists
// (EnglishFixtures.h) do not give in the order the cups take them.
#include <cstdint>

// The English League Trophy's sets of late and first-round entrants; its
// Second and Third Division sets are the leagues' lists.
inline constexpr uint16_t kTrophyFirstPremierRoundTwo[13] = {305, 319, 313, 320, 315, 307, 302,
                                                             316, 314, 317, 318, 332, 365};
inline constexpr uint16_t kTrophyFirstFirstDivRoundOne[22] = {325, 379, 336, 331, 326, 353, 327, 363, 329, 304, 337,
                                                              340, 321, 328, 342, 322, 364, 330, 343, 334, 323, 344};
inline constexpr uint16_t kTrophyFirstFirstDivRoundTwo[2] = {301, 333};
inline constexpr uint16_t kTrophyFirstPremierRoundThree[7] = {303, 309, 312, 306, 311, 308, 310};

// The English Cup's clubs from outside the four leagues; its other groups are
// the leagues' lists.
inline constexpr uint16_t kCupFirstNonLeague[32] = {377,  381,  388,  3300, 3301, 3302, 3303, 3304,
                                                    3305, 3307, 3308, 3309, 3310, 3312, 3313, 3314,
                                                    3315, 3316, 3317, 3318, 3319, 3320, 3321, 3322,
                                                    3323, 3324, 3325, 3326, 3327, 3328, 3329, 3330};
