/*
 * Shows one still picture or a numbered animation whose frames a timer advances, scaled to a
 * wanted width and held at an anchor point. An animation can hold several frame lists; ChooseAnim
 * picks the one nearest the wanted width, MakeCurrent borrows it, and ListFrames builds the order
 * in which its frames are read. Timer ticks go through AdvanceFrames, and PaintWindow stretches
 * the current frame if its size differs from the window's. Width and scale are tied by a reference
 * width. The sprite may delete frames_ and masks_ only while ownsLists_ is true.
 */
#include "pxlkit/gui/SpriteControl.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr int64_t kNoBound = 999999999;

} // namespace

CPxlSpriteControl::~CPxlSpriteControl() {
    FreeSprite();
    DropOwnLists();
}

int CPxlSpriteControl::Create(CPxlWindow* parent, CPunto position, const char* text, uint32_t style, uint32_t id,
                              CColor fg, CColor bg) {
    return CPxlWindow::Create(parent, CRectangulo(position.x, position.y, position.x, position.y), text,
                              style | kSpriteStyle, id, fg, bg);
}

void CPxlSpriteControl::FreeSprite() {
    for (int i = 0; i < animations_.count; ++i) delete animations_.items[i];
    animations_.RemoveAll();
    // Borrowed lists came from the animations just deleted, so the pointers must go with them. A
    // still picture's own lists stay for DropOwnLists.
    if (!ownsLists_) {
        frames_ = masks_ = nullptr;
        ownsLists_ = true;
    }
    animation_ = nullptr;
    currentNumber_ = -1;
    order_.RemoveAll();
    frameCount_ = 0;
    current_ = 0;
    playing_ = false;
    KillTimers();
}

void CPxlSpriteControl::DropOwnLists() {
    // The sprite's own lists hold the caller's pictures: the lists go, the
    // pictures stay.
    if (ownsLists_) {
        if (frames_) frames_->RemoveAll();
        if (masks_) masks_->RemoveAll();
        delete frames_;
        delete masks_;
    }
    frames_ = masks_ = nullptr;
}

// Both -1 and the current number mean the current animation, which is null while a still picture
// is shown. Other numbers are searched to the end, so the last match counts.
CAnimation* CPxlSpriteControl::FindAnim(int number) const {
    if (number == -1 || number == currentNumber_) return animation_;
    CAnimation* found = nullptr;
    for (int i = 0; i < animations_.count; ++i)
        if (animations_.items[i]->Number() == number) found = animations_.items[i];
    return found;
}

// Picks the list whose first frame is nearest in width, the earlier list winning a tie. For a
// wanted width of 100, lists of 64 and 128 differ by 36 and 28, so 128 is taken. Loading comes
// first because the widths are read from the pictures. Without a usable list, out stays untouched
// and the result is false.
bool CPxlSpriteControl::ChooseAnim(CAnimation& animation, int width, Choice& out) {
    animation.LoadNow();
    int64_t best = kNoBound;
    int chosen = -1;
    for (int i = 0; i < animation.AnimsParc().count; ++i) {
        const CPxlSurfaceList* list = animation.FrameList(i);
        // A list without frames cannot be played.
        if (!list || list->count == 0 || !list->items[0]) continue;
        const int64_t difference = std::llabs(int64_t{width} - list->items[0]->Width());
        if (difference < best) {
            best = difference;
            chosen = i;
        }
    }
    if (chosen < 0) return false;
    out.frames = animation.FrameList(chosen);
    out.flags = animation.FlagsAt(chosen);
    out.masks = out.flags == CAnimation::kMasked ? animation.MaskList(chosen) : nullptr;
    return true;
}

// Turns a place in the play order into a picture. The index is checked against the list too,
// because a mask list may be shorter than the frame list that sized order_.
CPxlSurface* CPxlSpriteControl::FrameOf(CPxlSurfaceList* list, int at) const {
    if (!list || at < 0 || at >= order_.count) return nullptr;
    const int index = order_.items[at];
    return index >= 0 && index < list->count ? list->items[index] : nullptr;
}

