#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "pxlkit/engine3d/BspModel.h"
#include "RecordingDevice3D.h"
#include "tools/world/BspWorld.h"

// The headless device behind a recorder, drawing in a scene; the sample
// map's files written in the working folder.
class BspTest : public Device3DTest {
protected:
    void SetUp() override {
        Device3DTest::SetUp();
        recorder.inner = device;
        gDeviceActual = &recorder;
        ASSERT_TRUE(world::bsp::WriteSampleBsp());
    }
    void TearDown() override {
        gDeviceActual = device;
        Device3DTest::TearDown();
    }
    // Writes the layout as a map file in the map folder.
    std::string WriteMap(const world::bsp::MapLayout& layout, const char* name = "prueba.bsp") {
        const std::string file = std::string(world::bsp::kMapFolder) + "\\" + name;
        EXPECT_TRUE(world::WriteSampleBytes(file.c_str(), world::bsp::MapBytes(layout)));
        return file;
    }
    // Four view planes that let only x >= limit through.
    void ViewFrom(float limit) {
        recorder.planes = std::vector<TEcuacionPlano>{{1, 0, 0, limit}, {1, 0, 0, limit}, {1, 0, 0, limit},
                                                     {1, 0, 0, limit}};
    }

    RecordingDevice3D recorder{nullptr};
};
