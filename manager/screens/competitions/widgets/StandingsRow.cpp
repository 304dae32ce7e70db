/*
 * Draws one line of a league table and lets its six figures answer the pointer. Create or
 * CreateAlt loads the line pictures, SetRow fills in the record, and PaintWindow writes the texts
 * that RowTexts works out from the record and the layout. The figures share one numbering, 0 to 5,
 * across Figure, FigureAt, the layout table and the listener. The mouse handlers pass the
 * pointer's place to painting through pointerX and pointerY, which are -1 at other times.
 */
#include "manager/screens/competitions/widgets/StandingsRow.h"

#include <cstdio>

#include "manager/database/Team.h"
#include "manager/screens/competitions/widgets/LeagueViews.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

struct Span {
    int from, to; // right end excluded
};

// Per layout (English, standard, Italian): where each figure answers the
// pointer, and where each text is written.
struct RowLayout {
    Span figures[CStandingsRow::kFigures];
    Span position, name, points;
    Span figureTexts[CStandingsRow::kFigures];
    Span average; // empty: not shown
};

// Row order must follow the layout enum, whose value is the index. The first layout writes the
// points at the right, at 279, after the figures; the other two write them before the figures, so
// their figure columns start further right.
constexpr RowLayout kStandingsRowLayouts[] = {
    {{{150, 173}, {173, 195}, {195, 216}, {216, 238}, {238, 260}, {260, 282}},
     {8, 24}, {50, 144}, {279, 301},
     {{150, 166}, {173, 189}, {195, 211}, {216, 232}, {233, 259}, {255, 281}},
     {0, 0}},
    {{{173, 195}, {195, 216}, {216, 238}, {238, 260}, {260, 282}, {282, 298}},
     {8, 24}, {50, 144}, {148, 168},
     {{173, 189}, {195, 211}, {216, 232}, {238, 254}, {255, 281}, {277, 303}},
     {0, 0}},
    {{{177, 199}, {199, 222}, {222, 244}, {244, 266}, {266, 288}, {288, 310}},
     {8, 24}, {56, 150}, {152, 172},
     {{177, 193}, {199, 215}, {222, 238}, {244, 260}, {261, 287}, {283, 309}},
     {310, 329}},
};

// Line pictures by kind (middle, top, bottom): folder and part of the name.
struct LineSet {
    const char* folder;
    const char* stem;
};
constexpr LineSet kStandardLines = {"Graficos\\comps\\clasificacion primera division\\", "linea2"};
constexpr LineSet kItalianLines = {"Graficos\\lineas\\", "linea08"};
constexpr const char* kKindParts[3] = {"center", "up", "down"};

constexpr const char* kIconFolder = "Graficos\\comps\\clasificacion primera division\\";
constexpr const char* kTrendIcons[3] = {"ico_sube", "ico_igual", "ico_baja"};

constexpr int kTextTop = 0, kTextBottom = 18;
constexpr uint16_t kIdleOpacity = 192;
const CColor kPositionColour(0, 52, 112);
const CColor kHumanColour(3, 30, 133);
const CColor kPointsColour(110, 0, 0);

const RowLayout& LayoutOf(EStandingsLayout layout) { return kStandingsRowLayouts[static_cast<int>(layout)]; }
CRectangulo TextBox(const Span& s) { return CRectangulo(s.from, kTextTop, s.to, kTextBottom); }

} // namespace

CStandingsRow::~CStandingsRow() = default;

bool CStandingsRow::Create(CPxlWindow* parent, CRectangulo& rect, uint32_t place, uint8_t own, int32_t kind)
{
    return CreateWith(parent, rect, place, own, kind, false);
}

bool CStandingsRow::CreateAlt(CPxlWindow* parent, CRectangulo& rect, uint32_t place, uint8_t own, int32_t kind)
{
    return CreateWith(parent, rect, place, own, kind, true);
}

bool CStandingsRow::CreateWith(CPxlWindow* parent, CRectangulo& rect, uint32_t place, uint8_t own, int32_t kind,
                               bool italian)
{
    // Kept because the next line changes rect, which is the caller's own rectangle and comes back
    // altered.
    const CRectangulo asGiven = rect;
    rect = rect + 1;
    if (!CPxlControl::Create(parent, rect, "", kWsTransparent, 0, CColor(kUnsetColour), CColor(kUnsetColour)))
        return false;
    const LineSet& set = italian ? kItalianLines : kStandardLines;
    // Any kind other than 1 or 2 takes the middle picture. Kind 1 in the Italian set gives
    // "linea08_up_off.bmp" for the idle line.
    const char* part = kKindParts[kind == 1 ? 1 : kind == 2 ? 2 : 0];
    char path[160];
    std::snprintf(path, sizeof path, "%s%s_%s_off.bmp", set.folder, set.stem, part);
    line.Create(path, 0, kUnsetColour, PxlGetDepth());
    std::snprintf(path, sizeof path, "%s%s_%s_on.bmp", set.folder, set.stem, part);
    lineLit.Create(path, 0, kUnsetColour, PxlGetDepth());
    std::snprintf(path, sizeof path, "%s%s_%s_Alpha.bmp", set.folder, set.stem, part);
    lineMask.CreateAlpha(path, 0, kUnsetColour);
    // The path still names the mask just loaded: the idle and lit pictures share one mask file.
    lineLitMask.CreateAlpha(path, 0, kUnsetColour);
    SetImage(line, lineMask, 0, 0, 50, 0);
    SetImage(lineLit, lineLitMask, 1, 0, 50, 0);
    // Expresses the rectangle first given relative to the corner of the changed one.
    clientRect = asGiven - CPunto(rect.left, rect.top);
    position = place;
    ownTeam = own;
    return true;
}

