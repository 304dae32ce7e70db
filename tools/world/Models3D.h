#pragma once
// Writes the sample 3D set: a model of two parts (two states, frames in the
// current packing, one texture each) with its level-of-detail file, and an
// ".o3d" flag of two textures with neighbour lists and three frames; the
// textures are small pictures drawn here. Header-only so that the tools and
// the tests share it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "pxlkit/engine3d/Model.h"
#include "pxlkit/engine3d/ModelFileWriter.h"
#include "tools/world/PictureFiles.h"

namespace world {

constexpr const char* kModelFolder = "simuldat\\modelos";
constexpr const char* kSampleModel = "simuldat\\modelos\\muneco.mdl";
constexpr const char* kSampleModelDetail = "simuldat\\modelos\\muneco.lod";
constexpr const char* kSampleObject = "simuldat\\modelos\\bandera.o3d";
constexpr int kFlagSide = 3;  // quads a side of the flag
constexpr int kFlagFrames = 3;

struct SampleTexture {
    const char* file;
    uint32_t light, dark;  // 0xRRGGBB, in a check of 4-pixel squares
};
constexpr SampleTexture kSampleTextures[] = {
    {"simuldat\\modelos\\piel.bmp", 0xE0B090, 0xC09070},
    {"simuldat\\modelos\\ropa.bmp", 0x2040C0, 0x102080},
    {"simuldat\\modelos\\tela.bmp", 0xF0F0F0, 0xC01010},
    {"simuldat\\modelos\\borde.bmp", 0xF0D020, 0x806010},
};

// One part: a box-like prism of 4 corners at each of two heights, swaying
// between its frames; part 0 is the body, part 1 the head above it.
inline void MakeSamplePart(CPxl3DModelItem& part, int which, const char* texture) {
    PxlCopyName(part.textureName, texture, false);
    CPxl3DModelItemDetailInfo& level = *part.details.AddNew();
    const uint16_t faces[] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 8, 0, 4, 8, 4, 9, 4, 5, 6, 4, 6, 7};
    level.faceCount = 10;
    level.geomCount = 8;
    level.renderCount = 10;
    for (uint16_t f : faces) level.renderFaces.Add(f);
    level.dupMap.Add(3);  // the seam of the wrap-around side
    level.dupMap.Add(7);
    level.geomFaces = level.renderFaces;
    for (int i = 0; i < level.geomFaces.count; ++i)
        if (level.geomFaces[i] >= 8) level.geomFaces[i] = uint16_t(level.dupMap[level.geomFaces[i] - 8]);
    CLista<TTexCoord>& uv = *level.texMaps.AddNew();
    for (int r = 0; r < 10; ++r) uv.Add(TTexCoord{r < 8 ? float(r % 4) / 4 : 1.0f, r % 8 < 4 ? 1.0f : 0.0f});
    const float base = which == 0 ? 0.0f : 1.2f, height = which == 0 ? 1.2f : 0.4f, half = which == 0 ? 0.3f : 0.2f;
    for (int s = 0; s < 2; ++s) {
        CPxl3DFrameSet& set = *part.states.AddNew();
        for (int f = 0; f < 2; ++f) {
            CPxl3DFrame& frame = *set.frames.AddNew();
            const float sway = 0.1f * float(s + f);
            for (int k = 0; k < 8; ++k) {
                const float x = (k % 4 == 1 || k % 4 == 2) ? half : -half;
                const float y = (k % 4 >= 2) ? half : -half;
                const float z = k < 4 ? base : base + height;
                frame.vertices.Add(C3DPoint(x + (k < 4 ? 0 : sway), y, z));
            }
            frame.hook = which == 1 ? C3DPoint(0, 0, base + height) : C3DPoint(200, 200, 200);
            frame.increment = C3DPoint(0.05f * float(s), 0, 0);
            frame.CalcBox(false);
        }
        ++part.stateCount;
    }
    part.SetDetail(0);
    part.SetFrame(0, 0);
}

