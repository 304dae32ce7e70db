/*
 * Builds, owns and blends a tree of bones, and keeps the request queue and replay ring that go
 * with it. Both Create methods end in Adopt, which takes over a finished tree, gives it a fresh
 * three-pose animation, writes the id table and sizes the storage. The blend code reads and writes
 * poses through Poses: the first step aligns headings and records joint offsets, then each step
 * moves the root and works down from parent to child, as a child's position is built on its
 * parent's. The shared flag decides whether Del, FreeStorage and the destructor free memory or
 * merely forget it.
 */
#include "pxlkit/engine3d/Esqueleto.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/FileSystem.h"

// --- CRebotingNumber ------------------------------------------------------------

void CRebotingNumber::Inc()
{
    // A zero upper wall would make the modulo below divide by zero.
    if (supWall == 0)
        return;
    // With walls 2 and 5 the number runs 2, 3, 4; then 5 % 5 gives 0, which is replaced by the
    // lower wall 2.
    number = (number + 1) % supWall;
    if (number == 0)
        number = infWall;
}

// Stops at the lower wall; unlike Inc it does not wrap to the other end.
void CRebotingNumber::Dec()
{
    if (--number < infWall)
        number = infWall;
}

// --- building and tearing down --------------------------------------------------

struct CEsqueleto::TreeCheck {
    int bones = 0;
    int made = 0;
    std::vector<bool> seen;
};

CEsqueleto& CEsqueleto::operator=(const CEsqueleto& o)
{
    if (this == &o)
        return *this;
    Del();
    // Del returns early when there is no root and leaves the animation in place, so it is freed
    // here. After a full Del of an owned animation the pointer is already null. This has to run
    // before ShareFrom overwrites the pointer and both flags.
    if (ownsAnimation && !shared)
        delete animation;
    FreeStorage();
    ShareFrom(o);
    return *this;
}

CEsqueleto::~CEsqueleto()
{
    Del();
    // A skeleton of no bones still owns its working animation.
    if (ownsAnimation && !shared)
        delete animation;
    animation = nullptr;
    FreeStorage();
}

// A shallow copy: the pointers are the source's, so the source must outlive the copy's use of
// them. The ring and queue indices are copied by value, so a later push through one object writes
// into the common items without moving the other's indices.
void CEsqueleto::ShareFrom(const CEsqueleto& o)
{
    numNodos = o.numNodos;
    root = o.root;
    animation = o.animation;
    tabla = o.tabla;
    tipo = o.tipo;
    history = o.history;
    queue = o.queue;
    sizePilaHisPos = o.sizePilaHisPos;
    sizeColaEstados = o.sizeColaEstados;
    maxFrameInter = o.maxFrameInter;
    ownsAnimation = o.ownsAnimation;
    changeRequest = o.changeRequest;
    decRequest = o.decRequest;
    incRequest = o.incRequest;
    replayingMode = o.replayingMode;
    frameCnt = o.frameCnt;
    framesInterpolables = o.framesInterpolables;
    hook = o.hook;
    intHook = o.intHook;
    despXY = o.despXY;
    hasHook = o.hasHook;
    intHookEnabled = o.intHookEnabled;
    std::copy(o.prevSpeed, o.prevSpeed + 3, prevSpeed);
    angXY = o.angXY;
    frameInt = o.frameInt;
    addDesp = o.addDesp;
    updated = o.updated;
    firstHookFrame = o.firstHookFrame;
    lastHookFrame = o.lastHookFrame;
    replayState = o.replayState;
    box = o.box;
    shared = true;
}

// A copy that builds a skeleton of its own lets go of its source's parts first.
void CEsqueleto::Detach()
{
    // Without this step Adopt would delete the source's animation and SizeStorage its buffers,
    // since neither looks at the shared flag. The zero capacities left here make SizeStorage
    // allocate new buffers for any positive size.
    if (!shared)
        return;
    root = nullptr;
    tabla = nullptr;
    numNodos = 0;
    animation = nullptr;
    history = StaticBuffer<SPosition>();
    queue = StaticQueue<ColaInfo>();
    shared = false;
}

void CEsqueleto::FreeStorage()
{
    if (!shared) {
        delete[] history.items;
        delete[] queue.items;
    }
    history = StaticBuffer<SPosition>();
    queue = StaticQueue<ColaInfo>();
}

