/*
 * Answers the menu sound interface from two sources: counting, opening, closing and describing
 * devices goes straight to the Sonvik calls, while everything that needs a manager returns a fixed
 * refusal or neutral value. HaveManager and Ready stay false and no channel is handed out, so the
 * answers agree with each other and no sound is played. The single instance holds no data and is
 * shared by all callers of GameSoundLibrary.
 */
#include "manager/app/MenuSoundLibrary.h"

#include "sonvik/device/Device.h"

namespace {

// The device layer of the sound library serves the probing. No manager is
// made yet (the library's CSonvikSoundManager is still to be plugged in
// here), so the director stays inactive, as it does on a machine without an
// output device.
class CSonvikMenuSound final : public CMenuSoundLibrary {
public:
    int NDevices() override { return Sonvik_NDevices(); }
    bool OpenDevice(const void* window, int device) override { return Sonvik_Init(window, device); }
    void CloseDevice() override { Sonvik_End(); }
    CSoundDeviceCaps OpenDeviceCaps() override
    {
        CSoundDeviceCaps caps;
        caps.haveEAX = _Sonvik_HaveEAX() ? 1 : 0;
        caps.hardwareChannels = _Sonvik_NHardwareChannels();
        caps.hardware3DChannels = _Sonvik_NHardware3DChannels();
        return caps;
    }
    int N_MIDI_Devices() override { return Sonvik_N_MIDI_Devices(); }

    // CreateManager does not change this answer, so a caller has to ask again after creating
    // instead of assuming success.
    bool HaveManager() override { return false; }
    void CreateManager() override {}
    void DestroyManager() override {}
    bool Ready() override { return false; }
    int SoundQuality() override { return 0; }
    void SetDefaultMIDIDevice(int) override {}
    void Configure(int, int, int) override {}
    bool Init(const char*, const void*, int, int, int, const char*) override { return false; }
    void SetReverb(float, float, float, float) override {}
    int DeviceInUse() override { return 0; }
    int MIDIDeviceInUse() override { return -1; }
    void SetSearchPath(const char*) override {}

    uint32_t ChannelAlloc() override { return kNoSoundChannel; }
    bool ChannelFree(uint32_t) override { return false; }
    bool ChannelPlaying(uint32_t) override { return false; }
    bool PushPrepared(uint32_t&) override { return false; }
    bool PopPrepared(uint32_t) override { return false; }
    bool Prepare(const SoundKey&) override { return false; }
    bool HaveSource(const SoundKey&) override { return false; }
    void Play(const SoundKey&, uint32_t, bool, uint32_t) override {}
    void PlayList(const std::vector<SoundKey>&, uint32_t, bool, bool, uint32_t) override {}
    void Stop(uint32_t) override {}
    // On false the int reference is left unwritten; the caller must hold its own default.
    bool ChannelVolume(uint32_t, int&) override { return false; }
    void SlideChannelVolume(uint32_t, int, uint32_t) override {}
    // True, unlike its neighbours: no slide ever runs, and a caller waiting for the end of one
    // would otherwise wait forever.
    bool SlideFinished(uint32_t) override { return true; }
    bool SourceVolume(const SoundKey&, int&) override { return false; }
    void PauseOperation() override {}
    void UnpauseOperation() override {}

    void SetControlVolume(int, uint32_t) override {}
    int GetControlVolume(uint32_t) override { return 100; }
    void SetGlobalVolume(int) override {}
    int GetGlobalVolume() override { return 100; }
};

} // namespace

CMenuSoundLibrary& GameSoundLibrary()
{
    // Built on the first call and kept until the program ends; callers share it and must not
    // delete it.
    static CSonvikMenuSound library;
    return library;
}
