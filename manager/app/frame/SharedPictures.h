#pragma once
#include <cstdint>

#include "pxlkit/core/Punto.h"
#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/graphics2d/Surface.h"

class CPxlDrawContext;
class CPxlButtonControl;
class CPxlWindow;

// The small pictures many screens blend: stars, role and status icons, foot
// marks and the award masks. They exist, empty, for the whole run; the
// start-up fills them once and the shutdown empties them once.

// A full and a half star, each with its own mask.
struct CStarSet {
    CPxlSurface full, fullMask, half, halfMask;
};

inline constexpr int kRoleIcons = 18;
inline constexpr int kStatusIcons = 11;
inline constexpr int kFootMarks = 3;

// Foot values: which mark a player's foot byte shows.
enum : int { kFootRight = 0, kFootLeft = 1, kFootBoth = 2 };
enum : int { kAwardMaskA = 0, kAwardMaskB = 1, kAwardMaskC = 2, kAwardMaskD = 3 };

struct CFootMark {
    CPxlSurface picture, mask;
};

extern CStarSet gSmallBlackStars;
extern CStarSet gLargeBlackStars;
extern CStarSet gSmallWhiteStars;
extern CStarSet gLargeWhiteStars;
// Role (position) r shows icon r; the files count from 1.
extern CPxlSurface gRoleIcons[kRoleIcons];
// Status s (1-11) shows icon s - 1.
extern CPxlSurface gStatusIcons[kStatusIcons];
extern CFootMark gFootMarks[kFootMarks];
// Never loaded from a file: the award buttons blend through them as they are.
extern CPxlSurface gAwardMasks[4];

// A picture at the screen depth, or an alpha mask, from a file; a file that
// cannot be read leaves the surface empty (false).
bool LoadPicture(CPxlSurface& surface, const char* name);
bool LoadMask(CPxlSurface& surface, const char* name);

// Loads every set but the award masks, then the player list's pictures; true
// when all eight surfaces of the black star sets hold pixels.
bool LoadSharedPictures();
// Releases every set, then the player list's pictures.
void FreeSharedPictures();

// The player list's own pictures (its rows and headers), loaded and released
// with the shared ones.
void LoadListPictures();
void FreeListPictures();

// A picture blended through its mask at (x, y) in its own size; nothing when
// either is empty.
void BlendPicture(CPxlDrawContext& ctx, CPxlSurface& picture, CPxlSurface& mask, int x, int y);

// A line of filled squares of the given size from (x1, y1) towards (x2, y2),
// the end point itself not drawn; the fractions of the distances are dropped.
void DrawLine(CPxlSurface& surface, float x1, float y1, float x2, float y2, uint32_t colour, int32_t size);

// A bar of (value + 1) / 10 half stars, full stars first, each blended through
// its mask and moved by the step; the value as a number into the text
// rectangle when that is not empty.
void DrawValueBar(CPxlDrawContext& ctx, CRectangulo star, const CPunto* step, CPxlSurface& full, CPxlSurface& fullMask,
                  CPxlSurface& half, CPxlSurface& halfMask, const CRectangulo* textRect, uint32_t value);

// The bars of the goal gallery's list, which the slot list shares: top, middle
// and bottom, each with its lit form, and the end bars' masks at full, 192 and
// 100 strength.
struct CListBars {
    CPxlSurface top, topOn, middle, middleOn, down, downOn;
    CPxlSurface topMask, topMask192, topMask100, downMask, downMask192, downMask100;

    // From the folder's "barra_*.bmp" files (the folder ends with "\\").
    void Load(const char* folder);
    // A row's pictures for its three states: the list's first and last rows
    // take the masked end bars, the others the middle bar.
    void Dress(CPxlButtonControl& row, bool first, bool last);
};

// A dressed row's bar in its state: disabled, lit or at rest; through its mask
// where it has one, else at that state's strength.
void PaintListBar(CPxlDrawContext& ctx, CPxlWindow& row, bool lit);