// Reads one bone record: id, a string that is dropped, and the child count. The bone itself is not
// yet in check.made, hence the extra 1 in the limit: with 5 bones declared and 2 made, this is the
// third and may have at most 2 children.
bool CEsqueleto::SetInfo(CNodo* n, FILE* f, TreeCheck& check)
{
    n->id = ReadInt(f);
    ReadCad(f);
    n->numhi = ReadInt(f);
    // The range tests come before the lookup in seen, which would otherwise be indexed with an
    // unchecked id from the file.
    if (std::feof(f) || n->id < 0 || n->id >= check.bones || check.seen[n->id])
        return false;
    // Every child is another bone still to come.
    if (n->numhi < 0 || n->numhi > check.bones - check.made - 1)
        return false;
    check.seen[n->id] = true;
    return true;
}

// Reads a bone and then its children, depth first, in file order. A failure returns null, and each
// caller up the recursion frees its own part, so nothing of a broken tree is left.
CNodo* CEsqueleto::SetBrancheFile(CNodo* parent, FILE* f, TreeCheck& check)
{
    CNodo* n = new CNodo;
    n->padre = parent;
    if (!SetInfo(n, f, check)) {
        n->numhi = 0;
        delete n;
        return nullptr;
    }
    ++check.made;
    if (n->numhi > 0)
        n->hijos = new CNodo*[n->numhi]();
    for (int i = 0; i < n->numhi; ++i) {
        n->hijos[i] = SetBrancheFile(n, f, check);
        if (!n->hijos[i]) {
            // Cuts the count to the children already built; the failed one has freed itself.
            n->numhi = i;
            DelBranche(n);
            return nullptr;
        }
    }
    return n;
}

CNodo* CEsqueleto::SetBranche(CNodo* parent, const CNodo* src)
{
    CNodo* n = new CNodo;
    n->padre = parent;
    n->id = src->id;
    n->numhi = src->numhi;
    if (n->numhi > 0)
        n->hijos = new CNodo*[n->numhi]();
    for (int i = 0; i < n->numhi; ++i)
        n->hijos[i] = SetBranche(n, src->hijos[i]);
    return n;
}

void CEsqueleto::DelBranche(CNodo* n)
{
    if (!n)
        return;
    for (int i = 0; i < n->numhi; ++i)
        DelBranche(n->hijos[i]);
    delete[] n->hijos;
    delete n;
}

void CEsqueleto::ResetTree()
{
    // Climbs to the bone without a parent, so that the delete starts at the top and reaches the
    // whole tree.
    while (root && root->padre)
        root = root->padre;
}

void CEsqueleto::Del()
{
    if (!root)
        return;
    // A copy only forgets the pointers. The shared flag stays set, because FreeStorage and the
    // destructor still have to know that the rest is not theirs.
    if (shared) {
        root = nullptr;
        tabla = nullptr;
        numNodos = 0;
        if (ownsAnimation)
            animation = nullptr;
        return;
    }
    ResetTree();
    DelBranche(root);
    root = nullptr;
    delete[] tabla;
    tabla = nullptr;
    numNodos = 0;
    if (ownsAnimation) {
        delete animation;
        animation = nullptr;
    }
}

// Expects Del to have run, so that no old tree or table is left. The animation must exist before
// InitAnimation, which points each bone at its track, and root and numNodos must be set before
// WriteTab. Ownership is switched back on even after Lock or SetAnimationFast.
void CEsqueleto::Adopt(CNodo* tree, int bones, int colaEstados, int pilaHisPos, int framesInter)
{
    root = tree;
    numNodos = bones;
    if (ownsAnimation)
        delete animation;
    animation = new CAnimacion;
    ownsAnimation = true;
    animation->Init(numNodos, 3);
    WriteTab();
    InitAnimation();
    sizeColaEstados = colaEstados;
    sizePilaHisPos = pilaHisPos;
    maxFrameInter = framesInter;
    SizeStorage(colaEstados, pilaHisPos);
}

// New storage starts empty: indices of the old size could point past the new one.
void CEsqueleto::SizeStorage(int colaEstados, int pilaHisPos)
{
    const int hisCap = std::max(pilaHisPos, 0);
    // An unchanged size keeps the buffer together with its contents and indices.
    if (hisCap != history.capacity) {
        delete[] history.items;
        history = StaticBuffer<SPosition>();
        history.items = hisCap ? new SPosition[hisCap] : nullptr;
        history.capacity = hisCap;
    }
    const int queueCap = std::max(colaEstados, 0);
    if (queueCap != queue.capacity) {
        delete[] queue.items;
        queue = StaticQueue<ColaInfo>();
        queue.items = queueCap ? new ColaInfo[queueCap] : nullptr;
        queue.capacity = queueCap;
    }
}

