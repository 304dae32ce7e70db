#pragma once
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The first place of the club in list[0..n), -1 for none. The day's steps ask
// the leagues this for every club, so eight places are compared at a time.
inline int PlaceOfTeam(const uint16_t* list, int n, uint16_t team)
{
    int i = 0;
#if defined(__SSE2__)
    // Eight ids to a register: one compare and one mask a block, two mask
    // bits an id, the lowest set pair being the first place.
    const __m128i wanted = _mm_set1_epi16(int16_t(team));
    for (; i + 8 <= n; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(list + i));
        const int hits = _mm_movemask_epi8(_mm_cmpeq_epi16(block, wanted));
        if (hits)
            return i + __builtin_ctz(unsigned(hits)) / 2;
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
