#pragma once
#include <cstdint>

#include "pxlkit/engine3d/Esqueleto.h"

// The human skeleton with its head and limbs. A limb takes reach requests
// (points in model space) in a queue and follows the first through a
// five-state machine that the head shares:
//   0 holding, 1 reaching (10 frames), 2 releasing (10 frames),
//   3 re-aiming (5 frames), 4 free; 5 for a state that is none of these.
// The arm solver turns one bone towards the target in pose slot 2 and lays
// the bones below it straight; the shown pose (slot 0) is blended towards it.
// Bones the human skeleton relies on: 0 root, 5 head, arms from 7 and 12,
// legs from the root to 21 and 26.

class CEsqHum;
class CHead;

// A FIFO of requests. A copy holds copies of the values.
template <class T>
class LinkedQueue {
public:
    LinkedQueue() = default;
    LinkedQueue(const LinkedQueue& o) { CopyFrom(o); }
    LinkedQueue& operator=(const LinkedQueue& o)
    {
        if (this != &o) {
            Clear();
            CopyFrom(o);
        }
        return *this;
    }
    virtual ~LinkedQueue() { Clear(); }

    void Push(const T& v)
    {
        Node* n = new Node{v, nullptr, last};
        if (last)
            last->next = n;
        else
            first = n;
        last = n;
        ++count;
    }
    // The first value, removed; an all-zero value when the queue is empty.
    virtual T Pop()
    {
        if (!first)
            return T();
        Node* n = first;
        T v = n->value;
        first = n->next;
        if (first)
            first->prev = nullptr;
        else
            last = nullptr;
        delete n;
        --count;
        return v;
    }
    const T* First() const { return first ? &first->value : nullptr; }
    const T* Last() const { return last ? &last->value : nullptr; }
    int32_t Count() const { return count; }
    bool Empty() const { return count == 0; }
    void Clear()
    {
        while (first)
            Pop();
    }

private:
    struct Node {
        T value;
        Node* next;
        Node* prev;
    };
    void CopyFrom(const LinkedQueue& o)
    {
        for (Node* n = o.first; n; n = n->next)
            Push(n->value);
    }

    Node* first = nullptr;
    Node* last = nullptr;
    int32_t count = 0;
};

namespace reach {

constexpr int32_t kHolding = 0, kReaching = 1, kReleasing = 2, kReaiming = 3, kFree = 4, kUnknown = 5;
constexpr int32_t kReachFrames = 10;
constexpr int32_t kReaimFrames = 5;
// Requests closer than 7.5 degrees to the held target are taken over at once.
constexpr float kTakeOverAngle = 0.1308997f;

// Queues a request in the states that take them: a null point asks to let go.
void Request(int32_t state, LinkedQueue<Vector>& requests, const Vector* p);

// The next state from the present one; `can` says whether the first request
// (never the zero request) can be followed, and its answer is kept in `able`.
template <class Can>
int32_t Next(int32_t state, int32_t& counter, LinkedQueue<Vector>& requests, bool& able, Vector& target, Can can)
{
    if (requests.Empty())
        return kFree;
    const Vector v = *requests.First();
    able = v == Vector() ? false : can(v);
    switch (state) {
    case kHolding:
        if (!able) {
            counter = kReachFrames;
            return kReleasing;
        }
        if (v.angle(target) < kTakeOverAngle) {
            target = v;
            requests.Pop();
            return kHolding;
        }
        counter = kReaimFrames;
        return kReaiming;
    case kReaching:
        if (counter != 0)
            return kReaching;
        counter = kReachFrames;
        requests.Pop();
        return able ? kHolding : kReleasing;
    case kReleasing:
        if (counter != 0)
            return kReleasing;
        counter = kReachFrames;
        requests.Pop();
        return kFree;
    case kReaiming:
        if (counter != 0)
            return kReaiming;
        counter = kReaimFrames;
        requests.Pop();
        return able ? kHolding : kFree;
    case kFree:
        if (able) {
            counter = kReachFrames;
            return kReaching;
        }
        requests.Pop();
        return kFree;
    default:
        return kUnknown;
    }
}

} // namespace reach

