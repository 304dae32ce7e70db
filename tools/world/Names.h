#pragma once
// Invented names of the sample world: towns, countries and people are built
// from syllables so that every name is new and none is borrowed.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "manager/database/Format.h"
#include "tools/world/Clubs.h"

namespace world {

constexpr const char* kOpenings[] = {"Bar", "Cor", "Dal", "Fen", "Gal", "Hol", "Kar", "Lor",
                                     "Mar", "Nor", "Or", "Pel", "Ros", "Sal", "Tor", "Val"};
constexpr const char* kMiddles[] = {"a", "e", "i", "o", "u", "an", "en", "in", "on", "ar", "el", "is"};
constexpr const char* kCountryEndings[] = {"ia", "land", "stan", "ovia", "ria", "ana", "esia", "ador", "onia", "ark"};
constexpr const char* kFirstNameEndings[] = {"o", "an", "el", "io", "en", "is", "ar", "us"};
constexpr const char* kSurnameEndings[] = {"ez", "son", "ini", "ov", "mann", "ard", "ez", "ic", "eira", "ton"};
constexpr const char* kGroundWords[] = {"Stadium", "Park", "Arena", "Ground", "Field"};

// The town the first sample world gave a club by its place in the world.
// Names break the last tie of a standings table, so the clubs' names keep
// the order these had: seeded seasons keep their results.
inline std::string FirstWorldTownName(size_t ordinal)
{
    std::string town = kOpenings[ordinal % std::size(kOpenings)];
    town += kMiddles[(ordinal / std::size(kOpenings)) % std::size(kMiddles)];
    static constexpr const char* kEndings[] = {"ford", "ton", "burg", "ville", "mont", "dale", "port", "field"};
    town += kEndings[(ordinal / (std::size(kOpenings) * std::size(kMiddles))) % std::size(kEndings)];
    return town;
}

// The order of two names in a standings table: letters compare without
// their case.
inline bool NameBefore(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
    });
}

// Towns take their syllables from lists of their own (the person names'
// lists above are drawn from, so they stay as they are). The three parts
// turn at different rates, so neighbouring candidates differ in all three.
constexpr const char* kTownOpenings[] = {"Bar", "Cor", "Dal", "Fen", "Gal", "Hol", "Kar", "Lor", "Mar", "Nor", "Or",
                                         "Pel", "Ros", "Sal", "Tor", "Val", "Ash", "Brin", "Cald", "Dun", "Eld", "Grim",
                                         "Hart", "Ivel", "Jun", "Lyn", "Mel", "Quar", "Ruth", "Stan", "Wen", "Yar"};
constexpr const char* kTownEndings[] = {"ford", "ton",  "burg", "ville", "mont", "dale",  "port",  "field",
                                        "wick", "by",   "ham",  "holm",  "gate", "moor",  "haven", "stead"};
constexpr size_t kTownCandidates = std::size(kTownOpenings) * std::size(kMiddles) * std::size(kTownEndings);

// The candidate town of an ordinal: every one of the kTownCandidates differs.
inline std::string TownCandidate(size_t ordinal)
{
    const size_t openings = std::size(kTownOpenings), middles = std::size(kMiddles);
    const size_t a = ordinal % openings;
    const size_t m = ordinal / openings % middles;
    const size_t e = ordinal / (openings * middles) % std::size(kTownEndings);
    std::string town = kTownOpenings[a];
    town += kMiddles[(m + a) % middles];
    town += kTownEndings[(e + a + m) % std::size(kTownEndings)];
    return town;
}

// The number of single-letter edits between two names.
inline size_t EditDistance(const std::string& a, const std::string& b)
{
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Clubs of one country meet in its leagues, whichever division each ends up
// in: their towns stand at least this many letters apart.
constexpr size_t kTownDistance = 3;

// One town per club, given the clubs' countries in the world's order: each
// takes the first candidate not yet used anywhere that stands apart from the
// towns of its country and that `fits` accepts. No draw is made.
template <typename Fits>
std::vector<std::string> AssignTowns(const std::vector<uint8_t>& countries, Fits fits)
{
    std::vector<std::string> towns;
    std::vector<bool> used(kTownCandidates, false);
    std::vector<std::vector<std::string>> byCountry(256);
    // A candidate refused for a country stays refused: its towns only grow.
    std::vector<size_t> next(256, 0);
    for (uint8_t country : countries) {
        std::vector<std::string>& mine = byCountry[country];
        std::string town;
        for (size_t& k = next[country]; k < kTownCandidates && town.empty(); ++k) {
            if (used[k])
                continue;
            const std::string candidate = TownCandidate(k);
            const bool apart = std::all_of(mine.begin(), mine.end(), [&](const std::string& other) {
                return EditDistance(candidate, other) >= kTownDistance;
            });
            if (apart && fits(candidate, country)) {
                used[k] = true;
                town = candidate;
            }
        }
        // The lists hold far more towns than the world has clubs.
        if (town.empty())
            town = TownCandidate(towns.size());
        mine.push_back(town);
        towns.push_back(town);
    }
    // Within a country the towns go to the clubs in the order of the first
    // world's towns (see FirstWorldTownName).
    for (size_t country = 0; country < byCountry.size(); ++country) {
        std::vector<size_t> clubs;
        for (size_t i = 0; i < countries.size(); ++i)
            if (countries[i] == country)
                clubs.push_back(i);
        std::vector<std::string> sorted = byCountry[country];
        std::sort(sorted.begin(), sorted.end(), NameBefore);
        std::sort(clubs.begin(), clubs.end(),
                  [](size_t a, size_t b) { return NameBefore(FirstWorldTownName(a), FirstWorldTownName(b)); });
        for (size_t k = 0; k < clubs.size(); ++k)
            towns[clubs[k]] = sorted[k];
    }
    return towns;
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
    std::set<std::string> drawn;
    const size_t opening = static_cast<size_t>(set) % std::size(kOpenings);
    while (names.size() < count) {
        std::string name = kOpenings[(opening + RandomBelow(std::size(kOpenings))) % std::size(kOpenings)];
        name += kMiddles[RandomBelow(std::size(kMiddles))];
        name += endings[RandomBelow(static_cast<uint32_t>(endingCount))];
        if (drawn.insert(name).second)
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
