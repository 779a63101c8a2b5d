#pragma once
// The exact references of tests/fixtures/prototypes.txt and extreme_prototypes.txt
// (mpmath closed forms) and the comparison of a synthesised prototype with them.
#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "design/design.h"

namespace prototype_fixtures {

using Root = std::complex<long double>;

struct Reference {
    std::string family;
    int order = 0;
    double amax = 0, amin = 0;
    std::vector<Root> poles, zeros, azeros;
    std::vector<Root> band_poles, band_zeros;   // images for the relative bandwidth 0.45, where given
};

// "<word> <count>" then count lines of the upper half: "re im" (poles) or "im" (roots on
// the imaginary axis); the conjugates are added.
inline void read_upper_half(std::istream& in, std::vector<Root>& roots, bool on_axis)
{
    std::string word;
    std::size_t count = 0;
    in >> word >> count;
    for (std::size_t i = 0; i < count; ++i) {
        long double re = 0, im = 0;
        if (!on_axis)
            in >> re;
        in >> im;
        roots.emplace_back(re, im);
        if (im > 0)
            roots.emplace_back(re, -im);
    }
}

// "<word> <count>" then count lines "re im" of a complete list.
inline void read_complete(std::istream& in, std::vector<Root>& roots)
{
    std::size_t count = 0;
    in >> count;
    for (std::size_t i = 0; i < count; ++i) {
        long double re = 0, im = 0;
        in >> re >> im;
        roots.emplace_back(re, im);
    }
}

inline std::vector<Reference> load(const std::string& file = "prototypes.txt")
{
    std::vector<Reference> references;
    std::ifstream in(std::string(VORIN_FIXTURES) + "/" + file);
    std::string word;
    while (in >> word) {
        if (!references.empty() && (word == "bandpass" || word == "bandzeros")) {
            read_complete(in, word == "bandpass" ? references.back().band_poles : references.back().band_zeros);
            continue;
        }
        if (word != "design") {
            std::getline(in, word);
            continue;
        }
        Reference r;
        in >> r.family >> r.order >> r.amax >> r.amin;
        read_upper_half(in, r.poles, false);
        read_upper_half(in, r.zeros, true);
        read_upper_half(in, r.azeros, true);
        while (static_cast<int>(r.azeros.size()) < r.order)
            r.azeros.emplace_back(0, 0);
        references.push_back(r);
    }
    return references;
}

// Largest relative error of a one-to-one nearest match of ours against the reference
// (absolute for a root at the origin); infinite when the counts differ or a root is
// not finite.
inline long double set_error(const long double* re, const long double* im, int count, const std::vector<Root>& expect)
{
    if (count != static_cast<int>(expect.size()))
        return std::numeric_limits<long double>::infinity();
    std::vector<bool> used(expect.size(), false);
    long double worst = 0;
    for (int i = 1; i <= count; ++i) {
        const Root ours(re[i], im[i]);
        if (!std::isfinite(re[i]) || !std::isfinite(im[i]))
            return std::numeric_limits<long double>::infinity();
        std::size_t best = expect.size();
        for (std::size_t j = 0; j < expect.size(); ++j) {
            if (!used[j] && (best == expect.size() || std::abs(ours - expect[j]) < std::abs(ours - expect[best])))
                best = j;
        }
        used[best] = true;
        const long double scale = expect[best] == Root(0) ? 1 : std::abs(expect[best]);
        worst = std::max(worst, std::abs(ours - expect[best]) / scale);
    }
    return worst;
}

// The band-pass poles and transmission zeros against the images, the zeros at infinity
// of the prototype giving zeros at the origin.
inline long double band_pass_error(const design::Design& d, const Reference& r)
{
    std::vector<Root> zeros = r.band_zeros;
    while (static_cast<int>(zeros.size()) < d.Ps.degree)
        zeros.emplace_back(0, 0);
    return std::max(set_error(d.poles.re, d.poles.im, d.Es.degree, r.band_poles),
                    set_error(d.tzeros.re, d.tzeros.im, d.Ps.degree, zeros));
}

// Poles, transmission zeros and attenuation zeros together.
inline long double prototype_error(const design::Design& d, const Reference& r)
{
    return std::max({set_error(d.poles.re, d.poles.im, d.Es.degree, r.poles),
                     set_error(d.tzeros.re, d.tzeros.im, d.Ps.degree, r.zeros),
                     set_error(d.azeros.re, d.azeros.im, d.Fs.degree, r.azeros)});
}

}  // namespace prototype_fixtures
