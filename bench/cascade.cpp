// "Design biquads" and the automatic pairing on the largest cascade: a digital design of
// 40 poles and 40 zeros in 20 sections, equalised over 400 grid points.
#include <benchmark/benchmark.h>

#include <cmath>

#include "cascade/auto_pairing.h"
#include "cascade/design_biquads.h"
#include "design/table.h"
#include "plots/evaluate.h"
#include "plots/parameters.h"

namespace {

constexpr int kPoles = 40;

// Poles inside the unit circle and zeros on it, conjugates numbered as the sorted lists
// number them: root i above the axis, root 41 - i its conjugate.
design::Design& largest_design()
{
    design::PrepareDesignTable();
    design::table().inuse = 0;
    design::Design& d = design::table().filter[0];
    d.designed = 1;
    d.anadig = 2;
    d.sampling = 10;
    d.Ez.degree = d.Pz.degree = kPoles;
    d.Ez.cte = d.Pz.cte = 1;
    for (int i = 1; i <= kPoles / 2; ++i) {
        const long double angle = 0.02L + 0.01L * i, zero = 0.3L + 0.05L * i;
        d.poles.re[i] = d.poles.re[kPoles + 1 - i] = 0.97L * std::cos(angle);
        d.poles.im[i] = 0.97L * std::sin(angle);
        d.poles.im[kPoles + 1 - i] = -d.poles.im[i];
        d.tzeros.re[i] = d.tzeros.re[kPoles + 1 - i] = std::cos(zero);
        d.tzeros.im[i] = std::sin(zero);
        d.tzeros.im[kPoles + 1 - i] = -d.tzeros.im[i];
    }
    d.npoles = d.nzeros = kPoles;
    d.nbiquads = kPoles / 2;
    plots::FrequencyParameters s;
    s.tsegmf = 399;
    plots::store_frequency_parameters(s);
    plots::PrepareGrid(s, 50, 600);
    return d;
}

void BM_DesignBiquads(benchmark::State& state)
{
    design::Design& d = largest_design();
    cascade::pair_automatically(d);
    for (auto _ : state) {
        cascade::DesignBiquads(nullptr);
        benchmark::DoNotOptimize(d.biquad[20].b0);
    }
}
BENCHMARK(BM_DesignBiquads);

void BM_AutomaticPairing(benchmark::State& state)
{
    design::Design& d = largest_design();
    for (auto _ : state) {
        cascade::pair_automatically(d);
        benchmark::DoNotOptimize(d.biquad[20].zero[0]);
    }
}
BENCHMARK(BM_AutomaticPairing);

}  // namespace
