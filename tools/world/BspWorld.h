#pragma once
// Writes the sample BSP map, a small walled ground with pitch lines, stands
// and floodlight glows, and the glow files every map with glow points loads.
// Header-only so that the tools, the tests and the fuzz seeds share it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "pxlkit/engine3d/BspModel.h"
#include "pxlkit/engine3d/ModelFileWriter.h"
#include "tools/world/Models3D.h"
#include "tools/world/PictureFiles.h"

namespace world::bsp {

constexpr const char* kMapFolder = "simuldat\\mapas";
constexpr const char* kGlowFolder = "simuldat\\glows";
constexpr const char* kSampleMap = "simuldat\\mapas\\campo.bsp";
constexpr float kHalfX = 20, kHalfY = 15;  // the ground, metres
constexpr float kWallHeight = 4;
constexpr int kTextureSide = 64;
constexpr float kGrassTile = 4;  // metres of one repeat of the grass texture

// The texture files of the map's materials.
struct MapTexture {
    const char* name;
    uint32_t light, dark;  // 0xRRGGBB
};
constexpr MapTexture kMapTextures[] = {
    {"cesped.bmp", 0x40A040, 0x308030},  // grass, mown in stripes
    {"lineas.bmp", 0xF0F0F0, 0x000000},  // a white line on black, black transparent
    {"grada.bmp", 0xC03030, 0x606070},   // rows of seats
};
enum : int { kGrass, kLines, kStand };
constexpr const char* kGrassName = "cesped.bmp";
constexpr const char* kLinesName = "lineas.bmp";
constexpr const char* kStandName = "grada.bmp";

// A face group as the file holds it: a material, triangles over its own
// vertices, each vertex a leaf vertex with its texture coordinates.
struct Group {
    std::string texture;
    bool transparent = false;
    std::vector<uint16_t> triangles;
    std::vector<uint16_t> leafVertex;
    std::vector<float> uv;
};

struct Leaf {
    C3DBox box;
    std::vector<uint32_t> colours;
    std::vector<C3DPoint> positions;
    std::vector<Group> groups;

