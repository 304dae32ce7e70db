#include "sonvik/device/Sound3D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "sonvik/device/DeviceTables.h"
#include "sonvik/device/Hold.h"

using plat::audio::Buffer3DParams;
using plat::audio::ListenerParams;
using plat::audio::Vec3;

bool CSonvikSound3DListener::bImm = true;
CMvMutex CSonvikSound3DListener::mutex;
CMvMutex CSonvikSound3D::dummyMutex;

// --- Listener ------------------------------------------------------------------

SonvikListener CSonvikSound3DListener::GetListener()
{
    SonvikListener listener;
    _Sonvik_Get3DSoundListener(listener);
    return listener;
}

namespace {

template <class F>
void WithListener(F&& use)
{
    CSonvikHold hold(CSonvikSound3DListener::mutex);
    SonvikListener listener;
    if (_Sonvik_Get3DSoundListener(listener) && listener)
        use(*listener, !CSonvikSound3DListener::bImm);
}

template <class F>
void ReadListener(F&& read)
{
    WithListener([&](plat::audio::Listener& l, bool) {
        ListenerParams p;
        if (l.Get(p))
            read(p);
    });
}

} // namespace

void CSonvikSound3DListener::SetImmediate(bool immediate)
{
    CSonvikHold hold(mutex);
    bImm = immediate;
}

void CSonvikSound3DListener::Update()
{
    WithListener([](plat::audio::Listener& l, bool) { l.CommitDeferred(); });
}

void CSonvikSound3DListener::SetPosition(float x, float y, float z)
{
    WithListener([&](plat::audio::Listener& l, bool deferred) { l.SetPosition({x, y, z}, deferred); });
}

void CSonvikSound3DListener::SetVelocity(float x, float y, float z)
{
    WithListener([&](plat::audio::Listener& l, bool deferred) { l.SetVelocity({x, y, z}, deferred); });
}

// Commits everything pending with it, so deferred changes are heard together.
void CSonvikSound3DListener::SetOrientation(float fx, float fy, float fz, float tx, float ty, float tz)
{
    WithListener([&](plat::audio::Listener& l, bool deferred) {
        l.SetOrientation({fx, fy, fz}, {tx, ty, tz}, deferred);
        l.CommitDeferred();
    });
}

void CSonvikSound3DListener::SetDopplerFactor(float f)
{
    WithListener([&](plat::audio::Listener& l, bool deferred) { l.SetDopplerFactor(f, deferred); });
}

void CSonvikSound3DListener::SetRolloffFactor(float f)
{
    WithListener([&](plat::audio::Listener& l, bool deferred) { l.SetRolloffFactor(f, deferred); });
}

void CSonvikSound3DListener::SetUnits(float metresPerUnit)
{
    WithListener([&](plat::audio::Listener& l, bool deferred) { l.SetDistanceFactor(metresPerUnit, deferred); });
}

void CSonvikSound3DListener::GetPosition(float& x, float& y, float& z)
{
    ReadListener([&](const ListenerParams& p) {
        x = p.position.x;
        y = p.position.y;
        z = p.position.z;
    });
}

void CSonvikSound3DListener::GetVelocity(float& x, float& y, float& z)
{
    ReadListener([&](const ListenerParams& p) {
        x = p.velocity.x;
        y = p.velocity.y;
        z = p.velocity.z;
    });
}

void CSonvikSound3DListener::GetOrientation(float& fx, float& fy, float& fz, float& tx, float& ty, float& tz)
{
    ReadListener([&](const ListenerParams& p) {
        fx = p.front.x;
        fy = p.front.y;
        fz = p.front.z;
        tx = p.top.x;
        ty = p.top.y;
        tz = p.top.z;
    });
}

void CSonvikSound3DListener::GetDopplerFactor(float& f)
{
    ReadListener([&](const ListenerParams& p) { f = p.dopplerFactor; });
}

void CSonvikSound3DListener::GetRolloffFactor(float& f)
{
    ReadListener([&](const ListenerParams& p) { f = p.rolloffFactor; });
}

void CSonvikSound3DListener::GetUnits(float& metresPerUnit)
{
    ReadListener([&](const ListenerParams& p) { metresPerUnit = p.distanceFactor; });
}

bool CSonvikSound3DListener::SendEnvironment(uint32_t environment, float volume, float decay, float damping)
{
    if (!_Sonvik_HaveEAX())
        return false;
    SonvikBuffer probe;
    if (!_Sonvik_GetDirectSoundEAX(probe) || !probe)
        return false;
    const TSonvikEaxPreset record{environment, volume, decay, damping};
    return probe->SetProperty(kSonvikEaxListenerSet, 0, &record, sizeof record);
}

