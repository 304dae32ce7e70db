#pragma once
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "pxlkit/core/Locks.h"

// A thread's pause between passes that a stop request cuts short, so that
// ending the thread waits for its last pass, not for a whole period.
class CSonvikWake {
public:
    // Sleeps up to `ms` of real time; true when woken.
    bool Sleep(uint32_t ms)
    {
        std::unique_lock<std::mutex> hold(mutex_);
        woke_.wait_for(hold, std::chrono::milliseconds(ms), [this] { return woken_; });
        return woken_;
    }
    void Wake()
    {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            woken_ = true;
        }
        woke_.notify_all();
    }
    void Reset()
    {
        std::lock_guard<std::mutex> hold(mutex_);
        woken_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable woke_;
    bool woken_ = false;
};

// One service loop of the library: a pass every period on its own thread,
// each pass timed from its start (a pass longer than the period is followed
// by a whole period). A pass that runs out of memory or throws the library's
// exception is abandoned and the loop goes on.
//
// In manual mode (tests) no thread starts: the owner's pass is run by hand
// (each class offers a ServicePass), with the clock and the mixer advanced
// by the test.
class CSonvikServiceThread {
public:
    CSonvikServiceThread(uint32_t periodMs, std::function<void()> pass)
        : periodMs_(periodMs), pass_(std::move(pass))
    {
    }
    ~CSonvikServiceThread() { Stop(); }
    CSonvikServiceThread(const CSonvikServiceThread&) = delete;
    CSonvikServiceThread& operator=(const CSonvikServiceThread&) = delete;

    // Clears the stop and finished flags and starts the thread (none in manual
    // mode, or when the system has no thread to give: the sounds stay silent).
    void Start();
    // Asks the thread to end and returns once it has.
    void Stop();
    bool StopRequested() const { return stop_; }
    bool Finished() const { return finished_; }

    // Runs one pass on the calling thread, as the loop does.
    void RunPass();

    static void SetManual(bool manual);
    static bool Manual();

private:
    void Loop();

    uint32_t periodMs_;
    std::function<void()> pass_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{true};
    CSonvikWake wake_;
};

// The objects one service thread serves, under the list lock: the first one
// registered starts the thread, the last one unregistered ends it and waits
// for it. A pass that sees `changed` starts again from the first object.
template <class T>
class CSonvikServiceList {
public:
    CSonvikServiceList(uint32_t periodMs, std::function<void()> pass) : thread(periodMs, std::move(pass)) {}

    void Register(T* item)
    {
        std::lock_guard<std::mutex> life(lifecycle_);
        bool first = false;
        {
            CLockStub hold(lock);
            hold.Lock();
            items.push_back(item);
            changed = true;
            first = items.size() == 1;
        }
        if (first)
            thread.Start();
    }
    // Once this returns, no pass works on the item: a pass holds the list
    // lock whenever it is not inside one object's work.
    void Unregister(T* item)
    {
        std::lock_guard<std::mutex> life(lifecycle_);
        bool last = false;
        {
            CLockStub hold(lock);
            hold.Lock();
            items.erase(std::remove(items.begin(), items.end(), item), items.end());
            changed = true;
            last = items.empty();
        }
        if (last)
            thread.Stop();
    }

    CMvMutex lock;
    std::vector<T*> items;
    std::atomic<bool> changed{false};
    CSonvikServiceThread thread;

private:
    std::mutex lifecycle_;
};

// Tests: no service thread starts while manual mode is on.
inline void Sonvik_SetManualThreads(bool manual) { CSonvikServiceThread::SetManual(manual); }
