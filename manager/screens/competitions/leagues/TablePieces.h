#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CStandingsTable;
struct CStandingsRowData;

// What the league tables objects share: the place marks with their icons,
// the pictures of the tables' folder, a row's figures and trend, and the
// Valdoria Cup's winner that the European marks follow.

// The pictures of a place mark, in the order LoadMarkIcons loads them.
enum class EMarkIcon { EuroCup, Trophy, Down, Up };
inline constexpr int kMarkIcons = 4;

// A run of places that one fixed mark covers.
struct CTableMarkRun {
    int first, last; // places, from 1
    const char* text;
    EMarkIcon icon;
    uint32_t colour;
};

inline constexpr uint32_t kMarkLight = 0xFFE6E0;  // (255, 230, 224)
inline constexpr uint32_t kMarkOrange = 0xFFC479; // (255, 196, 121)

// A picture, or a mask, of "Graficos\comps\clasificacion primera division\".
void LoadTablePicture(CPxlSurface& surface, const char* file);
void LoadTableMask(CPxlSurface& surface, const char* file);
// The four mark icons and their masks, by EMarkIcon.
void LoadMarkIcons(CPxlSurface (&icons)[kMarkIcons], CPxlSurface (&masks)[kMarkIcons]);

// The mark of a place (from 1) in the table panel, level with its row:
// 81 x 18 at (5, 17 x place), style 0x920, its icon, font "helcb11", and no
// margin when noMargin. False when the window is refused.
bool CreatePlaceMark(CPxlControl& mark, CPxlWindow& panel, int place, const char* text, EMarkIcon icon,
                     uint32_t colour, CPxlSurface (&icons)[kMarkIcons], CPxlSurface (&masks)[kMarkIcons],
                     bool noMargin);
// Whether the mark is shown at the place (from 1).
bool IsMarkAt(const CPxlControl& mark, int place);

// The Valdoria Cup's winner once the cup is over; 0 before, and without the
// cup in the career.
uint16_t FinishedValdoriaCupWinner();

// The trend of the team shown at place p (from 0) against its place in the
// previous order: 0 up, 1 the same, 2 down; false when it is not there.
bool TrendAgainst(const CLista<uint16_t>& previous, uint16_t team, int place, uint32_t& trend);
// The team's points and six figures from the table.
void SetFigures(CStandingsRowData& record, const CStandingsTable& table, uint16_t team);
