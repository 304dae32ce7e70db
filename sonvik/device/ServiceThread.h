#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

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
};

// Tests: no service thread starts while manual mode is on.
inline void Sonvik_SetManualThreads(bool manual) { CSonvikServiceThread::SetManual(manual); }
