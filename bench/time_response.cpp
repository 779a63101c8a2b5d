// The time responses on the largest designs: 40 poles of a narrow band-pass, continuous
// and digital, as the time response window's first view and the tables of vorin design
// take them.
#include <benchmark/benchmark.h>

#include <cmath>

#include "design/table.h"
#include "plots/time_series.h"
#include "plots/time_span.h"

namespace {

constexpr int kPoles = 40;

// Conjugates numbered as the sorted lists number them: root i above the axis, root
// 41 - i its conjugate; the zeros of a band-pass at the origin and on the axis.
design::Design& band_pass(bool digital)
{
    design::PrepareDesignTable();
    design::Design& d = design::table().filter[0];
    d.designed = 1;
    d.anadig = digital ? design::kBilinear : design::kContinuous;
    d.normalization = 1;
    d.sampling = 10;
    numeric::Polynomial& E = digital ? d.Ez : d.Es;
    numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    E.degree = kPoles;
    P.degree = kPoles / 2;
    E.cte = 1;
    P.cte = 1e-3L;
    for (int i = 1; i <= kPoles / 2; ++i) {
        const long double re = -0.002L * i, im = 0.9L + 0.01L * i;
        d.poles.re[i] = d.poles.re[kPoles + 1 - i] = digital ? std::exp(re / 10) * std::cos(im / 10) : re;
        d.poles.im[i] = digital ? std::exp(re / 10) * std::sin(im / 10) : im;
        d.poles.im[kPoles + 1 - i] = -d.poles.im[i];
    }
    for (int i = 1; i <= kPoles / 2; ++i)
        d.tzeros.re[i] = digital ? 1 : 0;
    d.npoles = E.degree;
    d.nzeros = P.degree;
    d.nbiquads = kPoles / 2;
    return d;
}

void BM_WindowSpan(benchmark::State& state)
{
    plots::PartialFractions f;
    plots::partial_fractions(band_pass(false), f);
    for (auto _ : state)
        benchmark::DoNotOptimize(plots::settling_time(f, plots::TimeKind::impulse, plots::kSettledInView));
}
BENCHMARK(BM_WindowSpan)->Unit(benchmark::kMillisecond);

void BM_ContinuousTable(benchmark::State& state)
{
    const design::Design& d = band_pass(false);
    plots::TimeSeries s;
    for (auto _ : state) {
        plots::time_series(d, plots::TimeKind::step, {0, static_cast<int>(state.range(0))}, s);
        benchmark::DoNotOptimize(s.value.back());
    }
}
BENCHMARK(BM_ContinuousTable)->Arg(1000)->Arg(plots::kMostTimePoints)->Unit(benchmark::kMillisecond);

void BM_DigitalTable(benchmark::State& state)
{
    const design::Design& d = band_pass(true);
    plots::TimeSeries s;
    for (auto _ : state) {
        plots::time_series(d, plots::TimeKind::impulse, {0, static_cast<int>(state.range(0))}, s);
        benchmark::DoNotOptimize(s.value.back());
    }
}
BENCHMARK(BM_DigitalTable)->Arg(plots::kDefaultSamples)->Arg(plots::kMostTimePoints)->Unit(benchmark::kMillisecond);

}  // namespace
