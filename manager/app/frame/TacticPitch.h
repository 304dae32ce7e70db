#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
class CTacticPosition;
class CTeam;

// The small pitch of the tactics screens: for each starter of the edited
// team a ball marker at his defence anchor and an arrow marker at his attack
// anchor, which the manager drags; a second team may stand beside them with
// markers that do not move. Anchors are in the tactic units 454 x 275.
class CTacticPitch : public CPxlControl {
public:
    static constexpr int kWidth = 271;
    static constexpr int kHeight = 171;
    static constexpr int kMarkerWidth = 20;
    static constexpr int kMarkerHeight = 21;
    static constexpr uint32_t kFirstDefenceId = 460;
    static constexpr uint32_t kFirstAttackId = 480;
    // EnableOnly with this slot leaves no marker enabled.
    static constexpr uint32_t kNoSlot = 255;

    // The pitch at the point; markers only when the count is above 4 (the
    // tactics screens pass 10).
    int Create(CPxlWindow* parent, CPunto topLeft, CTeam* edited, CTeam* other, int32_t count);
    using CPxlControl::Create;

    // Checks the pair of the player's line-up slot (1-11) and brings it to
    // the top; any other player, or none, leaves nothing selected.
    void SelectPlayer(CPlayer* player, int32_t, int32_t);
    // Puts the two markers of a 0-based slot on the record's anchors.
    void PlaceMarker(int slot, const CTacticPosition& position);
    // Moves the anchor a marker stands for to the marker's new top-left
    // point, in the edited team's current tactic.
    void DropMarker(uint32_t markerId, CPunto point);
    // Disables the markers of every slot but the given one (1-11); never
    // enables one.
    void EnableOnly(uint32_t slot);

    // Where a marker stands for an anchor, and the anchor of a point.
    CPunto MarkerPoint(int ax, int ay) const;
    CPunto AnchorOf(CPunto point) const;

    CPxlSurface arrowOn, arrowOff, arrowMask;
    CPxlSurface ballOn, ballOff, ballMask;
    CPxlSurface otherBall, otherArrow, otherArrowMask;
    CPlayer* selectedPlayer = nullptr;
    CPxlButtonControl defenceMarkers[11];
    CPxlButtonControl attackMarkers[11];
    CPxlButtonControl otherDefenceMarkers[11];
    CPxlButtonControl otherAttackMarkers[11];
    int32_t selectedSlot = -1;
    CTeam* team = nullptr;

private:
    void LoadPictures(bool withOther);
    void CreateOtherMarkers(CTeam& other);
    void CreateEditedMarkers();
    CPxlButtonControl& CreateMarker(CPxlButtonControl& marker, const CPlayer& player, int ax, int ay, uint32_t style,
                                    uint32_t id);
};
