#include "sonvik/device/ServiceThread.h"

#include <new>
#include <system_error>

#include "platform/Time.h"
#include "pxlkit/core/PxlException.h"

namespace {
std::atomic<bool> gManual{false};
}

void CSonvikServiceThread::SetManual(bool manual) { gManual = manual; }
bool CSonvikServiceThread::Manual() { return gManual; }

void CSonvikServiceThread::Start()
{
    Stop();
    stop_ = false;
    finished_ = false;
    wake_.Reset();
    if (gManual) {
        finished_ = true;
        return;
    }
    try {
        thread_ = std::thread([this] { Loop(); });
    } catch (const std::system_error&) {
        finished_ = true;
    }
}

void CSonvikServiceThread::Stop()
{
    stop_ = true;
    wake_.Wake();
    if (thread_.joinable())
        thread_.join();
    finished_ = true;
}

void CSonvikServiceThread::RunPass()
{
    try {
        pass_();
    } catch (const CPxlException&) {
    } catch (const std::bad_alloc&) {
    }
}

void CSonvikServiceThread::Loop()
{
    for (;;) {
        const uint32_t start = plat::TimeGetTime();
        RunPass();
        if (stop_)
            break;
        const uint32_t took = plat::TimeGetTime() - start;
        wake_.Sleep(took < periodMs_ ? periodMs_ - took : periodMs_);
    }
    finished_ = true;
}
