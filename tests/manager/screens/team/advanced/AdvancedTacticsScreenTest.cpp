// The advanced tactics screen over the sample world's club: what a drop
// stores with and without a zone, the zone copy, the views and follow-ups,
// the position chain, the simulated play, the ways out, the player strip
// and the role dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "manager/screens/team/TacticDialogs.h"
#include "manager/screens/team/TeamScreenFixture.h"
#include "manager/screens/team/advanced/AdvancedTacticsScreen.h"

namespace {

using Screen = CAdvancedTacticsScreen;

class AdvancedTactics : public TeamScreens {
protected:
    Screen& OpenScreen() { return Open<Screen>(Screen::kScreenId); }
    CTactic& Current() const { return *team->GetTactic(team->currentTactic); }
    CTacticPosition& Record(int k) const { return Current().positions[k]; }

    static CPunto Corner(const CPxlWindow& w) { return CPunto(w.rect.left, w.rect.top); }
    // A left press and release on the pitch at a point of its own.
    static void PressPitch(Screen& s, CPunto at)
    {
        s.pitch.Pxl_OnLButtonDown(at, kMkLButton);
        s.pitch.Pxl_OnLButtonUp(at, kMkLButton);
    }
    static void PressZone(Screen& s, uint32_t zone) { PressPitch(s, ZoneCentre(zone)); }
    // The manager drags the marker by (dx, dy) and lets it go.
    static void Drag(CPxlWindow& marker, int dx, int dy)
    {
        marker.PxlEvMouseLDown(CPunto(5, 5), kMkLButton);
        if (dx || dy)
            marker.PxlEvMouseMove(CPunto(5 + dx, 5 + dy), kMkLButton);
        marker.PxlEvMouseLUp(CPunto(5 + dx, 5 + dy), kMkLButton);
    }
    // Twenty values from `first` up by one: their mean is first + 9.
    static void Ramp(int16_t (&values)[kTacticZones], int first)
    {
        for (int i = 0; i < kTacticZones; ++i)
            values[i] = static_cast<int16_t>(first + i);
    }
};

TEST_F(AdvancedTactics, AnUnmovedPressMovesTheWholeShapeOneUnitAndExtremeDropsStayOnThePitch)
{
    CTacticPosition& p = Record(4);
    Ramp(p.attackX, 218); // mean 227
    Ramp(p.attackY, 128); // mean 137
    Screen& s = OpenScreen();
    CPlayerMarker& arrow = s.attackMarkers[4];
    EXPECT_EQ(p.attackAnchor.x, 227);
    EXPECT_EQ(p.attackAnchor.y, 137);
    EXPECT_EQ(Corner(arrow), CPunto(201, 116));

    // Pressed and let go where it stands, no zone selected: the shape moves.
    Drag(arrow, 0, 0);
    EXPECT_EQ(p.attackAnchor.x, 228);
    EXPECT_EQ(p.attackAnchor.y, 138);
    for (int z = 0; z < kTacticZones; ++z) {
        EXPECT_EQ(p.attackX[z], 219 + z);
        EXPECT_EQ(p.attackY[z], 129 + z);
    }

    // Dragged beyond each edge: the anchor stops exactly at the pitch's bounds.
    struct Case {
        int dx, dy;
        int16_t x, y;
    };
    for (const Case c : {Case{2000, 2000, 454, 275}, Case{-2000, -2000, 0, 0}}) {
        Drag(s.defenceMarkers[2], c.dx, c.dy);
        EXPECT_EQ(Record(2).defenceAnchor.x, c.x);
        EXPECT_EQ(Record(2).defenceAnchor.y, c.y);
    }
    EXPECT_EQ(Corner(s.defenceMarkers[2]), CPunto(-1, -1));
}

TEST_F(AdvancedTactics, WithAZoneSelectedADropStoresThatZoneOnlyAndNeverPastThePitch)
{
    CTacticPosition& p = Record(6);
    p.attackX[7] = 454;
    p.attackY[7] = 275;
    Screen& s = OpenScreen();
    const CTacticPosition before = p;
    PressZone(s, 7);
    EXPECT_EQ(gPitchState.selectedZone, 7u);
    EXPECT_TRUE(s.zones[7].selected);
    EXPECT_TRUE(s.ball.Enabled());
    EXPECT_EQ(Corner(s.ball), ZoneCentre(7) - CPunto(6, 5));
    // Every marker stands on its position for the zone.
    EXPECT_EQ(Corner(s.attackMarkers[6]), s.attackMarkers[6].GetZonePoint(7));
    EXPECT_EQ(Corner(s.defenceMarkers[9]), s.defenceMarkers[9].GetZonePoint(7));

    // Pressed where it stands for 454 / 275: the same values, not one beyond.
    Drag(s.attackMarkers[6], 0, 0);
    EXPECT_EQ(p.attackX[7], 454);
    EXPECT_EQ(p.attackY[7], 275);
    Drag(s.attackMarkers[6], -2000, -2000);
    EXPECT_EQ(p.attackX[7], 0);
    EXPECT_EQ(p.attackY[7], 0);
    p.attackX[7] = before.attackX[7];
    p.attackY[7] = before.attackY[7];
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << "only entry 7 of the attack side changes";

    // A second press on the zone leaves it: the anchors are the means again.
    Drag(s.attackMarkers[6], -300, -300);
    const int16_t anchorBefore = p.attackAnchor.x;
    PressZone(s, 7);
    EXPECT_EQ(gPitchState.selectedZone, kNoZone);
    EXPECT_FALSE(s.ball.Enabled());
    EXPECT_EQ(p.attackAnchor.x, MeanOfZones(p.attackX));
    EXPECT_NE(p.attackAnchor.x, anchorBefore);
    EXPECT_EQ(Corner(s.attackMarkers[6]), s.attackMarkers[6].ToPixels(p.attackAnchor.x, p.attackAnchor.y));
}

TEST_F(AdvancedTactics, ARightPressCopiesTheSelectedZoneThroughBothConversionsForTheShownSides)
{
    Record(3).attackX[5] = 0;
    Record(3).attackY[5] = 100;
    Screen& s = OpenScreen();
    // With no zone selected a right press acts as a left press.
    s.pitch.Pxl_OnRButtonDown(ZoneCentre(5), 0);
    EXPECT_EQ(gPitchState.selectedZone, 5u);

    Click(s.modeButtons[Screen::kAttack]); // the views start afresh
    PressZone(s, 5);
    const CTactic before = Current();
    s.pitch.Pxl_OnRButtonDown(ZoneCentre(6), 0);
    EXPECT_EQ(gPitchState.selectedZone, 6u);
    EXPECT_TRUE(s.zones[6].selected);
    EXPECT_FALSE(s.zones[5].selected);
    EXPECT_EQ(Record(3).attackX[6], 1); // a stored 0 comes back as 1
    EXPECT_EQ(Record(3).attackY[6], 100);
    for (int k = 0; k < kTacticSlots; ++k) {
        const CTacticPosition& was = before.positions[k];
        EXPECT_LE(std::abs(Record(k).attackX[6] - was.attackX[5]), 1) << k;
        EXPECT_LE(std::abs(Record(k).attackY[6] - was.attackY[5]), 1) << k;
        // ATTACK shows only the arrows: the defence positions stay.
        EXPECT_EQ(std::memcmp(Record(k).defenceX, was.defenceX, sizeof was.defenceX), 0) << k;
        EXPECT_EQ(std::memcmp(Record(k).defenceY, was.defenceY, sizeof was.defenceY), 0) << k;
    }
    // The markers stand on the copied zone's positions.
    EXPECT_EQ(Corner(s.attackMarkers[3]), s.attackMarkers[3].GetZonePoint(6));
}

TEST_F(AdvancedTactics, TheViewsAndTheBallFollowUp)
{
    team->currentTactic = 0;
    Screen& s = OpenScreen();
    EXPECT_TRUE(s.modeButtons[Screen::kGeneral].Checked());
    for (int i = 1; i < Screen::kModes; ++i)
        EXPECT_FALSE(s.modeButtons[i].Checked()) << i;
    EXPECT_TRUE(s.slotButtons[0].Checked());
    EXPECT_FALSE(s.slotButtons[1].Checked());
    EXPECT_EQ(gPitchState.selectedZone, kNoZone);
    EXPECT_FALSE(s.ball.Enabled());
    for (int k = 0; k < kTacticSlots; ++k) {
        const CTacticPosition& p = Record(k);
        EXPECT_EQ(Corner(s.attackMarkers[k]), s.attackMarkers[k].ToPixels(p.attackAnchor.x, p.attackAnchor.y)) << k;
        EXPECT_EQ(Corner(s.defenceMarkers[k]), s.defenceMarkers[k].ToPixels(p.defenceAnchor.x, p.defenceAnchor.y));
    }

    // The checked view stays checked and clears the zone.
    PressZone(s, 12);
    Click(s.modeButtons[Screen::kGeneral]);
    EXPECT_TRUE(s.modeButtons[Screen::kGeneral].Checked());
    EXPECT_EQ(gPitchState.selectedZone, kNoZone);

    Click(s.modeButtons[Screen::kAttack]);
    EXPECT_TRUE(s.modeButtons[Screen::kAttack].Checked());
    EXPECT_FALSE(s.modeButtons[Screen::kGeneral].Checked());
    EXPECT_TRUE(s.attackMarkers[5].Enabled());
    EXPECT_FALSE(s.defenceMarkers[5].Enabled());
    EXPECT_EQ(gPitchState.pitchMode, 1u);

    // FOLLOW-UP BY BALL: the ball at the middle, the markers blended round it.
    Click(s.modeButtons[Screen::kFollowBall]);
    EXPECT_TRUE(s.modeButtons[Screen::kFollowBall].Checked());
    EXPECT_TRUE(s.ball.Enabled());
    EXPECT_EQ(Corner(s.ball), CPunto(209, 126));
    EXPECT_EQ(s.attackMarkers[0].HotBox(), CRectangulo());
    EXPECT_EQ(s.ball.HotBox(), s.ball.CliRect());
    // At a zone's centre every marker stands on that zone's position.
    PressZone(s, 14);
    EXPECT_EQ(Corner(s.ball), ZoneCentre(14) - CPunto(6, 5));
    for (int k = 0; k < kTacticSlots; ++k) {
        EXPECT_EQ(Corner(s.attackMarkers[k]), s.attackMarkers[k].GetZonePoint(14)) << k;
        EXPECT_EQ(Corner(s.defenceMarkers[k]), s.defenceMarkers[k].GetZonePoint(14)) << k;
    }
    // On the border towards a neighbour in its row, level with its centre:
    // halfway between the two zones' positions.
    PressPitch(s, CPunto(128, 96));
    const CPunto a = s.attackMarkers[7].GetZonePoint(5), b = s.attackMarkers[7].GetZonePoint(6);
    EXPECT_NEAR(s.attackMarkers[7].rect.left, (a.x + b.x) / 2.0, 0.51);
    EXPECT_NEAR(s.attackMarkers[7].rect.top, (a.y + b.y) / 2.0, 0.51);
    // Dragging the ball moves the markers after it.
    s.ball.PxlEvMouseLDown(CPunto(5, 5), kMkLButton);
    s.ball.PxlEvMouseMove(CPunto(5 + ZoneCentre(2).x - 128, 5 + ZoneCentre(2).y - 96), kMkLButton);
    s.ball.PxlEvMouseLUp(CPunto(5, 5), kMkLButton);
    EXPECT_EQ(Corner(s.attackMarkers[3]), s.attackMarkers[3].GetZonePoint(2));

    // Unchecked: the view as it was, the markers pressable, the ball away.
    Click(s.modeButtons[Screen::kFollowBall]);
    EXPECT_FALSE(s.modeButtons[Screen::kFollowBall].Checked());
    EXPECT_TRUE(s.modeButtons[Screen::kAttack].Checked());
    EXPECT_FALSE(s.defenceMarkers[5].Enabled());
    EXPECT_FALSE(s.ball.Enabled());
    EXPECT_EQ(s.attackMarkers[0].HotBox(), s.attackMarkers[0].CliRect());
    EXPECT_EQ(s.ball.HotBox(), CRectangulo());

    // Slot 2: stored at once, its shape shown.
    Click(s.slotButtons[1]);
    EXPECT_EQ(team->currentTactic, 1u);
    EXPECT_TRUE(s.slotButtons[1].Checked());
    EXPECT_FALSE(s.slotButtons[0].Checked());
    const CTacticPosition& p = team->GetTactic(1)->positions[8];
    EXPECT_EQ(s.attackMarkers[8].position, &p);
    EXPECT_EQ(Corner(s.attackMarkers[8]), s.attackMarkers[8].ToPixels(p.attackAnchor.x, p.attackAnchor.y));
}

TEST_F(AdvancedTactics, AChainKeepsItsLastFourNeighbouringZones)
{
    Screen& s = OpenScreen();
    Click(s.modeButtons[Screen::kFollowPosition]);
    const auto chain = [&] { return std::vector<uint32_t>(s.chainZones, s.chainZones + s.chainLength); };
    PressZone(s, 5);
    EXPECT_EQ(chain(), (std::vector<uint32_t>{5}));
    EXPECT_EQ(gPitchState.chainDisplay, 0);
    EXPECT_TRUE(s.zones[5].marked);
    EXPECT_EQ(Corner(s.defenceMarkers[4]), s.defenceMarkers[4].GetZonePoint(5));
    EXPECT_EQ(s.attackMarkers[4].DragBox(), CRectangulo()); // not draggable

    PressZone(s, 6);
    PressZone(s, 5); // back to a neighbour: still the chain
    EXPECT_EQ(chain(), (std::vector<uint32_t>{5, 6, 5}));
    EXPECT_EQ(gPitchState.chainDisplay, 1);

    PressZone(s, 7); // not next to 5: a new chain
    EXPECT_EQ(chain(), (std::vector<uint32_t>{7}));
    EXPECT_FALSE(s.zones[5].marked);
    EXPECT_FALSE(s.zones[6].marked);

    for (uint32_t z : {8u, 9u, 15u, 19u})
        PressZone(s, z);
    EXPECT_EQ(chain(), (std::vector<uint32_t>{8, 9, 15, 19}));
    EXPECT_FALSE(s.zones[7].marked);
    for (uint32_t z : {8u, 9u, 15u, 19u})
        EXPECT_TRUE(s.zones[z].marked) << z;

    // The last zone again starts anew there.
    PressZone(s, 19);
    EXPECT_EQ(chain(), (std::vector<uint32_t>{19}));
}

TEST_F(AdvancedTactics, TheSetPlayRunsOnTheTimerAndStopsShortOfItsEnd)
{
    Screen& s = OpenScreen();
    RunWith(s, [&] {
        // Mode button 5 opens the plays; the fifth is "Set play".
        ClickMiddle(s.modeButtons[Screen::kSimulation]);
        EXPECT_TRUE(s.playsButton.IsOpen());
        CPopupItem* item = s.playsButton.Item(4);
        if (!item || !item->Created()) {
            ADD_FAILURE() << "no open item for the fifth play";
            s.EndModal(1);
            return;
        }
        EXPECT_STREQ(item->GetText(), "Set play");
        EXPECT_EQ(item->CtlId(), 11204u);
        Click(*item);
        EXPECT_TRUE(s.simulationRunning);
        EXPECT_TRUE(s.ball.Enabled());
        Advance(50 * 20);
        EXPECT_EQ(Corner(s.ball), CPunto(345, 76)); // (350, 80) less (5, 4)
        Advance(50 * 13);
        EXPECT_EQ(s.simulationPath->step, 78);
        EXPECT_EQ(Corner(s.ball), CPunto(423, 95));
        // Right of every zone: the markers show zone 0's positions.
        EXPECT_EQ(Corner(s.attackMarkers[2]), s.attackMarkers[2].GetZonePoint(0));
        Advance(50);
        Advance(500);
        EXPECT_EQ(Corner(s.ball), CPunto(423, 95));
        EXPECT_TRUE(s.simulationRunning);
        // A press on the pitch ends the play.
        PressZone(s, 3);
        EXPECT_FALSE(s.simulationRunning);
        EXPECT_EQ(s.simulationPath, nullptr);
        s.EndModal(1);
    });
}

TEST_F(AdvancedTactics, ThePlayerStripPausesThePlayAndOpensTheRoleDialog)
{
    CPlayer* third = Slot(3);
    third->currentPosition = 1;
    Screen& s = OpenScreen();
    int32_t stepBefore = -1, stepDuringStrip = -2;
    RunScript(s, {[&](CPxlWindow&) {
                      ClickMiddle(s.modeButtons[Screen::kSimulation]);
                      Click(*s.playsButton.Item(0));
                  },
                  [&](CPxlWindow&) {
                      stepBefore = s.simulationPath->step;
                      ClickMiddle(s.rowArrows[2]);
                  },
                  [&](CPxlWindow& strip) {
                      EXPECT_EQ(s.openStrip, &strip);
                      // The strip lies over the row, its arrow on the row's arrow.
                      EXPECT_EQ(strip.rect, CRectangulo(153, 212 - 19, 181 + 601, 212 + 28));
                      stepDuringStrip = s.simulationPath->step;
                      s.PxlEvTimer(CSimulationPath::kTimer, 1); // a tick while it runs
                      EXPECT_EQ(s.simulationPath->step, stepDuringStrip);
                      Click(s.openStrip->fit);
                  },
                  [&](CPxlWindow& dialog) {
                      auto& roles = dynamic_cast<CRolesDialog&>(dialog);
                      EXPECT_EQ(CPunto(roles.rect.left, roles.rect.top), CPunto(220, 140));
                      EXPECT_EQ(roles.player, third);
                      Click(roles.roleButtons[7]);
                  },
                  [&](CPxlWindow& w) {
                      EXPECT_EQ(&w, &s);
                      EXPECT_EQ(s.openStrip, nullptr);
                      w.EndModal(1);
                  }});
    EXPECT_EQ(third->currentPosition, 7);
    EXPECT_EQ(stepDuringStrip, stepBefore);
    EXPECT_GT(s.simulationPath->step + static_cast<int32_t>(s.simulationPath->point) * 1000, stepBefore);
}

TEST_F(AdvancedTactics, TheInfoBarShowsTheFormAndTheStripTheMorale)
{
    CPlayer* player = Slot(5);
    Screen& s = OpenScreen();
    ClickMiddle(s.defenceMarkers[4]);
    EXPECT_EQ(s.selectedPlayer, player);
    EXPECT_EQ(s.infoBar.Player(), player);
    EXPECT_TRUE(s.attackMarkers[4].highlighted);
    EXPECT_TRUE(s.defenceMarkers[4].highlighted);
    EXPECT_FALSE(s.attackMarkers[3].highlighted);
    EXPECT_EQ(TabFigure(kInfoBarLayout, *player, 0, 5), player->GetForm());
    EXPECT_EQ(TabFigure(kPlayerStripLayout, *player, 0, 5), player->GetMorale());
    EXPECT_EQ(kInfoBarLayout.energyColour, kPlayerStripLayout.averageColour);
    EXPECT_EQ(kInfoBarLayout.energyColour, 0x6E0000u);
    EXPECT_EQ(kInfoBarLayout.averageColour, kPlayerStripLayout.energyColour);
    EXPECT_EQ(kInfoBarLayout.averageColour, 0x001B84u);
    // Set pieces read PEN, LFK, RFK, LC, RC.
    const uint8_t skills[kSetPieceSkills] = {11, 22, 33, 44, 55};
    std::copy(std::begin(skills), std::end(skills), player->setPieceSkills);
    const uint32_t shown[5] = {11, 44, 55, 22, 33};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(TabFigure(kInfoBarLayout, *player, 2, c), shown[c]) << c;
}

TEST_F(AdvancedTactics, BackWritesEveryAnchorAsTheMeanOfItsZonesAndATabLeavesThemAsTheyStood)
{
    gInManagerTurn = true; // the frame has its tabs in a turn
    Screen& s = OpenScreen();
    CTacticPosition& p = Record(8);
    const auto twisted = [&] {
        std::fill(std::begin(p.attackX), std::end(p.attackX), int16_t{227});
        p.attackX[0] = 226; // 4,539 in all
        Ramp(p.defenceY, 40); // mean 49
    };
    twisted();
    const CTacticPosition before = p;
    // Through a tab of the frame: nothing recomputed.
    const uint32_t viaTab = RunScript(s, {[&](CPxlWindow&) {
        CFrameButton& tab = s.Tab(0);
        ClickMiddle(tab);
        for (uint32_t i = 0; i < s.tabMenuCount; ++i)
            if (s.tabMenu[i].CtlId() == 924)
                Click(s.tabMenu[i]);
    }});
    EXPECT_EQ(viaTab, 924u);
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);

