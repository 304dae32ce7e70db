#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/ListRowButton.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/competitions/graphs/GraphSlots.h"
#include "manager/app/frame/NamePlates.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// The plotting area of the league graph and the picture behind it, chosen by
// the number of clubs in the group.
struct LeagueGraphGeometry {
    int clubs; // 0: any other count
    const char* picture;
    CPunto place;
    int height, width, top, left;
};
const LeagueGraphGeometry& LeagueGraphGeometryFor(int clubs);

// Screen 968: the league position of up to four clubs of one league group,
// matchday by matchday over the played part of the season. Slot 0 starts
// with the manager's club; the other three are chosen for comparison.
class CLeagueGraphScreen : public CCompareGraphScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 968;

    // Per slot: its club's table position after each history entry (0 top).
    std::vector<int32_t> positions[kSlots];

    bool Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t param) override;
    void SetCompareClub(int slot, uint16_t club) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    // Where history entry i at table position q is drawn.
    CPunto PointOf(int entry, int position) const;
    // Each matchday's tick under the plotting area, at its entries' column.
    void PaintMatchdays(CPxlDrawContext& ctx) const;

    int matchdays = 0, clubs = 0;
    const LeagueGraphGeometry* geometry = nullptr;
    // The group's table order after each completely played matchday.
    std::vector<std::vector<uint16_t>> history;
    CPxlSurface barOff, barOn, barMask, graph;
};

CManagerScreen* CreateLeagueGraphScreen();
