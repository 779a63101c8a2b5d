// Complete designs as the Design button makes them: the initial approximation, the
// optimisation, the synthesis, the transformations, the accuracy check and the cascade
// preparation, with messages discarded and no plot. Each run starts from a record that
// is not yet designed. tools/compare_scipy.py puts these beside scipy's times.
#include <benchmark/benchmark.h>

#include "approx/panel.h"
#include "cascade/export.h"
#include "design/driver.h"
#include "design/table.h"
#include "messages/messages.h"

namespace {

approx::PanelValues bench_panel;

// Amax 0.5 dB, Amin 60 dB; the low-pass edge at 1 rad/s, the band-pass passband
// 0.8-1.25 rad/s and stopband 0.5-2 rad/s, sampled at 10 Hz.
void run_design(benchmark::State& state, int16_t polynomial, int16_t rational, int16_t type, int16_t anadig,
                bool sections = false)
{
    bench_panel = {};
    bench_panel.stype = type;
    bench_panel.spolynomial = polynomial;
    bench_panel.srational = rational;
    bench_panel.torder = static_cast<int16_t>(state.range(0));
    bench_panel.sanadig = anadig;
    bench_panel.tamax = 0.5;
    bench_panel.tamin = 60;
    approx::set_panel_source([] { return bench_panel; });
    messages::set_message_sink(nullptr);
    design::PrepareDesignTable();
    bool exported = true;
    for (auto _ : state) {
        design::table().filter[0].designed = 0;
        design::ApplyApprox();
        benchmark::DoNotOptimize(design::table().filter[0].poles);
        if (sections) {
            cascade::ExportedCascade cascade;
            exported = cascade::export_cascade(design::table().filter[0], cascade);
            benchmark::DoNotOptimize(cascade.sections.data());
        }
    }
    if (!design::table().filter[0].designed)
        state.SkipWithError("design not completed");
    else if (!exported)
        state.SkipWithError("sections not made");
    approx::set_panel_source(nullptr);
}

void elliptic_lowpass_continuous(benchmark::State& state) { run_design(state, 0, 1, 1, 1); }
void chebyshev_lowpass_continuous(benchmark::State& state) { run_design(state, 2, 0, 1, 1); }
void butterworth_lowpass_continuous(benchmark::State& state) { run_design(state, 1, 0, 1, 1); }
void elliptic_bandpass_bilinear(benchmark::State& state) { run_design(state, 0, 1, 3, 2); }
// With the second-order sections `--sos` writes (paired, each scaled to peak at 0 dB).
void elliptic_bandpass_bilinear_sections(benchmark::State& state) { run_design(state, 0, 1, 3, 2, true); }

BENCHMARK(elliptic_lowpass_continuous)
    ->Arg(3)->Arg(5)->Arg(8)->Arg(10)->Arg(12)->Arg(16)->Arg(20)->Arg(30)->Arg(40)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(chebyshev_lowpass_continuous)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(butterworth_lowpass_continuous)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(elliptic_bandpass_bilinear)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(elliptic_bandpass_bilinear_sections)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
