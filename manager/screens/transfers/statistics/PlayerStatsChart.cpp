/*
 * Draws a player's appearances as stacked columns, with four chosen statistics as lines over them,
 * into an off-screen plot that painting then copies. Refresh does the drawing: it lays the empty
 * grid over the old plot, collects matches or season lines by the table's period switch and the
 * chart's own filter, and draws the columns before the lines. A click in a selector swaps one
 * series and runs Refresh again. The series numbers tie the parts together: they index the names
 * and scales, select the values and, added to the first id, identify the popup items.
 */
#include "manager/screens/transfers/statistics/PlayerStatsChart.h"

#include <cstdio>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/Player.h"
#include "manager/screens/transfers/statistics/PlayerStatsTable.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// Pixels between the lowest and the highest point of a line; DrawSeries adds its own offset to
// place it on the plot.
constexpr int kPlotTop = 145;
constexpr int kPageWidth = 536, kPageHeight = 200, kScreenWidth = 287, kScreenHeight = 329;
// Where the screen's plot is cut from its background.
constexpr CPunto kScreenGridAt(293, 157);
constexpr CPunto kLegendAt(361, 31);

// Appearances, as substitute, banned, injured.
constexpr CColor kBarColours[4] = {CColor(0, 0, 0), CColor(0, 51, 51), CColor(0, 102, 51), CColor(0, 204, 102)};
constexpr CColor kSeriesColours[kChosenSeries] = {CColor(255, 255, 255), CColor(255, 255, 0), CColor(0, 255, 255),
                                                  CColor(255, 102, 0)};
constexpr const char* kBarNames[4] = {"Matches played", "Matches as substit.", "Matches banned", "Injured"};

// Placement of the selectors and labels in either layout.
struct ChartLayout {
    CPunto selector;  // selector 0's arrow button
    CRectangulo item; // selector 0's item area
    int labelWidth, labelHeight;
    CPunto firstLabel; // "Matches played"; the others 18 below each other
};
// Labels and selectors share the step of 18, which puts label 4, the first series name, beside
// selector 0: 31 + 4 * 18 = 103 against 102 here, and 191 + 72 = 263 against 263 on the screen.
constexpr ChartLayout kPageLayout = {{502, 102}, {382, 90, 522, 102}, 132, 15, {372, 31}};
constexpr ChartLayout kScreenLayout = {{221, 263}, {79, 246, 199, 260}, 140, 14, {86, 191}};
constexpr int kPlayerStatsChartRowStep = 18;

// The order must match kStatsSeriesTable, which these numbers index. The item ranges 2-7 and 10-16
// in Create depend on it as well.
enum : int {
    kPlayed, kPlayerStatsChartMinutes, kMorale, kManOfMatch, kLeaguePosition, kTrophies, kPlayerStatsChartGoals, kPlayerStatsChartPossession, kPlayerStatsChartSaves,
    kYellowCards, kRedCards, kSendingsOff, kGoalsHome, kGoalsAway, kShots, kPasses, kTackles,
};

// A series of a line: the running line of the matches so far, or a season.
int32_t LineValue(int id, const CPlayerStatLine& l)
{
    switch (id) {
    case kPlayed: return l.matches;
    case kPlayerStatsChartMinutes: return l.minutes;
    case kMorale: return l.morale;
    case kManOfMatch: return l.manOfMatch;
    case kLeaguePosition: return l.leaguePosition;
    case kTrophies: return l.titles;
    case kPlayerStatsChartGoals: return l.goals;
    case kPlayerStatsChartPossession: return l.actions;
    case kPlayerStatsChartSaves: return l.counters[6];
    case kYellowCards: return l.yellowCards;
    case kRedCards: return l.straightReds;
    case kSendingsOff: return l.sendingsOff;
    case kGoalsHome: return l.goalsHome;
    case kGoalsAway: return l.goalsAway;
    // Shots, passes and tackles are stored as pairs; the chart takes the first of each pair, the
    // successful ones.
    case kShots: return l.counters[0];
    case kPasses: return l.counters[2];
    case kTackles: return l.counters[4];
    default: return 0;
    }
}

} // namespace