bool CEsqueleto::Create(const char* path, int colaEstados, int pilaHisPos, int framesInter)
{
    FILE* f = plat::OpenStream(path, "r");
    if (!f)
        return false;
    // From here on the old skeleton is gone: a file that cannot be opened leaves it untouched, but
    // one that opens and proves invalid leaves no bones.
    Detach();
    Del();
    std::string type = ReadCad(f);
    const int bones = ReadInt(f);
    bool ok = !std::feof(f) && bones >= 0 && bones <= kMaxBones;
    CNodo* tree = nullptr;
    if (ok && bones > 0) {
        TreeCheck check;
        check.bones = bones;
        check.seen.assign(bones, false);
        tree = SetBrancheFile(nullptr, f, check);
        // Ids are unique and in range, so a matching count proves that no id is absent. A file
        // that declares 5 bones but whose tree closes after 4 is refused.
        ok = tree && check.made == bones;
    }
    std::fclose(f);
    if (!ok) {
        DelBranche(tree);
        return false;
    }
    tipo = type;
    Adopt(tree, bones, colaEstados, pilaHisPos, framesInter);
    return true;
}

// Copies the shape of the tree, the type and the sizes. Poses are not copied; the new bones point
// into a fresh working animation.
bool CEsqueleto::Create(CEsqueleto* other)
{
    if (!other)
        return false;
    // Built before this skeleton lets go of its own, so a skeleton can copy itself.
    CNodo* tree = other->root ? SetBranche(nullptr, other->root) : nullptr;
    // Taken into locals because other may be this skeleton, whose bone count Del sets to zero.
    const int bones = other->numNodos;
    const std::string type = other->tipo;
    const int cola = other->sizeColaEstados, pila = other->sizePilaHisPos, inter = other->maxFrameInter;
    Detach();
    Del();
    tipo = type;
    Adopt(tree, bones, cola, pila, inter);
    return true;
}

CNodo** CEsqueleto::WriteTab()
{
    if (!root)
        return tabla;
    if (!tabla)
        tabla = new CNodo*[numNodos]();
    FillTab(root);
    return tabla;
}

void CEsqueleto::FillTab(CNodo* n)
{
    if (n->id >= 0 && n->id < numNodos)
        tabla[n->id] = n;
    for (int i = 0; i < n->numhi; ++i)
        FillTab(n->hijos[i]);
}

// An id out of range is clamped and does not give null: with 27 bones, 40 returns bone 26 and -1
// returns bone 0. Callers that need to detect a wrong id must test it themselves.
CNodo* CEsqueleto::GetHueso(int i)
{
    if (!root || numNodos <= 0)
        return nullptr;
    if (!tabla)
        WriteTab();
    return tabla[std::clamp(i, 0, numNodos - 1)];
}

void CEsqueleto::InitAnimation()
{
    if (!root)
        return;
    if (!tabla)
        WriteTab();
    // The bones keep raw pointers to tracks, so this has to be repeated whenever the animation is
    // replaced. Without an animation they get null, which Poses reports as no poses.
    for (int i = 0; i < numNodos; ++i)
        if (tabla[i])
            tabla[i]->SetLfr(animation ? animation->GetLfr(i) : nullptr);
}

// Leaves ownsAnimation as it is: while that is set, Del will delete the animation given here.
// SetAnimationFast clears it first, so the caller keeps ownership.
void CEsqueleto::SetAnimation(CAnimacion* a)
{
    animation = a;
    InitAnimation();
}

void CEsqueleto::SetAnimationFast(CAnimacion* a)
{
    ownsAnimation = false;
    SetAnimation(a);
}

void CEsqueleto::FlushAnimation()
{
    if (!shared)
        delete animation;
    animation = nullptr;
    // With the animation null this clears the bones' track pointers, which would otherwise point
    // at freed tracks.
    InitAnimation();
}

CFrame& CEsqueleto::operator[](int i)
{
    if (!animation)
        throw CPxlException("", kPxlErrorGeneral);
    return (*animation)[std::clamp(i, 0, std::max(numNodos - 1, 0))];
}

