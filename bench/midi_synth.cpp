// The synthesizer: one second of a MIDI song (a looping piano melody on the
// general MIDI bank) rendered as the mixer pulls it, 22050 stereo frames.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/synth/Synth.h"
#include "tests/support/MidiFiles.h"

namespace {

void RenderSecond(benchmark::State& state)
{
    auto performance = plat::synth::Performance::Create(nullptr);
    const std::string file = midifiles::Melody(16);
    auto segment = plat::synth::Segment::FromMemory(reinterpret_cast<const uint8_t*>(file.data()), file.size());
    if (!performance || !segment || plat::synth::DefaultBank().empty()) {
        state.SkipWithError("no synthesizer or no general MIDI bank");
        return;
    }
    performance->LoadDefaultBank();
    segment->SetRepeats(0xFFFFFFFFu);
    performance->PlaySegment(segment);
    std::vector<uint8_t> out(plat::synth::Performance::kRate * 4);
    for (auto _ : state) {
        performance->Render(out.data(), plat::synth::Performance::kRate);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(RenderSecond)->Unit(benchmark::kMillisecond);
