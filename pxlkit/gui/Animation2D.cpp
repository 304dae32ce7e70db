/*
 * Plays GIF and FLC files through one surface that is redrawn for each requested frame, and keeps
 * the frame and mask lists of a sprite's animation. In CPxl2DAnimation an Add call opens the file,
 * creates the surface, prepares the table of frame offsets and decodes frame 0; GetFrame later
 * seeks through that table. A failed decode destroys the whole animation, not just the frame.
 * CAnimation records names and flags first and fills its lists in the same order, either at once
 * or when LoadNow is called.
 */
#include "pxlkit/gui/Animation2D.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/GraphicsFiles.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/FLCAnimation.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace rastrel = plat::rastrel;

namespace {

// The GIF decoder's own bound on a logical screen, kept for FLC headers too:
// a forged size must not ask for gigabytes.
constexpr int64_t kMaxPixels = int64_t{1} << 24;


} // namespace

// ---- CPxl2DAnimation -----------------------------------------------------------------------

CPxl2DAnimation::CPxl2DAnimation() {
    info_.width = info_.height = -1;
    info_.pitch = -1;
}

CPxl2DAnimation::~CPxl2DAnimation() { Destroy(); }

// The offsets in positions_ and the decoder records are useless without the file, so they all go
// together. The pointers are nulled because GetFrameGIF and GetFrameFLC test them to see whether
// there is anything to decode.
void CPxl2DAnimation::Release() {
    positions_.RemoveAll();
    file_.Close();
    kind_ = kNone;
    delete gif_;
    gif_ = nullptr;
    delete raw_;
    raw_ = nullptr;
    delete flc_;
    flc_ = nullptr;
    info_ = TSurfDesc{};
    info_.width = info_.height = -1;
    info_.pitch = -1;
}

void CPxl2DAnimation::Destroy() {
    // The qualified name is needed: a plain Destroy() here would call this method again without
    // end.
    CPxlSurface::Destroy();
    current_ = 0;
    Release();
}

bool CPxl2DAnimation::Add(const char* name, int surfaceFlags, uint32_t colorKey, bool eightBit) {
    const std::string ext = gfxfiles::Extension(name);
    if (ext == ".GIF") return AddGIF(name, surfaceFlags, colorKey, eightBit);
    if (ext == ".FLC") return AddFLC(name, surfaceFlags, colorKey, eightBit);
    return false;
}

bool CPxl2DAnimation::Open(const char* name) {
    // The previous animation goes first, so it is lost even when the new file can't be opened.
    Destroy();
    file_.Open(name);
    decodes_ = 0;
    return file_.data != nullptr;
}

bool CPxl2DAnimation::MakeSurface(int width, int height, int surfaceFlags, uint32_t colorKey, bool eightBit) {
    // The product is taken in 64 bits so that large sides can't overflow it. 4096 by 4096 is
    // exactly the limit and passes; 4097 by 4096 is refused.
    if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPixels) return false;
    const uint32_t depth = eightBit ? kDepth8 : PxlGetDepth();
    info_.width = width;
    info_.height = height;
    // GetFrameFLC turns this pixel description back into a depth for the decoder, so it must match
    // the depth given to Create.
    Depth2Desc(depth, info_.pixel);
    if (!Create(width, height, depth, surfaceFlags, colorKey)) return false;
    // A picture surface of the 8-bit screen gets a palette of its own.
    if (Depth() == kDepth8 && !eightBit && Owner()) Owner()->SetSurfacePalette(Handle(), palette_);
    return true;
}

bool CPxl2DAnimation::AddGIF(const char* name, int surfaceFlags, uint32_t colorKey, bool eightBit) {
    if (!Open(name)) return false;
    gif_ = NewOrThrow<rastrel::CMvGIF>();
    raw_ = NewOrThrow<rastrel::RAW>();
    const size_t length = static_cast<size_t>(file_.length);
    TSurfDesc header;
    if (!rastrel::LoadInfoGIF(header, file_.data, length, *gif_, *raw_) ||
        !MakeSurface(header.width, header.height, surfaceFlags, colorKey, eightBit)) {
        Destroy();
        return false;
    }
    // Index the images: the scanner stops past each separator, the skip
    // passes the image's data.
    rastrel::CMvGIF scan = *gif_;
    // The scan runs on a copy, which leaves gif_ in its state after the header for later decodes.
    // An image whose data can't be skipped ends the index but keeps its own entry.
    while (scan.FindNextImage(file_.data, length) == 0) {
        positions_.Add(scan.position);
        if (scan.SkipImageData(file_.data, length) != 0) break;
    }
    // With -1 no frame counts as shown; the 0 left by Destroy would make GetFrameGIF(0) return
    // without decoding.
    current_ = -1;
    if (!GetFrameGIF(0)) {
        Destroy();
        return false;
    }
    kind_ = kGif;
    return true;
}

bool CPxl2DAnimation::AddFLC(const char* name, int surfaceFlags, uint32_t colorKey, bool eightBit) {
    if (!Open(name)) return false;
    flc_ = NewOrThrow<CFLCAnimation>();
    const uint8_t* cursor = file_.data;
    flc_->ReadHeaderFLC(cursor, static_cast<size_t>(file_.length));
    if (flc_->GetFramesFLC() == 0 ||
        !MakeSurface(flc_->GetWidthFLC(), flc_->GetHeightFLC(), surfaceFlags, colorKey, eightBit)) {
        Destroy();
        return false;
    }
    // Just the first start is known, where the header reader left the cursor; the others are
    // filled in as frames are decoded. The check for zero frames above is what makes items[0]
    // exist.
    positions_.SetSize(flc_->GetFramesFLC());
    for (int i = 0; i < positions_.count; ++i) positions_.items[i] = kUnknown;
    positions_.items[0] = static_cast<uint32_t>(cursor - file_.data);
    current_ = -1;
    if (!GetFrameFLC(0)) {
        Destroy();
        return false;
    }
    kind_ = kFlc;
    return true;
}

