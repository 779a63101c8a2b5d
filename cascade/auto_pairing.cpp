#include "cascade/auto_pairing.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "cascade/design_biquads.h"
#include "design/table.h"

namespace cascade {

using design::Design;
using Complex = std::complex<long double>;

namespace {

constexpr long double kRealRoot = 1e-12L;   // largest imaginary part of a root taken as real

// A real root, or the upper member of a conjugate pair with its partner. Index 0 stands
// for a root at the origin that a digital section needs to have as many zeros as poles
// (a delay, which no slot holds).
struct Root {
    int index = 0, conjugate = 0;
    Complex value;
    bool real() const { return conjugate == 0; }
};

// Complex roots first, then the real ones, each by increasing real part: the order the
// ties of the rule are broken in.
std::vector<Root> roots_of(const numeric::RootList& list, int n, int origins)
{
    std::vector<Root> roots;
    for (int i = 1; i <= n; ++i) {
        const int j = n + 1 - i;
        const bool pair = j != i && std::fabs(list.im[i]) > kRealRoot && std::fabs(list.im[j]) > kRealRoot &&
                          (list.im[i] > 0) != (list.im[j] > 0);
        if (pair && list.im[i] > 0)
            roots.push_back({i, j, {list.re[i], list.im[i]}});
        else if (!pair)
            roots.push_back({i, 0, {list.re[i], 0}});
    }
    for (int k = 0; k < origins; ++k)
        roots.push_back({});
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        if (a.real() != b.real())
            return !a.real();
        return a.value.real() < b.value.real();
    });
    return roots;
}

struct Rule {
    bool digital;
    long double distance_to_edge(const Root& r) const
    {
        return digital ? std::fabs(1 - std::abs(r.value)) : std::fabs(r.value.real());
    }
};

Root take(std::vector<Root>& roots, std::size_t i)
{
    const Root r = roots[i];
    roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(i));
    return r;
}

std::size_t count_real(const std::vector<Root>& roots)
{
    return static_cast<std::size_t>(std::count_if(roots.begin(), roots.end(), [](const Root& r) { return r.real(); }));
}

// The pole of `poles` nearest the edge, restricted to real ones when asked; the first
// of equals.
std::size_t worst(const Rule& rule, const std::vector<Root>& poles, bool real_only)
{
    std::size_t best = poles.size();
    for (std::size_t i = 0; i < poles.size(); ++i)
        if ((!real_only || poles[i].real()) &&
            (best == poles.size() || rule.distance_to_edge(poles[i]) < rule.distance_to_edge(poles[best])))
            best = i;
    return best;
}

enum class Which { any, real, complex };

// The zero nearest `to` of the kind asked for; zeros.size() when there is none.
std::size_t nearest(const std::vector<Root>& zeros, Complex to, Which which)
{
    std::size_t best = zeros.size();
    for (std::size_t i = 0; i < zeros.size(); ++i) {
        if ((which == Which::real && !zeros[i].real()) || (which == Which::complex && zeros[i].real()))
            continue;
        if (best == zeros.size() || std::abs(zeros[i].value - to) < std::abs(zeros[best].value - to))
            best = i;
    }
    return best;
}

struct Slots {
    int pole[2] = {0, 0}, zero[2] = {0, 0};
};

void put(int (&slot)[2], const Root& r)
{
    if (r.real()) {
        (slot[0] == 0 ? slot[0] : slot[1]) = r.index;
    } else {
        slot[0] = r.index;
        slot[1] = r.conjugate;
    }
}

void put_nearest(std::vector<Root>& zeros, Complex to, Which which, int (&slot)[2])
{
    const std::size_t i = nearest(zeros, to, which);
    if (i < zeros.size())
        put(slot, take(zeros, i));
}

// One section: the worst pole left, its partner, and the zeros nearest it, with the
// cases that keep every later section realisable.
Slots next_section(const Rule& rule, std::vector<Root>& poles, std::vector<Root>& zeros)
{
    Slots s;
    const Root p1 = take(poles, worst(rule, poles, false));
    put(s.pole, p1);
    if (p1.real() && count_real(poles) == 0) {
        put_nearest(zeros, p1.value, Which::real, s.zero);
        return s;
    }
    if (poles.size() + 1 == zeros.size() && !p1.real() && count_real(poles) == 1 && count_real(zeros) == 1) {
        put_nearest(zeros, p1.value, Which::complex, s.zero);
        return s;
    }
    if (p1.real())
        put(s.pole, take(poles, worst(rule, poles, true)));
    const std::size_t z1 = nearest(zeros, p1.value, Which::any);
    if (z1 == zeros.size())
        return s;
    const Root first = take(zeros, z1);
    put(s.zero, first);
    if (first.real())
        put_nearest(zeros, p1.value, Which::real, s.zero);
    return s;
}

}  // namespace

void pair_automatically(Design& d)
{
    const bool digital = d.anadig > design::kContinuous;
    // A digital design gets the delays that give poles and zeros equal, even counts.
    int pole_origins = 0, zero_origins = 0;
    if (digital) {
        const int n = std::max<int>(d.npoles, d.nzeros);
        pole_origins = n - d.npoles + n % 2;
        zero_origins = n - d.nzeros + n % 2;
    }
    std::vector<Root> poles = roots_of(d.poles, d.npoles, pole_origins);
    std::vector<Root> zeros = roots_of(d.tzeros, d.nzeros, zero_origins);
    for (int k = 1; k <= d.nbiquads; ++k)
        d.biquad[k].pole[0] = d.biquad[k].pole[1] = d.biquad[k].zero[0] = d.biquad[k].zero[1] = 0;
    const Rule rule{digital};
    for (int k = d.nbiquads; k >= 1 && !poles.empty(); --k) {
        const Slots s = next_section(rule, poles, zeros);
        for (int l = 0; l < 2; ++l) {
            d.biquad[k].pole[l] = static_cast<int16_t>(s.pole[l]);
            d.biquad[k].zero[l] = static_cast<int16_t>(s.zero[l]);
        }
    }
}

void AutoPairBiquads(xview::xv_object* object)
{
    Design& d = design::current();
    if (!d.designed)
        return;
    pair_automatically(d);
    DesignBiquads(object);
}

}  // namespace cascade