// --- frame counters -------------------------------------------------------------

void CEsqueleto::SetFrameCnt(int a)
{
    const int frames = GetNumFrames();
    if (frames <= 0)
        return;
    // With 20 frames, 23 becomes 3 and any negative number becomes 19.
    frameCnt = a < 0 ? frames - 1 : a % frames;
}

void CEsqueleto::IncFrame()
{
    ++frameCnt;
    changeRequest = true;
}

void CEsqueleto::IncreaseFrame()
{
    // An empty history would make the modulo below divide by zero.
    if (history.count <= 0)
        return;
    ++frameCnt;
    history.current = (history.current + 1) % history.count;
    incRequest = true;
}

void CEsqueleto::DecFrame()
{
    --frameCnt;
    if (--history.current < 0)
        history.current = history.count - 1;
    decRequest = true;
}

// --- blending -------------------------------------------------------------------

SInfo* CEsqueleto::Poses(const CNodo* n)
{
    if (!n || !n->lfr || n->lfr->Tam() < 3)
        return nullptr;
    return n->lfr->Items();
}

void CEsqueleto::CalcVdifRecursive(CNodo* n)
{
    if (!n)
        return;
    // The root has no parent, so Poses returns null for it and its vdif is left alone.
    const SInfo* s = Poses(n);
    const SInfo* p = Poses(n->padre);
    if (s && p)
        for (int k = 0; k < 3; ++k)
            n->vdif[k] = s[k].pos - p[k].pos;
    for (int i = 0; i < n->numhi; ++i)
        CalcVdifRecursive(n->hijos[i]);
}

void CEsqueleto::CalcVdif() { CalcVdifRecursive(root); }

// Turns the whole shown pose in the ground plane so that the pelvis heading matches that of the
// target, leaving the blend only the remaining difference. Flattening z to 0 puts the axis along
// the vertical, so heights do not change.
void CEsqueleto::CalcAlineamientoPelvis()
{
    const SInfo* r = Poses(root);
    if (r) {
        Vector a = Vector(0, 1, 0) * r[0].q.mat();
        Vector b = Vector(0, 1, 0) * r[1].q.mat();
        a.z = b.z = 0;
        // A rotation quaternion holds half the angle: headings 90 degrees apart give 45 here and a
        // turn of the full 90.
        const float h = a.angle(b) / 2.0f;
        const Vector c = a ^ b;
        const float lc = c.norm();
        // Opposite headings have no cross product; they turn about the vertical.
        const Vector axis = lc < kEps ? Vector(0, 0, 1) : c / lc;
        if (h > 0) {
            const Quat q(std::cos(h), axis * std::sin(h));
            for (int i = 0; i < numNodos; ++i) {
                SInfo* s = Poses(GetHueso(i));
                if (!s)
                    continue;
                const Matriz m = s[0].q.mat();
                const Vector x = m.Row(0).RotQuat(q), y = m.Row(1).RotQuat(q), z = m.Row(2).RotQuat(q);
                // Positions turn about the model's origin, not about the pelvis joint.
                s[0].pos = s[0].pos.RotQuat(q);
                s[0].q = Quat(Matriz(x, y, z));
                s[2] = s[0];
            }
        }
    }
    // Also when the headings agree: the blend starts from the bone vectors of
    // the pose shown now.
    CalcVdif();
}

void CEsqueleto::InterRaiz(CNodo* n, float t)
{
    SInfo* s = Poses(n);
    if (!s)
        return;
    // Slot 0 is both source and result, so t applies to the gap that is left. With steps of 0.25,
    // 0.5, 0.75 and 1 towards a fixed target, the gap shrinks to 0.75, 0.375, 0.094 and 0 of its
    // first size.
    s[0].pos = s[0].pos * (1.0f - t) + s[1].pos * t;
    s[0].q = s[0].q.slerp(s[1].q, t);
    s[2] = s[0];
    const float speedY = animation ? animation->GetSpeed().y : 0.0f;
    // The y part moves from the previous animation's speed to the present one: speeds 1 and 3 at t
    // = 0.5 give 2, times 100 is 200.
    despXY = Vector(0.0f, (t * speedY + (1.0f - t) * prevSpeed[1]) * 100.0f, s[0].pos.z);
}