void CStandingsRow::SetRow(const CStandingsRowData& data)
{
    record = data;
    // The trend is an index into three icon names, so a larger value must not reach the lookup.
    if (data.trend <= 2) {
        char path[160];
        std::snprintf(path, sizeof path, "%s%s.bmp", kIconFolder, kTrendIcons[data.trend]);
        trendIcon.Create(path, 0, kUnsetColour, PxlGetDepth());
        std::snprintf(path, sizeof path, "%s%s_alpha.bmp", kIconFolder, kTrendIcons[data.trend]);
        trendMask.CreateAlpha(path, 0, kUnsetColour);
    }
    Invalidate(false);
}

uint16_t CStandingsRow::Figure(int kind) const
{
    // This order gives each kind its meaning and must match the spans in the layouts: played, won,
    // drawn, lost, goals for, goals against. The index isn't checked, so kind must be 0 to 5.
    const uint16_t figures[kFigures] = {record.played, record.won,      record.drawn,
                                        record.lost,   record.goalsFor, record.goalsAgainst};
    return figures[kind];
}

int CStandingsRow::FigureAt(int x, int y) const
{
    // Only a highlighted row answers, and not in its top or bottom two pixels.
    if (!Highlighted() || y < 2 || y >= Height() - 2)
        return -1;
    const RowLayout& l = LayoutOf(layout);
    for (int kind = 0; kind < kFigures; ++kind)
        if (x >= l.figures[kind].from && x < l.figures[kind].to)
            return kind;
    return -1;
}

CStandingsRow::Texts CStandingsRow::RowTexts(int whiteFigure) const
{
    // The slots are fixed: 0 position, 1 name, 2 points, 3 to 8 the figures, 9 the average. A slot
    // that isn't set stays an empty text.
    Texts texts;
    const RowLayout& l = LayoutOf(layout);
    // No alignment flag in the row's style: texts are centred, the name alone left-aligned.
    const uint32_t style = Style();
    char number[16];
    std::snprintf(number, sizeof number, "%u", position);
    texts[0].Set(number, TextBox(l.position), style, kPositionColour);
    // A team the table lacks draws no name.
    const CTeam* team = gTeamTable.FindById(record.team);
    texts[1].Set(team && team->name ? team->name : "", TextBox(l.name), style | 0x20,
                 team && team->IsHumanManaged() ? kHumanColour : kBlack);
    std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(record.points));
    texts[2].Set(number, TextBox(l.points), style, kPointsColour);
    for (int kind = 0; kind < kFigures; ++kind) {
        std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(Figure(kind)));
        // White is tested first, so it also wins over the special colour of goals for, kind 4.
        const CColor colour = kind == whiteFigure ? kWhite : kind == 4 ? kHumanColour : kBlack;
        texts[3 + kind].Set(number, TextBox(l.figureTexts[kind]), style, colour);
    }
    if (l.average.to > l.average.from) {
        // Printed as signed, unlike the other numbers, so a negative average keeps its minus sign.
        std::snprintf(number, sizeof number, "%d", static_cast<int>(record.homeAwayAverage));
        texts[9].Set(number, TextBox(l.average), style, kBlack);
    }
    return texts;
}

void CStandingsRow::PxlEvMouseMove(CPunto point, uint16_t keys)
{
    // The figure under the pointer is white only in the repaint a move makes.
    pointerX = point.x;
    pointerY = point.y;
    CPxlWindow::PxlEvMouseMove(point, keys);
    // The repaint has to happen within this call: the next line clears the pointer, and a later
    // paint would find -1 and draw no white figure.
    Invalidate(true);
    pointerX = pointerY = -1;
}

void CStandingsRow::PxlEvMouseIn(CPunto point, uint16_t keys)
{
    // The control's own handling: the dialog is not told of the pointer.
    pointerX = point.x;
    pointerY = point.y;
    CPxlControl::PxlEvMouseIn(point, keys);
    pointerX = pointerY = -1;
}

void CStandingsRow::PxlEvMouseLDown(CPunto point, uint16_t keys)
{
    // The plain window's press: no capture, no pressed look, no click.
    CPxlWindow::PxlEvMouseLDown(point, keys);
    if (!listener)
        return;
    const int kind = FigureAt(point.x, point.y);
    // Figures of 0 and presses outside the figures open no list.
    if (kind >= 0 && Figure(kind) != 0)
        listener->ShowMatchList(record.team, kind);
}

void CStandingsRow::PaintWindow(CPxlDrawContext& ctx)
{
    // A pointer of -1 means the paint wasn't caused by the mouse, so no figure turns white.
    const int white = pointerX >= 0 ? FigureAt(pointerX, pointerY) : -1;
    SetTranspFactor(kIdleOpacity, 0);
    // The line picture goes first, as the texts and the icon are drawn over it.
    CPxlButtonControl::PaintWindow(ctx);
    ctx.SetFont("helcb11");
    const Texts texts = RowTexts(white);
    // The average is the last slot, so leaving it out is a matter of passing one text fewer.
    const size_t shown = LayoutOf(layout).average.to > 0 ? texts.size() : texts.size() - 1;
    DrawTexts(ctx, std::span<const CPaintedText>(texts.data(), shown));
    if (trendIcon.Created()) {
        const CPunto origin(0, 0);
        // The icon starts at x 25, just after the position's box, which ends at 24.
        ctx.DrawMix(CRectangulo(25, 2, 25 + trendIcon.Width(), 2 + trendIcon.Height()), trendMask, origin, trendIcon,
                    origin);
    }
}

void CFramedPanel::PaintWindow(CPxlDrawContext& ctx)
{
    const CRectangulo client = CliRect();
    // The fill covers the whole client area, edges included, so the frame must come after it.
    ctx.FillRect(client, ColorBG());
    ctx.Frame(client, ColorFG());
}
