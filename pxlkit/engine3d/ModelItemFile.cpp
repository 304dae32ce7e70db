// The model item file in all its versions, and the level-of-detail file.
#include <cstring>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/ModelFileReader.h"
#include "pxlkit/engine3d/ModelFileWriter.h"
#include "pxlkit/engine3d/ModelItem.h"
#include "pxlkit/engine3d/Texture3D.h"

namespace {

// Files store the version negated, so -10 is the lowest head accepted by ReadItem and ReadDetail.
constexpr int kLastVersion = 10;
// Given to all three hook coordinates for version 0 files, which store no hook.
constexpr float kNoHook = 200.0f;
// Older packing: grid steps per metre (512 / 3).
constexpr double kOldGridPerMetre = 170.66667;

// Face lists are padded to whole 32-bit words.
int64_t FaceBytes(int32_t faces) { return int64_t(faces) * 6 + (faces & 1 ? 2 : 0); }

void ReadFaces(CModelFileReader& in, int32_t faces, int32_t limit, CLista<uint16_t>& out) {
    // The size is checked before the list is allocated, so a false count cannot ask for a huge
    // array. Three faces take 18 bytes and 2 of padding, 20 in all; two faces take 12 and no
    // padding.
    in.Need(FaceBytes(faces));
    out.SetSize(faces * 3);
    for (int i = 0; i < faces * 3; ++i) {
        out.items[i] = in.Word();
        // An index equal to the limit is already damage, as vertices are numbered from 0. Later
        // code can then index with these values unchecked.
        if (out.items[i] >= limit) throw CModelFileDamage{};
    }
    if (faces & 1) in.Skip(2);
}

void ReadIndices(CModelFileReader& in, int32_t n, int32_t limit, CLista<int>& out) {
    // Count refuses a negative n as well as one the rest of the file cannot hold, so SetSize gets
    // a usable length.
    out.SetSize(in.Count(n, 4));
    for (int i = 0; i < n; ++i) {
        out.items[i] = in.Long();
        if (out.items[i] < 0 || out.items[i] >= limit) throw CModelFileDamage{};
    }
}

void ReadCoords(CModelFileReader& in, int32_t n, CPxl3DModelItemDetailInfo& level) {
    // A file carries one set only; any others are derived later by AddTextureMap.
    level.texMaps.SetSize(1);
    CLista<TTexCoord>& set = level.texMaps.items[0];
    set.SetSize(in.Count(n, 8));
    for (int i = 0; i < n; ++i) {
        set.items[i].u = in.Float();
        set.items[i].v = in.Float();
    }
}

// A level of the first list. Versions 1 to 4 carry a packing flag, 2 to 5 a
// texture name.
void ReadLevel(CModelFileReader& in, int v, CPxl3DModelItemDetailInfo& level, char (&textureName)[128],
               int32_t& packFlag) {
    const int32_t faces = in.Long(), geom = in.Long(), render = in.Long();
    // Render vertices start with the geometric ones and continue with the duplicates, so render
    // may not be below geom. That also keeps render - geom, the length of the duplicate map, from
    // going negative.
    if (faces < 0 || geom < 0 || render < geom) throw CModelFileDamage{};
    // The flag belongs to the frames, which come later in the file, so it is handed back to the
    // caller. It stays unchanged for versions that do not carry it.
    if (v >= 1 && v < 5) packFlag = in.Long();
    if (v >= 2 && v < 6) in.Name(textureName);
    level.faceCount = faces;
    level.geomCount = geom;
    level.renderCount = render;
    ReadFaces(in, faces, render, level.renderFaces);
    ReadIndices(in, render - geom, geom, level.dupMap);
    ReadCoords(in, render, level);
    // Geometric faces are not stored for this list but rebuilt from the render faces. With 100
    // geometric and 104 render vertices, index 40 stays 40, while index 102 becomes dupMap entry
    // 2. ReadFaces has held every index below render, so the lookup stays inside the map.
    level.geomFaces = level.renderFaces;
    for (int i = 0; i < level.geomFaces.count; ++i) {
        const int index = level.geomFaces.items[i];
        if (index >= geom) level.geomFaces.items[i] = static_cast<uint16_t>(level.dupMap.items[index - geom]);
    }
}

// A level of the second list: its render faces use the combined geometric
// numbering, its geometric faces its own render vertices.
void ReadLevel2(CModelFileReader& in, CPxl3DModelItemDetailInfo& level) {
    // Here the number of duplicates is stored, not worked out as render - geom, and it may be
    // anything up to render.
    const int32_t faces = in.Long(), geom = in.Long(), render = in.Long(), dups = in.Long();
    if (faces < 0 || geom < 0 || render < 0 || dups < 0 || dups > render) throw CModelFileDamage{};
    level.faceCount = faces;
    level.geomCount = geom;
    level.renderCount = render;
    // The two face lists have different limits because they use different numberings; their order
    // in the file is fixed and Save follows it.
    ReadFaces(in, faces, geom, level.renderFaces);
    ReadFaces(in, faces, render, level.geomFaces);
    ReadIndices(in, dups, geom, level.dupMap);
    ReadCoords(in, render, level);
}

// Both forms take four bytes a coordinate, so the choice changes the values but not the size of a
// frame. The separate statements keep the reads in x, y, z order.
C3DPoint ReadPoint(CModelFileReader& in, bool floats) {
    C3DPoint p;
    p.x = floats ? in.Float() : in.Fixed();
    p.y = floats ? in.Float() : in.Fixed();
    p.z = floats ? in.Float() : in.Fixed();
    return p;
}

// A word of table indices made into the older grid.
uint32_t OldGridWord(uint32_t w, const float* table) {
    // Ten bits give an index from 0 to 1023, which always fits the 1024-entry table. The result is
    // masked to ten bits again so that it cannot spill into the neighbouring field. An entry of
    // 1.5 becomes 256 grid steps.
    auto field = [&](int shift) {
        const float metres = table[(w >> shift) & 0x3FF];
        return static_cast<uint32_t>(PxlTrunc(double(metres) * kOldGridPerMetre)) & 0x3FF;
    };
    // The fields sit at bits 22, 12 and 2, and the lowest two bits are left zero.
    return field(22) << 22 | field(12) << 12 | field(2) << 2;
}

// The face list of a level, padded to a whole word.
void PutFaces(CModelFileWriter& out, const CLista<uint16_t>& faces, int count) {
    // The count comes from the level, not from the list, so a short list is filled up with zero
    // indices and the file keeps its layout.
    out.List(faces, count * 3, [&](uint16_t f) { out.Word(f); });
    if (count & 1) out.Word(0);
}

// Texture-coordinate set 0 of a level, one pair a render vertex.
void PutCoords(CModelFileWriter& out, const CPxl3DModelItemDetailInfo& level) {
    // A level without any set still has to fill renderCount pairs, so it borrows an empty list and
    // is written as zeros.
    static const CLista<TTexCoord> none;
    const CLista<TTexCoord>& set = level.texMaps.count ? level.texMaps.items[0] : none;
    out.List(set, level.renderCount, [&](const TTexCoord& c) {
        out.Float(c.u);
        out.Float(c.v);
    });
}

} // namespace

void CPxl3DModelItem::ReadItem(CModelFileReader& in, const char* folder) {
    const int32_t head = in.Long();
    // Tested before the sign is turned, as the lowest 32-bit value has no positive counterpart.
    if (head < -kLastVersion) throw CModelFileDamage{};
    // A version 0 file has no version field and starts with its frame count. A head of 24 is thus
    // version 0 with 24 frames, and a head of -8 is version 8.
    const int v = head >= 0 ? 0 : -head;
    int32_t headerFrames = head >= 0 ? head : 0;
    const int32_t flags = v >= 2 ? in.Long() : 0;
    transparentTexture = (flags & 1) != 0;
    if (v >= 1 && v < 5) headerFrames = in.Long();
    // Taken before the loop below raises stateCount. Only the first file of an item sets its
    // levels and texture names.
    const bool first = stateCount == 0;
    char scratchName[128];
    int32_t levels = 1;
    if (v >= 6) {
        in.Name(scratchName);
        if (first) std::memcpy(textureName, scratchName, sizeof textureName);
        // A level takes at least 12 bytes, its three counts, which bounds the number of levels
        // before the list is allocated.
        levels = in.Count(in.Long(), 12);
    }
    int32_t packFlag = 0;
    // Later files add states only: their levels are read past.
    CLista<CPxl3DModelItemDetailInfo> read(levels);
    for (int d = 0; d < levels; ++d) ReadLevel(in, v, read.items[d], first ? textureName : scratchName, packFlag);
    if (first) details = read;
    if (v == 9) {
        in.Name(scratchName);
        if (first) std::memcpy(textureName2, scratchName, sizeof textureName2);
        // Levels of the second list have four counts, hence 16 bytes at least.
        const int32_t levels2 = in.Count(in.Long(), 16);
        CLista<CPxl3DModelItemDetailInfo> read2(levels2);
        for (int d = 0; d < levels2; ++d) ReadLevel2(in, read2.items[d]);
        if (first) details2 = read2;
    } else {
        details2.RemoveAll();
    }
    hasColors = v == 10;
    if (first) {
        const uint32_t key = transparentTexture ? 0 : kNoColorKey;
        if (textureName[0]) texture = Hold(textureName, (std::string(folder) + textureName).c_str(), key);
        if (textureName2[0]) texture2 = Hold(textureName2, (std::string(folder) + textureName2).c_str(), key);
    }

    const int32_t stateTotal = v >= 4 ? in.Count(in.Long(), 4) : 1;
    // The length comes from the item's own levels, not from those just read, so an added file must
    // have been made for the same number of vertices as the first.
    const int32_t n = v == 9 && details2.count ? details2.items[0].geomCount
                      : details.count          ? details.items[0].geomCount
                                               : 0;
    for (int s = 0; s < stateTotal; ++s) {
        const int32_t frames = v >= 4 ? in.Long() : headerFrames;
        // Before version 5 the packing flag came with the level and holds for the single or every
        // state; from then on each state has its own.
        const int32_t older = v >= 5 ? in.Long() : packFlag;
        const int32_t current = v >= 7 ? in.Long() : 0;
        const bool packed = older != 0 || current != 0;
        // Versions below 3 pack positions as indices into a table stored ahead of the frames.
        float table[1024];
        if (packed && v < 3)
            for (float& t : table) t = in.Float();
        // Bytes of one frame: hook, offset and increment, positions with any colours, then the
        // box. A plain version 8 frame of 100 vertices takes 12 + 24 + 1200 + 24 = 1260. This must
        // match the reads in the frame loop, or good files are refused or bad counts let through.
        const int64_t frameBytes = (v >= 1 ? 12 : 0) + (v >= 8 ? 24 : 0) +
                                   int64_t(n) * (packed ? 4 : hasColors ? 16 : 12) +
                                   (v == 0 ? 0 : v < 3 ? 268 : 24);
        in.Count(frames, frameBytes);
        // The state joins the list before its frames are read; if damage turns up later, Add
        // destroys the whole item, so no half-read state remains.
        CPxl3DFrameSet& set = *states.AddNew();
        set.frames.SetSize(frames);
        if (packed) {
            set.compressed = older != 0;
            if (v >= 7) set.compressedNew = current != 0;
        }
        for (int f = 0; f < frames; ++f) {
            CPxl3DFrame& fr = set.frames.items[f];
            fr.hook = v >= 1 ? ReadPoint(in, v >= 7) : C3DPoint(kNoHook, kNoHook, kNoHook);
            if (v >= 8) {
                fr.offset = ReadPoint(in, true);
                fr.increment = ReadPoint(in, true);
            }
            if (packed) {
                fr.packed.SetSize(n);
                for (int i = 0; i < n; ++i) {
                    const uint32_t w = static_cast<uint32_t>(in.Long());
                    fr.packed.items[i] = v < 3 ? OldGridWord(w, table) : w;
                }
            } else {
                fr.vertices.SetSize(n);
                for (int i = 0; i < n; ++i) fr.vertices.items[i] = ReadPoint(in, true);
                fr.colors.SetSize(hasColors ? n : 0);
                for (int i = 0; i < fr.colors.count; ++i) fr.colors.items[i] = static_cast<uint32_t>(in.Long());
            }
            if (v == 0) {
                // Version 0 stores no box, so it is worked out from the vertices just read.
                fr.CalcBox(false);
            } else if (v < 3) {
                // All 67 floats must be read to reach the next frame, though only entries 0 to 2
                // and 56 to 58 are used.
                float block[67];
                for (float& b : block) b = in.Float();
                fr.bounds = C3DBox(block[0], block[1], block[2], block[56], block[57], block[58]);
            } else {
                const C3DPoint min = ReadPoint(in, v >= 7), max = ReadPoint(in, v >= 7);
                fr.bounds.min = min;
                fr.bounds.max = max;
            }
        }
        // Counted once the state is complete. The first state of an item also selects level 0,
        // frame 0 and texture map 0; Destroy had left the frame at -1.
        if (++stateCount == 1) {
            SetDetail(0);
            SetFrame(0, 0);
        }
    }
}

