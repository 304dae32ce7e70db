#include "platform/Time.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace plat {
namespace {

const std::chrono::steady_clock::time_point gStart = std::chrono::steady_clock::now();
std::atomic<bool> gVirtual{false};
std::atomic<uint32_t> gVirtualNow{0};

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
    if (gVirtual.load()) {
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
    gVirtual.store(true);
}

void UseRealClock() { gVirtual.store(false); }
bool VirtualClockActive() { return gVirtual.load(); }
void AdvanceVirtualClock(uint32_t ms) { gVirtualNow.fetch_add(ms); }

} // namespace plat