// The result is this same surface, so a reference from an earlier call shows the new frame too.
CPxlSurface& CPxl2DAnimation::GetFrame(unsigned frame) {
    if (kind_ == kGif) GetFrameGIF(frame);
    else if (kind_ == kFlc) GetFrameFLC(frame);
    return *this;
}

bool CPxl2DAnimation::GetFrameGIF(unsigned frame) {
    if (!gif_) return false;
    // Compared in 64 bits, so a step back from frame 0, which arrives as 4294967295, can't equal a
    // current_ of -1. It then wraps to 0 and is decoded again, since this test comes before the
    // wrapping.
    if (static_cast<int64_t>(frame) == current_) return true;
    if (frame >= static_cast<unsigned>(positions_.count)) frame = 0;
    bool ok = positions_.count > 0;
    if (ok) {
        current_ = static_cast<int32_t>(frame);
        // Back onto the separator, so the frame step reads this image's descriptor.
        rastrel::CMvGIF state = *gif_;
        state.position = positions_.items[frame] - 1;
        const size_t length = static_cast<size_t>(file_.length);
        ok = Lock();
        if (ok) {
            ++decodes_;
            TSurfDesc target = GetDesc();
            ok = rastrel::LoadGIFNext(target, file_.data, length, state, *raw_) &&
                 rastrel::LoadGIF(target, file_.data, length, state, *raw_);
            Unlock();
        }
    }
    if (!ok) Destroy();
    return ok;
}

bool CPxl2DAnimation::GetFrameFLC(unsigned frame) {
    if (!flc_) return false;
    const int count = positions_.count;
    const int target = frame >= static_cast<unsigned>(count) ? 0 : static_cast<int>(frame);
    while (current_ != target) {
        // From frame 5, a request for 7 decodes 6 and 7, while a request for 3 starts over and
        // decodes 0, 1, 2 and 3.
        const int next = current_ == -1 || current_ > target ? 0 : current_ + 1;
        current_ = next;
        const uint32_t at = positions_.items[next];
        // A frame whose start is unknown lies past the end of the data:
        // nothing is decoded for it.
        const uint8_t* cursor = at == kUnknown ? nullptr : file_.data + at;
        if (!Lock()) {
            Destroy();
            return false;
        }
        ++decodes_;
        // ReadNextFrame returns true on failure and moves the cursor on, which gives the next
        // frame's start below.
        const bool failed = flc_->ReadNextFrame(cursor, Bytes(), ScanWidth(), static_cast<int>(Desc2Depth(info_.pixel)));
        Unlock();
        if (failed) {
            Destroy();
            return false;
        }
        if (next + 1 < count && cursor) positions_.items[next + 1] = static_cast<uint32_t>(cursor - file_.data);
    }
    return true;
}

// ---- CAnimation ----------------------------------------------------------------------------

CAnimation::~CAnimation() {
    masks_.RemoveAll();
    frames_.RemoveAll();
    flags_.RemoveAll();
    names_.RemoveAll();
}

bool CAnimation::Add(const char* name, uint16_t flags, bool loadNow) {
    FileName entry{};
    // The entry starts zeroed and at most 255 characters are copied, so the text is always
    // terminated; longer names are cut and null becomes an empty name.
    std::strncpy(entry.text, name ? name : "", kNameSize - 1);
    names_.Add(entry);
    flags_.Add(flags);
    if (!loadNow) return true;
    // Files registered earlier without their lists load first, so that list
    // i always belongs to file i.
    return LoadNow();
}

void CAnimation::AddLists(CPxlSurfaceList* frames, CPxlSurfaceList* masks, uint16_t flags) {
    names_.Add(FileName{});
    flags_.Add(flags);
    // The lists take the next free slot, so files registered earlier must already be loaded for
    // slot i to belong to file i.
    frames_.AddNew()->Set(frames, false);
    if (masks) masks_.AddNew()->Set(masks, false);
}

bool CAnimation::LoadFile(int i) {
    const char* name = names_.items[i].text;
    auto list = std::unique_ptr<CPxlSurfaceList>(NewOrThrow<CPxlSurfaceList>());
    // A list that failed is dropped with its surfaces.
    if (!list->Add(name, 0, kNoColorKey)) return false;
    frames_.AddNew()->Set(list.release(), true);
    if (flags_.items[i] != kMasked) return true;
    std::string maskName = name;
    // "hero.gif" becomes "hero_alpha.gif": the last four characters are dropped, whatever they
    // are.
    maskName = maskName.substr(0, maskName.size() >= 4 ? maskName.size() - 4 : 0) + "_alpha.gif";
    auto masks = std::unique_ptr<CPxlSurfaceList>(NewOrThrow<CPxlSurfaceList>());
    // The slot is made before the list is released, so the unique_ptr still owns the list should
    // AddNew throw.
    CRef<CPxlSurfaceList>* slot = masks_.AddNew();
    CPxlSurfaceList* raw = masks.release();
    // Kept also when it fails, so that mask list i stays beside frame list i.
    slot->Set(raw, true);
    return raw->AddAlpha(maskName.c_str(), 0, kNoColorKey);
}

bool CAnimation::LoadNow() {
    if (IsLoaded()) return true;
    bool result = true;
    // Loading resumes at the first file without a frame list and stops at the first failure,
    // keeping what was loaded. With no files registered the result is true, though IsLoaded stays
    // false.
    for (int i = frames_.count; i < names_.count && result; ++i) result = LoadFile(i);
    return result;
}
