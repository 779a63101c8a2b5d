// Complete designs from a fresh record, as "Design" runs them: the initial
// approximation, the optimisation, the synthesis and the transformations.
#include <benchmark/benchmark.h>

#include "approx/panel.h"
#include "design/driver.h"
#include "design/table.h"
#include "messages/messages.h"

namespace {

// Kept at namespace scope because the panel source below is a lambda without captures, which can
// reach only objects of static storage duration.
approx::PanelValues bench_panel;

void run_design(benchmark::State& state, int16_t type, int16_t order, int16_t anadig)
{
    bench_panel = {};
    bench_panel.stype = type;
    bench_panel.spolynomial = 0;
    bench_panel.srational = 1;
    bench_panel.torder = order;
    bench_panel.sanadig = anadig;
    bench_panel.tamax = 0.5;
    bench_panel.tamin = 60;
    approx::set_panel_source([] { return bench_panel; });
    messages::set_message_sink(nullptr);
    for (auto _ : state) {
        design::PrepareDesignTable();
        design::ApplyApprox();
        benchmark::DoNotOptimize(design::table().filter[0].poles);
        if (!design::table().filter[0].designed)
            state.SkipWithError("design not completed");
    }
    approx::set_panel_source(nullptr);
}

void EllipticLowPass5Continuous(benchmark::State& state) { run_design(state, 1, 5, 1); }
void EllipticLowPass10Continuous(benchmark::State& state) { run_design(state, 1, 10, 1); }
void EllipticBandPass10Bilinear(benchmark::State& state) { run_design(state, 3, 10, 2); }
// Type 4 is band-reject, order 8, and anadig 3 the LDI map.
void EllipticBandReject8LDI(benchmark::State& state) { run_design(state, 4, 8, 3); }

BENCHMARK(EllipticLowPass5Continuous)->Unit(benchmark::kMillisecond);
BENCHMARK(EllipticLowPass10Continuous)->Unit(benchmark::kMillisecond);
BENCHMARK(EllipticBandPass10Bilinear)->Unit(benchmark::kMillisecond);
BENCHMARK(EllipticBandReject8LDI)->Unit(benchmark::kMillisecond);

}  // namespace
