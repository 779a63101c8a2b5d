// The LC ladder of a completed elliptic low-pass design, from its polynomials to the
// element list (zero shifting in 113-bit arithmetic, the type and scale applied).
#include <benchmark/benchmark.h>

#include "circuit/design_ladder.h"
#include "design/design.h"
#include "messages/messages.h"
#include "tests/circuit/circuit_designs.h"

namespace {

void EllipticLadder(benchmark::State& state)
{
    circuit_designs::Designer designer;
    const design::Design& d = designer.make(
        {design::kLowPass, circuit_designs::Family::elliptic, static_cast<int>(state.range(0)), 0.5, 60});
    messages::set_message_sink(nullptr);
    circuit::Ladder ladder;
    bool made = true;
    for (auto _ : state) {
        made = circuit::make_ladder(d, {}, ladder);
        benchmark::DoNotOptimize(ladder.circuit.elements.data());
    }
    state.SetLabel(made ? "ladder" : "no ladder");
}

BENCHMARK(EllipticLadder)->Arg(5)->Arg(11)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace
