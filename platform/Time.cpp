#include "platform/Time.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace plat {
namespace {

const std::chrono::steady_clock::time_point gStart = std::chrono::steady_clock::now();
std::atomic<bool> gVirtual{false};
std::atomic<uint32_t> gVirtualNow{0};
// The virtual clock moves only for the thread that switched it on: another
// thread's sleep must not make a scripted run depend on the machine's speed.
std::atomic<std::thread::id> gClockOwner{};

} // namespace

uint32_t TimeGetTime()
{
    if (gVirtual.load())
        return gVirtualNow.load();
    auto elapsed = std::chrono::steady_clock::now() - gStart;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Sleep(uint32_t ms)
{
    if (gVirtual.load() && gClockOwner.load() == std::this_thread::get_id()) {
        gVirtualNow.fetch_add(ms);
        std::this_thread::yield();
        return;
    }
    if (ms == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void UseVirtualClock(uint32_t startMs)
{
    gVirtualNow.store(startMs);
    gClockOwner.store(std::this_thread::get_id());
    gVirtual.store(true);
}

void UseRealClock() { gVirtual.store(false); }
bool VirtualClockActive() { return gVirtual.load(); }
void AdvanceVirtualClock(uint32_t ms) { gVirtualNow.fetch_add(ms); }

} // namespace plat
