/*
 * Checks CTacticPitch, the control that shows a team's eleven starters as pairs of buttons, one on
 * the defence anchor and one on the attack anchor. Each test creates it under the fixture's dialog
 * and compares its markers with the positions in the team's current tactic, which dropping a
 * marker also changes. Two scales meet here: anchors are converted at 454 by 275 units to 251 by
 * 150 pixels. Slots run from 1 to 11, the marker arrays from 0 to 10.
 */
#include <gtest/gtest.h>

#include "manager/app/playerlist/ListFixture.h"
#include "manager/app/WindowPaint.h"
#include "manager/app/frame/TacticPitch.h"
#include "manager/database/Player.h"
#include "manager/database/Tactic.h"

namespace {

class TacticPitchTest : public ListFixture {
protected:
    void TearDown() override
    {
        pitch.Close();
        ListFixture::TearDown();
    }
    // Slots count from 1, so slot 11 is positions[10] and slot 0 is not allowed. The reference
    // points into the live tactic: copy it to keep an earlier state.
    CTacticPosition& Position(CTeam& team, int slot) { return team.GetTactic(team.currentTactic)->positions[slot - 1]; }
    static CTeam& Other() { return *gTeamTable.FindById(302); }

    CTacticPitch pitch;
};

TEST_F(TacticPitchTest, MarkersStandOnTheAnchorsOfEveryStarter)
{
    CTeam& club = Club();
    ASSERT_TRUE(pitch.Create(&dialog, CPunto(40, 50), &club, nullptr, 10));
    // The box is the span of the markers' top left corners plus one marker of 20 by 21 pixels: 251
    // + 20 = 271 and 150 + 21 = 171. A marker on the anchor (454, 275) therefore still fits
    // inside.
    EXPECT_EQ(pitch.Width(), 271);
    EXPECT_EQ(pitch.Height(), 171);
    for (int s = 1; s <= 11; ++s) {
        const CPlayer* player = club.FindPlayerBySlot(static_cast<uint8_t>(s));
        ASSERT_NE(player, nullptr) << s;
        const CTacticPosition& p = Position(club, s);
        const CPxlButtonControl& ball = pitch.defenceMarkers[s - 1];
        const CPxlButtonControl& arrow = pitch.attackMarkers[s - 1];
        EXPECT_EQ(ball.CtlId(), 459u + s);
        EXPECT_EQ(arrow.CtlId(), 479u + s);
        EXPECT_EQ(ball.rect, CRectangulo(p.defenceAnchor.x * 251 / 454, p.defenceAnchor.y * 150 / 275,
                                         p.defenceAnchor.x * 251 / 454 + 20, p.defenceAnchor.y * 150 / 275 + 21));
        EXPECT_EQ(arrow.rect.left, p.attackAnchor.x * 251 / 454);
        EXPECT_EQ(ball.Value(), reinterpret_cast<uintptr_t>(player));
        EXPECT_EQ(std::atoi(arrow.GetText()), player->shirtNumber);
        EXPECT_FALSE(pitch.otherAttackMarkers[s - 1].Created());
    }
}

// The pitch is the screen's background picture: the widget paints nothing
// over it where no marker stands.
TEST_F(TacticPitchTest, ThePitchLeavesItsBoxToTheScreensBackground)
{
    ASSERT_TRUE(pitch.Create(&dialog, CPunto(0, 0), &Club(), nullptr, 4));
    CPxlDrawContext ctx;
    PaintAlone(pitch, ctx);
    for (const CPunto at : {CPunto(135, 85), CPunto(2, 2), CPunto(268, 168)})
        EXPECT_EQ(PixelAt(ctx, at.x, at.y), 0xFFFFFFu) << at.x << "," << at.y;
}

TEST_F(TacticPitchTest, ACountOfFourOrLessMakesNoMarker)
{
    ASSERT_TRUE(pitch.Create(&dialog, CPunto(0, 0), &Club(), &Other(), 4));
    EXPECT_EQ(pitch.FirstChild(), nullptr);
    EXPECT_EQ(pitch.selectedSlot, -1);
}

TEST_F(TacticPitchTest, DroppingAMarkerMovesItsAnchorInTheCurrentTactic)
{
    CTeam& club = Club();
    ASSERT_TRUE(pitch.Create(&dialog, CPunto(0, 0), &club, nullptr, 10));
    struct Case {
        uint32_t id;
        CPunto point;
        int slot;
        bool defence;
        int ax, ay;
    };
    // Dropping turns pixels back into anchor units with whole-number division: 125 * 454 / 251
    // gives 226 and 75 * 275 / 150 gives 137. The first two rows are the extremes of the range.
    // Ids 460 to 470 are the defence markers and 480 to 490 the attack markers, in slot order.
    const Case cases[] = {
        {460, CPunto(0, 0), 1, true, 0, 0},
        {481, CPunto(251, 150), 2, false, 454, 275},
        {470, CPunto(125, 75), 11, true, 226, 137},
    };
    for (const Case& c : cases) {
        const CTacticPosition before = Position(club, c.slot);
        pitch.DropMarker(c.id, c.point);
        const CTacticPosition& p = Position(club, c.slot);
        const CTacticAnchor moved = c.defence ? p.defenceAnchor : p.attackAnchor;
        const CTacticAnchor kept = c.defence ? p.attackAnchor : p.defenceAnchor;
        const CTacticAnchor keptBefore = c.defence ? before.attackAnchor : before.defenceAnchor;
        EXPECT_EQ(moved.x, c.ax) << c.id;
        EXPECT_EQ(moved.y, c.ay) << c.id;
        EXPECT_EQ(kept.x, keptBefore.x) << c.id;
        EXPECT_EQ(kept.y, keptBefore.y) << c.id;
    }
}

TEST_F(TacticPitchTest, SelectingChecksThePairOfAStarterOnly)
{
    CTeam& club = Club();
    ASSERT_TRUE(pitch.Create(&dialog, CPunto(0, 0), &club, nullptr, 10));
    CPlayer* fourth = club.FindPlayerBySlot(4);
    pitch.SelectPlayer(fourth, 0, 0);
    EXPECT_EQ(pitch.selectedSlot, 3);
    EXPECT_TRUE(pitch.defenceMarkers[3].Checked());
    EXPECT_TRUE(pitch.attackMarkers[3].Checked());
    EXPECT_EQ(pitch.LastChild(), &pitch.attackMarkers[3]);

    CPlayer substitute;
    // Slots 0 and 12 lie just outside the starters' 1 to 11. The starter is selected again in each
    // round so that there is a checked pair to clear.
    for (uint8_t slot : {0, 12}) {
        substitute.lineupSlot = slot;
        pitch.SelectPlayer(fourth, 0, 0);
        pitch.SelectPlayer(&substitute, 0, 0);
        EXPECT_EQ(pitch.selectedSlot, -1) << int(slot);
        EXPECT_FALSE(pitch.defenceMarkers[3].Checked());
        EXPECT_FALSE(pitch.attackMarkers[3].Checked());
    }
}

TEST_F(TacticPitchTest, EnableOnlyDisablesTheOthersAndNeverEnables)
{
    ASSERT_TRUE(pitch.Create(&dialog, CPunto(0, 0), &Club(), nullptr, 10));
    pitch.EnableOnly(3);
    for (int s = 1; s <= 11; ++s) {
        EXPECT_EQ(pitch.defenceMarkers[s - 1].Enabled(), s == 3) << s;
        EXPECT_EQ(pitch.attackMarkers[s - 1].Enabled(), s == 3) << s;
    }
    // kNoSlot matches no starter, so slot 3 goes dark as well. The effect adds up from call to
    // call, which is why slot 5 stays disabled afterwards.
    pitch.EnableOnly(CTacticPitch::kNoSlot);
    pitch.EnableOnly(5);
    for (int s = 1; s <= 11; ++s) {
        EXPECT_FALSE(pitch.defenceMarkers[s - 1].Enabled()) << s;
        EXPECT_FALSE(pitch.attackMarkers[s - 1].Enabled()) << s;
    }
}

TEST_F(TacticPitchTest, TheOtherTeamStandsBesideWithFixedMirroredArrows)
{
    CTeam& other = Other();
    ASSERT_TRUE(pitch.Create(&dialog, CPunto(0, 0), &Club(), &other, 10));
    for (int s = 1; s <= 11; ++s) {
        const CPxlButtonControl& arrow = pitch.otherAttackMarkers[s - 1];
        const CPxlButtonControl& ball = pitch.otherDefenceMarkers[s - 1];
        ASSERT_TRUE(arrow.Created()) << s;
        // Id 0 is shared by these markers and lies outside both id ranges of the first team, so it
        // cannot name one of them.
        EXPECT_EQ(arrow.CtlId(), 0u);
        EXPECT_EQ(ball.Style(), 0x800u);
        EXPECT_EQ(arrow.rect.left, Position(other, s).attackAnchor.x * 251 / 454);
    }
    // The arrow turned round: its first column is the original's last, the
    // point where the original has its shaft.
    const int w = pitch.arrowOff.Width();
    ASSERT_EQ(pitch.otherArrow.Width(), w);
    for (CPxlSurface* s : {&pitch.otherArrow, &pitch.otherArrowMask})
        for (int y = 0; y < s->Height(); ++y) {
            CPxlSurface& original = s == &pitch.otherArrow ? pitch.arrowOff : pitch.arrowMask;
            // Picture and mask must both be turned, or the mask would cut the arrow in the wrong
            // shape.
            EXPECT_EQ(s->GetPixel(0, y), original.GetPixel(w - 1, y)) << y;
        }
    uint32_t point = 0, shaft = 0;
    for (int y = 0; y < pitch.arrowMask.Height(); ++y) {
        point += pitch.otherArrowMask.GetPixel(0, y) & 0xFF;
        shaft += pitch.arrowMask.GetPixel(0, y) & 0xFF;
    }
    // Each sum grows with the mask pixels set in its column. The narrow point must come to less
    // than a quarter of the shaft, which an arrow left unturned would fail.
    EXPECT_LT(point * 4, shaft);
}

} // namespace
