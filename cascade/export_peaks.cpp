/*
 * Finds the highest magnitude reached at every section's output by scanning one grid for all
 * sections and then refining each maximum separately. The grid merges uniform, logarithmic and
 * pole frequencies and is sorted, so the index of a section's highest sample gives the two
 * neighbours that bracket its peak. Grid values stay in the design's own variable and are
 * multiplied by Evaluator's scale just before section_magnitudes is called.
 */
#include "cascade/export_peaks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace cascade {

using design::Design;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr int kPointsPerDecade = 400;
constexpr int kUniformPoints = 4000;
// Narrow resonances sit near their pole's frequency, which the grid always holds; 60
// golden-section steps shrink the bracket around a maximum by 1e-12.
constexpr int kRefinements = 60;

std::vector<long double> log_points(long double low, long double high)
{
    std::vector<long double> points;
    // At least one step is taken, so the division by n is valid even when low equals high. From 1
    // to 100 the ratio spans two decades, which gives 800 steps and 801 points.
    const int n = std::max(1, static_cast<int>(std::ceil(std::log10(high / low) * kPointsPerDecade)));
    for (int i = 0; i <= n; ++i)
        points.push_back(low * std::pow(high / low, static_cast<long double>(i) / n));
    return points;
}

// In the design's own variable: the angle on the unit circle, or the normalised frequency.
std::vector<long double> dense_grid(const Design& d)
{
    std::vector<long double> grid;
    if (d.anadig > design::kContinuous) {
        for (int i = 0; i <= kUniformPoints; ++i)
            grid.push_back(kPi * i / kUniformPoints);
        for (long double v : log_points(kPi * 1e-6L, kPi))
            grid.push_back(v);
        for (int i = 1; i <= d.npoles; ++i)
            grid.push_back(std::fabs(std::atan2(d.poles.im[i], d.poles.re[i])));
    } else {
        // These starting values let the first root away from the origin set both limits. Roots at
        // 0 are skipped because a logarithmic range cannot begin there.
        long double low = HUGE_VALL, high = 0;
        auto widen = [&](const numeric::RootList& roots, int n) {
            for (int i = 1; i <= n; ++i) {
                const long double r = std::hypot(roots.re[i], roots.im[i]);
                if (r > 0) {
                    low = std::min(low, r);
                    high = std::max(high, r);
                }
            }
        };
        widen(d.poles, d.npoles);
        widen(d.tzeros, d.nzeros);
        // With no root away from the origin, the range becomes 1e-4 to 1e4.
        if (high == 0)
            low = high = 1;
        // Zero frequency is added by hand, since log_points can only approach it.
        grid.push_back(0);
        for (long double v : log_points(low * 1e-4L, high * 1e4L))
            grid.push_back(v);
        for (int i = 1; i <= d.npoles; ++i)
            grid.push_back(std::fabs(d.poles.im[i]));
    }
    std::sort(grid.begin(), grid.end());
    // Conjugate poles give the same frequency twice. Dropping equal values keeps neighbours
    // distinct, so the bracket around a maximum has some width.
    grid.erase(std::unique(grid.begin(), grid.end()), grid.end());
    return grid;
}

struct Evaluator {
    const Design& d;
    plots::FrequencyParameters radians;   // rad/s, the unit section_magnitudes is given
    long double operator()(long double v, int k) const
    {
        SectionMagnitudes m;
        section_magnitudes(d, v * scale(), radians, m);
        return m[k];
    }
    long double scale() const { return d.anadig > design::kContinuous ? d.sampling : d.normalization; }
};

long double refine(const Evaluator& at, int k, long double low, long double high, long double best)
{
    // The ratio is about 0.618, so a bracket from 0 to 1 is probed near 0.382 and 0.618. The part
    // beyond the lower probe is dropped at each step.
    const long double ratio = (std::sqrt(5.0L) - 1) / 2;
    for (int i = 0; i < kRefinements; ++i) {
        const long double c = high - (high - low) * ratio, e = low + (high - low) * ratio;
        if (at(c, k) > at(e, k))
            high = e;
        else
            low = c;
    }
    // The grid's own sample is kept when the midpoint is lower, so refining never reduces a peak.
    return std::max(best, at((low + high) / 2, k));
}

}  // namespace

void dense_peaks(const Design& d, SectionMagnitudes& peak)
{
    const std::vector<long double> grid = dense_grid(d);
    Evaluator at{d, {}};
    at.radians.sHertz = 2;
    // Sections are numbered from 1, so element 0 is unused.
    std::vector<int> where(d.nbiquads + 1, 0);
    for (int k = 1; k <= d.nbiquads; ++k)
        peak[k] = 0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        SectionMagnitudes m;
        section_magnitudes(d, grid[i] * at.scale(), at.radians, m);
        for (int k = 1; k <= d.nbiquads; ++k) {
            // An unbounded or undefined output (a pole on the frequency axis) stays the
            // peak: nothing can scale it.
            if (std::isnan(m[k]) || m[k] > peak[k]) {
                peak[k] = m[k];
                where[k] = static_cast<int>(i);
            }
        }
    }
    for (int k = 1; k <= d.nbiquads; ++k) {
        if (!std::isfinite(peak[k]))
            continue;
        const std::size_t i = static_cast<std::size_t>(where[k]);
        // At an end of the grid the bracket is one-sided: a peak at index 0 is searched between
        // grid[0] and grid[1].
        const long double low = grid[i > 0 ? i - 1 : 0], high = grid[std::min(i + 1, grid.size() - 1)];
        peak[k] = refine(at, k, low, high, peak[k]);
    }
}

}  // namespace cascade
