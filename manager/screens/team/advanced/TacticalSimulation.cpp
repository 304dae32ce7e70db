/*
 * Weighs the pitch zones around a ball point and runs the ball along fixed plays. A path starts on
 * its play's first point; on each timer tick OnTick has Step advance it, then moves the drawn ball
 * and makes the screen follow the new point, or stops the timer once Step reports the end.
 * BlendZones keeps no state: it picks the neighbours lying towards the point and shares out a
 * total weight of one.
 */
#include "manager/screens/team/advanced/TacticalSimulation.h"

#include <cstdlib>

#include "manager/screens/team/advanced/AdvancedPitch.h"
#include "manager/screens/team/advanced/AdvancedTacticsScreen.h"

// The count must equal the points listed, because Step uses it to find the last one. The final
// point's speed is never read, as no segment starts there.
const CSimulationPlay SimulationPlays[kSimulationPlays] = {
    {"Right side",
     10,
     {{18, 132, 1},
      {60, 192, 1},
      {102, 153, 2},
      {162, 240, 2},
      {246, 240, 3},
      {296, 190, 2},
      {385, 220, 3},
      {420, 186, 2},
      {380, 145, 4},
      {430, 128, 0}}},
    {"Switch",
     11,
     {{108, 135, 3},
      {160, 230, 2},
      {204, 180, 3},
      {175, 132, 3},
      {210, 28, 1},
      {255, 40, 3},
      {300, 128, 3},
      {255, 216, 3},
      {320, 216, 2},
      {360, 135, 2},
      {430, 124, 0}}},
    {"Throw-in", 6, {{165, 0, 1}, {220, 30, 1}, {220, 70, 3}, {385, 30, 3}, {380, 112, 5}, {430, 118, 0}}},
    {"Near post corner", 4, {{425, 250, 2}, {400, 175, 3}, {410, 125, 4}, {430, 135, 0}}},
    {"Set play", 3, {{425, 0, 2}, {350, 80, 3}, {430, 100, 0}}},
    {"Counter-attack",
     9,
     {{60, 140, 2},
      {112, 108, 2},
      {112, 145, 3},
      {248, 75, 2},
      {212, 122, 1},
      {245, 125, 2},
      {275, 152, 3},
      {362, 85, 3},
      {430, 125, 0}}},
    {"Triangle",
     16,
     {{22, 105, 1},
      {55, 58, 2},
      {95, 80, 2},
      {160, 5, 2},
      {198, 55, 2},
      {210, 116, 2},
      {192, 125, 2},
      {256, 160, 2},
      {285, 124, 3},
      {315, 142, 3},
      {275, 180, 3},
      {332, 205, 2},
      {365, 165, 3},
      {420, 173, 3},
      {370, 107, 3},
      {430, 124, 0}}},
};

namespace {

bool SameRow(uint32_t a, uint32_t b) { return ZoneCentre(a).y == ZoneCentre(b).y; }

bool IsNeighbour(uint32_t of, uint32_t k)
{
    for (uint8_t n : ZoneNeighbours[of])
        if (n == k)
            return true;
    return false;
}

// The neighbours of z towards which the point lies, in table order.
int RelevantNeighbours(uint32_t z, CPunto p, uint32_t out[kZoneNeighbours])
{
    const CPunto cz = ZoneCentre(z);
    int n = 0;
    for (uint8_t k : ZoneNeighbours[z]) {
        if (k == kNoNeighbour)
            continue;
        const CPunto ck = ZoneCentre(k);
        bool relevant;
        if (SameRow(k, z)) {
            relevant = std::abs(ck.x - p.x) < std::abs(cz.x - ck.x);
        } else {
            relevant = std::abs(ck.y - p.y) < std::abs(ck.y - cz.y);
            // A zone in another row must also lie within one column spacing of the point. With
            // neighbours centred at x 100, 180 and 260 and the point at 120, the first two pass
            // (20 and 60 against 80) and the third fails (140 against 80).
            for (uint8_t j : ZoneNeighbours[z])
                if (relevant && j != kNoNeighbour && j != k && SameRow(j, k))
                    relevant = std::abs(ck.x - p.x) <= std::abs(ck.x - ZoneCentre(j).x);
        }
        if (relevant)
            out[n++] = k;
    }
    return n;
}

float HalfWidth(uint32_t zone) { return static_cast<float>(ZoneRects[zone].w / 2); }
float HalfHeight(uint32_t zone) { return static_cast<float>(ZoneRects[zone].h / 2); }

} // namespace

