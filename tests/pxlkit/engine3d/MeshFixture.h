#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "pxlkit/engine3d/DeviceBuffers.h"
#include "pxlkit/engine3d/Esqueleto.h"
#include "pxlkit/engine3d/SkinnedMesh.h"
#include "tools/world/SkinnedMeshes.h"

// The device plug-in loaded headless, the sample skeleton held in its rest
// pose, and the sample mesh, face piece and textures written in the working
// folder.
class MeshTest : public Device3DTest {
protected:
    void SetUp() override {
        Device3DTest::SetUp();
        ASSERT_TRUE(world::WriteSampleSkeletons());
        ASSERT_TRUE(world::mesh::WriteSampleMeshes());
        ASSERT_TRUE(skeleton.Create(world::kSkeletonFile, 2, 2, 2));
        Hold(world::RestPose());
    }

    // One pose in all three slots of every bone.
    void Hold(const world::SamplePose& pose) {
        for (int i = 0; i < skeleton.GetNumNodos(); ++i) {
            SInfo* p = CEsqueleto::Poses(skeleton.GetHueso(i));
            p[0] = p[1] = p[2] = pose[size_t(i)];
        }
    }

    template <class T>
    std::vector<T> Records(TVertexBufferHandle buffer) const {
        const CVertexBufferLock lock(device, buffer);
        const auto* first = reinterpret_cast<const T*>(lock.Data());
        return first ? std::vector<T>(first, first + lock.Count()) : std::vector<T>();
    }

    static std::string Write(const char* name, const std::vector<uint8_t>& bytes) {
        EXPECT_TRUE(world::mesh::WriteBytes(name, bytes));
        return name;
    }

    // A drawable copy of the sample mesh on the skeleton, a metre-scaled
    // figure standing at the origin, its boxes' corners set.
    void Place(CPxl3DMallaElastica& m) {
        ASSERT_TRUE(m.Create(world::mesh::kSampleMesh, true));
        m.Esqueleto(&skeleton);
        m.Escalado(0.01f, 0.01f, 0.01f);
        m.PonCaja(80, 40, 190);
    }

    CEsqueleto skeleton;
};

inline bool Near(const C3DPoint& a, const C3DPoint& b, float eps = 1e-4f) { return (a - b).Norma() < eps; }
inline C3DPoint At(const VerticeConNormal& v) { return C3DPoint(v.x, v.y, v.z); }
