#pragma once
#include <atomic>
#include <cstdint>

#include "platform/Threads.h"

// A critical section, re-entrant for the thread that holds it.
class CCriticalSection {
public:
    CCriticalSection() = default;
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    void Enter() { m_section.Enter(); }
    void Leave() { m_section.Leave(); }

protected:
    plat::CriticalSection m_section;
};

// The process-wide section, from the library's load to its unload.
extern CCriticalSection criticalGlobal;

// Enters the section for its scope (criticalGlobal without an argument).
class CCriticalWatcher {
public:
    explicit CCriticalWatcher(CCriticalSection* section = &criticalGlobal);
    explicit CCriticalWatcher(CCriticalSection& section) : CCriticalWatcher(&section) {}
    ~CCriticalWatcher();
    CCriticalWatcher(const CCriticalWatcher&) = delete;
    CCriticalWatcher& operator=(const CCriticalWatcher&) = delete;

private:
    CCriticalSection* m_section;
};

// Leaves the section for its scope and enters it again at the end.
class CCriticalUnwatcher {
public:
    explicit CCriticalUnwatcher(CCriticalSection* section = &criticalGlobal);
    explicit CCriticalUnwatcher(CCriticalSection& section) : CCriticalUnwatcher(&section) {}
    ~CCriticalUnwatcher();
    CCriticalUnwatcher(const CCriticalUnwatcher&) = delete;
    CCriticalUnwatcher& operator=(const CCriticalUnwatcher&) = delete;

private:
    CCriticalSection* m_section;
};

// A critical section with a lock interface that never times out: only the
// time-out kInfinite waits; any other answers false at once without locking.
class CMvMutex : public CCriticalSection {
public:
    static constexpr uint32_t kInfinite = 0xFFFFFFFFu;

    bool Lock(uint32_t timeoutMs);
    bool Unlock();
};

// Scope guard over a mutex (which may be null). Building it does not lock.
class CLockStub {
public:
    explicit CLockStub(CMvMutex& mutex) : m_mutex(&mutex) {}
    explicit CLockStub(CMvMutex* mutex) : m_mutex(mutex) {}
    ~CLockStub() { Unlock(); }
    CLockStub(const CLockStub&) = delete;
    CLockStub& operator=(const CLockStub&) = delete;

    void Lock();
    void Unlock();
    bool IsHeld() const { return m_held; }

private:
    CMvMutex* m_mutex;
    bool m_held = false;
};

// Shared use by many threads or an exclusive lock by one; the owner may also
// use it. Waiting yields the time slice; criticalGlobal guards the taking.
class CLockableObject {
public:
    CLockableObject() = default;
    CLockableObject(const CLockableObject&) = delete;
    CLockableObject& operator=(const CLockableObject&) = delete;

    void Lock();
    void Unlock();
    void Use();
    void Unuse();

    uint16_t LockCount() const { return m_lockCount.load(); }
    uint16_t UseCount() const { return m_useCount.load(); }

private:
    std::atomic<uint16_t> m_lockCount{0};
    std::atomic<uint16_t> m_useCount{0};
    std::atomic<uint32_t> m_owner{0};
};

// Scope guards over a lockable object; a null object is left alone.
class CObjectLocker {
public:
    explicit CObjectLocker(CLockableObject* object) : m_object(object) { if (m_object) m_object->Lock(); }
    ~CObjectLocker() { if (m_object) m_object->Unlock(); }
    CObjectLocker(const CObjectLocker&) = delete;
    CObjectLocker& operator=(const CObjectLocker&) = delete;

private:
    CLockableObject* m_object;
};

class CObjectUnlocker {
public:
    explicit CObjectUnlocker(CLockableObject* object) : m_object(object) { if (m_object) m_object->Unlock(); }
    ~CObjectUnlocker() { if (m_object) m_object->Lock(); }
    CObjectUnlocker(const CObjectUnlocker&) = delete;
    CObjectUnlocker& operator=(const CObjectUnlocker&) = delete;

private:
    CLockableObject* m_object;
};

class CObjectUser {
public:
    explicit CObjectUser(CLockableObject* object) : m_object(object) { if (m_object) m_object->Use(); }
    ~CObjectUser() { if (m_object) m_object->Unuse(); }
    CObjectUser(const CObjectUser&) = delete;
    CObjectUser& operator=(const CObjectUser&) = delete;

private:
    CLockableObject* m_object;
};

class CObjectUnuser {
public:
    explicit CObjectUnuser(CLockableObject* object) : m_object(object) { if (m_object) m_object->Unuse(); }
    ~CObjectUnuser() { if (m_object) m_object->Use(); }
    CObjectUnuser(const CObjectUnuser&) = delete;
    CObjectUnuser& operator=(const CObjectUnuser&) = delete;

private:
    CLockableObject* m_object;
};
