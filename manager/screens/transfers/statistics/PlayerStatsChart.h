#pragma once
#include <cstdint>

#include "manager/app/frame/ListRowButton.h"
#include "manager/database/PlayerMatchSummary.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CPlayer;
class CPlayerStatsTable;

inline constexpr int kStatsSeries = 17;
inline constexpr int kChosenSeries = 4;

// One series the chart can draw over its columns.
struct CStatsSeries {
    const char* name;
    int32_t matchScale, seasonScale; // 0: the largest value of the series
    bool inverted;
};
extern const CStatsSeries kStatsSeriesTable[kStatsSeries];

// The values of series `id` over the items: match entries (per match, running
// sums where the series counts) or season lines (each line's own).
void SeriesValues(int id, const CLista<const CPlayerMatchSummary*>& matches, CLista<int32_t>& out);
void SeriesValues(int id, const CLista<CPlayerStatLine*>& lines, CLista<int32_t>& out);
// The height of a value on the plot, for a scale (0 or less: the bottom).
int SeriesHeight(int32_t value, int32_t scale, bool inverted);

// A player's statistics as stacked appearance columns, one per item, with four
// chosen series drawn as lines over them. Items are per match or per season
// as the owner's table says; the competition filter is the chart's own.
class CPlayerStatsChart : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kFirstSeriesId = 251;
    static constexpr int kPlotWidth = 302, kPlotHeight = 171;

    // The table whose row mode the chart follows.
    explicit CPlayerStatsChart(const CPlayerStatsTable& modeSource) : table(modeSource) {}
    ~CPlayerStatsChart() override;

    using CPxlDialog::Create;
    virtual bool Create(CPxlWindow* parent, int x, int y, CPlayer* shown, uint32_t filter, uint8_t page);
    void Refresh();
    int OnSeriesChosen(CPxlWindow& sender);
    void PaintWindow(CPxlDrawContext& ctx) override;

    const CPlayerStatsTable& table;
    CPxlSurface legend, grid, plot;
    CPxlSurface arrowOn, arrowOff, arrowMask;
    CPlayer* player = nullptr;
    uint8_t series[kChosenSeries] = {0, 1, 8, 9};
    CListRowButton selectors[kChosenSeries];
    CPxlStaticControl labels[2 * kChosenSeries];
    CLista<int32_t> values;
    int32_t scale = 0;
    uint8_t inverted = 0;
    uint32_t competitionFilter = 0;
    uint8_t onPage = 0;

private:
    void DrawColumn(int i, const CPlayerStatLine& running, int unit);
    // The values of chosen series k as its line; a fixed scale of 0 takes the largest value.
    void DrawSeries(int k, int32_t fixedScale);
    void ShowSeriesNames();
};
