/*
 * Provides an audio system that needs no sound card: opening a device makes a mixer, whose frames
 * go to a caller's memory or, in real time, to a thread that throws them away. The control
 * functions change shared settings that Load, Outputs and Open read when called, so a rate or
 * voice count set later does not reach a device already open. Open records the mixer in a weak
 * pointer; Mix, Advance and OutputRate look it up there and answer silence or zero when it is
 * gone.
 */
#include "platform/audio/HeadlessAudio.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/Time.h"
#include "platform/audio/Mixer.h"

namespace plat::audio {
namespace {

// The primary buffer's format before a test sets one: the usual card default.
constexpr uint32_t kDefaultRate = 22050;

struct Settings {
    std::vector<std::string> extra;
    bool loadFails = false;
    uint32_t hardware = 0;
    uint32_t hardware3D = 0;
    uint32_t acceptedRate = 44100;
    bool realTime = false;
};

std::mutex gLock;
Settings gSettings;
// Weak, so it never keeps a mixer alive by itself; it answers null once the mixer is gone or the
// output has closed.
std::weak_ptr<Mixer> gOpen;
std::vector<int16_t> gCapture;
// Thousandths of a frame that Advance has still to mix, below 1000.
uint64_t gRemainder = 0;

// Without a caller that mixes, an output of the real clock: a card that plays
// to nowhere, pulling the mixer's frames in the card's own steps, so that every
// sound ends in its time and the sound library lets its channel go.
class RealTimePlay {
public:
    explicit RealTimePlay(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer))
    {
        try {
            // Started in the body, when every member is built, because Run uses the lock, the flag
            // and the condition at once.
            thread_ = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            // No thread: the output plays nothing, as without the setting.
        }
    }
    ~RealTimePlay()
    {
        {
            // The flag changes under the lock Run waits with, so the wake cannot fall between its
            // test of the flag and its sleep.
            std::lock_guard<std::mutex> hold(wakeLock_);
            stop_ = true;
        }
        wake_.notify_all();
        // A thread that failed to start is not joinable. One that runs must end here, before the
        // members it uses are destroyed.
        if (thread_.joinable())
            thread_.join();
    }
    RealTimePlay(const RealTimePlay&) = delete;
    RealTimePlay& operator=(const RealTimePlay&) = delete;

private:
    // A card's buffer (1,024 frames, 23 ms at 44.1 kHz); a stall longer than
    // a quarter of a second is not caught up.
    static constexpr uint32_t kFrames = 1024;
    static constexpr std::chrono::milliseconds kPeriod{20};
    static constexpr uint64_t kMostMicroseconds = 250000;

    void Run()
    {
        using Clock = std::chrono::steady_clock;
        std::vector<int16_t> scratch(static_cast<size_t>(kFrames) * 2);
        Clock::time_point last = Clock::now();
        uint64_t remainder = 0;   // frames x 1,000,000 not yet mixed
        std::unique_lock<std::mutex> hold(wakeLock_);
        // A timeout answers false and runs one round; a set stop_ answers true and ends the loop,
        // even without a sleep first.
        while (!wake_.wait_for(hold, kPeriod, [this] { return stop_; })) {
            const Clock::time_point now = Clock::now();
            const auto passed = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
            last = now;
            uint32_t rate = 0;
            {
                // The rate is read anew each round, as SetOutputRate may change it. This lock must
                // end before Mix, which takes the same mutex.
                std::lock_guard<std::mutex> mixing(mixer_->lock);
                rate = mixer_->OutputRate();
            }
            // Microseconds times rate counts millionths of a frame. At 22050 Hz, 21 ms give
            // 463,050,000: 463 frames now, and 50,000 carried over so that rounding never adds up
            // to drift.
            const uint64_t due = remainder + std::min<uint64_t>(static_cast<uint64_t>(passed), kMostMicroseconds) * rate;
            remainder = due % 1000000;
            // Released while mixing, so the destructor can set stop_ meanwhile; its join then
            // waits for this round to finish.
            hold.unlock();
            for (uint64_t frames = due / 1000000; frames > 0;) {
                // Pieces fit the scratch buffer and let go of the mixer's lock in between. The
                // longest catch-up at 44100 Hz, 11,025 frames, takes ten full pieces and one of
                // 785.
                const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(frames, kFrames));
                mixer_->Mix(scratch.data(), n);
                frames -= n;
            }
            hold.lock();
        }
    }

