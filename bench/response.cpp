// A full evaluation pass of five order-10 designs on 400 points, and a repaint of the
// frequency response window from the cached curves.
#include <benchmark/benchmark.h>

#include <cmath>

#include "design/table.h"
#include "numeric/pi.h"
#include "platform/graphics.h"
#include "plots/evaluate.h"
#include "plots/frequency_window.h"
#include "plots/parameters.h"
#include "plots/windows.h"
#include "xview/xview.h"

namespace {

constexpr int kOrder = 10;

// Poles on a half circle and zeros in pairs on the imaginary axis (or the unit circle),
// as an elliptic design of order 10 has them.
void prepare_designs()
{
    design::PrepareDesignTable();
    const long double pi = numeric::kPi;
    for (int k = 0; k < design::kTableSize; ++k) {
        design::Design& d = design::table().filter[k];
        bool digital = k >= 3;
        d.anadig = digital ? 2 : 1;
        d.normalization = 1 + k;
        numeric::Polynomial& e = digital ? d.Ez : d.Es;
        numeric::Polynomial& p = digital ? d.Pz : d.Ps;
        e.degree = p.degree = kOrder;
        for (int i = 1; i <= kOrder; ++i) {
            long double angle = pi / 2 + pi * (2 * i - 1) / (2 * kOrder);
            long double zero = 1.2L + (i + 1) / 2 * 0.3L;
            if (digital) {
                d.poles.re[i] = 0.9L * std::cos(angle / 2);
                d.poles.im[i] = 0.9L * std::sin(angle / 2);
                d.tzeros.re[i] = std::cos(zero);
                d.tzeros.im[i] = (i % 2 ? 1 : -1) * std::sin(zero);
            } else {
                d.poles.re[i] = std::cos(angle);
                d.poles.im[i] = std::sin(angle);
                d.tzeros.re[i] = 0;
                d.tzeros.im[i] = (i % 2 ? 1 : -1) * zero;
            }
        }
        d.designed = 1;
    }
}

plots::FrequencyParameters full_grid()
{
    plots::FrequencyParameters s;
    // 399 segments have 400 end points, so the last gain is at index 399, the one the evaluation
    // benchmark reads.
    s.tsegmf = 399;
    s.splot = 15;
    return s;
}

void BM_EvaluationPass(benchmark::State& state)
{
    prepare_designs();
    plots::FrequencyParameters s = full_grid();
    plots::PrepareGrid(s, 50, 624);
    for (auto _ : state) {
        design::table().frequency_valid = 0;
        plots::EvaluationPass(s);
        benchmark::DoNotOptimize(design::table().filter[4].gain[399]);
    }
}
BENCHMARK(BM_EvaluationPass)->Unit(benchmark::kMicrosecond);

void BM_RepaintFromCache(benchmark::State& state)
{
    int driver = 0, mode = 0;
    platform::initgraph(&driver, &mode, "");
    platform::setviewport(6, 23, 633, 473, 1);
    xview::xv_object canvas{};
    canvas.width = 629;
    canvas.height = 452;
    plots::set_plot_windows({nullptr, &canvas, nullptr, nullptr});
    prepare_designs();
    plots::store_frequency_parameters(full_grid());
    // One untimed repaint first, so that the work of filling the cache stays out of the loop.
    plots::NotifyFrequency(nullptr);
    for (auto _ : state) {
        plots::NotifyFrequency(nullptr);
        benchmark::DoNotOptimize(platform::getpixel(300, 200));
    }
    // canvas is a local and its address was handed to the window table; clearing the table keeps
    // that pointer from outliving it.
    plots::set_plot_windows({});
}
BENCHMARK(BM_RepaintFromCache)->Unit(benchmark::kMicrosecond);

}  // namespace