// Both parts get a coarser second level: the prism's sides without its top.
inline std::vector<uint8_t> SampleModelDetail() {
    CModelFileWriter out;
    out.Long(-7);
    out.Long(2);
    for (const char* part : {"CABEZA", "CUERPO"}) {
        char name[128] = {};
        std::snprintf(name, sizeof name, "%s", part);
        out.Bytes(name, sizeof name);
        out.Long(-8);
        out.Long(0);  // the vertices keep their order
        out.Long(2);
        for (int level = 0; level < 2; ++level) {
            const int faces = level == 0 ? 10 : 8;
            const uint16_t list[] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 8, 0, 4, 8, 4, 9, 4, 5, 6, 4, 6, 7};
            out.Long(faces);
            out.Long(8);
            out.Long(10);
            for (int i = 0; i < 3 * faces; ++i) out.Word(list[i]);
            out.Long(3);
            out.Long(7);
            for (int r = 0; r < 10; ++r) {
                out.Float(r < 8 ? float(r % 4) / 4 : 1.0f);
                out.Float(r % 8 < 4 ? 1.0f : 0.0f);
            }
        }
    }
    return out.Data();
}

// The flag: a (kFlagSide + 1)^2 grid in the plane y = 0, rippling across its
// frames; every vertex neighbours the ones beside it. The left half of the
// squares is drawn with the cloth, the right half with the border.
inline std::vector<uint8_t> SampleObject() {
    CModelFileWriter out;
    out.Bytes("Objet3d", 8);
    out.Long(1);
    out.Byte(1);  // neighbour lists
    out.Word(kFlagFrames);
    out.Word(2);
    for (const char* name : {"tela.bmp", "borde.bmp"}) {
        out.Word(uint16_t(std::string(name).size()));
        out.Bytes(name, std::string(name).size());
        out.Long(0);
    }
    out.Word(1);
    const int n = kFlagSide + 1;
    out.Word(uint16_t(n * n));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            std::vector<uint16_t> next;
            if (i > 0) next.push_back(uint16_t(j * n + i - 1));
            if (i + 1 < n) next.push_back(uint16_t(j * n + i + 1));
            if (j > 0) next.push_back(uint16_t((j - 1) * n + i));
            if (j + 1 < n) next.push_back(uint16_t((j + 1) * n + i));
            out.Byte(uint8_t(next.size()));
            for (uint16_t v : next) out.Word(v);
        }
    for (int half = 0; half < 2; ++half) {
        // The mesh vertices are the whole grid; each half draws its own squares.
        out.Word(uint16_t(n * n));
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                out.Float(float(i) / kFlagSide);
                out.Float(float(j) / kFlagSide);
            }
        std::vector<uint16_t> tris;
        for (int j = 0; j < kFlagSide; ++j)
            for (int i = 0; i < kFlagSide; ++i) {
                if ((i < (kFlagSide + 1) / 2) != (half == 0)) continue;
                const uint16_t a = uint16_t(j * n + i), b = uint16_t(a + 1), c = uint16_t(a + n), d = uint16_t(c + 1);
                tris.insert(tris.end(), {a, b, d, a, d, c});
            }
        out.Word(uint16_t(tris.size() / 3));
        for (uint16_t t : tris) out.Word(t);
        for (int k = 0; k < n * n; ++k) out.Word(uint16_t(k));
    }
    for (int f = 0; f < kFlagFrames; ++f)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const float wave = 0.1f * std::sin(1.5f * float(i) + 2.0f * float(f));
                for (float v : {float(i) / kFlagSide, wave, float(j) / kFlagSide, 0.0f, -1.0f, 0.0f}) out.Float(v);
            }
    return out.Data();
}

inline bool WriteSampleBytes(const char* name, const std::vector<uint8_t>& bytes) {
    FILE* f = plat::OpenStream(name, "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written && !bytes.empty();
}

inline bool WriteSample3D() {
    for (const char* folder : {"simuldat", kModelFolder})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder)) return false;
    bool ok = true;
    for (const SampleTexture& t : kSampleTextures) {
        std::vector<uint32_t> pixels(16 * 16);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i / 16 / 4 + i % 16 / 4) % 2 ? t.dark : t.light;
        ok = WriteSampleBytes(t.file, pic::Bmp(16, 16, 24, pixels)) && ok;
    }
    {
        CPxl3DModel model;
        MakeSamplePart(model("cuerpo"), 0, "ropa.bmp");
        MakeSamplePart(model("cabeza"), 1, "piel.bmp");
        model.CompressNuevo();
        model.Save(kSampleModel);
        ok = model.CompressedNew() && plat::FileExists(kSampleModel) && ok;
    }
    ok = WriteSampleBytes(kSampleModelDetail, SampleModelDetail()) && ok;
    ok = WriteSampleBytes(kSampleObject, SampleObject()) && ok;
    return ok;
}

} // namespace world
