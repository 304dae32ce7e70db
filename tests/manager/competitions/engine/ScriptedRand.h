#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "manager/database/Format.h"
#include "platform/Random.h"

// Finds a generator state whose next draws satisfy a test's script and leaves
// the generator there.
inline uint32_t StateWhere(const std::function<bool()>& script)
{
    for (uint32_t s = 1;; ++s) {
        plat::SetRandState(s);
        if (script()) {
            plat::SetRandState(s);
            return s;
        }
    }
}

// Whether the next draws below each bound give the listed values.
inline bool Draws(std::initializer_list<std::pair<uint32_t, uint32_t>> boundAndValue)
{
    for (const auto& [bound, value] : boundAndValue)
        if (RandomBelow(bound) != value)
            return false;
    return true;
}
