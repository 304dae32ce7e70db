#pragma once
#include <cstdint>
#include <span>

// The eight regions of the world map: the chooser's text, the base name of
// the region's pictures under "Graficos\mapamundi\region\", where the
// picture's top edge lies in the dialog, and the countries it lists, in the
// order the country chooser shows them.
struct CWorldRegion {
    const char* name;
    const char* base;
    int top;
    std::span<const uint8_t> countries;
};

namespace worldregions {
inline constexpr uint8_t kWesternEurope[] = {2,  75, 5,  12, 18, 19, 22, 24, 27, 30, 31,
                                             32, 33, 34, 36, 77, 38, 40, 45, 47, 54};
inline constexpr uint8_t kEasternEurope[] = {1,  7,   9,  11, 17, 20, 21, 90, 23, 26, 29, 112,
                                             37, 39, 42, 44, 46, 48, 49, 50, 53, 55, 56, 58};
inline constexpr uint8_t kNorthAmerica[] = {61, 83};
inline constexpr uint8_t kSouthAmerica[] = {3, 8, 10, 14, 16, 89, 64, 59, 57, 72};
inline constexpr uint8_t kWesternAsia[] = {114, 6, 15, 62, 119, 35};
inline constexpr uint8_t kEasternAsia[] = {193, 157, 65};
inline constexpr uint8_t kOceania[] = {4};
inline constexpr uint8_t kAfrica[] = {66, 41, 43, 52, 121};
} // namespace worldregions

inline constexpr CWorldRegion kWorldRegions[] = {
    {"WESTERN EUROPE", "europaocc", 90, worldregions::kWesternEurope},
    {"EASTERN EUROPE", "europaori", 88, worldregions::kEasternEurope},
    {"NORTH AMERICA", "noramerica", 145, worldregions::kNorthAmerica},
    {"S. AMERICA", "sudamerica", 100, worldregions::kSouthAmerica},
    {"WESTERN ASIA", "asiaocc", 115, worldregions::kWesternAsia},
    {"EASTERN ASIA", "asiaori", 76, worldregions::kEasternAsia},
    {"OCEANIA", "oceania", 176, worldregions::kOceania},
    {"AFRICA", "africa", 100, worldregions::kAfrica},
};
inline constexpr uint32_t kWorldRegionCount = sizeof kWorldRegions / sizeof kWorldRegions[0];
// The highest country code the regions list.
inline constexpr uint32_t kHighestRegionCountry = 193;
