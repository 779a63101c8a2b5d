// The normalised low-pass synthesis, from the initial approximation to the last root,
// with messages discarded.
#include <benchmark/benchmark.h>

#include <cmath>

#include "approx/characteristic.h"
#include "approx/synthesis.h"
#include "design/design.h"

namespace {

// As the driver and the completion pipeline leave a record that is not yet designed.
void prepare(design::Design& d, int order, bool elliptic, double amax, double amin)
{
    d = design::Design{};
    d.n = static_cast<int16_t>(order);
    d.nx = static_cast<int16_t>(order % 2);
    d.ny = elliptic ? d.nx : d.n;
    d.epsilon = std::sqrt(std::pow(10.0L, 0.1L * amax) - 1);
    d.alpha = std::sqrt(std::sqrt(std::pow(10.0L, 0.1L * amin) - 1) / d.epsilon);
    approx::FDefault(d.n, d.nx, d.fx);
    approx::FDefault(d.n, d.ny, d.fy);
    approx::AproxInic(d.n, d.nx, d.Xw);
    approx::AproxInic(d.n, d.ny, d.Yw);
    approx::InicW(d.n, d.nx, d.wx);
    approx::InicW(d.n, d.ny, d.wy);
}

void synthesise(benchmark::State& state, bool elliptic)
{
    design::set_message_sink(nullptr);
    design::Design d;
    bool possible = true;
    for (auto _ : state) {
        prepare(d, static_cast<int>(state.range(0)), elliptic, 0.5, 80);
        possible = approx::NormalizedLPApproximation(d);
        benchmark::DoNotOptimize(d.poles);
    }
    // Order 20 elliptic stops at a singular system: the figure is the time to refuse.
    state.SetLabel(possible ? "designed" : "not possible");
}

void Elliptic(benchmark::State& state) { synthesise(state, true); }
void Chebyshev(benchmark::State& state) { synthesise(state, false); }

BENCHMARK(Elliptic)->Arg(5)->Arg(10)->Arg(14)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(Chebyshev)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
