/*
 * Bends a humanoid skeleton's limbs towards requested points by blending poses. A limb queues
 * requests, and each ReachIt call picks a state, solves the bones for the target into pose 2 and
 * blends pose 0 towards it by a weight that depends on the state. CBrazo judges by angle whether a
 * point can be reached and has the skeleton turn one bone at it. CEsqHum holds the head and limbs,
 * which point back at a skeleton, and either owns or borrows them.
 */
#include "pxlkit/engine3d/EsqHum.h"

#include "pxlkit/engine3d/Head.h"

namespace {

// An arm target on the side its first bone faces is reachable within this
// angle from the bone's y axis, in degrees.
constexpr float kArmFrontLimit = 45.0f;
// The other side's limits, compared with the signed angle: a negative angle
// passes them always, so a target behind that side stays reachable.
constexpr float kArmBackLimit = 90.0f;
constexpr float kArmBackLimitHeld = 105.0f;

const Vector kAxisX(1, 0, 0);
const Vector kAxisY(0, 1, 0);

} // namespace

// Requests are taken only while the limb is free or holding; those made during a move are dropped.
// A null point queues a default Vector, and a repeat of the last queued one is ignored.
void reach::Request(int32_t state, LinkedQueue<Vector>& requests, const Vector* p)
{
    if (state != kFree && state != kHolding)
        return;
    const Vector v = p ? *p : Vector();
    if (!requests.Empty() && *requests.Last() == v)
        return;
    requests.Push(v);
}

// --- CEsqMiembro ----------------------------------------------------------------

SInfo* CEsqMiembro::BonePoses(int32_t id) const
{
    return skeleton ? CEsqueleto::Poses(skeleton->GetHueso(id)) : nullptr;
}

// Adds up the offsets from the last bone up to, but not including, the first: offsets of 3 and 2
// give a length of 5 and 2 bones. A length other than 0 marks the work as done.
void CEsqMiembro::CalcLongitud()
{
    if (length != 0 || !skeleton)
        return;
    for (CNodo* b = skeleton->GetHueso(lastBone); b && b->id != firstBone; b = b->padre) {
        length += b->vdif[0].norm();
        ++boneCount;
    }
}

// Climbs until the target lies within the summed offsets or the root is met. With offsets of 2 and
// then 3, a target 4 away from the last bone is too far for 2, so the parent is tried with 5.
int32_t CEsqMiembro::SelectHueso()
{
    CNodo* b = skeleton ? skeleton->GetHueso(lastBone) : nullptr;
    if (!b)
        return -1;
    // The reach grows by the length of each bone the walk climbs.
    float d = b->vdif[0].norm();
    for (const SInfo* s = CEsqueleto::Poses(b); s && (s[0].pos - target).norm() > d && b->padre;
         s = CEsqueleto::Poses(b)) {
        b = b->padre;
        d += b->vdif[0].norm();
    }
    return b->id;
}

void CEsqMiembro::ReachItRequest(Vector* p)
{
    if (length == 0)
        CalcLongitud();
    reach::Request(state, requests, p);
}

int32_t CEsqMiembro::SolveStateRequest()
{
    if (const SInfo* s = BonePoses(lastBone))
        tip = s[0].pos + kAxisY * s[0].q.mat();
    if (current == Vector())
        current = tip;
    return reach::Next(state, counter, requests, reachable, target, [this](Vector v) { return CanReachIt(&v); });
}

void CEsqMiembro::ReachIt()
{
    const int32_t s = SolveStateRequest();
    switch (s) {
    case reach::kHolding:
        CalcMiembroSinfo();
        MoveMiembro(1.0f);
        current = target;
        break;
    case reach::kReaching:
        --counter;
        target = *requests.First();
        CalcMiembroSinfo();
        MoveMiembro(float(reach::kReachFrames - counter) * 0.1f);
        current = target;
        break;
    case reach::kReleasing:
        // Letting go solves again for the last point reached but lowers the weight each call: a
        // counter of 4 becomes 3 and blends by 0.3.
        target = current;
        CalcMiembroSinfo();
        --counter;
        MoveMiembro(float(counter) * 0.1f);
        break;
    case reach::kReaiming:
        --counter;
        target = *requests.First();
        CalcMiembroSinfo();
        MoveMiembro(float(reach::kReaimFrames - counter) * 0.2f);
        break;
    case reach::kFree:
        current = tip;
        break;
    default:
        break;
    }
    state = s;
}

// --- CBrazo ---------------------------------------------------------------------

void CBrazo::CalcMiembroSinfo()
{
    if (target == tip || !skeleton)
        return;
    selected = firstBone + 2;
    CNodo* b = skeleton->GetHueso(selected);
    const SInfo* s = CEsqueleto::Poses(b);
    if (!s)
        return;
    Vector dir = (target - s[0].pos).Unit();
    skeleton->Update_Vd(&dir, b);
}

void CBrazo::CalcNewPosMiembro(CNodo* bone, float t)
{
    SInfo* s = CEsqueleto::Poses(bone);
    const SInfo* p = CEsqueleto::Poses(bone->padre);
    if (s && p) {
        s[0].q = s[0].q.slerp(s[2].q, t);
        // Uses the parent's pose 0 after its own blend, which is why the walk goes from parent to
        // children. A t of 0 keeps the present pose, 1 takes the solved one.
        s[0].pos = p[0].pos + bone->vdif[0].rot(bone->vdif[2], t);
    }
    for (int i = 0; i < bone->numhi; ++i)
        CalcNewPosMiembro(bone->hijos[i], t);
}

