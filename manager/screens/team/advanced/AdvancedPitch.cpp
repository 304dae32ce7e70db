/*
 * Turns the positions stored in a team's current tactic into markers on the pitch, and drops on
 * the pitch back into that tactic. Units pass through ToPixels to place a marker and its label; a
 * dropped marker's pixels pass through ToUnits into the zone arrays or the anchor. Zones, labels
 * and markers all paint from fixed tables and from the one gPitchState, which holds the view, the
 * selected zone and the names switch. Creating a marker resets part of that state, so a view or
 * zone has to be set after the markers exist.
 */
#include "manager/screens/team/advanced/AdvancedPitch.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "manager/app/frame/SharedPictures.h"
#include "manager/database/Player.h"
#include "manager/database/Tactic.h"
#include "manager/database/Team.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint32_t kMarkerStyle = 0x200C00;
constexpr uint32_t kLabelStyle = 0x800;
constexpr int kAdvancedPitchLabelHeight = 10;
// A label sits 8 pixels over its marker, or 24 under it near the top.
constexpr int kLabelAbove = 8;
constexpr int kLabelBelow = 24;
constexpr int kLabelTopLimit = 10;
constexpr int kLabelRightLimit = 430;
// The chain paths: a green line between the markers' centres.
constexpr uint32_t kPathColour = 0x8CAA1E; // 140,170,30
constexpr int kPathWidth = 2;
constexpr int kPathCentre = 10;

// The drag box of a marker by side, in its own pixels: attack 1,1-27,28,
// defence 1,1-26,27.
constexpr CRectangulo kDragBoxes[2] = {CRectangulo(1, 1, 27, 28), CRectangulo(1, 1, 26, 27)};
// One hit area serves both sides, though the defence drag box is a pixel smaller each way.
constexpr CRectangulo kHitArea(1, 1, 27, 28);

} // namespace

// Index order runs left to right, row by row: 0-3, 4-9, 10-15, 16-19. The neighbour table, the
// tactic's zone arrays and the picture numbers all use this order.
const CZoneRect ZoneRects[kPitchZones] = {
    {0, 0, 105, 64},    {105, 0, 104, 64},  {211, 0, 104, 64},  {318, 0, 105, 64},  {0, 66, 52, 60},
    {52, 66, 77, 60},   {130, 66, 78, 60},  {210, 66, 78, 60},  {290, 66, 77, 60},  {368, 66, 52, 60},
    {0, 127, 52, 61},   {52, 127, 77, 61},  {130, 127, 78, 61}, {210, 127, 78, 61}, {290, 127, 77, 61},
    {368, 127, 52, 61}, {0, 190, 105, 64},  {105, 190, 104, 64}, {211, 190, 104, 64}, {318, 190, 105, 64},
};

#define NONE 255
// No zone lists itself, so a search for a zone in its own row fails. The padding value is no zone
// index and never matches one.
const uint8_t ZoneNeighbours[kPitchZones][kZoneNeighbours] = {
    {1, 4, 5, NONE, NONE, NONE, NONE},    {0, 2, 5, 6, 7, NONE, NONE},      {1, 3, 6, 7, 8, NONE, NONE},
    {2, 8, 9, NONE, NONE, NONE, NONE},    {0, 5, 10, 11, NONE, NONE, NONE}, {0, 1, 4, 6, 10, 11, 12},
    {1, 2, 5, 7, 11, 12, 13},             {1, 2, 6, 8, 12, 13, 14},         {2, 3, 7, 9, 13, 14, 15},
    {3, 8, 14, 15, NONE, NONE, NONE},     {4, 5, 11, 16, NONE, NONE, NONE}, {4, 5, 6, 10, 12, 16, 17},
    {5, 6, 7, 11, 13, 17, 18},            {6, 7, 8, 12, 14, 17, 18},        {7, 8, 9, 13, 15, 18, 19},
    {8, 9, 14, 19, NONE, NONE, NONE},     {10, 11, 17, NONE, NONE, NONE, NONE}, {11, 12, 13, 16, 18, NONE, NONE},
    {12, 13, 14, 17, 19, NONE, NONE},     {14, 15, 18, NONE, NONE, NONE, NONE},
};
#undef NONE

