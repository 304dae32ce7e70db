#pragma once
#include <cstdint>

#include "platform/Geometry.h"
#include "platform/NativeHandles.h"
#include "platform/rastrel/SurfDesc.h"

// Result codes of the player's operations (zero is success).
constexpr int32_t kVideoOk = 0;
// The graph, stream or surface the operation needs does not exist.
constexpr int32_t kVideoNoStream = 1;

// A time format of the player's positions.
struct CPxlVideoGuid {
    uint32_t data1 = 0;
    uint16_t data2 = 0, data3 = 0;
    uint8_t data4[8] = {};
};

// The video player a video surface holds. This build has no media
// framework, so no stream ever opens: every operation that needs one
// answers kVideoNoStream, positions read 0 and IsPlaying answers false. Its
// state is a plain value, copied by the video surface's assignment.
class CPxlVideo {
public:
    // The state word.
    static constexpr uint32_t kClosed = 0;
    static constexpr uint32_t kOpened = 1;
    static constexpr uint32_t kPlaying = 2;
    static constexpr uint32_t kStopped = 3;
    static constexpr uint32_t kPaused = 4;
    // What the video control writes once playback has stopped.
    static constexpr uint32_t kStoppedAtEnd = 4;    // at or after the stop position
    static constexpr uint32_t kStoppedEarly = 5;    // before the stop position

    CPxlVideo() = default;
    ~CPxlVideo() { state_ = kClosed; }
    CPxlVideo(const CPxlVideo&) = default;
    CPxlVideo& operator=(const CPxlVideo&) = default;

    // A file bound to a drawing surface: the state becomes opened either way.
    int32_t Open(const char* file, void* directDraw, void* surface, unsigned long depth, tagPALETTEENTRY* palette);
    int32_t OpenMMStream(const char* file, void* directDraw);
    int32_t StreamToSurface(void* surface, unsigned long depth, tagPALETTEENTRY* palette);
    int32_t Play();
    int32_t Stop();
    int32_t Pause();
    // Stores the current position when asked, then advances the picture by a
    // frame; false at the end of the stream, on an error or with no stream.
    bool IsPlaying(int64_t* position);

    // Seeking, in the units of the current time format.
    int32_t SetRate(double rate);
    int32_t GetRate(double* rate) const;
    int32_t GetTimeFormatA(CPxlVideoGuid* format) const;
    int32_t SetTimeFormat(const CPxlVideoGuid* format);
    int32_t SetPos(int64_t current);
    int32_t SetPosStop(int64_t stop);
    int32_t SetPosAbs(int64_t current, int64_t stop);
    int32_t SetPosRel(int64_t current, int64_t stop);
    int32_t GetDuration(int64_t& duration) const;
    int32_t GetCurrentPosition(int64_t& current) const;
    int32_t GetPositions(int64_t& current, int64_t& stop) const;
    int32_t SetPosInicial() { return SetPos(0); }
    int32_t ResetPos();
    // Rate 1.0, media time and the whole duration, stopping at the first failure.
    int32_t ResetDefaults();

    double GetCurrentPosition() const;
    double GetDuration() const;
    double GetRate() const;
    int32_t SetCurrentPosition(double position);

    bool StreamOpen() const { return false; }
    int GetImageSourceWidth() const { return box_.right - box_.left; }
    int GetImageSourceHeight() const { return box_.bottom - box_.top; }
    void* MMSurface() const { return nullptr; }
    void* MMSample() const { return nullptr; }
    TSurfDesc MMSurfaceDesc() const { return TSurfDesc{}; }
    uint32_t GetState() const { return state_; }
    void SetState(uint32_t state) { state_ = state; }
    bool GetLoopVideo() const { return loop_; }
    void SetLoopVideo(bool loop) { loop_ = loop; }
    // The part of the video surface that holds the picture.
    const plat::RECT* BoxVideo() const { return &box_; }

private:
    uint32_t state_ = kClosed;
    bool loop_ = false;
    plat::RECT box_{0, 0, 0, 0};
};
