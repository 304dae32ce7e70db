/*
 * Checks the mutex, the critical section, the lockable object and their scope guards, using real
 * threads. ProbeMutex asks from a second thread whether a mutex is free, since its holder could
 * simply enter again. Where a thread must be seen waiting, the test sleeps briefly, checks a flag,
 * releases the lock and only then joins; joining earlier would hang.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "pxlkit/core/Locks.h"

namespace {

// A mutex that can tell whether another thread could take it right now.
struct ProbeMutex : CMvMutex {
    bool FreeForOtherThreads()
    {
        bool free = false;
        std::thread t([&] {
            free = m_section.TryEnter();
            // Leaves again at once, so probing does not change the mutex. The join makes the
            // thread's write to free visible here.
            if (free)
                m_section.Leave();
        });
        t.join();
        return free;
    }
};

TEST(MvMutex, TwoThreadsLoseNoCount)
{
    CMvMutex m;
    long counter = 0;
    auto work = [&] {
        for (int i = 0; i < 100000; ++i) {
            // Built anew in each pass, so its destructor unlocks at the end of the pass.
            CLockStub stub(m);
            stub.Lock();
            // Reading and writing in two steps lets a missing lock show up as lost counts; two
            // threads of 100000 passes must give 200000.
            long seen = counter;
            counter = seen + 1;
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(counter, 200000);
}

TEST(MvMutex, FiniteTimeoutAnswersFalseWithoutLocking)
{
    ProbeMutex m;
    // Nobody holds the mutex, yet a finite timeout does not take it; the caller must check the
    // result.
    EXPECT_FALSE(m.Lock(0));
    EXPECT_FALSE(m.Lock(1000));
    EXPECT_TRUE(m.FreeForOtherThreads());
}

TEST(MvMutex, ReentrantForItsHolder)
{
    ProbeMutex m;
    EXPECT_TRUE(m.Lock(CMvMutex::kInfinite));
    EXPECT_TRUE(m.Lock(CMvMutex::kInfinite));
    m.Unlock();
    EXPECT_FALSE(m.FreeForOtherThreads());
    m.Unlock();
    EXPECT_TRUE(m.FreeForOtherThreads());
}

TEST(LockStub, DoesNotLockUntilAskedAndReleasesWhenAnExceptionPasses)
{
    ProbeMutex m;
    {
        CLockStub stub(m);
        EXPECT_FALSE(stub.IsHeld());
        EXPECT_TRUE(m.FreeForOtherThreads());
        stub.Lock();
        EXPECT_FALSE(m.FreeForOtherThreads());
        stub.Unlock();
        EXPECT_TRUE(m.FreeForOtherThreads());
    }
    try {
        CLockStub stub(&m);
        stub.Lock();
        // The destructor gives back one level, so an extra level taken here would leave the mutex
        // held at the final probe.
        stub.Lock();   // a second Lock holds no extra level
        throw std::runtime_error("passing");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(m.FreeForOtherThreads());
}

TEST(LockStub, NullMutexDoesNothing)
{
    CLockStub stub(static_cast<CMvMutex*>(nullptr));
    stub.Lock();
    EXPECT_FALSE(stub.IsHeld());
    stub.Unlock();
}

TEST(CriticalWatchers, EnterAndLeaveForTheirScope)
{
    CCriticalSection s;
    std::atomic<int> inside{0};
    {
        CCriticalWatcher w(s);
        std::thread t([&] {
            CCriticalWatcher other(&s);
            inside = 1;
        });
        // Gives the other thread time to reach the section. If it is slow the check still passes,
        // so a failure means it really got in.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(inside.load(), 0);   // kept out while we hold the section
        {
            // Leaves the section for this scope and enters it again at the end. The join must
            // stand inside, because the other thread cannot finish while the section is held.
            CCriticalUnwatcher u(s);
            t.join();   // let go: the other thread gets in
        }
        EXPECT_EQ(inside.load(), 1);
    }
    CCriticalWatcher global;   // the process-wide section is usable
}

TEST(LockableObject, TwoLocksNeedTwoUnlocksBeforeOthersGetIn)
{
    CLockableObject o;
    o.Lock();
    o.Lock();
    o.Use();   // the owner may use it too
    o.Unuse();
    std::atomic<bool> used{false};
    std::thread t([&] {
        CObjectUser user(&o);
        used = true;
    });
    // One of two locks remains, so the user in the thread keeps waiting.
    o.Unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(used.load());
    o.Unlock();
    t.join();
    EXPECT_TRUE(used.load());
    EXPECT_EQ(o.LockCount(), 0);
    EXPECT_EQ(o.UseCount(), 0);
}

TEST(LockableObject, LockWaitsForUsersAndGuardsAcceptNull)
{
    CLockableObject o;
    std::atomic<bool> locked{false};
    // Declared outside the scope so that the join can come after the user is gone; the locker
    // waits for that.
    std::thread t;
    {
        CObjectUser user(&o);
        t = std::thread([&] {
            CObjectLocker locker(&o);
            locked = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(locked.load());
    }
    t.join();
    EXPECT_TRUE(locked.load());
    o.Unlock();   // unbalanced: ignored, the object stays free
    EXPECT_EQ(o.LockCount(), 0);
    CObjectLocker a(nullptr);
    CObjectUnlocker b(nullptr);
    CObjectUser c(nullptr);
    CObjectUnuser d(nullptr);
}

} // namespace
