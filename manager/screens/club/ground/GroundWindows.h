#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

class CStadiumWorks;
class CTeam;

// The ground screen's read-only sub-windows, each a plain window on the left
// of the screen that reads the club's records at every paint.

// The level texts of the summary; empty past their tables.
const char* EquipmentLevelText(uint32_t item, uint32_t level);
const char* ServiceLevelText(uint32_t item, uint32_t level);
const char* ParkingLevelText(uint32_t level);

// One line of the summary: a heading or a label, and its value (empty for
// none) at the value's own y.
struct CSummaryLine {
    const char* label;
    bool heading;
    int y;
    std::string value;
    int valueY;
};
// The summary's lines for the club, in the layout of full stadium control on
// or off.
std::vector<CSummaryLine> SummaryLines(const CTeam& club, bool fullControl);

// One running works of the works window: its row, what is built (empty for
// nothing), what remains to pay and the weeks left.
struct CWorksRow {
    int y;
    std::string what;
    double amount;
    std::string weeks;
};
std::vector<CWorksRow> WorksRows(const CStadiumWorks& works);

// A sub-window of the club: what it reads is stored by Create.
class CGroundSubWindow : public CPxlWindow {
public:
    // The window at the rectangle of the screen; 0 when it cannot be made.
    int CreateFor(CPxlWindow* parent, CTeam* team, const CRectangulo& rect, uint32_t style);

    CStadiumWorks* works = nullptr;
    CTeam* club = nullptr;
};

// BRIEF: equipment, services, car parks, capacity, prices and boards.
class CStadiumSummaryWindow : public CGroundSubWindow {
public:
    using CPxlWindow::Create;
    int Create(CPxlWindow* parent, CTeam* team);
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// GRAPH: the home attendance of each week of the season against capacity.
class CGroundGraphWindow : public CGroundSubWindow {
public:
    using CPxlWindow::Create;
    int Create(CPxlWindow* parent, CTeam* team);
    void PaintWindow(CPxlDrawContext& ctx) override;

    // The blocks of week w's bar (n + 1); 0 for a ground without capacity.
    static uint32_t BlocksOf(uint32_t attendance, uint32_t capacity);
    // The scale's labels from the top: the capacity, two thirds, one third.
    struct Scale {
        uint32_t labels[3];
    };
    static Scale ScaleOf(uint32_t capacity) { return {{capacity, capacity / 3 * 2, capacity / 3}}; }

    CPxlSurface block;
};

// WORK: the running works with what remains to pay and their weeks.
class CGroundWorksWindow : public CGroundSubWindow {
public:
    using CPxlWindow::Create;
    int Create(CPxlWindow* parent, CTeam* team);
    void PaintWindow(CPxlDrawContext& ctx) override;

    // The seats the stand works add: the enlargement option's without
    // stadium works, else those of the section of the stand work code.
    static uint32_t StandWorkSeats(const CStadiumWorks& works);

    CPxlSurface icon, iconMask;
};