    Screen& again = OpenScreen();
    twisted();
    p.attackAnchor = {3, 3};
    EXPECT_EQ(RunScript(again, {Press(again.returnButton)}), 900u);
    EXPECT_EQ(p.attackAnchor.x, 226);
    EXPECT_EQ(p.defenceAnchor.y, 49);
}

TEST_F(AdvancedTactics, AnEmptyLineUpSlotGetsNoRowNorMarkersAndLongNamesAreCut)
{
    SquadOf(9);
    CPlayer* first = Slot(1);
    char* savedName = first->firstName;
    char longName[] = "Bartholomew-Featherstonehaugh";
    first->firstName = longName;
    Screen& s = OpenScreen();
    first->firstName = savedName;
    EXPECT_TRUE(s.rowArrows[8].Created());
    EXPECT_FALSE(s.rowArrows[9].Created());
    EXPECT_FALSE(s.attackMarkers[10].Created());
    EXPECT_FALSE(s.defenceMarkers[9].Created());
    EXPECT_FALSE(s.names[10].Created());
    EXPECT_STREQ(s.attackMarkers[0].label->text, "Bartholomew-Fea");
    // The views, a zone, the previews and the way out pass over the gaps.
    Click(s.modeButtons[Screen::kDefend]);
    PressZone(s, 9);
    Click(s.showNames);
    EXPECT_TRUE(gPitchState.showNames);
    Click(s.modeButtons[Screen::kFollowBall]);
    EXPECT_EQ(RunScript(s, {Press(s.returnButton)}), 900u);
}

