#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/SurfaceVideo.h"
#include "pxlkit/gui/Window.h"

// A window that shows a video surface: it repaints itself every 20 ms,
// copies the surface into its area (stretched, doubled or plain), and tells
// the end of playback and the passing of a mark through PxlEvChangeState.
// No video file opens in this library, so it shows what a caller draws into
// its surface (GetVideo).
class CPxl_ControlVideo : public CPxlWindow {
public:
    enum DrawMode : int32_t { kStretch = 1, kDouble = 2 };
    static constexpr uint32_t kRepaintTimer = 0;
    static constexpr uint32_t kRepaintPeriod = 20;

    CPxl_ControlVideo();
    ~CPxl_ControlVideo() override;

    void PxlEvTimer(uint32_t id, long count) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    using CPxlWindow::Create;
    virtual int Create(CPxlWindow* parent, const CRectangulo& rect, const char* file, int mode, bool immediate);
    virtual void PxlEvChangeState(int) {}

    // With a file: the video surface loads it; with a rectangle: the
    // destination becomes its size at (0, 0).
    bool LoadVideo(const char* file, CRectangulo* rect);
    // 0 is no mark.
    void SetMark(int64_t position) { mark_ = position; }
    CPxlSurface* GetVideo() { return &video_; }
    CPxlVideo& Player() { return video_.Video(); }
    const CRectangulo& Destination() const { return destination_; }

private:
    CPxlSurfaceVideo video_;
    CRectangulo destination_;
    int32_t lastState_ = 0;
    int32_t mode_ = 0;
    int64_t mark_ = 0;
    CPxlDrawContext* lastContext_ = nullptr;
    bool immediate_ = false;
};
