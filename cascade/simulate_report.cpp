#include "cascade/simulate_report.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "approx/mask.h"
#include "approx/accuracy.h"
#include "cascade/scaling.h"
#include "cascade/simulate_measure.h"
#include "messages/messages.h"
#include "messages/refusals.h"

namespace cascade {

using messages::XPRINTF;
using messages::XSHORTFALL;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr int kPassPoints = 16, kStopPoints = 24;
constexpr int kDenseGrid = 8192;

std::complex<long double> section_response(const ExportSection& s, long double theta)
{
    const std::complex<long double> q = std::polar(1.0L, -theta);
    return (s.b[0] + q * (s.b[1] + q * s.b[2])) / (s.a[0] + q * (s.a[1] + q * s.a[2]));
}

long double magnitude(const ExportedCascade& c, long double theta)
{
    std::complex<long double> h = c.gain;
    for (const ExportSection& s : c.sections)
        h *= section_response(s, theta);
    return std::abs(h);
}

// The largest gain from the input to any section's output, the output gain apart.
long double largest_internal_peak(const ExportedCascade& c)
{
    long double peak = 0;
    for (int i = 0; i <= kDenseGrid; ++i) {
        const long double theta = kPi * i / kDenseGrid;
        std::complex<long double> h = 1;
        for (const ExportSection& s : c.sections) {
            h *= section_response(s, theta);
            peak = std::max(peak, std::abs(h));
        }
    }
    return peak;
}

struct Band {
    bool pass;
    long double low, high;   // radians a sample
};

std::vector<Band> bands(const design::Design& d, const approx::PanelValues& v)
{
    const long double unit = v.sHertz != 2 ? 2 * kPi : 1;
    auto a = [&](double f) { return std::min<long double>(kPi, unit * f / d.sampling); };
    switch (v.stype) {
    case design::kLowPass: return {{true, 0, a(v.tlpf1)}, {false, a(v.tlpf2), kPi}};
    case design::kHighPass: return {{false, 0, a(v.thpf1)}, {true, a(v.thpf2), kPi}};
    case design::kBandPass:
        return {{false, 0, a(v.tbpf1)}, {true, a(v.tbpf2), a(v.tbpf3)}, {false, a(v.tbpf4), kPi}};
    default: return {{true, 0, a(v.tbrf1)}, {false, a(v.tbrf2), a(v.tbrf3)}, {true, a(v.tbrf4), kPi}};
    }
}

struct Point {
    bool pass;
    long double theta, design_db, simulated_db;
};

long double decibels(long double gain) { return -20 * std::log10(std::max(gain, 1e-20L)); }

std::vector<Point> points(const design::Design& d, const approx::PanelValues& v, const ExportedCascade& exact)
{
    std::vector<Point> out;
    for (const Band& b : bands(d, v)) {
        if (!(b.high > b.low))
            continue;
        const int n = b.pass ? kPassPoints : kStopPoints;
        for (int i = 0; i <= n; ++i) {
            const long double theta = b.low + (b.high - b.low) * i / n;
            out.push_back({b.pass, theta, decibels(magnitude(exact, theta)), 0});
        }
    }
    return out;
}

std::string dbfs(long double level)
{
    if (!(level > 0))
        return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%.1Lf dBFS", 20 * std::log10(level));
    return text;
}

void print_limit_cycle(const LimitCycle& l)
{
    if (l.persisting == 0)
        XPRINTF("Zero-input limit cycle: none, the output decays (%d runs)\n", l.runs);
    else
        XPRINTF("Zero-input limit cycle: peak %s, it does not decay (%d of %d runs)\n", dbfs(l.peak).c_str(),
                l.persisting, l.runs);
}

// A point where the design keeps its mask and the simulation does not names the band.
bool mask_kept(const design::Design& d, const approx::PanelValues& v, const std::string& name,
               const std::vector<Point>& grid)
{
    const approx::MaskReport mask = approx::MeasureMask(d, v);
    if (!mask.met())
        return true;
    const long double most = mask.passband_max + approx::kAcceptedDeviationDb;
    const long double least = mask.stopband_min - approx::kAcceptedDeviationDb;
    long double pass = -INFINITY, stop = INFINITY;
    for (const Point& p : grid) {
        if (p.pass && p.design_db <= most && p.simulated_db > most)
            pass = std::max(pass, p.simulated_db);
        if (!p.pass && p.design_db >= least && p.simulated_db < least)
            stop = std::min(stop, p.simulated_db);
    }
    if (std::isinf(pass) && std::isinf(stop))
        return true;
    std::string where;
    char text[96];
    if (!std::isinf(pass)) {
        std::snprintf(text, sizeof text, "passband %.4Lg dB (max %Lg)", pass, mask.passband_max);
        where = text;
    }
    if (!std::isinf(stop)) {
        std::snprintf(text, sizeof text, "stopband %.4Lg dB (min %Lg)", stop, mask.stopband_min);
        where += (where.empty() ? "" : ", ") + std::string(text);
    }
    XSHORTFALL("The %s%s: %s\n", name.c_str(), kSimulationMissWording, where.c_str());
    return false;
}

}  // namespace

