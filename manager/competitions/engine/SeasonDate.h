#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "manager/competitions/engine/BlockAny.h"
#include "manager/database/GameDate.h"

// Every fixed date of a competition (fixture lists, rounds, draws) is written
// for 1999/2000 and reaches the competition through here. A later season adds
// one offset to all of them: a whole number of weeks, so that weekdays, gaps
// and the order of the dates stay as written.
CGameDate SeasonDate(int day, int month, int year);

// The season being played (0 for 1999/2000), the days its dates move on
// and its first day (the day of the change; the zero date in the first
// season and after a load, when no date is made again).
int CurrentSeasonIndex();
int CurrentSeasonOffset();
const CGameDate& SeasonFirstDay();
void SetSeasonOffset(int season, int days, const CGameDate& firstDay = CGameDate());
// Back to the first season (a new career).
void ResetSeasonDates();

// The whole weeks from Monday 19 June 2000, the first season's last day, to
// 20 June of year 2000 + k, in days: 364, 728, 1092, 1456, 1827, ... The
// seasons keep their place in the year: each ends on a Monday from 14 to 20
// June, the next one's opening cup can start on the Saturday after, and
// every date falls up to six days before its day of the year or one after
// (so the last league matches of May stay in May, the first of August in
// August).
int CalendarSeasonOffset(int season);
// The offset of the season after the current one: the calendar offset, or
// a week more while the earliest table date (as written, for 1999/2000)
// would fall more than a week before the day of the change, a week that the
// opening cup's first round makes up by starting on its second leg's day.
int NextSeasonOffset(const CGameDate& earliestTableDate, const CGameDate& changeDay);

// Year, then month, then day, as one number: the order of CGameDate's <,
// for the loops that compare dates by the thousand.
inline int32_t DateKey(const CGameDate& d) { return int32_t(d.year) * 65536 + int32_t(d.month) * 256 + int32_t(d.day); }

// Bit j set when lo <= DateKey(dates[j]) < hi, for the four dates from
// dates: the keys of four dates are made side by side from the words.
inline int KeysWithin4(const CGameDate* dates, int32_t lo, int32_t hi)
{
#if defined(__SSE2__)
    static_assert(sizeof(CGameDate) == 4 && offsetof(CGameDate, year) == 0 && offsetof(CGameDate, day) == 2 &&
                  offsetof(CGameDate, month) == 3);
    // The year in the high half keeps its sign; the month and the day fill
    // the low half below it.
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dates));
    const __m128i keys = _mm_or_si128(_mm_or_si128(_mm_slli_epi32(v, 16), _mm_slli_epi32(_mm_srli_epi32(v, 24), 8)),
                                      _mm_and_si128(_mm_srli_epi32(v, 16), _mm_set1_epi32(0xFF)));
    const __m128i within =
        _mm_andnot_si128(_mm_cmplt_epi32(keys, _mm_set1_epi32(lo)), _mm_cmplt_epi32(keys, _mm_set1_epi32(hi)));
    return _mm_movemask_ps(_mm_castsi128_ps(within));
#else
    int bits = 0;
    for (int j = 0; j < 4; ++j) {
        const int32_t key = DateKey(dates[j]);
        bits |= int(!(key < lo) && key < hi) << j;
    }
    return bits;
#endif
}

// Calls visit(i) for every i of [0, n) with lo <= DateKey(dates[i]) < hi,
// in order.
template <typename Visit> void ForEachKeyWithin(const CGameDate* dates, int n, int32_t lo, int32_t hi, Visit visit)
{
    int i = 0;
    for (; i + 4 <= n; i += 4)
        for (int bits = KeysWithin4(dates + i, lo, hi); bits; bits &= bits - 1)
            visit(i + __builtin_ctz(unsigned(bits)));
    for (; i < n; ++i) {
        const int32_t key = DateKey(dates[i]);
        if (!(key < lo) && key < hi)
            visit(i);
    }
}

// The first of dates[from..n) that is the date, n for none. The day loop
// asks every fixture list of the career this each day: the dates are
// compared as whole words.
inline int NextOnDate(const CGameDate* dates, int from, int n, const CGameDate& date)
{
    uint32_t want;
    std::memcpy(&want, &date, sizeof want);
    const auto word = [dates](int i) {
        uint32_t w;
        std::memcpy(&w, &dates[i], sizeof w);
        return w;
    };
    int i = from;
#if defined(__SSE2__)
    // Four dates to a register: one compare and one mask a block, and the
    // mask's lowest bit is the first match.
    static_assert(sizeof(CGameDate) == 4);
    const __m128i wanted = _mm_set1_epi32(int32_t(want));
    const auto same = [dates, wanted](int at) {
        return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(dates + at)), wanted);
    };
    // A long list goes sixteen dates a round, one mask for the four blocks,
    // until a round holds the date.
    for (; i + 16 <= n; i += 16) {
        const __m128i any = _mm_or_si128(_mm_or_si128(same(i), same(i + 4)), _mm_or_si128(same(i + 8), same(i + 12)));
        if (_mm_movemask_epi8(any))
            break;
    }
    for (; i + 4 <= n; i += 4) {
        const int hits = _mm_movemask_ps(_mm_castsi128_ps(same(i)));
        if (hits)
            return i + __builtin_ctz(unsigned(hits));
    }
    // The last one to three: the block that ends the list, less the dates
    // before i.
    if (i < n && n >= 4) {
        const int hits = _mm_movemask_ps(_mm_castsi128_ps(same(n - 4))) >> (i - (n - 4));
        return hits ? i + __builtin_ctz(unsigned(hits)) : n;
    }
#else
    // Four at a time until a block holds the date, which the compiler
    // compares side by side.
    for (; i + 4 <= n; i += 4)
        if (int(word(i) == want) | int(word(i + 1) == want) | int(word(i + 2) == want) | int(word(i + 3) == want))
            break;
#endif
    for (; i < n; ++i)
        if (word(i) == want)
            return i;
    return n;
}

// Whether any of dates[0..n) is the date: for the short lists of a matchday,
// which the day loop passes over far more often than it finds its date in
// them. Every block is compared and tested once, the last one overlapping.
inline bool AnyOnDate(const CGameDate* dates, int n, const CGameDate& date)
{
#if defined(__SSE2__)
    if (n >= 4) {
        uint32_t want;
        std::memcpy(&want, &date, sizeof want);
        const __m128i wanted = _mm_set1_epi32(int32_t(want));
        const auto same = [dates, wanted](int at) {
            return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(dates + at)), wanted);
        };
        return AnyBlockSame<4>(n, same);
    }
#endif
    return NextOnDate(dates, 0, n, date) < n;
}