void CEsqueleto::InterInfo(CNodo* child, CNodo* parent, float t)
{
    SInfo* c = Poses(child);
    const SInfo* p = Poses(parent);
    if (!c || !p)
        return;
    c[0].q = c[0].q.slerp(c[1].q, t);
    // The parent's slot 0 must already hold this step's position, or the bone would come off its
    // joint. The offsets in vdif date from the first step of the blend, so here t counts from the
    // start, unlike the rotation above.
    c[0].pos = p[0].pos + child->vdif[0].rot(child->vdif[1], t);
    c[2] = c[0];
}

// Blends the bones below n but not n itself, which the caller must have done first.
void CEsqueleto::InterNodo(CNodo* n, float t)
{
    for (int i = 0; i < n->numhi; ++i) {
        InterInfo(n->hijos[i], n, t);
        InterNodo(n->hijos[i], t);
    }
}

namespace {

// 1 / (N + 1) of N blend steps; no steps asked for is one step.
float StepOf(int32_t maxFrameInter) { return 1.0f / float(maxFrameInter >= 0 ? maxFrameInter + 1 : 1); }

} // namespace

void CEsqueleto::Interpola()
{
    if (!root)
        return;
    // A hook that appears with this blend starts at its target, so it does not slide in from an
    // old position.
    if (!hasHook && intHookEnabled) {
        hasHook = true;
        hook = intHook;
    }
    if (frameInt == 0)
        CalcAlineamientoPelvis();
    ++frameInt;
    // With maxFrameInter 3 the calls give 0.25, 0.5, 0.75 and 1. Nothing here stops at 1 or resets
    // the counter; SetFrameInt(0) has to begin the next blend.
    const float t = float(frameInt) * StepOf(maxFrameInter);
    InterRaiz(root, t);
    InterNodo(root, t);
    if (hasHook && intHookEnabled)
        hook = hook * (1.0f - t) + intHook * t;
    else
        hasHook = false;
}

// The caller supplies the step, and frameInt and the hook are not touched. Step 0 gives t = 0: it
// aligns the headings and records the offsets without moving towards the target.
void CEsqueleto::Interpola(int step)
{
    if (!root)
        return;
    if (step == 0)
        CalcAlineamientoPelvis();
    const float t = float(step) * StepOf(maxFrameInter);
    InterRaiz(root, t);
    InterNodo(root, t);
}

void CEsqueleto::CentraHuesos()
{
    const SInfo* r = Poses(GetHueso(0));
    if (!r)
        return;
    // Copied because the loop changes bone 0 first; reading through r afterwards would give 0 and
    // leave the other bones where they were.
    const float x = r[0].pos.x, y = r[0].pos.y;
    for (int i = 0; i < numNodos; ++i)
        if (SInfo* s = Poses(GetHueso(i))) {
            s[0].pos.x -= x;
            s[0].pos.y -= y;
        }
}

// The signed angle between the pelvis's Y axis, flattened to the ground, and the X axis. It reads
// the shown pose only, so it does not need the three poses that Poses asks for.
float CEsqueleto::GetAngPelvis()
{
    const CNodo* b = GetHueso(0);
    if (!b || !b->lfr)
        return 0.0f;
    const Vector y = Vector(0, 1, 0) * b->lfr->GetFrame(0).q.mat();
    const Vector v(y.x, y.y, 0.0f);
    const Vector ex(1, 0, 0);
    return v.angle(ex) * v.Signo(ex);
}

// Takes over the description of src but none of its poses. A null info keeps the earlier one.
void CEsqueleto::SetAnimationParameters(CAnimacion* src, const ColaInfo* info)
{
    if (!animation || !src)
        return;
    CAnimacion& cur = *animation;
    cur.SetId(src->GetId());
    cur.SetIdSigAnim(src->GetIdSigAnim());
    cur.SetMagicKeyFrameD(src->GetMagicKeyFrameD());
    cur.SetMagicKeyFrameI(src->GetMagicKeyFrameI());
    cur.SetNumHuesos(src->GetNumHuesos());
    cur.SetNumFrames(src->GetNumFrames());
    // Saved before SetSpeed overwrites it; InterRaiz blends from this speed to the new one.
    prevSpeed[0] = cur.GetSpeed().x;
    prevSpeed[1] = cur.GetSpeed().y;
    prevSpeed[2] = cur.GetSpeed().z;
    cur.SetSpeed(src->GetSpeed());
    cur.SetOffset(src->GetOffset());
    if (info)
        cur.SetInfoAnim(*info);
    if (src->HasHook()) {
        cur.EnableHook(true);
        firstHookFrame = src->GetFirstHook();
        lastHookFrame = src->GetLastHook();
    } else {
        cur.EnableHook(false);
        firstHookFrame = lastHookFrame = -1;
    }
    cur.SetAnguloCalibracion(src->GetAnguloCalibracion());
}

