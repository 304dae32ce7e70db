#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "manager/screens/club/ground/GroundWindows.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// One seat class of the match-day window: its name, capacity and share of
// season-ticket holders; a radio button of the window's class group.
class CSeatClassButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    uint32_t seatClass = 0;
};

// MATCH DAY: today's match and the ticket prices. With stadium works, a
// ticket and a season-ticket price per seat class; without, the club's one
// ticket price. Tickets change only before a home match, season tickets only
// before the club's fourth league match.
class CGroundMatchDayWindow : public CGroundSubWindow {
public:
    static constexpr uint32_t kTicketDownId = 201, kTicketUpId = 202, kSeasonDownId = 203, kSeasonUpId = 204;
    static constexpr uint32_t kFirstClassId = 205;
    static constexpr uint32_t kTicketStep = 250, kSeasonStep = 500;
    // The club's single ticket price without stadium works.
    static constexpr uint32_t kPlainLow = 1500, kPlainHigh = 5000;

    using CPxlWindow::Create;
    int Create(CPxlWindow* parent, CTeam* team);
    void Refresh();
    void PaintWindow(CPxlDrawContext& ctx) override;

    // Moves the selected class's ticket or season price (or the club's single
    // price) by the step; Refresh keeps it within its bounds.
    void MoveTicketPrice(int32_t step);
    void MoveSeasonPrice(int32_t step);
    void SelectClass(uint32_t seatClass);

    // Whether the club plays at its own ground today.
    bool HomeMatchToday() const;

    bool earlySeason = false;
    CPxlSurface arrows[4], arrowMasks[4];
    CPxlSurface barEnds[2], headerBar, barEndMasks[2], headerBarMask;
    CRepeatButton ticketDown, ticketUp, seasonDown, seasonUp;
    CPxlStaticControl ticketLabel, seasonLabel, leftEnd, rightEnd, priceBox;
    CSeatClassButton classButtons[4];
    CPxlSurface rowMarkMask, rowMark;
    uint32_t selectedClass = 0;

private:
    void MakeArrows(CRepeatButton& down, CRepeatButton& up, int y, uint32_t downId);
};
