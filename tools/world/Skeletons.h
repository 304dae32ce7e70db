#pragma once
// Writes the sample human skeleton (27 bones, text form) and two animations
// of it, a walk in the text form and a wave in the binary form. Header-only
// so that the tools and the tests share it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/FileSystem.h"
#include "pxlkit/engine3d/Animacion.h"

namespace world {

constexpr const char* kSkeletonFolder = "simuldat\\esqueletos";
constexpr const char* kSkeletonFile = "simuldat\\esqueletos\\humano.esq";
constexpr const char* kWalkFile = "simuldat\\esqueletos\\andar.ant";
constexpr const char* kWaveFile = "simuldat\\esqueletos\\saludo.anb";
constexpr int kSkeletonBones = 27;
constexpr int kWalkFrames = 8;
constexpr int kWaveFrames = 6;

struct SampleBone {
    int id;
    int parent;
    const char* name;
    float x, y, z;  // joint in the rest pose; the figure faces +y, z is up
};

// Depth first, parent before children, children in order: the file's order.
// Bone frames have x along the bone for the arms; the left arm is turned half
// round y so that its x points left.
constexpr SampleBone kSampleBones[kSkeletonBones] = {
    {0, -1, "pelvis", 0, 0, 100},
    {1, 0, "columna1", 0, 0, 110},
    {2, 1, "columna2", 0, 0, 125},
    {3, 2, "pecho", 0, 0, 140},
    {4, 3, "cuello", 0, 0, 150},
    {5, 4, "cabeza", 0, 0, 160},
    {6, 5, "coronilla", 0, 0, 175},
    {7, 3, "claviculaI", -5, 0, 145},
    {8, 7, "hombroI", -18, 0, 145},
    {9, 8, "codoI", -45, 0, 145},
    {10, 9, "munecaI", -70, 0, 145},
    {11, 10, "manoI", -80, 0, 145},
    {12, 3, "claviculaD", 5, 0, 145},
    {13, 12, "hombroD", 18, 0, 145},
    {14, 13, "codoD", 45, 0, 145},
    {15, 14, "munecaD", 70, 0, 145},
    {16, 15, "manoD", 80, 0, 145},
    {17, 0, "caderaI", -10, 0, 95},
    {18, 17, "rodillaI", -10, 0, 50},
    {19, 18, "tobilloI", -10, 0, 8},
    {20, 19, "pieI", -10, 10, 2},
    {21, 20, "puntaI", -10, 18, 0},
    {22, 0, "caderaD", 10, 0, 95},
    {23, 22, "rodillaD", 10, 0, 50},
    {24, 23, "tobilloD", 10, 0, 8},
    {25, 24, "pieD", 10, 10, 2},
    {26, 25, "puntaD", 10, 18, 0},
};

using SamplePose = std::vector<SInfo>;

inline SamplePose RestPose()
{
    SamplePose pose(kSkeletonBones);
    for (const SampleBone& b : kSampleBones) {
        pose[b.id].pos = Vector(b.x, b.y, b.z);
        const bool leftArm = b.id >= 7 && b.id <= 11;
        pose[b.id].q = leftArm ? Quat(0, 0, 1, 0) : Quat(1, 0, 0, 0);
    }
    return pose;
}

inline bool InSubtree(int id, int top)
{
    for (int b = id; b >= 0; b = kSampleBones[b].parent)
        if (b == top)
            return true;
    return false;
}

// Turns the bones from `top` down by `degrees` about `axis` through top's joint.
inline void TurnSubtree(SamplePose& pose, int top, const Vector& axis, float degrees)
{
    const float half = degrees * 0.017453292f / 2;
    const Quat r(std::cos(half), axis * std::sin(half));
    const Vector pivot = pose[top].pos;
    for (int id = 0; id < kSkeletonBones; ++id) {
        if (!InSubtree(id, top))
            continue;
        pose[id].pos = pivot + (pose[id].pos - pivot).RotQuat(r);
        const Matriz m = pose[id].q.mat();
        pose[id].q = Quat(Matriz(m.Row(0).RotQuat(r), m.Row(1).RotQuat(r), m.Row(2).RotQuat(r)));
    }
}

inline void MovePose(SamplePose& pose, const Vector& by)
{
    for (SInfo& s : pose)
        s.pos += by;
}

inline SamplePose WalkFrame(int f)
{
    const float swing = std::sin(6.2831855f * float(f) / kWalkFrames);
    SamplePose pose = RestPose();
    const Vector side(1, 0, 0);
    TurnSubtree(pose, 17, side, 25 * swing);
    TurnSubtree(pose, 22, side, -25 * swing);
    TurnSubtree(pose, 8, side, -20 * swing);
    TurnSubtree(pose, 13, side, 20 * swing);
    MovePose(pose, Vector(0, 5.0f * float(f), 0));
    return pose;
}

inline SamplePose WaveFrame(int f)
{
    SamplePose pose = RestPose();
    TurnSubtree(pose, 13, Vector(0, 1, 0), -12.0f * float(f));
    TurnSubtree(pose, 14, Vector(0, 0, 1), 15 * std::sin(3.1415927f * float(f) / 2));
    return pose;
}

inline void WriteBranch(FILE* f, int id)
{
    std::vector<int> children;
    for (const SampleBone& b : kSampleBones)
        if (b.parent == id)
            children.push_back(b.id);
    std::fprintf(f, "|%d| |%s| |%zu|\n", id, kSampleBones[id].name, children.size());
    for (int c : children)
        WriteBranch(f, c);
}

inline bool WriteSampleSkeletonFile()
{
    FILE* f = plat::OpenStream(kSkeletonFile, "w");
    if (!f)
        return false;
    std::fprintf(f, "tipo |humano|\nhuesos |%d|\n", kSkeletonBones);
    WriteBranch(f, 0);
    return std::fclose(f) == 0;
}

// The walk, with a hook on the left toe while it stands on the ground.
inline bool WriteWalkFile()
{
    FILE* f = plat::OpenStream(kWalkFile, "w");
    if (!f)
        return false;
    std::vector<SamplePose> frames;
    for (int i = 0; i < kWalkFrames; ++i)
        frames.push_back(WalkFrame(i));
    std::fprintf(f, "ganchos |S| |%d|\n", kWalkFrames);
    for (int i = 0; i < kWalkFrames; ++i) {
        const bool held = i >= 2 && i <= 5;
        std::fprintf(f, "|%d| |%s|", i, held ? "S" : "N");
        if (held)
            frames[i][21].pos.Write(f);
        else
            std::fprintf(f, "\n");
    }
    for (int b = 0; b < kSkeletonBones; ++b) {
        std::fprintf(f, "hueso %d |%d|\n", b, kWalkFrames);
        for (const SamplePose& p : frames) {
            p[b].pos.Write(f);
            p[b].q.Write(f);
        }
    }
    return std::fclose(f) == 0;
}

inline void PutLong(std::vector<uint8_t>& out, int32_t v)
{
    for (int k = 0; k < 4; ++k)
        out.push_back(static_cast<uint8_t>(uint32_t(v) >> (8 * k)));
}

inline void PutFloat(std::vector<uint8_t>& out, float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    PutLong(out, int32_t(bits));
}

inline std::vector<uint8_t> WaveBytes()
{
    std::vector<uint8_t> out;
    PutLong(out, kWaveFrames);
    out.push_back(0);  // no hooks
    std::vector<SamplePose> frames;
    for (int i = 0; i < kWaveFrames; ++i)
        frames.push_back(WaveFrame(i));
    for (int b = 0; b < kSkeletonBones; ++b)
        for (const SamplePose& p : frames)
            for (float v : {p[b].pos.x, p[b].pos.y, p[b].pos.z, p[b].q.x, p[b].q.y, p[b].q.z, p[b].q.w})
                PutFloat(out, v);
    return out;
}

inline bool WriteWaveFile()
{
    FILE* f = plat::OpenStream(kWaveFile, "wb");
    if (!f)
        return false;
    const std::vector<uint8_t> bytes = WaveBytes();
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// Writes the skeleton and both animations under the working directory.
inline bool WriteSampleSkeletons()
{
    for (const char* folder : {"simuldat", kSkeletonFolder})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            return false;
    bool ok = WriteSampleSkeletonFile();
    ok = WriteWalkFile() && ok;
    ok = WriteWaveFile() && ok;
    return ok;
}

} // namespace world
