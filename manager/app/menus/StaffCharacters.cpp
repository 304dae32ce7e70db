/*
 * Draws the staff figures from two program-wide picture caches, one for the menu and one for the
 * monitor. Creating a figure adds its states, starts one and sizes the window to the still's mask,
 * so the place's stills must be loaded before. PlayStaffAnimation loads an animation on first play
 * and arms the frame timer, or shows the still. Each tick let through by MayAdvance moves the
 * frame and points currentPicture_ and currentMask_ into the cache, and PaintWindow draws just
 * those two. OnCycleEnd chooses what follows an arrival.
 */
#include "manager/app/menus/StaffCharacters.h"

#include <cstdio>
#include <new>
#include <string>

#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/Animation2D.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// One place's pictures: a still and its mask per staff type, and a picture
// and a mask animation per type and animation, empty until first played.
struct StaffPictures {
    CPxlSurface still[kStaffTypes];
    CPxlSurface stillMask[kStaffTypes];
    CPxl2DAnimation animation[kStaffTypes][kStaffMonitorAnimations];
    CPxl2DAnimation animationMask[kStaffTypes][kStaffMonitorAnimations];
};

struct PlaceFiles {
    const char* stillFormat;      // %u the staff type, %s the animation name
    const char* animationFormat;
};

// Indexed by CStaffFigure::Place, so the menu's entry stays first and the monitor's second.
constexpr PlaceFiles kPlaces[] = {
    {"graficos\\empleados\\%u\\menu\\%s%s.gif", "ngi\\%u\\menu\\%s%s.gif"},
    {"graficos\\empleados\\%u\\monitor\\%s%s.gif", "ngi\\%u\\monitor\\%s%s.gif"},
};

// The caches live as long as the program: characters keep pointers into
// them, and freeing only empties their surfaces.
StaffPictures& Pictures(int place) {
    // Each cache is made on first use. After a failed allocation the slot is still null, so the
    // next call tries again.
    static StaffPictures* places[2] = {};
    if (!places[place]) {
        places[place] = new (std::nothrow) StaffPictures;
        if (!places[place]) throw CPxlException("", kPxlErrorOutOfMemory);
    }
    return *places[place];
}

// The formats take the type, the animation name and the mask suffix in this order: type 3,
// animation 1 as a mask on the monitor gives "ngi\3\monitor\llega_alpha.gif".
std::string FileName(const char* format, uint32_t type, int animation, bool mask) {
    char name[128];
    std::snprintf(name, sizeof name, format, type, kStaffAnimationNames[animation], mask ? "_alpha" : "");
    return name;
}

// The still of a type is the file named after animation 0.
void LoadStills(int place) {
    StaffPictures& p = Pictures(place);
    for (uint32_t u = 0; u < kStaffTypes; ++u) {
        p.still[u].Create(FileName(kPlaces[place].stillFormat, u, 0, false).c_str(), 0, kNoColorKey, PxlGetDepth());
        p.stillMask[u].CreateAlpha(FileName(kPlaces[place].stillFormat, u, 0, true).c_str(), 0, kNoColorKey);
    }
}

void FreePictures(int place, bool alsoStills) {
    StaffPictures& p = Pictures(place);
    for (uint32_t u = 0; u < kStaffTypes; ++u) {
        for (int a = 0; a < kStaffMonitorAnimations; ++a) {
            p.animation[u][a].Destroy();
            p.animationMask[u][a].Destroy();
        }
        // The still surfaces are members of the cache, so a figure's pointer to one outlives this
        // call.
        if (alsoStills) {
            p.still[u].Destroy();
            p.stillMask[u].Destroy();
        }
    }
}

// Loads a type's animation the first time it plays. A file that is missing
// or cannot be read leaves it empty, and the character shows its still.
bool EnsureAnimation(int place, uint32_t type, int animation) {
    StaffPictures& p = Pictures(place);
    CPxl2DAnimation& picture = p.animation[type][animation];
    // Frames in the picture animation are the sign that the pair is loaded. A failed load leaves
    // none, so the file is tried again at the next play.
    if (picture.NumFrames() != 0) return true;
    const char* format = kPlaces[place].animationFormat;
    try {
        if (!picture.Add(FileName(format, type, animation, false).c_str(), 0, kNoColorKey, false)) return false;
        p.animationMask[type][animation].Add(FileName(format, type, animation, true).c_str(), 0, kNoColorKey, true);
    } catch (const CPxlException&) {
        // Both halves go, or a picture without its mask would pass for a loaded pair next time.
        picture.Destroy();
        p.animationMask[type][animation].Destroy();
        return false;
    }
    return picture.NumFrames() != 0;
}

} // namespace