CAdvancedPitchState gPitchState;

// The three setters only store the value; nothing is redrawn until the caller invalidates the
// pitch.
void SetPitchMode(uint32_t mode) { gPitchState.pitchMode = mode; }
void SetSelectedZone(uint32_t zone) { gPitchState.selectedZone = zone; }
void SetChainDisplay(uint8_t on) { gPitchState.chainDisplay = on; }

// Zone 5 gives 52 + 77 / 2 = 90 and 66 + 60 / 2 = 96. The index wraps, so kNoZone reads as zone 0.
CPunto ZoneCentre(uint32_t zone)
{
    const CZoneRect& z = ZoneRects[zone % kPitchZones];
    return CPunto(z.x + z.w / 2, z.y + z.h / 2);
}

// Neighbouring zones can share pixels: zone 0 takes x from 0 to 106 and zone 1 starts at 105.
bool ZoneContains(uint32_t zone, CPunto p)
{
    const CZoneRect& z = ZoneRects[zone % kPitchZones];
    return p.x >= z.x && p.x <= z.x + z.w + 1 && p.y >= z.y && p.y <= z.y + z.h + 1;
}

uint32_t ZoneOfPoint(CPunto p)
{
    uint32_t found = 0;
    // The loop runs on after a match so that the higher index wins a shared pixel: (105, 30) lies
    // in zones 0 and 1 and gives 1.
    for (uint32_t z = 0; z < kPitchZones; ++z)
        if (ZoneContains(z, p))
            found = z;
    return found;
}

// ---- zones ------------------------------------------------------------------------------------

int CPitchZone::Create(CPxlWindow* pitch, uint32_t zoneIndex)
{
    const CZoneRect& z = ZoneRects[zoneIndex % kPitchZones];
    const int made = CPxlWindow::Create(pitch, CRectangulo(z.x, z.y, z.x + z.w, z.y + z.h), "", 0, 0,
                                        CColor(kNoColour), CColor(kNoColour));
    if (!made)
        return made;
    index = zoneIndex % kPitchZones;
    selected = 0;
    marked = 0;
    char name[64];
    // Picture files count from one: zone 0 loads camp01.bmp.
    std::snprintf(name, sizeof name, "graficos\\tacticas_avanzadas\\camp%02u.bmp", static_cast<unsigned>(index + 1));
    LoadPicture(picture, name);
    halfWidth = static_cast<uint32_t>(Width() / 2);
    halfHeight = static_cast<uint32_t>(Height() / 2);
    MoveToBottom(false);
    return made;
}

void CPitchZone::GetNeighbours(uint32_t out[kZoneNeighbours]) const
{
    for (int i = 0; i < kZoneNeighbours; ++i)
        out[i] = ZoneNeighbours[index][i];
}

// Two independent layers: the zone's picture while selected, then the corner marks while the zone
// is in a chain.
void CPitchZone::PaintWindow(CPxlDrawContext& ctx)
{
    if (selected && picture.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, picture.Width(), picture.Height()), picture, CPunto(0, 0), 128);
    if (!marked)
        return;
    const CZoneRect& z = ZoneRects[index];
    CPxlSurface* corner[4] = {Image(0), Image(1), Image(2), Image(3)};
    CPxlSurface* mask[4] = {ImageMask(0), ImageMask(1), ImageMask(2), ImageMask(3)};
    // All four corners are checked before the first is drawn, so a missing picture leaves out the
    // whole frame and not just one corner.
    for (int i = 0; i < 4; ++i)
        if (!corner[i] || !mask[i] || !corner[i]->Created())
            return;
    // Corner 1's width sets the right column and corner 2's height the bottom row, so the four
    // pictures are taken to be of one size.
    const int w2 = corner[1]->Width(), h3 = corner[2]->Height();
    const CPunto at[4] = {CPunto(0, 0), CPunto(z.w - w2, 0), CPunto(0, z.h - h3), CPunto(z.w - w2, z.h - h3)};
    for (int i = 0; i < 4; ++i)
        BlendPicture(ctx, *corner[i], *mask[i], at[i].x, at[i].y);
}

