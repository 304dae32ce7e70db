/*
 * Times three small jobs of the core list and string classes: growing an integer list by single
 * adds, writing a number into a fixed string, and joining three strings into a larger one.
 */
#include <benchmark/benchmark.h>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Str.h"

// Every Add reallocates (no capacity reserve): the cost of building a list
// one element at a time.
static void BM_ListaAddInts(benchmark::State& state)
{
    for (auto _ : state) {
        CLista<int> l;
        for (int i = 0; i < state.range(0); ++i)
            l.Add(i);
        benchmark::DoNotOptimize(l.items);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListaAddInts)->Arg(16)->Arg(1000);

static void BM_FormatNumber(benchmark::State& state)
{
    CStr<32> s;
    long v = -1234567;
    for (auto _ : state) {
        // The value goes up by one each pass, from -1234567 to -1234566 and on, so no two
        // neighbouring calls format the same number.
        s.FormatNumber(v++);
        benchmark::DoNotOptimize(s());
    }
}
BENCHMARK(BM_FormatNumber);

static void BM_StrConcat(benchmark::State& state)
{
    CStr<32> a("Real Madrid");
    for (auto _ : state) {
        CStr<256> r = a + " - " + "Barcelona";
        benchmark::DoNotOptimize(r());
    }
}
BENCHMARK(BM_StrConcat);