void CPxl3DModelItem::ReadDetail(CModelFileReader& in) {
    const int32_t head = in.Long();
    // Zero or a negated version is valid here; unlike in ReadItem, a positive head has no meaning.
    if (head > 0 || head < -kLastVersion) throw CModelFileDamage{};
    const int v = -head;
    CLista<int> map;
    const int32_t n = in.Count(in.Long(), 4);
    map.SetSize(n);
    for (int j = 0; j < n; ++j) {
        map.items[j] = in.Long();
        if (map.items[j] < 0 || map.items[j] >= n) throw CModelFileDamage{};
    }
    // The map must be a whole permutation of vertices every frame has.
    std::vector<bool> seen(static_cast<size_t>(n), false);
    // RemapVerts ignores a map that is no permutation, and skips frames that are too short,
    // without reporting it. Checking both here turns such a file into damage instead of leaving
    // levels and frames out of step.
    for (int j = 0; j < n; ++j) {
        if (seen[static_cast<size_t>(map.items[j])]) throw CModelFileDamage{};
        seen[static_cast<size_t>(map.items[j])] = true;
    }
    for (int s = 0; s < states.count; ++s)
        for (int f = 0; f < states.items[s].frames.count; ++f) {
            const CPxl3DFrame& fr = states.items[s].frames.items[f];
            if ((fr.Compressed() ? fr.packed.count : fr.vertices.count) < n) throw CModelFileDamage{};
        }
    // Only the frames are moved: the levels that follow are already in the new numbering and
    // replace the old ones.
    RemapVerts(map, false);
    const int32_t levels = in.Count(in.Long(), 12);
    CLista<CPxl3DModelItemDetailInfo> read(levels);
    int32_t packFlag = 0;
    char scratchName[128];
    // Texture names in the levels are read to get past them and then dropped; the item keeps its
    // own.
    for (int d = 0; d < levels; ++d) ReadLevel(in, v, read.items[d], scratchName, packFlag);
    details = read;
    if (v == 9) {
        const int32_t levels2 = in.Count(in.Long(), 16);
        CLista<CPxl3DModelItemDetailInfo> read2(levels2);
        for (int d = 0; d < levels2; ++d) ReadLevel2(in, read2.items[d]);
        details2 = read2;
    }
    positionsReady = softPositionsReady = texCoordsReady = false;
}

