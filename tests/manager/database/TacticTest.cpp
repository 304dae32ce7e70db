/*
 * Checks tactics from single points up to whole files. Each of the eleven positions has twenty
 * attack points and twenty defence points, with an anchor for each set; moving an anchor carries
 * its points along, and the anchors decide whether a position counts as defender, midfielder or
 * forward. The same positions are then written and read in two forms: the inline record, which
 * stores only points on a pitch of its own scale, and the preset file, which stores points and
 * anchors. Tests that touch the disk work inside a TempWorkDir.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "manager/database/Tactic.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/TempDir.h"

namespace {

// Ten outfield places: four defenders, four midfielders, two forwards.
CTactic FourFourTwo()
{
    CTactic t;
    // Index 0 is left at its defaults, since the lines count the outfield places only. Defence x
    // 100 makes a defender and attack x 350 a forward; 200 with 250 is neither, so it is a
    // midfielder.
    for (int s = 1; s < kTacticSlots; ++s) {
        CTacticPosition& p = t.positions[s];
        p.defenceAnchor.x = s <= 4 ? 100 : 200;
        p.attackAnchor.x = s <= 8 ? 250 : 350;
    }
    return t;
}

int Sum(const int16_t (&v)[kTacticZones])
{
    int s = 0;
    for (int16_t x : v)
        s += x;
    return s;
}

} // namespace

// A midfielder counts once in both scores, a forward twice in the attacking one and a defender
// twice in the defensive one: 4 + 2 x 2 = 8 and 4 + 2 x 4 = 12.
TEST(Tactic, ScoresCountLinesFromTheAnchors)
{
    const CTactic t = FourFourTwo();
    EXPECT_EQ(t.AttackingScore(), 4 + 2 * 2);
    EXPECT_EQ(t.DefensiveScore(), 4 + 2 * 4);
    EXPECT_TRUE(t.positions[4].IsDefender());
    EXPECT_TRUE(t.positions[5].IsMidfielder());
    EXPECT_TRUE(t.positions[9].IsForward());
}

TEST(Tactic, NameKeepsAtMost24Characters)
{
    CTactic t;
    t.SetName("ABCDEFGHIJKLMNOPQRSTUVWXYZabcd");
    EXPECT_STREQ(t.name, "ABCDEFGHIJKLMNOPQRSTUVWX");
    t.SetName(nullptr);
    EXPECT_STREQ(t.name, "");
}

TEST(Tactic, CopyCarriesPositionsNameAndSlotMark)
{
    CTactic a = FourFourTwo();
    a.SetName("MINE");
    a.slotMark = 7;
    CTactic b;
    b.CopyFrom(a);
    EXPECT_STREQ(b.name, "MINE");
    EXPECT_EQ(b.slotMark, 7);
    EXPECT_EQ(std::memcmp(b.positions, a.positions, sizeof a.positions), 0);
}

TEST(TacticPosition, AnchorMoveShiftsTheZoneAsABlock)
{
    CTacticPosition p;
    for (int i = 0; i < kTacticZones; ++i) {
        p.attackX[i] = static_cast<int16_t>(100 + i);
        p.attackY[i] = 50;
        p.defenceX[i] = 7;
    }
    // The points move by the anchor's own change, not to its new place: 130 - 110 = 20 in x and 40
    // - 50 = -10 in y.
    p.attackAnchor = {110, 50};
    p.MoveAttackAnchor(130, 40);
    EXPECT_EQ(p.attackAnchor.x, 130);
    EXPECT_EQ(p.attackAnchor.y, 40);
    for (int i = 0; i < kTacticZones; ++i) {
        EXPECT_EQ(p.attackX[i], 120 + i);
        EXPECT_EQ(p.attackY[i], 40);
        EXPECT_EQ(p.defenceX[i], 7); // the other side stays
    }
}

TEST(TacticPosition, PointsStoppedByTheLineLeaveTheRestOfTheMoveToTheOthers)
{
    CTacticPosition p;
    for (int i = 0; i < kTacticZones; ++i)
        p.defenceX[i] = static_cast<int16_t>(i < 4 ? 440 : 300);
    p.defenceAnchor = {300, 0};
    const int before = Sum(p.defenceX);
    // The free points end at 300 + 20 + 1 + 1 = 322. Because the remainder of 8 is given to all 16
    // of them, the zone moves 408 units in all, 8 more than the 20 x 20 asked for.
    p.MoveDefenceAnchor(320, 0); // +20: four points can only take 14 each
    // 4 x 6 units are shared by the 16 free points: one each, the 8 left as one more.
    for (int i = 0; i < kTacticZones; ++i) {
        EXPECT_EQ(p.defenceX[i], i < 4 ? 454 : 322) << i;
        EXPECT_LE(p.defenceX[i], kPitchWidth);
    }
    EXPECT_EQ(Sum(p.defenceX), before + 20 * 16 + 14 * 4 + 16 * 2);
}

// Every point reaches 0 after 5 units, so nobody is left to take the rest of the move. The sharing
// has to end there, without looping on or going negative.
TEST(TacticPosition, MoveStopsAtZeroWhenEveryPointIsPinned)
{
    CTacticPosition p;
    for (int i = 0; i < kTacticZones; ++i)
        p.attackY[i] = 5;
    p.MoveAttackAnchor(0, -100);
    for (int i = 0; i < kTacticZones; ++i)
        EXPECT_EQ(p.attackY[i], 0);
}

// The origin moves to the middle and y points up. 227 is half of 454, so x becomes 500 - 500 = 0;
// the y of 137 becomes 300 - 298 = 2, as the division rounds down.
TEST(TacticPosition, RescaleCentresAndTurnsY)
{
    CTacticPosition p;
    p.attackAnchor = {454, 0};
    p.defenceAnchor = {0, 275};
    p.attackX[0] = 227;
    p.attackY[0] = 137;
    p.Rescale(kPitchWidth, kPitchHeight, 1000, 600);
    EXPECT_EQ(p.attackAnchor.x, 500);
    EXPECT_EQ(p.attackAnchor.y, 300);
    EXPECT_EQ(p.defenceAnchor.x, -500);
    EXPECT_EQ(p.defenceAnchor.y, -300);
    EXPECT_EQ(p.attackX[0], 0);
    EXPECT_EQ(p.attackY[0], 300 - 137 * 600 / 275);
}

TEST(Tactic, InlineRecordFormReadsBackNearWhatWasWritten)
{
    TempWorkDir dir;
    CTactic written;
    BuildFormationTactic(3, written);
    {
        CMvWriteBinaryFile f;
        ASSERT_TRUE(f.OpenEx("inline.bin", kMvDefaultWrite));
        ASSERT_TRUE(written.WriteInline(f));
        f.Close();
    }
    // Each position takes 20 points x 4 coordinates x 2 bytes = 160 bytes. That leaves no room for
    // anchors, which ReadInline works out again as the mean of the points.
    EXPECT_EQ(std::filesystem::file_size("inline.bin"), 11u * 160u);
    CMvReadBinaryFile f;
    ASSERT_TRUE(f.OpenEx("inline.bin", kMvDefaultRead));
    CTactic read;
    ASSERT_TRUE(read.ReadInline(f));
    for (int s = 0; s < kTacticSlots; ++s) {
        for (int k = 0; k < kTacticZones; ++k) {
            // Scaling to the record's pitch and back rounds twice, so a coordinate may come back
            // one unit off.
            EXPECT_NEAR(read.positions[s].attackX[k], written.positions[s].attackX[k], 1);
            EXPECT_NEAR(read.positions[s].defenceY[k], written.positions[s].defenceY[k], 1);
        }
        EXPECT_EQ(read.positions[s].attackAnchor.x, Sum(read.positions[s].attackX) / 20);
        EXPECT_EQ(read.positions[s].defenceAnchor.y, Sum(read.positions[s].defenceY) / 20);
    }
    EXPECT_EQ(read.AttackingScore(), written.AttackingScore());
    EXPECT_FALSE(read.ReadInline(f)); // nothing left
}

// A coordinate loses its margin and is then scaled: (412 - 14) x 454 / 398 = 454 and (126 - 12) x
// 275 / 228 = 137. The defence x of 0 lies before the margin and is clamped to 0. A record two
// bytes short is refused.
TEST(Tactic, InlineFormClampsAndScalesTheRecordPitch)
{
    // One group {x1, y1, x2, y2} = {14 + 398, 12 + 114, 0, 9 + 228} per point.
    std::string block;
    for (int k = 0; k < 20; ++k)
        for (uint16_t v : {uint16_t(412), uint16_t(126), uint16_t(0), uint16_t(237)})
            block.append(reinterpret_cast<const char*>(&v), 2);
    std::string all;
    for (int s = 0; s < 11; ++s)
        all += block;
    CMvReadBinaryFile f(all.data(), static_cast<uint32_t>(all.size()));
    CTactic t;
    ASSERT_TRUE(t.ReadInline(f));
    EXPECT_EQ(t.positions[10].attackX[19], 454);
    EXPECT_EQ(t.positions[10].attackY[19], 275 * 114 / 228);
    EXPECT_EQ(t.positions[10].defenceX[0], 0);
    EXPECT_EQ(t.positions[10].defenceY[0], 275);
    CMvReadBinaryFile shortRecord(all.data(), static_cast<uint32_t>(all.size() - 2));
    EXPECT_FALSE(t.ReadInline(shortRecord));
}

TEST(TacticPreset, LoadsAllElevenPositionsAndTheFormationName)
{
    TempWorkDir dir;
    std::filesystem::create_directories("tactics");
    CTactic preset;
    BuildFormationTactic(2, preset);
    // File numbers run one ahead of the preset index, so index 2 is predef.003. The path with a
    // backslash must lead to the same file as the one with a slash below.
    ASSERT_TRUE(WriteTacticPreset("tactics\\predef.003", preset));
    // 11 positions x 168 bytes: 160 for the points and 8 for the two anchors. The name is not in
    // the file, so "4-3-3" must come from the preset index.
    EXPECT_EQ(std::filesystem::file_size("tactics/predef.003"), 1848u);

    CTactic slot;
    ASSERT_TRUE(LoadTacticPreset(2, slot));
    EXPECT_STREQ(slot.name, "4-3-3");
    EXPECT_EQ(std::memcmp(slot.positions, preset.positions, sizeof slot.positions), 0);
    EXPECT_EQ(slot.DefensiveScore(), 3 + 2 * 4);
}

// A file one byte short must fail before anything reaches the caller's tactic, so a loader that
// read straight into the slot would break this. Indexes -1 and 10 lie just outside the valid 0 to
// 9.
TEST(TacticPreset, ShortOrMissingFileLeavesTheSlotUntouched)
{
    TempWorkDir dir;
    std::filesystem::create_directories("tactics");
    CTactic preset;
    BuildFormationTactic(0, preset);
    ASSERT_TRUE(WriteTacticPreset("tactics\\predef.001", preset));
    std::filesystem::resize_file("tactics/predef.001", 1847);

    CTactic slot = FourFourTwo();
    slot.SetName("KEEP");
    const CTactic before = slot;
    EXPECT_FALSE(LoadTacticPreset(0, slot));
    EXPECT_FALSE(LoadTacticPreset(1, slot)); // no file
    EXPECT_FALSE(LoadTacticPreset(10, slot));
    EXPECT_FALSE(LoadTacticPreset(-1, slot));
    EXPECT_STREQ(slot.name, "KEEP");
    EXPECT_EQ(std::memcmp(slot.positions, before.positions, sizeof slot.positions), 0);
}

// Defenders and forwards are counted from the anchors of the built tactic, starting at index 1 to
// leave out the goalkeeper. The midfield is whatever remains of ten: preset 0 has 3 and 3, which
// leaves 4.
TEST(TacticPreset, FormationsHaveTheirNamedLines)
{
    const struct {
        int preset;
        int defenders, forwards;
    } cases[] = {{0, 3, 3}, {3, 4, 2}, {5, 5, 1}, {9, 3, 1}, {6, 4, 4}};
    for (const auto& c : cases) {
        CTactic t;
        BuildFormationTactic(c.preset, t);
        int defenders = 0, forwards = 0;
        for (int s = 1; s < kTacticSlots; ++s) {
            defenders += t.positions[s].IsDefender();
            forwards += t.positions[s].IsForward();
        }
        EXPECT_EQ(defenders, c.defenders) << TacticPresetName(c.preset);
        EXPECT_EQ(forwards, c.forwards) << TacticPresetName(c.preset);
    }
}
