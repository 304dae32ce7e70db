#pragma once
#include <cstdint>

// The leagues' competition ids, as the game's catalogue numbers them.
inline constexpr uint32_t kPrimera = 1000, kSegunda = 1001, kSegundaB = 1002, kPremier = 1003, kFirst = 1004,
                          kSecond = 1005, kThird = 1006, kSerieA = 1007, kSerieB = 1008, kSerieC1 = 1009,
                          kDivision1 = 1010, kDivision2 = 1011, kBundesliga1 = 1012, kBundesliga2 = 1013;
