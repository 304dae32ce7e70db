#pragma once
#include <cstdint>

#include "pxlkit/core/Punto.h"
#include "pxlkit/core/Rectangulo.h"

class CPlayer;
class CPxlDrawContext;
class CPxlSurface;
class CPxlWindow;

// Drawing steps the team screens' own rows and cells share.
namespace rowpaint {

// A number in decimal into the box, in the context's font and colour.
void Number(CPxlDrawContext& ctx, uint32_t n, const CRectangulo& box);
// A picture at its own size, without a mask; nothing when it is empty.
void Picture(CPxlDrawContext& ctx, CPunto at, CPxlSurface& picture);
// The window's picture of an image row at x, through its mask when it has
// one, else at the level given.
void Face(CPxlDrawContext& ctx, CPxlWindow& window, int row, int x, uint16_t plainLevel = 256);

// A squad row's player, top-aligned in a row of height h: his squad number,
// the small flag of a foreigner in the current competition and his name from
// the left. The context's style comes back as it was, the name's colour stays.
void PlayerIdentity(CPxlDrawContext& ctx, const CPlayer& player, int h);

} // namespace rowpaint
