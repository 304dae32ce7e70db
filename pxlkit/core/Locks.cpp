/*
 * Guards shared state in two ways: thin wrappers that enter and leave a critical section, and a
 * counted object that many threads use or one thread locks. The counted object polls its atomic
 * counts, then takes them inside criticalGlobal. Every successful Lock or Use needs its
 * counterpart, or waiting threads never get in.
 */
#include "pxlkit/core/Locks.h"

#include "platform/Time.h"

CCriticalSection criticalGlobal;

bool CMvMutex::Lock(uint32_t timeoutMs)
{
    if (timeoutMs != kInfinite)
        return false;
    m_section.Enter();
    return true;
}

bool CMvMutex::Unlock()
{
    m_section.Leave();
    return true;
}

void CLockStub::Lock()
{
    // Locking again while held would leave one level that the end of the
    // scope never releases.
    if (!m_mutex || m_held)
        return;
    while (!m_mutex->Lock(CMvMutex::kInfinite)) {
    }
    m_held = true;
}

void CLockStub::Unlock()
{
    if (!m_mutex || !m_held)
        return;
    m_mutex->Unlock();
    m_held = false;
}

// The wait counts the caller's own uses too, so a thread must give back its Use before it locks.
void CLockableObject::Lock()
{
    uint32_t me = plat::GetCurrentThreadId();
    if (m_owner.load() == me) {
        ++m_lockCount;
        return;
    }
    for (;;) {
        while (m_lockCount.load() != 0 || m_useCount.load() != 0)
            plat::Sleep(0);
        // Another thread may have got in since the wait ended, so the counts are tested again. The
        // sleep stays outside the section because Unuse must enter it to lower its count.
        CCriticalWatcher taking;
        if (m_lockCount.load() == 0 && m_useCount.load() == 0) {
            m_lockCount = 1;
            m_owner = me;
            return;
        }
    }
}

void CLockableObject::Unlock()
{
    // An unbalanced Unlock would wrap the count and lock the object for good.
    if (m_lockCount.load() == 0)
        return;
    // Cleared while the count still bars others; done later, it could erase the next owner's id.
    if (m_lockCount.load() == 1)
        m_owner = 0;
    --m_lockCount;
}

void CLockableObject::Use()
{
    if (m_owner.load() == plat::GetCurrentThreadId()) {
        ++m_useCount;
        return;
    }
    for (;;) {
        while (m_lockCount.load() != 0)
            plat::Sleep(0);
        CCriticalWatcher taking;
        if (m_lockCount.load() == 0) {
            ++m_useCount;
            return;
        }
    }
}

void CLockableObject::Unuse()
{
    CCriticalWatcher taking;
    if (m_useCount.load() != 0)
        --m_useCount;
}
