// The tactics screen over the sample world's club: the rows' zone colours,
// marker drops with UNDO per slot, CANCEL, the preset formations, the
// passing style, row swaps and the role dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TeamScreenFixture.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/screens/team/TacticDialogs.h"
#include "manager/screens/team/TacticsScreen.h"
#include "platform/FileSystem.h"

namespace {

// The tests change tactics through the screen's controls and mostly check the result in the club's
// own records, which the screen edits directly.
class Tactics : public TeamScreens {
protected:
    // Open deletes the screen opened before it, so a reference kept from an earlier call must not
    // be used after the next one.
    CTacticsScreen& OpenTactics(uint32_t param = 0) { return Open<CTacticsScreen>(924, param); }
    // This is the live record of whichever slot is current, so it follows slot changes and edits.
    // A test that needs the earlier state has to take a copy.
    CTactic& Current() const { return *team->GetTactic(team->currentTactic); }

    // The manager drags the marker by (dx, dy) and lets it go.
    static void Drag(CPxlWindow& marker, int dx, int dy)
    {
        // The points are in the marker's own coordinates: a press at (5, 5) and a release at (5 +
        // dx, 5 + dy) give a drop moved by exactly (dx, dy).
        marker.PxlEvMouseLDown(CPunto(5, 5), kMkLButton);
        marker.PxlEvMouseMove(CPunto(5 + dx, 5 + dy), kMkLButton);
        marker.PxlEvMouseLUp(CPunto(5 + dx, 5 + dy), kMkLButton);
    }
    static bool Same(const CTacticPosition& a, const CTacticPosition& b)
    {
        // The whole record is compared, not just the two anchors, so a change to another field
        // shows too.
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    static bool SamePositions(const CTactic& a, const CTactic& b)
    {
        // The name is left out, so tests that care about it compare it separately.
        for (int k = 0; k < kTacticSlots; ++k)
            if (!Same(a.positions[k], b.positions[k]))
                return false;
        return true;
    }
    // The top byte is masked off, so colours compare as plain six-digit values.
    static uint32_t Colour(const CPxlWindow& w) { return w.ColorBG().Value() & 0xFFFFFF; }
};

// Rows 1 to 3 sit on both sides of the zone limits. A defence x of 127 gives the first zone even
// with an attack x of 400, so the defence limit is tested first. From 128 on the attack x decides:
// 289 is still the middle zone, 290 the last. By its anchors row 0 would get the last zone's
// colour, yet it keeps its own.
TEST_F(Tactics, OpeningMarksTheVisitAndColoursEachRowByItsZone)
{
    struct Case {
        int record;
        int16_t defenceX, attackX;
        uint32_t colour;
    };
    const Case cases[] = {
        {0, 300, 400, 0xFFFFAD}, // the goalkeeper's row, wherever he stands
        {1, 127, 400, 0xDEFBD6},
        {2, 128, 289, 0xCECFFF},
        {3, 128, 290, 0xFFBEAD},
    };
    // The anchors are set before opening, because the row colours are read straight afterwards
    // with no refresh between.
    for (const Case& c : cases) {
        Current().positions[c.record].defenceAnchor.x = c.defenceX;
        Current().positions[c.record].attackAnchor.x = c.attackX;
    }
    // Cleared first, so that the 1 read below can only come from opening the screen.
    team->humanClub->lineUpVisited = 0;
    CTacticsScreen& s = OpenTactics();
    EXPECT_EQ(team->humanClub->lineUpVisited, 1);
    EXPECT_FALSE(s.undoButton.Enabled());
    for (const Case& c : cases)
        EXPECT_EQ(Colour(s.rows[c.record]), c.colour) << c.record;
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_TRUE(s.slotButtons[slot].Created());
        EXPECT_STREQ(s.slotButtons[slot].GetText(), team->GetTactic(static_cast<uint32_t>(slot))->name);
        EXPECT_EQ(s.slotButtons[slot].Checked(), slot == 0);
    }

