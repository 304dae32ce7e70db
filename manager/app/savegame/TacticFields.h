#pragma once
#include "manager/database/Tactic.h"

// A tactic's fields in the saved game's order, listed once for every writer
// and reader over an IO with operator() for values and arrays and Chars for
// its name.
template <class IO>
void TacticFields(IO& io, CTactic& t)
{
    io.Chars(t.name);
    io(t.reserved);
    for (CTacticPosition& p : t.positions) {
        io(p.attackX), io(p.attackY), io(p.defenceX), io(p.defenceY);
        io(p.attackAnchor.x), io(p.attackAnchor.y), io(p.defenceAnchor.x), io(p.defenceAnchor.y);
    }
    io(t.slotMark), io(t.spare);
}
