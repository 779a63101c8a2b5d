// The normalised low-pass synthesis, from the initial approximation to the last root,
// with messages discarded.
#include <benchmark/benchmark.h>

#include "approx/synthesis.h"
#include "design/design.h"
#include "messages/messages.h"
#include "tests/support/prototype_setup.h"

namespace {

void synthesise(benchmark::State& state, bool elliptic)
{
    messages::set_message_sink(nullptr);
    design::Design d;
    bool possible = true;
    for (auto _ : state) {
        // The design is set up afresh in each iteration because the synthesis writes its results
        // into d; the setup is therefore part of the measured time.
        prototype_setup::prepare(d, elliptic ? prototype_setup::Family::elliptic : prototype_setup::Family::chebyshev,
                                 static_cast<int>(state.range(0)), 0.5, 80);
        possible = approx::NormalizedLPApproximation(d);
        benchmark::DoNotOptimize(d.poles);
    }
    // The label reports the last iteration, so an order for which the synthesis gives up shows as
    // such beside a time that covers only the attempt.
    state.SetLabel(possible ? "designed" : "not possible");
}

void Elliptic(benchmark::State& state) { synthesise(state, true); }
void Chebyshev(benchmark::State& state) { synthesise(state, false); }

BENCHMARK(Elliptic)->Arg(5)->Arg(10)->Arg(14)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(Chebyshev)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
