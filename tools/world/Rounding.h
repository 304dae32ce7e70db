#pragma once
#include <cmath>

namespace world {

// std::lround's answer (halves away from zero) without the library call, for
// the colour mixes that round every channel of every pixel. The difference
// between a double and its whole part is exact, so the halves are seen
// exactly; values beyond 2^52 and NaN go to the library.
inline long RoundHalfAway(double v)
{
    if (!(v > -4.0e15 && v < 4.0e15))
        return std::lround(v);
    const long whole = static_cast<long>(v);
    const double rest = v - static_cast<double>(whole);
    if (rest >= 0.5)
        return whole + 1;
    if (rest <= -0.5)
        return whole - 1;
    return whole;
}

} // namespace world
