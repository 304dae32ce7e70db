#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CPlayer;
class CTeam;

// A value of the statistics box: counters c0-c14 of the season and the weeks
// injured; possession is c2 x 100 / c1, 0 without minutes.
struct CStatsRow {
    const char* label;
    char value[32];
};
inline constexpr int kStatsRows = 13;
void FormatStatsRows(const CPlayer& player, CStatsRow (&rows)[kStatsRows]);

// A tactic anchor (454 x 275 pitch) on the card's small pitch.
CPunto PitchMarkerPoint(int16_t x, int16_t y);

// "ROL.", the arrow that opens the roles dialog, and the role's icon and
// short name. Its data value is the card it belongs to.
class CRoleSelector : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kArrowId = 101;

    using CPxlDialog::Create;
    // 0 (nothing made) when the dialog cannot be.
    int Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown);
    int OnArrow(CPxlWindow& sender);
    // The icon and the name of the player's role as it is now.
    void BuildRole();

    CPlayer* player = nullptr;
    // Repainted after a change of role.
    CPxlWindow* detailsPanel = nullptr;

    CPxlButtonControl arrow;
    CPxlSurface arrowOff, arrowOn, arrowOnMask, arrowOffMask;
    CPxlStaticControl caption;
    CPxlStaticControl roleIcon;
    CPxlStaticControl roleName;
};

// The thirteen rows of the season's statistics.
class CPlayerStatsBox : public CPxlControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPlayer* player = nullptr;
};

// The small pitch's markers of the player's place in his club's current
// tactic: the arrow at its first anchor, the ball at its second. Empty for a
// player outside the starting eleven.
class CPitchMarkers : public CPxlDialog {
public:
    static constexpr uint32_t kArrowId = 102;
    static constexpr uint32_t kBallId = 103;

    using CPxlDialog::Create;
    int Create(CPxlWindow* parent, int32_t x, int32_t y, const CTeam* club, const CPlayer& player);

    uint32_t lineUpSlot = 0;
    CPxlSurface arrowPicture, ballPicture, arrowMask, ballMask;
    CPxlWindow arrowMarker, ballMarker;
};

// The card's TACTICS page: the player's place in the current tactic, his
// role with the arrow to change it, and his season's statistics.
class CTacticsStatsPage : public CPxlWindow {
public:
    using CPxlWindow::Create;
    // 0 (nothing made) when the window cannot be. `club` is the player's
    // club, null when unknown; `card` the screen the page belongs to.
    int Create(CPxlWindow* card, const CRectangulo& rect, CPlayer* shown, const CTeam* club, CPxlWindow* details);
    void Close() override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    std::unique_ptr<CRoleSelector> roleLine;
    std::unique_ptr<CPlayerStatsBox> statsBox;
    std::unique_ptr<CPitchMarkers> pitch;
    CPxlSurface pitchBackground, underline, topBar, topBarMask, middleBar, middleBarMask, bottomBar, bottomBarMask;
    CPxlStaticControl tacticLabel;
    CPxlStaticControl statsCaption;
};
