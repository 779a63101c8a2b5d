// The bit-true simulation of one second at 48 kHz through an order-20 cascade (ten
// sections), in each target's arithmetic: the aim is under 5 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "cascade/simulate_run.h"
#include "cascade/simulate_target.h"

namespace {

constexpr int kSections = 10;
constexpr std::size_t kSamples = 48000;

// Poles at radius 0.98 spread over the band, zeros on the unit circle beyond them, each
// section's gain small enough that nothing saturates.
cascade::ExportedCascade order_20()
{
    cascade::ExportedCascade c;
    for (int k = 0; k < kSections; ++k) {
        const long double pole = 0.05L + 0.02L * k, zero = 0.6L + 0.2L * k, r = 0.98L;
        cascade::ExportSection s;
        s.b[0] = 0.05L;
        s.b[1] = -0.1L * std::cos(zero);
        s.b[2] = 0.05L;
        s.a[1] = -2 * r * std::cos(pole);
        s.a[2] = r * r;
        c.sections.push_back(s);
    }
    return c;
}

cascade::TargetCascade target(const char* name)
{
    cascade::Target t;
    cascade::parse_target(name, t);
    cascade::TargetCascade out;
    bool saturated = false;
    cascade::make_target_cascade(order_20(), t, out, saturated);
    return out;
}

std::vector<double> noise()
{
    std::vector<double> x(kSamples);
    unsigned state = 1;
    for (double& v : x) {
        state = state * 1103515245u + 12345u;
        v = 0.25 * (static_cast<double>(state >> 8) / (1u << 24) - 0.5);
    }
    return x;
}

void simulate(benchmark::State& state, const char* name)
{
    const cascade::TargetCascade c = target(name);
    const std::vector<double> x = noise();
    std::vector<std::int64_t> fixed;
    for (double v : x)
        fixed.push_back(static_cast<std::int64_t>(std::ldexp(v, c.fraction_bits)));
    const std::vector<float> floats(x.begin(), x.end());
    const bool floating = c.fraction_bits == 0;
    for (auto _ : state) {
        if (floating)
            benchmark::DoNotOptimize(cascade::run_float(c, floats).back());
        else
            benchmark::DoNotOptimize(cascade::run_fixed(c, fixed).back());
    }
}

BENCHMARK_CAPTURE(simulate, cmsis_q15, "cmsis-q15")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(simulate, cmsis_q15_fast, "cmsis-q15-fast")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(simulate, cmsis_q31, "cmsis-q31")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(simulate, cmsis_df1_f32, "cmsis-df1-f32")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(simulate, cmsis_df2t_f32, "cmsis-df2t-f32")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(simulate, multipliers_q4_27, "multipliers-q4.27")->Unit(benchmark::kMillisecond);

}  // namespace
