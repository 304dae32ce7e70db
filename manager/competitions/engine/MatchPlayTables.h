#pragma once
#include <cstdint>

// Tables of match play: the weather model and the gate.

// By month, January first. The temperature factor is kept in tenths so that
// latitude x factor is exact (50 x 0.9 is 45, 40 x 0.3 is 12).
inline constexpr int kMonthTemperatureTenths[12] = {9, 7, 6, 5, 4, 3, 3, 3, 5, 6, 7, 8};
inline constexpr int kMonthNightFactor[12] = {90, 80, 70, 60, 50, 40, 40, 50, 60, 70, 80, 90};

// Pitch chances by temperature / 2: snow, wet, dirty, normal; dry takes the rest.
struct CWeatherRow {
    int snow, wet, dirty, normal;
};
inline constexpr CWeatherRow kWeatherRows[20] = {
    {80, 15, 5, 0}, {70, 20, 10, 0}, {60, 30, 10, 0}, {40, 40, 15, 5}, {30, 40, 20, 10},
    {20, 50, 20, 10}, {10, 40, 20, 30}, {5, 30, 20, 40}, {0, 22, 20, 50}, {0, 17, 17, 56},
    {0, 12, 15, 62}, {0, 8, 10, 70}, {0, 3, 5, 78}, {0, 0, 2, 83}, {0, 0, 1, 83},
    {0, 0, 0, 80}, {0, 0, 0, 75}, {0, 0, 0, 70}, {0, 0, 0, 65}, {0, 0, 0, 60},
};

// Upper bounds of the ticket price bands 0-3; band 4 above.
inline constexpr int32_t kPriceBandLimits[4] = {1500, 2000, 3000, 4000};

// Base gate demand in percent by [home club level][away club level][price band], 0 the strongest
// level. Only five rows are known: home 0 v away 0, home 0 v 9, home 4 v 0, home 9 v 9 and
// home 7 v 4. The rest is bilinear between those rows and seven chosen ones on the grid of home
// levels 0, 4, 7, 9 and away levels 0, 4, 9: 0v4 (90 85 78 68 55), 4v4 (85 80 70 55 40),
// 4v9 (60 50 40 30 22), 7v0 (100 100 100 90 75), 7v9 (60 48 32 24 20), 9v0 (100 100 100 85 70),
// 9v4 (100 95 65 35 20): a stronger visitor draws more, dearer tickets sell less.
inline constexpr uint8_t kGateDemand[10][10][5] = {
    // home level 0, away levels 0-9
    {{100, 100, 100, 95, 85}, {98, 96, 95, 88, 78}, {95, 93, 89, 82, 70}, {93, 89, 84, 75, 63}, {90, 85, 78, 68, 55},
     {82, 77, 70, 60, 48}, {74, 68, 61, 52, 42}, {66, 60, 53, 45, 35}, {58, 51, 44, 37, 29}, {50, 43, 36, 29, 22},},
    // home level 1, away levels 0-9
    {{100, 100, 100, 96, 89}, {97, 96, 94, 88, 79}, {94, 92, 88, 81, 70}, {92, 88, 82, 73, 61}, {89, 84, 76, 65, 51},
     {82, 76, 68, 58, 45}, {74, 68, 60, 51, 40}, {67, 60, 53, 43, 34}, {60, 53, 45, 36, 28}, {53, 45, 37, 29, 22},},
    // home level 2, away levels 0-9
    {{100, 100, 100, 98, 93}, {97, 96, 94, 89, 81}, {94, 91, 87, 80, 70}, {91, 87, 81, 71, 59}, {88, 83, 74, 62, 48},
     {81, 75, 67, 55, 42}, {75, 68, 60, 49, 37}, {68, 61, 52, 42, 32}, {62, 54, 45, 36, 27}, {55, 47, 38, 30, 22},},
    // home level 3, away levels 0-9
    {{100, 100, 100, 99, 96}, {97, 95, 93, 89, 83}, {93, 91, 86, 79, 70}, {90, 86, 79, 68, 57}, {86, 81, 72, 58, 44},
     {81, 75, 65, 53, 39}, {75, 68, 59, 47, 35}, {69, 61, 52, 41, 31}, {63, 55, 46, 35, 26}, {58, 48, 39, 30, 22},},
    // home level 4, away levels 0-9
    {{100, 100, 100, 100, 100}, {96, 95, 93, 89, 85}, {93, 90, 85, 78, 70}, {89, 85, 78, 66, 55}, {85, 80, 70, 55, 40},
     {80, 74, 64, 50, 36}, {75, 68, 58, 45, 33}, {70, 62, 52, 40, 29}, {65, 56, 46, 35, 26}, {60, 50, 40, 30, 22},},
    // home level 5, away levels 0-9
    {{100, 100, 100, 97, 92}, {98, 97, 93, 85, 77}, {95, 93, 85, 73, 63}, {93, 90, 78, 60, 48}, {90, 87, 70, 48, 33},
     {84, 79, 63, 44, 31}, {78, 72, 57, 40, 29}, {72, 64, 50, 36, 26}, {66, 57, 44, 32, 24}, {60, 49, 37, 28, 21},},
    // home level 6, away levels 0-9
    {{100, 100, 100, 93, 83}, {99, 98, 93, 80, 69}, {98, 97, 85, 68, 55}, {96, 95, 78, 55, 41}, {95, 93, 70, 42, 27},
     {88, 84, 63, 39, 25}, {81, 75, 56, 35, 24}, {74, 67, 49, 32, 23}, {67, 58, 42, 29, 22}, {60, 49, 35, 26, 21},},
    // home level 7, away levels 0-9
    {{100, 100, 100, 90, 75}, {100, 100, 93, 76, 61}, {100, 100, 85, 63, 48}, {100, 100, 78, 49, 34}, {100, 100, 70, 35, 20},
     {92, 90, 62, 33, 20}, {84, 79, 55, 31, 20}, {76, 69, 47, 28, 20}, {68, 58, 40, 26, 20}, {60, 48, 32, 24, 20},},
    // home level 8, away levels 0-9
    {{100, 100, 100, 88, 73}, {100, 99, 92, 74, 59}, {100, 99, 84, 61, 46}, {100, 98, 76, 48, 33}, {100, 98, 68, 35, 20},
     {92, 87, 60, 33, 20}, {84, 77, 52, 30, 20}, {76, 67, 44, 28, 20}, {68, 57, 37, 25, 20}, {60, 47, 29, 23, 20},},
    // home level 9, away levels 0-9
    {{100, 100, 100, 85, 70}, {100, 99, 91, 73, 58}, {100, 98, 83, 60, 45}, {100, 96, 74, 48, 33}, {100, 95, 65, 35, 20},
     {92, 85, 57, 32, 20}, {84, 75, 49, 29, 20}, {76, 65, 42, 27, 20}, {68, 55, 34, 24, 20}, {60, 45, 26, 21, 20},},
};