std::vector<long double> simulated_gains(const TargetCascade& t, const std::vector<long double>& angles)
{
    const double amplitude = 0.5 / std::max(1.0L, largest_internal_peak(t.stored));
    const Schedule schedule = measurement_schedule(t, angles.size());
    std::vector<long double> gains;
    for (long double theta : angles)
        gains.push_back(measured_gain(t, std::clamp(theta, 0.0L, kPi), amplitude, schedule));
    return gains;
}

// Rounded coefficients can move a pole onto or past the unit circle: there is then no
// response to measure, only the instability to report.
bool report_unstable(const design::Design& d, const approx::PanelValues& v, const TargetCascade& t)
{
    const long double radius = largest_pole_radius(t);
    XPRINTF("Fixed point: %s (%s)\n", t.target.name.c_str(), target_description(t.target, t.post_shift).c_str());
    char text[128];
    std::snprintf(text, sizeof text, "its stored coefficients put a pole at radius %.9Lg: the filter is unstable",
                  radius);
    if (!approx::MeasureMask(d, v).met()) {
        XPRINTF("The %s filter is not stable: %s\n", t.target.name.c_str(), text);
        return true;
    }
    XSHORTFALL("The %s%s: %s\n", t.target.name.c_str(), kSimulationMissWording, text);
    return false;
}

bool report_simulation(const design::Design& d, const approx::PanelValues& v, const ExportedCascade& exact,
                       const TargetCascade& t)
{
    if (!(largest_pole_radius(t) < 1))
        return report_unstable(d, v, t);
    const double amplitude = 0.5 / std::max(1.0L, largest_internal_peak(t.stored));
    std::vector<Point> grid = points(d, v, exact);
    const Schedule schedule = measurement_schedule(t, grid.size());
    const long settle = schedule.settle;
    long double deviation = 0, pass_sim = -INFINITY, stop_sim = INFINITY, stop_design = INFINITY;
    for (Point& p : grid) {
        p.simulated_db = decibels(measured_gain(t, p.theta, amplitude, schedule));
        if (p.pass) {
            deviation = std::max(deviation, std::fabs(p.simulated_db - p.design_db));
            pass_sim = std::max(pass_sim, p.simulated_db);
        } else {
            stop_sim = std::min(stop_sim, p.simulated_db);
            stop_design = std::min(stop_design, p.design_db);
        }
    }
    XPRINTF("Fixed point: %s (%s)\n", t.target.name.c_str(), target_description(t.target, t.post_shift).c_str());
    if (settle < schedule.needed)
        XPRINTF("Measured after %ld samples, fewer than the %ld the slowest pole needs to settle: the figures are "
                "approximate\n",
                settle, schedule.needed);
    XPRINTF("Passband: the measured gain is within %.4Lf dB of the design (stepped sines at %.1f dBFS)\n", deviation,
            20 * std::log10(amplitude));
    if (std::isfinite(stop_sim))
        XPRINTF("Stopband: %.2Lf dB reached (the design %.2Lf dB)\n", stop_sim, stop_design);
    const RoundOff r = measure_round_off(t, amplitude, settle);
    XPRINTF("Noise floor: %s\n", dbfs(r.noise_rms).c_str());
    XPRINTF("DC offset: %s\n", dbfs(std::fabs(r.dc_offset)).c_str());
    print_limit_cycle(measure_limit_cycle(t, amplitude, settle));
    long double l1 = 0;
    for (const SectionNorms& n : section_norms(t.stored))
        l1 = std::max(l1, n.l1);
    // A headroom that rounds to zero is written without the sign a tiny negative one keeps.
    const long double headroom = -20 * std::log10(l1);
    XPRINTF("Worst-case input gain (L1): %.4Lg, overflow headroom %.2Lf dB\n", l1,
            std::fabs(headroom) < 0.005L ? 0.0L : headroom);
    return mask_kept(d, v, t.target.name, grid);
}

}  // namespace cascade
