/*
 * Runs a video control as a child of the main window and checks its placement, its picture and the
 * states it reports. Screen overrides the state event and records each code, while Frame moves the
 * virtual clock, steps the timers and composes, so a test decides how many paints happen. File
 * support starts after the window fixture and ends after it too, so it is still up while the
 * windows are torn down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WindowFixture.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/gui/ControlVideo.h"
#include "support/TempDir.h"

namespace {

class Screen : public CPxl_ControlVideo {
public:
    void PxlEvChangeState(int state) override { states.push_back(state); }
    std::vector<int> states;
};

class ControlVideoTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        CPxlFile::InitFiles();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        CPxlFile::EndFiles();
    }
    // Twenty milliseconds pass and the pending paint is composed.
    void Frame() {
        plat::AdvanceVirtualClock(20);
        CPxlWindow::StepTimers();
        Update();
    }
    TempWorkDir dir;
};

} // namespace

TEST_F(ControlVideoTest, AVideoFileShowsNothingAndReportsNothing) {
    TempWorkDir::Write("clip.avi", "RIFF");
    Screen v;
    ASSERT_TRUE(v.Create(main, CRectangulo(10, 10, 50, 40), "clip.avi", 0, false));
    // The destination is in the control's own coordinates: 50 - 10 = 40 wide and 40 - 10 = 30
    // high, from zero.
    EXPECT_EQ(v.Destination(), CRectangulo(0, 0, 40, 30));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(v.GetVideo()->Created());
    EXPECT_TRUE(v.states.empty());
    CRectangulo size(0, 0, 320, 240);
    EXPECT_FALSE(v.LoadVideo(nullptr, &size));
    // The load fails, yet the rectangle passed with it still becomes the destination.
    EXPECT_EQ(v.Destination(), CRectangulo(0, 0, 320, 240));
}

TEST_F(ControlVideoTest, ACallersPictureShowsAndAStopIsReportedOnTwoPaints) {
    Screen v;
    ASSERT_TRUE(v.Create(main, CRectangulo(10, 10, 50, 40), nullptr, 0, false));
    CPxlSurface* video = v.GetVideo();
    ASSERT_TRUE(video->Create(40, 30, kDepth32, 0, kNoColorKey));
    video->FillRect(CColor(0x00FF00u));
    v.Player().SetState(CPxlVideo::kPlaying);
    v.SetMark(0);  // no mark
    for (int i = 0; i < 4; ++i) Frame();
    // First the state the player had, then the stop at its end position.
    EXPECT_EQ(v.states, (std::vector<int>{2, 4}));
    EXPECT_EQ(Back(10, 10), 0x00FF00u);
    EXPECT_EQ(Back(49, 39), 0x00FF00u);
    v.SetMark(-1);  // already passed: reported once
    Frame();
    Frame();
    EXPECT_EQ(v.states, (std::vector<int>{2, 4, 4}));
}
