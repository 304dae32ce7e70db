/*
 * Implements a recursive lock from a mutex, an owner and a depth, plus small numeric thread ids.
 * The mutex is held only while owner and depth are examined or changed, not for as long as the
 * section is.
 */
#include "platform/Threads.h"

#include <atomic>

namespace plat {

void CriticalSection::Enter()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto me = std::this_thread::get_id();
    // wait drops the mutex while blocked and retests the condition after waking, since TryEnter
    // may have got in first.
    m_free.wait(lock, [&] { return m_depth == 0 || m_owner == me; });
    m_owner = me;
    ++m_depth;
}

bool CriticalSection::TryEnter()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto me = std::this_thread::get_id();
    if (m_depth != 0 && m_owner != me)
        return false;
    m_owner = me;
    ++m_depth;
    return true;
}

bool CriticalSection::Leave()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_depth == 0 || m_owner != std::this_thread::get_id())
        return false;
    // Each successful enter needs its own Leave.
    if (--m_depth == 0) {
        m_owner = std::thread::id();
        m_free.notify_one();
    }
    return true;
}

bool CriticalSection::HeldByCurrentThread() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_depth != 0 && m_owner == std::this_thread::get_id();
}

uint32_t GetCurrentThreadId()
{
    static std::atomic<uint32_t> next{1};
    thread_local uint32_t id = next.fetch_add(1);
    return id;
}

} // namespace plat
