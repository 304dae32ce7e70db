#pragma once
#include <cstdint>

#include "pxlkit/gui/Control.h"

// One row of a player list: its value word holds the player shown (none for
// an empty row), which the list puts there with every fill, sort or scroll.
// It paints its face by state, then the player's cells under the columns of
// "General", "Specific" or "Set pieces" (views 0-2 and 15-17); screens that
// need other cells derive from it and paint theirs after it.
class CPlayerRowButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    // 0, 1 or 2 for the three column sets; any other value draws only the
    // cells every view shares. Set by the list with its view.
    int32_t viewGroup = 0;
    // A disabled row's face is drawn translucent.
    int32_t dimWhenDisabled = 0;
    // The name is coloured by the player's situation; black otherwise.
    int32_t colourNames = 0;

protected:
    // The face of the row's state: masked pictures mixed, plain ones faded
    // when idle (and dimmed when disabled and asked).
    void PaintFace(CPxlDrawContext& ctx);

private:
    void PaintGroupCells(CPxlDrawContext& ctx, const class CPlayer& player, uint32_t average);
};
