#include "pxlkit/core/CpuId.h"

#include <cstring>

namespace {

CCPUID IdentifyThisProcessor()
{
    CCPUID id;
    id.Identify(plat::CpuidAvailable(), [](uint32_t leaf) { return plat::Cpuid(leaf); });
    return id;
}

} // namespace

CCPUID cpuID = IdentifyThisProcessor();

CCPUID::CCPUID()
    : signature(0), features(0), type(0), family(0), model(0), stepping(0), classCode(0), has3DNow(false),
      vendor{}
{
}

void CCPUID::Identify(bool instructionAvailable, const LeafQuery& leaf)
{
    *this = CCPUID();
    if (!instructionAvailable)
        return;

    plat::CpuidRegs l0 = leaf(0);
    std::memcpy(vendor + 0, &l0.ebx, 4);
    std::memcpy(vendor + 4, &l0.edx, 4);
    std::memcpy(vendor + 8, &l0.ecx, 4);
    vendor[12] = '\0';

    plat::CpuidRegs l1 = leaf(1);
    signature = l1.eax;
    features = l1.edx;

    uint32_t g = ((signature >> 8) & 3u) * 2u;
    uint32_t threshold = g == 0 ? 0x20u : 0x30u;
    if ((signature & 0xF0u) < threshold)
        g += 1;
    classCode = g ^ 1u;
    if (std::strcmp(vendor, "GenuineIntel") != 0 && classCode >= 2)
        classCode |= 1u;

    type = (signature >> 12) & 0xFu;
    family = (signature >> 8) & 0xFu;
    model = (signature >> 4) & 0xFu;
    stepping = signature & 0xFu;
    // Those processors match the next Intel model up in speed.
    if (std::strcmp(vendor, "AuthenticAMD") == 0 && family == 5)
        model += 3;

    plat::CpuidRegs e0 = leaf(0x80000000u);
    if (e0.eax >= 0x80000000u)
        has3DNow = (leaf(0x80000001u).edx & 0x80000000u) != 0;
}