// League-position adjustments of the demand by club level (index) and table band
// (positions 0-4, 5-9, 10-14, 15 and below); levels above 12 have none.
inline constexpr int kHomePositionAdjust[13][4] = {
    {0, -15, -25, -40}, {5, -5, -15, -30}, {15, 0, -5, -20},  {30, 15, 5, 0},   {0, -10, -20, -30},
    {15, 5, 0, -15},    {30, 15, 5, 0},    {0, -10, -20, -30}, {15, 5, 0, -15},  {30, 15, 5, 0},
    {30, 15, 5, 0},     {30, 15, 5, 0},    {30, 15, 5, 0},
};
inline constexpr int kAwayPositionAdjust[13][4] = {
    {0, -5, -8, -12}, {3, 0, -5, -10}, {15, 3, 0, -5}, {25, 15, 3, 0}, {0, -5, -8, -12},
    {5, 0, -3, -8},   {15, 8, 3, 0},   {0, -5, -8, -12}, {5, 0, -3, -8}, {15, 8, 3, 0},
    {15, 8, 3, 0},    {15, 8, 3, 0},   {15, 8, 3, 0},
};

// Counted capacity caps by the competition being played.
struct CCapacityCap {
    uint32_t competition;
    int32_t cap;
};
inline constexpr CCapacityCap kCapacityCaps[] = {
    {1000, 120000}, {1003, 120000}, {1007, 120000}, {1001, 30000}, {1004, 30000},
    {1008, 30000},  {1005, 15000},  {1002, 8000},   {1006, 8000},
};

// Ticket classes of a human club's ground: price range (lower, upper).
inline constexpr int32_t kTicketClassRange[4][2] = {{1000, 2500}, {2500, 3500}, {3500, 5000}, {5000, 8000}};

// Line-up sample points by position misfit 0-3 (larger counts 0).
inline constexpr int kMisfitSamplePoints[4] = {255, 200, 150, 40};