class CEsqMiembro {
public:
    CEsqMiembro() = default;
    CEsqMiembro(int32_t first, int32_t last) : firstBone(first), lastBone(last) {}
    virtual ~CEsqMiembro() = default;

    virtual void MoveMiembro(float t) = 0;
    virtual bool CanReachIt(Vector* target) = 0;
    virtual void CalcMiembroSinfo() = 0;

    void SetEsqueleto(CEsqHum* s) { skeleton = s; }
    void CalcLongitud();
    int32_t SelectHueso();
    void ReachItRequest(Vector* target);
    int32_t SolveStateRequest();
    void ReachIt();

    int32_t GetState() const { return state; }
    int32_t GetCounter() const { return counter; }
    const Vector& GetTarget() const { return target; }
    const Vector& GetCurrent() const { return current; }
    const Vector& GetTip() const { return tip; }
    float GetLength() const { return length; }
    int32_t GetBoneCount() const { return boneCount; }
    int32_t GetFirstBone() const { return firstBone; }
    int32_t GetLastBone() const { return lastBone; }
    int32_t GetSelectedBone() const { return selected; }
    bool IsReachable() const { return reachable; }
    const LinkedQueue<Vector>& GetRequests() const { return requests; }

protected:
    SInfo* BonePoses(int32_t id) const;

    float length = 0;
    CEsqHum* skeleton = nullptr;
    LinkedQueue<SInfo> second;
    Vector target;
    Vector current;
    Vector tip;
    int32_t counter = reach::kReachFrames;
    int32_t firstBone = -1, lastBone = -1;
    int32_t boneCount = 0;
    int32_t selected = -1;
    LinkedQueue<Vector> requests;
    bool reachable = false;
    int32_t state = reach::kFree;
};

class CBrazo : public CEsqMiembro {
public:
    CBrazo() = default;
    CBrazo(int32_t first, int32_t last) : CEsqMiembro(first, last) {}
    void MoveMiembro(float t) override;
    bool CanReachIt(Vector* target) override;
    void CalcMiembroSinfo() override;

private:
    void CalcNewPosMiembro(CNodo* bone, float t);
};

// Legs take requests and run the states but never move.
class CPierna : public CEsqMiembro {
public:
    CPierna() = default;
    CPierna(int32_t first, int32_t last) : CEsqMiembro(first, last) {}
    void MoveMiembro(float) override {}
    bool CanReachIt(Vector* target) override { return target != nullptr; }
    void CalcMiembroSinfo() override {}
};

class CEsqHum : public CEsqueleto {
public:
    static constexpr int32_t kHeadBone = 5;

    CEsqHum() = default;
    // Copies share the head and limbs of their source and never free them.
    CEsqHum(const CEsqHum& o);
    CEsqHum& operator=(const CEsqHum& o);
    ~CEsqHum() override;

    using CEsqueleto::Create;
    bool Create(const char* path, int colaEstados, int pilaHisPos, int framesInter) override;
    bool Create(CEsqHum* other);

    CHead* GetHead() const { return head; }
    CBrazo* GetLeftArm() const { return leftArm; }
    CBrazo* GetRightArm() const { return rightArm; }
    CPierna* GetLeftLeg() const { return leftLeg; }
    CPierna* GetRightLeg() const { return rightLeg; }

    void Update_Vd(Vector* dir, CNodo* bone);
    void UpdateChild(CNodo* bone, Vector* delta);
    void Update_Qu(Quat*, CNodo*) {}
    void Update_Mx(Matriz*, CNodo*) {}

private:
    void MakeParts(int32_t leftLast, int32_t rightLast);
    void FreeParts();

    CHead* head = nullptr;
    CBrazo* leftArm = nullptr;
    CBrazo* rightArm = nullptr;
    CPierna* leftLeg = nullptr;
    CPierna* rightLeg = nullptr;
    bool ownsParts = true;
};