// --- animation requests ---------------------------------------------------------

void CEsqueleto::Push(const ColaInfo& e)
{
    const int32_t c = queue.capacity;
    if (c <= 0)
        return;
    // A full queue starts over: with capacity 3 holding A, B and C, pushing D brings back and size
    // to 0, stores D in slot 0 and leaves size 1. Front is 0 as well, so D is the next one out and
    // the other three are dropped.
    queue.back %= c;
    queue.size %= c;
    queue.items[queue.back] = e;
    // Not wrapped until the next push, so back can equal the capacity in between.
    ++queue.back;
    ++queue.size;
}

ColaInfo CEsqueleto::Pop()
{
    if (queue.capacity <= 0 || queue.size <= 0)
        return ColaInfo();
    --queue.size;
    const ColaInfo e = queue.items[queue.front % queue.capacity];
    queue.front = (queue.front + 1) % queue.capacity;
    return e;
}

ColaInfo CEsqueleto::Edit() const
{
    // The count tells: front and back also meet on a full queue.
    if (queue.capacity <= 0 || queue.size == 0)
        return ColaInfo();
    return queue.items[queue.front % queue.capacity];
}

ColaInfo CEsqueleto::EditLast() const
{
    int32_t at;
    if (!animation || animation->GetAnimationState() != 4) {
        if (queue.size == 0)
            return ColaInfo();
        at = queue.back - 1 < 0 ? queue.size - 1 : queue.back - 1;
    } else {
        if (queue.size == 1)
            return ColaInfo();
        at = queue.size == 0 ? queue.back : queue.back % queue.size;
    }
    // The indices can name a slot past the storage (back at the capacity).
    if (at < 0 || at >= queue.capacity)
        return ColaInfo();
    return queue.items[at];
}

// --- positions for replay -------------------------------------------------------

void CEsqueleto::PushHisPos(const SPosition& p)
{
    const int32_t c = history.capacity;
    if (c <= 0)
        return;
    history.write %= c;
    history.items[history.write] = p;
    history.write = (history.write + 1) % c;
    // The replay cursor is put at the write slot, one past the newest position.
    history.current = history.write;
    // When full, the oldest entry has just been overwritten: with capacity 3 the fourth push lands
    // in slot 0, oldest moves to 1 and count stays 3.
    if (history.count == c)
        history.oldest = (history.oldest + 1) % c;
    else
        ++history.count;
}

// Takes back the newest position, not the oldest, by stepping the write slot backwards; from slot
// 0 it goes to the last one.
SPosition CEsqueleto::PopPosHistory()
{
    const int32_t c = history.capacity;
    if (c <= 0 || history.count <= 0)
        return SPosition();
    --history.count;
    if (--history.write < 0)
        history.write = c - 1;
    history.write %= c;
    history.current = history.write;
    return history.items[history.write];
}

// --- bounding box ---------------------------------------------------------------

C3DPoint CEsqueleto::SetMaxBox()
{
    // With no usable bone this start value is returned, and SetMinBox returns 1000, so a maximum
    // below the minimum means that no joint was measured.
    C3DPoint m(-1000, -1000, -1000);
    for (int i = 0; i < numNodos; ++i)
        if (const SInfo* s = Poses(GetHueso(i))) {
            m.x = std::max(m.x, s[0].pos.x);
            m.y = std::max(m.y, s[0].pos.y);
            m.z = std::max(m.z, s[0].pos.z);
        }
    return m;
}

C3DPoint CEsqueleto::SetMinBox()
{
    C3DPoint m(1000, 1000, 1000);
    for (int i = 0; i < numNodos; ++i)
        if (const SInfo* s = Poses(GetHueso(i))) {
            m.x = std::min(m.x, s[0].pos.x);
            m.y = std::min(m.y, s[0].pos.y);
            m.z = std::min(m.z, s[0].pos.z);
        }
    return m;
}

// Covers the joints of the shown pose and is worked out afresh on each call.
SBndBx CEsqueleto::GetBoundingBox()
{
    box.max = SetMaxBox();
    box.min = SetMinBox();
    return box;
}