void LoadStaffMenuPictures() { LoadStills(CStaffFigure::kMenu); }
void FreeStaffMenuPictures(bool alsoStills) { FreePictures(CStaffFigure::kMenu, alsoStills); }
void LoadStaffMonitorPictures() { LoadStills(CStaffFigure::kMonitor); }
void FreeStaffMonitorPictures(bool alsoStills) { FreePictures(CStaffFigure::kMonitor, alsoStills); }

// ---- CStaffFigure --------------------------------------------------------------------------

CStaffFigure::~CStaffFigure() = default;

bool CStaffFigure::CreateFigure(CPxlWindow* parent, CPunto position, uint32_t staffType) {
    if (!CPxlSpriteControl::Create(parent, position, "", kWsTransparent, 0, CColor(0xFFFFFFFFu),
                                   CColor(0xFFFFFFFFu)))
        return false;
    // The type indexes the cache arrays, so one of 9 or more falls back to 0.
    staffType_ = staffType < kStaffTypes ? staffType : 0;
    // Nothing is painted while these are null, which lasts until an animation or still is shown.
    currentPicture_ = currentMask_ = nullptr;
    return true;
}

// The mask, not the picture, gives the size: a 40 by 60 mask at (100, 200) makes the window (100,
// 200, 140, 260). Without a loaded mask the window has no size.
void CStaffFigure::FitToStill() {
    const CPxlSurface& mask = Pictures(place_).stillMask[staffType_];
    const int w = mask.Created() ? mask.Width() : 0, h = mask.Created() ? mask.Height() : 0;
    Move(CRectangulo(rect.left, rect.top, rect.left + w, rect.top + h), 1);
}

// The number is both the state and the index of the animation in the cache. One that was not added
// as a state is ignored, which leaves the running animation alone.
void CStaffFigure::PlayStaffAnimation(int s) {
    if (s < 0 || s >= States() || Find(s, 0) < 0) return;
    state_ = s;
    currentNumber_ = s;
    bool animate = optAnimatedStaff && s != 0;
    if (s != 0 && !optAnimatedStaff) s = 0;
    // When the files do not load the still is shown instead, while state_ keeps the number asked
    // for.
    if (animate && !EnsureAnimation(place_, staffType_, s)) animate = false;
    const State& record = StateAt(Find(state_, 0));
    frameCount_ = animate ? Pictures(place_).animation[staffType_][s].NumFrames() : 1;
    repetitions_ = record.repetitions;
    mode_ = record.mode;
    passesLeft_ = 0;
    playing_ = true;
    current_ = 0;
    // The picture is not changed here, so a figure that starts with an animation paints nothing
    // until its first tick.
    if (animate) {
        // The first tick shows the next frame.
        SetTimer(kFrameTimer, record.period);
        return;
    }
    // The still needs no ticks, and a timer left from the animation before would go on moving
    // frames.
    KillTimer(kFrameTimer);
    currentPicture_ = &Pictures(place_).still[staffType_];
    currentMask_ = &Pictures(place_).stillMask[staffType_];
    Invalidate(false);
}

// Another modal window over the screen holds the figure on its current frame. A figure without a
// dialog to notify does not advance either.
bool CStaffFigure::MayAdvance() const {
    const CPxlWindow* screen = NotifyDialog();
    return screen && screen == ModalWindow();
}

void CStaffFigure::PxlEvTimer(uint32_t id, long count) {
    if (id != kFrameTimer) {
        CPxlPersonaje::PxlEvTimer(id, count);
        return;
    }
    // Ticks that come while the figure is held are dropped with their count, so it goes on from
    // the frame where it stopped.
    if (!Created() || !MayAdvance()) return;
    AdvanceFrames(count);
    ShowCurrentFrame();
}

void CStaffFigure::ShowCurrentFrame() {
    StaffPictures& p = Pictures(place_);
    // The option is tested again because it can differ from what it was when the animation
    // started.
    if (state_ == 0 || !optAnimatedStaff) {
        currentPicture_ = &p.still[staffType_];
        currentMask_ = &p.stillMask[staffType_];
    } else {
        currentPicture_ = &p.animation[staffType_][state_].GetFrame(static_cast<unsigned>(current_));
        // Picture and mask are read with the same index, so the two files must match frame for
        // frame.
        currentMask_ = &p.animationMask[staffType_][state_].GetFrame(static_cast<unsigned>(current_));
    }
    Invalidate(false);
}

void CStaffFigure::PaintWindow(CPxlDrawContext& ctx) {
    if (!Shown() || !currentPicture_ || !currentPicture_->Created()) return;
    // The mask sets the area drawn. Without one the whole picture is drawn.
    if (currentMask_ && currentMask_->Created() && currentMask_->Width() > 0) {
        ctx.DrawMix(CRectangulo(0, 0, currentMask_->Width(), currentMask_->Height()), *currentMask_, CPunto(0, 0),
                    *currentPicture_, CPunto(0, 0));
        return;
    }
    ctx.DrawBitmap(CPunto(0, 0), *currentPicture_);
}

