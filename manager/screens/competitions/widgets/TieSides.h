#pragma once
#include <algorithm>
#include <cstdint>

#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"

// The club of a side of a tie: none for id 0 or an id the team table lacks,
// so that a side without a club shows no badge, flag or name.
inline CTeam* TieTeam(uint16_t id) { return id ? gTeamTable.FindById(id) : nullptr; }

// The dark plate the player's club's amber name stands on in the cup views:
// their pale grey-blue grounds are as bright as the amber.
inline const CColor kHumanNamePlate(26, 58, 122);

// The plate under a name set right (`setRight`) or left in its box, as wide
// as the name in the context's font, from `top` to `bottom`.
inline void FillNamePlate(CPxlDrawContext& ctx, const char* name, const CRectangulo& box, bool setRight, int top,
                          int bottom)
{
    const int width = static_cast<int>(ctx.TextWidth(name)) + 4;
    const int left = setRight ? std::max(box.left, box.right - width) : box.left;
    const int right = setRight ? box.right : std::min(box.right, box.left + width);
    ctx.SetColorFG(kHumanNamePlate);
    ctx.FillRect(CRectangulo(left, top, right, bottom));
}