bool CSonvikSound3DListener::SetEnvironment(EAX_Environment e, int volume, int decay, int damping)
{
    const int row = e >= 0 && e <= 25 ? e : 0;
    volume = std::clamp(volume, 0, 100);
    decay = std::clamp(decay, 1, 1000);
    damping = std::clamp(damping, 0, 100);
    return SendEnvironment(kSonvikEaxPresets[row].environment, volume * 0.01f, decay * 0.1f, damping * 0.02f);
}

bool CSonvikSound3DListener::SetDefaultEnvironment(EAX_Environment e)
{
    const TSonvikEaxPreset& p = kSonvikEaxPresets[e >= 0 && e <= 25 ? e : 0];
    return SendEnvironment(p.environment, p.volume, p.decay, p.damping);
}

bool CSonvikSound3DListener::GetEnvironment(EAX_Environment& e)
{
    int volume, decay, damping;
    return GetEnvironment(e, volume, decay, damping);
}

bool CSonvikSound3DListener::GetEnvironment(EAX_Environment& e, int& volume, int& decay, int& damping)
{
    if (!_Sonvik_HaveEAX())
        return false;
    SonvikBuffer probe;
    if (!_Sonvik_GetDirectSoundEAX(probe) || !probe)
        return false;
    TSonvikEaxPreset record{};
    uint32_t got = 0;
    if (!probe->GetProperty(kSonvikEaxListenerSet, 0, &record, sizeof record, got) || got != sizeof record)
        return false;
    // A device naming an environment past the table: 26 reads as 3, the rest as 25.
    const uint32_t n = record.environment;
    e = static_cast<EAX_Environment>(n <= 25 ? n : n == 26 ? 3 : 25);
    volume = std::clamp(static_cast<int>(record.volume * 100), 0, 100);
    decay = std::clamp(static_cast<int>(record.decay * 10), 1, 1000);
    damping = std::clamp(static_cast<int>(record.damping * 50), 0, 100);
    return true;
}

// --- A sound's 3D control ---------------------------------------------------------

CSonvikSound3D& CSonvikSound3D::operator=(const CSonvikSound3D& other)
{
    if (this == &other)
        return *this;
    ReleaseDS3DB();
    want3D_ = other.want3D_;
    wantCone_ = other.wantCone_;
    coneOutVol_ = other.coneOutVol_;
    return *this;
}

CSonvikSound3D::~CSonvikSound3D() { buffer3D_.reset(); }

bool CSonvikSound3D::GetParms(Buffer3DParams& p) { return buffer3D_ && buffer3D_->Get3D(p); }

bool CSonvikSound3D::SetParms(const Buffer3DParams& p) { return buffer3D_ && buffer3D_->Set3D(p); }

template <class F>
bool CSonvikSound3D::Change(F&& change)
{
    if (!buffer3D_)
        return false;
    CSonvikHold hold(owner_);
    Buffer3DParams p;
    if (!GetParms(p))
        return false;
    change(p);
    return SetParms(p);
}

bool CSonvikSound3D::SetPosition(float x, float y, float z)
{
    return Change([&](Buffer3DParams& p) { p.position = {x, y, z}; });
}

bool CSonvikSound3D::SetVelocity(float x, float y, float z)
{
    return Change([&](Buffer3DParams& p) { p.velocity = {x, y, z}; });
}

bool CSonvikSound3D::SetOrientation(float x, float y, float z)
{
    return Change([&](Buffer3DParams& p) { p.coneOrientation = {x, y, z}; });
}

bool CSonvikSound3D::SetAttenuation(float minDistance, float maxDistance)
{
    minDistance = std::max(minDistance, FLT_MIN);
    maxDistance = std::min(maxDistance, FLT_MAX);
    return Change([&](Buffer3DParams& p) {
        p.minDistance = minDistance;
        p.maxDistance = maxDistance;
    });
}

bool CSonvikSound3D::SetCone(float x, float y, float z, unsigned inside, unsigned outside)
{
    return Change([&](Buffer3DParams& p) {
        p.coneOrientation = {x, y, z};
        p.insideConeAngle = inside;
        p.outsideConeAngle = outside;
    });
}

template <class F>
static bool Read3D(const SonvikBuffer& buffer, CMvMutex* owner, F&& read)
{
    if (!buffer)
        return false;
    CSonvikHold hold(owner);
    Buffer3DParams p;
    if (!buffer->Get3D(p))
        return false;
    read(p);
    return true;
}

bool CSonvikSound3D::GetPosition(float& x, float& y, float& z)
{
    return Read3D(buffer3D_, owner_, [&](const Buffer3DParams& p) {
        x = p.position.x;
        y = p.position.y;
        z = p.position.z;
    });
}

bool CSonvikSound3D::GetVelocity(float& x, float& y, float& z)
{
    return Read3D(buffer3D_, owner_, [&](const Buffer3DParams& p) {
        x = p.velocity.x;
        y = p.velocity.y;
        z = p.velocity.z;
    });
}

