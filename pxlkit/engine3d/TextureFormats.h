#pragma once
#include <cstdint>

#include "platform/rastrel/SurfDesc.h"
#include "pxlkit/core/Lista.h"

class CDevice;

// How textures choose among a device's texture formats. Every choice walks
// the list from the first format and replaces its choice only on a strict
// comparison, so of equal candidates the first wins.
namespace texformats {

// The device of the loaded 3D API, or the current device when no 3D API is
// loaded.
CDevice* Active3DDevice();
// Bits of the lowest run of set bits of the alpha mask; 0 without alpha.
int AlphaWidth(const TPixelDesc& format);
// The format is one of the list's, word for word.
bool Listed(const CLista<TPixelDesc>& formats, const TPixelDesc& format);
// The format a texture converts to at its selection: with alpha, the widest
// (high quality) or narrowest alpha; without, the most or fewest (above 8)
// bits among the later formats without alpha. The list is not empty.
TPixelDesc SuitingFormat(const CLista<TPixelDesc>& formats, bool alpha, bool highQuality);
// The first format of the depth (8, 16 or 32; others count as 16) that
// suits: at least 4 alpha bits when alpha is wanted, none otherwise.
TPixelDesc Closest(const CLista<TPixelDesc>& formats, int depth, bool alpha);
// Among the formats with at least minWidth alpha bits, the widest (high
// quality) or the narrowest; false when there is none.
bool AlphaFormat(const CLista<TPixelDesc>& formats, int minWidth, bool highQuality, TPixelDesc& out);

} // namespace texformats
