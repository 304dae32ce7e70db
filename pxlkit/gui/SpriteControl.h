#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "pxlkit/gui/Animation2D.h"
#include "pxlkit/gui/Window.h"

// A window that plays frame animations. Each animation may be given at
// several sizes; the sprite keeps a width that follows its scale and plays
// the file whose frames are closest to it, stretched to the window. Frames
// advance on timer 5700 by the periods elapsed, so a slow loop skips frames.
// The sprite is placed by an anchor point (its axis) and sibling sprites are
// kept in Z order, the largest Z furthest back.
class CPxlSpriteControl : public CPxlWindow {
public:
    static constexpr uint32_t kSpriteStyle = 0x20000000u;
    static constexpr uint32_t kFrameTimer = 5700;
    // Repetitions that keep the passes left of an earlier Play; 10002 loops.
    static constexpr int kKeepPasses = 10001;
    static constexpr int kEndless = 10002;
    static constexpr int kBackwards = 2;

    CPxlSpriteControl() = default;
    ~CPxlSpriteControl() override;

    void PxlEvTimer(uint32_t id, long count) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    using CPxlWindow::Create;
    // An empty rectangle at the position: the sprite has no size until it
    // plays or shows a picture.
    virtual int Create(CPxlWindow* parent, CPunto position, const char* text, uint32_t style, uint32_t id,
                       CColor fg, CColor bg);
    // After each pass with the passes left, -1 while looping, 0 when stopped.
    virtual void PxlEvOnAnimTermination(int) {}
    virtual void PxlEvOnFrameChange() {}
    virtual void PxlOnFrameChange() { PxlEvOnFrameChange(); }

    // ---- animations ----
    bool LoadAnim(int number, const char* file, uint16_t flags, bool loadNow);
    void SetAnim(int number, CPxlSurfaceList& frames, uint16_t flags);
    void SetAnim(int number, CPxlSurfaceList& frames, CPxlSurfaceList& masks);
    bool Play(int number, int repetitions, int mode, int firstFrame, int width, int16_t period);
    void Stop(int steps, int16_t finalPeriod);
    void Pause();
    void SelectAnim(int number, int frame);
    plat::SIZE SizeAnim(int number);
    void SetFrame(int frame);
    CPxlSurface* ImageFrame(int frame, int number);
    CPxlSurface* ImageMaskFrame(int frame, int number);
    void SetImage(CPxlSurface& picture, uint16_t flags, bool resize);
    void SetImage(CPxlSurface& picture, CPxlSurface& mask, uint16_t flags, bool resize);
    using CPxlWindow::SetImage;

    // ---- place, size and depth ----
    void SetAxis(int axis, bool move);
    int Axis() const { return axis_; }
    CPunto GetPos() const { return CPunto(rect.left, rect.top); }
    void MoveAbs(CPunto point, bool paint);
    void MoveAbs(int x, int y, bool paint) { MoveAbs(CPunto(x, y), paint); }
    void MoveRel(CPunto offset, bool paint);
    void MoveRel(int dx, int dy, bool paint) { MoveRel(CPunto(dx, dy), paint); }
    // The window's new size with the axis's anchor kept still; axes outside
    // 0-8 are refused.
    void Redimens(int width, int height);
    void SetFrameRate(int16_t period, int steps);
    void SetFrameRate(int16_t from, int16_t to, int steps);
    void SetScale(float scale);
    void Redimensionate(int width);
    void SetScaleRef(int width, float scale, bool keepWidth);
    void SetZ(int z);

    bool Stopped() const { return !playing_; }
    int16_t GetFrameRate() const { return period_; }
    int GetFrame() const { return current_; }
    int GetNFrames() const { return frameCount_; }
    float GetScale() const { return scale_; }
    int GetZ() const { return z_; }
    int WantedWidth() const { return wanted_; }
    int CurrentAnim() const { return currentNumber_; }
    int PassesLeft() const { return passesLeft_; }

protected:
    int AnchoFactor(float scale) const;
    float FactorAncho(int width) const;
    void FreeSprite();
    CAnimation* FindAnim(int number) const;
    CPxlSurfaceList* CurrentFrames() const { return frames_; }
    // Moves the frame on by the periods elapsed (at least one); at a pass's
    // end it wraps, counts the pass or stops, and reports the end.
    void AdvanceFrames(long count);

    int32_t current_ = 0;
    int32_t frameCount_ = 0;
    int32_t currentNumber_ = -1;
    bool playing_ = false;
    int16_t period_ = 50;
    int32_t repetitions_ = 0;
    int32_t mode_ = 0;
    int32_t passesLeft_ = 0;

private:
    struct Choice {
        CPxlSurfaceList* frames = nullptr;
        CPxlSurfaceList* masks = nullptr;
        uint16_t flags = 0;
    };
    // The file of the animation whose first frame is closest to the width.
    static bool ChooseAnim(CAnimation& animation, int width, Choice& out);
    void ListFrames(int n);
    void Redim(int width);
    void ResizeToWanted();
    void DropOwnLists();
    // A single still, with or without its mask, in place of any animation.
    void ShowStill(CPxlSurface& picture, CPxlSurface* mask, uint16_t flags, bool resize);
    void MakeCurrent(CAnimation* animation, const Choice& choice);
    // The picture of a list at position `at` of the frame order; null when
    // either index is outside its list.
    CPxlSurface* FrameOf(CPxlSurfaceList* list, int at) const;
    CPxlSurface* CurrentPicture() const { return FrameOf(frames_, current_); }

    int32_t wanted_ = -1;
    float scale_ = -1.0f;
    int32_t refWidth_ = -1;
    float refScale_ = -1.0f;
    int32_t axis_ = 0;
    int32_t z_ = 0;
    CLista<CAnimation*> animations_;
    bool ownsLists_ = true;
    CLista<int32_t> order_;
    CAnimation* animation_ = nullptr;
    uint16_t flags_ = 0;
    CPxlSurfaceList* frames_ = nullptr;
    CPxlSurfaceList* masks_ = nullptr;
};
