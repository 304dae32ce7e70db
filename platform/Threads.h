#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// Threads: a recursive critical section and thread identities. Per-thread
// state uses thread_local directly.
namespace plat {

// Re-entrant for the thread that holds it. Leaving a section that the calling
// thread does not hold is refused (false) instead of corrupting it.
class CriticalSection {
public:
    void Enter();
    bool TryEnter();
    bool Leave();
    bool HeldByCurrentThread() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_free;
    std::thread::id m_owner;
    uint32_t m_depth = 0;
};

uint32_t GetCurrentThreadId();   // never 0

} // namespace plat
