#pragma once
#include <cstdint>

// A club's standing out of 100: fifteen running averages of samples 0-255,
// weighted.
class CClubRating {
public:
    static constexpr int kComponents = 15;

    uint8_t values[kComponents] = {};
    uint8_t counts[kComponents] = {};

    CClubRating() { Reset(); }
    void Reset();
    // A running average: a count that reaches 255 starts over. Inline, as
    // the weekly steps add thousands of samples per club a season.
    void AddSample(int component, int sample)
    {
        if (component < 0 || component >= kComponents)
            return;
        if (counts[component] == 255)
            counts[component] = 0;
        const int n = ++counts[component];
        values[component] = static_cast<uint8_t>((values[component] * (n - 1) + sample) / n);
    }
    int GetComponentScore(int component) const;
    int GetScore() const;
};

// A size passed next to a point when screens build rectangles.
struct CIntPair {
    int32_t a = 0;
    int32_t b = 0;
    CIntPair() = default;
    CIntPair(int32_t a, int32_t b) : a(a), b(b) {}
};
