/*
 * Gives the player's operations their fixed answers: result codes are kVideoNoStream, and values
 * handed back through parameters are set to zero, so a caller that ignores the code still reads a
 * defined value. Operations made of several steps go on only while each result is kVideoOk. Open
 * alone changes the state here; Play, Stop and Pause leave it as it was.
 */
#include "pxlkit/gui/Video.h"

// Without a media framework there is never a graph, a stream or a sample:
// each operation answers what it answers when the object it needs is missing.

int32_t CPxlVideo::Open(const char* file, void* directDraw, void* surface, unsigned long depth,
                        tagPALETTEENTRY* palette) {
    int32_t result = OpenMMStream(file, directDraw);
    if (result == kVideoOk) result = StreamToSurface(surface, depth, palette);
    // Set whatever the result was, so the state does not tell whether a stream opened; the
    // returned code does.
    state_ = kOpened;
    return result;
}

int32_t CPxlVideo::OpenMMStream(const char*, void*) { return kVideoNoStream; }
int32_t CPxlVideo::StreamToSurface(void*, unsigned long, tagPALETTEENTRY*) { return kVideoNoStream; }
int32_t CPxlVideo::Play() { return kVideoNoStream; }
int32_t CPxlVideo::Stop() { return kVideoNoStream; }
int32_t CPxlVideo::Pause() { return kVideoNoStream; }

bool CPxlVideo::IsPlaying(int64_t* position) {
    // The position is stored even though the answer is false; null means the caller does not want
    // it.
    if (position) GetCurrentPosition(*position);
    return false;
}

int32_t CPxlVideo::SetRate(double) { return kVideoNoStream; }

int32_t CPxlVideo::GetRate(double* rate) const {
    if (rate) *rate = 0.0;
    return kVideoNoStream;
}

int32_t CPxlVideo::GetTimeFormatA(CPxlVideoGuid* format) const {
    if (format) *format = CPxlVideoGuid{};
    return kVideoNoStream;
}

int32_t CPxlVideo::SetTimeFormat(const CPxlVideoGuid*) { return kVideoNoStream; }
int32_t CPxlVideo::SetPos(int64_t) { return kVideoNoStream; }
int32_t CPxlVideo::SetPosStop(int64_t) { return kVideoNoStream; }
int32_t CPxlVideo::SetPosAbs(int64_t, int64_t) { return kVideoNoStream; }
int32_t CPxlVideo::SetPosRel(int64_t, int64_t) { return kVideoNoStream; }

int32_t CPxlVideo::GetDuration(int64_t& duration) const {
    duration = 0;
    return kVideoNoStream;
}

int32_t CPxlVideo::GetCurrentPosition(int64_t& current) const {
    current = 0;
    return kVideoNoStream;
}

int32_t CPxlVideo::GetPositions(int64_t& current, int64_t& stop) const {
    current = stop = 0;
    return kVideoNoStream;
}

int32_t CPxlVideo::ResetPos() {
    int64_t duration = 0;
    const int32_t result = GetDuration(duration);
    // The duration serves as the stop position, so a failure to read it is returned before any
    // seek.
    return result != kVideoOk ? result : SetPosAbs(0, duration);
}

int32_t CPxlVideo::ResetDefaults() {
    static constexpr CPxlVideoGuid kMediaTime{0x7B785570, 0x8C82, 0x11CF, {0xBC, 0x0C, 0x00, 0xAA, 0x00, 0xAC, 0x74, 0xF6}};
    // The first failure is the one returned, and the later settings are then not tried.
    int32_t result = SetRate(1.0);
    if (result == kVideoOk) result = SetTimeFormat(&kMediaTime);
    if (result == kVideoOk) result = ResetPos();
    return result;
}

// The forms that return a double drop the result code, so a failure reads as 0.0.
double CPxlVideo::GetCurrentPosition() const {
    int64_t current = 0;
    GetCurrentPosition(current);
    return static_cast<double>(current);
}

double CPxlVideo::GetDuration() const {
    int64_t duration = 0;
    GetDuration(duration);
    return static_cast<double>(duration);
}

double CPxlVideo::GetRate() const {
    double rate = 0.0;
    GetRate(&rate);
    return rate;
}

int32_t CPxlVideo::SetCurrentPosition(double position) {
    // Saturated: a position beyond 64 bits has no defined conversion.
    constexpr double kLimit = 9.2e18;
    // NaN is tested first because it compares false with both limits and would reach the cast. The
    // limit lies just inside the 64-bit range of about 9.22e18: 1e19 becomes 9.2e18, while 12.7
    // passes through and is cut to 12.
    const double bounded = position != position ? 0.0 : position > kLimit ? kLimit : position < -kLimit ? -kLimit : position;
    return SetPos(static_cast<int64_t>(bounded));
}
