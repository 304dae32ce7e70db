#pragma once
#include <cstdint>

// Millisecond time since the process started, and sleeping. A virtual clock
// can be switched in (headless runs, tests): time then moves only when told
// to, and Sleep on the thread that switched it on advances it instead of
// waiting (other threads sleep in real time and leave it alone).
namespace plat {

uint32_t TimeGetTime();        // wraps after about 49 days, as the 32-bit count did
void Sleep(uint32_t ms);       // 0 gives up the rest of the time slice

void UseVirtualClock(uint32_t startMs);
void UseRealClock();
bool VirtualClockActive();
void AdvanceVirtualClock(uint32_t ms);

} // namespace plat
