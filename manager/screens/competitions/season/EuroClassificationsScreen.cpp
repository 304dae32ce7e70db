/*
 * Shows the top of several national league tables side by side, read once and painted from the
 * stored copy. For each entry of kPanels, Setup finds a league of that country and saves its final
 * order and points under the same index in orders and points. PanelTexts turns one index into
 * placed texts, and PaintWindow draws them below the panel's title. A country without a usable
 * league keeps empty lists, and its panel is left out.
 */
#include "manager/screens/competitions/season/EuroClassificationsScreen.h"

#include <cstdio>
#include <cstring>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/AwardTitleWindow.h"
#include "manager/screens/competitions/season/SeasonScreenRun.h"
#include "manager/screens/OverlayTitle.h"
#include "platform/Text.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// x and y place the first row of the table, not the panel's corner: the title is drawn 22 pixels
// above y and 20 to the right of x.
struct ClassificationPanel {
    uint16_t country;
    int x, y;
    const char* title;
};
constexpr ClassificationPanel kPanels[CAwardDialog::kCountries] = {
    {36, 106, 135, "CALCIO"},         {2, 106, 406, "BUNDESLIGA"},     {22, 267, 269, "SPANISH LEAGUE"},
    {30, 427, 135, "PREMIER LEAGUE"}, {24, 427, 406, "FRENCH LEAGUE"},
};
const CColor kChampion(31, 87, 149);
const CColor kOthers(73, 69, 48);
constexpr int kEuroClassificationsScreenRowStep = 16, kEuroClassificationsScreenRowHeight = 15;
constexpr int kTitleWidth = 153, kTitleHeight = 24;

} // namespace

CAwardDialog::~CAwardDialog()
{
    // The items of both members are lists themselves, so they are released through
    // FreeListOfLists.
    FreeListOfLists(orders);
    FreeListOfLists(points);
}

// k is not checked here or in PanelTitle, so callers must keep it from 0 to kCountries - 1;
// PanelTexts does check it.
CPunto CAwardDialog::PanelOrigin(int k) { return CPunto(kPanels[k].x, kPanels[k].y); }
const char* CAwardDialog::PanelTitle(int k) { return kPanels[k].title; }

bool CAwardDialog::Setup(CManagerMainWindow* main, CTeam*, uint32_t)
{
    if (!CreateFrame(main, kScreenId, nullptr))
        return false;
    SetTitle("EURO CLASSIFICATIONS");
    helpPage = "ayuda\\clasificacion_global.htm";
    // Both lists get their full size before the loop, which writes to items[k] directly and may
    // skip a country.
    orders.SetSize(kCountries);
    points.SetSize(kCountries);
    background.Create("Graficos\\comps\\clasificacion global\\fondo_clasificacion global.jpg", 0, kNoColorKey,
                      PxlGetDepth());
    for (int k = 0; k < kCountries; ++k) {
        CLista<uint32_t> leagues;
        const CCompetitionTypeRecord pattern = {0xFFFF, 0xFFFF, kPanels[k].country, 1, 0, 0};
        if (gRegistry)
            gRegistry->SelectByType(leagues, &pattern);
        // The first league selected stands for the country. The count is tested first, so without
        // a registry, when the list stays empty, gRegistry is not used.
        CCompetition* league = leagues.count > 0 ? gRegistry->Find(leagues.items[0]) : nullptr;
        if (!league || league->GetMatchdayCount(0) <= 0)
            continue;
        // Matchdays count from 0: a league of 38 is read at 37, the table after its last one.
        const int last = league->GetMatchdayCount(0) - 1;
        league->GetGroupStandingsOrder(0, orders.items[k], last);
        // Six points always; a shorter table has 0 for its missing places.
        CLista<uint32_t>& shown = points.items[k];
        shown.SetSize(kShown);
        // points follows the order list place by place, so entry j belongs to the team at place j
        // and the two must be read with the same index.
        for (int j = 0; j < kShown && j < orders.items[k].count; ++j)
            shown.items[j] = static_cast<uint32_t>(league->GetGroupTeamPointsAt(0, orders.items[k].items[j], last));
    }
    return true;
}

std::vector<CPaintedText> CAwardDialog::PanelTexts(int k) const
{
    std::vector<CPaintedText> texts;
    // A table with fewer than kShown teams gives no texts at all, and PaintWindow then leaves out
    // the panel's title too.
    if (k < 0 || k >= orders.count || k >= points.count || orders.items[k].count < kShown)
        return texts;
    const int x = kPanels[k].x, y = kPanels[k].y;
    for (int j = 0; j < kShown; ++j) {
        const uint16_t team = orders.items[k].items[j];
        // An empty place is skipped but still takes up its row, as top is worked out from j; the
        // teams below keep their position and number.
        if (team == 0)
            continue;
        // In the CALCIO panel, where y is 135, the third team has j = 2, so its row starts at 135
        // + 32 = 167 and its number is 3.
        const int top = y + kEuroClassificationsScreenRowStep * j;
        const CColor colour = j == 0 ? kChampion : kOthers;
        char text[64];
        CPaintedText t;
        // The leader gets no number; the colour and the upper-case name mark that row instead.
        if (j > 0) {
            std::snprintf(text, sizeof text, "%d", j + 1);
            t.Set(text, CRectangulo(x - 4, top, x + 14, top + kEuroClassificationsScreenRowHeight), kWsTransparent, colour);
            texts.push_back(t);
        }
        // The name is copied because CharUpperText works in place and the table's own text must
        // not change. Names longer than 63 characters are cut.
        std::snprintf(text, sizeof text, "%s", gTeamTable.GetTeamName(team));
        if (j == 0)
            plat::CharUpperText(text);
        t.Set(text, CRectangulo(x + 15, top, x + 161, top + kEuroClassificationsScreenRowHeight), kWsTransparent | kAlignLeft, colour);
        texts.push_back(t);
        std::snprintf(text, sizeof text, "%d", static_cast<int>(points.items[k].items[j]));
        t.Set(text, CRectangulo(x + 158, top, x + 188, top + kEuroClassificationsScreenRowHeight), kWsTransparent, colour);
        texts.push_back(t);
    }
    return texts;
}

void CAwardDialog::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    // The option is looked at here and not in Setup, so with the leagues simplified the screen
    // opens and its first paint ends it with the CONTINUE code, before any panel is drawn.
    if (!optFullLeagues) {
        EndModal(kContinueId);
        return;
    }
    for (int k = 0; k < kCountries; ++k) {
        const std::vector<CPaintedText> texts = PanelTexts(k);
        if (texts.empty())
            continue;
        const int x = kPanels[k].x, y = kPanels[k].y;
        SetFont("helcb11");
        char title[64];
        std::snprintf(title, sizeof title, "%s", kPanels[k].title);
        plat::CharUpperText(title);
        OverlayTitle(ctx, "helcb11", title, CPunto(x + 20, y - 22), kTitleWidth, kTitleHeight, 0);
        // Set after the title has been drawn in helcb11, so that the rows come out in their own
        // font.
        ctx.SetFont("helncb12");
        DrawTexts(ctx, texts);
    }
}
