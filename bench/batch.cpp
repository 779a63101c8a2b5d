// Whole `vorin design` runs in one process, as the command runs them: the panels set,
// "Design" pressed, the response drawn on the headless screen, the messages formatted.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "shell/batch_options.h"
#include "shell/batch_run.h"
#include "shell/startup.h"

namespace {

// The designs the completion figures are taken for, with their Amax and Amin.
const char* const kCommon[] = {"--approx", "elliptic", "--amax", "0.5", "--amin", "60"};

void run_design(benchmark::State& state, std::vector<const char*> args)
{
    static const bool started = (shell::start_up(false), true);
    benchmark::DoNotOptimize(started);
    args.insert(args.begin(), std::begin(kCommon), std::end(kCommon));
    args.insert(args.begin(), "design");
    shell::BatchOptions options;
    std::string error;
    if (!shell::parse_batch_options(static_cast<int>(args.size()), args.data(), options, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::size_t printed = 0;
    for (auto _ : state) {
        // 3 is a completed design that misses its mask: these orders are scipy's, not the
        // least that meets the default borders.
        const int status = shell::run_batch(options, [&](std::string_view text) { printed += text.size(); });
        if (status != 0 && status != 3) {
            state.SkipWithError("design not completed");
            break;
        }
    }
    benchmark::DoNotOptimize(printed);
}

void EllipticLowPass5Continuous(benchmark::State& state) { run_design(state, {"--order", "5"}); }
void EllipticLowPass10Continuous(benchmark::State& state) { run_design(state, {"--order", "10"}); }
void EllipticBandPass10Bilinear(benchmark::State& state)
{
    run_design(state, {"--type", "bandpass", "--order", "10", "--time", "bilinear"});
}
void EllipticBandReject8LDI(benchmark::State& state)
{
    run_design(state, {"--type", "bandreject", "--order", "8", "--time", "ldi"});
}

BENCHMARK(EllipticLowPass5Continuous)->Unit(benchmark::kMicrosecond);
BENCHMARK(EllipticLowPass10Continuous)->Unit(benchmark::kMicrosecond);
BENCHMARK(EllipticBandPass10Bilinear)->Unit(benchmark::kMicrosecond);
BENCHMARK(EllipticBandReject8LDI)->Unit(benchmark::kMicrosecond);

}  // namespace
