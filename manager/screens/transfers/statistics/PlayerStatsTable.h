#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "manager/database/PlayerMatchSummary.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CPlayer;

// A player's statistics from the store as a table: one row per match of his
// open spell or one per closed season line, with a column header and a totals
// row. The row type 3 x perSeason + tableKind (0-5) chooses the columns.

// The kind of a cell: what it shows of a match, a line or the totals.
enum class EStatsCell : uint8_t {
    Number,
    Goals,
    Possession,
    Shots,
    Passes,
    Tackles,
    Saves,
    YellowCards,
    RedCards,
    SendingsOff,
    Injuries,
    Club,
    Division,
    Played,
    Minutes,
    Morale,
    ManOfMatch,
    HomeWin,    // the result of a match
    AwayWin,    // "--" in a match row
    HomeDefeat, // "--" in a match row
    AwayDefeat, // "--" in a match row
    LeaguePosition,
    Trophies,
    GoalsHome,
    GoalsAway,
    Period0,
    Period6 = Period0 + 6,
};

// A range of x, left to right.
struct CStatsSpan {
    int16_t left = 0, right = 0;
    bool Empty() const { return left == right; }
};

// One column of a table kind; index 0 of each pair is the per-match mode,
// 1 the per-season mode. An empty totals span leaves the totals row blank.
struct CStatsColumn {
    EStatsCell cell;
    const char* title[2];
    const char* hint[2];
    CStatsSpan header[2];
    CStatsSpan row[2];
    CStatsSpan totals[2];
};

inline constexpr int kStatsTableKinds = 3;
inline constexpr int kMaxStatsColumns = 13;

// The columns of a table kind (0 general, 1 matches, 2 goals); `count` gets
// their number.
const CStatsColumn* StatsColumns(int tableKind, int& count);

// The text of a cell: of a match row (match set, its number given), of a
// season line's row, or of the totals row (line set, totals true). Empty where
// the row shows nothing.
void StatsCellText(const CStatsColumn& column, const CPlayerMatchSummary* match, const CPlayerStatLine* line,
                   int number, bool totals, char* out, int size);

// One visible row; at most one of line and match is bound.
class CPlayerStatsRow : public CPxlControl {
public:
    using CPxlControl::Create;
    bool Create(CPxlWindow* parent, const CRectangulo& rect, uint32_t index, uint8_t tableKind, uint8_t perSeason);
    void PaintWindow(CPxlDrawContext& ctx) override;
    void SetLine(const CPlayerStatLine* l)
    {
        line = l;
        match = nullptr;
    }
    void SetMatch(const CPlayerMatchSummary* m)
    {
        match = m;
        line = nullptr;
    }

    const CPlayerStatLine* line = nullptr;
    const CPlayerMatchSummary* match = nullptr;
    CPxlSurface* picture = nullptr; // the table's; none in the full layout
    CPxlSurface* mask = nullptr;
    uint8_t rowType = 0;
    // The number the MATCH column shows for a match row.
    int number = 0;
};

// The column titles over the bar picture of the kind.
class CPlayerStatsHeader : public CPxlControl {
public:
    using CPxlControl::Create;
    bool Create(CPxlWindow* parent, int x, int y, uint8_t rowType);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface bar, barMask;
    CPxlStaticControl labels[kMaxStatsColumns];
};

// The sums of every item shown.
class CPlayerStatsTotals : public CPxlControl {
public:
    ~CPlayerStatsTotals() override;
    using CPxlControl::Create;
    bool Create(CPxlWindow* parent, int x, int y);
    void PaintWindow(CPxlDrawContext& ctx) override;
    void AddLine(const CPlayerStatLine* l) { line->Add(*l); }
    void AddMatch(const CPlayerMatchSummary* m) { line->AddMatch(*m); }

    CPlayerStatLine* line = nullptr; // owned
    CPxlSurface* picture = nullptr;  // the table's total bar of the kind
    CPxlSurface* mask = nullptr;
    uint8_t rowType = 0;
};

class CPlayerStatsTable : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScrollBarId = 1550;
    static constexpr uint32_t kCompactRows = 7;
    static constexpr uint32_t kFullRows = 10;

    ~CPlayerStatsTable() override;

    using CPxlDialog::Create;
    bool Create(CPxlWindow* parent, int x, int y, CPlayer* shown, uint8_t compact);
    void PaintWindow(CPxlDrawContext&) override {}
    void Refresh();
    void Clear();
    void ShowFrom(int32_t first);
    int OnScroll(CPxlWindow& sender);

    uint8_t RowType() const { return static_cast<uint8_t>(3 * perSeason + tableKind); }

    CLista<const CPlayerMatchSummary*> matches;
    CLista<const CPlayerStatLine*> lines;
    CScrollBar scrollBar;
    CPlayer* player = nullptr;
    CPlayerStatsHeader header;
    CPlayerStatsTotals totals;
    CPlayerStatsRow* rows = nullptr; // rowCount of them, from the first Create on
    CPxlSurface totalBars[kStatsTableKinds], totalBarMask;
    CPxlSurface topBars[3], downBars[3], middleBars[3], topMask, downMask;
    int32_t itemCount = 0;
    uint32_t rowCount = 0;
    uint8_t chartShown = 0;
    uint8_t perSeason = 0;
    uint8_t competitionFilter = 0;
    uint8_t tableKind = 0;
    uint8_t compactLayout = 0;
    int32_t firstShown = 0;

private:
    void LoadItems();
};

// The items of the per-match mode for a competition filter (0 all, 1 the
// matches without the league flag, 2 those with it), in the store's order.
void FilterMatches(const CPlayer& player, uint8_t filter, CLista<const CPlayerMatchSummary*>& out);
// The season lines of the filter: 0 all competitions, 1 cups, 2 league; null
// when the store has none.
const CLista<CPlayerStatLine*>* FilterLines(const CPlayer& player, uint8_t filter);
