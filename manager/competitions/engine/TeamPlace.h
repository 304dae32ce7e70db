#pragma once
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "manager/competitions/engine/BlockAny.h"

// The first place of the club in list[0..n), -1 for none. The day's steps ask
// the leagues this for every club, so eight places are compared at a time.
inline int PlaceOfTeam(const uint16_t* list, int n, uint16_t team)
{
    int i = 0;
#if defined(__SSE2__)
    // Eight ids to a register: one compare and one mask a block, two mask
    // bits an id, the lowest set pair being the first place.
    const __m128i wanted = _mm_set1_epi16(int16_t(team));
    const auto hitsAt = [list, wanted](int at) {
        return _mm_movemask_epi8(
            _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(list + at)), wanted));
    };
    for (; i + 8 <= n; i += 8) {
        const int hits = hitsAt(i);
        if (hits)
            return i + __builtin_ctz(unsigned(hits)) / 2;
    }
    // The last one to seven: the block that ends the list, less the places
    // before i.
    if (i < n && n >= 8) {
        const int hits = hitsAt(n - 8) >> (2 * (i - (n - 8)));
        return hits ? i + __builtin_ctz(unsigned(hits)) / 2 : -1;
    }
#else
    for (; i + 8 <= n; i += 8) {
        int any = 0;
        for (int k = 0; k < 8; ++k)
            any |= int(list[i + k] == team);
        if (any)
            break;
    }
#endif
    for (; i < n; ++i)
        if (list[i] == team)
            return i;
    return -1;
}

// Whether the club is in list[0..n): every block compared and tested once,
// the last one overlapping, for the question asked most, "does it take part".
inline bool ListHasTeam(const uint16_t* list, int n, uint16_t team)
{
#if defined(__SSE2__)
    if (n >= 8) {
        const __m128i wanted = _mm_set1_epi16(int16_t(team));
        const auto same = [list, wanted](int at) {
            return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(list + at)), wanted);
        };
        return AnyBlockSame<8>(n, same);
    }
#endif
    return PlaceOfTeam(list, n, team) >= 0;
}