// Morale has a fixed scale of 100. League position runs to 24 per match and 30 per season,
// inverted so that a small number lies high.
const CStatsSeries kStatsSeriesTable[kStatsSeries] = {
    {"Matches played", 0, 0, false},
    {"Minutes played", 0, 0, false},
    {"Morale", 100, 100, false},
    {"Man of the match", 0, 0, false},
    {"League position", 24, 30, true},
    {"Trophy won", 0, 0, false},
    {"Total Goals", 0, 0, false},
    {"Percentage of possession", 0, 0, false},
    {"Saves", 0, 0, false},
    {"Yellow cards", 0, 0, false},
    {"Red cards", 0, 0, false},
    {"Sendings off", 0, 0, false},
    {"Goals at home", 0, 0, false},
    {"Goals away", 0, 0, false},
    {"Shots", 0, 0, false},
    {"Passes", 0, 0, false},
    {"Tackles", 0, 0, false},
};

void SeriesValues(int id, const CLista<const CPlayerMatchSummary*>& matches, CLista<int32_t>& out)
{
    out.RemoveAll();
    CPlayerStatLine running;
    for (int i = 0; i < matches.count; ++i) {
        const CPlayerMatchSummary& m = *matches.items[i];
        // Added before the skip below, so the running line covers each match. The home and away
        // series give values just for matches at that ground: home, away, home yields two values
        // for goals at home.
        running.AddMatch(m);
        if ((id == kGoalsHome && !m.IsHome()) || (id == kGoalsAway && m.IsHome()))
            continue;
        // Morale and standing are the match's own figures; the other series read the running line,
        // so their counts build up from match to match.
        out.Add(id == kMorale ? m.morale : id == kLeaguePosition ? m.leagueStanding : LineValue(id, running));
    }
}

void SeriesValues(int id, const CLista<CPlayerStatLine*>& lines, CLista<int32_t>& out)
{
    // Nothing is summed here: each season line gives its own value, so out ends up as long as
    // lines.
    out.RemoveAll();
    for (int i = 0; i < lines.count; ++i)
        out.Add(LineValue(id, *lines.items[i]));
}

int SeriesHeight(int32_t value, int32_t scale, bool inverted)
{
    // Prevents a division by zero when all the values of a series without a fixed scale are 0;
    // such a line runs along the bottom.
    if (scale <= 0)
        return inverted ? 0 : kPlotTop;
    // Value 50 on a scale of 100 gives 50 * 145 / 100 = 72 and so a y of 73; standing 12 of 24,
    // inverted, gives 72 down from the top. The 64-bit product keeps values above about 14.8
    // million from overflowing.
    const int part = static_cast<int>(static_cast<int64_t>(value) * kPlotTop / scale);
    return inverted ? part : kPlotTop - part;
}

// ---- the chart ---------------------------------------------------------------------------