// ---- labels -----------------------------------------------------------------------------------

int32_t LabelTop(int32_t markerTop)
{
    // A marker at 10 puts its label at 2; one at 9 would push it off the top, so its label goes to
    // 33.
    return markerTop - kLabelTopLimit >= 0 ? markerTop - kLabelAbove : markerTop + kLabelBelow;
}

// The window starts one pixel wide because the text can be measured only once its font is set; it
// is then resized to the name.
int CMarkerLabel::Create(CPxlWindow* parent, const char* name, int32_t x, int32_t y, uint8_t labelSide)
{
    // The label holds fifteen characters; a longer name is cut there.
    std::snprintf(text, sizeof text, "%s", name ? name : "");
    side = labelSide;
    const int made = CPxlWindow::Create(parent, CRectangulo(0, 0, 1, kAdvancedPitchLabelHeight), text, kLabelStyle, 0, kWhite,
                                        CColor(kNoColour));
    if (!made)
        return made;
    SetFont("Micro8");
    const int w = static_cast<int>(TextWidth(text));
    // Centres the name 12 pixels right of the marker's left edge: a 40 pixel name gets offset -8,
    // so a marker at 100 has its label from 92 to 132.
    offset = 12 - w / 2;
    const int left = std::max(x + offset, 0);
    const int top = LabelTop(y);
    Move(CRectangulo(left, top, left + w, top + kAdvancedPitchLabelHeight), 0);
    return made;
}

void CMarkerLabel::MoveTo(int32_t x, int32_t y, bool paint)
{
    const int w = Width();
    // Keeps the label within the pitch's sides. With a width of 40, a left of 400 would end at
    // 440, past 430, so it becomes 391.
    int left = x + offset;
    if (left < 0)
        left = 0;
    else if (left + w > kLabelRightLimit)
        left = kLabelRightLimit + 1 - w;
    const int top = LabelTop(y);
    Move(CRectangulo(left, top, left + w, top + Height()), paint ? 1 : 0);
}

void CMarkerLabel::PaintWindow(CPxlDrawContext& ctx)
{
    if (!gPitchState.showNames)
        return;
    // Labels test the view themselves because disabling a marker doesn't reach its label, which is
    // a separate window on the pitch.
    const uint32_t mode = gPitchState.pitchMode;
    if (mode != 0 && !(mode == 1 && side == 0) && !(mode == 2 && side == 1))
        return;
    ctx.SetFont("Micro8");
    ctx.Text(text, CliRect(), 256, 0);
}

// ---- markers ----------------------------------------------------------------------------------

CRectangulo CPlayerMarker::DragRect() const { return kDragBoxes[side ? 1 : 0]; }

// The scale is the pitch less the drag box, so the largest unit still leaves the marker inside. An
// attack box is 26 wide: 454 units give 428 - 26 = 402 pixels, and 227 give 201.
CPunto CPlayerMarker::ToPixels(int32_t u, int32_t v) const
{
    const CRectangulo box = DragRect();
    const int dw = box.right - box.left, dh = box.bottom - box.top;
    return CPunto((kAdvancedPitchWidth - dw) * u / kPitchWidth, (kAdvancedPitchHeight - dh) * v / kPitchHeight);
}

// Reverses ToPixels to within a unit, as both divisions round down: attack pixel 201 gives 202 *
// 454 / 402 = 228.
CPunto CPlayerMarker::ToUnits(CPunto r) const
{
    const CRectangulo box = DragRect();
    const int dw = box.right - box.left, dh = box.bottom - box.top;
    // A marker placed for 454 or 275 and dropped where it stands would come
    // back one unit beyond the pitch: the units stay on it.
    const int u = (r.x + box.left) * kPitchWidth / (kAdvancedPitchWidth - dw);
    const int v = (r.y + box.top) * kPitchHeight / (kAdvancedPitchHeight - dh);
    return CPunto(std::clamp(u, 0, kPitchWidth), std::clamp(v, 0, kPitchHeight));
}

