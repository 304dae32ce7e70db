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

// Scope guards over a section (criticalGlobal without an argument): one call
// at the start of the scope, its counterpart at the end.
template <void (CCriticalSection::*Begin)(), void (CCriticalSection::*End)()>
class CSectionScope {
public:
    explicit CSectionScope(CCriticalSection* section = &criticalGlobal) : m_section(section)
    {
        if (m_section)
            (m_section->*Begin)();
    }
    explicit CSectionScope(CCriticalSection& section) : CSectionScope(&section) {}
    ~CSectionScope()
    {
        if (m_section)
            (m_section->*End)();
    }
    CSectionScope(const CSectionScope&) = delete;
    CSectionScope& operator=(const CSectionScope&) = delete;

private:
    CCriticalSection* m_section;
};

// Enters the section for its scope.
class CCriticalWatcher : public CSectionScope<&CCriticalSection::Enter, &CCriticalSection::Leave> {
    using CSectionScope::CSectionScope;
};
// Leaves the section for its scope and enters it again at the end.
class CCriticalUnwatcher : public CSectionScope<&CCriticalSection::Leave, &CCriticalSection::Enter> {
    using CSectionScope::CSectionScope;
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

// Scope guards over a lockable object: one call at the start of the scope, its
// counterpart at the end; a null object is left alone.
template <void (CLockableObject::*Begin)(), void (CLockableObject::*End)()>
class CObjectScope {
public:
    explicit CObjectScope(CLockableObject* object) : m_object(object)
    {
        if (m_object)
            (m_object->*Begin)();
    }
    ~CObjectScope()
    {
        if (m_object)
            (m_object->*End)();
    }
    CObjectScope(const CObjectScope&) = delete;
    CObjectScope& operator=(const CObjectScope&) = delete;

private:
    CLockableObject* m_object;
};

class CObjectLocker : public CObjectScope<&CLockableObject::Lock, &CLockableObject::Unlock> {
    using CObjectScope::CObjectScope;
};
class CObjectUnlocker : public CObjectScope<&CLockableObject::Unlock, &CLockableObject::Lock> {
    using CObjectScope::CObjectScope;
};
class CObjectUser : public CObjectScope<&CLockableObject::Use, &CLockableObject::Unuse> {
    using CObjectScope::CObjectScope;
};
class CObjectUnuser : public CObjectScope<&CLockableObject::Unuse, &CLockableObject::Use> {
    using CObjectScope::CObjectScope;
};
