#pragma once
#include <cstdint>

// Where a national league's season change enters its clubs for next season's
// European cups, named by what the place means; every league hands its clubs
// over through here.
enum class EEuropeanEntry {
    kCupChampions,        // the Valdoria Cup's group stage: champion and runner-up
    kCupQualifiers,       // the Valdoria Cup's second qualifying round: its further qualifiers
    kTrophy,              // the Valdoria Trophy's places of the leagues
    kInterClubSecondRound, // the Inter Club Cup's second round
    kInterClubThirdRound,  // the Inter Club Cup's third round
};

// True when every cup that holds one of the lists is registered.
bool AreEuropeanEntrantListsRegistered();
// Appends the club to the list; false (nothing entered) while the cup that
// holds it is not registered.
bool EnterForEurope(EEuropeanEntry entry, uint16_t team);
