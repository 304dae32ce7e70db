#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "pxlkit/engine3d/BspModel.h"
#include "support/ForwardingDevice.h"
#include "tools/world/BspWorld.h"

// The device plug-in behind a recorder of what the 3D engine submits: indexed
// draws with the texture and transparency in effect, plain draws and texture
// preloads. Tests may replace the view planes and refuse translucency.
class RecordingDevice3D : public CForwardingDevice {
public:
    using CForwardingDevice::CForwardingDevice;

    struct Indexed {
        TVertexBufferHandle buffer;
        int indexCount, start, count;
        TSurfHandle texture;
        bool transparency;
    };
    struct Plain {
        uint32_t format;
        int vertexCount, indexCount, stride;
        TSurfHandle texture;
        std::vector<uint8_t> vertices;  // vertexCount records of `stride` bytes
    };

    bool DrawIndexedPrimitive(int primitive, TVertexBufferHandle buffer, const uint16_t* indices, int indexCount,
                              int startVertex, int vertexCount, int flags) override {
        indexed.push_back({buffer, indexCount, startVertex, vertexCount, inner->GetTexture(), inner->GetTransparency()});
        return inner->DrawIndexedPrimitive(primitive, buffer, indices, indexCount, startVertex, vertexCount, flags);
    }
    bool DrawPrimitive(int primitive, uint32_t format, const void* vertices, int vertexCount, const uint16_t* indices,
                       int indexCount, int stride) override {
        const auto* bytes = static_cast<const uint8_t*>(vertices);
        plain.push_back({format, vertexCount, indexCount, stride, inner->GetTexture(),
                         std::vector<uint8_t>(bytes, bytes + size_t(vertexCount) * size_t(stride))});
        return inner->DrawPrimitive(primitive, format, vertices, vertexCount, indices, indexCount, stride);
    }
    bool PreloadTexture(TSurfHandle texture) override {
        preloads.push_back(texture);
        return inner->PreloadTexture(texture);
    }
    TEcuacionPlano* GetClipPlanes(int which) override {
        return planes ? planes->data() : inner->GetClipPlanes(which);
    }
    bool CanTranslucency() override { return translucent && inner->CanTranslucency(); }

    void Clear() {
        indexed.clear();
        plain.clear();
        preloads.clear();
    }

    std::vector<Indexed> indexed;
    std::vector<Plain> plain;
    std::vector<TSurfHandle> preloads;
    std::optional<std::vector<TEcuacionPlano>> planes;
    bool translucent = true;
};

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
    // A map file of the spec under the map folder.
    std::string WriteMap(const world::bsp::MapSpec& spec, const char* name = "prueba.bsp") {
        const std::string file = std::string(world::bsp::kMapFolder) + "\\" + name;
        EXPECT_TRUE(world::WriteSampleBytes(file.c_str(), world::bsp::MapBytes(spec)));
        return file;
    }
    // Four view planes that let only x >= limit through.
    void ViewFrom(float limit) {
        recorder.planes = std::vector<TEcuacionPlano>{{1, 0, 0, limit}, {1, 0, 0, limit}, {1, 0, 0, limit},
                                                     {1, 0, 0, limit}};
    }

    RecordingDevice3D recorder{nullptr};
};
