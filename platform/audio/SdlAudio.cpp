// The SDL2 audio backend: the mixer runs in SDL's audio callback.
#include "platform/audio/Mixer.h"

#ifdef PXL_HAVE_SDL2
#include <SDL.h>

#include <string>

namespace plat::audio {
namespace {

// The output the game asks for first; SDL converts to what the card has.
constexpr int kRate = 44100;
// A buffer of 1024 frames lasts about 23 ms at 44,100 Hz, and at 4 bytes a frame it asks 4096
// bytes of the callback.
constexpr int kFrames = 1024;

class SdlOutput : public Backend {
public:
    SdlOutput(SDL_AudioDeviceID id, std::shared_ptr<Mixer> mixer) : id_(id), mixer_(std::move(mixer)) {}
    // The device closes before mixer_ is released, and SDL runs no callback after the close, so
    // Mix never meets a freed mixer.
    ~SdlOutput() override { SDL_CloseAudioDevice(id_); }
    bool Accepts(const WaveFormat& f) const override { return f.channels == 2 && f.bits == 16 && f.rate == kRate; }

    static void Callback(void* self, Uint8* stream, int bytes)
    {
        // A stereo frame of 16-bit samples is 4 bytes. Open allows SDL no change to the asked
        // format, so this holds whatever the card plays.
        static_cast<Mixer*>(self)->Mix(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(bytes / 4));
    }

private:
    SDL_AudioDeviceID id_;
    std::shared_ptr<Mixer> mixer_;   // the callback's, until the device closes
};

class Sdl : public System {
public:
    bool Load() override
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            return true;
        problem_ = std::string("SDL audio did not start: ") + SDL_GetError();
        return false;
    }
    bool Unload() override
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return true;
    }
    bool Outputs(std::vector<std::string>& names, std::vector<Guid>& ids) override
    {
        names.push_back("Default output");
        ids.push_back(Guid{});
        const int n = SDL_GetNumAudioDevices(0);
        for (int i = 0; i < n; ++i) {
            const char* name = SDL_GetAudioDeviceName(i, 0);
            // A device without a name still gets an entry, which keeps names and ids in step.
            names.push_back(name ? name : "");
            // d1 is the device's index plus one, and Open takes the one off again: device 0 is
            // listed with d1 = 1.
            ids.push_back(Guid{static_cast<uint32_t>(i + 1), 0x5344, 0x4C32, {}});
        }
        return true;
    }
    std::unique_ptr<Backend> Open(const Guid* device, std::shared_ptr<Mixer>& mixer) override
    {
        // A null name makes SDL open its default output.
        const char* name = nullptr;
        if (device && !device->IsNull()) {
            const int index = static_cast<int>(device->d1) - 1;
            if (index < 0 || index >= SDL_GetNumAudioDevices(0)) {
                problem_ = "the chosen output device is gone";
                return nullptr;
            }
            name = SDL_GetAudioDeviceName(index, 0);
        }
        // The mixer must exist before the device opens, as the callback gets its bare pointer. The
        // caller's pointer is replaced here and emptied again if the open fails.
        mixer = std::make_shared<Mixer>(kRate);
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = kFrames;
        want.callback = &SdlOutput::Callback;
        want.userdata = mixer.get();
        SDL_AudioSpec have{};
        const SDL_AudioDeviceID id = SDL_OpenAudioDevice(name, 0, &want, &have, 0);
        if (id == 0) {
            problem_ = std::string("the output device did not open: ") + SDL_GetError();
            mixer.reset();
            return nullptr;
        }
        // SDL opens a device paused; the callbacks start with this call.
        SDL_PauseAudioDevice(id, 0);
        return std::make_unique<SdlOutput>(id, mixer);
    }
    std::string Problem() const override { return problem_; }

private:
    // Keeps the last failure's text; a later success does not clear it.
    std::string problem_;
};

} // namespace

System* SdlSystem()
{
    static Sdl system;
    return &system;
}

} // namespace plat::audio
#else
namespace plat::audio {
System* SdlSystem() { return nullptr; }
} // namespace plat::audio
#endif
