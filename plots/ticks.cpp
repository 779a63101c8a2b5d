#include "plots/ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace plots {

namespace {

// Enough for any axis of the screen at the closest spacing.
constexpr int kMostTicks = 100;
// Characters of a label written as it is; a longer one takes the exponent form.
constexpr std::size_t kLongestLabel = 9;

bool usable(long double lo, long double hi, int pixels)
{
    return std::isfinite(lo) && std::isfinite(hi) && lo < hi && pixels > 0;
}

// The least of 1, 2 or 5 times a power of ten that is at least minimum.
long double round_step(long double minimum)
{
    const long double decade = std::pow(10.0L, std::floor(std::log10(minimum)));
    for (long double m : {1.0L, 2.0L, 5.0L, 10.0L})
        if (m * decade >= minimum * (1 - 1e-12L))
            return m * decade;
    return 10 * decade;
}

}  // namespace

Ticks linear_ticks(long double lo, long double hi, int pixels, int spacing)
{
    Ticks t;
    if (!usable(lo, hi, pixels))
        return t;
    t.step = round_step((hi - lo) * spacing / pixels);
    if (!(t.step > 0) || !std::isfinite(t.step))
        return t;
    const long double first = std::ceil(lo / t.step - 1e-9L);
    for (long double k = first; k * t.step <= hi * (1 + 1e-12L) + 1e-12L * t.step && t.values.size() < kMostTicks; ++k)
        t.values.push_back(k * t.step);
    return t;
}

Ticks logarithmic_ticks(long double lo, long double hi, int pixels, int spacing)
{
    if (!usable(lo, hi, pixels) || !(lo > 0))
        return linear_ticks(lo, hi, pixels, spacing);
    const long double per_unit = pixels / std::log10(hi / lo);
    auto place = [&](long double v) { return per_unit * std::log10(v / lo); };
    auto inside = [&](long double v) { return v >= lo * (1 - 1e-12L) && v <= hi * (1 + 1e-12L); };
    auto room_for = [&](const std::vector<long double>& kept, long double v) {
        return std::all_of(kept.begin(), kept.end(), [&](long double k) { return std::fabs(place(k) - place(v)) >= spacing; });
    };
    // The decades first, every so many where they crowd, then the doubles and fives
    // wherever they leave the spacing free.
    const long double first = std::floor(std::log10(lo)), last = std::ceil(std::log10(hi));
    if (last - first > kMostTicks)
        return linear_ticks(lo, hi, pixels, spacing);
    Ticks t;
    for (long double e = first; e <= last; ++e)
        if (inside(std::pow(10.0L, e)) && room_for(t.values, std::pow(10.0L, e)))
            t.values.push_back(std::pow(10.0L, e));
    for (long double m : {5.0L, 2.0L})
        for (long double e = first; e <= last; ++e)
            if (inside(m * std::pow(10.0L, e)) && room_for(t.values, m * std::pow(10.0L, e)))
                t.values.push_back(m * std::pow(10.0L, e));
    if (t.values.size() < 3)
        return linear_ticks(lo, hi, pixels, spacing);
    std::sort(t.values.begin(), t.values.end());
    return t;
}

Ticks degree_ticks(long double lo, long double hi, int pixels, int spacing)
{
    Ticks t;
    if (!usable(lo, hi, pixels))
        return t;
    const long double wanted = (hi - lo) * spacing / pixels;
    t.step = 180;
    for (long double step : {15.0L, 30.0L, 45.0L, 90.0L, 180.0L})
        if (step >= wanted) {
            t.step = step;
            break;
        }
    for (long double k = std::ceil(lo / t.step - 1e-9L); k * t.step <= hi + 1e-9L && t.values.size() < kMostTicks; ++k)
        t.values.push_back(k * t.step);
    return t;
}

std::string tick_label(long double value, long double step)
{
    const long double scale = step > 0 ? step : std::fabs(value);
    int decimals = scale > 0 ? static_cast<int>(-std::floor(std::log10(scale) + 1e-9L)) : 0;
    decimals = decimals < 0 ? 0 : decimals;
    if (step > 0 && std::fabs(value) < step * 1e-6L)
        value = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
    // Too long for the margin, the value goes in exponent form with the digits that still
    // tell it from its neighbours.
    if (std::string(text).size() > kLongestLabel && value != 0) {
        const int digits = static_cast<int>(std::floor(std::log10(std::fabs(value))) -
                                            std::floor(std::log10(scale) + 1e-9L)) + 1;
        std::snprintf(text, sizeof text, "%.*Le", std::max(1, digits - 1), value);
    }
    std::string s = text;
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-')
        s.erase(0, 1);
    return s;
}

}  // namespace plots