    // A quad a, b, c, d running clockwise as seen from its drawn side; the
    // texture repeats every `tile` metres along the quad's two sides.
    void Quad(const std::string& texture, bool transparent, const C3DPoint (&p)[4], uint32_t colour, float tileU,
              float tileV) {
        Group* g = nullptr;
        for (Group& each : groups)
            if (each.texture == texture && each.transparent == transparent) g = &each;
        if (!g) {
            groups.push_back(Group{texture, transparent, {}, {}, {}});
            g = &groups.back();
        }
        const float su = (p[1] - p[0]).Norma() / tileU, sv = (p[3] - p[0]).Norma() / tileV;
        const float uv[4][2] = {{0, 0}, {su, 0}, {su, sv}, {0, sv}};
        const uint16_t first = uint16_t(g->leafVertex.size());
        for (int k = 0; k < 4; ++k) {
            g->leafVertex.push_back(uint16_t(positions.size()));
            positions.push_back(p[k]);
            colours.push_back(colour);
            g->uv.push_back(uv[k][0]);
            g->uv.push_back(uv[k][1]);
            box |= p[k];
        }
        for (int k : {0, 1, 2, 0, 2, 3}) g->triangles.push_back(uint16_t(first + k));
    }
};

// The ground of one region with what stands on its edges: the region
// x0..x1, y0..y1; walls rise on the sides that are the ground's own edges.
inline Leaf RegionLeaf(float x0, float y0, float x1, float y1) {
    Leaf leaf;
    const uint32_t white = 0xFFFFFF;
    // The grass in squares of a texture's repeat, so that the device clips
    // few large triangles at the near plane.
    for (float ya = y0; ya < y1; ya += kGrassTile)
        for (float xa = x0; xa < x1; xa += kGrassTile) {
            const float xb = std::min(xa + kGrassTile, x1), yb = std::min(ya + kGrassTile, y1);
            leaf.Quad(kGrassName, false, {{xa, yb, 0}, {xb, yb, 0}, {xb, ya, 0}, {xa, ya, 0}}, white, kGrassTile,
                      kGrassTile);
        }
    // The halfway line and the touch lines, the texture's band across
    // their width (v), repeating along them (u).
    const float w = 0.15f, lift = 0.02f;
    if (x0 == 0)
        leaf.Quad(kLinesName, true, {{0, y0, lift}, {0, y1, lift}, {2 * w, y1, lift}, {2 * w, y0, lift}}, white, 1,
                  2 * w);
    for (float edge : {-kHalfY + 1, kHalfY - 1})
        if (y0 < edge && y1 > edge)
            leaf.Quad(kLinesName, true, {{x0, edge + w, lift}, {x1, edge + w, lift}, {x1, edge - w, lift},
                                     {x0, edge - w, lift}},
                      white, 1, 2 * w);
    const float h = kWallHeight;
    const uint32_t shade = 0xD0D0D0;
    if (x1 == kHalfX)  // the far end, seen from the ground
        leaf.Quad(kStandName, false, {{x1, y1, h}, {x1, y0, h}, {x1, y0, 0}, {x1, y1, 0}}, white, 2, 2);
    if (x0 == -kHalfX)
        leaf.Quad(kStandName, false, {{x0, y0, h}, {x0, y1, h}, {x0, y1, 0}, {x0, y0, 0}}, white, 2, 2);
    if (y1 == kHalfY)
        leaf.Quad(kStandName, false, {{x0, y1, h}, {x1, y1, h}, {x1, y1, 0}, {x0, y1, 0}}, shade, 2, 2);
    if (y0 == -kHalfY)
        leaf.Quad(kStandName, false, {{x1, y0, h}, {x0, y0, h}, {x0, y0, 0}, {x1, y0, 0}}, shade, 2, 2);
    return leaf;
}

// The eight regions of the ground: the root cuts at x = 0 and y = 0; its
// first child (x >= 0, y >= 0) is a node that cuts again at x = 10, y = 7.5.
inline std::vector<Leaf> SampleLeaves() {
    return {
        RegionLeaf(10, 7.5f, kHalfX, kHalfY),  // 1: x >= 10, y >= 7.5
        RegionLeaf(10, 0, kHalfX, 7.5f),       // 2: x >= 10, y < 7.5
        RegionLeaf(0, 7.5f, 10, kHalfY),       // 3: x < 10, y >= 7.5
        RegionLeaf(0, 0, 10, 7.5f),            // 4
        RegionLeaf(0, -kHalfY, kHalfX, 0),     // 5: x >= 0, y < 0
        RegionLeaf(-kHalfX, 0, 0, kHalfY),     // 6: x < 0, y >= 0
        RegionLeaf(-kHalfX, -kHalfY, 0, 0),    // 7
    };
}

// Floodlights on the stands' corners, one of each glow type, and two
// reference points of other types.
struct RefPoint {
    C3DPoint at;
    int32_t type;
};
inline std::vector<RefPoint> SampleRefPoints() {
    const float z = kWallHeight + 2;
    return {{{kHalfX, kHalfY, z}, 6}, {{kHalfX, -kHalfY, z}, 7}, {{-kHalfX, kHalfY, z}, 8},
            {{-kHalfX, -kHalfY, z}, 9}, {{0, 0, 0}, 1},          {{kHalfX - 2, 0, 0}, 1}};
}

// Three frames of a camera sweeping a little around the centre spot.
inline std::vector<CInfoCamara> SampleCameras() {
    std::vector<CInfoCamara> records;
    for (int i = 0; i < 3; ++i) {
        CInfoCamara c;
        c.eye = C3DPoint(-8, -3 + 0.2f * float(i), 4);
        c.target = C3DPoint(0, 0, 0.8f);
        c.angular = 1.0f;
        records.push_back(c);
    }
    return records;
}

// A node as the file holds it.
struct Node {
    std::vector<uint16_t> planeIndex;
    std::vector<int16_t> children;
    C3DBox box;
};

// Everything a map file holds.
struct MapLayout {
    int32_t version = 2;
    std::vector<RefPoint> refs;
    bool cameraFlag = true;
    std::vector<CInfoCamara> cameras;
    int16_t childrenPerNode = 2;
    std::vector<Bsp_Plano> planes;
    std::vector<Node> nodes;
    int16_t root = 0;
    std::vector<Leaf> leaves;  // leaves 1 onwards
};

inline void PutBox(CModelFileWriter& out, const C3DBox& box) {
    out.Point(box.min);
    out.Point(box.max);
}

inline std::vector<uint8_t> MapBytes(const MapLayout& map) {
    CModelFileWriter out;
    out.Bytes("BspMapa", 8);
    out.Long(map.version);
    out.Long(int32_t(map.refs.size()));
    for (const RefPoint& r : map.refs) {
        out.Point(r.at);
        out.Long(r.type);
    }
    if (map.version >= 2) {
        out.Long(map.cameraFlag ? 1 : 0);
        if (map.cameraFlag) {
            out.Long(int32_t(map.cameras.size()));
            out.Bytes(map.cameras.data(), map.cameras.size() * sizeof(CInfoCamara));
        }
    }
    out.Word(uint16_t(map.childrenPerNode));
    out.Word(uint16_t(map.nodes.size()));
    out.Word(uint16_t(map.leaves.size()));
    out.Word(uint16_t(map.planes.size()));
    out.Word(uint16_t(map.root));
    out.Bytes(map.planes.data(), map.planes.size() * sizeof(Bsp_Plano));
    for (const Node& n : map.nodes) {
        for (uint16_t p : n.planeIndex) out.Word(p);
        for (int16_t c : n.children) out.Word(uint16_t(c));
        PutBox(out, n.box);
    }
    for (const Leaf& leaf : map.leaves) {
        PutBox(out, leaf.box);
        out.Word(uint16_t(leaf.positions.size()));
        for (uint32_t c : leaf.colours) out.Long(int32_t(c));
        for (const C3DPoint& p : leaf.positions) out.Point(p);
        out.Long(int32_t(leaf.groups.size()));
        for (const Group& g : leaf.groups) {
            out.Long(g.transparent ? 1 : 0);
            out.Long(int32_t(g.texture.size()));
            out.Bytes(g.texture.data(), g.texture.size());
            out.Long(int32_t(g.triangles.size() / 3));
            for (uint16_t t : g.triangles) out.Word(t);
            out.Long(int32_t(g.leafVertex.size()));
            for (uint16_t v : g.leafVertex) out.Word(v);
            for (float f : g.uv) out.Float(f);
        }
    }
    return out.Data();
}

// The sample map: version 2, four children a node, two nodes.
inline MapLayout SampleMapLayout() {
    MapLayout map;
    map.refs = SampleRefPoints();
    map.cameras = SampleCameras();
    map.childrenPerNode = 4;
    map.planes = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 1}, {1, 0, 0, 10, 0}, {0, 1, 0, 7.5f, 1}};
    map.leaves = SampleLeaves();
    C3DBox all, inner;
    for (size_t i = 0; i < map.leaves.size(); ++i) {
        all |= map.leaves[i].box;
        if (i < 4) inner |= map.leaves[i].box;
    }
    map.nodes = {{{0, 1}, {1, ~5, ~6, ~7}, all}, {{2, 3}, {~1, ~2, ~3, ~4}, inner}};
    return map;
}

