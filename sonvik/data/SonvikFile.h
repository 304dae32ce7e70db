#pragma once
#include <cstdint>
#include <memory>

#include "pxlkit/core/Str.h"

// Where a sound lives: a path and a byte range, either a whole file or a
// slice of a pack. Offsets and lengths are 32-bit, as in the files.
class CSonvikFile {
public:
    static constexpr int kMaxPath = 255;

    CSonvikFile() = default;
    // A whole file: the length is the file's size, 0 when it cannot be opened
    // (the path is kept). A path longer than kMaxPath leaves the reference
    // empty: a cut path could name another file.
    explicit CSonvikFile(const char* path);
    // A slice: length before offset. The file is not opened.
    CSonvikFile(const char* path, int32_t length, int32_t offset);

    const char* Name() const { return path_; }
    int32_t Offset() const { return offset_; }
    int32_t Length() const { return length_; }

private:
    bool SetPath(const char* path);

    CStr<256> path_;
    int32_t offset_ = 0;
    int32_t length_ = 0;
};

// Reads a reference's whole slice into a new block ("rb", seek, one read).
// False when the file cannot be opened, sought or read whole, or the slice is
// empty; running out of memory throws the library's exception.
bool _Sonvik_ReadSlice(const CSonvikFile& file, std::unique_ptr<uint8_t[]>& out, uint32_t& size);

// The PCM sample format: samples per second per channel, channels, bits per sample.
struct CSonvikSampleInfo {
    CSonvikSampleInfo() = default;
    CSonvikSampleInfo(int rate, int channels, int bits) : rate(rate), channels(channels), bits(bits) {}

    bool operator==(const CSonvikSampleInfo& o) const
    {
        return rate == o.rate && channels == o.channels && bits == o.bits;
    }
    bool operator!=(const CSonvikSampleInfo& o) const { return !(*this == o); }

    int rate = 11025;
    int channels = 1;
    int bits = 8;
};

// The MIDI waves-reverb parameters, in DirectMusic's order.
struct _Sonvik_TReverbParams {
    float inGain = 0.0f;             // dB
    float reverbMix = -10.0f;        // dB
    float reverbTime = 1000.0f;      // ms
    float highFreqRtRatio = 0.001f;
};
