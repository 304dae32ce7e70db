#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "pxlkit/engine3d/Animacion.h"

// A skeleton: a tree of bones read from a skeleton file (or copied), a table
// of the bones by id, the animation whose tracks the bones point at, and the
// state a program driving a character keeps around it.
//
// Pose slots: a created skeleton owns a working animation with three poses per
// bone: slot 0 is the pose shown, slot 1 the target of the current blend,
// slot 2 a copy of the blended pose that the limb and head solvers work on.
// vdif[k] of a bone is its joint minus its parent's joint in slot k. Blends
// skip bones whose track holds fewer than three poses.

enum ReplayState : int32_t {};

// A saved position for replay; the driving program gives the values their meaning.
struct SPosition {
    int32_t values[19] = {0, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, 0, 0, 0};
    float value20 = 0;
    int32_t tail[3] = {};
};

template <class T>
struct StaticBuffer {
    T* items = nullptr;
    int32_t oldest = 0, write = 0, current = 0, count = 0, capacity = 0;
};

template <class T>
struct StaticQueue {
    T* items = nullptr;
    int32_t front = 0, back = 0, size = 0, capacity = 0;
};

struct SBndBx {
    C3DPoint max;
    C3DPoint min;
};

// A counter that cycles from its lower wall up to below its upper wall.
class CRebotingNumber {
public:
    int32_t GetNumber() const { return number; }
    void SetNumber(int32_t v) { number = v; }
    int32_t GetInfWall() const { return infWall; }
    void SetInfWall(int32_t v) { infWall = v; }
    int32_t GetSupWall() const { return supWall; }
    void SetSupWall(int32_t v) { supWall = v; }
    void Inc();
    void Dec();
    void Del() { number = infWall = supWall = 0; }
    void Reset() { number = infWall; }
    bool IsInfWall() const { return number == infWall; }
    bool IsSupWall() const { return number + 1 == supWall; }

private:
    int32_t number = 0, infWall = 0, supWall = 0;
};

class CEsqueleto {
public:
    // More bones than this are refused: every walk of the tree recurses once
    // per level.
    static constexpr int kMaxBones = 1024;

    CEsqueleto() = default;
    // Copies share the tree, table, animation and storage of their source and
    // never free them.
    CEsqueleto(const CEsqueleto& o) { ShareFrom(o); }
    CEsqueleto& operator=(const CEsqueleto& o);
    virtual ~CEsqueleto();

    // Reads the skeleton file; false when it cannot be opened or does not
    // hold a valid tree (ids unique, in 0 .. bones - 1, every bone present).
    virtual bool Create(const char* path, int colaEstados, int pilaHisPos, int framesInter);
    virtual bool Create(CEsqueleto* other);
    void Del();

    CNodo** WriteTab();
    CNodo* GetHueso(int i);
    void InitAnimation();
    void SetAnimation(CAnimacion* a);
    void SetAnimationFast(CAnimacion* a);
    void Lock() { ownsAnimation = false; }
    void FlushAnimation();
    CFrame& operator[](int i);

    int32_t GetNumNodos() const { return numNodos; }
    CNodo* GetRoot() const { return root; }
    CAnimacion* GetAnimation() const { return animation; }
    const std::string& GetTipoEsqueleto() const { return tipo; }
    void SetTipoEsqueleto(const std::string& t) { tipo = t; }
    StaticBuffer<SPosition>* GetHisPosStack() { return &history; }
    StaticQueue<ColaInfo>* GetStateStack() { return &queue; }
    int32_t GetSizePilaHisPos() const { return sizePilaHisPos; }
    int32_t GetSizeColaEstados() const { return sizeColaEstados; }
    int32_t GetMaxFrameInter() const { return maxFrameInter; }
    int32_t GetNumFrames() const { return animation ? animation->GetNumFrames() : 0; }
    int32_t GetState() const { return animation ? animation->GetId() : -1; }
    AnimationState GetAnimationState() const { return animation ? animation->GetAnimationState() : AnimationState{}; }
    void SetAnimationState(const AnimationState& s)
    {
        if (animation)
            animation->SetAnimationState(s);
    }
    void EnableInterpolation(bool on)
    {
        if (animation)
            animation->EnableInterpolation(on);
    }
    bool HasHook() const { return hasHook; }
    void EnableHook(bool on) { hasHook = on; }
    void EnableIntHook(bool on) { intHookEnabled = on; }
    const Vector& GetHook() const { return hook; }
    void SetHook(const Vector& v) { hook = v; }
    void SetIntHook(const Vector& v) { intHook = v; }
    const Vector& GetDespXY() const { return despXY; }
    void SetDespXY(const Vector& v) { despXY = v; }
    float GetAngXY() const { return angXY; }
    void SetAngXY(const float& a) { angXY = a; }
    int32_t GetAddDesp() const { return addDesp; }
    void SetAddDesp(int32_t v) { addDesp = v; }
    bool Updated() const { return updated; }
    void EnableUpdated(bool on) { updated = on; }
    int32_t GetFirstHookFrame() const { return firstHookFrame; }
    void SetFirstHookFrame(int32_t v) { firstHookFrame = v; }
    int32_t GetLastHookFrame() const { return lastHookFrame; }
    void SetLastHookFrame(int32_t v) { lastHookFrame = v; }
    ReplayState GetReplayState() const { return replayState; }
    void SetReplayState(ReplayState s) { replayState = s; }
    bool IsInReplayingMode() const { return replayingMode; }
    void EnableReplayingMode(bool on) { replayingMode = on; }
    int32_t GetFrameInt() const { return frameInt; }
    void SetFrameInt(int32_t v) { frameInt = v; }
    int32_t GetFrameCnt() const { return frameCnt; }

