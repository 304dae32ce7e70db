#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;

// The panels that paint one player's facts on his card and on the pop-up
// card. Each reads the player record at every repaint and changes nothing.

// The rating, the ten attributes, fitness, morale and the set-piece skills.
class CPlayerAttributesPanel : public CPxlWindow {
public:
    using CPxlWindow::Create;
    bool Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPlayer* player = nullptr; // not owned
};

// One line of the role list: the role's icon at the right and its name.
class CRoleItem : public CPxlControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// The arrow beside the player's role: while held, it shows the roles he can
// fill under the role line.
class CRoleListButton : public CPxlButtonControl {
public:
    static constexpr int kItems = 6;

    using CPxlButtonControl::Create;
    bool Create(CPxlWindow* parent, const CRectangulo& rect, const CRectangulo& firstItem, uint32_t id);
    void AddRole(uint32_t code) { roles.Add(code); }

    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseLUp(CPunto point, uint16_t keys) override;
    void PxlEvMouseOut(CPunto point, uint16_t keys) override;

    CPxlWindow* owner = nullptr;
    bool open = false;
    CRectangulo listRect;
    CLista<uint32_t> roles;
    CRoleItem items[kItems];

private:
    void CloseList();
};

// Age, build, nationality, role, status, insurance, club, foot, training and
// nationalisation.
class CPlayerDetailsPanel : public CPxlWindow {
public:
    using CPxlWindow::Create;
    bool Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPlayer* player = nullptr; // not owned
    CRoleListButton roleButton;
    CPxlSurface barOn, barOff, barMask;
};

// The terms of the player's current contract.
class CPlayerContractPanel : public CPxlWindow {
public:
    using CPxlWindow::Create;
    bool Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown, bool known);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPlayer* player = nullptr; // not owned
    bool contractKnown = false;
    CPxlSurface mark, markMask;
};

// The rating shown on the card: the mean of the four main attributes, as
// "NN%".
void FormatCardRating(const CPlayer& player, char* buffer, size_t size);
// The YEARS and LEFT values: "-" without contract figures, "a + b" with a
// renewal pending at the same club, else the value.
void FormatContractYears(const CPlayer& player, bool left, char* buffer, size_t size);
// The panel's three nationalisation lines: the state, the years (empty for a
// just-nationalised player) and the cost; all empty where his team's league
// does not count him as foreign.
struct CNationalisationLines {
    char state[64] = "";
    char years[32] = "";
    char cost[64] = "";
};
CNationalisationLines DescribeNationalisation(const CPlayer& player);
// The club line: "YOUTH PLAYER", "FREE TRANSFER" or the team's name, with
// "- ON LOAN" for a player whose contract is with neither his team nor its
// linked club.
void FormatClubLine(const CPlayer& player, char* buffer, size_t size);
