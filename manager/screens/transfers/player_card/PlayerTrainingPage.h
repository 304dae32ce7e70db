#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
class CPlayerTrainingPage;
class CTrainingPlan;

// The card's own day rows and slot buttons, kept apart from the training
// screen's classes of the same purpose and other paint.
namespace card {

// A day of the week: the lit line when selected, the day's initial in white
// and the rest of its name in black.
class CTrainingDayButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface* line = nullptr;
    CPxlSurface* litLine = nullptr;
    CPxlSurface* mask = nullptr;
};

// One of the selected day's three sessions: the picture of the exercise the
// plan gives the page's player there. Its data value is its slot (0-20).
class CTrainingSlotButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPlayerTrainingPage* page = nullptr;
};

} // namespace card

// The card's TRAINING page: the player's week from Sunday, and the three
// sessions of the day chosen with the exercise his club's plan gives him.
// Its controls notify the card, whose handlers edit the plan.
class CPlayerTrainingPage : public CPxlWindow {
public:
    static constexpr int kDays = 7;
    static constexpr int kSlotsADay = 3;
    static constexpr uint32_t kFirstSlotId = 101;
    static constexpr uint32_t kCoachesId = 110;
    static constexpr uint32_t kFirstDayId = 111;

    ~CPlayerTrainingPage() override;

    using CPxlWindow::Create;
    // 0 (nothing made) when the window cannot be. `plan` is the training
    // plan of the player's club, null when it has none.
    int Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown, CTrainingPlan* clubPlan);
    void PaintWindow(CPxlDrawContext& ctx) override;

    // Day 0 is Sunday; the slot buttons move to its three sessions.
    void SelectDay(uint32_t day);
    // The plan's slot of a session of the selected day (0-2).
    uint32_t SlotOf(uint32_t place) const { return kSlotsADay * selectedDay + place; }
    void RepaintSlots();
    // The kind of the player's exercise in the slot, 0 when he has none.
    uint32_t ExerciseIn(uint32_t slot) const;

    CPlayer* player = nullptr;
    CTrainingPlan* plan = nullptr;

    CRepeatButton coachesButton;
    CPxlSurface coachesOn, coachesOff, coachesOnMask, coachesOffMask;
    uint32_t selectedDay = 0;
    CPxlSurface litLine, lineMask, line, semicircle;
    CPxlSurface circles, circlesMask;
    card::CTrainingDayButton days[kDays];
    card::CTrainingSlotButton slots[kSlotsADay];
};
