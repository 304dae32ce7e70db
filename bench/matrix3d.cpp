// Per-frame 3D work of the engine: transforming and projecting vertex lists.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Direct3D.h"
#include "pxlkit/core/Matrix3D.h"

namespace {

// Builds the same points on every run, with x from 50 to 146, y from -15 to 15 and z from -8 to 8.
// The three moduli share no factor, so no point repeats before 51,119. Point 100, for example, is
// (53, -8, 7).
std::vector<C3DPoint> Cloud(int n) {
  std::vector<C3DPoint> pts;
  for (int i = 0; i < n; ++i) pts.emplace_back(50.0f + float(i % 97), float(i % 31) - 15.0f, float(i % 17) - 8.0f);
  return pts;
}

// One fixed position and set of angles, shared by the projection and visibility benchmarks so that
// their figures rest on the same matrix.
C3DMatrix Camera() {
  C3DMatrix m;
  m.SetCameraTransformation(C3DPoint(-20, 3, 4), 0.3f, -0.1f, 0.05f);
  return m;
}

void BM_ProjectToScreenPoints(benchmark::State& state) {
  std::vector<C3DPoint> in = Cloud(int(state.range(0)));
  // Sized before the loop, so no allocation is timed and Project has room for one result per input
  // point.
  std::vector<CPunto> out(in.size());
  C3DMatrix m = Camera();
  for (auto _ : state) benchmark::DoNotOptimize(m.Project(CPunto(320, 240), in.data(), out.data(), long(in.size())));
  // Counts points and not calls, so the reported rate is points per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ProjectToScreenPoints)->Arg(1024);

void BM_ProjectToDeviceVertices(benchmark::State& state) {
  std::vector<C3DPoint> in = Cloud(int(state.range(0)));
  std::vector<_D3DTLVERTEX> out(in.size());
  C3DMatrix m = Camera();
  C3DBox view(0, 0, 1, 640, 480, 1000);
  for (auto _ : state) {
    m.Project(view, long(in.size()), in.data(), out.data());
    // Nothing reads out afterwards; the barrier makes the compiler treat its contents as used, so
    // the writes stay in the measurement.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ProjectToDeviceVertices)->Arg(1024);

void BM_VisibleBox(benchmark::State& state) {
  C3DBox object(60, -5, -5, 70, 5, 5);
  C3DPoint corners[8];
  // The three low bits of i pick a side on each axis, so 0 to 7 reaches all eight corners; i = 5
  // passes 1, 0 and 4.
  for (int i = 0; i < 8; ++i) corners[i] = object(i & 1, i & 2, i & 4);
  C3DMatrix m = Camera();
  C3DBox view(0, 0, 1, 640, 480, 1000);
  for (auto _ : state) benchmark::DoNotOptimize(m.Visible(view, 8, corners, nullptr));
}
BENCHMARK(BM_VisibleBox);

} // namespace

// Decoding one packed frame of a 5,000-vertex model part through the model's tables.
#include "pxlkit/engine3d/Model.h"

namespace {

void BM_DecodePackedFrame(benchmark::State& state) {
  const int n = int(state.range(0));
  CPxl3DModel model;
  model.items.SetSize(1);
  model.items[0].states.SetSize(1);
  CPxl3DFrame* frame = model.items[0].states[0].frames.AddNew();
  std::vector<C3DPoint> cloud = Cloud(n);
  // Scaling by 0.05 brings the cloud down to model size: x then runs from 2.5 to at most 7.3.
  for (const C3DPoint& p : cloud) frame->vertices.Add(p * 0.05f);
  // Packing has to follow the last added vertex and come before Positions is called, since the
  // loop measures reading the packed form.
  model.CompressNuevo();
  std::vector<C3DPoint> out(static_cast<size_t>(n));
  const CPxl3DFrameSet& set = model.items[0].states[0];
  for (auto _ : state) benchmark::DoNotOptimize(set.Positions(0, out.data()));
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DecodePackedFrame)->Arg(5000);

} // namespace
