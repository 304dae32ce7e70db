/*
 * Tests sprites on the main window: choosing and playing animations, resizing about an anchor,
 * depth order, pausing and the ownership of pictures. Frames are made in memory with colours that
 * count up, handed over with SetAnim and started with Play. Tick then moves the clock and fires
 * the timers, which advance the frame and report finished passes to the recording sprite. The
 * surface lists stay with the test and are compared by pointer, so they must outlive the calls
 * that look at frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SpriteFixture.h"
#include "pxlkit/gui/SpriteControl.h"

namespace {

class SpriteTest : public SpriteFixture {
protected:
    // A sprite at (x, y) showing a w x h picture at its own size.
    void Sized(CPxlSpriteControl& s, int x, int y, int w, int h) {
        ASSERT_TRUE(s.Create(main, CPunto(x, y), "", 0, 0, CColor(0u), CColor(0u)));
        // A test may call this repeatedly with the shared picture, so the old surface is dropped
        // before a new one is made.
        picture.Destroy();
        ASSERT_TRUE(picture.Create(w, h, kDepth32, 0, kNoColorKey));
        s.SetImage(picture, 0, true);
    }
    CPxlSurface picture;
};

using Sprite = Recording<CPxlSpriteControl>;

CRectangulo Rect(const CPxlWindow& w) { return w.rect; }

} // namespace

TEST_F(SpriteTest, PlayTakesTheFileClosestToTheWantedWidth) {
    CPxlSurfaceList small, medium, large;
    Fill(small, 2, 60, 30);
    Fill(medium, 2, 120, 60);
    Fill(large, 2, 240, 120);
    Sprite s;
    ASSERT_TRUE(s.Create(main, CPunto(0, 0), "", 0, 0, CColor(0u), CColor(0u)));
    s.SetAnim(1, small, 0);
    s.SetAnim(1, medium, 0);
    s.SetAnim(1, large, 0);
    // The widths 60, 120 and 240 lie 40, 20 and 140 away from 100, so the medium file is taken and
    // shrunk to 100 x 50.
    ASSERT_TRUE(s.Play(1, 0, 0, 0, 100, 50));
    EXPECT_EQ(s.ImageFrame(0, -1), medium.items[0]);
    EXPECT_EQ(Rect(s), CRectangulo(0, 0, 100, 50));
    ASSERT_TRUE(s.Play(1, 0, 0, 0, 90, 50));  // 30 from both: the first wins
    EXPECT_EQ(s.ImageFrame(0, -1), small.items[0]);
    EXPECT_EQ(Rect(s), CRectangulo(0, 0, 90, 45));
    // The scale does not refer to the chosen file in general but to the first one added: 90 / 60 =
    // 1.5.
    EXPECT_FLOAT_EQ(s.GetScale(), 1.5f);  // against the first file's 60 pixels
    EXPECT_FALSE(s.Play(2, 0, 0, 0, -1, 50));
}

TEST_F(SpriteTest, RepetitionsReportEveryPassAndStopOnTheLastFrame) {
    CPxlSurfaceList frames;
    Fill(frames, 4, 8, 8);
    Sprite s;
    ASSERT_TRUE(s.Create(main, CPunto(0, 0), "", 0, 0, CColor(0u), CColor(0u)));
    s.SetAnim(1, frames, 0);
    ASSERT_TRUE(s.Play(1, 3, 0, 0, -1, 50));
    // Three passes of four frames take 12 ticks. The thirteenth shows that nothing more is
    // reported and the last frame stays.
    for (int i = 0; i < 13; ++i) Tick();
    EXPECT_EQ(s.passesReported, (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(s.Stopped());
    EXPECT_EQ(s.GetFrame(), 3);
}

TEST_F(SpriteTest, ElapsedPeriodsCarryIntoTheNextPassOrStopOnTheLast) {
    CPxlSurfaceList frames;
    Fill(frames, 4, 8, 8);
    Sprite s;
    ASSERT_TRUE(s.Create(main, CPunto(0, 0), "", 0, 0, CColor(0u), CColor(0u)));
    s.SetAnim(1, frames, 0);
    ASSERT_TRUE(s.Play(1, 2, 0, 0, -1, 50));
    Tick(50, 2);
    ASSERT_EQ(s.GetFrame(), 2);
    // From frame 2, three periods lead to 5, which is frame 1 of the next pass, and the pass is
    // reported on the way.
    Tick(50, 3);
    EXPECT_EQ(s.GetFrame(), 1);  // frame 1 of the second pass
    Tick();
    // The same jump from frame 2 in the last pass has no pass to carry into, so it stops at frame
    // 3.
    Tick(50, 3);
    EXPECT_EQ(s.GetFrame(), 3);
    EXPECT_TRUE(s.Stopped());
    EXPECT_EQ(s.passesReported, (std::vector<int>{0, 0}));
}

TEST_F(SpriteTest, EndlessPlayFirstUsesUpThePassesOfAnEarlierPlay) {
    CPxlSurfaceList frames;
    Fill(frames, 2, 8, 8);
    Sprite s;
    ASSERT_TRUE(s.Create(main, CPunto(0, 0), "", 0, 0, CColor(0u), CColor(0u)));
    s.SetAnim(1, frames, 0);
    ASSERT_TRUE(s.Play(1, 3, 0, 0, -1, 50));
    ASSERT_TRUE(s.Play(1, CPxlSpriteControl::kEndless, 0, 0, -1, 50));
    // Eight ticks make four passes of two frames. The first two still count down the earlier play,
    // 1 and 0; after that -1 stands for endless.
    for (int i = 0; i < 8; ++i) Tick();
    EXPECT_EQ(s.passesReported, (std::vector<int>{1, 0, -1, -1}));
    EXPECT_FALSE(s.Stopped());
}

TEST_F(SpriteTest, PlayModeTwoRunsTheFramesBackwards) {
    CPxlSurfaceList frames;
    Fill(frames, 4, 8, 8);
    Sprite s;
    ASSERT_TRUE(s.Create(main, CPunto(0, 0), "", 0, 0, CColor(0u), CColor(0u)));
    s.SetAnim(1, frames, 0);
    ASSERT_TRUE(s.Play(1, 0, CPxlSpriteControl::kBackwards, 0, -1, 50));
    EXPECT_EQ(s.GetFrame(), 0);
    // The frame number counts in playing order, so frame 0 shows the last picture of the list.
    EXPECT_EQ(s.ImageFrame(0, -1), frames.items[3]);
    Tick();
    EXPECT_EQ(s.ImageFrame(s.GetFrame(), -1), frames.items[2]);
    s.SetFrame(-1);  // refused: no frame lies before the first
    EXPECT_EQ(s.GetFrame(), 1);
}

TEST_F(SpriteTest, RedimensKeepsTheAnchorOfEachAxis) {
    // The sprite grows from 10 to 13 pixels about its anchor. Axis 0 holds the upper left corner,
    // axis 1 the right edge, so the left one moves to 97. Axis 4 holds the centre at 105 and goes
    // 6 pixels, 13 / 2 cut off, both ways: 99 to 111, which is 12 wide.
    const CRectangulo expected[] = {
        {100, 100, 113, 113}, {97, 100, 110, 113}, {97, 97, 110, 110}, {100, 97, 113, 110}, {99, 99, 111, 111},
        {99, 100, 111, 113},  {97, 99, 110, 111},  {99, 97, 111, 110}, {100, 99, 113, 111},
        {100, 100, 110, 110},  // axis 9 has no anchor: refused
    };
    for (int axis = 0; axis <= 9; ++axis) {
        CPxlSpriteControl s;
        Sized(s, 100, 100, 10, 10);
        s.SetAxis(axis, false);
        s.Redimens(13, 13);
        EXPECT_EQ(Rect(s), expected[axis]) << "axis " << axis;
    }
}

TEST_F(SpriteTest, SetAxisWithMovePutsTheNewAnchorOnTheOldCorner) {
    CPxlSpriteControl s;
    Sized(s, 100, 100, 20, 20);
    // The centre of the 20 x 20 sprite moves to (100, 100), where its corner was, so the corner
    // goes to (90, 90).
    s.SetAxis(4, true);
    EXPECT_EQ(s.GetPos(), CPunto(90, 90));
    // GetPos gives the corner, but MoveAbs places the anchor: the centre at (50, 50) puts the
    // corner at (40, 40).
    s.MoveAbs(CPunto(50, 50), false);
    EXPECT_EQ(Rect(s), CRectangulo(40, 40, 60, 60));
}

TEST_F(SpriteTest, SiblingSpritesKeepTheLargestDepthFurthestBack) {
    CPxlSpriteControl a, b, c;
    for (CPxlSpriteControl* s : {&a, &b, &c}) ASSERT_TRUE(s->Create(main, CPunto(0, 0), "", 0, 0, CColor(0u), CColor(0u)));
    a.SetZ(5);
    b.SetZ(3);
    c.SetZ(1);
    // Changing the depth again moves the sprite to a new place among its siblings, here between 5
    // and 3. The list starts with the window furthest back.
    c.SetZ(4);
    std::vector<CPxlWindow*> order;
    for (CPxlWindow* w = main->FirstChild(); w; w = w->NextWnd()) order.push_back(w);
    EXPECT_EQ(order, (std::vector<CPxlWindow*>{&a, &c, &b}));
}

TEST_F(SpriteTest, AStretchedPictureFillsTheSpriteAndStaysTheCallers) {
    {
        CPxlSpriteControl s;
        ASSERT_TRUE(s.Create(main, CPunto(10, 10), "", 0, 0, CColor(0u), CColor(0u)));
        ASSERT_TRUE(picture.Create(2, 2, kDepth32, 0, kNoColorKey));
        picture.FillRect(CColor(0xFF0000u));
        s.SetImage(picture, CAnimation::kMasked, false);  // masked flags, no mask: drawn plain
        s.Redimensionate(4);
        EXPECT_EQ(Rect(s), CRectangulo(10, 10, 14, 14));
        Update();
        EXPECT_EQ(Back(10, 10), 0xFF0000u);
        EXPECT_EQ(Back(13, 13), 0xFF0000u);
        // Right and bottom edges do not belong to the rectangle: 14 is the first pixel outside.
        EXPECT_NE(Back(14, 14), 0xFF0000u);
    }
    // The sprite's copy shared the picture's device surface without owning it.
    ASSERT_TRUE(picture.Created());
    // The mask drops the top byte, which holds no colour.
    EXPECT_EQ(picture.GetPixel(1, 1) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(SpriteTest, AnAnimationWithoutFramesDoesNotPlay) {
    CPxlSurfaceList none;
    CPxlSpriteControl s;
    ASSERT_TRUE(s.Create(main, CPunto(0, 0), "", 0, 0, CColor(0u), CColor(0u)));
    s.SetAnim(1, none, 0);
    // The animation is known but has no frame to show, so Play refuses and the size is 0.
    EXPECT_FALSE(s.Play(1, 0, 0, 0, -1, 50));
    EXPECT_EQ(s.SizeAnim(1).cx, 0);
}

TEST_F(SpriteTest, PauseTwiceResumesAtTheStoredPeriod) {
    CPxlSurfaceList frames;
    Fill(frames, 4, 8, 8);
    CPxlSpriteControl s;
    ASSERT_TRUE(s.Create(main, CPunto(0, 0), "", 0, 0, CColor(0u), CColor(0u)));
    s.SetAnim(1, frames, 0);
    ASSERT_TRUE(s.Play(1, 0, 0, 0, -1, 80));
    s.Pause();
    Tick(80);
    EXPECT_EQ(s.GetFrame(), 0);
    // The second call resumes. The 80 ms that passed during the pause do not count, and a full
    // period starts here: 79 ms are too few and one more brings the next frame.
    s.Pause();
    Tick(79);
    EXPECT_EQ(s.GetFrame(), 0);
    Tick(1);
    EXPECT_EQ(s.GetFrame(), 1);
}
