#pragma once
#include <cstdint>

#include "pxlkit/gui/Personaje.h"

class CPxl2DAnimation;

// The club's staff as animated characters: a small one in each staff area of
// the manager menu and a large one in the messages window. Their frames come
// from program-wide caches: one still picture per staff type, and animations
// loaded from disk the first time they play. With the animated-staff option
// off every character shows its still picture.

constexpr int kStaffTypes = 9;
constexpr int kStaffMenuAnimations = 2;     // standing, arriving
constexpr int kStaffMonitorAnimations = 6;  // standing, arriving and four ways of telling
constexpr const char* kStaffAnimationNames[kStaffMonitorAnimations] = {"parado",  "llega",  "explica",
                                                                       "expone",  "afirma", "resigna"};

void LoadStaffMenuPictures();
// The animations of all types (loaded again on first use) and, when asked,
// the still pictures.
void FreeStaffMenuPictures(bool alsoStills);
void LoadStaffMonitorPictures();
void FreeStaffMonitorPictures(bool alsoStills);

// What the two kinds of staff character share: the caches they draw from,
// their frame timer and their painting.
class CStaffFigure : public CPxlPersonaje {
public:
    enum Place : int { kMenu = 0, kMonitor = 1 };

    ~CStaffFigure() override;
    void PxlEvTimer(uint32_t id, long count) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    void PxlEvOnAnimTermination(int remaining) override { OnCycleEnd(remaining); }
    using CPxlSpriteControl::Create;

    virtual void OnCycleEnd(int remaining) = 0;

    uint32_t StaffType() const { return staffType_; }
    bool HasMessages() const { return hasMessages_; }
    const CPxlSurface* CurrentPicture() const { return currentPicture_; }
    const CPxlSurface* CurrentMask() const { return currentMask_; }

protected:
    explicit CStaffFigure(Place place) : CPxlPersonaje(0), place_(place) {}
    // The sprite window with the staff's style; false when it fails.
    bool CreateFigure(CPxlWindow* parent, CPunto position, uint32_t staffType);
    // The window takes the size of the staff type's still mask, its corner kept.
    void FitToStill();
    void PlayStaffAnimation(int s);
    // Frames advance only while the screen is the modal window (or the
    // character says otherwise).
    virtual bool MayAdvance() const;
    virtual bool Shown() const { return true; }

    bool hasMessages_ = false;
    CPxlSurface* currentPicture_ = nullptr;
    CPxlSurface* currentMask_ = nullptr;
    uint32_t staffType_ = 0;

private:
    void ShowCurrentFrame();
    Place place_;
};

// The staff member in his area of the manager menu: he arrives when he
// becomes active, stands still, and is not painted while his messages
// window is open.
class CStaffCharacter : public CStaffFigure {
    // Made only through its own Create below.
    using CStaffFigure::Create;

public:
    CStaffCharacter() : CStaffFigure(kMenu) {}

    int Create(CPxlWindow* parent, CPunto position, uint32_t staffType, bool active, bool hasMessages);
    void SetActive(bool active);
    void SetHasMessages(bool hasMessages) { hasMessages_ = hasMessages; }
    void SetTalking(bool talking);
    void PlayAnimation(int s) { PlayStaffAnimation(s); }
    void OnCycleEnd(int remaining) override;

    bool Active() const { return active_; }
    bool Talking() const { return talking_; }

protected:
    bool MayAdvance() const override;
    bool Shown() const override { return active_ && !talking_; }

private:
    bool active_ = false;
    bool talking_ = false;
};

// The staff member who delivers his messages in the messages window: after
// arriving he explains or sets out when he has messages, else he stands.
class CStaffMonitorCharacter : public CStaffFigure {
    // Made only through its own Create below.
    using CStaffFigure::Create;

public:
    CStaffMonitorCharacter() : CStaffFigure(kMonitor) {}

    int Create(CPxlWindow* parent, CPunto position, uint32_t staffType, bool hasMessages);
    void PlayAnimation(int s) {
        if (Created()) PlayStaffAnimation(s);
    }
    void OnCycleEnd(int remaining) override;
    // A press and release on him is a click, which his window hears as his
    // id's click.
    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseLUp(CPunto point, uint16_t keys) override;
    void PxlEvMouseOut(CPunto point, uint16_t keys) override;

private:
    bool pressed_ = false;
};