TEST_F(AdvancedTactics, NamesShowOverTheMarkersOrUnderThemNearTheTop)
{
    CTacticPosition& p = Record(2);
    std::fill(std::begin(p.attackY), std::end(p.attackY), int16_t{0});
    Screen& s = OpenScreen();
    Click(s.showNames);
    EXPECT_TRUE(s.showNames.Checked());
    const CPlayerMarker& top = s.attackMarkers[2];
    ASSERT_EQ(top.rect.top, 0);
    EXPECT_EQ(top.label->rect.top, 24);
    const CPlayerMarker& low = s.defenceMarkers[5];
    ASSERT_GE(low.rect.top, 10);
    EXPECT_EQ(low.label->rect.top, low.rect.top - 8);
    EXPECT_EQ(low.label->rect.left, std::max(0, low.rect.left + low.label->offset));
}

TEST_F(AdvancedTactics, TheTrainerTabOpensTheScreenFromTheManagerMenu)
{
    bool reached = FromTheMenu<Screen>(0, [](Screen& s) {
        EXPECT_STREQ(s.helpPage, "ayuda\\tacticas_avanzadas.htm");
        EXPECT_TRUE(s.pitch.Created());
    });
    EXPECT_TRUE(reached);
    optVirtualMode = 1;
    EXPECT_STREQ(OpenScreen().helpPage, "ayuda\\tacticas_avanzadas.competicion.virtual.htm");
    optVirtualMode = 0;
}

} // namespace
