#pragma once
// The advanced tactics pitch: 428 x 260 pixels split into twenty ball
// zones, an attack marker (arrow) and a defence marker (ball) per starter
// with a name label each, and the conversions between the pitch window's
// pixels and the tactic's pitch units (454 x 275). A marker dropped with no
// zone selected moves that side's anchor and its twenty positions as a
// block; with a zone selected it stores that zone's position only.
#include <cstdint>
#include <memory>

#include "pxlkit/core/Punto.h"
#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
class CTacticPosition;
class CTeam;

inline constexpr int kAdvancedPitchWidth = 428;
inline constexpr int kAdvancedPitchHeight = 260;
inline constexpr int kPitchZones = 20;
inline constexpr uint32_t kNoZone = 20;
inline constexpr int kZoneNeighbours = 7;
inline constexpr uint32_t kNoNeighbour = 255;

struct CZoneRect {
    int16_t x, y, w, h;
};
// Origins and sizes of the zones in pitch-window pixels: two outer rows of
// four, two middle rows of six.
extern const CZoneRect ZoneRects[kPitchZones];
// Each zone's neighbours, padded with kNoNeighbour.
extern const uint8_t ZoneNeighbours[kPitchZones][kZoneNeighbours];

// The zone's centre: its origin plus its halved (rounded down) size.
CPunto ZoneCentre(uint32_t zone);
// Whether the point lies in the zone, both far edges one pixel beyond the
// zone's size included.
bool ZoneContains(uint32_t zone, CPunto point);
// The last zone in index order holding the point; zone 0 when none does.
uint32_t ZoneOfPoint(CPunto point);

// The pitch state, one set for the program, set anew by every marker made.
struct CAdvancedPitchState {
    uint32_t pitchMode = 0; // 0 both marker sets, 1 attack only, 2 defence only
    uint32_t selectedZone = kNoZone;
    uint8_t showNames = 0;
    uint8_t chainDisplay = 0; // the pitch paints chain paths in place of markers
    CTeam* markerTeam = nullptr;
};
extern CAdvancedPitchState gPitchState;

void SetPitchMode(uint32_t mode);
void SetSelectedZone(uint32_t zone);
void SetChainDisplay(uint8_t on);

// One of the twenty ball zones: its picture while selected, corner marks
// while in a position chain. Zones never take the mouse (they are disabled).
class CPitchZone : public CPxlWindow {
public:
    using CPxlWindow::Create;
    int Create(CPxlWindow* pitch, uint32_t zoneIndex);
    void GetNeighbours(uint32_t out[kZoneNeighbours]) const;
    bool Contains(CPunto point) const { return ZoneContains(index, point); }
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface picture;
    uint32_t index = 0;
    uint8_t selected = 0;
    uint8_t marked = 0;
    uint32_t halfWidth = 0;
    uint32_t halfHeight = 0;
};

// A marker's name on the pitch, shown while names are on.
class CMarkerLabel : public CPxlWindow {
public:
    static constexpr int kTextLength = 15;

    using CPxlWindow::Create;
    int Create(CPxlWindow* parent, const char* name, int32_t x, int32_t y, uint8_t labelSide);
    // Places the label over (or, near the top, under) a marker's corner.
    void MoveTo(int32_t x, int32_t y, bool paint = true);
    void PaintWindow(CPxlDrawContext& ctx) override;

    char text[kTextLength + 1] = {};
    int32_t offset = 0;
    uint8_t side = 0;
};

// The top of a label for a marker whose top is at y.
int32_t LabelTop(int32_t markerTop);

// A starter's attack arrow (side 0) or defence ball (side 1). Images: 0 the
// "off" picture, 1 its mask, 2 the "on" picture.
class CPlayerMarker : public CPxlWindow {
public:
    static constexpr int kWidth = 29;
    static constexpr int kHeight = 30;
    static constexpr uint32_t kFirstAttackId = 11040;
    static constexpr uint32_t kFirstDefenceId = 11060;

    using CPxlWindow::Create;
    int Create(CPxlWindow* pitch, CPlayer* shown, uint32_t id);
    void PlaceFromTactic(uint32_t slotIndex, uint8_t markerSide);
    void RecomputeAnchor();
    void ShowZone(uint32_t zone);
    CPunto GetZonePoint(uint32_t zone) const;
    void MoveTo(int32_t x, int32_t y);
    void Drop(CPunto topLeft);
    void SetEnabled(bool on);
    void ShowName(uint8_t on);
    void ClearHighlight() { highlighted = 0; }
    // The side's drag box on or off: the draggable bit follows it.
    void SetDraggable(bool on);
    void PaintWindow(CPxlDrawContext& ctx) override;
    // A chain's path of this marker's positions over the zones, its picture
    // at the last one.
    void PaintFollowUp(CPxlDrawContext& ctx, const uint32_t* zones, int count);

    // Pitch units to the marker's top-left pixel, and back.
    CPunto ToPixels(int32_t u, int32_t v) const;
    CPunto ToUnits(CPunto topLeft) const;
    CRectangulo DragRect() const;

    CPlayer* player = nullptr;
    CTacticPosition* position = nullptr;
    uint8_t side = 0;
    uint8_t highlighted = 0;
    std::unique_ptr<CMarkerLabel> label;
    uint32_t index = 0;

private:
    void PaintNumber(CPxlDrawContext& ctx, const CRectangulo& box);
    void MoveLabel();
};
