#pragma once
#include <cstdint>

#include "pxlkit/core/Locks.h"
#include "sonvik/device/Device.h"

// 3D placement and reverb under the library's terms: the device's one
// listener (all static), and the 3D control every concrete playable carries
// for its buffer. A control's wishes (3D, cone, reverb, algorithm) outlive
// the buffer they are applied to and are applied again at the next attach.
class CSonvikSound3DListener {
public:
    enum EAX_Environment : int {
        kGeneric, kPaddedCell, kRoom, kBathroom, kLivingRoom, kStoneRoom, kAuditorium, kConcertHall, kCave,
        kArena, kHangar, kCarpetedHallway, kHallway, kStoneCorridor, kAlley, kForest, kCity, kMountains, kQuarry,
        kPlain, kParkingLot, kSewerPipe, kUnderwater, kDrugged, kDizzy, kPsychotic,
    };

    static void SetImmediate(bool immediate);
    static void Update();

    static void SetPosition(float x, float y, float z);
    static void SetVelocity(float x, float y, float z);
    static void SetOrientation(float fx, float fy, float fz, float tx, float ty, float tz);
    static void SetDopplerFactor(float f);
    static void SetRolloffFactor(float f);
    static void SetUnits(float metresPerUnit);
    static void SetUnits_Meters() { SetUnits(1.0f); }
    static void SetUnits_Feet() { SetUnits(0.3048f); }
    static void SetUnits_Inches() { SetUnits(0.0254f); }
    static void SetUnits_Kilometers() { SetUnits(1000.0f); }
    static void SetUnits_Centimeters() { SetUnits(0.01f); }
    static void SetUnits_Millimeters() { SetUnits(0.001f); }
    static void SetUnits_Yards() { SetUnits(0.9144f); }

    static void GetPosition(float& x, float& y, float& z);
    static void GetVelocity(float& x, float& y, float& z);
    static void GetOrientation(float& fx, float& fy, float& fz, float& tx, float& ty, float& tz);
    static void GetDopplerFactor(float& f);
    static void GetRolloffFactor(float& f);
    static void GetUnits(float& metresPerUnit);

    static bool HaveEAX() { return _Sonvik_HaveEAX(); }
    static bool HaveHardwareEAX() { return _Sonvik_HaveEAX(); }
    static bool SetEnvironment(EAX_Environment e, int volume, int decay, int damping);
    static bool SetDefaultEnvironment(EAX_Environment e);
    static bool GetEnvironment(EAX_Environment& e);
    static bool GetEnvironment(EAX_Environment& e, int& volume, int& decay, int& damping);

    static bool bImm;
    static CMvMutex mutex;

private:
    static SonvikListener GetListener();
    static bool SendEnvironment(uint32_t environment, float volume, float decay, float damping);
};

class CSonvikSound3D {
public:
    enum TAlgorithm3D : int { kNoVirtualisation = 0, kLightHrtf = 1, kFullHrtf = 2 };

    CSonvikSound3D() = default;
    CSonvikSound3D(const CSonvikSound3D&) = delete;
    // Releases this control's buffer, then takes the other's 3D and cone wishes.
    CSonvikSound3D& operator=(const CSonvikSound3D& other);
    ~CSonvikSound3D();

    virtual bool SetDS3DB(const SonvikBuffer& buffer, CMvMutex* ownerLock, bool use3D);
    virtual void ReleaseDS3DB();
    virtual void GetDS3DB(SonvikBuffer& out);

    bool SetPosition(float x, float y, float z);
    bool SetVelocity(float x, float y, float z);
    bool SetOrientation(float x, float y, float z);
    bool SetAttenuation(float minDistance, float maxDistance);
    bool SetCone(float x, float y, float z, unsigned inside, unsigned outside);
    bool SetConeOutVol(unsigned percent);

    bool GetPosition(float& x, float& y, float& z);
    bool GetVelocity(float& x, float& y, float& z);
    bool GetOrientation(float& x, float& y, float& z);
    bool GetAttenuation(float& minDistance, float& maxDistance);
    bool GetCone(float& x, float& y, float& z, unsigned& inside, unsigned& outside);
    bool GetConeOutVol(unsigned& percent);

    bool Use3D(bool on);
    bool Require3D() const { return want3D_; }
    bool Using3D();
    bool UseCone(bool on);
    bool UsingCone() const { return wantCone_; }
    void SetAlgorithm3D(TAlgorithm3D a) { algorithm_ = a; }
    TAlgorithm3D Algorithm3D() const { return algorithm_; }

    bool HaveEAX() const { return _Sonvik_HaveEAX(); }
    bool HaveHardwareEAX() const { return _Sonvik_HaveEAX(); }
    bool UseEAX(bool on);
    bool UsingEAX();
    bool SetReverbMix(int mix);
    int GetReverbMix() const { return reverbMix_; }

    static CMvMutex dummyMutex;

protected:
    bool GetParms(plat::audio::Buffer3DParams& p);
    bool SetParms(const plat::audio::Buffer3DParams& p);
    bool SetConeOutVol2(unsigned percent);
    bool SetReverbMix2(int mix);
    CMvMutex* OwnerLock() const { return owner_; }

private:
    template <class F>
    bool Change(F&& change);
    bool WriteMode();

    CMvMutex* owner_ = nullptr;
    SonvikBuffer buffer3D_;
    bool want3D_ = false;
    bool wantCone_ = false;
    // Full volume outside the cone until a caller says otherwise.
    unsigned coneOutVol_ = 100;
    bool wantEAX_ = false;
    int reverbMix_ = -1;
    TAlgorithm3D algorithm_ = kFullHrtf;
};
