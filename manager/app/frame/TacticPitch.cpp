/*
 * Shows a team's current tactic as markers on a pitch: each filled line-up slot from 1 to 11 has a
 * ball at its defence anchor and an arrow at its attack anchor. Create loads the pictures first
 * and then makes the markers that use them. MarkerPoint turns tactic coordinates into widget
 * pixels and AnchorOf turns a dropped point back, after which DropMarker changes the tactic
 * itself. Slots count from 1 in the line-up but from 0 in the marker and position arrays.
 */
#include "manager/app/frame/TacticPitch.h"

#include <cstdio>

#include "manager/database/Player.h"
#include "manager/database/Tactic.h"
#include "manager/database/Team.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kMarkerStyle = 0x200C00;   // lit colours, draggable, drawn over the pitch
constexpr uint32_t kOtherMarkerStyle = 0x800; // drawn over the pitch, fixed
// The pitch itself is the screen's background picture: the widget fills
// nothing of its own, or it would hide the grass and lines under the markers.
constexpr uint32_t kPitchStyle = 0x800;
// The second team's markers show paler than the edited team's.
constexpr uint16_t kOtherArrowLevel = 200;
constexpr uint16_t kOtherBallLevel = 140;
constexpr int kSlots = 11;

#define FLECHAS "Graficos\\botones\\Flechas2\\"

// Gives the positions inside the team's own tactic, through which DropMarker later writes. An
// index past the end, which includes a team without tactics, gives null, and callers then make or
// move nothing.
CTacticPosition* CurrentPositions(const CTeam& team)
{
    if (team.currentTactic >= static_cast<uint32_t>(team.tactics.count))
        return nullptr;
    return team.GetTactic(team.currentTactic)->positions;
}

// A fixed marker keeps its paleness under the pointer and pressed too: its
// look never changes, so the pointer need not repaint it.
void SameUnderThePointer(CPxlButtonControl& marker, uint16_t level)
{
    for (int row = 0; row < 4; ++row)
        marker.SetTranspFactor(level, row);
}

} // namespace

int CTacticPitch::Create(CPxlWindow* parent, CPunto topLeft, CTeam* edited, CTeam* other, int32_t count)
{
    const CRectangulo rect(topLeft.x, topLeft.y, topLeft.x + kWidth, topLeft.y + kHeight);
    const int result = CPxlControl::Create(parent, rect, "", kPitchStyle, 0, CColor(kNoColour), CColor(kNoColour));
    if (!result)
        return result;
    team = edited;
    // The pictures have to be loaded before the markers are made, as those receive them through
    // SetImage.
    LoadPictures(other != nullptr);
    selectedPlayer = nullptr;
    // With a count of 4 or less the pitch stays without markers, though its pictures are loaded.
    if (count > 4) {
        if (other)
            CreateOtherMarkers(*other);
        if (team)
            CreateEditedMarkers();
    }
    selectedSlot = -1;
    return result;
}

void CTacticPitch::LoadPictures(bool withOther)
{
    const uint32_t depth = PxlGetDepth();
    arrowOn.Create(FLECHAS "flecha_med_on.bmp", 0, kNoColorKey, depth);
    arrowOff.Create(FLECHAS "flecha_med_off.bmp", 0, kNoColorKey, depth);
    arrowMask.CreateAlpha(FLECHAS "flecha_med_alpha.bmp", 0, kNoColorKey);
    ballOn.Create(FLECHAS "bola_med2_on.bmp", 0, kNoColorKey, depth);
    ballOff.Create(FLECHAS "bola_med2_off.bmp", 0, kNoColorKey, depth);
    ballMask.CreateAlpha(FLECHAS "bola_med_alpha.bmp", 0, kNoColorKey);
    if (!withOther)
        return;
    // The other team plays the other way: its arrows point back.
    otherBall.Create(FLECHAS "bola_med1_off.bmp", 0, kNoColorKey, depth);
    if (otherArrow.Create(FLECHAS "flecha_med_off.bmp", 0, kNoColorKey, depth))
        otherArrow.FlipX();
    // The mask is turned together with its arrow, or the two shapes would no longer match. The
    // other team's ball is not turned and so shares ballMask.
    if (otherArrowMask.CreateAlpha(FLECHAS "flecha_med_alpha.bmp", 0, kNoColorKey))
        otherArrowMask.FlipX();
}