inline std::vector<uint8_t> SampleMap() { return MapBytes(SampleMapLayout()); }

// A glow object: one square of `side` metres in the x-z plane, facing -y,
// drawn with "glow.gif".
inline std::vector<uint8_t> GlowObject(float side) {
    CModelFileWriter out;
    out.Bytes("Objet3d", 8);
    out.Long(1);
    out.Byte(0);  // no neighbour lists
    out.Word(1);
    out.Word(1);
    const std::string texture = "glow.gif";
    out.Word(uint16_t(texture.size()));
    out.Bytes(texture.data(), texture.size());
    out.Long(0);
    out.Word(1);
    out.Word(4);
    out.Word(4);
    for (float f : {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f}) out.Float(f);
    out.Word(2);
    for (uint16_t i : {0, 1, 2, 0, 2, 3}) out.Word(i);
    for (uint16_t i : {0, 1, 2, 3}) out.Word(i);
    const float h = side / 2;
    const float corners[4][2] = {{-h, h}, {h, h}, {h, -h}, {-h, -h}};
    for (const auto& c : corners)
        for (float v : {c[0], 0.0f, c[1], 0.0f, -1.0f, 0.0f}) out.Float(v);
    return out.Data();
}

// A round glow: alpha falling from the centre, and the light's colour.
inline bool WriteGlowPictures() {
    constexpr int kSide = 32;
    std::vector<uint8_t> alpha, colour;
    std::vector<uint32_t> greys, warm;
    for (uint32_t i = 0; i < 256; ++i) {
        greys.push_back(i * 0x010101u);
        warm.push_back((i << 16) | ((i * 15 / 16) << 8) | (i * 3 / 4));
    }
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = float(x) - 15.5f, dy = float(y) - 15.5f;
            const float d = std::sqrt(dx * dx + dy * dy) / 16.0f;
            const float level = d >= 1 ? 0 : (1 - d) * (1 - d);
            alpha.push_back(uint8_t(255 * level));
            colour.push_back(uint8_t(160 + 95 * level));
        }
    bool ok = WriteSampleBytes("simuldat\\glows\\glowalfa.gif", pic::Gif(kSide, kSide, alpha, greys, {}, 8));
    return WriteSampleBytes("simuldat\\glows\\glow.gif", pic::Gif(kSide, kSide, colour, warm, {}, 8)) && ok;
}

