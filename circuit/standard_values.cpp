#include "circuit/standard_values.h"

#include <cmath>

namespace circuit {

namespace {

// E24 in two digits; E12 is every other one.
constexpr int kE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
// E96 in three digits; E48 is every other one.
constexpr int kE96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150,
                        154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232,
                        237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357,
                        365, 374, 383, 392, 402, 412, 422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549,
                        562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732, 750, 768, 787, 806, 825, 845,
                        866, 887, 909, 931, 953, 976};

// The series' mantissas in [1, 10), and 10 to close the decade.
std::vector<long double> mantissas(int series)
{
    std::vector<long double> m;
    if (series <= 24) {
        for (int i = 0; i < 24; i += 24 / series)
            m.push_back(kE24[i] / 10.0L);
    } else {
        for (int i = 0; i < 96; i += 96 / series)
            m.push_back(kE96[i] / 100.0L);
    }
    m.push_back(10);
    return m;
}

}  // namespace

std::optional<int> series_named(const std::string& name)
{
    for (int n : {12, 24, 48, 96})
        if (name == "E" + std::to_string(n))
            return n;
    return std::nullopt;
}

long double snapped(long double v, int series)
{
    const long double decade = std::pow(10.0L, std::floor(std::log10(v)));
    const long double m = v / decade;
    long double best = 1, distance = HUGE_VALL;
    for (long double candidate : mantissas(series)) {
        const long double d = std::fabs(std::log(m / candidate));
        if (d < distance)
            distance = d, best = candidate;
    }
    return best * decade;
}

std::vector<long double> snapped_values(const Circuit& c, int series)
{
    std::vector<long double> values;
    for (const Element& e : c.elements) {
        const bool termination = e.name == "Rs" || e.name == "Rl";
        values.push_back(e.part == Part::amplifier || termination ? e.value : snapped(e.value, series));
    }
    return values;
}

Circuit with_values(Circuit c, const std::vector<long double>& values)
{
    for (std::size_t i = 0; i < c.elements.size() && i < values.size(); ++i)
        c.elements[i].value = values[i];
    return c;
}

}  // namespace circuit
