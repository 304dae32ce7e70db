#include "platform/CpuId.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace plat {

bool CpuidAvailable()
{
#if defined(__i386__) || defined(__x86_64__)
    return __get_cpuid_max(0, nullptr) != 0;
#else
    return false;
#endif
}

CpuidRegs Cpuid(uint32_t leaf)
{
    CpuidRegs r{0, 0, 0, 0};
#if defined(__i386__) || defined(__x86_64__)
    // Checks the leaf against the highest one of its range first.
    if (!__get_cpuid(leaf, &r.eax, &r.ebx, &r.ecx, &r.edx))
        r = CpuidRegs{0, 0, 0, 0};
#else
    (void)leaf;
#endif
    return r;
}

} // namespace plat
