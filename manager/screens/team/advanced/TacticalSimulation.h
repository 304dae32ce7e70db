#pragma once
// The previews of the advanced tactics screen that move markers without
// storing anything: the blend of the zones around a ball point, and the
// seven simulated plays the ball runs along.
#include <cstdint>

#include "pxlkit/core/Punto.h"

class CAdvancedTacticsScreen;

// The zones whose stored positions make up a ball point's blend, the ball's
// own zone first, with their weights (single-precision, summing to one).
struct CZoneBlend {
    static constexpr int kMaxZones = 8;
    uint32_t zones[kMaxZones] = {};
    float weights[kMaxZones] = {};
    int count = 0;
};
// The blend for the ball at the point in the zone: the zone itself and its
// neighbours towards which the point lies.
CZoneBlend BlendZones(uint32_t zone, CPunto ball);

struct CSimulationPoint {
    int32_t x, y;
    int32_t speed; // of the segment that starts here
};
struct CSimulationPlay {
    static constexpr int kMaxPoints = 16;
    const char* name;
    uint32_t count;
    CSimulationPoint points[kMaxPoints];
};
inline constexpr int kSimulationPlays = 7;
// The plays of the TACTICAL SIMULATION list, item 11200 + index; every one
// ends at the right end of the pitch.
extern const CSimulationPlay SimulationPlays[kSimulationPlays];

// A running play: the ball point moves along the segment that starts at
// `point`, by twice that point's speed per tick along the longer axis.
class CSimulationPath {
public:
    static constexpr uint32_t kTimer = 27;
    static constexpr uint32_t kPeriod = 50;

    explicit CSimulationPath(uint32_t playIndex);
    // One tick: false (nothing moved) when the play has ended.
    bool Step();
    void OnTick(CAdvancedTacticsScreen& screen);

    uint32_t play = 0;
    uint32_t point = 0;
    int32_t step = 0;
    int32_t x = 0;
    int32_t y = 0;
};
