// Designs through the library on 1, 2, 4 and 8 threads at once: each call owns its
// working storage, so the throughput should grow with the threads up to the cores free.
#include <benchmark/benchmark.h>

#include "vorin/vorin.h"

namespace {

vorin::Specification elliptic(int order)
{
    vorin::Specification s;
    s.family = vorin::Family::elliptic;
    s.order = order;
    s.amax = 0.5;
    s.amin = 60;
    s.passband = {1};
    s.stopband = {1.2};
    s.keep_messages = false;
    return s;
}

void BM_LibraryDesign(benchmark::State& state)
{
    const vorin::Specification s = elliptic(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        vorin::Result r = vorin::design(s);
        benchmark::DoNotOptimize(r.poles.data());
        if (!r.completed())
            state.SkipWithError("design not completed");
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_LibraryDesign)->Arg(10)->Threads(1)->Threads(2)->Threads(4)->Threads(8)->UseRealTime();

}  // namespace
