#pragma once
// Invented names of the sample world: towns, countries and people are built
// from syllables so that every name is new and none is borrowed.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "manager/database/Format.h"
#include "tools/world/Clubs.h"

namespace world {

constexpr const char* kOpenings[] = {"Bar", "Cor", "Dal", "Fen", "Gal", "Hol", "Kar", "Lor",
                                     "Mar", "Nor", "Or", "Pel", "Ros", "Sal", "Tor", "Val"};
constexpr const char* kMiddles[] = {"a", "e", "i", "o", "u", "an", "en", "in", "on", "ar", "el", "is"};
constexpr const char* kTownEndings[] = {"ford", "ton", "burg", "ville", "mont", "dale", "port", "field"};
constexpr const char* kCountryEndings[] = {"ia", "land", "stan", "ovia", "ria", "ana", "esia", "ador", "onia", "ark"};
constexpr const char* kFirstNameEndings[] = {"o", "an", "el", "io", "en", "is", "ar", "us"};
constexpr const char* kSurnameEndings[] = {"ez", "son", "ini", "ov", "mann", "ard", "ez", "ic", "eira", "ton"};
constexpr const char* kGroundWords[] = {"Stadium", "Park", "Arena", "Ground", "Field"};

// Town names by a club's place in the world: distinct for the first
// 16 x 12 x 8 = 1,536 clubs.
inline std::string TownName(size_t ordinal)
{
    std::string town = kOpenings[ordinal % std::size(kOpenings)];
    town += kMiddles[(ordinal / std::size(kOpenings)) % std::size(kMiddles)];
    town += kTownEndings[(ordinal / (std::size(kOpenings) * std::size(kMiddles))) % std::size(kTownEndings)];
    return town;
}

inline std::string CountryNameOf(int code)
{
    for (const CountryName& known : kKnownCountries)
        if (known.code == code)
            return known.name;
    std::string name = kOpenings[code % std::size(kOpenings)];
    name += kCountryEndings[(code / std::size(kOpenings)) % std::size(kCountryEndings)];
    return name;
}

inline const char* ClubSuffix(uint8_t country, uint16_t id)
{
    switch (country) {
    case 22: return id % 3 ? "CF" : "Deportivo";
    case 36: return id % 3 ? "Calcio" : "AC";
    case 30: return id % 3 ? "United" : "Athletic";
    case 2: return id % 3 ? "SV" : "FC";
    case 24: return id % 3 ? "Olympique" : "FC";
    default: return id % 2 ? "FC" : "Sporting";
    }
}

// The country's shorter suffix, for a name that is too wide with the other.
inline const char* ShortClubSuffix(uint8_t country)
{
    switch (country) {
    case 22: return "CF";
    case 36: return "AC";
    case 30: return "United";
    case 2: return "SV";
    default: return "FC";
    }
}

// count distinct names drawn from syllables; set varies the syllable mix.
inline std::vector<std::string> InventNames(int set, size_t count, const char* const* endings, size_t endingCount)
{
    std::vector<std::string> names;
    const size_t opening = static_cast<size_t>(set) % std::size(kOpenings);
    while (names.size() < count) {
        std::string name = kOpenings[(opening + RandomBelow(std::size(kOpenings))) % std::size(kOpenings)];
        name += kMiddles[RandomBelow(std::size(kMiddles))];
        name += endings[RandomBelow(static_cast<uint32_t>(endingCount))];
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

template <size_t N>
std::vector<std::string> InventNames(int set, size_t count, const char* const (&endings)[N])
{
    return InventNames(set, count, endings, N);
}

} // namespace world
