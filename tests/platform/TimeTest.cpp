/*
 * Checks the millisecond clock in its virtual and real modes, thread ids and the recursive lock.
 * The clock mode is shared by the whole program, so the test that switches to the virtual clock
 * has to switch back before the next one times a real sleep.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/Threads.h"
#include "platform/Time.h"

namespace {

TEST(PlatformClock, VirtualClockMovesOnlyWhenTold)
{
    plat::UseVirtualClock(1000);
    EXPECT_TRUE(plat::VirtualClockActive());
    EXPECT_EQ(plat::TimeGetTime(), 1000u);
    plat::AdvanceVirtualClock(250);
    EXPECT_EQ(plat::TimeGetTime(), 1250u);
    plat::Sleep(50);   // sleeping advances instead of waiting
    EXPECT_EQ(plat::TimeGetTime(), 1300u);
    plat::UseVirtualClock(0xFFFFFFF0u);
    plat::AdvanceVirtualClock(0x20);
    EXPECT_EQ(plat::TimeGetTime(), 0x10u);   // the 32-bit count wraps
    plat::UseRealClock();
    EXPECT_FALSE(plat::VirtualClockActive());
}

TEST(PlatformClock, RealClockIsMonotonicAndCountsSleeps)
{
    uint32_t t0 = plat::TimeGetTime();
    plat::Sleep(20);
    uint32_t t1 = plat::TimeGetTime();
    // Unsigned subtraction gives the elapsed time even if the count wraps between the two
    // readings.
    EXPECT_GE(t1 - t0, 20u);
    EXPECT_LT(t1 - t0, 5000u);
}

TEST(PlatformThreads, IdsAreNonZeroAndPerThread)
{
    uint32_t mine = plat::GetCurrentThreadId();
    EXPECT_NE(mine, 0u);
    EXPECT_EQ(plat::GetCurrentThreadId(), mine);
    uint32_t other = 0;
    std::thread([&] { other = plat::GetCurrentThreadId(); }).join();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, mine);
}

TEST(PlatformThreads, CriticalSectionIsRecursiveAndRefusesForeignLeave)
{
    plat::CriticalSection s;
    s.Enter();
    EXPECT_TRUE(s.TryEnter());
    // Both start as true, so the false results below can only have been written by the other
    // thread, which join has finished before they are read.
    bool otherGot = true, otherLeft = true;
    std::thread([&] {
        otherGot = s.TryEnter();
        otherLeft = s.Leave();
    }).join();
    EXPECT_FALSE(otherGot);
    EXPECT_FALSE(otherLeft);
    // Enter and TryEnter each took the lock once, so it takes two leaves to free it and the third
    // is refused.
    EXPECT_TRUE(s.Leave());
    EXPECT_TRUE(s.HeldByCurrentThread());
    EXPECT_TRUE(s.Leave());
    EXPECT_FALSE(s.HeldByCurrentThread());
    EXPECT_FALSE(s.Leave());
}

} // namespace