// Four frames played backwards give the order 3, 2, 1, 0. current_ is pulled in when the new list
// is shorter, and becomes 0 for an empty one.
void CPxlSpriteControl::ListFrames(int n) {
    n = std::max(n, 0);
    order_.SetSize(n);
    for (int i = 0; i < n; ++i) order_.items[i] = mode_ == kBackwards ? n - 1 - i : i;
    frameCount_ = n;
    if (current_ > n - 1) current_ = std::max(n - 1, 0);
}

void CPxlSpriteControl::MakeCurrent(CAnimation* animation, const Choice& choice) {
    // Has to come first: if frames_ already pointed at the animation's list while ownsLists_ was
    // true, this call would empty and delete that list.
    DropOwnLists();
    animation_ = animation;
    currentNumber_ = animation->Number();
    flags_ = choice.flags;
    frames_ = choice.frames;
    masks_ = choice.masks;
    ownsLists_ = false;
}

// ---- animations ----------------------------------------------------------------------------

bool CPxlSpriteControl::LoadAnim(int number, const char* file, uint16_t flags, bool loadNow) {
    // A known number gets a further file, so one animation can carry several sizes.
    CAnimation* animation = FindAnim(number);
    if (!animation) {
        animation = NewOrThrow<CAnimation>(number);
        try {
            animations_.Add(animation);
        } catch (...) {
            delete animation;
            throw;
        }
    }
    const bool result = animation->Add(file, flags, loadNow);
    if (!result || refWidth_ != -1) return result;
    if (loadNow) {
        const CPxlSurfaceList* first = animation->FrameList(0);
        if (first && first->count > 0) SetScaleRef(first->items[0]->Width(), 1.0f, false);
        return result;
    }
    // Measured once from a scratch load that is thrown away.
    CAnimation scratch(-1);
    if (!scratch.Add(file, flags, true)) return false;
    const CPxlSurfaceList* first = scratch.FrameList(0);
    if (first && first->count > 0) SetScaleRef(first->items[0]->Width(), 1.0f, false);
    return result;
}

void CPxlSpriteControl::SetAnim(int number, CPxlSurfaceList& frames, uint16_t flags) {
    CAnimation* animation = FindAnim(number);
    if (!animation) {
        animation = NewOrThrow<CAnimation>(number);
        animations_.Add(animation);
    }
    animation->AddLists(&frames, nullptr, flags);
    if (refWidth_ == -1 && frames.count > 0) SetScaleRef(frames.items[0]->Width(), 1.0f, false);
}

void CPxlSpriteControl::SetAnim(int number, CPxlSurfaceList& frames, CPxlSurfaceList& masks) {
    CAnimation* animation = FindAnim(number);
    if (!animation) {
        animation = NewOrThrow<CAnimation>(number);
        animations_.Add(animation);
    }
    animation->AddLists(&frames, &masks, CAnimation::kMasked);
    if (refWidth_ == -1 && frames.count > 0) SetScaleRef(frames.items[0]->Width(), 1.0f, false);
}

bool CPxlSpriteControl::Play(int number, int repetitions, int mode, int firstFrame, int width, int16_t period) {
    CAnimation* animation = FindAnim(number);
    if (!animation) return false;
    if (width != -1) wanted_ = width;
    animation->LoadNow();
    if (refWidth_ == -1) {
        const CPxlSurfaceList* first = animation->FrameList(0);
        if (first && first->count > 0) SetScaleRef(first->items[0]->Width(), 1.0f, false);
    }
    Choice choice;
    if (!ChooseAnim(*animation, wanted_, choice)) return false;
    playing_ = true;
    MakeCurrent(animation, choice);
    period_ = period;
    repetitions_ = repetitions;
    // A request for 3 passes leaves 2 after the one now starting, and AdvanceFrames counts these
    // down. kEndless and kKeepPasses leave the old count.
    if (repetitions != kKeepPasses && repetitions != kEndless) passesLeft_ = repetitions - 1;
    // The order matters: ListFrames reads mode_, SetFrame needs the new frame count, and Redim
    // takes its proportions from the frame chosen. A negative firstFrame keeps the present place
    // in the order.
    mode_ = mode;
    ListFrames(frames_->count);
    SetFrame(firstFrame);
    Redim(wanted_);
    SetTimer(kFrameTimer, static_cast<uint32_t>(period_));
    ownsLists_ = false;
    return true;
}

