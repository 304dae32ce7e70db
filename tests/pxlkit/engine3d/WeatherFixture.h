#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "ModelFixture.h"
#include "platform/Random.h"
#include "pxlkit/engine3d/DeviceBuffers.h"
#include "RecordingDevice3D.h"

// The headless device behind a recorder, as the device that draws; a fixed
// seed; reading back what a vertex buffer holds.
class WeatherTest : public Device3DTest {
protected:
    void SetUp() override {
        Device3DTest::SetUp();
        recorder.inner = device;
        gDeviceActual = &recorder;
        plat::SRand(kSeed);
    }
    void TearDown() override {
        gDeviceActual = device;
        Device3DTest::TearDown();
    }
    template <class Vertex>
    std::vector<Vertex> Read(TVertexBufferHandle buffer) {
        const CVertexBufferLock lock(device, buffer);
        const auto* v = reinterpret_cast<const Vertex*>(lock.Data());
        return v ? std::vector<Vertex>(v, v + lock.Count()) : std::vector<Vertex>();
    }
    // The fraction of one draw, worked out here as the effects must.
    static float Fraction() { return float((plat::Rand() % 32001) * 0.00003125); }
    // Four planes that let only x >= limit through.
    void ViewFrom(float limit) {
        recorder.planes = std::vector<TEcuacionPlano>(4, TEcuacionPlano{1, 0, 0, limit});
    }

    static constexpr uint32_t kSeed = 12345;
    RecordingDevice3D recorder{nullptr};
};
