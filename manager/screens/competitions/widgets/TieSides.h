#pragma once
#include <cstdint>

#include "manager/app/frame/TextPlate.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"

// The club of a side of a tie: none for id 0 or an id the team table lacks,
// so that a side without a club shows no badge, flag or name.
inline CTeam* TieTeam(uint16_t id) { return id ? gTeamTable.FindById(id) : nullptr; }

// The dark plate the player's club's amber name stands on in the cup views:
// their pale grey-blue grounds are as bright as the amber.
inline const CColor kHumanNamePlate(26, 58, 122);

// The plate under a name set right (`setRight`) or left in its box, from
// `top` to `bottom`.
inline void FillNamePlate(CPxlDrawContext& ctx, const char* name, const CRectangulo& box, bool setRight, int top,
                          int bottom)
{
    FillTextPlate(ctx, name, box, setRight ? kAlignRight : kAlignLeft, top, bottom, kHumanNamePlate);
}
