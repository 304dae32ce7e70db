#pragma once
#include <cstdint>

#include "platform/Geometry.h"

// Result codes of the player's operations (zero is success).
constexpr int32_t kVideoOk = 0;
// No stream is open, so there is nothing to read positions from.
constexpr int32_t kVideoNoStream = static_cast<int32_t>(0x80004005u);

// The video player a video surface holds. This build has no media framework,
// so the player stays idle: it never opens a stream and never delivers a
// frame. Its state is a plain value, copied by the video surface's assignment.
class CPxlVideo {
public:
    // Values of the state word once playback has stopped.
    static constexpr uint32_t kStoppedAtEnd = 4;    // at or after the stop position
    static constexpr uint32_t kStoppedEarly = 5;    // before the stop position

    CPxlVideo() = default;
    ~CPxlVideo() = default;
    CPxlVideo(const CPxlVideo&) = default;
    CPxlVideo& operator=(const CPxlVideo&) = default;

    // Positions in the player's media time units. Without a stream the held
    // positions are still written, so callers never read an unset value.
    int32_t GetCurrentPosition(int64_t& current) const;
    int32_t GetPositions(int64_t& current, int64_t& stop) const;
    // Stores the current position when asked, then advances the picture by a
    // frame; false at the end of the stream, on an error or with no stream.
    bool IsPlaying(int64_t* position);
    // Rate 1.0 and the default positions.
    int32_t ResetDefaults();

    bool StreamOpen() const { return false; }
    uint32_t State() const { return state_; }
    void SetState(uint32_t state) { state_ = state; }
    double Rate() const { return rate_; }
    // The part of the video surface that holds the picture.
    const plat::RECT& PictureRect() const { return picture_; }

private:
    uint32_t state_ = 0;
    int64_t current_ = 0;
    int64_t stop_ = 0;
    double rate_ = 1.0;
    plat::RECT picture_{0, 0, 0, 0};
};
