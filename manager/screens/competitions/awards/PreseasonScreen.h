#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/database/GameDate.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"

struct CPreseasonPlan;

// Screen 937, PRE-SEASON: the manager's five friendlies, one slot a date of
// the Preseason, 100 pixels apart. A slot's play button picks the opponent
// on the world map, HOME or AWAY the ground, DELETE frees the slot;
// CONTINUE ends the run with 915 and the Preseason books what the slots hold.
class CPreseasonScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 937;
    static constexpr int kSlots = 5;
    static constexpr uint32_t kPlayId = 1, kDeleteId = 2, kHomeId = 3, kAwayId = 4;
    static constexpr uint32_t kPreseasonId = 8000;

    // Forwards to Create with the club's id.
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    // False without a frame, without the Preseason, or when it has not five
    // dates.
    bool Create(CPxlWindow* main, uint32_t clubId, uint32_t unused);
    void PaintWindow(CPxlDrawContext& ctx) override;
    std::vector<CPaintedText> SlotTexts() const;

    // The slot's date as it is printed: the year in two digits before 2000.
    static void FormatDate(const CGameDate& date, char* out, size_t size);
    // The clubs the search must not offer for the slot: this club, the other
    // human managers' clubs and those booked on its date by earlier managers;
    // ascending.
    CLista<uint32_t> ExcludedFor(int slot) const;
    // Makes the club the slot's opponent (its venue still to be chosen).
    void Arrange(int slot, uint16_t opponent);

    int OnContinue(CPxlWindow& control);
    int OnPlay(CPxlWindow& control);
    int OnDelete(CPxlWindow& control);
    int OnHome(CPxlWindow& control);
    int OnAway(CPxlWindow& control);

    CPxlSurface playOff, playOn, playMask, buttonOff, buttonOn, buttonOffMask, buttonOnMask;
    CIconButton play[kSlots];
    CGameDate dates[kSlots];
    uint16_t opponents[kSlots] = {};
    uint16_t venues[kSlots] = {};
    CIconButton deleteButtons[kSlots], homeButtons[kSlots], awayButtons[kSlots];
    // What earlier managers booked: the opponent they set against this club
    // and that friendly's date word, side by side.
    CLista<uint16_t> takenOpponents;
    CLista<uint32_t> takenDates;
    uint16_t club = 0;

private:
    using CManagerScreen::Create;
    static int SlotOf(const CPxlWindow& control);
};

// The team search the play button opens (over the parent, the excluded clubs
// shown but not offered); the chosen club, 0 for none. Tests script it.
extern std::function<uint32_t(CPxlWindow* parent, const CLista<uint32_t>* excluded)> gPreseasonTeamSearch;

// The planner of the plan's club, built, handed the earlier bookings, run
// modally and deleted; its choices go into the plan. Answers the end code
// (915 when it could not be built).
uint32_t RunPreseasonScreen(CPreseasonPlan& plan);
