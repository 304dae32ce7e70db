/*
 * Checks paths, as lists of steps, and the sprites that walk them. Paths are built from straight
 * lines, from text files or point by point; a sprite takes one step per 50 ms period when Tick
 * moves the virtual clock and fires the timers. Tests compare the position after the ticks and
 * count the path ends reported. The end is reported after the last step and not together with it,
 * so some tests tick once or twice more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteFixture.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/gui/SpriteMovil.h"
#include "support/TempDir.h"

namespace {

// Copies the path's raw array into a vector so that whole paths can be compared at once.
std::vector<CPunto> Steps(const CPath& p) { return std::vector<CPunto>(p.items, p.items + p.count); }

// A moving sprite of 10 x 10 that counts the path ends it reports.
class Walker : public CPxlSpriteMovil {
public:
    void PxlEvOnPathTermination() override { ++pathEnds; }
    int pathEnds = 0;
};

class SpriteMovilTest : public SpriteFixture {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        CPxlFile::InitFiles();
        ASSERT_TRUE(picture.Create(10, 10, kDepth32, 0, kNoColorKey));
        ASSERT_TRUE(walker.Create(main, CPunto(100, 0), "", 0, 0, CColor(0u), CColor(0u)));
        walker.SetImage(picture, 0, true);
    }
    void TearDown() override {
        // The sprite is a child of the main window, so it closes before the base fixture takes
        // that down. The file system, started after the base, is ended last.
        walker.Close();
        SpriteFixture::TearDown();
        CPxlFile::EndFiles();
    }
    CPxlSurface picture;
    Walker walker;
    TempWorkDir dir;
};

} // namespace

TEST(Path, StraightLinesCarryTheirFractionsForward) {
    struct Case {
        CPunto displacement;
        int steps;
        std::vector<CPunto> expected;
    };
    // What a step loses by truncation goes into the next. For 10 in 4 steps of 2.5, the first
    // gives 2 and keeps 0.5, and the second reaches 3.0 and gives 3. For -7 in 2 steps, -3.5 gives
    // -3 and then -4.
    const Case cases[] = {
        {{10, 4}, 4, {{2, 1}, {3, 1}, {2, 1}, {3, 1}}},
        {{10, 0}, 3, {{3, 0}, {3, 0}, {3, 0}}},  // 3.9999998 truncates to 3
        {{-7, 2}, 2, {{-3, 1}, {-4, 1}}},
        {{5, 5}, 0, {}},
        {{5, 5}, -2, {}},  // refused
        // The limits round to 2^31 as floats: the step stays at the limit.
        {{INT32_MAX, INT32_MIN}, 1, {{INT32_MAX, INT32_MIN}}},
    };
    for (const Case& c : cases) {
        CPath p;
        // This earlier line must vanish: false replaces the contents, even when the new line has
        // no steps.
        p.GenerateLine(CPunto(9, 9), 1, false);
        p.GenerateLine(c.displacement, c.steps, false);
        EXPECT_EQ(Steps(p), c.expected) << c.displacement.x << "," << c.displacement.y << " in " << c.steps;
    }
    CPath twenty;
    twenty.GenerateLine(0, 0, 100, 0, 20, false);
    EXPECT_EQ(Steps(twenty), std::vector<CPunto>(20, CPunto(5, 0)));
    // With true the two new steps are added behind the twenty.
    twenty.GenerateLine(CPunto(0, 0), CPunto(0, 2), 2, true);
    EXPECT_EQ(twenty.count, 22);
}

TEST_F(SpriteMovilTest, PathFilesReadPairsOfNumbersAndEndInFiniteTime) {
    struct Case {
        const char* text;
        std::vector<CPunto> expected;
    };
    // Numbers are taken in pairs and fractions are cut off, so -2.75 gives -2. An odd last number
    // gets 0 as its partner. Text after the last pair, even a line end, starts one more pair of
    // zeros. Numbers too large for an int stop at its limits.
    const Case cases[] = {
        {"10,0 10,0 0,5", {{10, 0}, {10, 0}, {0, 5}}},
        {"10,0 10,0 0,5\r\n", {{10, 0}, {10, 0}, {0, 5}, {0, 0}}},
        {"1 2 3", {{1, 2}, {3, 0}}},
        {"-2.75,\t4.5", {{-2, 4}}},
        {"10;abc,0 +5e2", {{10, 0}, {5, 2}}},  // other characters separate numbers
        {"99999999999,-99999999999", {{2147483647, -2147483647 - 1}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        TempWorkDir::Write("walk.txt", c.text);
        CPath p;
        p.Load("walk.txt");
        EXPECT_EQ(Steps(p), c.expected) << c.text;
    }
    CPath p;
    EXPECT_THROW(p.Load("nowhere.txt"), CPxlException);
}

TEST_F(SpriteMovilTest, MoveToSpreadsTheDisplacementOverWholePeriods) {
    // 1000 ms hold 20 periods of 50 ms, so the 100 pixels become 20 steps of 5.
    walker.MoveTo(CPunto(100, 0), 1000);
    for (int tick = 1; tick <= 20; ++tick) {
        Tick();
        ASSERT_EQ(walker.GetPos(), CPunto(100 + 5 * tick, 0)) << tick;
    }
    EXPECT_EQ(walker.pathEnds, 0);
    Tick();
    Tick();
    EXPECT_EQ(walker.pathEnds, 1);
    EXPECT_TRUE(walker.StoppedMove());

    // The displacement is dropped when not even one period fits, but the end of the path is still
    // reported.
    walker.MoveTo(CPunto(30, 0), 40);  // no whole period: no step
    Tick();
    EXPECT_EQ(walker.GetPos(), CPunto(200, 0));
    EXPECT_EQ(walker.pathEnds, 2);
}

TEST_F(SpriteMovilTest, PassesRestartThePathAtOnceAndReportTheEnd) {
    CPath path;
    for (int x : {1, 10, 100}) path.Add(CPunto(x, 0));
    ASSERT_TRUE(walker.MovePath(path, 2));
    // Two passes over 1, 10 and 100 from x = 100: the fourth tick already takes the first step of
    // the second pass, without a pause. The seventh moves nothing and reports the end.
    const int expected[] = {101, 111, 211, 212, 222, 322, 322};
    for (int tick = 0; tick < 7; ++tick) {
        Tick();
        EXPECT_EQ(walker.GetPos().x, expected[tick]) << tick + 1;
        EXPECT_EQ(walker.pathEnds, tick == 6 ? 1 : 0) << tick + 1;
    }
    CPath empty;
    EXPECT_FALSE(walker.MovePath(empty, 2));
    EXPECT_FALSE(walker.MovePath(empty, 0));
    EXPECT_TRUE(walker.StoppedMove());
}

TEST_F(SpriteMovilTest, CountedStepsMakeUpMissedTicksThenEnd) {
    // Five periods pass in one tick but three steps were ordered, so the sprite moves 3 x (2, 1)
    // and no further. The move counts as stopped one tick later.
    walker.MoveForever(CPunto(2, 1), 3);
    Tick(50, 5);
    EXPECT_EQ(walker.GetPos(), CPunto(106, 3));
    EXPECT_FALSE(walker.StoppedMove());
    Tick();
    EXPECT_TRUE(walker.StoppedMove());
    EXPECT_EQ(walker.GetPos(), CPunto(106, 3));
}

TEST_F(SpriteMovilTest, AScaleChangeRunsBesideAMove) {
    // A wide picture keeps the truncation of each step's width small.
    CPxlSurface wide;
    // A width cut to whole pixels is off by less than 1 in 1000, which fits the tolerance of 0.001
    // below.
    ASSERT_TRUE(wide.Create(1000, 1, kDepth32, 0, kNoColorKey));
    CPxlSpriteMovil m;
    ASSERT_TRUE(m.Create(main, CPunto(0, 0), "", 0, 0, CColor(0u), CColor(0u)));
    m.SetImage(wide, 0, true);
    m.MoveScale(1.0f, 2.0f, 10);
    Tick();
    EXPECT_EQ(m.GetScale(), 1.0f);  // no move started the timer
    // A move by nothing without end keeps the timer running, and the scale then grows by (2 - 1) /
    // 10 per tick.
    m.MoveForever(CPunto(0, 0), -1);
    Tick();
    EXPECT_NEAR(m.GetScale(), 1.1f, 1e-3);
    for (int i = 0; i < 9; ++i) Tick();
    EXPECT_NEAR(m.GetScale(), 2.0f, 1e-2);
    const float reached = m.GetScale();
    Tick();
    EXPECT_EQ(m.GetScale(), reached);
    EXPECT_NEAR(m.Width(), 2000, 10);
}
