#include <gtest/gtest.h>

#include <vector>

#include "WindowFixture.h"
#include "pxlkit/gui/Timers.h"

namespace {

// Records each firing: the time since the window was made and the count.
class Clock : public CPxlWindow {
public:
    struct Firing {
        uint32_t id;
        uint32_t at;
        long count;
    };
    void PxlEvTimer(uint32_t id, long count) override { fired.push_back({id, plat::TimeGetTime() - start, count}); }
    uint32_t start = plat::TimeGetTime();
    std::vector<Firing> fired;
};

class TimerTest : public WindowFixture {
protected:
    // Runs the timers every millisecond for ms.
    static void Run(uint32_t ms) {
        for (uint32_t i = 0; i < ms; ++i) {
            plat::AdvanceVirtualClock(1);
            CPxlWindow::StepTimers();
        }
    }
    static std::vector<uint32_t> Gaps(const Clock& c) {
        std::vector<uint32_t> out;
        uint32_t last = 0;
        for (const auto& f : c.fired) out.push_back(f.at - last), last = f.at;
        return out;
    }
    static int Entries(const Clock& c) {
        int n = 0;
        for (int i = 0; i < timers.count; ++i) n += timers.items[i].window == &c;
        for (int i = 0; i < timersAccel.count; ++i) n += timersAccel.items[i].window == &c;
        return n;
    }
};

} // namespace

TEST_F(TimerTest, ALateTimerFiresOnceWithTheElapsedPeriods) {
    Clock c;
    c.SetTimer(5, 100);
    const uint32_t due = timers.items[0].due;
    plat::AdvanceVirtualClock(450);  // 350 ms late
    CPxlWindow::StepTimers();
    ASSERT_EQ(c.fired.size(), 1u);
    EXPECT_EQ(c.fired[0].count, 4);
    EXPECT_EQ(timers.items[0].due, due + 400);
}

TEST_F(TimerTest, TimersKeepTheirPeriodAcrossTheClockWrap) {
    plat::UseVirtualClock(0xFFFFFFFFu - 150);
    Clock c;
    c.SetTimer(5, 100);
    EXPECT_EQ(CPxlWindow::TimeToNextTimer(), 100u);
    Run(400);
    EXPECT_EQ(Gaps(c), (std::vector<uint32_t>{100, 100, 100, 100}));
    for (const auto& f : c.fired) EXPECT_EQ(f.count, 1);
    Run(50);
    EXPECT_EQ(CPxlWindow::TimeToNextTimer(), 50u);
}

TEST_F(TimerTest, ResettingAPeriodKeepsThePhase) {
    Clock c;
    c.SetTimer(5, 100);
    plat::AdvanceVirtualClock(30);
    c.SetTimer(5, 150);
    ASSERT_EQ(timers.count, 1);
    EXPECT_EQ(timers.items[0].due, c.start + 150);
    c.SetTimer(6, 0);  // a period of 0 runs as 1 ms
    EXPECT_EQ(timers.items[1].period, 1u);
}

TEST_F(TimerTest, AcceleratedTimerReachesItsTarget) {
    Clock keep, kill;
    keep.SetTimerAccel(1, 100, 40, 3, false);
    kill.SetTimerAccel(1, 100, 40, 3, true);
    Run(400);
    EXPECT_EQ(Gaps(keep), (std::vector<uint32_t>{100, 80, 60, 40, 40, 40, 40}));
    EXPECT_EQ(Gaps(kill), (std::vector<uint32_t>{100, 80, 60}));
    EXPECT_EQ(Entries(kill), 0);
}

TEST_F(TimerTest, KillTimerWithStepsSlowsAPlainTimerDown) {
    Clock c;
    c.SetTimer(9, 50);
    EXPECT_TRUE(c.KillTimer(9, 4, 0));
    Run(2000);
    EXPECT_EQ(Gaps(c), (std::vector<uint32_t>{50, 162, 275, 387}));
    EXPECT_EQ(Entries(c), 0);
}

TEST_F(TimerTest, KillTimerRemovesThePlainTimerFirst) {
    Clock c;
    c.SetTimer(3, 10);
    c.SetTimerAccel(3, 10, 10, 0, false);
    EXPECT_TRUE(c.KillTimer(3));
    EXPECT_EQ(timers.count, 0);
    EXPECT_EQ(timersAccel.count, 1);
    EXPECT_TRUE(c.KillTimer(3));
    EXPECT_FALSE(c.KillTimer(3));
}

TEST_F(TimerTest, ParkedTimersWaitAndCatchUp) {
    Clock c;
    c.SetTimer(1, 100);
    c.StopTimers();
    c.SetTimer(2, 100);  // set while parked: parked too
    Run(350);
    EXPECT_TRUE(c.fired.empty());
    c.PlayTimers();
    plat::AdvanceVirtualClock(1);
    CPxlWindow::StepTimers();
    ASSERT_EQ(c.fired.size(), 2u);
    EXPECT_EQ(c.fired[0].count, 3);
}

TEST_F(TimerTest, AnimationFramesOfNoDurationDoNotSpin) {
    CPxlWindow w;
    w.Create(main, CRectangulo(0, 0, 10, 10), "", 0, 0, CColor(0u), CColor(0u));
    CPxlSurface a, b;
    w.AddImage(a, 0, 0, 0);
    w.AddImage(b, 0, 0, -5);
    main->DoUpdate();  // first paint done: the row may animate
    w.SetTimer(kTimerAnimation, 10);
    Run(11);   // the clock starts
    Run(990);  // a second later: every step moved the clock by 1 ms
    EXPECT_GT(w.timesAnimated, 0);
}
