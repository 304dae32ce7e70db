#pragma once
#include <cstdint>

// The first place of the club in list[0..n), -1 for none. The day's steps ask
// the leagues this for every club, so eight places are compared at a time.
inline int PlaceOfTeam(const uint16_t* list, int n, uint16_t team)
{
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        int any = 0;
        for (int k = 0; k < 8; ++k)
            any |= int(list[i + k] == team);
        if (any)
            break;
    }
    for (; i < n; ++i)
        if (list[i] == team)
            return i;
    return -1;
}
