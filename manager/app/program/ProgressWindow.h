#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

// Shows what the game is doing while no screen runs: a status text (with the
// date once the career has begun) or the results just computed for one
// competition. It is parked off the screen and flashed: moved to the centre,
// painted at once and moved out again, so the picture stays until something
// paints over it.
class CProgressWindow : public CPxlWindow {
    // Made only through its own Create below.
    using CPxlWindow::Create;

public:
    static constexpr uint32_t kBatch = 12;
    // The same status text is shown again at most this often.
    static constexpr uint32_t kRepeatMs = 250;

    // False, without a window, when either picture has no pixels.
    bool Create(CPxlWindow* parent);
    // Null shows "CALCULATING...".
    void SetStatus(const char* text);
    // One result of the current competition.
    void AddResult(uint32_t homeTeamId, uint32_t awayTeamId, uint32_t homeGoals, uint32_t awayGoals);
    void PaintWindow(CPxlDrawContext& ctx) override;

    struct Result {
        uint32_t homeTeamId, awayTeamId, homeGoals, awayGoals;
    };

    CPxlSurface statusPicture;
    CPxlSurface pairingsPicture;
    uint32_t lastFlash = 0;
    int32_t shownCompetition = -1;
    Result results[kBatch] = {};
    uint32_t resultCount = 0;

private:
    void Flash(CPxlSurface& picture, int redraw);
};