    std::shared_ptr<Mixer> mixer_;
    std::mutex wakeLock_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

class HeadlessOutput : public Backend {
public:
    HeadlessOutput(uint32_t rate, std::shared_ptr<Mixer> mixer, bool realTime) : rate_(rate)
    {
        if (realTime)
            play_ = std::make_unique<RealTimePlay>(std::move(mixer));
    }
    ~HeadlessOutput() override
    {
        // The thread is joined first, so no real-time mixing goes on once the device counts as
        // closed.
        play_.reset();
        std::lock_guard<std::mutex> hold(gLock);
        // Buffers still held may keep the mixer alive, so the pointer is cleared by hand;
        // otherwise Open would go on refusing a new device.
        gOpen.reset();
    }
    bool Accepts(const WaveFormat& f) const override
    {
        return rate_ != 0 && f.channels == 2 && f.bits == 16 && f.rate == rate_;
    }

private:
    uint32_t rate_;
    std::unique_ptr<RealTimePlay> play_;
};

class Headless : public System {
public:
    bool Load() override
    {
        std::lock_guard<std::mutex> hold(gLock);
        return !gSettings.loadFails;
    }
    bool Unload() override { return true; }
    bool Outputs(std::vector<std::string>& names, std::vector<Guid>& ids) override
    {
        std::lock_guard<std::mutex> hold(gLock);
        names.push_back("Default output");
        ids.push_back(Guid{});
        for (size_t i = 0; i < gSettings.extra.size(); ++i) {
            names.push_back(gSettings.extra[i]);
            // Numbered from 1, so that no extra output has the null identity of the default one.
            ids.push_back(Guid{static_cast<uint32_t>(i + 1), 0x4845, 0x4144, {}});
        }
        return true;
    }
    std::unique_ptr<Backend> Open(const Guid* device, std::shared_ptr<Mixer>& mixer) override
    {
        std::lock_guard<std::mutex> hold(gLock);
        // Only the first field selects the output: with two extra outputs, 1 and 2 open and 3 is
        // refused. A null pointer or null identity means the default.
        if (device && !device->IsNull() && (device->d1 == 0 || device->d1 > gSettings.extra.size()))
            return nullptr;
        if (gOpen.lock())
            return nullptr;   // one open device at a time, as the game uses it
        mixer = std::make_shared<Mixer>(kDefaultRate);
        mixer->SetHardwareVoices(gSettings.hardware, gSettings.hardware3D);
        gOpen = mixer;
        gRemainder = 0;
        return std::make_unique<HeadlessOutput>(gSettings.acceptedRate, mixer, gSettings.realTime);
    }
};

} // namespace

System& HeadlessSystem()
{
    static Headless system;
    return system;
}

namespace headless {

void Reset()
{
    // An open device is left open, with the accepted rate and hardware voices it was given.
    std::lock_guard<std::mutex> hold(gLock);
    gSettings = Settings{};
    gCapture.clear();
    gRemainder = 0;
}

void SetExtraOutputs(std::vector<std::string> names)
{
    std::lock_guard<std::mutex> hold(gLock);
    gSettings.extra = std::move(names);
}

void SetLoadFails(bool fails)
{
    std::lock_guard<std::mutex> hold(gLock);
    gSettings.loadFails = fails;
}

void SetHardwareVoices(uint32_t plain, uint32_t voices3D)
{
    std::lock_guard<std::mutex> hold(gLock);
    gSettings.hardware = plain;
    gSettings.hardware3D = voices3D;
}

void SetAcceptedRate(uint32_t rate)
{
    std::lock_guard<std::mutex> hold(gLock);
    gSettings.acceptedRate = rate;
}

void PlayInRealTime(bool on)
{
    std::lock_guard<std::mutex> hold(gLock);
    gSettings.realTime = on;
}

bool DeviceOpen()
{
    std::lock_guard<std::mutex> hold(gLock);
    return gOpen.lock() != nullptr;
}

uint32_t OutputRate()
{
    // The mixer is copied out under gLock and locked only after gLock is released; the copy keeps
    // it alive if the device closes in between.
    std::shared_ptr<Mixer> mixer;
    {
        std::lock_guard<std::mutex> hold(gLock);
        mixer = gOpen.lock();
    }
    if (!mixer)
        return 0;
    std::lock_guard<std::mutex> hold(mixer->lock);
    return mixer->OutputRate();
}

std::vector<int16_t> Mix(uint32_t frames)
{
    std::shared_ptr<Mixer> mixer;
    {
        std::lock_guard<std::mutex> hold(gLock);
        mixer = gOpen.lock();
    }
    // Zeroed beforehand, so without a device the caller still gets, and the capture still records,
    // silence of the length asked for.
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 0);
    if (mixer && frames)
        mixer->Mix(out.data(), frames);
    std::lock_guard<std::mutex> hold(gLock);
    gCapture.insert(gCapture.end(), out.begin(), out.end());
    return out;
}

std::vector<int16_t> Advance(uint32_t ms)
{
    if (VirtualClockActive())
        AdvanceVirtualClock(ms);
    // At 22050 Hz, 16 ms make 352,800: 352 frames and 800 left over. The next 16 ms make 353,600,
    // so 353 frames. Without a device the rate is 0 and no frame is mixed.
    const uint64_t due = gRemainder + static_cast<uint64_t>(ms) * OutputRate();
    gRemainder = due % 1000;
    return Mix(static_cast<uint32_t>(due / 1000));
}

const std::vector<int16_t>& Capture() { return gCapture; }

void ClearCapture()
{
    std::lock_guard<std::mutex> hold(gLock);
    gCapture.clear();
}

} // namespace headless
} // namespace plat::audio
