#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "pxlkit/graphics2d/GraphicsFiles.h"
#include "pxlkit/graphics2d/SurfaceList.h"

#include "pxlkit/gui/ScreenDepth.h"
#include "pxlkit/gui/Window.h"

// The five picture rows of a window as the core paints and animates them.

void CPxlWindow::PrepareFrame(int row, int& frame, uint16_t flags, int16_t duration) {
    CLista<CPxlWndImgInfo>& r = images[row];
    if (frame == -1) frame = r.count;
    if (frame < r.count) FreeImage(row, frame);
    else r.SetSize(frame + 1);
    r.items[frame].flags = flags;
    r.items[frame].duration = duration;
}

void CPxlWindow::SetImage(CPxlSurface& image, int row, uint16_t flags, int16_t duration, int frame) {
    if (row < 0 || row >= kRows || frame < -1) return;
    PrepareFrame(row, frame, flags, duration);
    images[row].items[frame].image.Set(&image, false);
}

void CPxlWindow::SetImage(CPxlSurface& image, CPxlSurface& mask, int row, uint16_t flags, int16_t duration,
                          int frame) {
    if (row < 0 || row >= kRows || frame < -1) return;
    PrepareFrame(row, frame, flags, duration);
    images[row].items[frame].image.Set(&image, false);
    images[row].items[frame].mask.Set(&mask, false);
}

void CPxlWindow::FreeImage(int row, int frame) {
    if (row < 0 || row >= kRows) return;
    CLista<CPxlWndImgInfo>& r = images[row];
    if (frame == -1) {
        // Last to first, each mask before its picture.
        while (r.count > 0) r.SetSize(r.count - 1);
        r.RemoveAll();
        return;
    }
    if (frame < 0 || frame >= r.count) return;
    r.items[frame].mask.Release();
    r.items[frame].image.Release();
    r.items[frame].fileName[0] = 0;
}

bool CPxlWindow::HaveImage(int row) {
    if (row == -1) row = actRow;
    if (row < 0 || row >= kRows || images[row].count == 0) return false;
    CLista<CPxlWndImgInfo>& r = images[row];
    actFrame = (actFrame % r.count) & 0xFFFF;
    CPxlWndImgInfo& f = r.items[actFrame];
    if (!f.image.Get()) {
        if (!f.fileName[0]) return false;
        CPxlSurface* picture = new CPxlSurface;
        f.image.Set(picture, true);
        picture->Create(f.fileName, 0, kNoColorKey, PxlGetDepth());
        if (f.flags & CPxlWndImgInfo::kHasAlphaFile) {
            std::string name = f.fileName;
            const size_t cut = name.size() >= 4 ? name.size() - 4 : 0;
            name = name.substr(0, cut) + "_ALPHA" + name.substr(cut);
            CPxlSurface* mask = new CPxlSurface;
            f.mask.Set(mask, true);
            mask->CreateAlpha(name.c_str(), 0, kNoColorKey);
        }
    }
    if (row != actRow || paintPending) {
        actRow = row;
        if (r.count > 1) SetTimer(kTimerAnimation, 10);
    }
    return true;
}

CPxlWndImgInfo* CPxlWindow::ImageInfo(int row) {
    if (!HaveImage(row)) return nullptr;
    return &images[row == -1 ? actRow : row].items[actFrame];
}

CPxlWndImgInfo* CPxlWindow::ImageInfo(int r1, int r2, int r3, int r4) {
    for (int row : {r1, r2, r3, r4}) {
        if (row < -1) break;
        if (CPxlWndImgInfo* f = ImageInfo(row)) return f;
    }
    return nullptr;
}

CPxlSurface* CPxlWindow::Image(int row) {
    CPxlWndImgInfo* f = ImageInfo(row);
    return f ? f->image.Get() : nullptr;
}

CPxlSurface* CPxlWindow::Image(int r1, int r2, int r3, int r4) {
    CPxlWndImgInfo* f = ImageInfo(r1, r2, r3, r4);
    return f ? f->image.Get() : nullptr;
}

CPxlSurface* CPxlWindow::ImageMask(int row) {
    CPxlWndImgInfo* f = ImageInfo(row);
    return f ? f->mask.Get() : nullptr;
}

CPxlSurface* CPxlWindow::ImageMask(int r1, int r2, int r3, int r4) {
    CPxlWndImgInfo* f = ImageInfo(r1, r2, r3, r4);
    return f ? f->mask.Get() : nullptr;
}

