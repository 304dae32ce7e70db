/*
 * Blends slot 0 of the head bone towards a pose that looks at a target. LookAt does one step:
 * SolveStateRequest refreshes the straight-ahead point and picks the state, then Look saves the
 * pose, computes the goal and writes the blend. The state, counter and last target carry over
 * between steps.
 */
#include "pxlkit/engine3d/Head.h"

#include <cmath>

namespace {

// Look limits from the head's y axis, in degrees; the wider one holds while
// the head already looks at a target.
constexpr float kLookLimit = 65.0f;
constexpr float kLookLimitHeld = 80.0f;
// A target this close to straight ahead (sine of the turn) leaves the head as it is.
constexpr float kStraightAhead = 0.01f;

const Vector kAxisY(0, 1, 0);

} // namespace

SInfo* CHead::HeadPoses() const
{
    return skeleton ? CEsqueleto::Poses(skeleton->GetHueso(CEsqHum::kHeadBone)) : nullptr;
}

bool CHead::CanLookAt(const Vector* p)
{
    const SInfo* h = HeadPoses();
    if (!p || !h)
        return false;
    const Vector y = kAxisY * h[0].q.mat();
    const Vector d = (*p - h[0].pos).Unit();
    // A target at 70 degrees is refused to a head that is not looking yet but kept by one that is,
    // so it does not flicker at the limit.
    return d.angle(y) * kRadToDeg < (canLook ? kLookLimitHeld : kLookLimit);
}

int32_t CHead::SolveStateRequest()
{
    if (const SInfo* h = HeadPoses())
        ahead = h[0].pos + kAxisY * h[0].q.mat();
    if (last == Vector())
        last = ahead;
    return reach::Next(state, counter, requests, canLook, target, [this](Vector v) { return CanLookAt(&v); });
}

void CHead::Look(const Vector* v, float t)
{
    SInfo* h = HeadPoses();
    if (!h)
        return;
    if (v)
        target = *v;
    // Must come before CalcHeadSinfo, which turns the pose stored in actual.
    actual = h[0];
    objetivo = CalcHeadSinfo();
    h[0] = MoveHead(t);
}

void CHead::LookAt()
{
    const int32_t s = SolveStateRequest();
    switch (s) {
    case reach::kHolding:
        Look(nullptr, 1.0f);
        last = target;
        break;
    case reach::kReaching: {
        // Resets the pose to straight ahead, so the next Look blends from there and not from the
        // previous step's result.
        Look(&ahead, 1.0f);
        --counter;
        const Vector v = *requests.First();
        Look(&v, float(reach::kReachFrames - counter) * 0.1f);
        last = target;
        break;
    }
    case reach::kReleasing:
        Look(&last, 1.0f);
        --counter;
        target = ahead;
        if (SInfo* h = HeadPoses()) {
            // The ends are swapped: the old look is the goal and straight ahead the start. As
            // counter falls, say from 4 to 3, the weight drops from 0.4 to 0.3 and the head
            // returns.
            objetivo = h[0];
            actual = CalcHeadSinfo();
            h[0] = MoveHead(float(counter) * 0.1f);
        }
        break;
    case reach::kReaiming: {
        Look(&last, 1.0f);
        --counter;
        const Vector v = *requests.First();
        Look(&v, float(reach::kReaimFrames - counter) * 0.2f);
        break;
    }
    case reach::kFree:
        last = ahead;
        break;
    default:
        break;
    }
    state = s;
}

SInfo CHead::CalcHeadSinfo()
{
    const Matriz m = actual.q.mat();
    const Vector x = m.Row(0), y = m.Row(1), z = m.Row(2);
    const Vector d = (target - actual.pos).Unit();
    const float phi = d.angle(y);
    Vector n = y ^ d;
    const float ln = n.norm();
    if (ln < kStraightAhead)
        return actual;
    n /= ln;
    const Quat q(std::cos(phi / 2), n * std::sin(phi / 2));
    SInfo r;
    r.pos = actual.pos;
    r.q = Quat(Matriz(x.RotQuat(q), y.RotQuat(q), z.RotQuat(q)));
    return r;
}

SInfo CHead::MoveHead(float t)
{
    SInfo r;
    r.pos = actual.pos;
    r.q = actual.q.slerp(objetivo.q, t);
    return r;
}
