// Blend steps of the sample 27-bone human skeleton: the shown pose moved
// towards each frame of the walk, as a character does every frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "pxlkit/engine3d/EsqHum.h"
#include "tools/world/Skeletons.h"

namespace {

// Gives each bone a starting pose and a target, then times one Interpola call per iteration, plus
// the cost of loading a new target whenever the step counter passes its maximum. The sample files
// live in a temporary folder that is the working directory for the length of the run.
void BlendSteps(benchmark::State& state)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_skeleton";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    CEsqHum s;
    if (!world::WriteSampleSkeletons() || !s.Create(world::kSkeletonFile, 4, 8, 4)) {
        std::filesystem::current_path(previous);
        state.SkipWithError("could not write or read the sample skeleton");
        return;
    }
    std::vector<world::SamplePose> frames;
    for (int f = 0; f < world::kWalkFrames; ++f)
        frames.push_back(world::WalkFrame(f));
    for (int b = 0; b < world::kSkeletonBones; ++b) {
        // Slots 0 and 2 both start at walk frame 0 and slot 1 holds the frame being approached;
        // later only slot 1 is refilled here.
        SInfo* p = CEsqueleto::Poses(s.GetHueso(b));
        p[0] = p[2] = frames[0][size_t(b)];
        p[1] = frames[1][size_t(b)];
    }
    int frame = 1;
    for (auto _ : state) {
        if (s.GetFrameInt() > s.GetMaxFrameInter()) {
            // Wraps to 0 after the last walk frame, so the walk loops.
            frame = (frame + 1) % world::kWalkFrames;
            for (int b = 0; b < world::kSkeletonBones; ++b)
                CEsqueleto::Poses(s.GetHueso(b))[1] = frames[size_t(frame)][size_t(b)];
            s.SetFrameInt(0);
        }
        s.Interpola();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    // Leave the folder before deleting it: some platforms refuse to remove a working directory.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BlendSteps);

} // namespace