// The three textures of the map, drawn here.
inline bool WriteMapTextures() {
    bool ok = true;
    for (int t = 0; t < 3; ++t) {
        std::vector<uint32_t> pixels(kTextureSide * kTextureSide);
        for (int y = 0; y < kTextureSide; ++y)
            for (int x = 0; x < kTextureSide; ++x) {
                bool light = false;
                if (t == kGrass) light = (x / 16) % 2 == 0;                   // stripes
                if (t == kLines) light = y >= 8 && y < 56;                    // a band
                if (t == kStand) light = (y % 8) < 5 && (x % 8) != 0;         // seats in rows
                pixels[size_t(y * kTextureSide + x)] = light ? kMapTextures[t].light : kMapTextures[t].dark;
            }
        const std::string file = std::string(kMapFolder) + "\\" + kMapTextures[t].name;
        ok = WriteSampleBytes(file.c_str(), pic::Bmp(kTextureSide, kTextureSide, 24, pixels)) && ok;
    }
    return ok;
}

inline bool WriteSampleBsp() {
    for (const char* folder : {"simuldat", kMapFolder, kGlowFolder})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder)) return false;
    bool ok = WriteGlowPictures();
    ok = WriteMapTextures() && ok;
    const float sides[4] = {1.5f, 1.2f, 1.0f, 0.8f};
    for (int i = 0; i < 4; ++i)
        ok = WriteSampleBytes(CPxl_BspModelo::kGlowObjectFiles[i], GlowObject(sides[i])) && ok;
    return WriteSampleBytes(kSampleMap, SampleMap()) && ok;
}

} // namespace world::bsp
