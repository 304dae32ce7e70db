#pragma once
#include "pxlkit/core/Locks.h"

// Holds a sound lock (none for a null one) for a scope; Release and Take
// let go and take it again inside the scope.
class CSonvikHold {
public:
    explicit CSonvikHold(CMvMutex* mutex) : stub_(mutex) { stub_.Lock(); }
    explicit CSonvikHold(CMvMutex& mutex) : CSonvikHold(&mutex) {}
    void Release() { stub_.Unlock(); }
    void Take() { stub_.Lock(); }

private:
    CLockStub stub_;
};