void CPxlSpriteControl::Stop(int steps, int16_t finalPeriod) {
    if (steps == 0) {
        KillTimer(kFrameTimer);
        playing_ = false;
        return;
    }
    // The result of KillTimer decides whether the sprite still counts as playing while the timer
    // uses up its steps.
    playing_ = KillTimer(kFrameTimer, steps, static_cast<uint32_t>(finalPeriod));
}

void CPxlSpriteControl::Pause() {
    if (playing_) {
        KillTimer(kFrameTimer);
        playing_ = false;
    } else {
        SetTimer(kFrameTimer, static_cast<uint32_t>(period_));
        playing_ = true;
    }
}

// Switches animation without touching the timer, so a playing sprite goes on with the new one. A
// negative frame keeps the present place, limited to the new length.
void CPxlSpriteControl::SelectAnim(int number, int frame) {
    CAnimation* animation = FindAnim(number);
    if (!animation) return;
    Choice choice;
    if (!ChooseAnim(*animation, wanted_, choice)) return;
    MakeCurrent(animation, choice);
    ListFrames(frames_->count);
    if (frame >= 0) current_ = std::min(frame, std::max(frameCount_ - 1, 0));
    SetFrame(current_);
    Redim(wanted_);
    ownsLists_ = false;
}

plat::SIZE CPxlSpriteControl::SizeAnim(int number) {
    CAnimation* animation = FindAnim(number);
    Choice choice;
    if (!animation || !ChooseAnim(*animation, wanted_, choice)) return plat::SIZE{0, 0};
    const CPxlSurface* first = choice.frames->items[0];
    return plat::SIZE{first->Width(), first->Height()};
}

// frame is a place in the play order: played backwards, 0 is the last picture. A still picture has
// no animation_, so the call leaves it alone.
void CPxlSpriteControl::SetFrame(int frame) {
    // Negative indices would reach before the frame order.
    if (!animation_ || frame < 0) return;
    current_ = std::max(std::min(frame, frameCount_ - 1), 0);
}

CPxlSurface* CPxlSpriteControl::ImageFrame(int frame, int number) {
    if (number == -1 || number == currentNumber_) return animation_ ? FrameOf(frames_, frame) : nullptr;
    CAnimation* animation = FindAnim(number);
    Choice choice;
    if (!animation || !ChooseAnim(*animation, wanted_, choice)) return nullptr;
    return FrameOf(choice.frames, frame);
}

CPxlSurface* CPxlSpriteControl::ImageMaskFrame(int frame, int number) {
    if (flags_ != CAnimation::kMasked) return nullptr;
    if (number == -1 || number == currentNumber_) return animation_ ? FrameOf(masks_, frame) : nullptr;
    CAnimation* animation = FindAnim(number);
    Choice choice;
    if (!animation || !ChooseAnim(*animation, wanted_, choice)) return nullptr;
    return FrameOf(choice.masks, frame);
}

void CPxlSpriteControl::SetImage(CPxlSurface& picture, uint16_t flags, bool resize) {
    ShowStill(picture, nullptr, flags, resize);
}

void CPxlSpriteControl::SetImage(CPxlSurface& picture, CPxlSurface& mask, uint16_t flags, bool resize) {
    ShowStill(picture, &mask, flags, resize);
}