void CPxl3DModelItem::Add(CPxlFile& file) {
    CModelFileReader in(file);
    // Reading changes the item as it goes, so damage can strike when it is half filled. It is
    // emptied before the failure is passed on, including states from earlier files.
    try {
        ReadItem(in, file.FilePath());
    } catch (const CModelFileDamage&) {
        Destroy();
        throw CPxlException(file.name, kPxlErrorGeneral);
    }
}

void CPxl3DModelItem::AddDetail(CPxlFile& file) {
    CModelFileReader in(file);
    try {
        ReadDetail(in);
    } catch (const CModelFileDamage&) {
        Destroy();
        throw CPxlException(file.name, kPxlErrorGeneral);
    }
}

void CPxl3DModelItem::Create(const char* path) {
    // Emptying the item first makes ReadItem treat the file as the first one. The old contents are
    // gone before the new file is opened.
    Destroy();
    Add(path);
}

void CPxl3DModelItem::Add(const char* path) {
    CPxlFile file(path);
    Add(file);
}

void CPxl3DModelItem::AddDetail(const char* path) {
    CPxlFile file(path);
    AddDetail(file);
}

void CPxl3DModelItem::Save(const char* path) const {
    FILE* f = plat::OpenStream(path, "wb");
    if (!f) return;
    Save(f);
    std::fclose(f);
}

