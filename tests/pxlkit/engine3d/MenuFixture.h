#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "RecordingDevice3D.h"
#include "platform/Direct3D.h"
#include "pxlkit/engine3d/Camera.h"
#include "pxlkit/engine3d/DeviceBuffers.h"
#include "pxlkit/engine3d/Font3D.h"
#include "pxlkit/engine3d/MenuList.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "support/BlockFont.h"

// Widths of the block font "Block12": every code 7 pixels, '~' 8; 12 rows.
constexpr int kBlockHeight = 12, kBlockWidth = 7, kBlockWide = '~';

inline void WriteBlockFont() {
    std::filesystem::create_directories("WinFonts");
    std::vector<int> widths(256, kBlockWidth);
    widths[kBlockWide] = kBlockWidth + 1;
    std::ofstream("WinFonts/Block12.fnt", std::ios::binary) << blockfont::FontFile(kBlockHeight, 0, widths);
}

// The plug-in behind a recorder with a 640 x 480 context in a scene, and
// the default 3D font made from "Block12". Menus left in the list are
// removed before their options go.
class MenuTest : public Device3DTest {
protected:
    void SetUp() override {
        Device3DTest::SetUp();
        recorder.inner = device;
        gDeviceActual = &recorder;
        ASSERT_TRUE(ctx.CreateBackBuffer());
        WriteBlockFont();
        FNT3D_DEFECTO.Create("Block12");
        ASSERT_TRUE(FNT3D_DEFECTO.Creado());
        camera.SetPosition(C3DPoint(0, 0, 1));
        ctx.BeginScene(camera);
        recorder.Clear();
    }
    void TearDown() override {
        ListaMenus.Destroy();
        ctx.EndScene();
        FNT3D_DEFECTO.Destroy();
        gDeviceActual = device;
        Device3DTest::TearDown();
    }

    // The vertices of a device buffer.
    std::vector<D3DTLVERTEX> BufferVertices(TVertexBufferHandle buffer) {
        const CVertexBufferLock lock(device, buffer);
        std::vector<D3DTLVERTEX> out(static_cast<size_t>(lock.Count()));
        if (lock.Data()) std::memcpy(out.data(), lock.Data(), out.size() * sizeof(D3DTLVERTEX));
        return out;
    }
    // The vertices of a plain submission of screen vertices.
    static std::vector<D3DTLVERTEX> Vertices(const RecordingDevice3D::Plain& d) {
        std::vector<D3DTLVERTEX> out(static_cast<size_t>(d.vertexCount));
        std::memcpy(out.data(), d.vertices.data(), out.size() * sizeof(D3DTLVERTEX));
        return out;
    }

    RecordingDevice3D recorder{nullptr};
    CPxlDrawContext ctx;
    CPxl3DCamera camera;
};