void CBrazo::MoveMiembro(float t)
{
    if (CNodo* first = skeleton ? skeleton->GetHueso(firstBone) : nullptr)
        CalcNewPosMiembro(first, t);
}

bool CBrazo::CanReachIt(Vector* p)
{
    const SInfo* first = BonePoses(firstBone);
    const SInfo* root = BonePoses(0);
    if (!p || !first || !root)
        return false;
    const Vector y = kAxisY * first[0].q.mat();
    const Vector d = (*p - root[0].pos).Unit();
    const float a = d.angle(y) * d.Signo(y) * kRadToDeg;
    if (a > 0)
        return a < kArmFrontLimit;
    // The wider limit for a target already in reach stops flicker at the edge: 100 degrees is
    // refused when reachable is false but accepted when it is true.
    return a < (reachable ? kArmBackLimitHeld : kArmBackLimit);
}

// --- CEsqHum --------------------------------------------------------------------

CEsqHum::CEsqHum(const CEsqHum& o)
    : CEsqueleto(o), head(o.head), leftArm(o.leftArm), rightArm(o.rightArm), leftLeg(o.leftLeg),
      rightLeg(o.rightLeg), ownsParts(false)
{
}

CEsqHum& CEsqHum::operator=(const CEsqHum& o)
{
    // Without this check FreeParts would delete the very parts about to be copied.
    if (this == &o)
        return *this;
    FreeParts();
    CEsqueleto::operator=(o);
    head = o.head;
    leftArm = o.leftArm;
    rightArm = o.rightArm;
    leftLeg = o.leftLeg;
    rightLeg = o.rightLeg;
    // The parts are borrowed from o, so their owner must outlive this skeleton's use of them.
    ownsParts = false;
    return *this;
}

CEsqHum::~CEsqHum() { FreeParts(); }

void CEsqHum::FreeParts()
{
    if (ownsParts) {
        delete head;
        delete leftArm;
        delete rightArm;
        delete leftLeg;
        delete rightLeg;
    }
    head = nullptr;
    leftArm = rightArm = nullptr;
    leftLeg = rightLeg = nullptr;
    // Borrowed parts are only dropped above. Ownership is reset here because MakeParts fills the
    // pointers with new objects right after this call.
    ownsParts = true;
}

void CEsqHum::MakeParts(int32_t leftLast, int32_t rightLast)
{
    FreeParts();
    head = new CHead;
    head->SetEsqueleto(this);
    leftArm = new CBrazo(7, leftLast);
    rightArm = new CBrazo(12, rightLast);
    leftLeg = new CPierna(0, 21);
    rightLeg = new CPierna(0, 26);
    for (CEsqMiembro* m : {static_cast<CEsqMiembro*>(leftArm), static_cast<CEsqMiembro*>(rightArm),
                           static_cast<CEsqMiembro*>(leftLeg), static_cast<CEsqMiembro*>(rightLeg)})
        m->SetEsqueleto(this);
}

bool CEsqHum::Create(const char* path, int colaEstados, int pilaHisPos, int framesInter)
{
    if (!CEsqueleto::Create(path, colaEstados, pilaHisPos, framesInter))
        return false;
    MakeParts(11, 16);
    return true;
}

bool CEsqHum::Create(CEsqHum* other)
{
    if (!CEsqueleto::Create(static_cast<CEsqueleto*>(other)))
        return false;
    // The copy's arms end one bone higher than those of a skeleton read from its file.
    MakeParts(10, 15);
    return true;
}

// Aims the bone along dir from its parent in pose 2. The offset is rotated, not stretched, so the
// bone keeps its length. Parent and bone then share one orientation, the children are laid out
// from it, and CalcVdif comes last, once the positions are final.
void CEsqHum::Update_Vd(Vector* dir, CNodo* bone)
{
    if (!dir || !bone)
        return;
    CNodo* parent = bone->padre;
    SInfo* b = Poses(bone);
    SInfo* p = Poses(parent);
    if (!b || !p)
        return;
    // Parallel vectors give no rotation: the identity keeps the bone whole.
    Quat q(1, 0, 0, 0);
    q.CalcRot(bone->vdif[2], *dir);
    const Vector old = b[2].pos;
    b[2].pos = p[2].pos + bone->vdif[2].RotQuat(q);
    Vector delta = b[2].pos - old;
    const Quat turned(p[2].q.mat().CalcMatriz(q));
    p[2].q = turned;
    b[2].q = turned;
    for (int i = 0; i < bone->numhi; ++i)
        UpdateChild(bone->hijos[i], &delta);
    CalcVdif();
}

void CEsqHum::UpdateChild(CNodo* bone, Vector* delta)
{
    SInfo* c = Poses(bone);
    const SInfo* p = Poses(bone->padre);
    if (c && p) {
        // Each child is laid along the x axis of its parent's pose 2 and takes over its
        // orientation, so the parent must be settled first and the chain below comes out straight.
        const Vector x = kAxisX * p[2].q.mat();
        Quat q(1, 0, 0, 0);
        q.CalcRot(bone->vdif[2], x);
        c[2].pos = p[2].pos + bone->vdif[2].RotQuat(q);
        c[2].q = Quat(p[2].q.mat());
    }
    for (int i = 0; i < bone->numhi; ++i)
        UpdateChild(bone->hijos[i], delta);
}
