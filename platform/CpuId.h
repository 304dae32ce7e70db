#pragma once
#include <cstdint>

// The processor identification instruction.
namespace plat {

struct CpuidRegs {
    uint32_t eax;
    uint32_t ebx;
    uint32_t ecx;
    uint32_t edx;
};

bool CpuidAvailable();
// The registers of a leaf; zeros when the processor does not have that leaf.
CpuidRegs Cpuid(uint32_t leaf);

} // namespace plat
