#pragma once
// What the league tables objects share: their pictures' folder, the nine
// column captions across the top of the standings panel, and the marks
// beside its places.
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// The pictures of a place mark.
enum class EMarkIcon { EuroCup, Trophy, Down, Up };

// A column caption: its text, left edge, bar picture and whether it keeps
// the default text margin.
struct CStandingsCaption {
    const char* text;
    int x;
    const char* bar;
    bool defaultMargin;
};

// A picture, or an alpha mask, of the tables' folder; a missing file leaves
// the surface empty.
void LoadTablesPicture(CPxlSurface& surface, const char* file);
void LoadTablesMask(CPxlSurface& surface, const char* file);

class CStandingsCaptions {
public:
    static constexpr int kCount = 9;
    // White captions over their bars, each the size of its bar; the first
    // and the last bars take bar 04's and bar 08's masks. False when a
    // caption cannot be made.
    bool Create(CPxlWindow& panel, const CStandingsCaption (&places)[kCount]);
    void Close();

    CPxlStaticControl labels[kCount];
    CPxlSurface bars[kCount];
    CPxlSurface firstMask, lastMask;
};

class CMarkIcons {
public:
    void Load(EMarkIcon icon);

    CPxlSurface pictures[4], masks[4];
};

// A mark beside place p (from 1) of the panel, over the icon with its mask;
// false when the control cannot be made.
bool CreatePlaceMark(CPxlControl& mark, CPxlWindow& panel, int place, const char* text, const CColor& colour,
                     CMarkIcons& icons, EMarkIcon icon, bool noMargin);
// The top of the mark beside place p.
int PlaceMarkTop(int place);
