#pragma once
#include <cstdint>
#include <functional>

#include "platform/CpuId.h"

// What the processor is: filled once when the library loads (cpuID).
class CCPUID {
public:
    // Answers one identification leaf (zeros for a leaf the processor lacks).
    using LeafQuery = std::function<plat::CpuidRegs(uint32_t leaf)>;

    CCPUID();   // everything 0, vendor empty
    // Identifies from the given answers (the platform's in cpuID).
    void Identify(bool instructionAvailable, const LeafQuery& leaf);

    bool Is486() const { return family > 3; }
    bool IsFast486() const { return (family == 4 && model > 2) || family > 4; }
    bool IsFaster486() const { return (family == 4 && model > 7) || family > 4; }
    bool IsPentium() const { return family > 4; }
    bool IsFastPentium() const { return (family == 5 && model > 3) || family > 5; }
    bool IsPentiumPro() const { return family > 5; }
    bool HasFPU() const { return (features & (1u << 0)) != 0; }
    bool HasRDTSC() const { return (features & (1u << 4)) != 0; }
    bool HasMMX() const { return (features & (1u << 23)) != 0; }
    bool Has3DNow() const { return has3DNow; }

    uint32_t signature;
    uint32_t features;
    uint32_t type;
    uint32_t family;
    uint32_t model;
    uint32_t stepping;
    uint32_t classCode;
    bool has3DNow;
    char vendor[13];
};

extern CCPUID cpuID;