// Scales to the widget less one marker, so that anchor 0 touches the left or top edge and an
// anchor at the full pitch size still leaves the whole marker inside.
CPunto CTacticPitch::MarkerPoint(int ax, int ay) const
{
    return CPunto(ax * (Width() - kMarkerWidth) / kPitchWidth, ay * (Height() - kMarkerHeight) / kPitchHeight);
}

// The reverse of MarkerPoint. Both drop fractions, so going there and back can lose a little: on a
// pitch 100 units wide with 30 pixels of room, anchor 51 becomes pixel 15, and pixel 15 becomes
// anchor 50. The widget must be larger than a marker, or this would divide by zero.
CPunto CTacticPitch::AnchorOf(CPunto point) const
{
    return CPunto(point.x * kPitchWidth / (Width() - kMarkerWidth), point.y * kPitchHeight / (Height() - kMarkerHeight));
}

CPxlButtonControl& CTacticPitch::CreateMarker(CPxlButtonControl& marker, const CPlayer& player, int ax, int ay,
                                              uint32_t style, uint32_t id)
{
    char number[16];
    std::snprintf(number, sizeof number, "%u", player.shirtNumber);
    const CPunto at = MarkerPoint(ax, ay);
    marker.Create(this, CRectangulo(at.x, at.y, at.x + kMarkerWidth, at.y + kMarkerHeight), number, style, id,
                  CColor(kNoColour), CColor(kNoColour));
    marker.SetFont("Micro8");
    return marker;
}

void CTacticPitch::CreateOtherMarkers(CTeam& other)
{
    const CTacticPosition* positions = CurrentPositions(other);
    if (!positions)
        return;
    for (int s = 1; s <= kSlots; ++s) {
        const CPlayer* player = other.FindPlayerBySlot(static_cast<uint8_t>(s));
        // A slot without a player leaves its two markers uncreated.
        if (!player)
            continue;
        const CTacticPosition& p = positions[s - 1];
        // These markers share id 0, as they cannot be dragged and need no way back from id to
        // slot.
        CPxlButtonControl& arrow = CreateMarker(otherAttackMarkers[s - 1], *player, p.attackAnchor.x,
                                                p.attackAnchor.y, kOtherMarkerStyle, 0);
        arrow.SetImage(otherArrow, otherArrowMask, 0, 0, 50, 0);
        SameUnderThePointer(arrow, kOtherArrowLevel);
        CPxlButtonControl& ball = CreateMarker(otherDefenceMarkers[s - 1], *player, p.defenceAnchor.x,
                                               p.defenceAnchor.y, kOtherMarkerStyle, 0);
        ball.SetImage(otherBall, ballMask, 0, 0, 50, 0);
        SameUnderThePointer(ball, kOtherBallLevel);
    }
}

