/*
 * Holds what competition views share inside a host screen: closing their control group, asking
 * whether a league table can be offered, and the season-end legend window. The table questions go
 * through gRegistry, and the legend takes its size from the derived class.
 */
#include "manager/app/frame/CompetitionScreen.h"

#include <algorithm>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/ScreenDepth.h"

bool CCompetitionScreen::IsAvailable(uintptr_t, CCompetition*) { return true; }

void CCompetitionScreen::CloseShownGroup()
{
    if (shownParent)
        shownParent->CloseCtrlGroup(static_cast<int16_t>(shownGroup));
    shownParent = nullptr;
}

bool HasLeagueTable(uint32_t competition, int group)
{
    if (!gRegistry || !gRegistry->IsValidGroup(competition, group))
        return false;
    // Relies on IsValidGroup having accepted the competition, as the result of Find is used
    // untested. The tables object is made only to learn whether there is one, and is never shown.
    CLeagueTablesScreen* tables = gRegistry->Find(competition)->CreateTablesScreen(static_cast<uint32_t>(group));
    CLeagueTablesScreen::Release(tables);
    return tables != nullptr;
}

bool IsLeagueTableOffered(uint32_t competition, int group)
{
    // The order matters: HasLeagueTable refuses a null registry before gRegistry is used on the
    // right.
    return HasLeagueTable(competition, group) && gRegistry->HasSeasonAwards(competition, group);
}

namespace {
constexpr const char* kLegendPictures[CTableLegendWindow::kPictures] = {
    "Graficos\\comps\\final liga\\tabla2.bmp",  "Graficos\\comps\\final liga\\tabla2b.bmp",
    "Graficos\\comps\\final liga\\tabla3.bmp",  "Graficos\\comps\\final liga\\tabla3b.bmp",
    "Graficos\\comps\\final liga\\tabla4.bmp",  "Graficos\\comps\\final liga\\tabla4b.bmp",
};
} // namespace

bool CTableLegendWindow::Create(CPxlWindow* parent, int x, int y, CCompetition* league)
{
    competition = league;
    // The results of these loads are not looked at; only the window's own creation decides what
    // Create returns.
    for (int i = 0; i < kPictures; ++i)
        pictures[i].Create(kLegendPictures[i], 0, kNoColorKey, PxlGetDepth());
    const CPunto size = GetSize();
    return CPxlWindow::Create(parent, CRectangulo(x, y, x + size.x, y + size.y), "", 0x800, 0, CColor(kNoColorKey),
                              CColor(kNoColorKey)) != 0;
}

void CTableLegendWindow::Move(const CRectangulo& r, int paint)
{
    const CPunto size = GetSize();
    // Only the top-left of r counts: with left 10 and a width of 200, right becomes 210 whatever
    // r.right held. The min and max below keep the edges in order.
    const int32_t right = r.left + size.x, bottom = r.top + size.y;
    CPxlWindow::Move(CRectangulo(std::min(r.left, right), std::min(r.top, bottom), std::max(r.left, right),
                                 std::max(r.top, bottom)),
                     paint);
}
