#pragma once
#include <array>
#include <cstdint>

#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CLeagueTablesView;

// One team's line of a league table, as the tables object fills it.
struct CStandingsRowData {
    uint16_t team = 0;
    uint32_t trend = 1; // 0 risen since the previous matchday, 1 unchanged, 2 fallen
    uint16_t points = 0;
    uint16_t played = 0;
    uint16_t won = 0;
    uint16_t drawn = 0;
    uint16_t lost = 0;
    uint16_t goalsFor = 0;
    uint16_t goalsAgainst = 0;
    int32_t homeAwayAverage = 0; // the Italian tables only
};

// The three ways a table lays out its rows.
enum class EStandingsLayout { English, Standard, Italian };

// A row of a league table: a button that lights up under the pointer, turns
// the figure under a moving pointer white, and on a left press over a figure
// that is not 0 asks its listener for the matches behind it.
class CStandingsRow : public CPxlButtonControl {
public:
    static constexpr int kFigures = 6;
    // Position, name, points, six figures and the Italian average.
    using Texts = std::array<CPaintedText, 10>;

    explicit CStandingsRow(EStandingsLayout rowLayout = EStandingsLayout::Standard) : layout(rowLayout) {}
    ~CStandingsRow() override;

    using CPxlButtonControl::Create;
    // The rectangle grows by a pixel on every side, written back; kinds 0
    // middle, 1 top, 2 bottom (others middle). CreateAlt takes the Italian
    // layout's pictures.
    bool Create(CPxlWindow* parent, CRectangulo& rect, uint32_t place, uint8_t ownTeam, int32_t kind);
    bool CreateAlt(CPxlWindow* parent, CRectangulo& rect, uint32_t place, uint8_t ownTeam, int32_t kind);
    // A trend outside 0-2 keeps the icon loaded before.
    void SetRow(const CStandingsRowData& data);

    // The figure (0 played .. 5 goals against) under the pointer, -1 none.
    int FigureAt(int x, int y) const;
    // What the row writes; `whiteFigure` is drawn white (-1 none).
    Texts RowTexts(int whiteFigure) const;

    void PxlEvMouseMove(CPunto point, uint16_t keys) override;
    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseIn(CPunto point, uint16_t keys) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    const EStandingsLayout layout;
    int32_t pointerX = -1;
    int32_t pointerY = -1;
    uint32_t position = 0;
    CStandingsRowData record;
    CPxlSurface line;
    CPxlSurface lineMask;
    CPxlSurface lineLit;
    CPxlSurface lineLitMask;
    CPxlSurface trendIcon;
    CPxlSurface trendMask;
    uint8_t ownTeam = 0;
    CLeagueTablesView* listener = nullptr;
    // The caller's rectangle in row coordinates: a pixel in from every edge.
    CRectangulo clientRect;

private:
    bool CreateWith(CPxlWindow* parent, CRectangulo& rect, uint32_t place, uint8_t own, int32_t kind, bool italian);
    bool Highlighted() const { return State(kOver) != 0; }
    uint16_t Figure(int kind) const;
};

// A filled box with a one-pixel outline, in the window's colours.
class CFramedPanel : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};
