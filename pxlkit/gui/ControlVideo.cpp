/*
 * Plays a video surface inside a window by repainting on a timer. Each tick invalidates the
 * window, and PaintWindow then asks the player for its position, reports state changes and the
 * mark, and copies the picture in the chosen mode. Create has to succeed before the timer runs.
 */
#include "pxlkit/gui/ControlVideo.h"

#include "pxlkit/graphics2d/DrawContext.h"

CPxl_ControlVideo::CPxl_ControlVideo() = default;

CPxl_ControlVideo::~CPxl_ControlVideo() = default;

int CPxl_ControlVideo::Create(CPxlWindow* parent, const CRectangulo& r, const char* file, int mode, bool immediate) {
    // The result is the window's alone; a file that does not load leaves the window created.
    const int result = CPxlWindow::Create(parent, r, "", 0, 0, CColor(0xFFFFFFFFu), CColor(0xFFFFFFFFu));
    if (!result) return 0;
    if (file) {
        video_.CreateVideo(file, 0, kNoColorKey, 0);
        video_.Video().ResetDefaults();
    }
    destination_ = CRectangulo(0, 0, r.right - r.left, r.bottom - r.top);
    mode_ = mode;
    SetTimer(kRepaintTimer, kRepaintPeriod);
    immediate_ = immediate;
    return result;
}

bool CPxl_ControlVideo::LoadVideo(const char* file, CRectangulo* r) {
    bool result = false;
    if (file) {
        result = video_.CreateVideo(file, 0, kNoColorKey, 0);
        video_.Video().ResetDefaults();
    }
    // Only the size is used: (10, 20, 330, 260) becomes (0, 0, 320, 240).
    if (r) destination_ = CRectangulo(0, 0, r->right - r->left, r->bottom - r->top);
    return result;
}

void CPxl_ControlVideo::PxlEvTimer(uint32_t, long) { Invalidate(immediate_); }

void CPxl_ControlVideo::PaintWindow(CPxlDrawContext& ctx) {
    lastContext_ = &ctx;
    if (!video_.Created()) return;
    CPxlVideo& player = video_.Video();
    int64_t position = 0;
    // Asking is what brings the next frame into the surface.
    if (!player.IsPlaying(&position) && static_cast<int32_t>(player.GetState()) != lastState_) {
        int64_t current = 0, stop = 0;
        player.GetPositions(current, stop);
        player.GetCurrentPosition(current);
        // Read before SetState, so the event carries the state in which playback was found
        // stopped.
        lastState_ = static_cast<int32_t>(player.GetState());
        player.SetState(current < stop ? CPxlVideo::kStoppedEarly : CPxlVideo::kStoppedAtEnd);
        PxlEvChangeState(lastState_);
    }
    if (mark_ != 0 && position >= mark_) {
        // Cleared before the event, so each mark reports once and a handler can set the next one.
        mark_ = 0;
        PxlEvChangeState(lastState_);
    }
    const plat::RECT& box = *player.BoxVideo();
    const CRectangulo picture(box.left, box.top, box.right, box.bottom);
    switch (mode_) {
    case kStretch:
        ctx.StretchBitmap(destination_, video_, picture, false, true);
        break;
    case kDouble: {
        // Each picture pixel as a 2 x 2 block from the window's corner.
        const CRectangulo doubled(0, 0, 2 * (box.right - box.left), 2 * (box.bottom - box.top));
        // A 160 by 120 picture fills 320 by 240, whatever destination_ holds.
        ctx.StretchBitmap(doubled, video_, picture, false, false);
        break;
    }
    default:
        ctx.DrawBitmap(destination_, video_, CPunto(0, 0));
    }
}