bool CSonvikSound3D::GetOrientation(float& x, float& y, float& z)
{
    return Read3D(buffer3D_, owner_, [&](const Buffer3DParams& p) {
        x = p.coneOrientation.x;
        y = p.coneOrientation.y;
        z = p.coneOrientation.z;
    });
}

bool CSonvikSound3D::GetAttenuation(float& minDistance, float& maxDistance)
{
    return Read3D(buffer3D_, owner_, [&](const Buffer3DParams& p) {
        minDistance = p.minDistance;
        maxDistance = p.maxDistance;
    });
}

bool CSonvikSound3D::GetCone(float& x, float& y, float& z, unsigned& inside, unsigned& outside)
{
    return Read3D(buffer3D_, owner_, [&](const Buffer3DParams& p) {
        x = p.coneOrientation.x;
        y = p.coneOrientation.y;
        z = p.coneOrientation.z;
        inside = p.insideConeAngle;
        outside = p.outsideConeAngle;
    });
}

bool CSonvikSound3D::GetConeOutVol(unsigned& percent)
{
    percent = coneOutVol_;
    return true;
}

bool CSonvikSound3D::SetConeOutVol2(unsigned percent)
{
    coneOutVol_ = percent;
    if (!wantCone_)
        return true;
    Buffer3DParams p;
    if (!GetParms(p))
        return false;
    p.coneOutsideVolume = _Sonvik_DSVolume(static_cast<int>(std::min(percent, 100u)));
    return SetParms(p);
}

bool CSonvikSound3D::SetConeOutVol(unsigned percent)
{
    if (!buffer3D_)
        return false;
    CSonvikHold hold(owner_);
    SetConeOutVol2(percent);
    return true;
}

bool CSonvikSound3D::UseCone(bool on)
{
    if (!buffer3D_)
        return false;
    CSonvikHold hold(owner_);
    wantCone_ = on;
    if (!on) {
        coneOutVol_ = 0;
        return true;
    }
    return SetConeOutVol2(coneOutVol_);
}

bool CSonvikSound3D::WriteMode()
{
    Buffer3DParams p;
    if (!GetParms(p))
        return false;
    p.mode = want3D_ ? plat::audio::kMode3DNormal : plat::audio::kMode3DDisabled;
    return SetParms(p);
}

bool CSonvikSound3D::Use3D(bool on)
{
    if (!buffer3D_) {
        want3D_ = on;
        return true;
    }
    CSonvikHold hold(owner_);
    want3D_ = on;
    return WriteMode();
}

bool CSonvikSound3D::Using3D()
{
    CSonvikHold hold(owner_);
    SonvikBuffer b;
    GetDS3DB(b);
    return want3D_ && b;
}

bool CSonvikSound3D::SetDS3DB(const SonvikBuffer& buffer, CMvMutex* ownerLock, bool use3D)
{
    CSonvikHold current(owner_);
    if (buffer3D_)
        ReleaseDS3DB();
    want3D_ = use3D;
    if (!buffer || !buffer->Has3D()) {
        current.Release();
        owner_ = nullptr;
        return false;
    }
    current.Release();
    owner_ = ownerLock;
    CSonvikHold hold(owner_);
    buffer3D_ = buffer;
    WriteMode();
    if (_Sonvik_HaveEAX() && wantEAX_) {
        const int mix = reverbMix_;
        UseEAX(true);
        reverbMix_ = mix;
        UseEAX(SetReverbMix2(mix));
    } else {
        UseEAX(false);
    }
    return true;
}

void CSonvikSound3D::ReleaseDS3DB()
{
    {
        CSonvikHold hold(owner_);
        buffer3D_.reset();
    }
    owner_ = nullptr;
}

void CSonvikSound3D::GetDS3DB(SonvikBuffer& out) { out = buffer3D_; }

bool CSonvikSound3D::UseEAX(bool on)
{
    {
        CSonvikHold hold(owner_);
        wantEAX_ = on;
        SetReverbMix2(on ? reverbMix_ : 0);
    }
    return UsingEAX();
}

bool CSonvikSound3D::UsingEAX()
{
    CSonvikHold hold(owner_);
    return _Sonvik_HaveEAX() && wantEAX_;
}

bool CSonvikSound3D::SetReverbMix(int mix)
{
    UseEAX(true);
    if (!buffer3D_)
        return false;
    CSonvikHold hold(owner_);
    reverbMix_ = mix;
    return SetReverbMix2(mix);
}

bool CSonvikSound3D::SetReverbMix2(int mix)
{
    if (!_Sonvik_HaveEAX() || !buffer3D_ || !Using3D())
        return false;
    mix = std::clamp(mix, -1, 100);
    const float value = mix == -1 ? -1.0f : mix * 0.01f;
    return buffer3D_->SetProperty(kSonvikEaxBufferSet, 1, &value, sizeof value);
}
