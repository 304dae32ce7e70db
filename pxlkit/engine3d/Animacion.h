#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Point3D.h"
#include "pxlkit/engine3d/SkeletonMath.h"

class CPxlFile;

// Skeletal animation data: the pose record, a bone's track, the bone node,
// hooks, the animation with its preparation steps, and the text and binary
// readers. Text values stand between bars "|"; everything else is skipped.
// Every count, index and length read is checked: a bad file fails its load.

// The field readers. ReadInt takes at most 7 and Readfloat 19 characters of a
// field (the rest of a longer field is skipped to its bar); the end of the
// file ends a field, gives 0 or an empty string and leaves feof set, which the
// loaders take as failure.
int ReadInt(FILE* f);
float Readfloat(FILE* f);
std::string ReadCad(FILE* f);

// A pose: position then orientation, seven floats; also the record on disk.
struct SInfo {
    Vector pos;
    Quat q;
};
static_assert(sizeof(SInfo) == 28, "SInfo is the 28-byte record of the files");

// The interpreter of a queued or playing animation leaves these enumerators to
// the program that drives the skeleton.
enum AnimationState : int32_t {};
enum PieApoyo : int32_t {};

struct SDesplazamiento {
    Vector desp;
    float angulo = 0;
};

struct ColaInfo {
    int32_t id = -1;
    bool interpola = true;
    PieApoyo pieApoyo{};
    float angulo = 0;
    bool esGiro = false;
    bool interrumpible = true;
    bool reservado = true;
    AnimationState estado{};
};

// A bone's track: one pose per frame.
class CFrame {
public:
    CFrame() = default;
    CFrame(const CFrame& o) : list(o.list), unlocked(o.unlocked) {}
    // The lock flag stays as it is.
    CFrame& operator=(const CFrame& o)
    {
        list = o.list;
        return *this;
    }

    CFrame& operator+=(const SInfo& s)
    {
        list.Add(s);
        return *this;
    }
    SInfo& operator[](int i) { return list[i]; }
    // The index wrapped into the track; an empty track gives a zero record.
    const SInfo& GetFrame(int i) const;
    const SInfo& GetFrame(int* i) const;
    CLista<SInfo>& GetList() { return list; }
    int Tam() const { return list.count; }
    SInfo* Items() { return list.items; }
    void Lock() { unlocked = false; }
    void UnLock() { unlocked = true; }
    bool IsUnlocked() const { return unlocked; }

    // Appends the records of a text track; false when the file ends inside it.
    bool Read(FILE* f);
    // Replaces the track by n records at the file's cursor; false when they do not fit.
    bool ReadBinary(CPxlFile& file, int n);
    void Del() { list.RemoveAll(); }

private:
    CLista<SInfo> list;
    bool unlocked = true;
};

// A bone of the tree. The track belongs to an animation, except one made by
// Copy, which the node frees in Del.
class CNodo {
public:
    CNodo() = default;
    // Copies share the pointers; only the source frees a track it made.
    CNodo(const CNodo& o) { *this = o; }
    CNodo& operator=(const CNodo& o);

    int32_t GetId() const { return id; }
    void SetId(int32_t v) { id = v; }
    int32_t GetNumhi() const { return numhi; }
    void SetNumhi(int32_t v) { numhi = v; }
    CNodo* GetPadre() const { return padre; }
    void SetPadre(CNodo* p) { padre = p; }
    CNodo** GetHijos() const { return hijos; }
    void SetHijos(CNodo** h) { hijos = h; }
    CFrame* GetLfr() const { return lfr; }
    void SetLfr(CFrame* f);
    const Vector& GetVdif(int i) const { return vdif[i]; }
    void SetVdif(int i, const Vector& v) { vdif[i] = v; }

    void Del();
    void Copy(const CFrame& f);
    void WriteInfo(const CNodo* n, FILE* f) const;
    void WriteNodo(const CNodo* n, FILE* f) const;

    int32_t id = 0;
    int32_t numhi = 0;
    CNodo* padre = nullptr;
    CNodo** hijos = nullptr;
    CFrame* lfr = nullptr;
    Vector vdif[3];

private:
    bool ownsTrack = false;
};

// Hook positions, one per frame from first to last.
class CHookPoint {
public:
    int Tam() const { return items.count; }
    int32_t GetFirstHook() const { return first; }
    void SetFirstHook(int32_t v) { first = v; }
    int32_t GetLastHook() const { return last; }
    void SetLastHook(int32_t v) { last = v; }
    // Item i wrapped into the list; null for an empty list.
    Vector* GetHookPtr(int i);
    // Item (frame - first) wrapped; a zero vector for an empty list.
    Vector GetHook(int frame) const;
    void Add(const Vector& v) { items.Add(v); }

    bool Load(FILE* f);
    bool LoadBinary(CPxlFile& file);

    CLista<Vector> items;
    int32_t first = 0;
    int32_t last = 0;
};

class CAnimacion {
public:
    CAnimacion() = default;
    CAnimacion(const CAnimacion& o);
    // Copies only id, interpolation, bone count, tracks, next id, frame count,
    // displacement and the hook flag.
    CAnimacion& operator=(const CAnimacion& o);
    ~CAnimacion() { Del(); }