// Wraps the picture in a one-frame list of the sprite's own, so that it is painted and sized like
// an animation frame. The null animation_ makes SetFrame do nothing and keeps ResizeToWanted from
// looking for another list.
void CPxlSpriteControl::ShowStill(CPxlSurface& picture, CPxlSurface* mask, uint16_t flags, bool resize) {
    if (refWidth_ == -1) SetScaleRef(picture.Width(), 1.0f, false);
    Stop(0, 0);
    FreeImage(0, -1);
    if (mask) CPxlWindow::SetImage(picture, *mask, 0, flags, 50, -1);
    else CPxlWindow::SetImage(picture, 0, flags, 50, -1);
    DropOwnLists();
    ownsLists_ = true;
    animation_ = nullptr;
    currentNumber_ = -1;
    order_.SetSize(1);
    order_.items[0] = 0;
    frameCount_ = 1;
    current_ = 0;
    frames_ = NewOrThrow<CPxlSurfaceList>();
    frames_->Add(&picture);
    if (mask) {
        masks_ = NewOrThrow<CPxlSurfaceList>();
        masks_->Add(mask);
    }
    flags_ = flags;
    // Without a resize only the scale is updated: a picture 200 wide against a reference of 100
    // gives 2.
    if (resize) Redim(picture.Width());
    else if (refWidth_ > 0) scale_ = static_cast<float>(picture.Width()) / static_cast<float>(refWidth_);
}

// ---- frames --------------------------------------------------------------------------------

void CPxlSpriteControl::PxlEvTimer(uint32_t id, long count) {
    if (id != kFrameTimer) {
        CPxlWindow::PxlEvTimer(id, count);
        return;
    }
    if (!Enabled() || DisabledForModal()) return;
    if (frameCount_ <= 0) return;
    AdvanceFrames(count);
    SetFrame(current_);
    Invalidate(true);
}

// Moves on by count, at least 1. With 10 frames, place 8 and count 3 give 11, which wraps to 1 if
// a pass is left or the play is endless; otherwise the sprite stops on 9. A count spanning several
// passes uses up just one.
void CPxlSpriteControl::AdvanceFrames(long count) {
    const int n = frameCount_;
    if (n <= 0) return;
    const int64_t next = int64_t{current_} + std::max<long>(count, 1);
    if (next < n) {
        current_ = static_cast<int32_t>(next);
    } else if (passesLeft_ > 0) {
        --passesLeft_;
        current_ = static_cast<int32_t>(next % n);
        PxlEvOnAnimTermination(passesLeft_);
    } else if (repetitions_ == kEndless) {
        current_ = static_cast<int32_t>(next % n);
        PxlEvOnAnimTermination(-1);
    } else {
        current_ = n - 1;
        // Stops before the event, so a handler that calls Play keeps the timer it started.
        Stop(0, 0);
        PxlEvOnAnimTermination(0);
    }
}

void CPxlSpriteControl::SetFrameRate(int16_t period, int steps) {
    if (playing_) {
        if (steps == 0) SetTimer(kFrameTimer, static_cast<uint32_t>(period));
        else SetTimerAccel(kFrameTimer, static_cast<uint32_t>(period_), static_cast<uint32_t>(period), steps, false);
    }
    // Stored even when stopped, so that Pause resumes at the new rate.
    period_ = period;
}

void CPxlSpriteControl::SetFrameRate(int16_t from, int16_t to, int steps) {
    if (playing_) SetTimerAccel(kFrameTimer, static_cast<uint32_t>(from), static_cast<uint32_t>(to), steps, false);
    else period_ = to;
}

// ---- size and scale ------------------------------------------------------------------------

int CPxlSpriteControl::AnchoFactor(float scale) const {
    // With a reference width of 100 at scale 1, a scale of 1.5 gives a width of 150, and
    // FactorAncho turns 150 back into 1.5. Both return the present value where the divisor would
    // be zero.
    if (refScale_ == 0.0f) return wanted_;
    return pxl_detail::TruncToInt(static_cast<double>(static_cast<float>(refWidth_) * scale / refScale_));
}

float CPxlSpriteControl::FactorAncho(int width) const {
    if (refWidth_ == 0) return scale_;
    return static_cast<float>(width) * refScale_ / static_cast<float>(refWidth_);
}