CZoneBlend BlendZones(uint32_t zone, CPunto p)
{
    CZoneBlend blend;
    const uint32_t z = zone % kPitchZones;
    uint32_t near[kZoneNeighbours];
    const int n = RelevantNeighbours(z, p, near);
    const CPunto cz = ZoneCentre(z);
    bool sameRow = false, otherRow = false;
    for (int i = 0; i < n; ++i)
        (SameRow(near[i], z) ? sameRow : otherRow) = true;
    // The share kept along x is 1 at the centre and 0.5 at the edge. With a half width of 40 and
    // the point 20 off centre it is 0.75, so a lone neighbour in the row gets 0.25.
    const float ax = sameRow ? 1.0f - 0.5f * static_cast<float>(std::abs(cz.x - p.x)) / HalfWidth(z) : 1.0f;
    const float ay = otherRow ? 1.0f - 0.5f * static_cast<float>(std::abs(cz.y - p.y)) / HalfHeight(z) : 1.0f;

    blend.zones[0] = z;
    blend.count = 1;
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        const uint32_t k = near[i];
        float w;
        if (SameRow(k, z)) {
            w = ay * (1.0f - ax);
        } else {
            // Two zones taking part from the same other row split the vertical share by x
            // distance; a lone one takes it whole. On an even grid, a ball on the corner shared by
            // four zones gives each 0.25.
            bool rowmate = false;
            for (int j = 0; j < n; ++j)
                rowmate = rowmate || (IsNeighbour(k, near[j]) && SameRow(near[j], k));
            const float f =
                rowmate ? 1.0f - 0.5f * static_cast<float>(std::abs(ZoneCentre(k).x - p.x)) / HalfWidth(k) : 1.0f;
            w = (1.0f - ay) * f;
        }
        blend.zones[blend.count] = k;
        blend.weights[blend.count] = w;
        ++blend.count;
        sum += w;
    }
    blend.weights[0] = 1.0f - sum;
    return blend;
}

// x and y are initialised from the wrapped play, so play has to stay declared before them in the
// class.
CSimulationPath::CSimulationPath(uint32_t playIndex)
    : play(playIndex % kSimulationPlays), x(SimulationPlays[play].points[0].x), y(SimulationPlays[play].points[0].y)
{
}

bool CSimulationPath::Step()
{
    const CSimulationPlay& p = SimulationPlays[play];
    if (point + 1 >= p.count)
        return false;
    const CSimulationPoint* a = &p.points[point];
    const CSimulationPoint* b = a + 1;
    int dx = b->x - a->x, dy = b->y - a->y;
    // Progress is counted along the longer axis. From (18, 132) to (60, 192) len is 60, and step
    // 30 puts the ball at (39, 162).
    const int len = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
    const int s = step + 2 * a->speed;
    if (s >= len) {
        // The play ends without placing the ball on the last point. Nothing has changed by then,
        // so a further call returns false again.
        if (point + 1 == p.count - 1)
            return false;
        // Distance left over beyond the corner is dropped, so the ball lands exactly on the point
        // where it turns.
        ++point;
        step = 0;
        a = &p.points[point];
        b = a + 1;
        dx = b->x - a->x;
        dy = b->y - a->y;
    } else {
        step = s;
    }
    if (std::abs(dx) >= std::abs(dy)) {
        x = a->x + step * (dx > 0 ? 1 : -1);
        // In this branch dx is 0 only when dy is too; the test avoids dividing zero by zero.
        y = dx == 0 ? a->y
                    : static_cast<int32_t>(static_cast<float>(a->y) +
                                           static_cast<float>(step) * (static_cast<float>(dy) / static_cast<float>(std::abs(dx))));
    } else {
        x = static_cast<int32_t>(static_cast<float>(a->x) +
                                 static_cast<float>(step) * (static_cast<float>(dx) / static_cast<float>(std::abs(dy))));
        y = a->y + step * (dy > 0 ? 1 : -1);
    }
    return true;
}

void CSimulationPath::OnTick(CAdvancedTacticsScreen& screen)
{
    if (!Step()) {
        screen.KillTimer(kTimer);
        return;
    }
    screen.ball.MoveTo(x - 5, y - 4);
    const CPunto at(x, y);
    screen.FollowBall(ZoneOfPoint(at), at);
}
