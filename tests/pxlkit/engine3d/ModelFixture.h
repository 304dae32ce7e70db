/*
 * Gives the model tests a loaded 3D device and a writer for item files of versions 0 to 8 and 10.
 * Device3DTest sets up process-wide state (files, depth, host window, current device) and undoes
 * it after every test, so tests must free their models and textures before TearDown runs. The
 * itemfile part describes a model as levels and states of frames, and Bytes turns them into the
 * layout of the version asked for. It checks nothing, which lets tests write damaged files on
 * purpose.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemFile.h"
#include "platform/headless/Headless.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/Model.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "support/TempDir.h"
#include "tools/world/PictureFiles.h"

// A fresh working folder, and the built device plug-in loaded for 3D on a
// headless window (640 x 480, 5-6-5) as the device that draws.
class Device3DTest : public testing::Test {
protected:
    // gDeviceActual is set last, so it points at a device only if the plug-in loaded and took its
    // mode. A failed ASSERT leaves this function early, and googletest still calls TearDown.
    void SetUp() override {
        CPxlFile::InitFiles();
        savedDepth = PxlGetDepth();
        PxlSetDepth(16);
        window.present = &target;
        CPxl_API::hostWindow = &window;
        ASSERT_TRUE(api.Load("blitvane.dll", true));
        device = api.GetDevice(0);
        ASSERT_TRUE(device->SetModeByIndex(0));
        gDeviceActual = device;
    }
    void TearDown() override {
        // Checked while the device is still loaded, and with EXPECT so that the cleanup below runs
        // on failure. RemoveAll then keeps textures left by one test from failing the next.
        EXPECT_EQ(pxlTextureList.count, 0) << "every test gives its texture holds back";
        pxlTextureList.RemoveAll();
        gDeviceActual = nullptr;
        api.Destroy();
        CPxl_API::hostWindow = nullptr;
        PxlSetDepth(savedDepth);
        CPxlFile::EndFiles();
    }

    // A small picture file of one colour (0xRRGGBB).
    static void WritePicture(const std::string& path, uint32_t colour, int size = 8) {
        world::pic::WriteFile(path, world::pic::Bmp(size, size, 24, std::vector<uint32_t>(size_t(size * size), colour)));
    }
    static int LiveBuffers(CDevice* d, const std::vector<TVertexBufferHandle>& handles) {
        int live = 0;
        for (TVertexBufferHandle h : handles) {
            TVertexBufferDesc desc;
            // The count is set to a marker before asking. A buffer counts as live if the device
            // overwrote it, which relies on the device leaving the description alone for a
            // released handle.
            desc.count = 0xFFFFFFFF;
            d->GetTVertexBufferDesc(&desc, h);
            live += desc.count != 0xFFFFFFFF;
        }
        return live;
    }

    // Declared first and so destroyed last, after the API and the present target.
    TempWorkDir dir;
    plat::headless::MemoryPresentTarget target;
    HWND__ window;
    CPxl_API api;
    CDevice* device = nullptr;
    uint32_t savedDepth = 0;
};

// Item files written the way each version lays them out.
namespace itemfile {

// For a sound file, faces come in threes with indices below Render(), the entries of dup are below
// geom, and uv holds 2 * Render() floats.
struct Level {
    std::vector<uint16_t> faces;  // three render indices a triangle
    int geom = 0;
    std::vector<int> dup;        // render vertex geom + k duplicates dup[k]
    std::vector<float> uv;       // u, v a render vertex
    int Render() const { return geom + int(dup.size()); }
};

struct Frame {
    std::vector<C3DPoint> pos;
    // This value stands for no hook; a test that needs one sets another.
    C3DPoint hook{200, 200, 200};
    C3DPoint offset;
    // One for each position; Bytes writes them for version 10 alone.
    std::vector<uint32_t> colours;
};
using State = std::vector<Frame>;

// 16.16 fixed point, cut toward zero: 0.5 becomes 32768.
inline void PutFixed(std::string& out, float v) { PutLong(out, int32_t(v * 65536.0f)); }
inline void PutPoint(std::string& out, const C3DPoint& p, bool floats) {
    for (float c : {p.x, p.y, p.z}) floats ? PutFloat(out, c) : PutFixed(out, c);
}
inline void PutName(std::string& out, const std::string& name) {
    std::string field = name;
    // Fills a short name with zeros and cuts a long one. A name of exactly 128 characters
    // therefore ends up without a closing zero.
    field.resize(128, '\0');
    out += field;
}

// Unpacked states of float frames; version 0 takes one level and one state.
inline std::string Bytes(int v, const std::vector<Level>& levels, const std::vector<State>& states,
                         const std::string& texture = "", int flags = 0) {
    std::string out;
    // Version 0 has no version word: the file starts with the frame count, which is not negative,
    // where later ones have the negated version.
    PutLong(out, v == 0 ? int32_t(states[0].size()) : -v);
    if (v >= 2) PutLong(out, flags);
    if (v >= 1 && v < 5) PutLong(out, int32_t(states[0].size()));
    if (v >= 6) {
        // From version 6 on the texture name stands once in the header; versions 2 to 5 repeat it
        // in each level.
        PutName(out, texture);
        PutLong(out, int32_t(levels.size()));
    }
    for (const Level& l : levels) {
        PutLong(out, int32_t(l.faces.size() / 3));
        PutLong(out, l.geom);
        PutLong(out, l.Render());
        if (v >= 1 && v < 5) PutLong(out, 0);
        if (v >= 2 && v < 6) PutName(out, texture);
        // Low byte first. Two zero bytes follow an odd number of triangles: one takes 6 bytes and
        // is padded to 8.
        for (uint16_t f : l.faces) out += char(f & 0xFF), out += char(f >> 8);
        if ((l.faces.size() / 3) & 1) out += std::string(2, '\0');
        for (int d : l.dup) PutLong(out, d);
        for (float c : l.uv) PutFloat(out, c);
    }
    if (v >= 4) PutLong(out, int32_t(states.size()));
    for (const State& s : states) {
        if (v >= 4) PutLong(out, int32_t(s.size()));
        if (v >= 5) PutLong(out, 0);
        if (v >= 7) PutLong(out, 0);
        for (const Frame& f : s) {
            // Hooks and boxes are fixed point before version 7 and floats from then on, while
            // positions are floats in every version.
            if (v >= 1) PutPoint(out, f.hook, v >= 7);
            if (v >= 8) {
                PutPoint(out, f.offset, true);
                PutPoint(out, C3DPoint(), true);
            }
            for (const C3DPoint& p : f.pos) PutPoint(out, p, true);
            if (v == 10)
                for (uint32_t c : f.colours) PutLong(out, int32_t(c));
            if (v == 1 || v == 2) {
                std::vector<float> block(67, 0.0f);
                block[56] = block[57] = block[58] = 1;
                for (float b : block) PutFloat(out, b);
            } else if (v >= 3) {
                // The box is the same whatever the positions are. For a square at z = 5 the stored
                // box still ends at z = 1, so tests of computed boxes need version 0.
                PutPoint(out, C3DPoint(-1, -1, -1), v >= 7);
                PutPoint(out, C3DPoint(1, 1, 1), v >= 7);
            }
        }
    }
    return out;
}

// A square of two triangles in the plane z = 0, 2 m wide, with one seam
// vertex duplicating vertex 0.
inline Level Square() {
    Level l;
    // Index 4 is the seam vertex, so the second triangle runs over corners 0, 2 and 3. It lies
    // where vertex 0 does but has its own texture pair, (0.5, 0.5) instead of (0, 0).
    l.faces = {0, 1, 2, 4, 2, 3};
    l.geom = 4;
    l.dup = {0};
    l.uv = {0, 0, 1, 0, 1, 1, 0, 1, 0.5f, 0.5f};
    return l;
}
inline Frame SquareFrame(float z = 0, C3DPoint hook = C3DPoint(200, 200, 200)) {
    Frame f;
    // The corner order must match the indices in Square().
    f.pos = {{-1, -1, z}, {1, -1, z}, {1, 1, z}, {-1, 1, z}};
    f.hook = hook;
    return f;
}

} // namespace itemfile