// Height follows the picture's proportions: width 100 with a 64 by 48 picture gives 75. Without a
// picture nothing changes, not even wanted_.
void CPxlSpriteControl::Redim(int width) {
    const CPxlSurface* picture = CurrentPicture();
    if (!picture || picture->Width() <= 0) return;
    wanted_ = width;
    scale_ = FactorAncho(width);
    const int64_t height = int64_t{width} * picture->Height() / picture->Width();
    Redimens(width, static_cast<int>(height));
}

// A new width may suit another list better: with lists 100 and 200 wide, growing from 100 to 200
// switches to the second, which needs no stretching in width. That list may have fewer frames, so
// the order is rebuilt and current_ limited before Redim reads the picture.
void CPxlSpriteControl::ResizeToWanted() {
    if (!frames_ || !CurrentPicture()) return;
    if (animation_) {
        Choice choice;
        if (ChooseAnim(*animation_, wanted_, choice)) {
            flags_ = choice.flags;
            frames_ = choice.frames;
            masks_ = choice.masks;
            ListFrames(frames_->count);
        }
    }
    SetFrame(current_);
    Redim(wanted_);
}

void CPxlSpriteControl::SetScale(float scale) {
    if (scale < 0.0f) return;
    scale_ = scale;
    wanted_ = AnchoFactor(scale);
    ResizeToWanted();
}

void CPxlSpriteControl::Redimensionate(int width) {
    if (width < 0) return;
    wanted_ = width;
    scale_ = FactorAncho(width);
    ResizeToWanted();
}

void CPxlSpriteControl::SetScaleRef(int width, float scale, bool keepWidth) {
    refWidth_ = width;
    refScale_ = scale;
    if (wanted_ == -1) {
        wanted_ = scale != 0.0f ? pxl_detail::TruncToInt(static_cast<double>(static_cast<float>(width) / scale)) : width;
        scale_ = 1.0f;
        return;
    }
    if (keepWidth) scale_ = FactorAncho(wanted_);
    else wanted_ = AnchoFactor(scale_);
    ResizeToWanted();
}

// axis_ selects the point that stays in place: 0 to 3 are the corners clockwise from the top left,
// 4 the centre, 5 to 8 the middles of the top, right, bottom and left sides.
void CPxlSpriteControl::Redimens(int w, int h) {
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    // Half the growth goes to each side: for a sprite from 10 to 30, a new width of 30 gives dx 5
    // and a span of 5 to 35.
    const int dx = (L + w - R) / 2, dy = (T + h - B) / 2;
    CRectangulo r;
    switch (axis_) {
    case 0:
        r = CRectangulo(std::min(L, L + w), std::min(T, T + h), std::max(L, L + w), std::max(T, T + h));
        break;
    case 1: r = CRectangulo(R - w, T, R, T + h); break;
    case 2: r = CRectangulo(R - w, B - h, R, B); break;
    case 3: r = CRectangulo(L, B - h, L + w, B); break;
    case 4: r = CRectangulo(L - dx, T - dy, R + dx, B + dy); break;
    case 5: r = CRectangulo(L - dx, T, R + dx, T + h); break;
    case 6: r = CRectangulo(R - w, T - dy, R, B + dy); break;
    case 7: r = CRectangulo(L - dx, B - h, R + dx, B); break;
    case 8: r = CRectangulo(L, T - dy, L + w, B + dy); break;
    default: return;  // no anchor to keep
    }
    Move(r, 1);
}

// ---- place and depth -----------------------------------------------------------------------

void CPxlSpriteControl::SetAxis(int axis, bool move) {
    const CPunto corner = GetPos();
    axis_ = axis;
    // Puts the new anchor on the point GetPos gave. Without move the rectangle stays, and the axis
    // counts only for later moves and resizes.
    if (move) MoveAbs(corner, true);
}

