/*
 * Builds the strip above a list of cup ties: a masked bar picture, a title and three column
 * captions whose words and places come from a table indexed by format. CreateRoundHeader makes its
 * own window first, then loads the pictures, sets the font and creates the labels as children of
 * that window. A refused label stops those after it, but the header still counts as made.
 */
#include "manager/screens/competitions/widgets/RoundResultsHeader.h"

#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr const char* kRoundResultsHeaderBar = "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\barra_partidos_r1.bmp";
constexpr const char* kRoundResultsHeaderBarMask = "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\barra_partidos_r1_alpha.bmp";

struct HeaderColumn {
    const char* text;
    int x;
};

// Per format: the title's x and width, then the three columns.
struct HeaderFormat {
    int titleX, titleWidth;
    HeaderColumn columns[3];
};

// Indexed directly by the format number, so the order of the rows matters. Label widths don't vary
// by format for the columns, only for the title.
constexpr HeaderFormat kHeaderFormats[CCupRoundLabels::kFormats] = {
    {0, 262, {{"1ST LEG", 255}, {"2ND LEG", 324}, {"AGGR.", 388}}},
    {0, 250, {{"RES", 285}, {"REPLAY", 329}, {"AGGR.", 388}}},
    {0, 270, {{"RES.", 253}, {"REPLAY", 319}, {"AGGR.", 384}}},
    {15, 262, {{"1ST LEG", 285}, {"2ND LEG", 332}, {"AGGR.", 388}}},
    {0, 250, {{"RES", 255}, {"REPLAY", 321}, {"AGGR.", 391}}},
    {0, 262, {{"1ST LEG", 255}, {"2ND LEG", 318}, {"AGGR.", 388}}},
    {0, 270, {{"RES.", 290}, {"REPLAY", 331}, {"AGGR.", 392}}},
};
constexpr int kColumnWidths[3] = {55, 55, 57};
constexpr int kLabelTop = 2;
constexpr int kLabelHeight = 12;
// The literal " matches", upper-cased: the tie count is not part of it.
constexpr const char* kTitle = " MATCHES";
const CColor kRoundResultsHeaderCaptionColour(200, 220, 240);

} // namespace

bool CCupRoundLabels::CreateRoundHeader(CPxlWindow* parent, const CRectangulo& rect, int32_t format)
{
    if (!Create(parent, rect, "", kWsTransparent, 0, CColor(kUnsetColour), CColor(kUnsetColour)))
        return false;
    bar.Create(kRoundResultsHeaderBar, 0, kUnsetColour, PxlGetDepth());
    barMask.CreateAlpha(kRoundResultsHeaderBarMask, 0, kUnsetColour);
    SetImage(bar, barMask, 0, 0, 50, 0);
    // Before the labels: each takes its parent's font when it is made.
    SetFont("Helcb11");
    if (format >= 0 && format < kFormats) {
        const HeaderFormat& f = kHeaderFormats[format];
        // Turns x and width into left and right edges: format 3's title, 15 and 262, runs from 15
        // to 277, and from 2 to 14 down.
        auto place = [](int x, int width) { return CRectangulo(x, kLabelTop, x + width, kLabelTop + kLabelHeight); };
        bool all = title.Create(this, place(f.titleX, f.titleWidth), kTitle, kWsTransparent, 0, kRoundResultsHeaderCaptionColour,
                                CColor(kUnsetColour)) != 0;
        for (int i = 0; all && i < 3; ++i)
            all = columns[i].Create(this, place(f.columns[i].x, kColumnWidths[i]), f.columns[i].text, kWsTransparent,
                                    0, kRoundResultsHeaderCaptionColour, CColor(kUnsetColour)) != 0;
        // Margins are touched only once the title and the three columns all exist.
        if (all)
            for (CPxlStaticControl& column : columns)
                column.SetMargin(0);
    }
    Invalidate(false);
    return true;
}
