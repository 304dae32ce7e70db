#pragma once
#include <cstdint>
#include <initializer_list>

#include "pxlkit/core/Lista.h"

// A list of club or country ids, as the engine's calls take them.
inline CLista<uint16_t> List(std::initializer_list<uint16_t> ids)
{
    CLista<uint16_t> list;
    for (uint16_t id : ids)
        list.Add(id);
    return list;
}
