/*
 * Turns one league group's table after each played matchday into up to four position lines over a
 * picture suited to the group's size. Setup gathers the table orders once; SetCompareClub then
 * looks a club up in those orders and rebuilds its slot's controls, so the history has to exist
 * before a slot is filled. Painting reads the stored positions and maps them to pixels through
 * PointOf, which the matchday ticks also use, so ticks and lines share their columns.
 */
#include "manager/screens/competitions/graphs/LeagueGraphScreen.h"

#include <algorithm>
#include <string>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/graphs/GraphSlots.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr int kLeagueGraphSlotStep = 149;
constexpr uint32_t kLineColours[CLeagueGraphScreen::kSlots] = {0x000000, 0x00FFFF, 0xFF0000, 0xFFFFFF};
// The matchdays' marks under the plotting area, in the ink of the places the
// graph's picture writes beside it: a tick at each matchday's column, the
// first and every fifth numbered under it.
constexpr const char* kScaleFont = "Helneb9";
const CColor kScaleInk(240, 244, 255);
constexpr int kTickLength = 3;

// Figures after the place are height, width, top and left. The entry with 0 clubs has to stay
// last, because the lookup falls back to the final element.
const LeagueGraphGeometry kGeometries[] = {
    {18, "graficos\\progreso_en_liga\\pro_liga_graf18.bmp", CPunto(72, 163), 290, 410, 216, 109},
    {20, "graficos\\progreso_en_liga\\pro_liga_graf20.bmp", CPunto(45, 150), 320, 456, 203, 83},
    {22, "graficos\\progreso_en_liga\\pro_liga_graf22.bmp", CPunto(25, 130), 350, 506, 183, 62},
    {0, "graficos\\progreso_en_liga\\pro_liga_graf24.bmp", CPunto(2, 127), 385, 480, 179, 38},
};

} // namespace

const LeagueGraphGeometry& LeagueGraphGeometryFor(int clubs)
{
    for (const LeagueGraphGeometry& g : kGeometries)
        if (g.clubs == clubs)
            return g;
    return kGeometries[std::size(kGeometries) - 1];
}

// The control ids are slot number plus one, so ids 1 to 4 reach OnSelect.
const PXLW_MSGENTRY CLeagueGraphScreen::pxlwMsgEntry[] = {
    {kNcClick, 1, kSlots, PxlwOn(&CCompareGraphScreen::OnSelect)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CLeagueGraphScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CLeagueGraphScreen::pxlwMsgEntry};

CManagerScreen* CreateLeagueGraphScreen() { return NewOrThrow<CLeagueGraphScreen>(); }

bool CLeagueGraphScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t param)
{
    uint16_t club = 0;
    if (!SetupGraph(main, screenTeam, param, kScreenId, "LEAGUE\nPROGRESS", "ayuda\\progreso_en_la_liga.htm", club))
        return false;
    LoadSelectorPictures({barOff, barOn, barMask}, "Graficos\\botones\\Barras\\bar00", "_Off.bmp");
    CCompetition* league = FindCompetition(competition);
    if (league && group >= 0) {
        const uint16_t g = static_cast<uint16_t>(group);
        matchdays = league->GetMatchdayCount(g);
        clubs = league->GetGroupTeamCount(g);
        // Stops at the first matchday not completely played, so history has no gaps and its index
        // is the matchday's index.
        for (int m = 0; m < matchdays && league->IsMatchdayPlayed(group, m); ++m) {
            CLista<uint16_t> order;
            league->GetGroupStandingsOrder(g, order, m);
            history.emplace_back(order.items, order.items + order.count);
        }
    }
    // The manager's club goes in first, so the selectors made for slots 1 to 3 already leave it
    // out.
    SetCompareClub(0, club);
    for (int s = 1; s < kSlots; ++s)
        SetCompareClub(s, 0);

    geometry = &LeagueGraphGeometryFor(clubs);
    // Drawn once into the background, under whatever PaintWindow adds. If the picture fails to
    // load, the screen still opens and the lines are still drawn.
    if (LoadPicture(graph, geometry->picture) && background.Created())
        background.DrawBitmap(CRectangulo(geometry->place.x, geometry->place.y, geometry->place.x + graph.Width(),
                                          geometry->place.y + graph.Height()),
                              graph, CPunto(0, 0), 255);
    return true;
}