void CTacticPitch::CreateEditedMarkers()
{
    // Create calls this only when there is an edited team, so the pointer is not tested here.
    const CTacticPosition* positions = CurrentPositions(*team);
    if (!positions)
        return;
    for (int s = 1; s <= kSlots; ++s) {
        CPlayer* player = team->FindPlayerBySlot(static_cast<uint8_t>(s));
        if (!player)
            continue;
        const CTacticPosition& p = positions[s - 1];
        // The ids follow the slots: slot 1 gets the first defence id and slot 11 that id plus 10.
        // DropMarker relies on this to find the slot again.
        CPxlButtonControl& ball = CreateMarker(defenceMarkers[s - 1], *player, p.defenceAnchor.x, p.defenceAnchor.y,
                                               kMarkerStyle, kFirstDefenceId - 1 + s);
        ball.SetImage(ballOn, ballMask, 2, 0, 50, 0);
        ball.SetImage(ballOff, ballMask, 0, 0, 50, 0);
        // The marker carries the player's address as a plain number, so it must not be used after
        // the player is gone.
        ball.SetValue(reinterpret_cast<uintptr_t>(player));
        CPxlButtonControl& arrow = CreateMarker(attackMarkers[s - 1], *player, p.attackAnchor.x, p.attackAnchor.y,
                                                kMarkerStyle, kFirstAttackId - 1 + s);
        arrow.SetImage(arrowOn, arrowMask, 2, 0, 50, 0);
        arrow.SetImage(arrowOff, arrowMask, 0, 0, 50, 0);
        arrow.SetValue(reinterpret_cast<uintptr_t>(player));
    }
}

void CTacticPitch::SelectPlayer(CPlayer* player, int32_t, int32_t)
{
    // The old pair is released before the new player is looked at, so a null player or one outside
    // the line-up clears the selection.
    if (selectedSlot >= 0 && selectedSlot < kSlots) {
        defenceMarkers[selectedSlot].SetCheck(false);
        attackMarkers[selectedSlot].SetCheck(false);
    }
    if (!player || player->lineupSlot < 1 || player->lineupSlot > kSlots) {
        selectedSlot = -1;
        return;
    }
    selectedPlayer = player;
    selectedSlot = player->lineupSlot - 1;
    for (CPxlButtonControl* marker : {&defenceMarkers[selectedSlot], &attackMarkers[selectedSlot]}) {
        // The selected pair is raised so that neighbouring markers do not cover it.
        marker->MoveToTop(false);
        marker->SetCheck(true);
    }
}

// Takes the slot counted from 0 and moves both markers with the same scaling used when they were
// made; a slot out of range is ignored.
void CTacticPitch::PlaceMarker(int slot, const CTacticPosition& position)
{
    if (slot < 0 || slot >= kSlots)
        return;
    const CPunto defence = MarkerPoint(position.defenceAnchor.x, position.defenceAnchor.y);
    const CPunto attack = MarkerPoint(position.attackAnchor.x, position.attackAnchor.y);
    defenceMarkers[slot].Move(
        CRectangulo(defence.x, defence.y, defence.x + kMarkerWidth, defence.y + kMarkerHeight), 0);
    attackMarkers[slot].Move(CRectangulo(attack.x, attack.y, attack.x + kMarkerWidth, attack.y + kMarkerHeight), 0);
}

void CTacticPitch::DropMarker(uint32_t markerId, CPunto point)
{
    const CPunto anchor = AnchorOf(point);
    // This split needs the defence ids to lie below the attack ids.
    const bool defence = markerId < kFirstAttackId;
    // The subtraction is unsigned: an id below the first defence id wraps to a huge slot, which
    // the test against kSlots then rejects.
    const uint32_t slot = markerId - (defence ? kFirstDefenceId : kFirstAttackId);
    CTacticPosition* positions = team ? CurrentPositions(*team) : nullptr;
    if (positions && slot < kSlots) {
        if (defence)
            positions[slot].MoveDefenceAnchor(anchor.x, anchor.y);
        else
            positions[slot].MoveAttackAnchor(anchor.x, anchor.y);
    }
    Invalidate(false);
}

// Takes the slot counted from 1, unlike PlaceMarker. The chosen pair is not enabled, only left as
// it is, and a slot outside 1 to 11 disables all the edited team's markers.
void CTacticPitch::EnableOnly(uint32_t slot)
{
    for (uint32_t s = 1; s <= kSlots; ++s) {
        if (s == slot)
            continue;
        defenceMarkers[s - 1].EnableIfNecessary(false);
        attackMarkers[s - 1].EnableIfNecessary(false);
    }
}

#undef FLECHAS
