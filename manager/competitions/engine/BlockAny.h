#pragma once
#if defined(__SSE2__)
#include <emmintrin.h>

// Whether any lane of the n entries compares equal, for lists of at least one
// register (kLanes entries): same(at) compares the register that starts at
// entry at. Every block is compared and tested once, the last one
// overlapping; the first and the last cover up to two registers, a list of up
// to three takes one more, a longer list a loop.
template <int kLanes, typename Same>
inline bool AnyBlockSame(int n, const Same& same)
{
    __m128i any = _mm_or_si128(same(0), same(n - kLanes));
    if (n > 2 * kLanes) {
        any = _mm_or_si128(any, same(kLanes));
        for (int i = 2 * kLanes; i + kLanes < n; i += kLanes)
            any = _mm_or_si128(any, same(i));
    }
    return _mm_movemask_epi8(any) != 0;
}
#endif
