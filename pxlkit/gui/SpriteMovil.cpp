/*
 * Builds paths of pixel displacements and plays them on a sprite by the ticks of kMoveTimer.
 * MoveForever, MovePath and MoveTo set the mode and count and start the timer; PxlEvTimer then
 * hands the elapsed periods to MoveTick, which moves the sprite and removes the timer once the
 * move has run out. A new move replaces the one in progress, since they share moveMode_, count_
 * and the timer. MoveScale only prepares a scale change that the same ticks carry out.
 */
#include "pxlkit/gui/SpriteMovil.h"

#include <algorithm>
#include <cmath>

#include "pxlkit/core/Tokenizer.h"

// ---- CPath ---------------------------------------------------------------------------------

namespace {

// Only digits, the sign and the point start a number; everything else
// separates numbers, so no character can stop the reader.
bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }

void SkipSeparators(CPxlTextFile& file) {
    while (!file.IsEOF() && !StartsNumber(file.NextChar())) ++file.cursor;
}

int32_t ReadCoordinate(CPxlTextFile& file) {
    return pxl_detail::TruncToInt(static_cast<double>(file.LeeReal()));
}

} // namespace

void CPath::Load(const char* name) {
    CPxlTextFile file(name);
    Load(file);
    file.Close();
}

void CPath::Load(CPxlTextFile& file) {
    // Each pair reads at least one character unless the text has ended.
    while (!file.IsEOF()) {
        SkipSeparators(file);
        const int32_t x = ReadCoordinate(file);
        SkipSeparators(file);
        const int32_t y = ReadCoordinate(file);
        Add(CPunto(x, y));
    }
}

// A whole step of a displacement near the 32-bit limits can round past it.
static int32_t StepToInt(float v) {
    // INT32_MAX has no exact float and rounds up to 2147483648.0f, so 2147483647 pixels in one
    // step would overflow the cast. The lower limit is exact, hence the strict test below.
    if (v >= 2147483648.0f) return INT32_MAX;
    if (v < -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}

void CPath::GenerateLine(CPunto displacement, int steps, bool append) {
    if (!append) RemoveAll();
    if (steps <= 0) return;
    const float sx = static_cast<float>(displacement.x) / static_cast<float>(steps);
    const float sy = static_cast<float>(displacement.y) / static_cast<float>(steps);
    float rx = 0.0f, ry = 0.0f;
    for (int i = 0; i < steps; ++i) {
        // 10 pixels in 4 steps is 2.5 a step: the carried halves give 2, 3, 2, 3, which add up to
        // 10.
        const float ax = sx + rx, ay = sy + ry;
        const float tx = std::trunc(ax), ty = std::trunc(ay);
        Add(CPunto(StepToInt(tx), StepToInt(ty)));
        rx = ax - tx;
        ry = ay - ty;
    }
}

// ---- CPxlSpriteMovil -----------------------------------------------------------------------

CPxlSpriteMovil::~CPxlSpriteMovil() {
    KillTimer(kMoveTimer);
    path_.RemoveAll();
}

// A count of -1 repeats until stopped; a count of 0 ends the move on the next tick.
void CPxlSpriteMovil::MoveForever(CPunto step, long count) {
    moveMode_ = kStepMove;
    step_ = step;
    count_ = static_cast<int32_t>(count);
    SetTimer(kMoveTimer, kMovePeriod);
}

bool CPxlSpriteMovil::MovePath(const CPath& path, int passes) {
    // A pass over no steps has nothing to restart with.
    if (path.count == 0 && passes != 1) return false;
    moveMode_ = kPathMove;
    path_ = path;
    pathPos_ = 0;
    count_ = passes;
    SetTimer(kMoveTimer, kMovePeriod);
    return true;
}

void CPxlSpriteMovil::MoveTo(CPunto displacement, int durationMs) {
    path_.GenerateLine(displacement, durationMs / static_cast<int>(kMovePeriod), false);
    moveMode_ = kPathMove;
    count_ = 1;
    pathPos_ = 0;
    SetTimer(kMoveTimer, kMovePeriod);
}

// Starts no timer, and from serves only to work out the step, which is added to the current scale.
void CPxlSpriteMovil::MoveScale(float from, float to, int ticks) {
    scaleTicks_ = std::max(ticks, 0);
    scaleStep_ = ticks > 0 ? (to - from) / static_cast<float>(ticks) : 0.0f;
}

void CPxlSpriteMovil::PxlEvTimer(uint32_t id, long count) {
    if (id != kMoveTimer) {
        CPxlSpriteControl::PxlEvTimer(id, count);
        return;
    }
    if (!Enabled() || DisabledForModal()) return;
    const long k = std::max<long>(count, 1);
    MoveTick(k);
    if (scaleTicks_ > 0) {
        // The last tick is cut to what remains: with k at 4 and 3 ticks left, 3 steps are added.
        SetScale(GetScale() + scaleStep_ * static_cast<float>(std::min<long>(k, scaleTicks_)));
        scaleTicks_ = static_cast<int32_t>(std::max<long>(scaleTicks_ - k, 0));
    }
}

void CPxlSpriteMovil::MoveTick(long k) {
    if (moveMode_ == kStepMove) {
        if (count_ == 0) {
            moveMode_ = kNoMove;
            KillTimer(kMoveTimer);
        } else if (count_ == -1) {
            MoveRel(step_, true);
        } else if (count_ > 0) {
            // Ticks the loop missed are made up.
            for (long i = 0; i < k && count_ > 0; ++i) {
                MoveRel(step_, true);
                --count_;
            }
        }
        return;
    }
    // StopMove leaves the timer running, so its later ticks end here while a scale change goes on.
    if (moveMode_ != kPathMove) return;
    if (pathPos_ < path_.count) {
        MoveRel(path_.items[pathPos_], true);
        // Steps of missed ticks are skipped.
        pathPos_ = static_cast<int32_t>(std::min<int64_t>(int64_t{pathPos_} + k, path_.count));
        return;
    }
    // Reached on the tick after the last step. A count that began at 0 or less goes further below
    // zero, so the path repeats.
    if (--count_ == 0) {
        // Mode and timer are cleared before the event, so a move started from its handler is kept.
        moveMode_ = kNoMove;
        KillTimer(kMoveTimer);
        PxlEvOnPathTermination();
        return;
    }
    pathPos_ = 0;
    if (path_.count == 0) return;
    // The first step of the new pass belongs to this same tick, so passes follow without a pause.
    MoveRel(path_.items[0], true);
    pathPos_ = static_cast<int32_t>(std::min<int64_t>(k, path_.count));
}
