#pragma once
#include <cstdint>

#include "pxlkit/engine3d/EsqHum.h"

// Turns the head bone of a human skeleton towards points it is asked to look
// at, through the limbs' five-state machine: the head orientation whose y
// axis points at the target is computed, and slot 0 of the head bone is
// blended towards it.
class CHead {
public:
    void SetEsqueleto(CEsqHum* s) { skeleton = s; }
    void LookAtRequest(const Vector* p) { reach::Request(state, requests, p); }
    bool CanLookAt(const Vector* p);
    int32_t SolveStateRequest();
    void LookAt();
    SInfo CalcHeadSinfo();
    SInfo MoveHead(float t);

    int32_t GetState() const { return state; }
    int32_t GetCounter() const { return counter; }
    bool GetCanLook() const { return canLook; }
    const Vector& GetTarget() const { return target; }
    const Vector& GetLast() const { return last; }
    const Vector& GetAhead() const { return ahead; }
    const LinkedQueue<Vector>& GetRequests() const { return requests; }

private:
    SInfo* HeadPoses() const;
    void Look(const Vector* v, float t);

    CEsqHum* skeleton = nullptr;
    SInfo actual{};
    SInfo objetivo{};
    Vector target;
    Vector last;
    Vector ahead;
    int32_t counter = reach::kReachFrames;
    LinkedQueue<Vector> requests;
    bool canLook = false;
    int32_t state = reach::kFree;
};
