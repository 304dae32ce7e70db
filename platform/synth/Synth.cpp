#include "platform/synth/Synth.h"

#include <atomic>

namespace plat::synth {
namespace {
std::atomic<bool> gAvailable{true};
}

bool Music::SetOutput(std::shared_ptr<audio::Device> device)
{
    output_ = std::move(device);
    return true;
}

bool Music::Activate(bool active)
{
    active_ = active;
    return true;
}

std::shared_ptr<Music> CreateMusic() { return gAvailable ? std::make_shared<Music>() : nullptr; }

void SetMusicAvailable(bool available) { gAvailable = available; }

} // namespace plat::synth