void CLeagueGraphScreen::SetCompareClub(int s, uint16_t club)
{
    Slot& slot = slots[s];
    positions[s].clear();
    if (club != 0) {
        // Without a group there is no table to search; the slot keeps its former club and
        // controls, but its positions are already cleared.
        if (group < 0)
            return;
        for (const std::vector<uint16_t>& order : history) {
            const auto at = std::find(order.begin(), order.end(), club);
            positions[s].push_back(static_cast<int32_t>(at - order.begin()));
        }
    }
    // Set before TakenClubs is called below, so the new selector leaves out the club just chosen.
    slot.club = club;
    const int dx = kLeagueGraphSlotStep * s;

    slot.badge.Close();
    if (CTeam* team = club ? gTeamTable.FindById(club) : nullptr)
        CreateSlotBadge(slot.badge, this, team, CPunto(82 + dx, 135), true);

    CreateClubSelector(slot.selector, this, {barOff, barOn, barMask}, CPunto(130 + dx, 76),
                       CRectangulo(130 + dx, 93, 248 + dx, 106), static_cast<uint32_t>(s + 1),
                       FindCompetition(competition), group, TakenClubs());
    // Slot 0's name gets id 0, outside the message map's range, so clicking it does not empty the
    // slot as it does for the others.
    CreateSlotName(slot.name, this, CRectangulo(30 + dx, 76, 127 + dx, 93), s == 0 ? 0 : static_cast<uint32_t>(s + 1),
                   club);
    Invalidate(false);
}


CPunto CLeagueGraphScreen::PointOf(int entry, int position) const
{
    const LeagueGraphGeometry& g = geometry ? *geometry : LeagueGraphGeometryFor(clubs);
    const int m = std::max(matchdays, 1), n = std::max(clubs, 1);
    // Each point sits in the middle of its cell. Multiplying before dividing spreads the leftover
    // pixels: with 18 clubs and 34 matchdays, entry 33 at position 17 gives x = 109 + 6 + 397 =
    // 512 and y = 216 + 8 + 273 = 497.
    return CPunto(g.left + (g.width / m) / 2 + (g.width * entry) / m, g.top + (g.height / n) / 2 + (g.height * position) / n);
}

void CLeagueGraphScreen::PaintMatchdays(CPxlDrawContext& ctx) const
{
    if (!geometry || matchdays <= 0)
        return;
    const int foot = geometry->top + geometry->height;
    ctx.SetFont(kScaleFont);
    ctx.SetColorFG(kScaleInk);
    ctx.RemoveStyle(kAlignLeft | kAlignRight | kAlignTop | kAlignBottom);
    for (int m = 0; m < matchdays; ++m) {
        const int x = PointOf(m, 0).x;
        ctx.FillRect(CRectangulo(x, foot, x + 1, foot + kTickLength));
        // Numbers 1, 5, 10, 15 and so on, in a box 25 pixels wide centred on the tick.
        if (m == 0 || (m + 1) % 5 == 0)
            ctx.Text(std::to_string(m + 1).c_str(), CRectangulo(x - 12, foot + kTickLength, x + 13, foot + 15), 256, 0);
    }
}

void CLeagueGraphScreen::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    PaintMatchdays(ctx);
    // Drawn from the last slot to the first, so slot 0's line lies on top where lines cross.
    for (int s = kSlots - 1; s >= 0; --s) {
        const std::vector<int32_t>& at = positions[s];
        const int n = static_cast<int>(at.size());
        if (slots[s].club == 0 || n == 0)
            continue;
        // One played matchday gives no segment to draw, so the position is marked by a line of
        // zero length.
        if (n == 1) {
            const CPunto p = PointOf(0, at[0]);
            ctx.Line(p, p, CColor(kLineColours[s]), 0x100, true, 1);
        }
        for (int i = 0; i + 1 < n; ++i)
            ctx.Line(PointOf(i, at[i]), PointOf(i + 1, at[i + 1]),
                     CColor(kLineColours[s]), 0x100, true, 1);
    }
}