void CPxl3DModelItem::Save(FILE* file) const {
    // Colours win over the second list: the format holds no both.
    const int version = hasColors ? -10 : details2.count ? -9 : -8;
    CModelFileWriter out;
    // From here on the order and widths must mirror ReadItem for versions 8 to 10, as the file
    // holds no field names or offsets.
    out.Long(version);
    out.Long(transparentTexture ? 1 : 0);
    out.Bytes(textureName, sizeof textureName);
    out.Long(details.count);
    for (int d = 0; d < details.count; ++d) {
        const CPxl3DModelItemDetailInfo& level = details.items[d];
        out.Long(level.faceCount);
        out.Long(level.geomCount);
        out.Long(level.renderCount);
        // Only the render faces are written; ReadLevel rebuilds the geometric ones from them and
        // the duplicate map.
        PutFaces(out, level.renderFaces, level.faceCount);
        // The length is not stored, since the reader works it out as render - geom. The second
        // list below stores its own.
        out.List(level.dupMap, level.renderCount - level.geomCount, [&](int e) { out.Long(e); });
        PutCoords(out, level);
    }
    if (version == -9) {
        out.Bytes(textureName2, sizeof textureName2);
        out.Long(details2.count);
        for (int d = 0; d < details2.count; ++d) {
            const CPxl3DModelItemDetailInfo& level = details2.items[d];
            out.Long(level.faceCount);
            out.Long(level.geomCount);
            out.Long(level.renderCount);
            out.Long(level.dupMap.count);
            PutFaces(out, level.renderFaces, level.faceCount);
            PutFaces(out, level.geomFaces, level.faceCount);
            out.List(level.dupMap, level.dupMap.count, [&](int e) { out.Long(e); });
            PutCoords(out, level);
        }
    }
    // As many positions as the reader will take for every frame.
    const int n = version == -9 ? details2.items[0].geomCount : details.count ? details.items[0].geomCount : 0;
    out.Long(states.count);
    for (int s = 0; s < states.count; ++s) {
        const CPxl3DFrameSet& set = states.items[s];
        const bool packed = set.compressed || set.compressedNew;
        out.Long(set.frames.count);
        out.Long(set.compressed ? 1 : 0);
        out.Long(set.compressedNew ? 1 : 0);
        for (int f = 0; f < set.frames.count; ++f) {
            const CPxl3DFrame& fr = set.frames.items[f];
            out.Point(fr.hook);
            out.Point(fr.offset);
            out.Point(fr.increment);
            // A packed state carries no colours even in version -10, which is what the reader
            // expects.
            if (packed) {
                out.List(fr.packed, n, [&](uint32_t w) { out.Long(static_cast<int32_t>(w)); });
            } else {
                out.List(fr.vertices, n, [&](const C3DPoint& p) { out.Point(p); });
                if (version == -10) out.List(fr.colors, n, [&](uint32_t c) { out.Long(static_cast<int32_t>(c)); });
            }
            out.Point(fr.bounds.min);
            out.Point(fr.bounds.max);
        }
    }
    out.WriteTo(file);
}
