#pragma once
#include <gtest/gtest.h>

#include <string>

#include "pxlkit/engine3d/EsqHum.h"
#include "pxlkit/engine3d/Head.h"
#include "support/TempDir.h"
#include "tools/world/Skeletons.h"

// A working folder holding the sample skeleton and its two animations.
class SampleSkeletonTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world::WriteSampleSkeletons()); }

    // Puts one pose into all three slots of every bone, as a finished blend
    // leaves them, and refreshes the bone vectors.
    static void HoldPose(CEsqueleto& s, const world::SamplePose& pose)
    {
        for (int i = 0; i < s.GetNumNodos(); ++i) {
            SInfo* p = CEsqueleto::Poses(s.GetHueso(i));
            p[0] = p[1] = p[2] = pose[size_t(i)];
        }
        s.CalcVdif();
    }

    TempWorkDir dir;
};

inline float Distance(const Vector& a, const Vector& b) { return (a - b).norm(); }