int CPlayerMarker::Create(CPxlWindow* pitch, CPlayer* shown, uint32_t id)
{
    const int made = CPxlWindow::Create(pitch, CRectangulo(0, 0, kWidth, kHeight), "", kMarkerStyle, id,
                                        CColor(kNoColour), CColor(kNoColour));
    if (!made)
        return made;
    player = shown;
    // Each new marker clears the selection, the view and the names switch for the whole pitch.
    gPitchState.selectedZone = kNoZone;
    gPitchState.pitchMode = 0;
    gPitchState.showNames = 0;
    // The id carries both side and slot: 11063 is defence marker 3.
    side = id >= kFirstDefenceId ? 1 : 0;
    index = side ? id - kFirstDefenceId : id - kFirstAttackId;
    label.reset(NewOrThrow<CMarkerLabel>());
    // The label's parent is the pitch, as it lies outside the marker's own rectangle. It waits at
    // 0,0 until names are switched on.
    label->Create(pitch, shown && shown->firstName ? shown->firstName : "", 0, 0, side);
    // Must be set before PlaceFromTactic, which finds the tactic through it.
    gPitchState.markerTeam = shown ? gTeamTable.FindById(shown->teamId) : nullptr;
    PlaceFromTactic(index, side);
    SetHotBox(kHitArea);
    SetDragBox(DragRect());
    return made;
}

// Points the marker straight into the team's current tactic, so later edits change the tactic
// itself. After currentTactic changes it must be called again, or edits go to the former one.
void CPlayerMarker::PlaceFromTactic(uint32_t slotIndex, uint8_t markerSide)
{
    highlighted = 0;
    side = markerSide;
    index = slotIndex;
    // Cleared first, so a missing team or an index out of range leaves null, and the methods that
    // need a position then do nothing.
    position = nullptr;
    CTeam* team = gPitchState.markerTeam;
    if (team && team->currentTactic < static_cast<uint32_t>(std::max(team->tactics.count, 0)) &&
        slotIndex < static_cast<uint32_t>(kTacticSlots))
        position = &team->GetTactic(team->currentTactic)->positions[slotIndex];
    if (!position)
        return;
    const CTacticAnchor& anchor = side ? position->defenceAnchor : position->attackAnchor;
    const CPunto at = ToPixels(anchor.x, anchor.y);
    MoveTo(at.x, at.y);
}

// Writes the mean of the zone positions into the tactic as the new anchor and moves the marker
// there, so it changes data as well as the picture.
void CPlayerMarker::RecomputeAnchor()
{
    if (!position)
        return;
    CTacticAnchor& anchor = side ? position->defenceAnchor : position->attackAnchor;
    anchor.x = MeanOfZones(side ? position->defenceX : position->attackX);
    anchor.y = MeanOfZones(side ? position->defenceY : position->attackY);
    const CPunto at = ToPixels(anchor.x, anchor.y);
    MoveTo(at.x, at.y);
}

// Answers in pixels for the marker's top-left corner; 0,0 stands for no position or no such zone.
CPunto CPlayerMarker::GetZonePoint(uint32_t zone) const
{
    if (!position || zone >= static_cast<uint32_t>(kPitchZones))
        return CPunto(0, 0);
    return side ? ToPixels(position->defenceX[zone], position->defenceY[zone])
                : ToPixels(position->attackX[zone], position->attackY[zone]);
}

void CPlayerMarker::ShowZone(uint32_t zone)
{
    if (!position)
        return;
    const CPunto at = GetZonePoint(zone);
    MoveTo(at.x, at.y);
}

// Hidden labels are not moved and go stale; ShowName brings them back to their markers.
void CPlayerMarker::MoveLabel()
{
    if (gPitchState.showNames && label && label->Created())
        label->MoveTo(rect.left, rect.top);
}

void CPlayerMarker::MoveTo(int32_t x, int32_t y)
{
    Move(CRectangulo(x, y, x + Width(), y + Height()), 1);
    MoveLabel();
}