// p is where the anchor lands. For axis 4, a 40 by 20 sprite sent to 100, 50 gets its top left
// corner at 80, 40.
void CPxlSpriteControl::MoveAbs(CPunto p, bool paint) {
    const int w = Width(), h = Height();
    CPunto at(0, 0);
    switch (axis_) {
    case 0: at = p; break;
    case 1: at = CPunto(p.x - w, p.y); break;
    case 2: at = CPunto(p.x - w, p.y - h); break;
    case 3: at = CPunto(p.x, p.y - h); break;
    case 4: at = CPunto(p.x - w / 2, p.y - h / 2); break;
    case 5: at = CPunto(p.x - w / 2, p.y); break;
    case 6: at = CPunto(p.x - w, p.y - h / 2); break;
    case 7: at = CPunto(p.x - w / 2, p.y - h); break;
    case 8: at = CPunto(p.x, p.y - h / 2); break;
    default: break;
    }
    Move(CRectangulo(at.x, at.y, at.x + w, at.y + h), paint ? 1 : 0);
}

void CPxlSpriteControl::MoveRel(CPunto offset, bool paint) { Move(rect + offset, paint ? 1 : 0); }

namespace {

// The cast relies on the style bit, which Create sets, so a window that carries it must be a
// sprite. Other windows give null and so end the loops in SetZ.
CPxlSpriteControl* AsSprite(CPxlWindow* w) {
    return w && w->Style(CPxlSpriteControl::kSpriteStyle) ? static_cast<CPxlSpriteControl*>(w) : nullptr;
}

} // namespace

// Moves among the neighbours until the next sprite has no greater z_ and the previous one no
// smaller. Equal values do not swap, so sprites of the same z keep their order.
void CPxlSpriteControl::SetZ(int z) {
    z_ = z;
    // A topmost neighbour does not give way: stop rather than spin.
    for (CPxlSpriteControl* next; (next = AsSprite(NextWnd())) && next->z_ > z;) {
        MoveWndUp();
        if (NextWnd() == next) break;
    }
    for (CPxlSpriteControl* prev; (prev = AsSprite(PrevWnd())) && prev->z_ < z;) {
        MoveWndDown();
        if (PrevWnd() == prev) break;
    }
}

// ---- painting ------------------------------------------------------------------------------

void CPxlSpriteControl::PaintWindow(CPxlDrawContext& ctx) {
    const int W = Width(), H = Height();
    if (W <= 0 || H <= 0) return;
    uint16_t flags = 0;
    CPxlSurface* picture = nullptr;
    CPxlSurface* mask = nullptr;
    if (frames_) {
        flags = flags_;
        picture = CurrentPicture();
        // Masked flags without a mask list draw unmasked.
        if (flags & CAnimation::kMasked) mask = FrameOf(masks_, current_);
    } else {
        flags = ImageMask(0) ? CAnimation::kMasked : 0;
        picture = Image(-1);
        if (flags & CAnimation::kMasked) mask = ImageMask(0);
    }
    if (!picture) return;
    // Declared out here because picture and mask may point at them until DrawBitmapEx returns.
    CPxlSurface stretched, stretchedMask;
    if (picture->Width() != W || picture->Height() != H) {
        if (!stretched.Create(W, H, PxlGetDepth(), 0, kNoColorKey)) return;
        stretched.StretchBitmap(CRectangulo(0, 0, W, H), *picture,
                                CRectangulo(0, 0, picture->Width(), picture->Height()), false, false);
        picture = &stretched;
        if (mask) {
            // If the mask cannot be stretched, the frame is still drawn, only without it; if the
            // picture copy fails, nothing is drawn.
            if (stretchedMask.Create(W, H, kDepth8, 0, kNoColorKey)) {
                stretchedMask.StretchBitmap(CRectangulo(0, 0, W, H), *mask,
                                            CRectangulo(0, 0, mask->Width(), mask->Height()), false, false);
                mask = &stretchedMask;
            } else {
                mask = nullptr;
            }
        }
    }
    ctx.DrawBitmapEx(flags, 0, 0, CRectangulo(0, 0, W, H), *picture, mask, CPunto(0, 0), TranspFactor(-1));
}
