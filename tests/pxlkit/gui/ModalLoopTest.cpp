/*
 * Runs the modal loop on a virtual clock and checks what ends it, what it returns or throws, and
 * which window counts as modal meanwhile. RunModal blocks, so a test first sets a timer and a
 * lambda, and the lambda then ends the loop from inside with EndModal or Close. An argument of 0
 * sets no pass limit, so a lambda that ended nothing would hang the test. The modal window and the
 * pause flag are static members of CPxlWindow, shared by the dialogs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WindowFixture.h"
#include "pxlkit/core/PxlException.h"

namespace {

// A dialog whose timer runs a scripted action.
class Scripted : public CPxlDialog {
public:
    void ModalIdle() override { ++passes; }
    void PxlEvTimer(uint32_t, long) override {
        if (action) action();
    }
    std::function<void()> action;
    int passes = 0;
};

class ModalLoopTest : public WindowFixture {
protected:
    void Make(Scripted& d) { d.Create(main, CRectangulo(100, 100, 300, 200), "", 0, 0, CColor(0u), CColor(0u)); }
};

} // namespace

TEST_F(ModalLoopTest, APassLimitEndsWithResultZero) {
    Scripted d;
    Make(d);
    // A leftover result is planted so that the 0 below shows the loop does not hand back an old
    // value.
    d.modalResult = 77;
    EXPECT_EQ(d.RunModal(3), 0u);
    EXPECT_EQ(d.passes, 3);
    EXPECT_EQ(CPxlWindow::ModalWindow(), nullptr);
}

TEST_F(ModalLoopTest, EndModalReturnsItsResult) {
    Scripted d;
    Make(d);
    d.SetTimer(1, 50);
    d.action = [&] { d.EndModal(915); };
    const uint32_t before = plat::TimeGetTime();
    EXPECT_EQ(d.RunModal(0), 915u);
    EXPECT_GE(plat::TimeGetTime() - before, 50u);  // waited on the virtual clock
}

TEST_F(ModalLoopTest, ClosingTheModalWindowThrowsAfterLeavingTheChain) {
    Scripted d;
    Make(d);
    d.SetTimer(1, 10);
    d.action = [&] { d.Close(); };
    try {
        d.RunModal(0);
        FAIL() << "no exception";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, kPxlErrorModalDestroyed);
    }
    EXPECT_EQ(CPxlWindow::ModalWindow(), nullptr);
    EXPECT_EQ(d.prevModal, nullptr);
}

TEST_F(ModalLoopTest, EndingWithMinusOneAndReenteringThrowTheQuit) {
    Scripted d;
    Make(d);
    d.SetTimer(1, 10);
    d.action = [&] { d.EndModal(0xFFFFFFFFu); };
    EXPECT_THROW(d.RunModal(0), CPxlModalQuit);

    Scripted outer;
    Make(outer);
    outer.SetTimer(1, 10);
    // The second RunModal on the same dialog throws inside the timer. EXPECT_THROW catches it
    // there, so the outer loop goes on and can still end with 2.
    outer.action = [&] {
        EXPECT_THROW(outer.RunModal(1), CPxlModalQuit);
        outer.EndModal(2);
    };
    EXPECT_EQ(outer.RunModal(0), 2u);
}

TEST_F(ModalLoopTest, AnInnerLoopHandsBackToTheOuterOne) {
    Scripted outer, inner;
    Make(outer);
    Make(inner);
    int innerRuns = 0;
    outer.SetTimer(1, 10);
    int outerTicks = 0;
    outer.action = [&] {
        ++outerTicks;  // the inner loop keeps firing the outer window's timer
        // During the inner loop the modal window is the inner one, so these ticks are merely
        // counted. The next tick after that loop has ended finds innerRuns at 1 and ends the outer
        // loop.
        if (CPxlWindow::ModalWindow() != &outer) return;
        if (innerRuns++ == 0) {
            EXPECT_EQ(inner.RunModal(0), 5u);
            EXPECT_EQ(CPxlWindow::ModalWindow(), &outer);
        } else {
            outer.EndModal(6);
        }
    };
    inner.SetTimer(2, 30);
    inner.action = [&] { inner.EndModal(5); };
    EXPECT_EQ(outer.RunModal(0), 6u);
    EXPECT_EQ(innerRuns, 2);
    EXPECT_GE(outerTicks, 3);
}

TEST_F(ModalLoopTest, WhilePausedAPassDoesNoIdleWork) {
    Scripted d;
    Make(d);
    CPxlWindow::paused = true;
    d.RunModal(2);
    EXPECT_EQ(d.passes, 0);
}

// A minimised window's loop runs no timers, so one that is due stays due:
// the loop still waits for the clock rather than spinning on it.
TEST_F(ModalLoopTest, WhilePausedADueTimerDoesNotKeepTheLoopFromWaiting) {
    Scripted d;
    Make(d);
    d.SetTimer(1, 10);
    plat::AdvanceVirtualClock(50);
    CPxlWindow::paused = true;
    const uint32_t before = plat::TimeGetTime();
    d.RunModal(20);
    // Twenty passes have nineteen gaps, so a wait of at least 1 ms in each gives 19.
    EXPECT_GE(plat::TimeGetTime() - before, 19u);
    EXPECT_EQ(d.passes, 0);
}

TEST_F(ModalLoopTest, TheModalFilterLetsOnlyTheModalSubtreeThrough) {
    Scripted d, other;
    Make(d);
    Make(other);
    CPxlWindow inside;
    inside.Create(&d, CRectangulo(0, 0, 10, 10), "", 0, 0, CColor(0u), CColor(0u));
    d.SetTimer(1, 10);
    d.action = [&] {
        EXPECT_EQ(inside.DisabledForModal(), 0);
        EXPECT_EQ(d.DisabledForModal(), 0);
        EXPECT_EQ(other.DisabledForModal(), 1);
        // The dialog's own parent is blocked too: the subtree let through starts at the dialog.
        EXPECT_EQ(main->DisabledForModal(), 1);
        d.EndModal(1);
    };
    d.RunModal(0);
    EXPECT_EQ(other.DisabledForModal(), 0);  // no loop runs
}
