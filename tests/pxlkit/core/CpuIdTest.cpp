/*
 * Feeds CCPUID::Identify with made-up register values, so its decoding can be checked on whatever
 * machine runs the tests. FakeProcessor holds a map from leaf number to registers, and its
 * Identify hands CCPUID a callback that looks leaves up there. Only the last test reads the real
 * processor, through the global cpuID.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "pxlkit/core/CpuId.h"

namespace {

// A processor described by its leaves; absent leaves answer zeros.
struct FakeProcessor {
    std::map<uint32_t, plat::CpuidRegs> leaves;

    FakeProcessor(const char* vendor, uint32_t signature, uint32_t features)
    {
        // The first register is the highest basic leaf, here 1. The twelve vendor letters go to
        // ebx, edx, ecx in that order, so "GenuineIntel" splits into "Genu", "ineI", "ntel".
        plat::CpuidRegs l0{1, 0, 0, 0};
        std::memcpy(&l0.ebx, vendor, 4);
        std::memcpy(&l0.edx, vendor + 4, 4);
        std::memcpy(&l0.ecx, vendor + 8, 4);
        leaves[0] = l0;
        leaves[1] = plat::CpuidRegs{signature, 0, 0, features};
    }
    CCPUID Identify() const
    {
        CCPUID id;
        id.Identify(true, [this](uint32_t leaf) {
            auto it = leaves.find(leaf);
            return it == leaves.end() ? plat::CpuidRegs{0, 0, 0, 0} : it->second;
        });
        return id;
    }
};

uint32_t Signature(uint32_t family, uint32_t model, uint32_t stepping = 0)
{
    // Family and model must each stay below 16 or they spill into the next field. Signature(6, 8,
    // 3) gives 0x683.
    return (family << 8) | (model << 4) | stepping;
}

TEST(CpuId, WithoutTheInstructionEverythingIsZero)
{
    CCPUID id;
    // The callback answers all ones, so a value taken from it in spite of the false flag would
    // show up as nonzero.
    id.Identify(false, [](uint32_t) { return plat::CpuidRegs{~0u, ~0u, ~0u, ~0u}; });
    EXPECT_EQ(id.family, 0u);
    EXPECT_STREQ(id.vendor, "");
    EXPECT_FALSE(id.Is486());
    EXPECT_FALSE(id.HasFPU());
    EXPECT_FALSE(id.HasMMX());
    EXPECT_FALSE(id.Has3DNow());
}

TEST(CpuId, SplitsTheSignatureAndReadsFeatureBits)
{
    // 0x1000 sets the type field to 1. Feature bit 0 is the FPU and bit 23 is MMX; bit 4, the time
    // stamp counter, stays clear.
    CCPUID id = FakeProcessor("GenuineIntel", 0x1000u | Signature(6, 8, 3), (1u << 0) | (1u << 23)).Identify();
    EXPECT_STREQ(id.vendor, "GenuineIntel");
    EXPECT_EQ(id.type, 1u);
    EXPECT_EQ(id.family, 6u);
    EXPECT_EQ(id.model, 8u);
    EXPECT_EQ(id.stepping, 3u);
    EXPECT_TRUE(id.HasFPU());
    EXPECT_FALSE(id.HasRDTSC());
    EXPECT_TRUE(id.HasMMX());
    EXPECT_TRUE(id.IsPentiumPro());
}

TEST(CpuId, ClassCodeByFamilyModelAndVendor)
{
    struct Case {
        const char* vendor;
        // Neighbouring Intel rows sit on both sides of a model boundary. AMD 5/2 yields 3 like
        // Intel 5/3, because its model is raised before it is classed.
        uint32_t family, model, expected;
    } cases[] = {
        {"GenuineIntel", 4, 1, 0}, {"GenuineIntel", 4, 2, 1}, {"GenuineIntel", 5, 2, 2},
        {"GenuineIntel", 5, 3, 3}, {"GenuineIntel", 6, 2, 4}, {"GenuineIntel", 6, 3, 5},
        {"AuthenticAMD", 5, 2, 3}, {"AuthenticAMD", 6, 1, 5}, {"AuthenticAMD", 4, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FakeProcessor(c.vendor, Signature(c.family, c.model), 0).Identify().classCode, c.expected)
            << c.vendor << ' ' << c.family << '/' << c.model;
}

TEST(CpuId, AmdFamilyFiveCountsThreeModelsUp)
{
    // 8 + 3 = 11; the Intel part below keeps its model 2.
    CCPUID amd = FakeProcessor("AuthenticAMD", Signature(5, 8), 0).Identify();
    EXPECT_EQ(amd.model, 11u);
    EXPECT_TRUE(amd.IsFastPentium());
    CCPUID intel = FakeProcessor("GenuineIntel", Signature(5, 2), 0).Identify();
    EXPECT_EQ(intel.model, 2u);
    EXPECT_FALSE(intel.IsFastPentium());
}

TEST(CpuId, ThreeDNowFromTheExtendedLeaf)
{
    FakeProcessor p("AuthenticAMD", Signature(5, 8), 0);
    EXPECT_FALSE(p.Identify().Has3DNow());   // no extended leaves
    // Leaf 0x80000000 reports the highest extended leaf; bit 31 of edx in leaf 0x80000001 is the
    // 3DNow flag.
    p.leaves[0x80000000u] = plat::CpuidRegs{0x80000001u, 0, 0, 0};
    p.leaves[0x80000001u] = plat::CpuidRegs{0, 0, 0, 0x80000000u};
    EXPECT_TRUE(p.Identify().Has3DNow());
}

TEST(CpuId, TheLoadedInstanceDescribesThisMachine)
{
#if defined(__x86_64__)
    EXPECT_GT(std::strlen(cpuID.vendor), 0u);
    EXPECT_TRUE(cpuID.HasFPU());
#endif
}

} // namespace