    // --- frame counters
    void SetFrameCnt(int a);
    void IncFrame();
    void IncreaseFrame();
    void DecFrame();
    bool IsChangeRequest() const { return changeRequest; }
    bool IsDecRequest() const { return decRequest; }
    bool IsIncRequest() const { return incRequest; }
    void ChangeRequestSolved() { changeRequest = false; }
    void DecRequestSolved() { decRequest = false; }
    void IncRequestSolved() { incRequest = false; }
    int32_t GetFramesInterpolables() const { return framesInterpolables; }
    void SetFramesInterpolables() { framesInterpolables = maxFrameInter; }
    void ResetFramesInterpolables() { framesInterpolables = 0; }

    // --- blending from slot 0 towards slot 1
    void CalcAlineamientoPelvis();
    void InterRaiz(CNodo* n, float t);
    void InterInfo(CNodo* child, CNodo* parent, float t);
    void InterNodo(CNodo* n, float t);
    void Interpola();
    void Interpola(int step);
    void CalcVdif();
    void CalcVdifRecursive(CNodo* n);
    void CentraHuesos();
    void SetAnimationParameters(CAnimacion* src, const ColaInfo* info);
    float GetAngPelvis();

    // --- animation requests
    void Push(const ColaInfo& e);
    ColaInfo Pop();
    ColaInfo Edit() const;
    ColaInfo EditLast() const;
    bool IsEmpty() const { return queue.size == 0; }
    int32_t Tam() const { return queue.size; }
    void Flush() { queue.size = queue.back = queue.front = 0; }

    // --- positions for replay
    void PushHisPos(const SPosition& p);
    SPosition PopPosHistory();
    void DelPosHistory() { history.oldest = history.write = history.current = history.count = 0; }

    SBndBx GetBoundingBox();
    C3DPoint SetMaxBox();
    C3DPoint SetMinBox();

    // The three poses of a bone's track, null when it has fewer.
    static SInfo* Poses(const CNodo* n);

protected:
    CNodo* SetBranche(CNodo* parent, const CNodo* src);
    void DelBranche(CNodo* n);
    void ResetTree();

private:
    struct TreeCheck;
    CNodo* SetBrancheFile(CNodo* parent, FILE* f, TreeCheck& check);
    bool SetInfo(CNodo* n, FILE* f, TreeCheck& check);
    void FillTab(CNodo* n);
    void Adopt(CNodo* tree, int bones, int colaEstados, int pilaHisPos, int framesInter);
    void SizeStorage(int colaEstados, int pilaHisPos);
    void ShareFrom(const CEsqueleto& o);
    void Detach();
    void FreeStorage();

    int32_t numNodos = 0;
    CNodo* root = nullptr;
    CAnimacion* animation = nullptr;
    CNodo** tabla = nullptr;
    std::string tipo;
    StaticBuffer<SPosition> history;
    StaticQueue<ColaInfo> queue;
    int32_t sizePilaHisPos = -1;
    int32_t sizeColaEstados = -1;
    int32_t maxFrameInter = -1;
    bool ownsAnimation = true;
    bool changeRequest = true, decRequest = false, incRequest = false;
    bool replayingMode = false;
    int32_t frameCnt = -1;
    int32_t framesInterpolables = 0;
    Vector hook, intHook;
    Vector despXY;
    bool hasHook = false, intHookEnabled = false;
    float prevSpeed[3] = {};
    float angXY = 0;
    int32_t frameInt = 0;
    int32_t addDesp = 0;
    bool updated = false;
    int32_t firstHookFrame = -1, lastHookFrame = -1;
    ReplayState replayState = ReplayState(1);
    SBndBx box;
    // A copy: the tree, table, animation and storage belong to the source.
    bool shared = false;
};
