#pragma once
#include <memory>

#include "platform/audio/Audio.h"

// The music system's stand-in: the object the sound device binds to its
// output. It has no ports yet; songs arrive with the synthesizer.
namespace plat::synth {

class Music {
public:
    bool SetOutput(std::shared_ptr<audio::Device> device);
    bool Activate(bool active);
    bool Active() const { return active_; }
    const std::shared_ptr<audio::Device>& Output() const { return output_; }

private:
    std::shared_ptr<audio::Device> output_;
    bool active_ = true;
};

// Null when the music system is missing.
std::shared_ptr<Music> CreateMusic();
// Tests: whether CreateMusic succeeds (true at start).
void SetMusicAvailable(bool available);

} // namespace plat::synth