// Takes the marker's top-left in pixels. The shared selected zone decides what is stored, so
// callers must set it beforehand.
void CPlayerMarker::Drop(CPunto r)
{
    if (!position)
        return;
    const CPunto units = ToUnits(r);
    const uint32_t zone = gPitchState.selectedZone;
    // Besides meaning that no zone is selected, this test keeps the index inside the zone arrays
    // below.
    if (zone >= kNoZone) {
        if (side)
            position->MoveDefenceAnchor(units.x, units.y);
        else
            position->MoveAttackAnchor(units.x, units.y);
    } else if (side) {
        // ToUnits has clamped both values to the pitch, so they fit in 16 bits.
        position->defenceX[zone] = static_cast<int16_t>(units.x);
        position->defenceY[zone] = static_cast<int16_t>(units.y);
    } else {
        position->attackX[zone] = static_cast<int16_t>(units.x);
        position->attackY[zone] = static_cast<int16_t>(units.y);
    }
    MoveTo(r.x, r.y);
}

void CPlayerMarker::SetEnabled(bool on)
{
    if (on != Enabled())
        Enable(on, true);
}

// The switch is shared by all markers, yet only this marker's label moves, so the caller goes
// through the others too.
void CPlayerMarker::ShowName(uint8_t on)
{
    gPitchState.showNames = on;
    MoveLabel();
}

void CPlayerMarker::SetDraggable(bool on) { SetDragBox(on ? DragRect() : CRectangulo()); }

void CPlayerMarker::PaintNumber(CPxlDrawContext& ctx, const CRectangulo& box)
{
    // Shirt number 0 counts as no number and paints nothing.
    if (!player || !player->shirtNumber)
        return;
    char number[8];
    std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(player->shirtNumber));
    ctx.SetFont("Micro8");
    ctx.SetColorFG(kWhite);
    ctx.Text(number, box, 256, 0);
}

void CPlayerMarker::PaintWindow(CPxlDrawContext& ctx)
{
    // In chain display the pitch paints every marker through PaintFollowUp, so the windows stay
    // blank to avoid showing them twice.
    if (gPitchState.chainDisplay || !Enabled())
        return;
    const uint32_t mode = gPitchState.pitchMode;
    if (side == 0 ? mode == 2 : mode == 1)
        return;
    CPxlSurface* face = Image(highlighted ? 2 : 0);
    CPxlSurface* mask = Image(1);
    if (face && mask)
        BlendPicture(ctx, *face, *mask, 0, 0);
    PaintNumber(ctx, CRectangulo(0, side ? 5 : 7, Width() - 6, Height() - 8));
}

void CPlayerMarker::PaintFollowUp(CPxlDrawContext& ctx, const uint32_t* zones, int count)
{
    if (!Enabled() || !position || count <= 0)
        return;
    // One zone gives no line, only the picture below. Equal neighbouring points are skipped.
    for (int i = 0; i + 1 < count; ++i) {
        const CPunto p1 = GetZonePoint(zones[i]), p2 = GetZonePoint(zones[i + 1]);
        if (p1 != p2)
            DrawLine(ctx, static_cast<float>(p1.x + kPathCentre), static_cast<float>(p1.y + kPathCentre),
                     static_cast<float>(p2.x + kPathCentre), static_cast<float>(p2.y + kPathCentre), kPathColour,
                     kPathWidth);
    }
    const CPunto p = GetZonePoint(zones[count - 1]);
    if (CPxlSurface *face = Image(0), *mask = Image(1); face && mask && face->Created() && mask->Created())
        ctx.DrawMix(CRectangulo(p.x, p.y, p.x + 33, p.y + 29), *mask, CPunto(0, 0), *face, CPunto(0, 0));
    PaintNumber(ctx, CRectangulo(p.x, p.y + 4, p.x + 27, p.y + 21));
    // Painted in the same pass as the pitch: moved without a redraw of its own.
    if (gPitchState.showNames && label && label->Created())
        label->MoveTo(p.x, p.y, false);
}
