/*
 * Holds the constant data behind competition creation: the catalogue of known ids and the lists
 * that fix which competitions a new career gets and in what order. CreateCompetition consults the
 * catalogue to choose a form, and the registry walks the lists to add competitions one by one.
 * CheckAllocation is a separate helper that turns a null pointer into an exception.
 */
#pragma once
#include <cstdint>

#include "manager/competitions/engine/CompetitionBase.h"

// Every competition the game knows, with the names and type record that its
// class (full or simplified) answers.
struct CCompetitionCatalogueEntry {
    // The key of the row. It must be unique, since FindCatalogueEntry stops at the first match.
    uint32_t id;
    const char* longName;
    // Not usable as a key: 1000 and 1004 both answer "1st Div.", and 6004 and 6005 share both of
    // their names.
    const char* shortName;
    // The registry selects and sorts by what a competition's GetTypeRecord answers, not by reading
    // this row.
    CCompetitionTypeRecord type;
    // False for the four English leagues, so they keep their full class even then.
    bool hasSimplifiedForm; // built as a simplified league when full leagues are off
};

// Names are single-byte text: \x92 is the apostrophe of Windows code page 1252, not valid UTF-8 on
// its own. The escape ends there only because the following s is not a hex digit.
inline constexpr CCompetitionCatalogueEntry kCompetitionCatalogue[] = {
    {1000, "Primera Division", "1st Div.", {8, 16, 22, 1, 0, 1}, true},
    {1001, "Segunda Division", "2nd Div.", {8, 16, 22, 1, 0, 2}, true},
    {1002, "Segunda Division B", "2ndB", {8, 16, 22, 1, 0, 3}, true},
    {1003, "Premier League", "Premier", {8, 16, 30, 1, 0, 1}, false},
    {1004, "First Division", "1st Div.", {8, 16, 30, 1, 0, 2}, false},
    {1005, "Second Division", "2nd Div.", {8, 16, 30, 1, 0, 3}, false},
    {1006, "Third Division", "3rd Div.", {8, 16, 30, 1, 0, 4}, false},
    {1007, "Serie A", "Serie A", {8, 16, 36, 1, 0, 1}, true},
    {1008, "Serie B", "Serie B", {8, 16, 36, 1, 0, 2}, true},
    {1009, "Serie C1", "Serie C1", {8, 16, 36, 1, 0, 3}, true},
    {1010, "Division 1", "D1", {8, 16, 24, 1, 0, 1}, true},
    {1011, "Division 2", "D2", {8, 16, 24, 1, 0, 2}, true},
    {1012, "Bundesliga 1", "Bundes. 1", {8, 16, 2, 1, 0, 1}, true},
    {1013, "Bundesliga 2", "Bundes. 2", {8, 16, 2, 1, 0, 2}, true},
    {3000, "Copa del Rey", "C. Rey", {8, 16, 22, 0, 1, 0}, false},
    {3001, "English Cup", "English Cup", {8, 16, 30, 0, 1, 1}, false},
    {3002, "English League Trophy", "English Tr.", {8, 16, 30, 0, 1, 2}, false},
    {3003, "Italian Cup", "Italian Cup", {8, 16, 36, 0, 1, 0}, false},
    {3004, "French Cup", "French C.", {8, 16, 24, 0, 1, 0}, false},
    {3005, "German Cup", "German C.", {8, 16, 2, 0, 1, 0}, false},
    {4000, "Spanish Supercup", "Sp. Supercup", {8, 16, 22, 0, 0, 1}, false},
    {4001, "English Supercup", "English Sc.", {8, 16, 30, 0, 0, 0}, false},
    {4002, "Italian Supercup", "It. Supercup", {8, 16, 36, 0, 0, 0}, false},
    {4003, "Champion\x92s trophy", "Champ. trophy", {8, 16, 24, 0, 0, 0}, false},
    {4004, "League Cup", "Lge. Cup", {8, 16, 2, 0, 0, 0}, false},
    {5000, "Valdoria Trophy", "Valdor. Tr.", {8, 65535, 65535, 0, 1, 3}, false},
    {5001, "Inter Club Cup", "Inter Club", {8, 65535, 65535, 0, 1, 3}, false},
    {5002, "Valdoria Cup", "Valdoria Cup", {8, 65535, 65535, 0, 1, 1}, false},
    {5003, "Valdoria Super Trophy", "Valdoria S.T.", {8, 65535, 65535, 0, 0, 0}, false},
    {6001, "World Challenge Shield", "World Shield", {10, 65535, 65535, 0, 0, 0}, false},
    {6004, "VIRTUAL COMPETITION", "VIRTUAL COMP.", {65535, 65535, 65535, 0, 1, 0}, false},
    {6005, "VIRTUAL COMPETITION", "VIRTUAL COMP.", {65535, 65535, 65535, 0, 1, 0}, false},
    {7000, "Prizes", "Prizes", {0, 0, 0, 0, 0, 0}, false},
    {8000, "Preseason", "Preseason", {0, 0, 0, 0, 0, 0}, false},
};

// Creation order of a new career.
inline constexpr uint32_t kNewCareerLeagues[] = {1001, 1000, 1002, 1008, 1007, 1009, 1003,
                                                 1006, 1004, 1005, 1011, 1010, 1013, 1012};
// Added after kNewCareerLeagues. The position in these lists becomes the position in the registry,
// and so the order in which competitions are started and play each day.
inline constexpr uint32_t kNewCareerOthersFull[] = {3000, 3003, 3001, 3002, 3004, 3005, 4000, 4002, 4001,
                                                    4003, 4004, 5002, 5000, 5001, 5003, 6001, 7000, 8000};
// The full list without 3000, 3003, 3004, 3005, 4000, 4002, 4003 and 4004; the remaining ten keep
// the same relative order.
inline constexpr uint32_t kNewCareerOthersSimplified[] = {3001, 3002, 4001, 5002, 5000,
                                                          5001, 5003, 6001, 7000, 8000};

const CCompetitionCatalogueEntry* FindCatalogueEntry(uint32_t id);

// A new competition of the class the identifier names, or null for an
// identifier the game does not know or whose class is not built yet.
CCompetition* CreateCompetition(const uint32_t& id);

// Answers its argument; throws the out-of-memory exception when it is null.
template <typename T> T* CheckAllocation(T* pointer);
void ThrowOutOfMemory();

// Wraps an expression that may yield null, so the caller can use the result without a test of its
// own. Ownership of the object is unaffected.
template <typename T> T* CheckAllocation(T* pointer)
{
    if (!pointer)
        ThrowOutOfMemory();
    return pointer;
}
