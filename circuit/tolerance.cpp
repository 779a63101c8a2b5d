#include "circuit/tolerance.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "circuit/design_response.h"
#include "circuit/nodal_analysis.h"

namespace circuit {

namespace {

long double gain_db(Complex v) { return 10 * std::log10(std::norm(v)); }

bool varied(const Element& e) { return e.part != Part::amplifier && e.name != "Rs" && e.name != "Rl"; }

std::vector<long double> gains(const Circuit& c, const Grid& g)
{
    std::vector<long double> out;
    for (long double w : g.w)
        out.push_back(gain_db(output_voltage(c, w)));
    return out;
}

Spread spread_of(std::vector<long double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    auto at = [&](long double p) { return v[static_cast<std::size_t>(std::lround(p * (v.size() - 1)))]; };
    return {at(0.5L), at(0.05L), at(0.95L)};
}

// A uniform draw in [-1, 1) from the generator's bits alone, the same on every machine.
long double symmetric_uniform(std::mt19937_64& random)
{
    return std::ldexp(static_cast<long double>(random() >> 11), -52) - 1;
}

}  // namespace

Grid judged_grid(const design::Design& d, long double wmin, long double wmax, int segments, bool logarithmic)
{
    Grid g;
    for (int i = 0; i <= segments; ++i) {
        const long double f = static_cast<long double>(i) / segments;
        const long double w = logarithmic ? wmin * std::pow(wmax / wmin, f) : wmin + (wmax - wmin) * f;
        if (!(w > 0))
            continue;
        const long double attenuation = -gain_db(design_response(d, w));
        g.w.push_back(w);
        g.passband.push_back(attenuation <= d.Amax + 1e-9L);
        g.stopband.push_back(attenuation >= d.Amin);
    }
    return g;
}

Deviation deviation_of(const design::Design& d, const Circuit& c, const Grid& g)
{
    Deviation dev;
    for (std::size_t i = 0; i < g.w.size(); ++i) {
        const long double got = gain_db(output_voltage(c, g.w[i]));
        if (g.passband[i]) {
            dev.passband = std::max(dev.passband, std::fabs(got - gain_db(design_response(d, g.w[i]))));
            dev.excess = std::max(dev.excess, -got - static_cast<long double>(d.Amax));
        }
        if (g.stopband[i])
            dev.shortfall = std::max(dev.shortfall, got + static_cast<long double>(d.Amin));
    }
    return dev;
}

MonteCarlo monte_carlo(const Circuit& c, const Grid& g, long double t, int n)
{
    std::mt19937_64 random(1);
    std::vector<long double> ripples, attenuations;
    for (int k = 0; k < n; ++k) {
        Circuit drawn = c;
        for (Element& e : drawn.elements)
            if (varied(e))
                e.value *= 1 + t * symmetric_uniform(random);
        const std::vector<long double> gain = gains(drawn, g);
        long double top = -HUGE_VALL, bottom = HUGE_VALL, stop = -HUGE_VALL;
        for (std::size_t i = 0; i < gain.size(); ++i) {
            if (g.passband[i])
                top = std::max(top, gain[i]), bottom = std::min(bottom, gain[i]);
            if (g.stopband[i])
                stop = std::max(stop, gain[i]);
        }
        if (top >= bottom)
            ripples.push_back(top - bottom);
        if (stop > -HUGE_VALL)
            attenuations.push_back(-stop);
    }
    return {spread_of(ripples), spread_of(attenuations)};
}

std::vector<Sensitivity> most_sensitive(const Circuit& c, const Grid& g, std::size_t count)
{
    const std::vector<long double> base = gains(c, g);
    std::vector<Sensitivity> out;
    constexpr long double kStep = 1e-6L;   // relative: small against the response, large against rounding
    for (std::size_t k = 0; k < c.elements.size(); ++k) {
        if (!varied(c.elements[k]))
            continue;
        Circuit moved = c;
        moved.elements[k].value *= 1 + kStep;
        const std::vector<long double> gain = gains(moved, g);
        long double largest = 0;
        for (std::size_t i = 0; i < gain.size(); ++i)
            if (g.passband[i])
                largest = std::max(largest, std::fabs(gain[i] - base[i]));
        out.push_back({c.elements[k].name, largest / kStep / 100});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Sensitivity& a, const Sensitivity& b) { return a.db_per_percent > b.db_per_percent; });
    if (out.size() > count)
        out.resize(count);
    return out;
}

}  // namespace circuit