    void Init(int bones, int slots);
    // Track 0 for i <= 0, the last track for i beyond it.
    CFrame& operator[](int i);
    // Track i, or null outside the list.
    CFrame* GetLfr(int i) { return i >= 0 && i < tracks.count ? &tracks.items[i] : nullptr; }
    CLista<CFrame>& GetListaAnim() { return tracks; }
    int Tracks() const { return tracks.count; }
    void Del();

    int32_t GetNumHuesos() const { return numHuesos; }
    void SetNumHuesos(int32_t v) { numHuesos = v; }
    int32_t GetId() const { return id; }
    void SetId(int32_t v) { id = v; }
    int32_t GetIdSigAnim() const { return idSigAnim; }
    void SetIdSigAnim(int32_t v) { idSigAnim = v; }
    int32_t GetNumFrames() const { return numFrames; }
    void SetNumFrames(int32_t v) { numFrames = v; }
    int32_t GetDesp() const { return desp; }
    void SetDesp(int32_t v) { desp = v; }
    bool IsCiclic() const { return ciclic; }
    void SetCiclic() { ciclic = true; }
    void SetDetalle() { ciclic = false; }
    bool HasHook() const { return hookEnabled; }
    void EnableHook(bool on) { hookEnabled = on; }
    int32_t GetFirstHook() const { return hooks.first; }
    void SetFirstHook(int32_t v) { hooks.first = v; }
    int32_t GetLastHook() const { return hooks.last; }
    void SetLastHook(int32_t v) { hooks.last = v; }
    Vector GetHook(int frame) const { return hooks.GetHook(frame); }
    CHookPoint& GetHooks() { return hooks; }
    bool IsInterp() const { return interpolation; }
    void EnableInterpolation(bool on) { interpolation = on; }
    C3DPoint& GetSpeed() { return speed; }
    void SetSpeed(const C3DPoint& s) { speed = s; }
    SDesplazamiento& GetDespAnim(int i) { return desplazamientos[i]; }
    int DespCount() const { return desplazamientos.count; }
    int32_t GetMagicKeyFrameD() const { return magicKeyFrameD; }
    void SetMagicKeyFrameD(int32_t v) { magicKeyFrameD = v; }
    int32_t GetMagicKeyFrameI() const { return magicKeyFrameI; }
    void SetMagicKeyFrameI(int32_t v) { magicKeyFrameI = v; }
    int32_t GetMagicKeyFrame() const { return magicKeyFrame; }
    void SetMagicKeyFrame(int32_t v) { magicKeyFrame = v; }
    const Vector& GetOffset() const { return offset; }
    void SetOffset(const Vector& v) { offset = v; }
    const ColaInfo& GetInfoAnim() const { return infoAnim; }
    void SetInfoAnim(const ColaInfo& c) { infoAnim = c; }
    AnimationState GetAnimationState() const { return infoAnim.estado; }
    void SetAnimationState(const AnimationState& s) { infoAnim.estado = s; }
    bool GetInterpola() const { return infoAnim.interpola; }
    PieApoyo GetPieApoyo() const { return infoAnim.pieApoyo; }
    float GetAngulo() const { return infoAnim.angulo; }
    bool GetEsGiro() const { return infoAnim.esGiro; }
    bool GetInterrumpible() const { return infoAnim.interrumpible; }
    void SetInterrumpible(bool on) { infoAnim.interrumpible = on; }
    AnimationState GetTipoAnim() const { return tipoAnim; }
    void SetTipoAnim(AnimationState s) { tipoAnim = s; }
    float GetAnguloCalibracion() const { return anguloCalibracion; }
    void SetAnguloCalibracion(float v) { anguloCalibracion = v; }

    // The text form (the caller sets the bone count first); false when a track
    // is empty or the file ends early.
    bool Load(FILE* f);
    // The binary form at the file's cursor; false when a track is empty or the
    // data does not fit in the file.
    bool LoadBinary(CPxlFile& file);

    void OffSetCero();
    void CalcSpeed();
    void CalcDesp();
    void CentraTrayectoria();
    void CentraHook();
    void AnguloCalibracion();

private:
    // Item i of the root's track, wrapped; a zero record without one.
    const SInfo& RootItem(int64_t i) const;
    void CopyFields(const CAnimacion& o);

    CLista<CFrame> tracks;
    CLista<SDesplazamiento> desplazamientos;
    CHookPoint hooks;
    bool interpolation = false;
    bool ciclic = false;
    bool hookEnabled = false;
    int32_t id = -1, idSigAnim = -1;
    int32_t numHuesos = 0;
    int32_t desp = 0;
    int32_t numFrames = 0;
    C3DPoint speed;
    int32_t magicKeyFrameD = 0, magicKeyFrameI = 0, magicKeyFrame = 0;
    ColaInfo infoAnim;
    Vector offset;
    // Left open by the format; 0 until SetTipoAnim.
    AnimationState tipoAnim{};
    float anguloCalibracion = 0;
};
