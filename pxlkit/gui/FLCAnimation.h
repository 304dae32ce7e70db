#pragma once
#include <cstddef>
#include <cstdint>

// Reader of Autodesk FLI/FLC animations held in memory: the header, then one
// frame per call into a caller's buffer of any of the library's pixel formats,
// keeping the animation's palette between frames. Every read is checked
// against the end of the data and every write against the frame buffer
// (step bytes per line, the header's height in lines).
class CFLCAnimation {
public:
    CFLCAnimation() = default;

    // Reads the 128-byte header at the cursor; `length` is the number of bytes
    // there. Leaves the cursor on the first chunk. Answers 0.
    int ReadHeaderFLC(const uint8_t*& cursor, size_t length);
    // Decodes the next frame over what the buffer holds; answers false in
    // every case, as the frame loop expects.
    bool ReadNextFrame(const uint8_t*& cursor, uint8_t* dst, int step, int depth);
    // Size and type of the chunk at the cursor; false when it does not fit.
    bool ReadChunkHeader(const uint8_t*& cursor, unsigned long* size, unsigned short* type);
    bool ReadFrameHeader(const uint8_t*& cursor, unsigned long* size, unsigned short* type, unsigned short* chunks);

    int GetWidthFLC() const { return width; }
    int GetHeightFLC() const { return height; }
    int GetFramesFLC() const { return frames; }
    int GetSpeedFLC() const { return speed; }
    void SetSpeedFLC(int s) { speed = static_cast<uint16_t>(s); }
    bool IsFLC() const { return isFLC; }

    uint8_t palette[256][3] = {};
    uint16_t width = 0, height = 0, frames = 0, speed = 0, depth = 0;
    uint32_t firstFrame = 0;
    bool isFLC = false;
    const uint8_t* end = nullptr;

private:
    // One decoded index written at (x, line) through the palette.
    void Put(uint8_t* dst, int step, int bpp, int depthCode, int line, int x, uint8_t index) const;
};