int CPxlWindow::NFrames() const { return actRow >= 0 && actRow < kRows ? images[actRow].count : 0; }

void CPxlWindow::SetActFrame(int frame) {
    const int n = NFrames();
    actFrame = n == 0 ? 0 : std::clamp(frame, 0, n - 1);
}

uint16_t CPxlWindow::ImageFlags(int row) const {
    if (row < 0) row = actRow;
    if (row >= kRows || actFrame < 0 || actFrame >= images[row].count) return 0;
    return images[row].items[actFrame].flags;
}

uint16_t CPxlWindow::TranspFactor(int row) const {
    if (row < 0) row = actRow;
    return row < kRows ? transpFactors[row] : 256;
}

void CPxlWindow::SetTranspFactor(uint16_t factor, int row) {
    if (row >= 0 && row < kRows) transpFactors[row] = factor;
}

// ---- rows set from files and surface lists -----------------------------------------------

namespace {

// Takes the list's surfaces away from it: the frames own them from now on.
std::vector<CPxlSurface*> TakeSurfaces(CPxlSurfaceList& list) {
    std::vector<CPxlSurface*> taken(list.items, list.items + list.count);
    list.CLista<CPxlSurface*>::RemoveAll();
    return taken;
}

} // namespace

void CPxlWindow::SetImage(const char* file, int row, uint16_t flags, int16_t duration, int frame) {
    if (row < 0 || row >= kRows || frame < -1 || !file) return;
    // The frame record holds 127 characters and the terminator.
    if (std::strlen(file) >= sizeof(CPxlWndImgInfo{}.fileName)) return;
    const std::string ext = gfxfiles::Extension(file);
    if (ext == ".GIF" || ext == ".FLC") {
        const int first = frame == -1 ? images[row].count : frame;
        CPxlSurfaceList frames;
        if (ext == ".GIF") frames.AddGIF(file, 0, kNoColorKey);
        else frames.AddFLC(file, 0, kNoColorKey);
        int at = first;
        for (CPxlSurface* s : TakeSurfaces(frames)) {
            PrepareFrame(row, at, flags, duration);
            images[row].items[at++].image.Set(s, true);
        }
        if (ext == ".GIF" && (flags & CPxlWndImgInfo::kHasAlphaFile)) {
            const std::string name = std::string(file, std::strlen(file) - 4) + "_ALPHA.GIF";
            CPxlSurfaceList masks;
            masks.AddGIFALPHA(name.c_str(), 0, kNoColorKey);
            int m = first;
            for (CPxlSurface* s : TakeSurfaces(masks)) {
                // Masks beyond the frames of this call have no frame to go to.
                if (m < at) images[row].items[m++].mask.Set(s, true);
                else delete s;
            }
        }
        return;
    }
    PrepareFrame(row, frame, flags, duration);
    std::strcpy(images[row].items[frame].fileName, file);
    if (ext == ".MPG" || ext == ".AVI") HaveImage(row);
}

void CPxlWindow::SetImage(CPxlSurfaceList& list, int row, uint16_t flags, int16_t duration, int frame) {
    for (int i = 0; i < list.count; ++i) {
        SetImage(*list.items[i], row, flags, duration, frame);
        if (frame != -1) ++frame;
    }
}

void CPxlWindow::SetImage(CPxlSurfaceList& list, CPxlSurfaceList& masks, int row, uint16_t flags, int16_t duration,
                          int frame) {
    for (int i = 0; i < std::min(list.count, masks.count); ++i) {
        SetImage(*list.items[i], *masks.items[i], row, flags, duration, frame);
        if (frame != -1) ++frame;
    }
}

// ---- playing -----------------------------------------------------------------------------

bool CPxlWindow::Play() {
    if (IsPlaying()) return true;
    timesAnimated = 0;
    const bool have = HaveImage(-1);
    if (have) SetTimer(kTimerAnimation, 10);
    return have;
}

bool CPxlWindow::Pause() {
    KillTimer(kTimerAnimation);
    return HaveImage(-1);
}

bool CPxlWindow::Stop() {
    KillTimer(kTimerAnimation);
    actFrame = 0;
    timesAnimated = 0;
    return HaveImage(-1);
}

bool CPxlWindow::IsPlaying() { return HaveImage(-1) && nextFrameTime != kNoTime; }

int CPxlWindow::TimesAnimated() {
    const int n = timesAnimated;
    timesAnimated = 0;
    return n;
}
