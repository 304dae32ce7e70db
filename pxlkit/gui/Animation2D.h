#pragma once
#include <cstdint>

#include "platform/rastrel/Rastrel.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/graphics2d/SurfaceList.h"
#include "pxlkit/gui/WndImgInfo.h"

class CFLCAnimation;

// An animated GIF or FLC file shown one frame at a time in this one surface:
// the file stays in memory and a frame is decoded only when asked for. GIF
// frames decode from their own positions; FLC frames are deltas, so going
// back replays from frame 0. Indices at or beyond the frame count stand for
// frame 0.
class CPxl2DAnimation : public CPxlSurface {
public:
    enum Kind : int32_t { kNone = 0, kGif = 1, kFlc = 2 };

    CPxl2DAnimation();
    ~CPxl2DAnimation() override;
    // The decoder records and the file belong to one object.
    CPxl2DAnimation(const CPxl2DAnimation&) = delete;
    CPxl2DAnimation& operator=(const CPxl2DAnimation&) = delete;

    // By the name's ending (".GIF" or ".FLC", any case); any other gives
    // false and leaves the object as it was. A missing file throws -65535.
    bool Add(const char* name, int surfaceFlags, uint32_t colorKey, bool eightBit);
    bool AddGIF(const char* name, int surfaceFlags, uint32_t colorKey, bool eightBit);
    bool AddFLC(const char* name, int surfaceFlags, uint32_t colorKey, bool eightBit);

    CPxlSurface& GetFrame(unsigned frame);
    CPxlSurface& operator[](unsigned frame) { return GetFrame(frame); }
    CPxlSurface& SetNumActualFrame(unsigned frame) { return GetFrame(frame); }
    void IncNumActualFrame() { IncNumActualFrame(1); }
    void IncNumActualFrame(int n) { GetFrame(static_cast<unsigned>(current_ + n)); }
    void Destroy();

    int NumActualFrame() const { return current_; }
    int NumFrames() const { return positions_.count; }
    Kind GetKind() const { return kind_; }
    // Frames decoded since the file was opened: what a seek has cost.
    uint32_t Decodes() const { return decodes_; }

protected:
    bool GetFrameGIF(unsigned frame);
    bool GetFrameFLC(unsigned frame);

private:
    // Opens the file and makes the surface for the animation's size.
    bool Open(const char* name);
    bool MakeSurface(int width, int height, int surfaceFlags, uint32_t colorKey, bool eightBit);
    void Release();

    static constexpr uint32_t kUnknown = 0xFFFFFFFFu;

    int32_t current_ = 0;
    // Offsets into the file: GIF just past each image separator; FLC each
    // frame's first byte once the frame before it has been decoded.
    CLista<uint32_t> positions_;
    CPxlFile file_;
    Kind kind_ = kNone;
    plat::rastrel::CMvGIF* gif_ = nullptr;  // the decoder's state after the header
    plat::rastrel::RAW* raw_ = nullptr;
    TSurfDesc info_;
    CFLCAnimation* flc_ = nullptr;
    TRGBA palette_[256] = {};
    uint32_t decodes_ = 0;
};

// One named animation of a sprite, given as one or more files that show it
// at different sizes: each file becomes a list of frames and, when its flags
// are exactly 0x40, a list of alpha masks read from the file's name with
// "_alpha.gif" in place of its extension. Lists load at once or on first use.
class CAnimation {
public:
    static constexpr uint16_t kMasked = 0x40;
    static constexpr int kNameSize = 256;
    struct FileName {
        char text[kNameSize];
    };
    using ListRefs = CLista<CRef<CPxlSurfaceList>>;

    explicit CAnimation(int number) : number_(number) {}
    ~CAnimation();
    // Owned lists have one owner.
    CAnimation(const CAnimation&) = delete;
    CAnimation& operator=(const CAnimation&) = delete;

    bool Add(const char* name, uint16_t flags, bool loadNow);
    // A caller's lists as one more file without a name; they stay the caller's.
    void AddLists(CPxlSurfaceList* frames, CPxlSurfaceList* masks, uint16_t flags);
    bool LoadNow();
    bool IsLoaded() const { return names_.count > 0 && frames_.count == names_.count; }

    int Number() const { return number_; }
    int Files() const { return names_.count; }
    const char* FileNameAt(int i) const { return names_.items[i].text; }
    uint16_t FlagsAt(int i) const { return flags_.items[i]; }
    ListRefs& AnimsParc() { return frames_; }
    ListRefs& AnimsMask() { return masks_; }
    // The frame list of file i, null when it has none.
    CPxlSurfaceList* FrameList(int i) const { return i >= 0 && i < frames_.count ? frames_.items[i].Get() : nullptr; }
    CPxlSurfaceList* MaskList(int i) const { return i >= 0 && i < masks_.count ? masks_.items[i].Get() : nullptr; }

private:
    // Loads file i's frames and, for flags 0x40, its masks.
    bool LoadFile(int i);

    int32_t number_;
    CLista<FileName> names_;
    CLista<uint16_t> flags_;
    ListRefs frames_;
    ListRefs masks_;
};