const PXLW_MSGENTRY CPlayerStatsChart::pxlwMsgEntry[] = {
    {kNcClick, kFirstSeriesId, kFirstSeriesId + kStatsSeries, PxlwOn(&CPlayerStatsChart::OnSeriesChosen)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CPlayerStatsChart::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CPlayerStatsChart::pxlwMsgEntry};

CPlayerStatsChart::~CPlayerStatsChart() { values.RemoveAll(); }

bool CPlayerStatsChart::Create(CPxlWindow* parent, int x, int y, CPlayer* shown, uint32_t filter, uint8_t page)
{
    onPage = page;
    competitionFilter = filter;
    const int w = page ? kPageWidth : kScreenWidth, h = page ? kPageHeight : kScreenHeight;
    if (!CPxlDialog::Create(parent, CRectangulo(x, y, x + w, y + h), "", 0x800, 0, CColor(kNoColour),
                            CColor(kNoColour)))
        return false;
    player = shown;
    // Create runs again for another player or view, so the surfaces of the last run are dropped
    // first.
    grid.Destroy();
    legend.Destroy();
    if (page) {
        LoadPicture(grid, "Graficos\\FICHAJ\\Cuadricula.bmp");
        LoadPicture(legend, "Graficos\\FICHAJ\\leyenda.bmp");
    } else if (grid.Create(kPlotWidth, kPlotHeight, PxlGetDepth(), 0, kNoColorKey)) {
        // The screen layout has no grid picture: its empty plot is cut from the parent's
        // background, which must hold the graph picture by now. Under another type of parent
        // nothing is drawn into the grid.
        if (auto* screen = dynamic_cast<CManagerScreen*>(parent); screen && screen->background.Created())
            grid.DrawBitmap(CRectangulo(0, 0, kPlotWidth, kPlotHeight), screen->background, kScreenGridAt);
    }
    plot.Destroy();
    // The plot is a second surface made from the grid. Columns and lines go to the plot alone, so
    // the grid stays empty and can wipe it.
    if (grid.Created())
        plot.Create(grid, true);
    LoadPicture(arrowOn, "Graficos\\botones\\General\\bot14_on.bmp");
    LoadPicture(arrowOff, "Graficos\\botones\\General\\bot14_off.bmp");
    LoadMask(arrowMask, "Graficos\\botones\\General\\bot14_alpha.bmp");
    // None of these four is among the popup items added below, so at the start no item repeats a
    // series already drawn.
    series[0] = 0, series[1] = 1, series[2] = 8, series[3] = 9;
    SetFont("helncb12");

    const ChartLayout& l = page ? kPageLayout : kScreenLayout;
    for (int k = 0; k < kChosenSeries; ++k) {
        const int dy = kPlayerStatsChartRowStep * k;
        CListRowButton& selector = selectors[k];
        selector.CreatePopup(this,
                             CRectangulo(l.selector.x, l.selector.y + dy, l.selector.x + arrowOn.Width(),
                                         l.selector.y + dy + arrowOn.Height()),
                             "", CRectangulo(l.item.left, l.item.top + dy, l.item.right, l.item.bottom + dy));
        selector.SetImage(arrowOff, arrowMask, 0, 0, 0, 0);
        selector.SetImage(arrowOn, arrowMask, 2, 0, 0, 0);
        // The first two choose among series 2-7, the last two among 10-16.
        const int from = k < 2 ? 2 : 10, to = k < 2 ? 7 : 16;
        for (int s = from; s <= to; ++s)
            selector.AddItem(kFirstSeriesId + static_cast<uint32_t>(s), kStatsSeriesTable[s].name, 0, 0);
    }
    // The first four labels name the bars for good; the last four stay empty until ShowSeriesNames
    // fills them, which is why it is called after this loop.
    for (int i = 0; i < 2 * kChosenSeries; ++i) {
        const int top = l.firstLabel.y + kPlayerStatsChartRowStep * i;
        labels[i].Create(this, CRectangulo(l.firstLabel.x, top, l.firstLabel.x + l.labelWidth, top + l.labelHeight),
                         i < 4 ? kBarNames[i] : "", 0x820, 0, CColor(kNoColour), CColor(kNoColour));
    }
    ShowSeriesNames();
    Refresh();
    return true;
}

void CPlayerStatsChart::ShowSeriesNames()
{
    for (int k = 0; k < kChosenSeries; ++k)
        if (labels[4 + k].Created())
            labels[4 + k].SetText(kStatsSeriesTable[series[k]].name, true);
}

void CPlayerStatsChart::Refresh()
{
    // Wipes the previous drawing before the player is tested, so one without statistics leaves an
    // empty grid.
    if (plot.Created() && grid.Created())
        plot.DrawBitmap(CRectangulo(0, 0, grid.Width(), grid.Height()), grid, CPunto(0, 0));
    if (!player || !player->HasMatchStats())
        return;
    CPlayerStatLine running;
    if (!table.perSeason) {
        CLista<const CPlayerMatchSummary*> items;
        FilterMatches(*player, static_cast<uint8_t>(competitionFilter), items);
        const int n = items.count;
        // Pixels per appearance, fewer as the history grows: 20 matches take 5 each, 40 take 2 and
        // 60 take 1. With 40 matches the topmost block lies 39 * 2 = 78 above the lowest.
        const int unit = n >= 51 ? 1 : n >= 26 ? 2 : 5;
        for (int i = 0; i < n; ++i)
            DrawColumn(i, running.AddMatch(*items.items[i]), unit);
        for (int k = 0; n > 0 && k < kChosenSeries; ++k) {
            // The member list is reused by the four series, emptied and refilled right before
            // DrawSeries reads it.
            SeriesValues(series[k], items, values);
            DrawSeries(k, kStatsSeriesTable[series[k]].matchScale);
        }
        return;
    }
    const CLista<CPlayerStatLine*>* lines = FilterLines(*player, static_cast<uint8_t>(competitionFilter));
    // There may be no list at all, and an empty one must stop here too, since its last line is
    // read next.
    if (!lines || lines->count == 0)
        return;
    const CPlayerStatLine& last = *lines->items[lines->count - 1];
    const int s = last.matches + last.substituteMatches + last.statusMatches + last.injuredMatches;
    const int unit = s > 50 ? 1 : s >= 26 ? 2 : 5;
    for (int i = 0; i < lines->count; ++i)
        DrawColumn(i, running.Add(*lines->items[i]), unit);
    for (int k = 0; k < kChosenSeries; ++k) {
        SeriesValues(series[k], *lines, values);
        DrawSeries(k, kStatsSeriesTable[series[k]].seasonScale);
    }
}

void CPlayerStatsChart::DrawColumn(int i, const CPlayerStatLine& running, int unit)
{
    // Blocks pile up as played, substitute, banned, injured. With a = 2, b = 1, c = 0 and d = 1,
    // blocks 0 and 1 are kind 0, block 2 is kind 1 and block 3 is kind 3.
    const int a = running.matches, b = running.substituteMatches, c = running.statusMatches,
              d = running.injuredMatches;
    const int x = 8 + 5 * i;
    for (int j = 0; j < a + b + c + d; ++j) {
        const int kind = j < a ? 0 : j < a + b ? 1 : j < a + b + c ? 2 : 3;
        // Blocks are 4 high: a unit of 5 leaves a free pixel between them, while at 2 or 1 each
        // block covers the upper part of the one below.
        plot.FillRect(CRectangulo(x, 151 - j * unit, x + 4, 155 - j * unit), kBarColours[kind]);
    }
}

void CPlayerStatsChart::DrawSeries(int k, int32_t fixedScale)
{
    // Without a scale of its own a series reaches the top with its largest value.
    scale = fixedScale;
    // Values 3, 9 and 6 give a scale of 9. An empty list leaves 0.
    for (int i = 0; fixedScale == 0 && i < values.count; ++i)
        scale = i == 0 || values.items[i] > scale ? values.items[i] : scale;
    inverted = kStatsSeriesTable[series[k]].inverted;
    // Segments join neighbours, so a single value draws no line. Point i lies at 10 + 5 * i, the
    // middle of column i, and adding k sets lines of equal height a pixel apart.
    for (int i = 0; i + 1 < values.count; ++i) {
        const int y1 = SeriesHeight(values.items[i], scale, inverted) + k + 7;
        const int y2 = SeriesHeight(values.items[i + 1], scale, inverted) + k + 7;
        DrawLine(plot, static_cast<float>(10 + 5 * i), static_cast<float>(y1), static_cast<float>(15 + 5 * i),
                 static_cast<float>(y2), kSeriesColours[k].Value(), 2);
    }
}

int CPlayerStatsChart::OnSeriesChosen(CPxlWindow& sender)
{
    const uint32_t id = sender.CtlId();
    // An id below the first wraps around in the unsigned subtraction and turns negative here, so
    // the range check rejects it.
    const int chosen = static_cast<int>(id - kFirstSeriesId);
    if (chosen < 0 || chosen >= kStatsSeries)
        return 1;
    // The open popup tells which selector the click belongs to, so it must be looked up before the
    // popups are closed.
    int owner = -1;
    for (int k = 0; k < kChosenSeries; ++k)
        if (selectors[k].IsOpen())
            owner = k;
    // The popup closes first: the item clicked goes with it.
    for (CListRowButton& selector : selectors)
        selector.ClosePopup();
    // The chosen item leaves the lists and the series it replaces returns to its owner's list
    // alone, so no two lines show the same series. Picking series 6 in selector 0 at the start
    // takes id 257 from selectors 0 and 1 and gives selector 0 id 251, matches played.
    for (CListRowButton& selector : selectors)
        selector.RemoveItem(id);
    if (owner >= 0) {
        const int old = series[owner];
        selectors[owner].AddItem(kFirstSeriesId + static_cast<uint32_t>(old), kStatsSeriesTable[old].name, 0, 0);
        series[owner] = static_cast<uint8_t>(chosen);
    }
    ShowSeriesNames();
    Refresh();
    Invalidate(false);
    return 1;
}

void CPlayerStatsChart::PaintWindow(CPxlDrawContext& ctx)
{
    // Painting computes nothing: a change shows once Refresh has redrawn the plot and the window
    // is invalidated.
    if (plot.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, plot.Width(), plot.Height()), plot, CPunto(0, 0));
    if (onPage && legend.Created())
        ctx.DrawBitmap(CRectangulo(kLegendAt.x, kLegendAt.y, kLegendAt.x + legend.Width(),
                                   kLegendAt.y + legend.Height()),
                       legend, CPunto(0, 0));
}
