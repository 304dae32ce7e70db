/*
 * Draws a titled panel that lists clubs with their managers, one strip per club. CreatePanel takes
 * the list and sizes the window to it; PaintWindow then lays down the header, the strips and the
 * texts that RowTexts composes. Both step through `teams` with the same row constants, which keeps
 * each text on its strip.
 */
#include "manager/screens/competitions/season/AwardLabel.h"

#include <cstring>

#include "manager/database/Team.h"
#include "manager/screens/OverlayTitle.h"
#include "platform/Text.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr const char* kHeader = "Graficos\\lineas\\linea11.bmp";
constexpr const char* kHeaderMask = "Graficos\\lineas\\linea11_alpha.bmp";
constexpr const char* kRow = "Graficos\\lineas\\linea12.bmp";
constexpr const char* kRowMask = "Graficos\\lineas\\linea12_alpha.bmp";
const CColor kComputerClub(31, 87, 149);
const CColor kManager(73, 69, 48);
// A strip of 15 pixels in a step of 16 leaves one pixel between rows.
constexpr int kFirstRow = 17, kRowStep = 16, kRowHeight = 15;

} // namespace

bool CAwardLabel::CreatePanel(CPxlWindow* parent, int x, int y, const char* text, bool leftColumn,
                              CLista<uint32_t> clubs)
{
    teams = clubs;
    flag = 0;
    // An empty list still gets the height of one row. Three clubs give h = 16 * 3 + 19 = 67, so
    // the panel starts 33 pixels above y and is roughly centred on it.
    const int n = teams.count > 1 ? teams.count : 1;
    const int h = kRowStep * n + 19;
    const int left = leftColumn ? x - kAnchorShift : x;
    const int top = y - h / 2;
    return CPxlWindow::Create(parent, CRectangulo(left, top, left + kWidth, top + h + 5), text, kWsTransparent, 0,
                              CColor(kUnsetColour), CColor(kUnsetColour)) != 0;
}

// Gives two texts per club, name then manager. An unknown club gets a blank manager and the
// computer club's colour. Width() is read here, so the window must already exist.
std::vector<CPaintedText> CAwardLabel::RowTexts() const
{
    std::vector<CPaintedText> texts;
    for (int i = 0; i < teams.count; ++i) {
        const int y = kFirstRow + kRowStep * i;
        const CTeam* club = gTeamTable.FindById(teams.items[i]);
        CPaintedText name;
        name.Set(gTeamTable.GetTeamName(teams.items[i]), CRectangulo(27, y, 167, y + 13), kWsTransparent | kAlignLeft,
                 club && club->IsHumanManaged() ? kBlack : kComputerClub);
        texts.push_back(name);
        CPaintedText manager;
        manager.Set(club ? club->GetManagerName() : "", CRectangulo(117, y, Width() - 12, y + 13),
                    kWsTransparent | kAlignRight, kManager);
        texts.push_back(manager);
    }
    return texts;
}

void CAwardLabel::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlSurface header, headerMask;
    header.Create(kHeader, 0, kNoColorKey, PxlGetDepth());
    headerMask.CreateAlpha(kHeaderMask, 0, kNoColorKey);
    const int w = header.Width(), h = header.Height();
    ctx.DrawMix(CRectangulo(0, 0, w, h), headerMask, CPunto(0, 0), header, CPunto(0, 0));

    // Upper-casing works in place, so it is done on a copy, terminator included, and the window's
    // own text stays unchanged.
    std::vector<char> title(GetText(), GetText() + std::strlen(GetText()) + 1);
    plat::CharUpperText(title.data());
    // Skips the title when the header has no size, since its box is taken from that picture.
    if (w > 0 && h > 0)
        OverlayTitle(ctx, "helneb9", title.data(), CPunto(10, 0), w, h - 4, 0);

    CPxlSurface row, rowMask;
    row.Create(kRow, 0, kNoColorKey, PxlGetDepth());
    rowMask.CreateAlpha(kRowMask, 0, kNoColorKey);
    for (int i = 0; i < teams.count; ++i) {
        const int y = kFirstRow + kRowStep * i;
        ctx.DrawMix(CRectangulo(0, y, Width(), y + kRowHeight), rowMask, CPunto(0, 0), row, CPunto(0, 0));
    }
    // The texts come last, or the strips would cover them.
    ctx.SetFont("helcb11");
    DrawTexts(ctx, RowTexts());
}