    // A team with fewer slots gets buttons for those only.
    team->ResizeTactics(2);
    CTacticsScreen& two = OpenTactics();
    EXPECT_TRUE(two.slotButtons[1].Created());
    EXPECT_FALSE(two.slotButtons[2].Created());
    EXPECT_FALSE(two.slotButtons[3].Created());
}

TEST_F(Tactics, ThePitchUnderTheMarkersIsTheBackgroundsOwn)
{
    CTacticsScreen& s = OpenTactics();
    // The check reads pixels of the screen's background picture inside the pitch widget's
    // rectangle, so it depends on the two lining up.
    ExpectPitchUnder(s, s.pitch);
}

TEST_F(Tactics, UndoTakesBackTheLastDropOfEachSlotAndCancelTheWholeVisit)
{
    // A copy, taken before the screen opens: Current() itself changes with each drop.
    const CTactic opening = Current();
    CTacticsScreen& s = OpenTactics();
    CTacticPitch& pitch = s.pitch;
    Drag(pitch.defenceMarkers[3], 12, -9);
    EXPECT_TRUE(s.undoButton.Enabled());
    const CTacticPosition afterFirst = Current().positions[3];
    EXPECT_FALSE(Same(afterFirst, opening.positions[3]));
    // The anchor stored by the drop must be the one the pitch computes from the marker's new top
    // left corner.
    const CPunto at(pitch.defenceMarkers[3].rect.left, pitch.defenceMarkers[3].rect.top);
    EXPECT_EQ(Current().positions[3].defenceAnchor.x, pitch.AnchorOf(at).x);
    Drag(pitch.attackMarkers[5], -15, 20);
    EXPECT_FALSE(Same(Current().positions[5], opening.positions[5]));

    // UNDO is one step deep. It reverts marker 5 only, and the button goes off although the
    // earlier drop of marker 3 still stands.
    Click(s.undoButton);
    EXPECT_TRUE(Same(Current().positions[5], opening.positions[5]));
    EXPECT_TRUE(Same(Current().positions[3], afterFirst));
    EXPECT_FALSE(s.undoButton.Enabled());

    // Each slot keeps its own UNDO.
    Drag(pitch.defenceMarkers[2], 8, 8);
    EXPECT_TRUE(s.undoButton.Enabled());
    Click(s.slotButtons[1]);
    EXPECT_EQ(team->currentTactic, 1u);
    EXPECT_FALSE(s.undoButton.Enabled());
    Click(s.slotButtons[0]);
    EXPECT_EQ(team->currentTactic, 0u);
    EXPECT_TRUE(s.undoButton.Enabled());

    // A preset, then CANCEL: the slot as the screen opened it.
    CTactic preset;
    // Loaded separately from the dialog, as the expected value for what the dialog puts into the
    // slot.
    ASSERT_TRUE(LoadTacticPreset(9, preset));
    uint32_t dialogResult = 0;
    // The steps run in order: open the dialog, act inside it, then end the loop that is left. The
    // dialog's result is copied out within its own step, while the dialog is at hand.
    RunScript(s, {Press(s.predefButton),
                  [&](CPxlWindow& dialog) {
                      auto& d = dynamic_cast<CPredefinedTacticsDialog&>(dialog);
                      EXPECT_STREQ(d.items[9].GetText(), "3-3-3-1");
                      EXPECT_EQ(d.items[9].CtlId(), 529u);
                      Click(d.items[9]);
                      dialogResult = d.modalResult;
                  },
                  [](CPxlWindow& w) { w.EndModal(1); }});
    // The dialog answers with the item's index, 9, not with its control id, 529.
    EXPECT_EQ(dialogResult, 9u);
    EXPECT_STREQ(Current().name, "3-3-3-1");
    EXPECT_STREQ(s.slotButtons[0].GetText(), "3-3-3-1");
    EXPECT_TRUE(SamePositions(Current(), preset));
    // By now the slot has had its marker 3 and marker 2 drops and then the preset, and one CANCEL
    // has to take back all of them.
    Click(s.cancelButton);
    EXPECT_STREQ(Current().name, opening.name);
    EXPECT_TRUE(SamePositions(Current(), opening));
    EXPECT_STREQ(s.slotButtons[0].GetText(), "3-3-3-1"); // CANCEL leaves the buttons as they are
}

TEST_F(Tactics, ACancelledDialogOrAMissingPresetChangesNothing)
{
    const CTactic opening = Current();
    CTacticsScreen& s = OpenTactics();
    // Takes an item's index or kCancelId, and runs the dialog from opening to closing with that
    // choice.
    const auto choose = [&](uint32_t item) {
        RunScript(s, {Press(s.predefButton),
                      [item](CPxlWindow& dialog) {
                          auto& d = dynamic_cast<CPredefinedTacticsDialog&>(dialog);
                          if (item == CPredefinedTacticsDialog::kCancelId)
                              ClickMiddle(d.cancelButton);
                          else
                              Click(d.items[item]);
                      },
                      [](CPxlWindow& w) { w.EndModal(1); }});
    };
    choose(CPredefinedTacticsDialog::kCancelId);
    EXPECT_STREQ(Current().name, opening.name);
    EXPECT_TRUE(SamePositions(Current(), opening));

    // A preset file cut short is refused whole.
    std::string path;
    // The files count from 1 and the dialog's items from 0, so item 9 reads predef.010.
    ASSERT_TRUE(plat::DiskPath("tactics\\predef.010", path));
    const auto size = std::filesystem::file_size(path);
    std::filesystem::resize_file(path, 1000);
    choose(9);
    std::filesystem::resize_file(path, size);
    EXPECT_STREQ(Current().name, opening.name);
    EXPECT_STREQ(s.slotButtons[0].GetText(), opening.name);
    EXPECT_TRUE(SamePositions(Current(), opening));
}

// The preset dialog keeps what lies under it to put back when it closes: a
// formation under the mouse repaints the dialog with its preview, and the
// dialog stays drawn over the screen, leaving the formation too.
TEST_F(Tactics, HoveringAPresetShowsItsPreviewOverTheDialogItself)
{
    CTacticsScreen& s = OpenTactics();
    struct Seen {
        uint32_t preview, margin;
    };
    std::vector<Seen> seen;
    RunScript(s, {Press(s.predefButton),
                  [&](CPxlWindow& dialog) {
                      auto& d = dynamic_cast<CPredefinedTacticsDialog&>(dialog);
                      CPxlDrawContext* buffer = d.SurfOwner() ? d.SurfOwner()->buffer : nullptr;
                      ASSERT_NE(buffer, nullptr);
                      // The dialog's rectangle is turned into absolute coordinates because the
                      // buffer is addressed that way.
                      CRectangulo at = d.CliRect();
                      d.CliToAbs(at);
                      const auto look = [&] {
                          // Pending painting has to reach the buffer before its pixels are read.
                          d.SurfOwner()->DoUpdate();
                          seen.push_back({buffer->GetPixel(at.left + 200, at.top + 190) & 0xFFFFFF,
                                          buffer->GetPixel(at.left + 10, at.top + 250) & 0xFFFFFF});
                      };
                      // Three looks, before, during and after the hover, fill seen[0] to seen[2],
                      // which the checks below index.
                      look();
                      d.items[3].PxlEvMouseIn(CPunto(1, 1), 0);
                      look();
                      d.items[3].PxlEvMouseOut(CPunto(-1, -1), 0);
                      look();
                      const uint32_t panel = d.background.GetPixel(10, 250) & 0xFFFFFF;
                      // The same spot as the buffer's (200, 190) when the preview lies at (130,
                      // 92) in the dialog: 130 + 70 and 92 + 98.
                      const uint32_t preview = d.previews[3].GetPixel(70, 98) & 0xFFFFFF;
                      for (const Seen& v : seen)
                          EXPECT_EQ(v.margin, panel) << "the dialog is erased from the screen";
                      EXPECT_EQ(seen[1].preview, preview) << "the hovered formation's preview";
                      EXPECT_NE(seen[2].preview, preview) << "the preview stays after the mouse left";
                      ClickMiddle(d.cancelButton);
                  },
                  [](CPxlWindow& w) { w.EndModal(1); }});
    // A failed ASSERT inside a step leaves only that lambda, so the count confirms that all three
    // looks were taken.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Tactics, TabsSwitchTheColumnsAndThePassingStyleShowsLongBallForAnyOtherByte)
{
    // Neither 0 nor 1: only 1 reads as PASSING. The first click therefore goes from 2 to 1, and
    // the next from 1 to 0.
    team->passingStyle = 2;
    CTacticsScreen& s = OpenTactics();
    // The tab strip switches the header's and the rows' columns.
    s.tabStrip.PxlEvMouseLDown(CPunto(s.tabStrip.Width() - 2, 2), kMkLButton);
    EXPECT_EQ(s.header.tab, 2u);
    EXPECT_EQ(s.rows[4].page, 2);
    EXPECT_STREQ(s.passingButton.GetText(), "LONG BALL");
    EXPECT_FALSE(s.passingButton.Checked());
    Click(s.passingButton);
    EXPECT_EQ(team->passingStyle, 1);
    EXPECT_STREQ(s.passingButton.GetText(), "PASSING");
    Click(s.passingButton);
    EXPECT_EQ(team->passingStyle, 0);
    EXPECT_STREQ(s.passingButton.GetText(), "LONG BALL");
}

// With param 0 the swap exchanges lineupSlot and secondSlot, with param 1 only lineupSlot. Row and
// marker indices are one below the slot, so slots 4 and 9 are rows 3 and 8.
TEST_F(Tactics, RowsSwapPlayersAndBothSlotsOnlyInATurn)
{
    for (uint32_t param : {0u, 1u}) {
        SCOPED_TRACE(param);
        // Looked up anew on each pass, because the first pass's swap stays in the squad and slot 4
        // then holds the other player.
        CPlayer* a = Slot(4);
        CPlayer* b = Slot(9);
        const uint8_t secondA = a->secondSlot, secondB = b->secondSlot;
        CTacticsScreen& s = OpenTactics(param);
        // A right click drops a pending selection.
        Click(s.rows[3]);
        EXPECT_EQ(s.selectedRow, &s.rows[3]);
        s.PxlEvMouseRDown(CPunto(700, 20), 0);
        EXPECT_EQ(s.selectedRow, nullptr);
        Click(s.rows[3]);
        Click(s.rows[8]);
        EXPECT_EQ(a->lineupSlot, 9);
        EXPECT_EQ(b->lineupSlot, 4);
        EXPECT_EQ(a->secondSlot, param == 0 ? secondB : secondA);
        EXPECT_EQ(b->secondSlot, param == 0 ? secondA : secondB);
        // Rows and markers stay in place and take the other player, so the shirt numbers on the
        // pitch change with them.
        EXPECT_EQ(s.rows[3].player, b);
        EXPECT_EQ(s.rows[8].player, a);
        EXPECT_EQ(std::string(s.pitch.defenceMarkers[3].GetText()), std::to_string(b->shirtNumber));
        EXPECT_EQ(std::string(s.pitch.attackMarkers[8].GetText()), std::to_string(a->shirtNumber));
        EXPECT_EQ(s.selectedRow, nullptr);
        EXPECT_FALSE(s.rows[3].Checked());
    }
}

TEST_F(Tactics, TheRoleDialogMarksThePlayersPositionsAndStoresTheChosenRole)
{
    CPlayer* keeper = Slot(1);
    // Emptied first, so that only the two roles set below can be marked. The gap left at index 1
    // shows that an empty entry does not end the list.
    std::fill(std::begin(keeper->positions), std::end(keeper->positions), kPositionNone);
    keeper->positions[0] = 0;
    keeper->positions[2] = 3;
    keeper->currentPosition = 0;
    CTacticsScreen& s = OpenTactics();
    RunScript(s, {Press(s.rows[0].fitWidget),
                  [&](CPxlWindow& dialog) {
                      auto& d = dynamic_cast<CRolesDialog&>(dialog);
                      EXPECT_EQ(d.rect, CRectangulo(220, 87, 462, 476));
                      EXPECT_STREQ(d.roleButtons[0].GetText(), "GOALKEEPER");
                      // Role 0 is his first position and his current one, role 3 comes from a
                      // later entry, and role 5 is not in his list and stays black.
                      EXPECT_EQ(d.roleButtons[0].ColorFG().Value() & 0xFFFFFF, 0x3E0000u);
                      EXPECT_EQ(d.roleButtons[0].suitability, 100u);
                      EXPECT_EQ(d.roleButtons[3].ColorFG().Value() & 0xFFFFFF, 0x0000B3u);
                      EXPECT_EQ(d.roleButtons[5].ColorFG().Value() & 0xFFFFFF, 0u);
                      EXPECT_EQ(d.roleButtons[5].CtlId(), 605u);
                      Click(d.roleButtons[5]);
                  },
                  [](CPxlWindow& w) { w.EndModal(1); }});
    EXPECT_EQ(keeper->currentPosition, 5);

    // CANCEL answers the role as it was.
    CRolesDialog dialog;
    // Created directly here, so that the dialog's own answer can be read from RunScript.
    ASSERT_NE(dialog.Create(&s, CPunto(220, 87), keeper), 0u);
    // The answer 5 is the role chosen in the first half, not the 0 he started with.
    EXPECT_EQ(RunScript(dialog, {Press(dialog.cancelButton)}), 5u);
    dialog.Close();
    EXPECT_EQ(keeper->currentPosition, 5);
}

TEST_F(Tactics, ABallOpensThePlayersCard)
{
    CTacticsScreen& s = OpenTactics();
    // Cleared first, so that the player and the set flags can only come from this press.
    gPlayerInfoHandOver = {};
    // No step ends the loop here: the press itself closes the screen with 955. Ball 6 belongs to
    // the player in slot 7.
    EXPECT_EQ(RunScript(s, {Press(s.balls[6])}), 955u);
    EXPECT_EQ(gPlayerInfoHandOver.player, Slot(7));
    EXPECT_EQ(gPlayerInfoHandOver.flags[0], 1);
    EXPECT_EQ(gPlayerInfoHandOver.flags[1], 1);
    EXPECT_EQ(gPlayerInfoHandOver.flags[2], 0);
}

} // namespace