// ---- CStaffCharacter -----------------------------------------------------------------------

int CStaffCharacter::Create(CPxlWindow* parent, CPunto position, uint32_t staffType, bool active, bool hasMessages) {
    if (!CreateFigure(parent, position, staffType)) return 0;
    active_ = active;
    // An inactive figure is never created with messages.
    hasMessages_ = active && hasMessages;
    talking_ = false;
    // Arriving runs at 50 ms a frame; standing is the still alone.
    if (optAnimatedStaff) {
        AddState(0, 0, kEndless, 0, 1000, kEvAnimEnd, -1, nullptr, -1);
        AddState(1, 1, kKeepPasses, 0, 50, kEvAnimEnd, -1, nullptr, -1);
    } else {
        AddState(0, 0, kKeepPasses, 0, 50, kEvAnimEnd, -1, nullptr, -1);
    }
    // He starts on the still even when created active; the arrival is played by SetActive and
    // SetTalking.
    PlayAnimation(0);
    FitToStill();
    return 1;
}

void CStaffCharacter::SetActive(bool active) {
    // Setting the same value again must not restart the arrival.
    if (active == active_) return;
    if (!active) {
        active_ = false;
        // The messages are dropped with the activity and do not come back with it, so the caller
        // sets them again.
        SetHasMessages(false);
        PlayAnimation(0);
        return;
    }
    active_ = true;
    PlayAnimation(optAnimatedStaff ? 1 : 0);
}

void CStaffCharacter::SetTalking(bool talking) {
    if (talking == talking_) return;
    talking_ = talking;
    // Shown is false while he talks. Playing the still stops the timer and invalidates the window,
    // and when the talk ends he arrives anew.
    if (talking) PlayAnimation(0);
    else PlayAnimation(optAnimatedStaff ? 1 : 0);
}

void CStaffCharacter::OnCycleEnd(int) {
    // After arriving he stands still.
    if (active_ && !talking_ && state_ != 0) PlayAnimation(0);
}

// Talking skips the modal window test, so a window over the menu does not hold him.
bool CStaffCharacter::MayAdvance() const { return talking_ || CStaffFigure::MayAdvance(); }

// ---- CStaffMonitorCharacter ----------------------------------------------------------------

int CStaffMonitorCharacter::Create(CPxlWindow* parent, CPunto position, uint32_t staffType, bool hasMessages) {
    if (!CreateFigure(parent, position, staffType)) return 0;
    hasMessages_ = hasMessages;
    if (optAnimatedStaff) {
        // State s plays animation s, at 40 ms a frame or 25 frames a second.
        for (int s = 0; s < kStaffMonitorAnimations; ++s)
            AddState(s, s, kKeepPasses, 0, 40, kEvAnimEnd, -1, nullptr, -1);
        // The end of this arrival leads to OnCycleEnd, which picks what he does next.
        PlayAnimation(1);
    } else {
        AddState(0, 0, kKeepPasses, 0, 50, kEvAnimEnd, -1, nullptr, -1);
        PlayAnimation(0);
    }
    FitToStill();
    return 1;
}

void CStaffMonitorCharacter::OnCycleEnd(int remaining) {
    if (state_ == 1) {
        // 0-49 gives animation 2 and 50-99 gives 3, so each comes half the time.
        if (hasMessages_) PlayAnimation(RandomBelow(100) < 50 ? 2 : 3);
        else PlayAnimation(0);
    }
    // The base is named outright: CStaffFigure's override of this event calls OnCycleEnd and would
    // recurse without end.
    CPxlPersonaje::PxlEvOnAnimTermination(remaining);
}

void CStaffMonitorCharacter::PxlEvMouseLDown(CPunto point, uint16_t keys) {
    CStaffFigure::PxlEvMouseLDown(point, keys);
    pressed_ = true;
}

void CStaffMonitorCharacter::PxlEvMouseLUp(CPunto point, uint16_t keys) {
    // The point is relative to the figure: at a width of 40, x from 0 to 39 counts and 40 does
    // not.
    const bool click = pressed_ && point.x >= 0 && point.y >= 0 && point.x < Width() && point.y < Height();
    pressed_ = false;
    CStaffFigure::PxlEvMouseLUp(point, keys);
    // The notice goes out last, after pressed_ is cleared and the base has handled the release.
    if (click) Notify(kNcClick);
}

void CStaffMonitorCharacter::PxlEvMouseOut(CPunto point, uint16_t keys) {
    // Leaving with the button down gives up the click, even if the pointer returns before the
    // release.
    pressed_ = false;
    CStaffFigure::PxlEvMouseOut(point, keys);
}
