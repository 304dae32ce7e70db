#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Punto.h"
#include "pxlkit/gui/SpriteControl.h"

class CPxlTextFile;

// Steps of a move, each a displacement in pixels applied one per tick:
// straight lines divided into steps, or pairs of numbers read from text.
class CPath : public CLista<CPunto> {
public:
    CPath() = default;
    CPath(const CPath&) = default;
    CPath& operator=(const CPath&) = default;

    // Appends the steps of a path text file; a missing file throws -65535.
    void Load(const char* name);
    // Appends the steps read from the cursor to the end of the text.
    void Load(CPxlTextFile& file);
    // The displacement in `steps` steps whose fractions carry forward.
    // Without append the path is emptied first; a negative count adds nothing.
    void GenerateLine(CPunto displacement, int steps, bool append);
    void GenerateLine(int dx, int dy, int steps, bool append) { GenerateLine(CPunto(dx, dy), steps, append); }
    void GenerateLine(CPunto from, CPunto to, int steps, bool append) {
        GenerateLine(CPunto(to.x - from.x, to.y - from.y), steps, append);
    }
    void GenerateLine(int x1, int y1, int x2, int y2, int steps, bool append) {
        GenerateLine(CPunto(x2 - x1, y2 - y1), steps, append);
    }
};

// A sprite that moves on timer 5701 every 50 ms: by a constant step a number
// of times or endlessly, along a path for some passes, or by a displacement
// spread over a time; a scale change can run beside a move.
class CPxlSpriteMovil : public CPxlSpriteControl {
public:
    static constexpr uint32_t kMoveTimer = 5701;
    static constexpr uint32_t kMovePeriod = 50;
    enum MoveMode : int32_t { kNoMove = 0, kStepMove = 1, kPathMove = 2 };

    CPxlSpriteMovil() = default;
    ~CPxlSpriteMovil() override;

    void PxlEvTimer(uint32_t id, long count) override;
    virtual void PxlEvOnPathTermination() {}

    void MoveForever(CPunto step, long count);
    void MoveForever(int dx, int dy, long count) { MoveForever(CPunto(dx, dy), count); }
    // Passes of 0 or less walk endlessly; an empty path walks only once.
    bool MovePath(const CPath& path, int passes);
    void MoveTo(CPunto displacement, int durationMs);
    void MoveScale(float from, float to, int ticks);
    void StopMove() { moveMode_ = kNoMove; }
    bool StoppedMove() const { return moveMode_ == kNoMove; }
    int32_t MoveMode() const { return moveMode_; }

protected:
    int32_t moveMode_ = kNoMove;
    int32_t count_ = 0;
    CPunto step_{0, 0};
    CPath path_;
    int32_t pathPos_ = 0;
    int32_t scaleTicks_ = 0;
    float scaleStep_ = 0.0f;

private:
    void MoveTick(long periods);
};
